/*
 * Holds the display-name tables for key codes, joystick codes and the keys of the two key sets,
 * plus bounds-checked lookups over them. Each lookup hands its table to the Lookup template, which
 * takes the table's length from its array type. A code outside a table therefore yields the
 * fallback string instead of reading past the end. Empty entries inside a table are returned as
 * they are; they are not replaced by the fallback.
 */
#include "engine/keynames.h"

// Returned by every lookup for an index below 0 or at or past the length of its table.
const char *const KEY_NAME_FALLBACK = "Unknown";

// Indexed by SDL key symbol; empty where SDL has no key or no printable name.
const char *const Keynames[KEY_CODE_COUNT] = {
    /*   0 */ "Unknown", "", "", "", "", "", "", "",
    /*   8 */ "Backspace", "Tab", "", "", "Clear", "Return", "", "",
    /*  16 */ "", "", "", "Pause", "", "", "", "",
    /*  24 */ "", "", "", "Escape", "", "", "", "",
    /*  32 */ "Space Bar", "!", "\"", "#", "$", "", "&", "'",
    /*  40 */ "(", ")", "*", "+", ",", "-", ".", "/",
    /*  48 */ "0", "1", "2", "3", "4", "5", "6", "7",
    /*  56 */ "8", "9", ":", ";", "<", "=", ">", "?",
    /*  64 */ "@", "", "", "", "", "", "", "",
    /*  72 */ "", "", "", "", "", "", "", "",
    /*  80 */ "", "", "", "", "", "", "", "",
    /*  88 */ "", "", "", "[", "\\", "]", "^", "_",
    /*  96 */ "`", "A", "B", "C", "D", "E", "F", "G",
    /* 104 */ "H", "I", "J", "K", "L", "M", "N", "O",
    /* 112 */ "P", "Q", "R", "S", "T", "U", "V", "W",
    /* 120 */ "X", "Y", "Z", "", "", "", "", "Delete",
    /* 128 */ "", "", "", "", "", "", "", "",
    /* 136 */ "", "", "", "", "", "", "", "",
    /* 144 */ "", "", "", "", "", "", "", "",
    /* 152 */ "", "", "", "", "", "", "", "",
    /* 160 */ "World 0", "World 1", "World 2", "World 3", "World 4", "World 5", "World 6", "World 7",
    /* 168 */ "World 8", "World 9", "World 10", "World 11", "World 12", "World 13", "World 14", "World 15",
    /* 176 */ "World 16", "World 17", "World 18", "World 19", "World 20", "World 21", "World 22", "World 23",
    /* 184 */ "World 24", "World 25", "World 26", "World 27", "World 28", "World 29", "World 30", "World 31",
    /* 192 */ "World 32", "World 33", "World 34", "World 35", "World 36", "World 37", "World 38", "World 39",
    /* 200 */ "World 40", "World 41", "World 42", "World 43", "World 44", "World 45", "World 46", "World 47",
    /* 208 */ "World 48", "World 49", "World 50", "World 51", "World 52", "World 53", "World 54", "World 55",
    /* 216 */ "World 56", "World 57", "World 58", "World 59", "World 60", "World 61", "World 62", "World 63",
    /* 224 */ "World 64", "World 65", "World 66", "World 67", "World 68", "World 69", "World 70", "World 71",
    /* 232 */ "World 72", "World 73", "World 74", "World 75", "World 76", "World 77", "World 78", "World 79",
    /* 240 */ "World 80", "World 81", "World 82", "World 83", "World 84", "World 85", "World 86", "World 87",
    /* 248 */ "World 88", "World 89", "World 90", "World 91", "World 92", "World 93", "World 94", "World 95",
    /* 256 */ "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad 7",
    /* 264 */ "Keypad 8", "Keypad 9", "Keypad .", "Keypad /", "Keypad *", "Keypad -", "Keypad +", "Keypad Enter",
    /* 272 */ "Keypad =", "Up", "Down", "Right", "Left", "Insert", "Home", "End",
    /* 280 */ "Page Up", "Page Down", "F1", "F2", "F3", "F4", "F5", "F6",
    /* 288 */ "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14",
    /* 296 */ "F15", "", "", "", "Num Lock", "Caps Lock", "Scroll Lock", "Right Shift",
    /* 304 */ "Left Shift", "Right Control", "Left Control", "Right Alt", "Left Alt", "Right Meta", "Left Meta", "Left Super",
    /* 312 */ "Right Super", "Mode", "Compose", "Help", "Print", "Sys Req", "Break", "Menu",
    /* 320 */ "Power", "Euro", "Undo", "Mouse Up", "Mouse Down", "Mouse Left", "Mouse Right", "Mouse Button 1",
    /* 328 */ "Left Mouse Button", "Center Mouse Button", "Right Mouse Button", "Mouse Scroll Up", "Mouse Scroll Down", "Mouse Button 4", "Mouse Button 5", "Mouse Button 6",
    /* 336 */ "Mouse Button 7", "Mouse Button 8", "Mouse Button 9", "Mouse Button 10",
};

// Stick and pad directions come first, four per source, and buttons follow, so code 12 gives
// "Button 1".
const char *const Joynames[JOY_CODE_COUNT] = {
    "Joystick Up", "Joystick Down", "Joystick Left", "Joystick Right",
    "Stick 2 Up", "Stick 2 Down", "Stick 2 Left", "Stick 2 Right",
    "Pad Up", "Pad Down", "Pad Left", "Pad Right",
    "Button 1", "Button 2", "Button 3", "Button 4", "Button 5", "Button 6",
    "Button 7", "Button 8", "Button 9", "Button 10", "Button 11", "Button 12",
    "Button 13", "Button 14", "Button 15", "Button 16", "Button 17", "Button 18",
};

// Positions follow the game key set's key order, so GameInputName(2) gives "Jump".
const char *const GameInputNames[NUM_KEYS] = {
    "Left", "Right", "Jump", "Down", "Turbo", "Use Item", "Pause", "Exit",
};

// Positions follow the menu key set's key order, so MenuInputName(4) gives "Select".
const char *const MenuInputNames[NUM_KEYS] = {
    "Up", "Down", "Left", "Right", "Select", "Cancel", "Random", "Fast Map",
};

namespace {

// N is deduced from the declared bound of the array passed in, so each table limits its own
// lookup. Both -1 and N return the fallback.
template <int N>
const char *Lookup(const char *const (&table)[N], int index)
{
    return index >= 0 && index < N ? table[index] : KEY_NAME_FALLBACK;
}

} // namespace

// Keyboard codes run past SDL's keys into the mouse codes; for example, 328 gives "Left Mouse
// Button".
const char *KeyName(int code)
{
    return Lookup(Keynames, code);
}

const char *JoyName(int code)
{
    return Lookup(Joynames, code);
}

const char *GameInputName(int key)
{
    return Lookup(GameInputNames, key);
}

const char *MenuInputName(int key)
{
    return Lookup(MenuInputNames, key);
}
