// Writing the current map as a 1.7.1.0 file. Everything the reader takes on
// trust (exit ids, warp exits, spawn areas, draw areas, feature counts) is
// computed here from the cells, so a written map is always consistent.

#include <cstring>

#include "map/map.h"
#include "map/mapio.h"
#include "map/movingplatform.h"

namespace {

bool IsHazardType(int32_t t)
{
    return t == tile_hazard || t == tile_hazard_top || t == tile_hazard_bottom;
}

int32_t PlatformTileType(const CMap &m, int16_t t)
{
    // A platform cell whose tile is not valid counts as passable, adding nothing to the hazard or
    // ice counts.
    return IsValidTile(t) ? m.tilesetTypes[t] : tile_passable;
}

// Where a warping player comes out of an opening and where its lock icon
// sits, by the side the opening faces.
WarpExit MakeExit(int16_t direction, int16_t connection, int16_t exitId, int c0, int r0, int n)
{
    WarpExit e;
    e.direction = direction;
    e.connection = connection;
    e.exitId = exitId;
    e.tileX = int16_t(c0);
    e.tileY = int16_t(r0);
    e.tileCount = int16_t(n);

    // This is the midpoint of an n-cell run measured from its first cell: a run of 3 starting at
    // column 4 gives 4 tiles plus one and a half, its centre.
    const int cx = TILESIZE * c0 + (TILESIZE / 2) * n;
    const int cy = TILESIZE * r0 + (TILESIZE / 2) * n;
    switch (direction) {
    case warp_right:
    case warp_left:
        // Side openings put the player at the run's column and lowest cell; the lock sits at the
        // column's left edge, 16 pixels above the run's middle.
        e.x = int16_t(TILESIZE * c0 + (direction == warp_right ? 5 : 4));
        e.y = int16_t(TILESIZE * (r0 + n - 1) + 6);
        e.lockX = int16_t(TILESIZE * c0);
        e.lockY = int16_t(cy - 16);
        break;
    default: // up, down (and a warp without a direction, handled as up)
        // Up and down openings centre the player 11 pixels left of the run's middle and the lock
        // 16 pixels left of it, both on the run's top row.
        e.x = int16_t(cx - 11);
        e.y = int16_t(TILESIZE * r0 + (direction == warp_down ? 5 : 3));
        e.lockX = int16_t(cx - 16);
        e.lockY = int16_t(TILESIZE * r0);
        break;
    }
    return e;
}

} // namespace

void CMap::computeFeatureCounts(int32_t counts[NUM_MAP_FEATURE_COUNTS]) const
{
    // Slots: 0 hazards, 1 warp cells, 2 ice, 3 to 6 powerup, breakable, throw and switch blocks, 7
    // non-empty platform tiles, 8 cells neither passable nor one-way; any further slot stays 0.
    for (int i = 0; i < NUM_MAP_FEATURE_COUNTS; i++)
        counts[i] = 0;

    for (int c = 0; c < MAPWIDTH; c++) {
        for (int r = 0; r < MAPHEIGHT; r++) {
            int32_t type = tileTypeGrid[c][r];
            int16_t block = blockKindGrid[c][r];
            if (IsHazardType(type))
                counts[0]++;
            if (warpGrid[c][r].connection != -1)
                counts[1]++;
            if (type == tile_ice)
                counts[2]++;
            if (block == mapblock_powerup)
                counts[3]++;
            if (block == mapblock_breakable)
                counts[4]++;
            if (block == mapblock_throw)
                counts[5]++;
            if (block >= mapblock_switch0 && block <= mapblock_switch3)
                counts[6]++;
            if (type != tile_passable && type != tile_one_way)
                counts[8]++;
        }
    }

    // Platform tiles add to the hazard and ice counts as map cells do.
    for (int16_t p = 0; p < platformCount; p++) {
        const MovingPlatform *pl = platforms[p];
        for (int16_t i = 0; i < pl->tileColumns; i++) {
            for (int16_t j = 0; j < pl->tileRows; j++) {
                int16_t t = pl->tiles[i][j];
                int32_t type = PlatformTileType(*this, t);
                if (IsHazardType(type))
                    counts[0]++;
                if (type == tile_ice)
                    counts[2]++;
                if (t != TILESET_EMPTY)
                    counts[7]++;
            }
        }
    }
}

void CMap::renumberWarpExits(WarpExit exits[MAX_WARP_EXITS], int16_t &exitCount)
{
    bool visited[MAPWIDTH][MAPHEIGHT] = {};
    exitCount = 0;

    for (int r = 0; r < MAPHEIGHT; r++) {
        for (int c = 0; c < MAPWIDTH; c++) {
            const Warp start = warpGrid[c][r];
            if (start.connection == -1 || visited[c][r])
                continue;

            // Openings facing up or down run to the right, the others down.
            const bool horizontal = start.direction != warp_left && start.direction != warp_right;
            // A run is found from its first unvisited cell in row-major order, and a warp with no
            // direction is a one-cell exit. Three up-facing cells of connection 2 side by side in
            // one row make one exit of 3 tiles.
            const bool extends = start.direction != warp_none;
            int n = 0;
            for (;;) {
                int ci = horizontal ? c + n : c;
                int ri = horizontal ? r : r + n;
                // Visited cells stop a run, so no cell joins two exits.
                if (ci >= MAPWIDTH || ri >= MAPHEIGHT || visited[ci][ri])
                    break;
                const Warp &w = warpGrid[ci][ri];
                if (w.direction != start.direction || w.connection != start.connection)
                    break;
                visited[ci][ri] = true;
                n++;
                if (!extends)
                    break;
            }

            for (int k = 0; k < n; k++) {
                Warp &w = horizontal ? warpGrid[c + k][r] : warpGrid[c][r + k];
                // Runs past MAX_WARP_EXITS are erased from warpGrid rather than numbered, so the
                // cells written later never carry an exit id that has no exit record.
                if (exitCount < MAX_WARP_EXITS) {
                    w.exitId = exitCount;
                } else {
                    w.direction = warp_none;
                    w.connection = -1;
                }
            }
            if (exitCount < MAX_WARP_EXITS) {
                exits[exitCount] = MakeExit(start.direction, start.connection, exitCount, c, r, n);
                exitCount++;
            }
        }
    }
}

bool CMap::saveMap(const std::string &file)
{
    printf("saving map %s ... ", file.c_str());
    FILE *fp = fopen(file.c_str(), "wb");
    if (!fp) {
        printf("\n ERROR: couldn't save map\n");
        return false;
    }
    MapWriter out(fp);

    for (int32_t v : MAP_FILE_VERSION)
        out.WriteInt(v);

    int32_t counts[NUM_MAP_FEATURE_COUNTS];
    computeFeatureCounts(counts);
    for (int32_t v : counts)
        out.WriteInt(v);

    WarpExit exits[MAX_WARP_EXITS];
    int16_t exitCount = 0;
    // This must run before the cell pass below writes direction, connection and exitId, since it
    // sets and may erase them.
    renumberWarpExits(exits, exitCount);

    // Row-major: for each cell, every layer's tile, then its block kind.
    for (int r = 0; r < MAPHEIGHT; r++) {
        for (int c = 0; c < MAPWIDTH; c++) {
            for (int l = 0; l < MAPLAYERS; l++)
                out.WriteInt(layerTiles[c][r][l]);
            out.WriteInt(blockKindGrid[c][r]);
        }
    }

    // Forcing a terminator into the last byte keeps the written string inside the buffer.
    backgroundFile[sizeof backgroundFile - 1] = '\0';
    out.WriteString(backgroundFile);

    for (int16_t s : switchStates)
        out.WriteInt(s);

    out.WriteInt(platformCount);
    for (int16_t p = 0; p < platformCount; p++) {
        const MovingPlatform *pl = platforms[p];
        out.WriteInt(pl->tileColumns);
        out.WriteInt(pl->tileRows);
        for (int16_t i = 0; i < pl->tileColumns; i++)
            for (int16_t j = 0; j < pl->tileRows; j++)
                out.WriteInt(pl->tiles[i][j]);
        out.WriteFloat(pl->path->startX);
        out.WriteFloat(pl->path->startY);
        out.WriteFloat(pl->path->endX);
        out.WriteFloat(pl->path->endY);
        out.WriteFloat(pl->path->velocity);
    }

    out.WriteInt(ambientEffect);
    out.WriteInt(musicCategory);

    // A second row-major pass writes, per cell, the tile type, warp direction, connection and exit
    // id, then the player and object no-spawn flags as 0 or 1.
    for (int r = 0; r < MAPHEIGHT; r++) {
        for (int c = 0; c < MAPWIDTH; c++) {
            const Warp &w = warpGrid[c][r];
            out.WriteInt(tileTypeGrid[c][r]);
            out.WriteInt(w.direction);
            out.WriteInt(w.connection);
            out.WriteInt(w.exitId);
            out.WriteInt(noSpawnGrid[spawnarea_player][c][r] ? 1 : 0);
            out.WriteInt(noSpawnGrid[spawnarea_object][c][r] ? 1 : 0);
        }
    }

    // The map in memory takes the computed exits too, as if read back.
    warpExitCount = exitCount;
    // It is recomputed from the exits, so it stays 0 for a map without warps.
    maxWarpConnection = 0;
    out.WriteInt(exitCount);
    for (int16_t i = 0; i < exitCount; i++) {
        const WarpExit &e = exits[i];
        // These in-memory fields change before the outcome of the write is known, so they stay
        // changed when saving fails.
        warpExits[i] = e;
        if (e.connection > maxWarpConnection)
            maxWarpConnection = e.connection;
        for (int16_t v : {e.direction, e.connection, e.exitId, e.x, e.y, e.lockX, e.lockY, e.tileX, e.tileY,
                          e.tileCount})
            out.WriteInt(v);
    }

    // When the first pass finds no player spawn area, it is redone with true as the second
    // argument; object areas get only the first pass.
    calculatespawnareas(spawnarea_player, false);
    if (spawnAreaCount[spawnarea_player] == 0)
        calculatespawnareas(spawnarea_player, true);
    calculatespawnareas(spawnarea_object, false);
    recalculateAreaTotals();
    for (int kind = 0; kind < NUM_SPAWN_AREA_KINDS; kind++) {
        out.WriteInt(spawnAreaCount[kind]);
        for (int i = 0; i < spawnAreaCount[kind]; i++) {
            const SpawnArea &a = spawnAreas[kind][i];
            for (int16_t v : {a.left, a.top, a.widthMinusOne, a.heightMinusOne, a.tileCount})
                out.WriteInt(v);
        }
    }

    calculatedrawareas();
    out.WriteInt(drawAreaCount);
    for (int i = 0; i < drawAreaCount; i++) {
        const SDL_Rect &d = drawAreas[i];
        out.WriteInt(d.x);
        out.WriteInt(d.y);
        out.WriteInt(d.w);
        out.WriteInt(d.h);
    }

    // fclose can be the first to report that buffered data didn't reach the file, so its result
    // counts too; on failure the partly written file stays on disk.
    bool ok = !out.failed();
    if (fclose(fp) != 0)
        ok = false;
    if (!ok) {
        printf("\n ERROR: couldn't write map\n");
        return false;
    }
    printf("done\n");
    return true;
}
