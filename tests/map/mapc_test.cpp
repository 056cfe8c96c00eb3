// The map compiler, run as the data tool and map makers run it: text in,
// a map file out that the game's reader loads back as written.

#include <unistd.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "map/map.h"
#include "map/movingplatform.h"
#include "map_file_builder.h"
#include "support/process_runner.h"

namespace {

// Builds the path of the mapc executable under the build directory, so each test runs the real
// tool as a separate process.
std::string Mapc()
{
    return std::string(BRAWLBIT_BUILD_DIR) + "/tools/mapc/mapc";
}

// Returns n copies of row, each ending in a newline; with the default empty row it yields n blank
// lines. The samples use it to pad a layer grid out to the 15 lines a layer needs, e.g. Rows(4) +
// one line + Rows(8) + two lines.
std::string Rows(int n, const std::string &row = "")
{
    std::string s;
    for (int i = 0; i < n; i++)
        s += row + "\n";
    return s;
}

const std::string kLegend =
    "tile # 33 solid\n"
    "tile = 64\n"            // type from the tile set: one-way
    "tile ~ 940 hazard\n"
    "tile F 70\n"
    "block ? powerup\n"
    "block o onoff2\n";

// Floor with two hazard cells, a one-way ledge, warps at both sides.
std::string SampleText()
{
    // Grid positions used by the checks: one-way ledges at columns 6..9 and 14..17 of row 4,
    // hazards at columns 3,4 and 16,17 of row 13, ice 'F' at columns 0,1 of layer 3 row 0, blocks
    // at columns 9..11 of row 2, and the player no-spawn row 10. The platform has 3 columns and 1
    // row with tiles "#=#", followed by its path line.
    return "# sample arena\n"
           "background Castle_Dungeon.png\n"
           "music Castle\n"
           "ambient ghosts\n"
           "switches 0 0 1 0\n" +
           kLegend +
           "layer 1\n" + Rows(4) +
           "......====....====..\n" + Rows(8) +
           "###~~###########~~##\n"
           "####################\n"
           "layer 3\n"
           "FF\n" + Rows(14) +
           "blocks\n" + Rows(2) + ".........??o\n" + Rows(12) +
           "nospawn players\n" + Rows(10) + "xxxxxxxxxxxxxxxxxxxx\n" + Rows(4) +
           "warp 0 11 right 3 2\n"
           "warp 19 11 left 3 2\n"
           "platform 3 1\n"
           "#=#\n"
           "path 320 160 320 320 1.5\n";
}

class MapcTest : public ::testing::Test
{
  protected:
    // Writes a tile-type table of TILESETSIZE integers, with 64 one-way, 70 ice and every other
    // entry passable, into a fresh temporary directory that TearDown removes.
    void SetUp() override
    {
        dir = testsupport::MakeTempDir();
        maptest::Bytes types;
        for (int i = 0; i < TILESETSIZE; i++)
            types.i(i == 64 ? tile_one_way : (i == 70 ? tile_ice : tile_passable));
        tileset = dir + "/tileset.tls";
        ASSERT_TRUE(testsupport::WriteFile(tileset, types.data));
    }
    void TearDown() override { testsupport::RemoveTree(dir); }

    // Overwrites source.txt in the temp directory on every call and runs mapc on it with the test
    // tile set. Callers read the exit status and the captured error text from the result.
    testsupport::ProcessResult compile(const std::string &text, const std::string &out)
    {
        std::string src = dir + "/source.txt";
        EXPECT_TRUE(testsupport::WriteFile(src, text));
        testsupport::ProcessOptions opt;
        opt.workingDir = dir;
        return testsupport::RunProcess({Mapc(), "--tileset", tileset, src, out}, opt);
    }

    std::string dir, tileset;
};

TEST_F(MapcTest, SampleMapLoadsBackAsWritten)
{
    std::string out = dir + "/sample.map";
    testsupport::ProcessResult r = compile(SampleText(), out);
    ASSERT_EQ(r.exitStatus, 0) << r.err;

    std::unique_ptr<CMap> m(new CMap);
    ASSERT_TRUE(m->loadMap(out, read_full));
    EXPECT_STREQ(m->backgroundFile, "Castle_Dungeon.png");
    EXPECT_EQ(m->musicCategory, music_castle);
    EXPECT_EQ(m->ambientEffect, ambient_ghosts);
    EXPECT_EQ(m->switchStates[2], 1);

    // Grids are indexed [column][row], and layerTiles takes the layer last; column 6 of row 4 is
    // the first '=' of the ledge.
    EXPECT_EQ(m->layerTiles[6][4][1], 64);
    EXPECT_EQ(m->tileTypeGrid[6][4], tile_one_way);
    EXPECT_EQ(m->tileTypeGrid[3][13], tile_hazard);
    EXPECT_EQ(m->tileTypeGrid[0][14], tile_solid);
    EXPECT_EQ(m->layerTiles[0][0][3], 70);
    EXPECT_EQ(m->tileTypeGrid[0][0], tile_ice);
    EXPECT_EQ(m->blockKindGrid[9][2], mapblock_powerup);
    EXPECT_EQ(m->blockKindGrid[11][2], mapblock_onoffswitch2);
    // Row 10 is the line of 'x's under "nospawn players", so it bars players but not objects.
    EXPECT_TRUE(m->noSpawnGrid[spawnarea_player][5][10]);
    EXPECT_FALSE(m->noSpawnGrid[spawnarea_object][5][10]);

    // Warps: two openings of two cells each, numbered in scan order.
    ASSERT_EQ(m->warpExitCount, 2);
    // The first warp covers column 0, rows 11 and 12, so cell (0, 12) belongs to it and is opening
    // 0.
    EXPECT_EQ(m->warpGrid[0][12].connection, 3);
    EXPECT_EQ(m->warpGrid[0][12].exitId, 0);
    EXPECT_EQ(m->warpGrid[19][12].exitId, 1);
    EXPECT_EQ(m->warpExits[1].direction, warp_left);
    EXPECT_EQ(m->warpExits[1].tileCount, 2);
    // The second opening's exit lies in column 19, row 12, the lower of its two cells: 19*32+4 =
    // 612 and 12*32+6 = 390 pixels.
    EXPECT_EQ(m->warpExits[1].x, 19 * 32 + 4);
    EXPECT_EQ(m->warpExits[1].y, 12 * 32 + 6);
    EXPECT_EQ(m->maxWarpConnection, 3);

    // Players appear above the floor but not in the no-spawn row 10, and
    // not over the hazards; objects anywhere free in rows 1..12.
    EXPECT_GT(m->spawnAreaCount[spawnarea_player], 0);
    for (int i = 0; i < m->spawnAreaCount[spawnarea_player]; i++) {
        const SpawnArea &a = m->spawnAreas[spawnarea_player][i];
        EXPECT_FALSE(a.top <= 10 && a.top + a.heightMinusOne >= 10) << i;
        // Any area that spans column 3 and reaches down to row 5 or lower fails this check.
        EXPECT_FALSE(a.left <= 3 && a.left + a.widthMinusOne >= 3 && a.top + a.heightMinusOne >= 5) << i;
    }
    EXPECT_GT(m->spawnAreaTotalSize[spawnarea_object], m->spawnAreaTotalSize[spawnarea_player]);
    ASSERT_EQ(m->drawAreaCount, 1);
    EXPECT_EQ(m->drawAreas[0].w, 64);

    ASSERT_EQ(m->platformCount, 1);
    const MovingPlatform *p = m->platforms[0];
    EXPECT_EQ(p->tileColumns, 3);
    // Tiles are indexed [column][row]; the middle column is '=', which is tile 64.
    EXPECT_EQ(p->tiles[1][0], 64);
    EXPECT_FLOAT_EQ(p->path->startY, 160.0f);
    EXPECT_FLOAT_EQ(p->path->velocity, 1.5f);

    // The expected flags for this sample, compared one index at a time so that a failure names the
    // index.
    bool expected[NUM_MAP_AUTO_FILTERS] = {true, true, true, true, false, false, false, true};
    for (int i = 0; i < NUM_MAP_AUTO_FILTERS; i++)
        EXPECT_EQ(m->autoFilterFlags[i], expected[i]) << i;
    // Releases the platform loaded with the map before m is destroyed.
    m->clearPlatforms();
}

TEST_F(MapcTest, LinesOfAnyWhiteSpaceAreBlank)
{
    // Mixed line endings leave lines such as "\r\r"; a form feed or a
    // vertical tab may come with pasted text. Each is a blank line.
    const std::string floor = kLegend + "layer 1\n" + Rows(14) + "####################\n";
    for (const char *blank : {"\r\r", " \v ", "\f", "\t\r \r", "\v\f\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(blank)));
        const std::string out = dir + "/blank.map";
        testsupport::ProcessResult r =
            compile(std::string(blank) + "\n" + floor + blank + "\nambient ghosts\n" + blank + "\n", out);
        ASSERT_EQ(r.exitStatus, 0) << r.err;
        std::unique_ptr<CMap> m(new CMap);
        // loadMap's console output is captured and discarded so it stays out of the test log.
        testing::internal::CaptureStdout();
        ASSERT_TRUE(m->loadMap(out, read_full));
        testing::internal::GetCapturedStdout();
        m->clearPlatforms();
        EXPECT_EQ(m->ambientEffect, ambient_ghosts);
        // Tile 33 in row 14 shows that the floor still sits on the 15th grid line, so no blank
        // line was taken as a grid row or lost one.
        EXPECT_EQ(m->layerTiles[0][14][1], 33);
    }
}

TEST_F(MapcTest, MistakesAreReportedWithTheirLine)
{
    const std::string floor = kLegend + "layer 1\n" + Rows(14) + "####################\n";
    struct Case {
        const char *name;
        std::string text;
        std::string message;
    } cases[] = {
        {"unknown directive", floor + "lava 3\n", "line 23: unknown directive 'lava'"},
        {"unknown tile", kLegend + "layer 0\n" + Rows(3) + "..Q\n" + Rows(11), "line 11: unknown tile character 'Q'"},
        {"long grid line", kLegend + "layer 0\n" + std::string(21, '#') + "\n" + Rows(14), "line 8: layer line is longer"},
        {"grid ends early", kLegend + "layer 0\n" + Rows(3), "line 7: layer needs 15 lines"},
        {"duplicate legend", "tile # 3\ntile # 4\n", "line 2: tile character '#' defined twice"},
        {"tile out of range", "tile # 960\n", "line 1: tile must be 0..959"},
        {"warp off the arena", floor + "warp 19 3 up 0 2\n", "warp runs past the edge"},
        {"warp connection", floor + "warp 1 3 up 10\n", "warp connection is 0..9"},
        {"overlapping warps", floor + "warp 1 3 up 1 3\nwarp 2 3 down 1\n", "already belongs to a warp"},
        {"platform without path", floor + "platform 1 1\n#\nwarp 1 1 up 0\n", "followed by its 'path' line"},
        {"NaN path", floor + "platform 1 1\n#\npath nan 1 2 3 1\n", "path positions must be numbers"},
        {"too many openings", [&] {
             // Places 33 single-cell openings at columns 0, 2, ..., 18 and rows 1, 3, 5, 7 (i =
             // 30..32 land in row 7). They are spaced two apart so that none overlap, and only the
             // count limit can fail.
             std::string t = floor;
             for (int i = 0; i < 33; i++)
                 t += "warp " + std::to_string(i % 10 * 2) + " " + std::to_string(1 + i / 10 * 2) + " up 0\n";
             return t;
         }(),
         "more than 32 warp openings"},
        {"nowhere to spawn", kLegend, "no cell where a player can appear"},
        {"bad music", floor + "music Jazz\n", "unknown music category 'Jazz'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string out = dir + "/bad.map";
        testsupport::ProcessResult r = compile(c.text, out);
        // Each case must fail with exit status 1 and an error text containing its message.
        EXPECT_EQ(r.exitStatus, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // A refused source leaves no map behind for the game to pick up.
        EXPECT_EQ(access(out.c_str(), F_OK), -1);
    }
}

} // namespace
