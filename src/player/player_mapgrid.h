#pragma once
// How the player code reads the map's grids: columns wrap around the arena,
// rows outside the map are open air, and a transparent block is no block.

#include <cstdint>

#include "map/map.h"

class IO_Block;

namespace mapgrid {

constexpr int16_t ARENA_PIXELS = MAP_PIXEL_WIDTH;

// A column brought into 0..19 by one arena width either way.
int16_t WrapColumn(int column);
// The cell's tile type; passable outside the rows of the map.
TileType TileAt(int16_t column, int row);
// Tile types a player cannot pass: every type but passable and one-way.
bool Blocks(TileType t);
// The cell's block when it stops things (not transparent); null otherwise.
IO_Block *SolidBlockAt(int16_t column, int row);
// Neither a solid block nor a blocking tile.
bool IsOpen(int16_t column, int row);
// The cell's warp entry; null outside the rows of the map.
const Warp *WarpAt(int16_t column, int row);
// Both cells are openings facing `direction` of one unlocked connection that
// has somewhere to come out.
bool CanEnterWarp(const Warp *a, const Warp *b, WarpDirection direction);

} // namespace mapgrid
