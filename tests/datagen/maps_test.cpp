// The generated arenas: every map file loads with the game's own reader,
// the catalogue lists them all, and each map holds what its source text
// says (background, music, ambience, warps, platforms, automatic filters,
// spawn areas that respect the no-spawn zones). The boss arenas keep the
// layout the boss fights rely on.

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/dirlist.h"
#include "content/maplist.h"
#include "map/map.h"
#include "map/movingplatform.h"

namespace {

const std::string MAPS = "data/maps/";

// Bit f of Arena::flags is compared with autoFilterFlags[f], so HAZ is filter 0 and PLAT is filter
// 7.
enum Flag { HAZ = 1, WARP = 2, ICE = 4, ITEM = 8, BREAK = 16, THROW = 32, ONOFF = 64, PLAT = 128 };

// What one generated arena must contain. key is its catalogue name. openingsPerConnection maps a
// warp connection number to its count of exits; an empty map means no warp exits.
struct Arena {
    const char *file;
    const char *key;
    const char *background;
    int16_t music;
    int16_t ambient;
    int flags;
    int platforms;
    std::map<int, int> openingsPerConnection;
};

// A function-local static, built on the first call and shared by every test.
const std::vector<Arena> &Arenas()
{
    static const std::vector<Arena> arenas = {
        {"ada_Meadow.map", "Meadow", "Land_Classic.png", music_land, ambient_clouds, WARP | ITEM | BREAK, 0, {{0, 2}}},
        {"ada_Crossroads.map", "Crossroads", "Land_GreenMountains.png", music_land, ambient_clouds,
         WARP | ITEM | BREAK, 0, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        {"ada_Icecap.map", "Icecap", "Snow_SnowTrees.png", music_snow, ambient_none, ICE, 0, {}},
        {"ada_Switchyard.map", "Switchyard", "Battle_Manor.png", music_battle, ambient_none, ONOFF, 0, {}},
        {"ada_Starlight.map", "Starlight", "Bonus_StarryNight.png", music_bonus, ambient_none, ITEM | BREAK, 0, {}},
        {"bo_Fortress.map", "Fortress", "Castle_CastlePillars.png", music_castle, ambient_none,
         HAZ | ITEM | THROW | PLAT, 1, {}},
        {"bo_Lavaworks.map", "Lavaworks", "Castle_PlodkinHall.png", music_castle, ambient_none, HAZ | PLAT, 2, {}},
        {"bo_Caverns.map", "Caverns", "Underground_Cave.png", music_underground, ambient_none, WARP | BREAK | THROW, 0,
         {{0, 2}, {1, 2}, {2, 2}}},
        {"bo_Dunes.map", "Dunes", "Desert_Pyramids.png", music_desert, ambient_none, HAZ | WARP, 0, {{0, 3}}},
        {"bo_Pillars.map", "Pillars", "Battle_PlodkinPillars.png", music_battle, ambient_none, BREAK | THROW, 0, {}},
        {"kit_Skyway.map", "Skyway", "Clouds_AboveTheClouds.png", music_clouds, ambient_clouds, PLAT, 3, {}},
        {"kit_Haunt.map", "Haunt", "Ghost_GhostHouse.png", music_ghost, ambient_ghosts, HAZ, 0, {}},
        {"kit_Reef.map", "Reef", "Platforms_CloudsAndWaterfalls.png", music_underwater, ambient_none, ITEM | PLAT, 1,
         {}},
        {"kit_Greenway.map", "Greenway", "Platforms_GreenSpottedHills.png", music_platforms, ambient_clouds,
         HAZ | PLAT, 3, {}},
    };
    return arenas;
}

// Linear strcmp search of the game's background conversion table.
bool KnownBackground(const char *name)
{
    for (const char *known : g_szBackgroundConversion)
        if (std::strcmp(known, name) == 0)
            return true;
    return false;
}

// Each spawn area lies inside the arena and covers no cell its kind may not use.
void ExpectSpawnAreasRespectNoSpawn(const CMap &map)
{
    for (int kind = 0; kind < NUM_SPAWN_AREA_KINDS; kind++) {
        EXPECT_GT(map.spawnAreaCount[kind], 0) << "kind " << kind;
        for (int i = 0; i < map.spawnAreaCount[kind]; i++) {
            const SpawnArea &a = map.spawnAreas[kind][i];
            ASSERT_GE(a.left, 0);
            ASSERT_GE(a.top, 0);
            ASSERT_LT(a.left + a.widthMinusOne, MAPWIDTH);
            ASSERT_LT(a.top + a.heightMinusOne, MAPHEIGHT);
            for (int c = a.left; c <= a.left + a.widthMinusOne; c++)
                for (int r = a.top; r <= a.top + a.heightMinusOne; r++)
                    EXPECT_FALSE(map.noSpawnGrid[kind][c][r]) << "kind " << kind << " cell " << c << "," << r;
        }
    }
}

// Every expected arena is in the catalogue under its key with the right path, and every catalogued
// map loads in full.
TEST(GeneratedMaps, CatalogueListsEveryArena)
{
    FiltersList noFilters("data/filters/", ".none");
    MapList maps(MAPS, noFilters);
    for (const Arena &arena : Arenas()) {
        ASSERT_EQ(maps.maps.count(arena.key), 1u) << arena.key;
        EXPECT_EQ(maps.maps[arena.key]->path, MAPS + arena.file);
    }
    for (const auto &entry : maps.maps) {
        SCOPED_TRACE(entry.second->path);
        CMap *map = new CMap;
        EXPECT_TRUE(map->loadMap(entry.second->path, read_full));
        map->clearPlatforms(); // the map leaves its platforms to the caller
        delete map;
    }
}

TEST(GeneratedMaps, EachArenaHoldsWhatItsSourceSays)
{
    for (const Arena &arena : Arenas()) {
        SCOPED_TRACE(arena.file);
        CMap *map = new CMap;
        ASSERT_TRUE(map->loadMap(MAPS + arena.file, read_full));
        EXPECT_STREQ(map->backgroundFile, arena.background);
        EXPECT_TRUE(KnownBackground(map->backgroundFile));
        EXPECT_EQ(map->musicCategory, arena.music);
        EXPECT_EQ(map->ambientEffect, arena.ambient);
        EXPECT_EQ(map->platformCount, arena.platforms);
        // WARP | ITEM | BREAK is 2 | 8 | 16 = 26, so filters 1, 3 and 4 must be set and all others
        // clear.
        for (int f = 0; f < NUM_MAP_AUTO_FILTERS; f++)
            EXPECT_EQ(map->autoFilterFlags[f], (arena.flags >> f & 1) != 0) << "automatic filter " << f;

        // Counts warp exits per connection; Crossroads, for example, needs two exits on each of
        // connections 0 to 3.
        std::map<int, int> openings;
        for (int i = 0; i < map->warpExitCount; i++)
            openings[map->warpExits[i].connection]++;
        EXPECT_EQ(openings, arena.openingsPerConnection);

        ExpectSpawnAreasRespectNoSpawn(*map);
        map->clearPlatforms();
        delete map;
    }
}

// A header-only read must already yield the same automatic filter flags as the full read.
TEST(GeneratedMaps, HeaderFlagsMatchTheFullRead)
{
    for (const Arena &arena : Arenas()) {
        SCOPED_TRACE(arena.file);
        CMap *map = new CMap;
        ASSERT_TRUE(map->loadMap(MAPS + arena.file, read_header));
        for (int f = 0; f < NUM_MAP_AUTO_FILTERS; f++)
            EXPECT_EQ(map->autoFilterFlags[f], (arena.flags >> f & 1) != 0) << "automatic filter " << f;
        map->clearPlatforms();
        delete map;
    }
}

// Gathers features across all arenas; together they must use every block kind, every tile type,
// every music category, both ambient effects and all three platform directions.
TEST(GeneratedMaps, ArenasTogetherCoverEveryFeature)
{
    std::set<int> blockKinds, tileTypes, music;
    std::set<std::string> backgrounds;
    bool ambientClouds = false, ambientGhosts = false, frontLayer = false, noSpawn = false, animated = false;
    bool horizontal = false, vertical = false, diagonal = false;
    for (const Arena &arena : Arenas()) {
        CMap *map = new CMap;
        ASSERT_TRUE(map->loadMap(MAPS + arena.file, read_full));
        for (int c = 0; c < MAPWIDTH; c++) {
            for (int r = 0; r < MAPHEIGHT; r++) {
                blockKinds.insert(map->blockKindGrid[c][r]);
                tileTypes.insert(map->tileTypeGrid[c][r]);
                // Only spawn kinds 0 and 1 are inspected for no-spawn cells.
                noSpawn = noSpawn || map->noSpawnGrid[0][c][r] || map->noSpawnGrid[1][c][r];
                for (int l = 0; l < MAPLAYERS; l++) {
                    const int t = map->layerTiles[c][r][l];
                    // Set when any layer of any cell holds one of the listed tile numbers.
                    animated = animated || t == 495 || (t >= 652 && t <= 655) || t == 817 || (t >= 940 && t <= 942);
                }
            }
        }
        for (int i = 0; i < map->platformCount; i++) {
            const MovingPlatformPath *p = map->platforms[i]->path;
            // A platform's direction comes from which coordinates differ between start and end:
            // startX 2 and endX 8 with equal Y counts as horizontal.
            const bool moveX = p->startX != p->endX, moveY = p->startY != p->endY;
            horizontal = horizontal || (moveX && !moveY);
            vertical = vertical || (!moveX && moveY);
            diagonal = diagonal || (moveX && moveY);
        }
        frontLayer = frontLayer || map->drawAreaCount > 0;
        ambientClouds = ambientClouds || map->ambientEffect == ambient_clouds;
        ambientGhosts = ambientGhosts || map->ambientEffect == ambient_ghosts;
        music.insert(map->musicCategory);
        backgrounds.insert(map->backgroundFile);
        map->clearPlatforms();
        delete map;
    }
    // Covers the enum range from mapblock_breakable up to but not including mapblock_none.
    for (int kind = mapblock_breakable; kind < mapblock_none; kind++)
        EXPECT_EQ(blockKinds.count(kind), 1u) << "block kind " << kind;
    for (int type = tile_passable; type < NUM_TILE_TYPES; type++)
        EXPECT_EQ(tileTypes.count(type), 1u) << "tile type " << type;
    EXPECT_EQ(music.size(), size_t(NUM_MUSIC_CATEGORIES));
    EXPECT_GE(backgrounds.size(), 10u);
    EXPECT_TRUE(ambientClouds && ambientGhosts);
    EXPECT_TRUE(frontLayer);
    EXPECT_TRUE(noSpawn);
    EXPECT_TRUE(animated);
    EXPECT_TRUE(horizontal && vertical && diagonal);
}

// floorRow is the tile row of the floor the fight takes place on.
struct BossArena {
    const char *file;
    int floorRow;
};

// The boss walks x 128..496 on the floor; its reward falls in columns 9 and
// 10; the players start beside the band; shells and bombs kicked along the
// row above the floor must reach it.
TEST(GeneratedMaps, BossArenasKeepTheFightLayout)
{
    const BossArena bosses[] = {{"special/dungeon.map", 8}, {"special/hills.map", 8}, {"special/volcano.map", 10}};
    constexpr int BAND_LEFT = 128, BAND_RIGHT = 496;
    constexpr int FLOOR_FROM_X = 120, FLOOR_TO_X = 504;
    for (const BossArena &boss : bosses) {
        SCOPED_TRACE(boss.file);
        CMap *map = new CMap;
        ASSERT_TRUE(map->loadMap(MAPS + boss.file, read_full));
        // The floor must be solid from x 120 to 504; with a TILESIZE of 32 that is columns 3 to
        // 15.
        for (int c = FLOOR_FROM_X / TILESIZE; c <= FLOOR_TO_X / TILESIZE; c++)
            EXPECT_EQ(map->tileTypeGrid[c][boss.floorRow], tile_solid) << "floor column " << c;
        // The reward columns need solid floor with no block above it.
        for (int c = 9; c <= 10; c++) {
            EXPECT_EQ(map->tileTypeGrid[c][boss.floorRow], tile_solid);
            EXPECT_EQ(map->blockKindGrid[c][boss.floorRow - 1], mapblock_none);
        }
        // The whole row above the floor must be passable and free of blocks so kicked objects can
        // travel along it.
        for (int c = 0; c < MAPWIDTH; c++) {
            EXPECT_EQ(map->tileTypeGrid[c][boss.floorRow - 1], tile_passable) << "wall in the kick row at " << c;
            EXPECT_EQ(map->blockKindGrid[c][boss.floorRow - 1], mapblock_none) << "block in the kick row at " << c;
        }
        EXPECT_EQ(map->platformCount, 0);
        ASSERT_GT(map->spawnAreaCount[spawnarea_player], 0);
        for (int i = 0; i < map->spawnAreaCount[spawnarea_player]; i++) {
            const SpawnArea &a = map->spawnAreas[spawnarea_player][i];
            // The right edge is exclusive: with TILESIZE 32, left 0 and widthMinusOne 3 span 0 to
            // 128, which touches BAND_LEFT and still passes.
            const int left = a.left * TILESIZE, right = (a.left + a.widthMinusOne + 1) * TILESIZE;
            EXPECT_TRUE(right <= BAND_LEFT || left >= BAND_RIGHT) << "player area at x " << left << ".." << right;
            // Each player area must end above the floor row.
            EXPECT_LT(a.top + a.heightMinusOne, boss.floorRow);
        }
        map->clearPlatforms();
        delete map;
    }
}

} // namespace
