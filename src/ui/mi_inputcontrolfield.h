#pragma once
// MI_InputControlField: one key of one player's input configuration. It
// shows the key's title and the name of the bound key; Select arms it, and
// its next SendInput waits for a key press, mouse action or joystick action
// and binds it, swapping with another slot that held the same key.

#include <cstdint>

#include <SDL.h>

#include "ui/uicontrol.h"

class gfxSprite;

// What a captured event means for a field: a code to bind, the end of the
// capture without a change, or nothing usable (wait on).
struct CapturedInput {
    enum Kind { none, code, cancel, quit } kind;
    int16_t keyCode;
};

class MI_InputControlField : public UI_Control
{
  public:
    // The title is neither copied nor owned (an entry of the key-name tables).
    MI_InputControlField(gfxSprite *sprite, int16_t x, int16_t y, const char *title, int16_t width,
                         int16_t valueIndent);

    void Draw() override;
    // Blocks until a usable event arrives, binds it, and reports
    // menucode_control_done. Works on game_values.playerInput.
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    // Stores newKey into target. A slot of the same key set in a
    // configuration in use on the same device that already holds newKey
    // gets target's old key (the first such slot only).
    void SetKey(int16_t *target, int16_t newKey, int16_t keyDevice);

    // How an event reads for a field of the given device.
    static CapturedInput Decode(const SDL_Event &event, int16_t device);

    gfxSprite *sprite;
    const char *title;
    int16_t width;
    int16_t valueIndent;
    int16_t device;
    int16_t *keyTarget;
    int16_t keySet;
    int16_t keyIndex;
    int16_t playerID;
};
