/*
 * Decides whether a player is shut in by flood-filling the map grid from the cells his box covers.
 * BoxCells turns his pixel box into a first and last cell, with columns wrapped, so a box across
 * the seam runs from a high column to a low one. ShutIn then spreads breadth-first through open
 * neighbours and gives up as soon as it meets a connected warp or steps past the top or bottom
 * row.
 */
#include "shutin.h"

#include <cstdint>

#include "map/map.h"
#include "player/player.h"
#include "player/player_mapgrid.h"

namespace {

struct Cell {
    int16_t column;
    int16_t row;
};

// Cells of the grid a player's box covers; false when some of it lies
// outside the rows of the map (above the arena, or falling out below).
bool BoxCells(const CPlayer &p, Cell &topLeft, Cell &bottomRight)
{
    // A box that starts above row 0 or reaches the bottom pixel row is not judged, because the
    // fill needs every covered row to lie inside the grid.
    if (p.posY < 0 || p.posY + PLAYER_BOX_HEIGHT >= MAP_PIXEL_HEIGHT)
        return false;
    topLeft = {mapgrid::WrapColumn(p.posX / TILESIZE), static_cast<int16_t>(p.posY / TILESIZE)};
    bottomRight = {mapgrid::WrapColumn((p.posX + PLAYER_BOX_WIDTH - 1) / TILESIZE),
                   static_cast<int16_t>((p.posY + PLAYER_BOX_HEIGHT - 1) / TILESIZE)};
    return true;
}

bool HasWarp(int16_t column, int16_t row)
{
    const Warp *w = mapgrid::WarpAt(column, row);
    // A warp with a negative connection leads nowhere, so it counts as no way out.
    return w && w->connection >= 0;
}

} // namespace

bool ShutIn(const CPlayer &p)
{
    Cell first, last;
    if (!BoxCells(p, first, last))
        return false;

    // seen marks each cell as it is queued, so a cell enters the queue at most once and MAPWIDTH *
    // MAPHEIGHT entries always suffice.
    bool seen[MAPWIDTH][MAPHEIGHT] = {};
    Cell queue[MAPWIDTH * MAPHEIGHT];
    int count = 0;
    for (int16_t row = first.row; row <= last.row; row++)
        for (int16_t c = first.column;; c = mapgrid::WrapColumn(c + 1)) {
            if (!seen[c][row]) {
                seen[c][row] = true;
                queue[count++] = {c, row};
            }
            if (c == last.column)
                break;
        }

    constexpr int NEIGHBOURS = 4;
    const int dc[NEIGHBOURS] = {-1, 1, 0, 0};
    const int dr[NEIGHBOURS] = {0, 0, -1, 1};
    // The queue doubles as the visited list. i chases count, and the fill ends once no new open
    // cell has been added.
    for (int i = 0; i < count; i++) {
        const Cell cell = queue[i];
        // The starting cells are checked too, so a warp under the player himself frees him.
        if (HasWarp(cell.column, cell.row))
            return false;
        for (int n = 0; n < NEIGHBOURS; n++) {
            const int row = cell.row + dr[n];
            if (row < 0 || row >= MAPHEIGHT)
                return false;  // the open air above, or the drop through the bottom
            const int16_t column = mapgrid::WrapColumn(cell.column + dc[n]);
            if (seen[column][row] || !mapgrid::IsOpen(column, row))
                continue;
            seen[column][row] = true;
            queue[count++] = {column, static_cast<int16_t>(row)};
        }
    }
    return true;
}
