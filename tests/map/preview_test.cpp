// The menus' map pictures: the back pass (background, layers, block icons),
// the front pass and the warp markers, at preview and thumbnail scale.

#include <string>

#include <gtest/gtest.h>

#include "preview_testkit.h"

using gfxtest::GetRGB;
using gfxtest::RGB;
using namespace previewtest;

namespace {

// Adds to PreviewFixture's tile sets a 640 x 480 grey background sprite and two 320 x 240 16-bit
// surfaces. The back pass draws into back; the foreground and warp passes draw into front.
class MapPreview : public PreviewFixture
{
  protected:
    void SetUp() override
    {
        PreviewFixture::SetUp();
        // The background is twice the target size in each direction. The FailedStretch test shows
        // that a same-size background makes the stretch fail.
        SDL_Surface *bg = gfxtest::MakeSurface(640, 480, 16);
        gfxtest::Fill(bg, GREY);
        background.setSurface(bg);
        back = gfxtest::MakeSurface(320, 240, 16);
        front = gfxtest::MakeSurface(320, 240, 16);
        gfxtest::Fill(back, gfxtest::BLACK);
        gfxtest::Fill(front, gfxtest::BLACK);
    }
    // Frees this fixture's surfaces before the base TearDown frees the tile sets and the warp
    // sheets.
    void TearDown() override
    {
        SDL_FreeSurface(back);
        SDL_FreeSurface(front);
        background.freeSurface();
        PreviewFixture::TearDown();
    }

    // Runs the three passes in the order the menus use: the background into back, then the
    // foreground and the warps into front.
    void RunPasses(bool thumbnail)
    {
        g_map.preDrawPreviewBackground(&background, back, thumbnail);
        g_map.preDrawPreviewForeground(front, thumbnail);
        g_map.preDrawPreviewWarps(front, thumbnail);
    }

    gfxSprite background;
    SDL_Surface *back = nullptr;
    SDL_Surface *front = nullptr;
};

TEST_F(MapPreview, EmptyMapIsBackgroundOnlyWithAClearFront)
{
    // At preview scale with no tiles, every cell of back shows only the background, and every cell
    // of front reads as the magenta key.
    RunPasses(false);
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++) {
            ASSERT_EQ(At(back, c, r, 16), GREY) << c << "," << r;
            ASSERT_EQ(At(front, c, r, 16), KEY) << c << "," << r;
        }
    // The front picture carries the magenta colour key so that it can be laid over back.
    EXPECT_TRUE(front->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(front->format->colorkey, SDL_MapRGB(front->format, 255, 0, 255));
}

TEST_F(MapPreview, LayersGoBehindOrInFrontByTheTopLayerOption)
{
    // layerTiles is indexed column, row, layer. Layers 0 to 3 go in columns 1 to 4 of row 1.
    g_map.layerTiles[1][1][0] = RED_TILE;
    g_map.layerTiles[2][1][1] = GREEN_TILE;
    g_map.layerTiles[3][1][2] = BLUE_TILE;
    g_map.layerTiles[4][1][3] = WHITE_TILE;
    // Block icons lie over every layer the back pass draws.
    g_map.layerTiles[5][1][1] = GREEN_TILE;
    // The powerup kind draws its icon over the green tile in the same cell.
    g_map.blockKindGrid[5][1] = mapblock_powerup;
    g_map.layerTiles[6][1][3] = WHITE_TILE;
    g_map.blockKindGrid[6][1] = mapblock_breakable;
    g_map.warpGrid[7][1] = {warp_right, 2, 0};

    struct Case {
        bool thumbnail, topInFront;
    } cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.thumbnail ? "thumbnail" : "preview")
                                        << (c.topInFront ? ", top layer in front" : ", top layer behind"));
        // This option decides whether layers 2 and 3 are drawn by the front pass or by the back
        // pass.
        game_values.frontLayerOverPlayers = c.topInFront;
        gfxtest::Fill(back, gfxtest::BLACK);
        gfxtest::Fill(front, gfxtest::BLACK);
        RunPasses(c.thumbnail);
        // Thumbnail cells are 8 pixels and preview cells are 16.
        const int s = c.thumbnail ? 8 : 16;
        // At thumbnail scale the front pass paints no key, so untouched front cells keep the black
        // fill.
        const RGB frontGround = c.thumbnail ? gfxtest::BLACK : KEY;

        EXPECT_EQ(At(back, 1, 1, s), RED);
        EXPECT_EQ(At(back, 2, 1, s), GREEN);
        EXPECT_EQ(At(back, 3, 1, s), c.topInFront ? GREY : BLUE);
        EXPECT_EQ(At(back, 4, 1, s), c.topInFront ? GREY : WHITE);
        EXPECT_EQ(At(back, 5, 1, s), ICON);
        EXPECT_EQ(At(back, 6, 1, s), ICON);
        EXPECT_EQ(At(back, 7, 1, s), GREY) << "warps go to the front surface";

        EXPECT_EQ(At(front, 3, 1, s), c.topInFront ? BLUE : frontGround);
        EXPECT_EQ(At(front, 4, 1, s), c.topInFront ? WHITE : frontGround);
        EXPECT_EQ(At(front, 1, 1, s), frontGround);
        // The marker comes from the sheet cell at column connection, row direction, each of which
        // has its own colour.
        EXPECT_EQ(At(front, 7, 1, s), WarpColour(2, warp_right));
        // A thumbnail covers only its quarter of the arena.
        if (c.thumbnail)
            EXPECT_EQ(GetRGB(back, 160, 1), gfxtest::BLACK);
    }
}

// Switch kinds take their icon from row 31 when their colour's state is 1. Other states, and kinds
// that are not switches, use row 30.
TEST_F(MapPreview, SwitchBlocksShowTheIconOfTheirState)
{
    struct Case {
        int16_t kind, colour, state;
        RGB icon;
    } cases[] = {
        {mapblock_switch2, 2, 0, ICON},   {mapblock_switch2, 2, 1, SWITCHED_ICON},
        {mapblock_switch2, 2, 2, ICON},   {mapblock_onoffswitch0, 0, 1, SWITCHED_ICON},
        {mapblock_note, 0, 1, ICON},      {mapblock_switch3, 3, 1, SWITCHED_ICON},
    };
    for (bool thumbnail : {false, true})
        for (const Case &c : cases) {
            g_map.blockKindGrid[0][0] = c.kind;
            for (int16_t &s : g_map.switchStates)
                s = 0;
            // Only the case's colour gets a state; all the others are reset to 0 first.
            g_map.switchStates[c.colour] = c.state;
            // Each icon lives in the column of its kind; mark it apart.
            const int size = thumbnail ? 8 : 16;
            const int row = c.icon == ICON ? 30 : 31;
            SDL_Surface *sheet = g_map.tilesetSurfaces[thumbnail ? 2 : 1];
            // Paints the expected icon cell (column kind, row 30 or 31) white. A white result
            // therefore proves the draw took that exact column and row.
            Paint(sheet, c.kind * size, row * size, size, WHITE);

            gfxtest::Fill(back, gfxtest::BLACK);
            g_map.drawPreviewBlocks(back, thumbnail);
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state
                                            << (thumbnail ? " thumbnail" : " preview"));
            EXPECT_EQ(At(back, 0, 0, size), WHITE);
            // Restores the cell to its fixture colour so the next case starts from the original
            // sheet.
            Paint(sheet, c.kind * size, row * size, size, c.icon);
        }
}

TEST_F(MapPreview, WarpMarkersShowConnectionAndDirection)
{
    // The second field is the connection. A connection of -1 gets no marker.
    g_map.warpGrid[3][3] = {warp_left, 3, 0};
    g_map.warpGrid[9][14] = {warp_up, 9, 1};
    g_map.warpGrid[0][0] = {warp_down, -1, 2};  // no connection: no marker
    for (bool thumbnail : {false, true}) {
        const int s = thumbnail ? 8 : 16;
        gfxtest::Fill(front, gfxtest::BLACK);
        g_map.preDrawPreviewWarps(front, thumbnail);
        SCOPED_TRACE(thumbnail ? "thumbnail" : "preview");
        // Connection 3 facing left: the marker square at (3 s, 3 s).
        EXPECT_EQ(GetRGB(front, 3 * s, 3 * s), WarpColour(3, warp_left));
        EXPECT_EQ(GetRGB(front, 3 * s + s - 1, 3 * s + s - 1), WarpColour(3, warp_left));
        EXPECT_EQ(GetRGB(front, 3 * s - 1, 3 * s), gfxtest::BLACK);
        EXPECT_EQ(At(front, 9, 14, s), WarpColour(9, warp_up));
        EXPECT_EQ(At(front, 0, 0, s), gfxtest::BLACK);
    }
}

TEST_F(MapPreview, ThumbnailFrontPassLeavesThePictureAndItsKey)
{
    // The grey fill stands for a picture already on the surface.
    gfxtest::Fill(front, GREY);
    g_map.layerTiles[2][2][2] = BLUE_TILE;
    for (bool topInFront : {false, true}) {
        game_values.frontLayerOverPlayers = topInFront;
        // The thumbnail front pass leaves the key flag unset and keeps the grey. It adds the
        // top-layer tile only when that layer is in front.
        g_map.preDrawPreviewForeground(front, true);
        EXPECT_FALSE(front->flags & SDL_SRCCOLORKEY);
        EXPECT_EQ(At(front, 0, 0, 8), GREY);
        EXPECT_EQ(At(front, 2, 2, 8), topInFront ? BLUE : GREY);
    }
}

TEST_F(MapPreview, AnimatedTilesShowTheirStillPicture)
{
    // Tile 940 is painted red in both tile sets. The passes draw it as a still tile and add no
    // effect to either animation list.
    g_map.layerTiles[4][4][1] = 940;
    RunPasses(false);
    EXPECT_EQ(At(back, 4, 4, 16), RED);
    EXPECT_EQ(g_map.backAnimations.effectCount, 0);
    EXPECT_EQ(g_map.frontAnimations.effectCount, 0);
}

TEST_F(MapPreview, FailedStretchDrawsNothingElse)
{
    // A background of the same size as back makes the stretch fail.
    SDL_Surface *small = gfxtest::MakeSurface(320, 240, 16);
    gfxtest::Fill(small, GREY);
    background.setSurface(small);
    g_map.layerTiles[0][0][0] = RED_TILE;

    testing::internal::CaptureStderr();
    g_map.preDrawPreviewBackground(&background, back, false);
    std::string err = testing::internal::GetCapturedStderr();
    // rfind with position 0 tests that the captured text starts with the prefix. After the error,
    // not even the tile at (0, 0) is drawn.
    EXPECT_EQ(err.rfind("SDL_SoftStretch error: ", 0), 0u) << err;
    EXPECT_EQ(err.back(), '\n');
    EXPECT_EQ(At(back, 0, 0, 16), gfxtest::BLACK);
    EXPECT_EQ(At(back, 5, 5, 16), gfxtest::BLACK);
}

TEST_F(MapPreview, MissingBackgroundStillDrawsTheTiles)
{
    g_map.layerTiles[0][0][0] = RED_TILE;
    // A sprite without a surface and a null pointer both skip the background, yet the tiles are
    // still drawn.
    gfxSprite notLoaded;
    for (gfxSprite *bg : {&notLoaded, static_cast<gfxSprite *>(nullptr)}) {
        gfxtest::Fill(back, gfxtest::BLACK);
        g_map.preDrawPreviewBackground(bg, back, false);
        EXPECT_EQ(At(back, 0, 0, 16), RED);
        EXPECT_EQ(At(back, 5, 5, 16), gfxtest::BLACK);
    }
}

TEST_F(MapPreview, LivePreviewDrawsHalfScalePlatformsWithAnOffset)
{
    // A preview map's platform: 16-pixel tiles, its path already halved.
    platformtest::GiveToMap({platformtest::MakePlatform(2, 1, {GREEN_TILE}, 2.0f, 160, 96, 160, 288, true)});
    // drawPlatforms draws into the global blitdest, so the test points it at back and then resets
    // it to screen.
    blitdest = back;
    g_map.drawPlatforms(10, 20);
    blitdest = screen;
    // Centre (80, 48), 32 x 16: top-left (64, 40) moved by (10, 20).
    EXPECT_EQ(GetRGB(back, 74, 60), GREEN);
    // x spans 64 + 10 = 74 to 74 + 31 = 105, and y spans 40 + 20 = 60 to 75. Pixels 106 and 76 lie
    // just outside.
    EXPECT_EQ(GetRGB(back, 105, 75), GREEN);
    EXPECT_EQ(GetRGB(back, 106, 75), gfxtest::BLACK);
    EXPECT_EQ(GetRGB(back, 74, 76), gfxtest::BLACK);
}

} // namespace
