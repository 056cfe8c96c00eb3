// Spawn areas and spawn points: which cells may receive a player or an
// object, and where inside the areas a new arrival is put.

#include <cstdlib>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "map/areacover.h"
#include "map/map.h"
#include "map/movingplatform.h"

namespace {

// Releases a map's platforms before deleting the map, for tests that add them with
// AddArenaPlatform.
struct MapDeleter {
    void operator()(CMap *m) const
    {
        m->clearPlatforms();
        delete m;
    }
};
using MapPtr = std::unique_ptr<CMap, MapDeleter>;

MapPtr NewMap()
{
    return MapPtr(new CMap);
}

// Replaces the areas of one kind. The total is the sum of the given tileCount values, which are
// not derived from the sizes. Fields go left, top, width - 1, height - 1, tile count.
void SetAreas(CMap &m, int16_t kind, std::initializer_list<SpawnArea> areas)
{
    m.spawnAreaCount[kind] = 0;
    m.spawnAreaTotalSize[kind] = 0;
    for (const SpawnArea &a : areas) {
        m.spawnAreas[kind][m.spawnAreaCount[kind]++] = a;
        m.spawnAreaTotalSize[kind] = int16_t(m.spawnAreaTotalSize[kind] + a.tileCount);
    }
}

// Tells whether cell (c, r) lies in any area of the kind, with both bounds inclusive.
bool Covered(const CMap &m, int16_t kind, int c, int r)
{
    for (int i = 0; i < m.spawnAreaCount[kind]; i++) {
        const SpawnArea &a = m.spawnAreas[kind][i];
        if (c >= a.left && c <= a.left + a.widthMinusOne && r >= a.top && r <= a.top + a.heightMinusOne)
            return true;
    }
    return false;
}

void SolidFloor(CMap &m)
{
    for (int c = 0; c < MAPWIDTH; c++)
        m.tileTypeGrid[c][14] = tile_solid;
}

// A platform covering the whole arena: no spot is free of it.
void AddArenaPlatform(CMap &m)
{
    // Empty tiles over the full arena; the path is centred at (320, 240) and moves down at 1 pixel
    // a frame.
    int16_t **tiles = new int16_t *[MAPWIDTH];
    for (int i = 0; i < MAPWIDTH; i++) {
        tiles[i] = new int16_t[MAPHEIGHT];
        for (int j = 0; j < MAPHEIGHT; j++)
            tiles[i][j] = TILESET_EMPTY;
    }
    m.platforms = new MovingPlatform *[1];
    m.platforms[0] = new MovingPlatform(tiles, MAPWIDTH, MAPHEIGHT,
                                        new MovingPlatformPath(1.0f, 320, 240, 320, 300), true, false);
    m.platformCount = 1;
}

class SpawnPointTest : public ::testing::Test
{
  protected:
    // Both steps set instant spawning, so a test that picks swirl does not leak it into others.
    void SetUp() override { game_values.spawnStyle = spawnstyle_instant; }
    void TearDown() override { game_values.spawnStyle = spawnstyle_instant; }
};

TEST_F(SpawnPointTest, NoAreasGiveTheFallbackPoint)
{
    MapPtr m = NewMap();
    // Without areas the result is (320, 224) whatever the box width.
    for (int16_t w : {22, 32, 600}) {
        int16_t x = 1, y = 1;
        m->findspawnpoint(spawnarea_player, &x, &y, w, 25, false);
        EXPECT_EQ(x, 320);
        EXPECT_EQ(y, 224);
    }
}

TEST_F(SpawnPointTest, TileAlignedBoxesAreCentredOnACell)
{
    MapPtr m = NewMap();
    SetAreas(*m, spawnarea_object, {{4, 6, 0, 0, 1}});
    int16_t x, y;
    // Cell (4, 6) has its top-left corner at (128, 192), and a 32-pixel box centred on it stays
    // there: 128 + 16 - 16.
    m->findspawnpoint(spawnarea_object, &x, &y, 32, 32, true);
    EXPECT_EQ(x, 128);
    EXPECT_EQ(y, 192);

    // A 2 x 2 area never yields its last column or row.
    SetAreas(*m, spawnarea_object, {{4, 6, 1, 1, 4}});
    for (unsigned seed = 1; seed < 20; seed++) {
        SeedGameRandom(seed);
        m->findspawnpoint(spawnarea_object, &x, &y, 32, 32, true);
        EXPECT_EQ(x, 128);
        EXPECT_EQ(y, 192);
    }
    // An odd box is centred with its half rounded down.
    m->findspawnpoint(spawnarea_object, &x, &y, 22, 25, true);
    // 22 / 2 = 11 and 25 / 2 = 12.
    EXPECT_EQ(x, 128 + 16 - 11);
    EXPECT_EQ(y, 192 + 16 - 12);
}

TEST_F(SpawnPointTest, FreePointsDrawAreaThenOffsetsInOrder)
{
    MapPtr m = NewMap();
    // One area of 1 cell at (2, 3) and one of 3 x 2 cells at (10, 5), 7 cells in all. A draw below
    // 1 out of 7 picks the first area. In that area the x offset is % (32 - 22 - 2) + 1 = % 8 + 1;
    // in the 96-pixel second area it is % 72 + 1.
    SetAreas(*m, spawnarea_player, {{2, 3, 0, 0, 1}, {10, 5, 2, 1, 6}});
    for (unsigned seed = 1; seed < 40; seed++) {
        SeedGameRandom(seed);
        // Replays, from the same seed, the three draws the search should make: area, x offset, y
        // offset.
        int n = GameRandom() % 7;
        bool first = n < 1;
        int fx = first ? GameRandom() % 8 + 1 : GameRandom() % (96 - 22 - 2) + 1;
        int fy = first ? GameRandom() % 5 + 1 : GameRandom() % (64 - 25 - 2) + 1;
        int next = GameRandom();

        SeedGameRandom(seed);
        int16_t x, y;
        m->findspawnpoint(spawnarea_player, &x, &y, 22, 25, false);
        EXPECT_EQ(x, (first ? 64 : 320) + fx) << seed;
        EXPECT_EQ(y, (first ? 96 : 160) + fy) << seed;
        // Without platforms the first point is taken: one draw per value.
        EXPECT_EQ(GameRandom(), next);
    }
}

TEST_F(SpawnPointTest, TooSmallAreasPassTheChoiceOn)
{
    MapPtr m = NewMap();
    // The first area, a single 32-pixel cell, is narrower than the 64-pixel box. Only the 96-pixel
    // second area fits, so x runs from 225 to 224 + 30 = 254.
    SetAreas(*m, spawnarea_object, {{1, 1, 0, 0, 50}, {7, 8, 2, 0, 3}});
    for (unsigned seed = 1; seed < 10; seed++) {
        SeedGameRandom(seed);
        int16_t x = 0, y = 0;
        m->findspawnpoint(spawnarea_object, &x, &y, 64, 20, false);
        EXPECT_GE(x, 7 * 32 + 1);
        EXPECT_LE(x, 7 * 32 + 96 - 64 - 2);
    }
    // A box too wide for all: the point stays what the caller had.
    int16_t x = 11, y = 12;
    m->findspawnpoint(spawnarea_object, &x, &y, 200, 20, false);
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 12);
    // An area at most two pixels wider than the box gives offset 0 or less.
    m->findspawnpoint(spawnarea_object, &x, &y, 95, 20, false);
    EXPECT_EQ(x, 7 * 32 - 1);
}

TEST_F(SpawnPointTest, PlatformZonesForceSixteenTriesAndKeepTheLast)
{
    MapPtr m = NewMap();
    // The platform spans the whole arena, so every point lies in its zone.
    AddArenaPlatform(*m);
    SetAreas(*m, spawnarea_player, {{3, 3, 1, 0, 2}});
    game_values.spawnStyle = spawnstyle_swirl;

    SeedGameRandom(99);
    int fx = 0, fy = 0;
    // One area means the area draw is discarded. Each of the 16 tries draws x within 64 pixels and
    // y within 32; only the last try's point is returned.
    for (int i = 0; i < 16; i++) {
        (void)GameRandom();
        fx = GameRandom() % (64 - 22 - 2) + 1;
        fy = GameRandom() % (32 - 25 - 2) + 1;
    }
    int next = GameRandom();

    SeedGameRandom(99);
    int16_t x, y;
    m->findspawnpoint(spawnarea_player, &x, &y, 22, 25, false);
    EXPECT_EQ(x, 96 + fx);
    EXPECT_EQ(y, 96 + fy);
    EXPECT_EQ(GameRandom(), next);

    // The zone grows by the distance the platform travels while the new
    // arrival waits: 51 frames at 1 pixel per frame for the swirl.
    const MovingPlatform *p = m->platforms[0];
    // Centre 240 less half height 240 is 0, and the 51-frame wait pushes the top out to -51. The
    // path has no x motion, so the left edge stays at 0.
    EXPECT_EQ(p->noSpawnTop, 240 - 240 - 51);
    EXPECT_EQ(p->noSpawnBottom, 240 + 240 + 51);
    EXPECT_EQ(p->noSpawnLeft, 0);
    // Recomputing with no wait gives the bare zone; a box starting at x 640 falls outside it.
    m->CalculatePlatformNoSpawnZones();
    EXPECT_EQ(p->noSpawnTop, 0);
    EXPECT_TRUE(m->IsInPlatformNoSpawnZone(600, 400, 10, 10));
    EXPECT_FALSE(m->IsInPlatformNoSpawnZone(640, 400, 10, 10));
}

// ---- computed areas ----

struct AreaCase {
    // Label for SCOPED_TRACE; setup shapes the map; relaxed is passed to calculatespawnareas; col
    // and row name the probed cell; good is whether it should be covered.
    const char *name;
    std::function<void(CMap &)> setup;
    int16_t kind;
    bool relaxed;
    int col, row;
    bool good;
};

TEST(SpawnAreas, CellsThatMayReceiveANewArrival)
{
    const AreaCase cases[] = {
        {"above a floor", SolidFloor, spawnarea_player, false, 3, 10, true},
        {"top row never", SolidFloor, spawnarea_player, false, 3, 0, false},
        {"row 13 never", SolidFloor, spawnarea_object, false, 3, 13, false},
        {"row 12 for objects", SolidFloor, spawnarea_object, false, 3, 12, true},
        {"objects need no ground", [](CMap &) {}, spawnarea_object, false, 3, 10, true},
        {"players need ground", [](CMap &) {}, spawnarea_player, true, 3, 10, false},
        {"hazard floor", [](CMap &m) { SolidFloor(m); m.tileTypeGrid[5][14] = tile_hazard_top; },
         spawnarea_player, false, 5, 10, false},
        {"hazard overhead", [](CMap &m) { SolidFloor(m); m.tileTypeGrid[3][4] = tile_hazard_bottom; },
         spawnarea_player, false, 3, 5, false},
        {"a one-way cell is its own ground", [](CMap &m) { m.tileTypeGrid[6][7] = tile_one_way; },
         spawnarea_player, false, 6, 7, true},
        {"solid cell", [](CMap &m) { SolidFloor(m); m.tileTypeGrid[6][7] = tile_solid; },
         spawnarea_object, false, 6, 7, false},
        {"block cell", [](CMap &m) { SolidFloor(m); m.blockKindGrid[6][7] = mapblock_note; },
         spawnarea_object, false, 6, 7, false},
        {"no-spawn flag", [](CMap &m) { SolidFloor(m); m.noSpawnGrid[spawnarea_player][6][7] = true; },
         spawnarea_player, false, 6, 7, false},
        {"other kind's flag", [](CMap &m) { SolidFloor(m); m.noSpawnGrid[spawnarea_object][6][7] = true; },
         spawnarea_player, false, 6, 7, true},
        {"open pit, ground near the top (wraps)", [](CMap &m) { m.tileTypeGrid[8][2] = tile_solid; },
         spawnarea_player, false, 8, 10, true},
        {"open pit under a hazard top row",
         [](CMap &m) { m.tileTypeGrid[8][2] = tile_solid; m.tileTypeGrid[8][0] = tile_hazard_top; },
         spawnarea_player, false, 8, 10, false},
        {"above the ground under a hazard top row",
         [](CMap &m) { m.tileTypeGrid[8][2] = tile_solid; m.tileTypeGrid[8][0] = tile_hazard_top; },
         spawnarea_player, false, 8, 1, true},
        {"breakable block is no ground (strict)", [](CMap &m) { m.blockKindGrid[9][13] = mapblock_breakable; },
         spawnarea_player, false, 9, 10, false},
        {"breakable block is ground (relaxed)", [](CMap &m) { m.blockKindGrid[9][13] = mapblock_breakable; },
         spawnarea_player, true, 9, 10, true},
        {"item block is ground (strict)", [](CMap &m) { m.blockKindGrid[9][13] = mapblock_powerup; },
         spawnarea_player, false, 9, 10, true},
        {"throw block is ground after the wrap (strict)", [](CMap &m) { m.blockKindGrid[9][3] = mapblock_throw; },
         spawnarea_player, false, 9, 10, true},
        {"donut block is no ground after the wrap (strict)", [](CMap &m) { m.blockKindGrid[9][3] = mapblock_donut; },
         spawnarea_player, false, 9, 10, false},
    };

    for (const AreaCase &ac : cases) {
        SCOPED_TRACE(ac.name);
        MapPtr m = NewMap();
        ac.setup(*m);
        // relaxed changes whether a breakable block below counts as ground.
        m->calculatespawnareas(ac.kind, ac.relaxed);
        EXPECT_EQ(Covered(*m, ac.kind, ac.col, ac.row), ac.good);
    }
}

// A hazard in column 5 of the floor splits the player cells into columns 0 to 4, giving 5 x 12 =
// 60, and columns 6 to 19, giving 14 x 12. Rows 0 and 13 are never used.
TEST(SpawnAreas, GreedyRectanglesAndTheirBound)
{
    MapPtr m = NewMap();
    SolidFloor(*m);
    m->tileTypeGrid[5][14] = tile_hazard;
    m->calculatespawnareas(spawnarea_player, false);
    ASSERT_EQ(m->spawnAreaCount[spawnarea_player], 2);
    const SpawnArea &a = m->spawnAreas[spawnarea_player][0];
    const SpawnArea &b = m->spawnAreas[spawnarea_player][1];
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(a.top, 1);
    EXPECT_EQ(a.widthMinusOne, 4);
    EXPECT_EQ(a.heightMinusOne, 11);
    EXPECT_EQ(a.tileCount, 60);
    EXPECT_EQ(b.left, 6);
    EXPECT_EQ(b.tileCount, 14 * 12);

    // Objects ignore the floor hazard, so one area of 20 x 12 = 240 results.
    m->calculatespawnareas(spawnarea_object, false);
    ASSERT_EQ(m->spawnAreaCount[spawnarea_object], 1);
    EXPECT_EQ(m->spawnAreas[spawnarea_object][0].tileCount, 240);

    // A checkerboard has 150 single cells: the first 128 get areas.
    bool marked[MAPWIDTH][MAPHEIGHT];
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++)
            marked[c][r] = (c + r) % 2 == 0;
    SpawnArea areas[MAX_SPAWN_AREAS];
    // Of 300 cells, 150 are marked, and the count is capped at MAX_SPAWN_AREAS. Each row has 10
    // marked cells, so area 127 lies in row 127 / 10 = 12; cells are taken row by row.
    ASSERT_EQ(CoverCells(marked, areas, MAX_SPAWN_AREAS), MAX_SPAWN_AREAS);
    EXPECT_EQ(areas[127].tileCount, 1);
    EXPECT_EQ(areas[127].top, 127 / 10);
}

} // namespace
