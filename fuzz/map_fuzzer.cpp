// libFuzzer target: any bytes as a map file, read with each read type.
// After every read the map must hold counts inside their arrays, and what
// was read must survive the writer and the code that walks the map.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "map/map.h"
#include "map/movingplatform.h"

namespace {

// Aborts on a false condition, so libFuzzer records any broken invariant as a crash.
void Check(bool condition)
{
    if (!condition)
        abort();
}

void CheckInvariants(const CMap &m)
{
    Check(m.platformCount >= 0 && m.platformCount <= MAX_PLATFORMS);
    // The platforms array is present exactly when the platform count is nonzero.
    Check((m.platforms == nullptr) == (m.platformCount == 0));
    Check(m.warpExitCount >= 0 && m.warpExitCount <= MAX_WARP_EXITS);
    Check(m.maxWarpConnection >= 0 && m.maxWarpConnection < NUM_WARP_CONNECTIONS);
    Check(m.drawAreaCount >= 0 && m.drawAreaCount <= MAX_DRAW_AREAS);
    for (int k = 0; k < NUM_SPAWN_AREA_KINDS; k++) {
        Check(m.spawnAreaCount[k] >= 0 && m.spawnAreaCount[k] <= MAX_SPAWN_AREAS);
        for (int i = 0; i < m.spawnAreaCount[k]; i++) {
            const SpawnArea &a = m.spawnAreas[k][i];
            // widthMinusOne holds the width less one, so left 5 with widthMinusOne 2 covers
            // columns 5 to 7 and needs 7 < MAPWIDTH.
            Check(a.left >= 0 && a.left + a.widthMinusOne < MAPWIDTH && a.widthMinusOne >= 0);
            Check(a.top >= 0 && a.top + a.heightMinusOne < MAPHEIGHT && a.heightMinusOne >= 0);
        }
    }
    for (int c = 0; c < MAPWIDTH; c++) {
        for (int r = 0; r < MAPHEIGHT; r++) {
            for (int l = 0; l < MAPLAYERS; l++)
                Check(IsValidTile(m.layerTiles[c][r][l]));
            Check(m.blockKindGrid[c][r] >= 0 && m.blockKindGrid[c][r] <= mapblock_none);
            const Warp &w = m.warpGrid[c][r];
            Check(w.connection >= -1 && w.connection < NUM_WARP_CONNECTIONS);
            Check(w.direction >= warp_none && w.direction <= warp_left);
        }
    }
    for (int i = 0; i < m.warpExitCount; i++)
        Check(m.warpExits[i].connection >= 0 && m.warpExits[i].connection < NUM_WARP_CONNECTIONS);
    // The music category is kept as read: the music choice copes with any.
    for (int16_t p = 0; p < m.platformCount; p++) {
        const MovingPlatform *pl = m.platforms[p];
        Check(pl->tileColumns >= 1 && pl->tileColumns <= MAX_PLATFORM_COLUMNS);
        Check(pl->tileRows >= 1 && pl->tileRows <= MAX_PLATFORM_ROWS);
        for (int i = 0; i < pl->tileColumns; i++)
            for (int j = 0; j < pl->tileRows; j++)
                Check(IsValidTile(pl->tiles[i][j]));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // fmemopen refuses a zero-length buffer, so an empty input is skipped.
    if (size == 0)
        return 0;
    // The same bytes are read three times, once per read type, so the header and preview paths
    // meet the input as well as the full read.
    for (ReadType type : {read_header, read_preview, read_full}) {
        // Each pass needs a fresh stream because the previous read used up the last one.
        FILE *fp = fmemopen(const_cast<uint8_t *>(data), size, "rb");
        if (!fp)
            return 0;
        bool ok = g_map.loadMap(fp, "fuzz.map", type);
        fclose(fp);
        // The invariants are checked even when loadMap returns false, so a refused file must still
        // leave g_map consistent.
        CheckInvariants(g_map);

        // Only a map that was read in full is walked and written: every warp connection is asked
        // for an exit, the map is saved to /dev/null, and the invariants must still hold
        // afterwards.
        if (ok && type == read_full) {
            for (int c = 0; c < NUM_WARP_CONNECTIONS; c++)
                g_map.getRandomWarpExit(c, 0);
            g_map.saveMap("/dev/null");
            CheckInvariants(g_map);
        }
    }
    return 0;
}
