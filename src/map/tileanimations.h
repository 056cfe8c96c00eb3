#pragma once
// The tile-set tiles that a match shows as looping animations instead of
// still pictures (water, waterfalls, a lamp, lava).

#include <cstdint>

class CEyecandy;

// The looping effect for tile at the cell whose top-left corner is (x, y),
// or null when the tile is a still one.
CEyecandy *CreateTileAnimation(int16_t tile, int16_t x, int16_t y);
