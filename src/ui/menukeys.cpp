/*
 * Player slots come first and the given order second, so a press by player 0 wins over any press
 * by player 1 whatever the keys. With no input or no press the result is -1, -1.
 */
#include "ui/menukeys.h"

MenuKeyPress FirstPressedMenuKey(const CPlayerInput *playerInput, std::initializer_list<MenuKey> order)
{
    if (playerInput) {
        for (int16_t p = 0; p < NUM_PLAYER_SLOTS; p++) {
            const KeyState *keys = playerInput->outputControls[p].keys;
            for (MenuKey key : order)
                if (keys[key].pressed)
                    return MenuKeyPress{p, key};
        }
    }
    return MenuKeyPress{-1, -1};
}
