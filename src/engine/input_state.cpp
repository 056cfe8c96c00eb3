#include "engine/input.h"

#include <cstring>

bool IsTransientMouseCode(int16_t code)
{
    return (code >= MOUSE_UP && code <= MOUSE_RIGHT) || code == MOUSE_WHEEL_UP || code == MOUSE_WHEEL_DOWN;
}

CPlayerInput::CPlayerInput()
{
    // inputConfig is left alone: start-up points it into game_values.
    std::memset(outputControls, 0, sizeof(outputControls));
    lastKey = 0;
    mouseUsed = false;
}

void CPlayerInput::CheckIfMouseUsed()
{
    for (int keySet = 0; keySet < NUM_KEYSETS; keySet++) {
        for (int slot = 0; slot < NUM_PLAYER_SLOTS; slot++) {
            const InputConfiguration *config = inputConfig[slot];
            if (!config)
                continue;
            for (int k = 0; k < NUM_KEYS; k++) {
                if (IsTransientMouseCode(config->keys[keySet][k])) {
                    mouseUsed = true;
                    return;
                }
            }
        }
    }
    mouseUsed = false;
}

void CPlayerInput::ClearPressedKeys(int16_t keySet)
{
    const bool validSet = keySet == keyset_game || keySet == keyset_menu;
    for (int slot = 0; slot < NUM_PLAYER_SLOTS; slot++) {
        const InputConfiguration *config = inputConfig[slot];
        for (int k = 0; k < NUM_KEYS; k++) {
            KeyState &key = outputControls[slot].keys[k];
            key.pressed = false;
            // Mouse directions and the wheel never get a release event of
            // their own, so they last one frame while the mouse is in use.
            if (mouseUsed && validSet && config && IsTransientMouseCode(config->keys[keySet][k]))
                key.down = false;
        }
    }
    lastKey = 0;
}

void CPlayerInput::ResetKeys()
{
    std::memset(outputControls, 0, sizeof(outputControls));
    lastKey = 0;
}
