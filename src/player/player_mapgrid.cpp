/*
 * Reads the map's tile, block and warp grids for the player code. Columns wrap by one map width,
 * and rows above or below the map read as passable with no block and no warp. IsOpen combines the
 * block and tile checks. CanEnterWarp checks two warp cells against the map's locks and its exit
 * list.
 */
#include "player/player_mapgrid.h"

#include "objects/object.h"

namespace mapgrid {

// Wraps by a single width, so -1 becomes MAPWIDTH-1 and MAPWIDTH becomes 0; callers must pass
// columns within one width of the map.
int16_t WrapColumn(int column)
{
    if (column < 0)
        column += MAPWIDTH;
    else if (column >= MAPWIDTH)
        column -= MAPWIDTH;
    return int16_t(column);
}

TileType TileAt(int16_t column, int row)
{
    if (row < 0 || row >= MAPHEIGHT)
        return tile_passable;
    return TileType(g_map.tileTypeGrid[WrapColumn(column)][row]);
}

bool Blocks(TileType t)
{
    return (t & tile_solid) != 0 || (t & tile_hazard) != 0;
}

IO_Block *SolidBlockAt(int16_t column, int row)
{
    if (row < 0 || row >= MAPHEIGHT)
        return nullptr;
    IO_Block *block = g_map.blockGrid[WrapColumn(column)][row];
    return block && !block->isTransparent() ? block : nullptr;
}

bool IsOpen(int16_t column, int row)
{
    return !SolidBlockAt(column, row) && !Blocks(TileAt(column, row));
}

const Warp *WarpAt(int16_t column, int row)
{
    if (row < 0 || row >= MAPHEIGHT)
        return nullptr;
    return &g_map.warpGrid[WrapColumn(column)][row];
}

bool CanEnterWarp(const Warp *a, const Warp *b, WarpDirection direction)
{
    if (!a || !b || a->direction != direction || b->direction != direction || a->connection != b->connection)
        return false;
    const int16_t connection = a->connection;
    // The connection indexes warpLocked, so its range is checked first.
    if (connection < 0 || connection >= NUM_WARP_CONNECTIONS || g_map.warpLocked[connection])
        return false;
    // A connection without any exit is no warp: the cells act as their tiles.
    for (int16_t i = 0; i < g_map.warpExitCount && i < MAX_WARP_EXITS; i++)
        if (g_map.warpExits[i].connection == connection)
            return true;
    return false;
}

} // namespace mapgrid
