// Computing spawn areas and draw areas from the map's cells; the map writer
// does this before it saves, and the readers of old formats that stored
// none.

#include "map/areacover.h"
#include "map/map.h"

// Covers the marked cells with rectangles that never overlap, scanning rows top to bottom and each
// row left to right. From each cell that is still free it grows a box from one cell, adding one
// more row below and one more column to the right in turn, as long as the new strip is wholly
// free. With a free 2x2 block at (0,0) and a lone free cell at (2,0), the first box stops at 2x2
// because (2,1) is not free, and (2,0) then gets its own 1x1 box. Returns how many boxes were
// stored.
int CoverCells(const bool marked[MAPWIDTH][MAPHEIGHT], SpawnArea *out, int maxAreas)
{
    bool covered[MAPWIDTH][MAPHEIGHT] = {};
    int count = 0;

    auto free = [&](int c, int r) { return marked[c][r] && !covered[c][r]; };

    for (int r = 0; r < MAPHEIGHT; r++) {
        for (int c = 0; c < MAPWIDTH; c++) {
            if (!free(c, r))
                continue;

            int w = 1, h = 1;
            bool growDown = true, growRight = true;
            while (growDown || growRight) {
                if (growDown) {
                    bool ok = r + h < MAPHEIGHT;
                    for (int i = c; ok && i < c + w; i++)
                        ok = free(i, r + h);
                    if (ok)
                        h++;
                    else
                        growDown = false;
                }
                if (growRight) {
                    bool ok = c + w < MAPWIDTH;
                    for (int j = r; ok && j < r + h; j++)
                        ok = free(c + w, j);
                    if (ok)
                        w++;
                    else
                        growRight = false;
                }
            }

            for (int i = c; i < c + w; i++)
                for (int j = r; j < r + h; j++)
                    covered[i][j] = true;

            // Boxes past maxAreas still mark their cells as covered but are not stored, so the
            // count never exceeds maxAreas.
            if (count < maxAreas) {
                // Stored as left, top, width less one, height less one, and the cell count, which
                // weights the random pick in findspawnpoint.
                out[count] = {int16_t(c), int16_t(r), int16_t(w - 1), int16_t(h - 1), int16_t(w * h)};
                count++;
            }
        }
    }
    return count;
}

namespace {

// Spawn rows run from row 1 to three rows above the bottom; starting at 1 keeps the read of the
// row above a player cell inside the grid.
constexpr int FIRST_SPAWN_ROW = 1;
constexpr int LAST_SPAWN_ROW = MAPHEIGHT - 3;

bool IsKillingFloor(int32_t type)
{
    return type == tile_hazard || type == tile_hazard_top;
}

// Blocks that stay put: a player may be spawned standing on them.
bool IsSolidBlockStrict(int16_t kind)
{
    return kind == mapblock_powerup || kind == mapblock_flip || kind == mapblock_bounce ||
           kind == mapblock_note || (kind >= mapblock_onoffswitch0 && kind <= mapblock_onoffswitch3);
}

} // namespace

// Is there something to stand on below cell (c, r)? Scans down the column,
// then on from the top of the arena, as a falling player would wrap.
static bool HasGroundBelow(const CMap &m, int c, int r, bool relaxed)
{
    for (int j = r; j < MAPHEIGHT; j++) {
        int32_t type = m.tileTypeGrid[c][j];
        if (IsKillingFloor(type))
            return false;
        // Any tile that is not passable ends the search, including a one-way tile in the starting
        // cell itself.
        if (type != tile_passable)
            return true;
        int16_t kind = m.blockKindGrid[c][j];
        // Relaxed counts any block as ground; strict counts only the blocks that
        // IsSolidBlockStrict lists.
        if (kind != mapblock_none && (relaxed || IsSolidBlockStrict(kind)))
            return true;
    }

    if (IsKillingFloor(m.tileTypeGrid[c][0]))
        return false;
    // The wrapped part of the search has its own strict rule: every block except breakable and
    // donut blocks counts as ground.
    for (int j = 0; j < r; j++) {
        int32_t type = m.tileTypeGrid[c][j];
        if (IsKillingFloor(type))
            return false;
        if (type != tile_passable)
            return true;
        int16_t kind = m.blockKindGrid[c][j];
        if (kind == mapblock_none)
            continue;
        if (relaxed || (kind != mapblock_breakable && kind != mapblock_donut))
            return true;
    }
    // A column with neither ground nor a killing floor gives no place to stand.
    return false;
}

void CMap::calculatespawnareas(int16_t kind, bool relaxed)
{
    // An unknown kind leaves that kind's areas as they were.
    if (kind < 0 || kind >= NUM_SPAWN_AREA_KINDS)
        return;

    bool good[MAPWIDTH][MAPHEIGHT];
    for (int c = 0; c < MAPWIDTH; c++) {
        for (int r = 0; r < MAPHEIGHT; r++) {
            int32_t type = tileTypeGrid[c][r];
            // A cell may hold a spawn when it lies in the spawn rows, is not marked no-spawn for
            // this kind, is passable or one-way, and holds no block.
            bool candidate = r >= FIRST_SPAWN_ROW && r <= LAST_SPAWN_ROW && !noSpawnGrid[kind][c][r] &&
                             (type == tile_passable || type == tile_one_way) &&
                             blockKindGrid[c][r] == mapblock_none;
            // Players also need no hazard directly above them and ground somewhere below.
            if (candidate && kind == spawnarea_player) {
                int32_t above = tileTypeGrid[c][r - 1];
                candidate = above != tile_hazard && above != tile_hazard_bottom &&
                            HasGroundBelow(*this, c, r, relaxed);
            }
            good[c][r] = candidate;
        }
    }

    spawnAreaCount[kind] = int16_t(CoverCells(good, spawnAreas[kind], MAX_SPAWN_AREAS));
}

void CMap::calculatedrawareas()
{
    // A cell counts as front when layer 2 or layer 3 holds a tile.
    bool front[MAPWIDTH][MAPHEIGHT];
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++)
            front[c][r] = layerTiles[c][r][2] != TILESET_EMPTY || layerTiles[c][r][3] != TILESET_EMPTY;

    SpawnArea areas[MAX_DRAW_AREAS];
    drawAreaCount = int16_t(CoverCells(front, areas, MAX_DRAW_AREAS));
    for (int i = 0; i < drawAreaCount; i++) {
        const SpawnArea &a = areas[i];
        // Cell boxes become pixel boxes: a box at column 3 that is two cells wide gives x = 3 *
        // TILESIZE and w = 2 * TILESIZE.
        drawAreas[i] = {int16_t(a.left * TILESIZE), int16_t(a.top * TILESIZE),
                        uint16_t((a.widthMinusOne + 1) * TILESIZE), uint16_t((a.heightMinusOne + 1) * TILESIZE)};
    }
}
