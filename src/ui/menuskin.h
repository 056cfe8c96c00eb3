#pragma once
// Bounded searches for a player's menu skin. Each tries at most one pass
// over the skin list and commits a skin to game_values.playerSkin only when
// its menu picture loads, so a skins folder that is empty or holds nothing
// loadable never hangs a menu: the index stays and one line is printed.

#include <cstdint>

// From the player's current skin onwards (a current index outside the list
// starts the pass at 0).
bool LoadMenuSkinFromCurrent(int16_t player);
// The next (+1) or previous (-1) skin that loads, wrapping.
bool StepMenuSkin(int16_t player, int16_t direction);
// A random skin that loads (the shared rand): when the random draws miss,
// the skins not drawn yet are tried in order.
bool RandomMenuSkin(int16_t player);
