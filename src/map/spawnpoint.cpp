// Picking the point where a player appears or an object is placed.

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "map/map.h"
#include "map/movingplatform.h"

namespace {

// If every try lands in a platform's no-spawn zone, the last point tried is kept. A try that finds
// no area big enough leaves *x and *y as they were.
constexpr int SPAWN_TRIES = 16;
// Frames a player stands in a door or swirl before it can move: platforms
// must not reach the spot in that time.
constexpr float DOOR_SPAWN_FRAMES = 36.0f;
constexpr float SWIRL_SPAWN_FRAMES = 51.0f;
constexpr int SPAWN_MARGIN = 2;

// Spawn styles other than door and swirl look zero frames ahead.
float SpawnLookAheadFrames()
{
    if (game_values.spawnStyle == spawnstyle_door)
        return DOOR_SPAWN_FRAMES;
    if (game_values.spawnStyle == spawnstyle_swirl)
        return SWIRL_SPAWN_FRAMES;
    return 0.0f;
}

} // namespace

void CMap::findspawnpoint(int16_t kind, int16_t *x, int16_t *y, int16_t w, int16_t h, bool tileAligned)
{
    // An unknown kind, or a kind with no spawn tiles, gets the default point.
    if (kind < 0 || kind >= NUM_SPAWN_AREA_KINDS || spawnAreaTotalSize[kind] <= 0) {
        *x = DEFAULT_SPAWN_X;
        *y = DEFAULT_SPAWN_Y;
        return;
    }

    // The zones are worked out once with the look-ahead, before any pick is made.
    float frames = SpawnLookAheadFrames();
    for (int16_t p = 0; p < platformCount; p++)
        platforms[p]->CalculateNoSpawnZone(frames);

    for (int attempt = 0; attempt < SPAWN_TRIES; attempt++) {
        // Picks a tile uniformly, so larger areas are chosen more often. With areas of 4 and 6
        // tiles and n = 5, the running sum first passes 5 when it reaches 10, at the second area.
        // An area too small for w by h is passed over, so the pick falls to the next area that
        // fits.
        int n = GameRandom() % spawnAreaTotalSize[kind];

        const SpawnArea *area = nullptr;
        int sum = 0;
        for (int i = 0; i < spawnAreaCount[kind]; i++) {
            const SpawnArea &a = spawnAreas[kind][i];
            sum += a.tileCount;
            if (sum > n && (a.widthMinusOne + 1) * TILESIZE >= w && (a.heightMinusOne + 1) * TILESIZE >= h) {
                area = &a;
                break;
            }
        }

        if (area) {
            if (tileAligned) {
                // Picks a tile inside the area and centres the box on that tile.
                int dx = area->widthMinusOne > 0 ? GameRandom() % area->widthMinusOne : 0;
                int dy = area->heightMinusOne > 0 ? GameRandom() % area->heightMinusOne : 0;
                *x = int16_t((area->left + dx) * TILESIZE + TILESIZE / 2 - w / 2);
                *y = int16_t((area->top + dy) * TILESIZE + TILESIZE / 2 - h / 2);
            } else {
                // Free span less the margin. In an area 64 pixels wide with w = 22 this is 40, so
                // the offset runs from 1 to 40. A span of zero or less is used as the offset
                // itself.
                int16_t fx = int16_t((area->widthMinusOne + 1) * TILESIZE - w - SPAWN_MARGIN);
                if (fx > 0)
                    fx = int16_t(GameRandom() % fx + 1);
                int16_t fy = int16_t((area->heightMinusOne + 1) * TILESIZE - h - SPAWN_MARGIN);
                if (fy > 0)
                    fy = int16_t(GameRandom() % fy + 1);
                *x = int16_t(area->left * TILESIZE + fx);
                *y = int16_t(area->top * TILESIZE + fy);
            }
        }

        // The first point clear of every platform's zone is taken.
        if (!IsInPlatformNoSpawnZone(*x, *y, w, h))
            return;
    }
}

// Zones for where the platforms stand now, with no look-ahead.
void CMap::CalculatePlatformNoSpawnZones()
{
    for (int16_t p = 0; p < platformCount; p++)
        platforms[p]->CalculateNoSpawnZone(0.0f);
}

bool CMap::IsInPlatformNoSpawnZone(int16_t x, int16_t y, int16_t w, int16_t h)
{
    for (int16_t p = 0; p < platformCount; p++)
        if (platforms[p]->IsInNoSpawnZone(x, y, w, h))
            return true;
    return false;
}
