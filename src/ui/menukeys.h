#pragma once
// Reading one frame of menu input the way the controls in modify mode do:
// players 0 to 3 in turn, each player's keys in the control's own order;
// the first pressed key found is the one the control acts on.

#include <cstdint>
#include <initializer_list>

#include "engine/input.h"

struct MenuKeyPress {
    int16_t player;  // -1 when no key of the order was pressed
    int16_t key;     // MenuKey
};

MenuKeyPress FirstPressedMenuKey(const CPlayerInput *playerInput, std::initializer_list<MenuKey> order);
