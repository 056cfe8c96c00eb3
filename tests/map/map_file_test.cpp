// Map files: the writer's arithmetic, a round trip, one fixture per old
// version, and damaged files.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "map/map.h"
#include "map/movingplatform.h"
#include "map_file_builder.h"
#include "support/process_runner.h"

using maptest::CellIndex;
using maptest::MapSource;
using maptest::PlatformSource;

namespace {

// Calls clearPlatforms on the map and then deletes it, so every MapPtr in these tests is torn down
// through the same two steps, whether its platforms came from FillSampleMap or from a load.
struct MapDeleter {
    void operator()(CMap *m) const
    {
        m->clearPlatforms();
        delete m;
    }
};
using MapPtr = std::unique_ptr<CMap, MapDeleter>;

// Each test takes a fresh heap map through this, so none starts with state left by another test.
MapPtr NewMap()
{
    return MapPtr(new CMap);
}

// Copies the bytes into an anonymous temporary file and hands that stream to loadMap under the
// name "test.map". The rewind is needed because after fwrite the position sits at the end, and a
// read from there would find an empty file. A false result can also mean that tmpfile could not
// create the file.
bool LoadBytes(CMap &map, const std::string &bytes, ReadType type = read_full)
{
    FILE *fp = tmpfile();
    if (!fp)
        return false;
    fwrite(bytes.data(), 1, bytes.size(), fp);
    rewind(fp);
    bool ok = map.loadMap(fp, "test.map", type);
    fclose(fp);
    return ok;
}

// Each test gets its own temporary folder, removed again in TearDown, so files written by saveMap
// cannot collide between tests.
class MapFileTest : public ::testing::Test
{
  protected:
    void SetUp() override { dir = testsupport::MakeTempDir(); }
    void TearDown() override { testsupport::RemoveTree(dir); }
    std::string dir;
};

// A small map with something of everything.
void FillSampleMap(CMap &m)
{
    // A full ground row: row 14 of every column gets tile 33 on layer 1 and is made solid. This
    // gives the writer floor to compute spawn areas above.
    for (int c = 0; c < MAPWIDTH; c++) {
        m.layerTiles[c][14][1] = 33;
        m.tileTypeGrid[c][14] = tile_solid;
    }
    // Tiles go on layers 0, 2 and 3. The cells (7,3) on layer 2 and (8,3) on layer 3 lie side by
    // side, and the round trip expects the writer to merge them into one draw area at x 224, 64
    // wide.
    m.layerTiles[4][13][0] = 5;
    m.layerTiles[7][3][2] = 64;
    m.layerTiles[8][3][3] = 65;
    // The ice and hazard cells, the two block kinds and the warp pair each give the writer
    // something to count for the feature flags.
    m.tileTypeGrid[9][6] = tile_ice;
    m.tileTypeGrid[10][6] = tile_hazard;
    m.blockKindGrid[5][8] = mapblock_powerup;
    m.blockKindGrid[6][8] = mapblock_throw;
    m.noSpawnGrid[spawnarea_player][2][2] = true;
    m.noSpawnGrid[spawnarea_object][3][3] = true;
    // A warp cell holds direction, connection and exitId. The exitId is left at -1 because the
    // writer assigns it.
    m.warpGrid[0][12] = {warp_right, 2, -1};
    m.warpGrid[19][12] = {warp_left, 2, -1};
    snprintf(m.backgroundFile, sizeof m.backgroundFile, "%s", "Castle_Dungeon.png");
    m.switchStates[1] = 1;
    m.switchStates[3] = 1;
    m.ambientEffect = ambient_ghosts;
    m.musicCategory = music_castle;

    // Platform tiles are indexed [column][row]: 3 columns of 2 rows each. So tiles[2][0] is 96 + 2
    // = 98, and every bottom-row entry is empty, as the round trip checks.
    int16_t **tiles = new int16_t *[3];
    for (int i = 0; i < 3; i++) {
        tiles[i] = new int16_t[2];
        tiles[i][0] = int16_t(96 + i);
        tiles[i][1] = TILESET_EMPTY;
    }
    m.platforms = new MovingPlatform *[1];
    // The round trip reads back the first float argument as path->velocity and the last as
    // path->endY, which is 288.
    m.platforms[0] = new MovingPlatform(tiles, 3, 2, new MovingPlatformPath(1.5f, 160, 96, 160, 288), true, false);
    // The count must match the one-element array allocated just above.
    m.platformCount = 1;
}

TEST_F(MapFileTest, RoundTripKeepsEverythingTheWriterComputed)
{
    MapPtr out = NewMap();
    FillSampleMap(*out);
    std::string path = dir + "/sample.map";
    ASSERT_TRUE(out->saveMap(path));

    MapPtr in = NewMap();
    ASSERT_TRUE(in->loadMap(path, read_full));

    // Each cell is compared on all layers, types, blocks, warps and both no-spawn kinds. The first
    // failing layer comparison reports its column, row and layer.
    for (int c = 0; c < MAPWIDTH; c++) {
        for (int r = 0; r < MAPHEIGHT; r++) {
            for (int l = 0; l < MAPLAYERS; l++)
                ASSERT_EQ(in->layerTiles[c][r][l], out->layerTiles[c][r][l]) << c << "," << r << "," << l;
            ASSERT_EQ(in->tileTypeGrid[c][r], out->tileTypeGrid[c][r]);
            ASSERT_EQ(in->blockKindGrid[c][r], out->blockKindGrid[c][r]);
            ASSERT_EQ(in->warpGrid[c][r].direction, out->warpGrid[c][r].direction);
            ASSERT_EQ(in->warpGrid[c][r].connection, out->warpGrid[c][r].connection);
            // The exitId is compared only on cells that carry a warp, since cells without one have
            // no exit to refer to.
            if (out->warpGrid[c][r].connection != -1)
                ASSERT_EQ(in->warpGrid[c][r].exitId, out->warpGrid[c][r].exitId);
            for (int k = 0; k < NUM_SPAWN_AREA_KINDS; k++)
                ASSERT_EQ(in->noSpawnGrid[k][c][r], out->noSpawnGrid[k][c][r]);
        }
    }
    EXPECT_STREQ(in->backgroundFile, "Castle_Dungeon.png");
    for (int i = 0; i < NUM_SWITCH_COLORS; i++)
        EXPECT_EQ(in->switchStates[i], out->switchStates[i]);
    EXPECT_EQ(in->ambientEffect, ambient_ghosts);
    EXPECT_EQ(in->musicCategory, music_castle);

    ASSERT_EQ(in->platformCount, 1);
    const MovingPlatform *p = in->platforms[0];
    EXPECT_EQ(p->tileColumns, 3);
    EXPECT_EQ(p->tileRows, 2);
    EXPECT_EQ(p->tiles[2][0], 98);
    EXPECT_EQ(p->tiles[2][1], TILESET_EMPTY);
    EXPECT_FLOAT_EQ(p->path->velocity, 1.5f);
    EXPECT_FLOAT_EQ(p->path->endY, 288.0f);

    // Exit ids and exits: the writer numbered the two openings in scan order.
    EXPECT_EQ(in->warpGrid[0][12].exitId, 0);
    // The scan goes row by row, top to bottom and left to right within a row. Both openings lie in
    // row 12, so column 0 comes first and gets id 0.
    EXPECT_EQ(in->warpGrid[19][12].exitId, 1);
    ASSERT_EQ(in->warpExitCount, out->warpExitCount);
    ASSERT_EQ(in->warpExitCount, 2);
    for (int i = 0; i < in->warpExitCount; i++)
        EXPECT_EQ(0, memcmp(&in->warpExits[i], &out->warpExits[i], sizeof(WarpExit)));
    // This is the highest connection number among the warps, here the 2 shared by both cells.
    EXPECT_EQ(in->maxWarpConnection, 2);

    for (int k = 0; k < NUM_SPAWN_AREA_KINDS; k++) {
        ASSERT_EQ(in->spawnAreaCount[k], out->spawnAreaCount[k]);
        // Both kinds must get at least one area, which the ground row makes possible.
        EXPECT_GT(in->spawnAreaCount[k], 0);
        EXPECT_EQ(in->spawnAreaTotalSize[k], out->spawnAreaTotalSize[k]);
        for (int i = 0; i < in->spawnAreaCount[k]; i++)
            EXPECT_EQ(0, memcmp(&in->spawnAreas[k][i], &out->spawnAreas[k][i], sizeof(SpawnArea)));
    }
    ASSERT_EQ(in->drawAreaCount, 1); // the two neighbouring front tiles
    EXPECT_EQ(in->drawAreas[0].x, 7 * 32);
    EXPECT_EQ(in->drawAreas[0].w, 64);

    // Feature counts: hazards, warps, ice, item blocks, throw blocks, platforms.
    bool expected[NUM_MAP_AUTO_FILTERS] = {true, true, true, true, false, true, false, true};
    // Each flag comes from a count the writer stored, and the array gives the expected value for
    // every filter index.
    for (int i = 0; i < NUM_MAP_AUTO_FILTERS; i++)
        EXPECT_EQ(in->autoFilterFlags[i], expected[i]) << "filter " << i;
}

TEST_F(MapFileTest, WriterPlacesExitsAndLockIconsPerOpening)
{
    MapPtr m = NewMap();
    // Two-cell opening facing up at (3,5)-(4,5); one facing down at (10,0);
    // three cells facing right at (0,7)-(0,9); one facing left at (19,2).
    m->warpGrid[3][5] = m->warpGrid[4][5] = {warp_up, 1, -1};
    m->warpGrid[10][0] = {warp_down, 1, -1};
    for (int r = 7; r <= 9; r++)
        m->warpGrid[0][r] = {warp_right, 3, -1};
    m->warpGrid[19][2] = {warp_left, 3, -1};
    // One solid cell, as other written maps here also carry.
    m->tileTypeGrid[5][14] = tile_solid;
    ASSERT_TRUE(m->saveMap(dir + "/warps.map"));

    MapPtr in = NewMap();
    ASSERT_TRUE(in->loadMap(dir + "/warps.map", read_full));
    ASSERT_EQ(in->warpExitCount, 4);

    struct Expected {
        int16_t direction, connection, exitId, x, y, lockX, lockY, tileX, tileY, tileCount;
    };
    // The lock icon is centred on the opening. For the two up cells the middle is 96 + 32 = 128,
    // and 128 - 16 gives lockX 112. For the three right cells the middle is 224 + 48 = 272, so
    // lockY is 256. Up and down exits sit at the middle minus 11: 117 and 325. Left and right
    // exits sit 26 above the opening's bottom edge: 96 - 26 = 70 and 320 - 26 = 294.
    const Expected expected[] = {
        {warp_down, 1, 0, 325, 5, 320, 0, 10, 0, 1},
        {warp_left, 3, 1, 612, 70, 608, 64, 19, 2, 1},
        {warp_up, 1, 2, 117, 163, 112, 160, 3, 5, 2},
        {warp_right, 3, 3, 5, 294, 0, 256, 0, 7, 3},
    };
    for (int i = 0; i < 4; i++) {
        const WarpExit &e = in->warpExits[i];
        const Expected &x = expected[i];
        EXPECT_EQ(e.direction, x.direction) << i;
        EXPECT_EQ(e.connection, x.connection) << i;
        EXPECT_EQ(e.exitId, x.exitId) << i;
        EXPECT_EQ(e.x, x.x) << i;
        EXPECT_EQ(e.y, x.y) << i;
        EXPECT_EQ(e.lockX, x.lockX) << i;
        EXPECT_EQ(e.lockY, x.lockY) << i;
        EXPECT_EQ(e.tileX, x.tileX) << i;
        EXPECT_EQ(e.tileY, x.tileY) << i;
        EXPECT_EQ(e.tileCount, x.tileCount) << i;
    }
    // Every cell of an opening takes that opening's id. Cell (4,5) shares id 2 with (3,5), and
    // (0,9) shares id 3 with (0,7).
    EXPECT_EQ(in->warpGrid[4][5].exitId, 2);
    EXPECT_EQ(in->warpGrid[0][9].exitId, 3);
    EXPECT_EQ(in->maxWarpConnection, 3);
}

TEST_F(MapFileTest, WriterKeepsThirtyTwoOpeningsAndDropsTheRest)
{
    MapPtr m = NewMap();
    int openings = 0;
    // There are 4 rows (1, 3, 5, 7) times 10 columns (0, 2, … 18), giving 40 one-cell openings,
    // since no two are adjacent. Taking openings % 10 keeps every connection within 0 to 9.
    for (int r = 1; r <= 7; r += 2)
        for (int c = 0; c < MAPWIDTH; c += 2, openings++)
            m->warpGrid[c][r] = {warp_up, int16_t(openings % 10), -1};
    ASSERT_EQ(openings, 40);
    ASSERT_TRUE(m->saveMap(dir + "/many.map"));

    MapPtr in = NewMap();
    ASSERT_TRUE(in->loadMap(dir + "/many.map", read_full));
    EXPECT_EQ(in->warpExitCount, MAX_WARP_EXITS);
    // Openings 0..31 are rows 1, 3, 5 and the first six of row 7.
    EXPECT_EQ(in->warpGrid[2][7].connection, 31 % 10);
    // Opening 32 at (4,7) and every later one lose their warp entirely: connection goes back to -1
    // and direction to warp_none.
    EXPECT_EQ(in->warpGrid[4][7].connection, -1);
    EXPECT_EQ(in->warpGrid[18][7].direction, warp_none);
    EXPECT_EQ(in->warpExits[31].tileX, 2);
    EXPECT_EQ(in->warpExits[31].tileY, 7);
}

TEST_F(MapFileTest, WriterCoversFrontLayerCellsWithDrawAreas)
{
    MapPtr m = NewMap();
    // Only layers 2 and 3 count as front layers for draw areas, and these three cells use them.
    m->layerTiles[2][3][2] = 10;
    m->layerTiles[3][3][3] = 11;
    m->layerTiles[2][4][2] = 12;
    m->tileTypeGrid[0][14] = tile_solid;
    ASSERT_TRUE(m->saveMap(dir + "/draw.map"));

    MapPtr in = NewMap();
    ASSERT_TRUE(in->loadMap(dir + "/draw.map", read_full));
    ASSERT_EQ(in->drawAreaCount, 2);
    // (2,3) grows down to (2,4), cannot grow right as (3,4) is empty.
    EXPECT_EQ(in->drawAreas[0].x, 64);
    EXPECT_EQ(in->drawAreas[0].y, 96);
    EXPECT_EQ(in->drawAreas[0].w, 32);
    EXPECT_EQ(in->drawAreas[0].h, 64);
    // The lone layer-3 cell at (3,3) keeps its own area of 32 by 32.
    EXPECT_EQ(in->drawAreas[1].x, 96);
    EXPECT_EQ(in->drawAreas[1].y, 96);
    EXPECT_EQ(in->drawAreas[1].w, 32);
    EXPECT_EQ(in->drawAreas[1].h, 32);
}

TEST_F(MapFileTest, UnknownMusicCategoryIsKeptAndResavedUnchanged)
{
    // A category past the known ones (a newer editor's, or a hand-made
    // file): the music choice copes with it, so the map keeps it.
    const int16_t unknownCategory = NUM_MUSIC_CATEGORIES;
    MapPtr out = NewMap();
    FillSampleMap(*out);
    out->musicCategory = unknownCategory;
    const std::string first = dir + "/first.map";
    const std::string second = dir + "/second.map";
    testing::internal::CaptureStdout();
    ASSERT_TRUE(out->saveMap(first));

    MapPtr in = NewMap();
    ASSERT_TRUE(in->loadMap(first, read_full));
    EXPECT_EQ(in->musicCategory, unknownCategory);
    // Resaving the loaded map must give a byte-identical file, so no field may be changed between
    // load and save.
    ASSERT_TRUE(in->saveMap(second));
    testing::internal::GetCapturedStdout();
    const std::string bytes = testsupport::ReadFile(first);
    // Without this check, two unreadable files would compare equal as empty strings.
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == testsupport::ReadFile(second));
}

TEST_F(MapFileTest, SaveToAnUnwritablePathFails)
{
    MapPtr m = NewMap();
    // The folders named in the path do not exist inside the fresh temporary folder, so the file
    // cannot be created.
    EXPECT_FALSE(m->saveMap(dir + "/no/such/folder/x.map"));
}

// ---- old versions ----

MapSource SampleSource()
{
    // MapSource writes raw file bytes for a chosen version, and CellIndex(c, r) is a cell's
    // position in its flat per-cell arrays. An exit record follows the field order of WarpExit.
    // Its y of 390 fits the rule for right-facing exits: row 12 ends at 416, and 416 - 26 = 390. A
    // spawn area here is left, top, widthMinusOne, heightMinusOne and tileCount, so {1, 2, 3, 1,
    // 8} covers 4 × 2 = 8 cells.
    MapSource s;
    s.setTile(3, 4, 1, 33);
    s.blocks[size_t(CellIndex(5, 6))] = mapblock_powerup;
    s.types[size_t(CellIndex(3, 4))] = tile_solid;
    s.warps[size_t(CellIndex(0, 12))] = {warp_right, 2, 0};
    s.noSpawn[size_t(CellIndex(1, 1))] = {1, 0};
    s.exits.push_back({warp_right, 2, 0, 5, 390, 0, 384, 0, 12, 1});
    s.spawnAreas[0].push_back({1, 2, 3, 1, 8});
    s.spawnAreas[1].push_back({4, 5, 0, 0, 1});
    // Draw areas are x, y, w and h in pixels.
    s.drawAreas.push_back({32, 64, 96, 32});
    s.platforms.push_back(PlatformSource());
    s.switches = {{1, 0, 1, 0}};
    s.ambient = ambient_clouds;
    s.music = music_snow;
    return s;
}

void ExpectSampleCells(const CMap &m)
{
    EXPECT_EQ(m.layerTiles[3][4][1], 33);
    EXPECT_EQ(m.layerTiles[3][4][0], TILESET_EMPTY);
    EXPECT_EQ(m.blockKindGrid[5][6], mapblock_powerup);
    EXPECT_EQ(m.blockKindGrid[5][7], mapblock_none);
    EXPECT_EQ(m.warpGrid[0][12].direction, warp_right);
    EXPECT_EQ(m.warpGrid[0][12].connection, 2);
    ASSERT_EQ(m.warpExitCount, 1);
    EXPECT_EQ(m.warpExits[0].y, 390);
}

TEST(MapVersions, Version1700KeepsPlatformsAndSwitchesAtTheEnd)
{
    MapSource s = SampleSource();
    s.backgroundIndex = 3;
    // This version stores a background index rather than a file name, and music follows from that
    // background. Index 3 therefore yields the ghost music instead of the source's snow.
    std::string bytes = s.build17(0, 0);

    MapPtr m = NewMap();
    ASSERT_TRUE(LoadBytes(*m, bytes));
    ExpectSampleCells(*m);
    EXPECT_EQ(m->tileTypeGrid[3][4], tile_solid);
    EXPECT_TRUE(m->noSpawnGrid[spawnarea_player][1][1]);
    EXPECT_STREQ(m->backgroundFile, "Ghost_GhostHouse.png");
    EXPECT_EQ(m->backgroundIndex, 3);
    EXPECT_EQ(m->musicCategory, music_ghost);
    EXPECT_EQ(m->switchStates[0], 1);
    EXPECT_EQ(m->switchStates[2], 1);
    EXPECT_EQ(m->ambientEffect, ambient_clouds);
    ASSERT_EQ(m->platformCount, 1);
    EXPECT_EQ(m->platforms[0]->tiles[0][0], 33);
    EXPECT_EQ(m->spawnAreaCount[0], 1);
    EXPECT_EQ(m->spawnAreaTotalSize[0], 8);
    EXPECT_EQ(m->drawAreaCount, 1);
    // This version stores no feature counts, so every filter flag stays false.
    for (bool f : m->autoFilterFlags)
        EXPECT_FALSE(f);

    // A preview stops before the platforms stored at the end.
    MapPtr preview = NewMap();
    ASSERT_TRUE(LoadBytes(*preview, bytes, read_preview));
    EXPECT_EQ(preview->platformCount, 0);
    EXPECT_EQ(preview->layerTiles[3][4][1], 33);
}

TEST(MapVersions, Version1701CompletesShortBackgroundNames)
{
    MapSource s = SampleSource();
    s.background = "Classic.png";
    MapPtr m = NewMap();
    // This version stores a file name and its own music category.
    ASSERT_TRUE(LoadBytes(*m, s.build17(0, 1)));
    ExpectSampleCells(*m);
    EXPECT_STREQ(m->backgroundFile, "Land_Classic.png");
    EXPECT_EQ(m->musicCategory, music_snow);
    EXPECT_EQ(m->switchStates[0], 1);
    ASSERT_EQ(m->platformCount, 1);

    s.background = "Unknown.png";
    // The same map is loaded again. A name the table does not know is kept exactly as written.
    ASSERT_TRUE(LoadBytes(*m, s.build17(0, 1)));
    EXPECT_STREQ(m->backgroundFile, "Unknown.png");
}

TEST(MapVersions, Version1702ReadsFeatureCountsAndEarlyPlatforms)
{
    MapSource s = SampleSource();
    // Each of the first eight counts sets one flag, true when the count is nonzero, so {0, 4, 0,
    // 1, 0, 0, 0, 2} gives the expected pattern. The ninth value sets no flag.
    s.counts = {{0, 4, 0, 1, 0, 0, 0, 2, 7}};
    s.background = "Snow_SnowTrees.png";
    MapPtr m = NewMap();
    ASSERT_TRUE(LoadBytes(*m, s.build17(0, 2)));
    ExpectSampleCells(*m);
    EXPECT_STREQ(m->backgroundFile, "Snow_SnowTrees.png");
    bool expected[NUM_MAP_AUTO_FILTERS] = {false, true, false, true, false, false, false, true};
    for (int i = 0; i < NUM_MAP_AUTO_FILTERS; i++)
        EXPECT_EQ(m->autoFilterFlags[i], expected[i]) << i;
    ASSERT_EQ(m->platformCount, 1);

    // A preview of this version has its platforms, at half scale.
    MapPtr preview = NewMap();
    // In this version the platforms come before the parts a preview skips, so the preview still
    // loads them.
    ASSERT_TRUE(LoadBytes(*preview, s.build17(0, 2), read_preview));
    ASSERT_EQ(preview->platformCount, 1);
    EXPECT_FLOAT_EQ(preview->platforms[0]->path->startX, 50.0f);
    EXPECT_EQ(preview->platforms[0]->pixelWidth, 32);
}

// Old 1.6 tiles are renumbered, blocks "6" mean none, types come from the
// tile set, and the one spawn list serves both kinds.
MapSource Sample16Source()
{
    MapSource s = SampleSource();
    s.setTile(3, 4, 1, 21);     // old 21 is tile 33
    s.setTile(3, 4, 2, 300);    // old empty
    s.setTile(6, 6, 0, 16);     // old 16 is tile 575
    s.setTile(7, 6, 0, 299);    // old 299 is tile 937
    s.blocks[size_t(CellIndex(8, 8))] = 6;
    // Going by Expect16Cells, index 8 loads as Snow_SnowTrees.png with snow music.
    s.backgroundIndex = 8;
    return s;
}

void Expect16Cells(const CMap &m)
{
    ExpectSampleCells(m);
    EXPECT_EQ(m.layerTiles[3][4][2], TILESET_EMPTY);
    EXPECT_EQ(m.layerTiles[6][6][0], 575);
    EXPECT_EQ(m.layerTiles[7][6][0], 937);
    EXPECT_EQ(m.blockKindGrid[8][8], mapblock_none);
    EXPECT_EQ(m.tileTypeGrid[3][4], tile_solid);   // from the tile set
    EXPECT_EQ(m.tileTypeGrid[6][6], tile_ice);
    EXPECT_EQ(m.tileTypeGrid[7][6], tile_passable);
    EXPECT_STREQ(m.backgroundFile, "Snow_SnowTrees.png");
    EXPECT_EQ(m.musicCategory, music_snow);
    // Files of version 1.6 carry neither platforms nor switch states.
    EXPECT_EQ(m.platformCount, 0);
    for (int16_t st : m.switchStates)
        EXPECT_EQ(st, 0);
}

// A map that leaves plenty behind for a later read to inherit.
void LoadLeftovers(CMap &m)
{
    // The full no-spawn grid for both kinds, plus 1 + 5 = 6 draw areas, stays behind in the map.
    // The loads that follow must clear all of it.
    MapSource s = SampleSource();
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++)
            s.noSpawn[size_t(CellIndex(c, r))] = {1, 1};
    for (int i = 0; i < 5; i++)
        s.drawAreas.push_back({0, 0, 32, 32});
    ASSERT_TRUE(LoadBytes(m, s.build17(1, 0)));
    ASSERT_EQ(m.drawAreaCount, 6);
}

TEST(MapVersions, Version160ConvertsTilesAndRightBottomSpawnAreas)
{
    MapPtr m = NewMap();
    // The types have to be in place before loading, because 1.6 reads them from the tile set.
    m->tilesetTypes[33] = tile_solid;
    m->tilesetTypes[575] = tile_ice;
    LoadLeftovers(*m);

    MapSource s = Sample16Source();
    // The 1.6.0 reader turns right 5 minus left 2 into widthMinusOne 3, and bottom 4 minus top 3
    // into heightMinusOne 1. The single list is copied to both kinds.
    s.spawnAreas[0] = {{2, 3, 5, 4, 8}}; // left 2, top 3, right 5, bottom 4
    // Old tile 21 is tile 33. Cell (3,4) on layer 2 holds old 300, which is empty, so only (9,9)
    // makes a draw area, at x 288.
    s.setTile(9, 9, 3, 21);               // a front tile: one draw area
    ASSERT_TRUE(LoadBytes(*m, s.build16(0)));
    Expect16Cells(*m);
    for (int k = 0; k < NUM_SPAWN_AREA_KINDS; k++) {
        ASSERT_EQ(m->spawnAreaCount[k], 1);
        const SpawnArea &a = m->spawnAreas[k][0];
        EXPECT_EQ(a.left, 2);
        EXPECT_EQ(a.top, 3);
        EXPECT_EQ(a.widthMinusOne, 3);
        EXPECT_EQ(a.heightMinusOne, 1);
        EXPECT_EQ(m->spawnAreaTotalSize[k], 8);
    }
    // Nothing of the previous map lingers.
    EXPECT_FALSE(m->noSpawnGrid[spawnarea_player][0][0]);
    EXPECT_FALSE(m->noSpawnGrid[spawnarea_object][5][5]);
    ASSERT_EQ(m->drawAreaCount, 1);
    EXPECT_EQ(m->drawAreas[0].x, 9 * 32);
}

TEST(MapVersions, Version161ReadsNoSpawnFlagsAndDrawAreas)
{
    MapPtr m = NewMap();
    m->tilesetTypes[33] = tile_solid;
    m->tilesetTypes[575] = tile_ice;
    MapSource s = Sample16Source();
    // Unlike 1.6.0, this list already stores widths, and the draw areas and no-spawn flags are
    // read from the file rather than computed.
    s.spawnAreas[0] = {{2, 3, 3, 1, 8}};
    ASSERT_TRUE(LoadBytes(*m, s.build16(1)));
    Expect16Cells(*m);
    EXPECT_TRUE(m->noSpawnGrid[spawnarea_player][1][1]);
    EXPECT_TRUE(m->noSpawnGrid[spawnarea_object][1][1]);
    EXPECT_EQ(m->spawnAreas[spawnarea_object][0].widthMinusOne, 3);
    ASSERT_EQ(m->drawAreaCount, 1);
    EXPECT_EQ(m->drawAreas[0].w, 96);
}

TEST(MapVersions, Version15HasNoHeaderAndComputesItsAreas)
{
    MapPtr m = NewMap();
    LoadLeftovers(*m);

    MapSource s;
    s.setTile(0, 0, 1, 5); // the first integer of the file is not 1
    s.setTile(2, 9, 1, 44);
    s.blocks[size_t(CellIndex(4, 9))] = 6;
    s.blocks[size_t(CellIndex(5, 10))] = mapblock_powerup;
    s.backgroundIndex = 25;
    std::string bytes = s.build15();
    // A 1.5 file is only recognised at exactly this size. The damage cases show that one byte less
    // is refused.
    ASSERT_EQ(bytes.size(), 2404u);
    ASSERT_TRUE(LoadBytes(*m, bytes));

    EXPECT_EQ(m->layerTiles[0][0][1], 5);
    EXPECT_EQ(m->layerTiles[2][9][1], 44);
    EXPECT_EQ(m->layerTiles[2][9][0], TILESET_EMPTY);
    EXPECT_EQ(m->tileTypeGrid[2][9], tile_passable);
    EXPECT_EQ(m->blockKindGrid[4][9], mapblock_none);
    EXPECT_EQ(m->blockKindGrid[5][10], mapblock_powerup);
    // Index 25 gives this background, and the music follows it.
    EXPECT_STREQ(m->backgroundFile, "Platforms_BlueSpottedHills.png");
    EXPECT_EQ(m->musicCategory, music_platforms);
    EXPECT_EQ(m->ambientEffect, ambient_clouds);
    EXPECT_EQ(m->platformCount, 0);
    // Version 1.5 has no warp data, so the leftover warps and exits are gone.
    EXPECT_EQ(m->warpExitCount, 0);
    EXPECT_EQ(m->warpGrid[0][12].connection, -1);
    EXPECT_EQ(m->drawAreaCount, 0);
    EXPECT_FALSE(m->noSpawnGrid[spawnarea_player][0][0]);
    // The item block is the only ground: players may appear in column 5
    // above it, and below it too, falling around the arena onto it; objects
    // may appear in every free cell.
    ASSERT_EQ(m->spawnAreaCount[spawnarea_player], 2);
    // Both player areas lie in column 5. The first spans 9 rows (heightMinusOne 8), so the second,
    // starting at row 11, holds the remaining 2 of the 11 cells.
    EXPECT_EQ(m->spawnAreas[spawnarea_player][0].left, 5);
    EXPECT_EQ(m->spawnAreas[spawnarea_player][0].heightMinusOne, 8);
    EXPECT_EQ(m->spawnAreas[spawnarea_player][1].top, 11);
    EXPECT_EQ(m->spawnAreaTotalSize[spawnarea_player], 11);
    EXPECT_GT(m->spawnAreaTotalSize[spawnarea_object], 200);
    for (int16_t st : m->switchStates)
        EXPECT_EQ(st, 0);
}

TEST(MapVersions, HeaderReadChangesOnlyTheFilterFlagsAndPrintsNothing)
{
    MapSource s = SampleSource();
    // These counts give the alternating flag pattern checked below, and the ninth value sets no
    // flag.
    s.counts = {{1, 0, 1, 0, 1, 0, 1, 0, 9}};
    MapPtr m = NewMap();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(LoadBytes(*m, s.build17(1, 0), read_header));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    bool expected[NUM_MAP_AUTO_FILTERS] = {true, false, true, false, true, false, true, false};
    for (int i = 0; i < NUM_MAP_AUTO_FILTERS; i++)
        EXPECT_EQ(m->autoFilterFlags[i], expected[i]);
    // A header read leaves the cells and platforms of the fresh map untouched.
    EXPECT_EQ(m->layerTiles[3][4][1], TILESET_EMPTY);
    EXPECT_EQ(m->platformCount, 0);

    // Old versions have no counts; a failed header read keeps none either.
    ASSERT_TRUE(LoadBytes(*m, Sample16Source().build16(1), read_header));
    for (bool f : m->autoFilterFlags)
        EXPECT_FALSE(f);

    // Failed header reads: silent (the catalogue reads every file in the
    // folder at start-up), and no flag survives from the previous file.
    const std::string good = s.build17(1, 0);
    // The version takes the first 16 bytes and the nine counts the next 36, so 30 bytes cut inside
    // the counts and 10 bytes cut inside the version.
    struct Failure { const char *name; std::string bytes; } failures[] = {
        {"cut feature counts", good.substr(0, 30)},
        {"cut version", good.substr(0, 10)},
        {"unknown version", std::string("\x02\0\0\0\x09\0\0\0", 8) + good.substr(8)},
        {"empty file", std::string()},
    };
    for (const Failure &f : failures) {
        ASSERT_TRUE(LoadBytes(*m, good, read_header));
        testing::internal::CaptureStdout();
        EXPECT_FALSE(LoadBytes(*m, f.bytes, read_header)) << f.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << f.name;
        for (bool flag : m->autoFilterFlags)
            EXPECT_FALSE(flag) << f.name;
    }
    ASSERT_TRUE(LoadBytes(*m, good, read_header));
    testing::internal::CaptureStdout();
    // Unlike a full or preview read of a missing file, a header read clears the flags.
    EXPECT_FALSE(m->loadMap("/no/such/file.map", read_header));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    for (bool f : m->autoFilterFlags)
        EXPECT_FALSE(f);
}

// ---- damaged and hostile files ----

// Every length near the ends of the file, and a spread in between.
std::vector<size_t> CutPoints(size_t size, size_t from)
{
    std::vector<size_t> cuts;
    // The step is 4 within the first 256 bytes and within the last 1024, and 52 in between. For a
    // 3000-byte file that gives 0, 4, … 252, 256, then 308, 360 and so on, until a cut passes
    // 1976, after which the step is 4 again.
    for (size_t cut = from; cut < size; cut += (cut < 256 || cut + 1024 > size) ? 4 : 52)
        cuts.push_back(cut);
    return cuts;
}

void ExpectEmptyMap(const CMap &m)
{
    EXPECT_EQ(m.platformCount, 0);
    EXPECT_EQ(m.platforms, nullptr);
    EXPECT_EQ(m.warpExitCount, 0);
    EXPECT_EQ(m.drawAreaCount, 0);
    for (int k = 0; k < NUM_SPAWN_AREA_KINDS; k++) {
        EXPECT_EQ(m.spawnAreaCount[k], 0);
        EXPECT_EQ(m.spawnAreaTotalSize[k], 0);
    }
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++) {
            ASSERT_EQ(m.layerTiles[c][r][1], TILESET_EMPTY);
            ASSERT_EQ(m.tileTypeGrid[c][r], tile_passable);
            ASSERT_EQ(m.warpGrid[c][r].connection, -1);
        }
}

TEST(MapDamage, FileCutAnywhereIsRefusedAndLeavesAnEmptyMap)
{
    MapSource s = SampleSource();
    // A second platform gives two platform records to cut through.
    s.platforms.push_back(PlatformSource());
    for (int32_t c : {0, 1})
        for (int32_t d : {0, 1, 2}) {
            std::string bytes = s.build17(c, d);
            MapPtr m = NewMap();
            testing::internal::CaptureStdout();
            for (size_t cut : CutPoints(bytes.size(), 0)) {
                // Reloading the whole file first puts tile 33 and a platform in the map, so each
                // failed cut must visibly remove them.
                ASSERT_TRUE(LoadBytes(*m, bytes)) << c << "." << d;
                ASSERT_FALSE(LoadBytes(*m, bytes.substr(0, cut))) << "cut at " << cut;
                ASSERT_EQ(m->platformCount, 0);
                ASSERT_EQ(m->layerTiles[3][4][1], TILESET_EMPTY) << "cut at " << cut;
            }
            testing::internal::GetCapturedStdout();
            ExpectEmptyMap(*m);
        }

    for (int32_t c : {0, 1}) {
        // Cuts of the 1.6 files start at 16 bytes.
        std::string bytes = Sample16Source().build16(c);
        MapPtr m = NewMap();
        testing::internal::CaptureStdout();
        for (size_t cut : CutPoints(bytes.size(), 16))
            ASSERT_FALSE(LoadBytes(*m, bytes.substr(0, cut))) << "1.6." << c << " cut at " << cut;
        testing::internal::GetCapturedStdout();
        ExpectEmptyMap(*m);
    }
}

// A damage case pairs a byte builder with whether the load must succeed, plus an optional check
// that runs only when it does.
struct DamageCase {
    const char *name;
    std::function<std::string()> bytes;
    bool loads;
    std::function<void(const CMap &)> check;
};

// The edit is applied to the sample source before the bytes are built, and by default these are
// build17(1, 0).
std::string WithSource(const std::function<void(MapSource &)> &edit, int c = 1, int d = 0)
{
    MapSource s = SampleSource();
    edit(s);
    return s.build17(c, d);
}

TEST(MapDamage, BadValuesAreRefusedOrMadeSafe)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const DamageCase cases[] = {
        {"empty file", [] { return std::string(); }, false, nullptr},
        {"junk", [] { return std::string(1000, '\x7f'); }, false, nullptr},
        {"unknown header of 1.5 size minus one", [] { return std::string(2403, '\0'); }, false, nullptr},
        {"junk of exactly the 1.5 size reads as 1.5 with safe values",
         [] { return std::string(2404, '\x5a'); }, true,
         [](const CMap &m) {
             // Out-of-range values fall back: tiles become empty, blocks become none and the
             // background becomes index 0.
             EXPECT_EQ(m.layerTiles[0][0][1], TILESET_EMPTY);
             EXPECT_EQ(m.blockKindGrid[0][0], mapblock_none);
             EXPECT_STREQ(m.backgroundFile, "Land_Classic.png");
         }},
        {"tile 5000 and -2 become empty",
         [] { return WithSource([](MapSource &s) { s.setTile(3, 4, 1, 5000); s.setTile(3, 4, 0, -2); }); }, true,
         [](const CMap &m) {
             // Tile 5000 lies past the tile set and -2 is negative, so both are read as empty.
             EXPECT_EQ(m.layerTiles[3][4][1], TILESET_EMPTY);
             EXPECT_EQ(m.layerTiles[3][4][0], TILESET_EMPTY);
         }},
        {"old tile 301 becomes empty",
         [] { MapSource s = Sample16Source(); s.setTile(3, 4, 1, 301); return s.build16(1); }, true,
         [](const CMap &m) { EXPECT_EQ(m.layerTiles[3][4][1], TILESET_EMPTY); }},
        {"background 99 becomes 0",
         [] { return WithSource([](MapSource &s) { s.backgroundIndex = 99; }, 0, 0); }, true,
         [](const CMap &m) {
             // This variant stores a background index, so index 99 is replaced by 0, and music
             // follows that index.
             EXPECT_STREQ(m.backgroundFile, "Land_Classic.png");
             EXPECT_EQ(m.musicCategory, music_land);
         }},
        {"negative background in 1.6",
         [] { MapSource s = Sample16Source(); s.backgroundIndex = -7; return s.build16(1); }, true,
         [](const CMap &m) { EXPECT_STREQ(m.backgroundFile, "Land_Classic.png"); }},
        {"block kind 99 becomes none",
         [] { return WithSource([](MapSource &s) { s.blocks[0] = 99; s.blocks[1] = -1; }); }, true,
         [](const CMap &m) {
             // Kind 99 and kind -1 both become none.
             EXPECT_EQ(m.blockKindGrid[0][0], mapblock_none);
             EXPECT_EQ(m.blockKindGrid[1][0], mapblock_none);
         }},
        {"music 42 is kept for the music choice", [] { return WithSource([](MapSource &s) { s.music = 42; }); },
         true, [](const CMap &m) { EXPECT_EQ(m.musicCategory, 42); }},
        {"warp connection 12 and direction 7 remove the warp",
         [] {
             return WithSource([](MapSource &s) {
                 s.warps[size_t(CellIndex(0, 12))] = {warp_right, 12, 0};
                 s.warps[size_t(CellIndex(1, 12))] = {7, 1, 0};
             });
         },
         true,
         [](const CMap &m) {
             // Connection 12 lies past 9, and direction 7 is unknown. Either one removes the whole
             // warp, not just the bad field.
             EXPECT_EQ(m.warpGrid[0][12].connection, -1);
             EXPECT_EQ(m.warpGrid[0][12].direction, warp_none);
             EXPECT_EQ(m.warpGrid[1][12].connection, -1);
         }},
        {"exits with connection 12 or direction 9 are dropped",
         [] {
             return WithSource([](MapSource &s) {
                 s.exits.push_back({warp_up, 12, 1, 0, 0, 0, 0, 0, 0, 1});
                 s.exits.push_back({9, 4, 2, 0, 0, 0, 0, 0, 0, 1});
                 s.exits.push_back({warp_up, 9, 3, 0, 0, 0, 0, 0, 0, 1});
             });
         },
         true,
         [](const CMap &m) {
             // Four exits are written: the sample and three more. The exits with connection 12 and
             // direction 9 are dropped, which leaves the sample and the up exit with connection 9,
             // so the highest connection becomes 9.
             ASSERT_EQ(m.warpExitCount, 2);
             EXPECT_EQ(m.warpExits[1].connection, 9);
             EXPECT_EQ(m.maxWarpConnection, 9);
         }},
        {"35 exits keep 32 and the areas after them",
         [] {
             return WithSource([](MapSource &s) {
                 for (int i = 1; i < 35; i++)
                     s.exits.push_back({warp_up, int32_t(i % 10), int32_t(i), 0, 0, 0, 0, 0, 0, 1});
             });
         },
         true,
         [](const CMap &m) {
             // The sample plus 34 records makes 35. Only 32 are kept, yet all 35 are read past, so
             // the spawn and draw areas that follow still come out right.
             EXPECT_EQ(m.warpExitCount, 32);
             ASSERT_EQ(m.spawnAreaCount[0], 1);
             EXPECT_EQ(m.spawnAreas[0][0].left, 1);
             EXPECT_EQ(m.spawnAreas[1][0].top, 5);
             EXPECT_EQ(m.drawAreaCount, 1);
         }},
        {"negative exit count",
         [] { return WithSource([](MapSource &s) { s.overrideExitCount = true; s.exitCount = -1; }); }, false, nullptr},
        {"huge exit count",
         [] { return WithSource([](MapSource &s) { s.overrideExitCount = true; s.exitCount = 0x7fffffff; }); }, false,
         nullptr},
        {"129 spawn areas",
         [] { return WithSource([](MapSource &s) { s.spawnAreas[1].assign(129, {0, 0, 0, 0, 1}); }); }, false, nullptr},
        {"negative spawn areas",
         [] {
             // Counting back from the end, past one draw area (4 + 16 bytes) and two spawn lists
             // of one area each (4 + 20 bytes apiece), lands on the player-area count 68 bytes
             // before the end. Four 0xff bytes make that count -1.
             std::string b = WithSource([](MapSource &) {});
             // The player-area count follows the single exit record.
             size_t at = b.size() - (4 + 5 * 4) - (4 + 5 * 4) - (4 + 4 * 4);
             b[at] = '\xff'; b[at + 1] = '\xff'; b[at + 2] = '\xff'; b[at + 3] = '\xff';
             return b;
         },
         false, nullptr},
        {"129 draw areas",
         [] { return WithSource([](MapSource &s) { s.drawAreas.assign(129, {0, 0, 32, 32}); }); }, false, nullptr},
        {"spawn and draw areas outside the arena are clamped",
         [] {
             return WithSource([](MapSource &s) {
                 s.spawnAreas[0] = {{30, -4, 50, 2, 999}};
                 s.spawnAreas[1] = {{3, 14, 0, 6, -5}};
                 s.drawAreas = {{-64, 470, 9000, 40}};
             });
         },
         true,
         [](const CMap &m) {
             // Left 30 is clamped to the last column, 19, which leaves widthMinusOne 0. Top -4
             // becomes 0. The tileCount is recomputed as 1 × 3 = 3, and the stored 999 is ignored.
             const SpawnArea &a = m.spawnAreas[0][0];
             EXPECT_EQ(a.left, 19);
             EXPECT_EQ(a.top, 0);
             EXPECT_EQ(a.widthMinusOne, 0);
             EXPECT_EQ(a.heightMinusOne, 2);
             EXPECT_EQ(a.tileCount, 3);
             EXPECT_EQ(m.spawnAreaTotalSize[0], 3);
             // Top 14 is the last row, so heightMinusOne 6 shrinks to 0 and the total is 1,
             // whatever the stored -5 says.
             EXPECT_EQ(m.spawnAreas[1][0].heightMinusOne, 0);
             EXPECT_EQ(m.spawnAreaTotalSize[1], 1);
             // The draw area is clamped to 640 pixels of width and to a bottom edge at 480, so y
             // 470 keeps a height of 10.
             EXPECT_EQ(m.drawAreas[0].x, 0);
             EXPECT_EQ(m.drawAreas[0].y, 470);
             EXPECT_EQ(m.drawAreas[0].w, 640);
             EXPECT_EQ(m.drawAreas[0].h, 10);
         }},
        {"1.6.0 spawn corners at the ends of the integer range",
         [] {
             MapSource s = Sample16Source();
             s.spawnAreas[0] = {{1, 2, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0}};
             return s.build16(0);
         },
         true,
         [](const CMap &m) {
             // Right at the smallest integer clamps the width to one column. Bottom at the largest
             // clamps to the last row: 14 - 2 = 12 and 13 tiles. No overflow occurs on the way,
             // and the object kind holds the same copied area.
             const SpawnArea &a = m.spawnAreas[1][0];
             EXPECT_EQ(a.widthMinusOne, 0);
             EXPECT_EQ(a.heightMinusOne, 12);
             EXPECT_EQ(a.tileCount, 13);
         }},
        {"33 platforms",
         [] { return WithSource([](MapSource &s) { s.platforms.assign(33, PlatformSource()); }); }, false, nullptr},
        {"negative platform count",
         [] { return WithSource([](MapSource &s) { s.overridePlatformCount = true; s.platformCount = -3; }); }, false,
         nullptr},
        {"platform of 0 columns",
         [] { return WithSource([](MapSource &s) { s.platforms[0].columns = 0; s.platforms[0].tiles.clear(); }); },
         false, nullptr},
        {"platform of 21 columns",
         [] {
             return WithSource([](MapSource &s) { s.platforms[0].columns = 21; s.platforms[0].tiles.assign(21, 1); });
         },
         false, nullptr},
        {"platform of 16 rows",
         [] { return WithSource([](MapSource &s) { s.platforms[0].rows = 16; s.platforms[0].tiles.assign(32, 1); }); },
         false, nullptr},
        {"platform tile 5000 becomes empty",
         [] { return WithSource([](MapSource &s) { s.platforms[0].tiles = {5000, -1}; }); }, true,
         [](const CMap &m) {
             // Both out-of-range entries, 5000 and -1, become empty and do not refuse the
             // platform.
             ASSERT_EQ(m.platformCount, 1);
             EXPECT_EQ(m.platforms[0]->tiles[0][0], TILESET_EMPTY);
             EXPECT_EQ(m.platforms[0]->tiles[1][0], TILESET_EMPTY);
         }},
        {"NaN path", [nan] { return WithSource([nan](MapSource &s) { s.platforms[0].startX = nan; }); }, false,
         nullptr},
        {"infinite speed", [inf] { return WithSource([inf](MapSource &s) { s.platforms[0].velocity = inf; }); },
         false, nullptr},
        {"huge path", [] { return WithSource([](MapSource &s) { s.platforms[0].endY = 1e9f; }); }, false, nullptr},
        {"background string of 300 characters keeps 127",
         [] { return WithSource([](MapSource &s) { s.background = std::string(300, 'b'); }); }, true,
         [](const CMap &m) {
             // All 300 characters are consumed, even though only 127 are kept in the buffer.
             EXPECT_EQ(strlen(m.backgroundFile), 127u);
             EXPECT_EQ(m.ambientEffect, ambient_clouds); // what follows was read in step
         }},
        {"background length past the end",
         [] {
             MapSource s = SampleSource();
             std::string b = s.build17(1, 0);
             // The background length follows the 16-byte version, the 36 bytes of counts and 20
             // bytes per cell. Setting the fourth byte of that 32-bit length, which is its most
             // significant byte when stored little-endian, makes it far larger than the file.
             size_t at = 16 + 36 + size_t(MAP_CELLS) * 20;
             b[at + 3] = '\x10';
             return b;
         },
         false, nullptr},
        {"negative background length",
         [] {
             std::string b = SampleSource().build17(1, 0);
             size_t at = 16 + 36 + size_t(MAP_CELLS) * 20;
             // With the top bit of the length's high byte set, the length reads as negative.
             b[at + 3] = '\x80';
             return b;
         },
         false, nullptr},
        {"trailing bytes are harmless", [] { return SampleSource().build17(1, 0) + "extra"; }, true, nullptr},
    };

    for (const DamageCase &dc : cases) {
        SCOPED_TRACE(dc.name);
        MapPtr m = NewMap();
        // Every case starts from a map full of leftovers. A refused load must therefore empty it,
        // and an accepted one must not inherit from it.
        LoadLeftovers(*m);
        testing::internal::CaptureStdout();
        bool ok = LoadBytes(*m, dc.bytes());
        std::string out = testing::internal::GetCapturedStdout();
        ASSERT_EQ(ok, dc.loads) << out;
        if (!ok) {
            // Every refusal must print a message containing "ERROR".
            EXPECT_NE(out.find("ERROR"), std::string::npos) << out;
            ExpectEmptyMap(*m);
        } else if (dc.check) {
            dc.check(*m);
        }
        // Whatever the outcome, the counts stay within their array limits and the highest
        // connection within 9.
        for (int k = 0; k < NUM_SPAWN_AREA_KINDS; k++)
            ASSERT_LE(m->spawnAreaCount[k], MAX_SPAWN_AREAS);
        ASSERT_LE(m->warpExitCount, MAX_WARP_EXITS);
        ASSERT_LE(m->maxWarpConnection, 9);
        // The map stays usable for every read type.
        for (ReadType t : {read_preview, read_header}) {
            MapPtr other = NewMap();
            testing::internal::CaptureStdout();
            LoadBytes(*other, dc.bytes(), t);
            testing::internal::GetCapturedStdout();
        }
    }
}

TEST(MapDamage, MissingFileFailsAndKeepsTheMap)
{
    MapPtr m = NewMap();
    LoadLeftovers(*m);
    bool flags[NUM_MAP_AUTO_FILTERS] = {true, false, true, true, false, false, true, false};
    std::copy(std::begin(flags), std::end(flags), std::begin(m->autoFilterFlags));
    for (ReadType t : {read_full, read_preview}) {
        testing::internal::CaptureStdout();
        // A file that cannot be opened leaves the map as it was: the leftover platform and the
        // hand-set flags remain, for both read types.
        EXPECT_FALSE(m->loadMap("/no/such/folder/x.map", t));
        EXPECT_NE(testing::internal::GetCapturedStdout().find(" ERROR: Couldn't open map"), std::string::npos);
        EXPECT_EQ(m->platformCount, 1);
        for (int i = 0; i < NUM_MAP_AUTO_FILTERS; i++)
            EXPECT_EQ(m->autoFilterFlags[i], flags[i]) << t << " " << i;
    }

    // A folder opens but holds no map.
    std::string dir = testsupport::MakeTempDir();
    testing::internal::CaptureStdout();
    // Unlike a missing file, a folder opens, and the failed read that follows empties the map.
    EXPECT_FALSE(m->loadMap(dir, read_full));
    testing::internal::GetCapturedStdout();
    ExpectEmptyMap(*m);
    testsupport::RemoveTree(dir);
}

} // namespace
