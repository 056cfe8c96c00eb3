#pragma once
// The mystery item's position swap of all playing players.

#include <cstdint>

// The player at list index usingPlayer used the item. False when nothing
// was swapped (fewer than two players ready).
bool SwapPlayers(int16_t usingPlayer);
