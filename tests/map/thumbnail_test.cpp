// Map thumbnails written as bitmap files and read back: background choice
// and fallbacks, layer order, platforms with their track arrows, warp
// markers, and the files that cannot be written.

#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "preview_testkit.h"
#include "support/own_data_tree.h"

using gfxtest::GetRGB;
using gfxtest::RGB;
using namespace previewtest;

namespace {

constexpr RGB OWN_BG = {64, 128, 192};     // the map's own background
constexpr RGB DEFAULT_BG = {192, 64, 128};  // "Land_Classic.png"
constexpr RGB CLASSIC_BG = {32, 32, 96};    // the map's background in the Classic folder only
// Arrow pieces by source x / 8: top, bottom, left, right, vertical, horizontal.
constexpr RGB ARROW[6] = {{8, 0, 0}, {16, 0, 0}, {24, 0, 0}, {32, 0, 0}, {40, 0, 0}, {48, 0, 0}};
enum Piece { topEnd, bottomEnd, leftEnd, rightEnd, verticalMiddle, horizontalMiddle };

class MapThumbnail : public PreviewFixture
{
  protected:
    void SetUp() override
    {
        PreviewFixture::SetUp();
        ASSERT_TRUE(tree.ok);
        SaveBackground("Land_Classic.png", DEFAULT_BG);
        SaveBackground("Mine.png", OWN_BG);

        SDL_Surface *arrows = gfxtest::MakeSurface(48, 8, 16);
        for (int k = 0; k < 6; k++)
            Paint(arrows, k * 8, 0, 8, ARROW[k]);
        spr_thumbnail_platformarrows.setSurface(arrows);
        strcpy(g_map.backgroundFile, "Mine.png");
    }

    void TearDown() override
    {
        spr_thumbnail_platformarrows.freeSurface();
        g_map.backgroundFile[0] = '\0';
        PreviewFixture::TearDown();
    }

    static void SaveBackground(const std::string &name, RGB colour, int w = 640, int h = 480)
    {
        SDL_Surface *s = gfxtest::MakeSurface(w, h, 24);
        gfxtest::Fill(s, colour);
        // A bitmap under a ".png" name: the image loader goes by content.
        gfxtest::SaveAndFree(s, "data/gfx/packs/Classic/backgrounds/" + name);
    }

    // Writes the thumbnail; returns the picture read back (null if none).
    SDL_Surface *Write(bool fromClassicPack = false, std::string *out = nullptr, bool *written = nullptr)
    {
        const std::string file = "data/maps/cache/test.bmp";
        remove(file.c_str());
        testing::internal::CaptureStdout();
        bool ok = g_map.saveThumbnail(file, fromClassicPack);
        std::string printed = testing::internal::GetCapturedStdout();
        if (out)
            *out = printed;
        if (written)
            *written = ok;
        EXPECT_EQ(blitdest, screen);
        SDL_Surface *s = SDL_LoadBMP(file.c_str());
        EXPECT_EQ(ok, s != nullptr);
        if (s) {
            EXPECT_EQ(s->w, 160);
            EXPECT_EQ(s->h, 120);
        }
        return s;
    }

    testsupport::OwnDataTree tree{{"data", "data/gfx", "data/gfx/packs", "data/gfx/packs/Classic",
                                   "data/gfx/packs/Classic/backgrounds", "data/maps", "data/maps/cache"}};
};

RGB Cell8(SDL_Surface *s, int c, int r)
{
    return GetRGB(s, c * 8 + 3, r * 8 + 3);
}

TEST_F(MapThumbnail, BackgroundIsTheMapsOwnElseTheDefaultElseAPlainFill)
{
    struct Case {
        const char *backgroundFile;
        bool fromClassic;
        RGB expected;
    } cases[] = {
        {"Mine.png", false, OWN_BG},      {"Mine.png", true, OWN_BG},
        {"Missing.png", false, DEFAULT_BG}, {"Missing.png", true, DEFAULT_BG},
        {"Broken.png", false, DEFAULT_BG},  // present but not an image
        {"", false, DEFAULT_BG},            // names the folder itself
        {"../backgrounds/Mine.png", false, DEFAULT_BG},  // only plain names are looked up
        {"../backgrounds/Mine.png", true, DEFAULT_BG},
        {"Small.png", false, DEFAULT_BG},   // a picture smaller than the arena
        {"Small.png", true, DEFAULT_BG},
    };
    ASSERT_TRUE(testsupport::WriteFile("data/gfx/packs/Classic/backgrounds/Broken.png", "not an image"));
    SaveBackground("Small.png", OWN_BG, 320, 240);
    for (const Case &c : cases) {
        strcpy(g_map.backgroundFile, c.backgroundFile);
        std::string printed;
        SDL_Surface *t = Write(c.fromClassic, &printed);
        SCOPED_TRACE(testing::Message() << "\"" << c.backgroundFile << "\"" << (c.fromClassic ? " classic" : ""));
        if (std::string(c.backgroundFile) == "Small.png")
            EXPECT_EQ(printed, "ERROR: Background data/gfx/packs/Classic/backgrounds/Small.png is 320 x 240, smaller "
                               "than the 640 x 480 arena\n");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(GetRGB(t, 0, 0), c.expected);
        EXPECT_EQ(GetRGB(t, 159, 119), c.expected);
        SDL_FreeSurface(t);
    }

    // Without any background no thumbnail is made: the menus make one only
    // where the file is missing, so a stand-in would stay for good. An
    // older thumbnail is left as it was.
    remove("data/gfx/packs/Classic/backgrounds/Land_Classic.png");
    strcpy(g_map.backgroundFile, "Missing.png");
    std::string printed;
    bool written = true;
    EXPECT_EQ(Write(false, &printed, &written), nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(printed.rfind("ERROR: ", 0), 0u) << printed;
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "one line";

    ASSERT_TRUE(testsupport::WriteFile("data/maps/cache/old.bmp", "older thumbnail"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(g_map.saveThumbnail("data/maps/cache/old.bmp", false));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(testsupport::ReadFile("data/maps/cache/old.bmp"), "older thumbnail");
}

TEST_F(MapThumbnail, FilesThatCannotBeMadeAreNotReportedWritten)
{
    // A cache folder that does not exist: one line, and false.
    strcpy(g_map.backgroundFile, "Mine.png");
    testing::internal::CaptureStdout();
    bool ok = g_map.saveThumbnail("data/maps/nocache/test.bmp", false);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    EXPECT_EQ(printed.rfind("ERROR: ", 0), 0u) << printed;
    EXPECT_NE(printed.find("data/maps/nocache/test.bmp"), std::string::npos);
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "one line";
}

TEST_F(MapThumbnail, LayerOrderWithPlatformsAndWarps)
{
    // A one-tile platform of green at the top-left cell (4, 4) of the
    // thumbnail, in full-arena coordinates as a map file holds them.
    auto platformAt = [](int16_t column, int16_t row) {
        float x = (column * 16 + 8) * 2.0f, y = (row * 16 + 8) * 2.0f;
        return platformtest::MakePlatform(1, 1, {GREEN_TILE}, 1.0f, x, y, x, y + 64, true);
    };
    platformtest::GiveToMap({platformAt(4, 4)});
    g_map.layerTiles[4][4][2] = BLUE_TILE;        // front layer on the platform
    g_map.layerTiles[6][4][0] = RED_TILE;         // a block icon over layer 0
    g_map.blockKindGrid[6][4] = mapblock_breakable;
    g_map.warpGrid[4][5] = {warp_down, 1, 0};     // under the platform's arrow
    g_map.layerTiles[4][5][3] = WHITE_TILE;

    for (bool topInFront : {true, false}) {
        game_values.frontLayerOverPlayers = topInFront;
        SDL_Surface *t = Write();
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(topInFront ? "top layer in front" : "top layer behind");
        EXPECT_EQ(Cell8(t, 0, 0), OWN_BG);
        EXPECT_EQ(Cell8(t, 6, 4), ICON);
        // The arrow's top end lies over the platform's tile; the front layer
        // covers both only while it is drawn in front.
        EXPECT_EQ(Cell8(t, 4, 4), topInFront ? BLUE : ARROW[topEnd]);
        EXPECT_EQ(Cell8(t, 4, 5), WarpColour(1, warp_down)) << "warps over everything";
        SDL_FreeSurface(t);
    }
}

TEST_F(MapThumbnail, TrackArrowsSpanWhatThePlatformSweeps)
{
    game_values.frontLayerOverPlayers = true;
    // Full-arena centre of a platform whose top-left preview cell is
    // (column, row): preview half size = columns * 8.
    auto centre = [](int cells, int index) { return float((index * 16 + cells * 8) * 2); };

    struct Case {
        const char *name;
        int16_t columns, rows;
        int startCol, startRow, endCol, endRow;
        // Expected piece per thumbnail cell along the track, from low to high.
        int fixed;  // the row (horizontal) or column (vertical) of the arrow
        int from;
        std::vector<Piece> pieces;
        bool horizontal;
    } cases[] = {
        {"3 wide, column 2 to 6", 3, 1, 2, 5, 6, 5, 5, 2,
         {leftEnd, horizontalMiddle, horizontalMiddle, horizontalMiddle, horizontalMiddle, horizontalMiddle, rightEnd},
         true},
        {"1 wide, column 3 to 4", 1, 1, 3, 5, 4, 5, 5, 3, {leftEnd, rightEnd}, true},
        {"2 high, row 1 to 4", 1, 2, 7, 1, 7, 4, 7, 1,
         {topEnd, verticalMiddle, verticalMiddle, verticalMiddle, bottomEnd}, false},
        {"standing, 2 high", 1, 2, 9, 3, 9, 3, 9, 3, {topEnd, bottomEnd}, false},
        {"standing, 1 high: bottom end last", 1, 1, 9, 3, 9, 3, 9, 3, {bottomEnd}, false},
    };
    for (const Case &c : cases) {
        platformtest::GiveToMap({platformtest::MakePlatform(
            c.columns, c.rows, {TILESET_EMPTY}, 1.0f, centre(c.columns, c.startCol), centre(c.rows, c.startRow),
            centre(c.columns, c.endCol), centre(c.rows, c.endRow), true)});
        SDL_Surface *t = Write();
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(c.name);
        for (size_t k = 0; k < c.pieces.size(); k++) {
            int along = c.from + int(k);
            RGB got = c.horizontal ? Cell8(t, along, c.fixed) : Cell8(t, c.fixed, along);
            EXPECT_EQ(got, ARROW[c.pieces[k]]) << "cell " << along;
        }
        int before = c.from - 1, after = c.from + int(c.pieces.size());
        EXPECT_EQ(c.horizontal ? Cell8(t, before, c.fixed) : Cell8(t, c.fixed, before), OWN_BG);
        EXPECT_EQ(c.horizontal ? Cell8(t, after, c.fixed) : Cell8(t, c.fixed, after), OWN_BG);
        SDL_FreeSurface(t);
    }
}

TEST_F(MapThumbnail, PlatformTilesDrawnAtTheirPathStart)
{
    // Three columns red, green, blue; left edge in preview cell column 2.
    platformtest::GiveToMap({platformtest::MakePlatform(3, 1, {RED_TILE, GREEN_TILE, BLUE_TILE}, 1.0f,
                                                        (2 * 16 + 24) * 2, (6 * 16 + 8) * 2,
                                                        (2 * 16 + 24) * 2, (12 * 16 + 8) * 2, true)});
    spr_thumbnail_platformarrows.freeSurface();
    SDL_Surface *t = Write();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Cell8(t, 2, 6), RED);
    EXPECT_EQ(Cell8(t, 3, 6), GREEN);
    EXPECT_EQ(Cell8(t, 4, 6), BLUE);
    EXPECT_EQ(Cell8(t, 5, 6), OWN_BG);
    EXPECT_EQ(Cell8(t, 2, 7), OWN_BG);
    SDL_FreeSurface(t);
}

TEST_F(MapThumbnail, PositionsLeftOfTheArenaTruncateTowardZero)
{
    // Two columns, red and green, whose left edge is 24 preview pixels left
    // of the arena: column -1 (not -2), so the green column lands in 0.
    platformtest::GiveToMap({platformtest::MakePlatform(2, 1, {RED_TILE, GREEN_TILE}, 1.0f, (-24 + 16) * 2,
                                                        (4 * 16 + 8) * 2, (-24 + 16) * 2, (9 * 16 + 8) * 2, true)});
    spr_thumbnail_platformarrows.freeSurface();
    SDL_Surface *t = Write();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Cell8(t, 0, 4), GREEN);
    EXPECT_EQ(Cell8(t, 1, 4), OWN_BG);
    SDL_FreeSurface(t);
}

} // namespace
