#pragma once
// Names shown for key codes and for the keys of the two key sets. Read the
// tables through the lookups: a code from options.bin or an event may lie
// outside a table, and then the lookup gives KEY_NAME_FALLBACK.

#include "engine/input.h"

extern const char *const KEY_NAME_FALLBACK; // "Unknown"

// Keyboard configurations' codes: SDL key symbols, then the mouse codes.
extern const char *const Keynames[KEY_CODE_COUNT];
// Joystick configurations' codes: stick and hat directions, then buttons.
extern const char *const Joynames[JOY_CODE_COUNT];
// Names of the keys of each set, in GameKey and MenuKey order.
extern const char *const GameInputNames[NUM_KEYS];
extern const char *const MenuInputNames[NUM_KEYS];

const char *KeyName(int code);
const char *JoyName(int code);
const char *GameInputName(int key);
const char *MenuInputName(int key);
