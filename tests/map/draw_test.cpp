// Pre-drawing the tile layers of a match into the back and front pictures,
// the animated tiles, and the front-layer copy over the players.

#include <gtest/gtest.h>

#include "../engine/gfx_test_util.h"
#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "map/map.h"
#include "platform_testkit.h"

using gfxtest::GetRGB;
using gfxtest::RGB;

namespace {

// Tiles painted in the test's tile set, and their colours (5-6-5 exact).
constexpr int16_t RED_TILE = 10, GREEN_TILE = 11, BLUE_TILE = 12, WHITE_TILE = 13;
// Each value is one the 16-bit surface stores without loss: 248 is 31 << 3 and 252 is 63 << 2, so
// reading back gives the same numbers.
constexpr RGB RED = {248, 0, 0}, GREEN = {0, 252, 0}, BLUE = {0, 0, 248}, WHITE = {248, 252, 248};
constexpr RGB GREY = {128, 128, 128};  // the background picture
// Cells of the front picture that no tile covers read back as this colour.
constexpr RGB KEY = {248, 0, 248};     // magenta as a 5-6-5 pixel reads back

constexpr int16_t LAVA_941 = 941, WATER_654 = 654, WATERFALL_527 = 527, LAMP = 817, WATERFALL_495 = 495;

// A 16-bit surface of the arena's size, the same as the pictures the map draws into.
SDL_Surface *Arena()
{
    return gfxtest::MakeSurface(ARENA_WIDTH, ARENA_HEIGHT, 16);
}

class MapDraw : public testing::Test
{
  protected:
    // g_map and the sprites are globals shared by every test, so each one is rebuilt from empty
    // here.
    void SetUp() override
    {
        gfxtest::EnsureVideo();
        g_map.clearMap();
        g_map.clearAnimations();
        // With no draw areas, drawfrontlayer copies nothing until a test sets some.
        g_map.drawAreaCount = 0;

        tileset = platformtest::MakeTileset(TILESIZE);
        platformtest::PaintTile(tileset, TILESIZE, RED_TILE, RED.r, RED.g, RED.b);
        platformtest::PaintTile(tileset, TILESIZE, GREEN_TILE, GREEN.r, GREEN.g, GREEN.b);
        platformtest::PaintTile(tileset, TILESIZE, BLUE_TILE, BLUE.r, BLUE.g, BLUE.b);
        platformtest::PaintTile(tileset, TILESIZE, WHITE_TILE, WHITE.r, WHITE.g, WHITE.b);
        // The still pictures of animated tiles must never reach the pictures.
        platformtest::PaintTile(tileset, TILESIZE, LAVA_941, RED.r, RED.g, RED.b);
        platformtest::PaintTile(tileset, TILESIZE, WATER_654, RED.r, RED.g, RED.b);
        g_map.tilesetSurfaces[0] = tileset;

        // Grey marks every cell that predrawbackground leaves without a tile.
        SDL_Surface *bg = Arena();
        gfxtest::Fill(bg, GREY);
        spr_background.setSurface(bg);
        spr_backmap.setSurface(Arena());
        spr_frontmap.setSurface(Arena());
    }

    // Puts back the shared globals that tests change (frontLayerOverPlayers, blitdest), so later
    // tests see the defaults.
    void TearDown() override
    {
        g_map.clearAnimations();
        g_map.clearMap();
        g_map.drawAreaCount = 0;
        // Detached before the surface is freed, so g_map keeps no pointer to freed memory.
        g_map.tilesetSurfaces[0] = nullptr;
        SDL_FreeSurface(tileset);
        spr_background.freeSurface();
        spr_backmap.freeSurface();
        spr_frontmap.freeSurface();
        game_values.frontLayerOverPlayers = true;
        blitdest = screen;
    }

    // topLayerInFront decides whether layers 2 and 3 are painted into the back picture as well as
    // the front one.
    void Predraw(bool topLayerInFront)
    {
        game_values.frontLayerOverPlayers = topLayerInFront;
        g_map.predrawbackground(spr_background, spr_backmap);
        g_map.predrawforeground(spr_frontmap);
    }

    // Samples the pixel at (5, 7) inside a 32-pixel cell; for example, Cell(p, 3, 1) reads (101,
    // 39).
    static RGB Cell(gfxSprite &picture, int c, int r) { return GetRGB(picture.getSurface(), c * 32 + 5, r * 32 + 7); }

    SDL_Surface *tileset = nullptr;
};

TEST_F(MapDraw, TopLayerOptionSplitsTheLayers)
{
    // Indexing is [column][row][layer]: layers 0 to 3 sit alone in columns 1 to 4 of row 1.
    g_map.layerTiles[1][1][0] = RED_TILE;
    g_map.layerTiles[2][1][1] = GREEN_TILE;
    g_map.layerTiles[3][1][2] = BLUE_TILE;
    g_map.layerTiles[4][1][3] = WHITE_TILE;
    // Stacked cells: the higher layer covers the lower.
    g_map.layerTiles[5][2][0] = RED_TILE;
    g_map.layerTiles[5][2][1] = GREEN_TILE;
    g_map.layerTiles[6][2][2] = BLUE_TILE;
    g_map.layerTiles[6][2][3] = WHITE_TILE;
    g_map.layerTiles[19][14][0] = BLUE_TILE;

    struct Case {
        bool front;
        RGB layer2InBack, layer3InBack, stacked23InBack;
    } cases[] = {{true, GREY, GREY, GREY}, {false, BLUE, WHITE, WHITE}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.front ? "top layer in front" : "top layer in background");
        Predraw(c.front);
        EXPECT_EQ(Cell(spr_backmap, 1, 1), RED);
        EXPECT_EQ(Cell(spr_backmap, 2, 1), GREEN);
        EXPECT_EQ(Cell(spr_backmap, 3, 1), c.layer2InBack);
        EXPECT_EQ(Cell(spr_backmap, 4, 1), c.layer3InBack);
        EXPECT_EQ(Cell(spr_backmap, 5, 2), GREEN);
        // Cell (6, 2) has layers 2 and 3 only, so it stays grey in the back picture when both go
        // in front.
        EXPECT_EQ(Cell(spr_backmap, 6, 2), c.stacked23InBack);
        EXPECT_EQ(Cell(spr_backmap, 0, 0), GREY);
        // Cell (19, 14) covers pixel (639, 479), so the last column and row are drawn too.
        EXPECT_EQ(GetRGB(spr_backmap.getSurface(), 639, 479), BLUE) << "last cell";

        // The front picture always holds layers 2 and 3 on a see-through ground.
        SDL_Surface *front = spr_frontmap.getSurface();
        // The see-through ground is a colour key on the front surface.
        EXPECT_TRUE(front->flags & SDL_SRCCOLORKEY);
        EXPECT_EQ(Cell(spr_frontmap, 3, 1), BLUE);
        EXPECT_EQ(Cell(spr_frontmap, 4, 1), WHITE);
        EXPECT_EQ(Cell(spr_frontmap, 6, 2), WHITE);
        // Cells holding only layers 0 and 1 stay the key colour in the front picture.
        EXPECT_EQ(Cell(spr_frontmap, 1, 1), KEY);
        EXPECT_EQ(Cell(spr_frontmap, 2, 1), KEY);
        // Each predraw adds effects, so they are cleared before the next case predraws again.
        g_map.clearAnimations();
    }
}

TEST_F(MapDraw, AnimatedTilesBecomeLoopingEffects)
{
    g_map.layerTiles[2][3][0] = LAVA_941;
    g_map.layerTiles[4][5][1] = WATER_654;
    g_map.layerTiles[6][7][2] = WATERFALL_527;
    g_map.layerTiles[8][9][3] = LAMP;

    struct Expected {
        int16_t x, y;
        gfxSprite *sheet;
        int16_t frameX, frameY, stripEndX;
    };
    // Positions are the cell times 32: cell (2, 3) gives (64, 96), and cell (4, 5) gives (128,
    // 160).
    const Expected back[] = {{64, 96, &spr_maplava, 32, 32, 96}, {128, 160, &spr_mapwater, 64, 0, 128}};
    const Expected front[] = {{192, 224, &spr_mapwaterfall, 0, 32, 128}, {256, 288, &spr_maplamp, 0, 0, 128}};

    for (bool topInFront : {true, false}) {
        SCOPED_TRACE(topInFront ? "top layer in front" : "top layer in background");
        Predraw(topInFront);
        // Layers 2 and 3 land in the back container too when they are painted
        // into the back picture.
        ASSERT_EQ(g_map.backAnimations.effectCount, topInFront ? 2 : 4);
        ASSERT_EQ(g_map.frontAnimations.effectCount, 2);

        // An ASSERT inside the lambda returns only from the lambda, so the remaining checks still
        // run.
        auto check = [](CEyecandy *e, const Expected &x) {
            auto *a = dynamic_cast<EC_LoopingAnimation *>(e);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->posX, x.x);
            EXPECT_EQ(a->posY, x.y);
            EXPECT_EQ(a->sprite, x.sheet);
            EXPECT_EQ(a->frameX, x.frameX);
            EXPECT_EQ(a->frameY, x.frameY);
            EXPECT_EQ(a->stripStartX, 0);
            EXPECT_EQ(a->stripEndX, x.stripEndX);
            EXPECT_EQ(a->frameWidth, 32);
            EXPECT_EQ(a->frameHeight, 32);
            EXPECT_EQ(a->frameDelay, 7);
            EXPECT_EQ(a->loops, 0);
        };
        // Drawing runs column by column, so effects come in column order.
        check(g_map.backAnimations.effects[0], back[0]);
        check(g_map.backAnimations.effects[1], back[1]);
        if (!topInFront) {
            check(g_map.backAnimations.effects[2], front[0]);
            check(g_map.backAnimations.effects[3], front[1]);
        }
        check(g_map.frontAnimations.effects[0], front[0]);
        check(g_map.frontAnimations.effects[1], front[1]);

        // The still tile-set pictures of animated tiles are not painted.
        EXPECT_EQ(Cell(spr_backmap, 2, 3), GREY);
        EXPECT_EQ(Cell(spr_backmap, 4, 5), GREY);
        g_map.clearAnimations();
    }
}

TEST_F(MapDraw, StartFramesRippleAcrossNeighbours)
{
    // Each tile sits on layer 0 in column i of row 0, so the effects come out in array order.
    const int16_t tiles[] = {652, 653, 654, 655, 940, 941, 942, 495, 559, 780, 527, 591, 812, 817};
    const int16_t startFrame[] = {0, 1, 2, 3, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 14; i++)
        g_map.layerTiles[i][0][0] = tiles[i];
    Predraw(true);
    ASSERT_EQ(g_map.backAnimations.effectCount, 14);
    for (int i = 0; i < 14; i++) {
        auto *a = static_cast<EC_LoopingAnimation *>(g_map.backAnimations.effects[i]);
        EXPECT_EQ(a->frameX, startFrame[i] * 32) << "tile " << tiles[i];
    }

    // Lava 941 steps every 8 updates and loops over frames 0..2.
    auto *lava = static_cast<EC_LoopingAnimation *>(g_map.backAnimations.effects[5]);
    const int16_t expected[] = {64, 0, 32, 64};
    for (int16_t x : expected) {
        for (int k = 0; k < 8; k++)
            g_map.update();
        EXPECT_EQ(lava->frameX, x);
    }
}

// Lava on layer 0 makes one back effect and water on layer 2 one front effect. A second predraw
// adds another of each rather than replacing them.
TEST_F(MapDraw, PredrawingAgainNeedsClearing)
{
    g_map.layerTiles[0][0][0] = LAVA_941;
    g_map.layerTiles[0][0][2] = WATER_654;
    Predraw(true);
    Predraw(true);
    EXPECT_EQ(g_map.backAnimations.effectCount, 2);
    EXPECT_EQ(g_map.frontAnimations.effectCount, 2);

    g_map.clearAnimations();
    EXPECT_EQ(g_map.backAnimations.effectCount, 0);
    EXPECT_EQ(g_map.frontAnimations.effectCount, 0);
    Predraw(true);
    EXPECT_EQ(g_map.backAnimations.effectCount, 1);
    EXPECT_EQ(g_map.frontAnimations.effectCount, 1);
}

// BLUE at cell (3, 4) lies in the draw area (96, 128, 32, 32). WHITE at column 10 starts at x 320,
// outside the area, so (330, 130) stays black.
TEST_F(MapDraw, FrontLayerIsCopiedOnlyInsideDrawAreas)
{
    g_map.layerTiles[3][4][2] = BLUE_TILE;
    g_map.layerTiles[10][4][3] = WHITE_TILE;
    Predraw(true);

    SDL_Surface *target = Arena();
    blitdest = target;
    struct Case {
        int16_t areas;
        RGB covered, uncovered;
    } cases[] = {{0, gfxtest::BLACK, gfxtest::BLACK}, {1, BLUE, gfxtest::BLACK}};
    for (const Case &c : cases) {
        gfxtest::Fill(target, gfxtest::BLACK);
        g_map.drawAreaCount = c.areas;
        g_map.drawAreas[0] = {96, 128, 32, 32};
        g_map.drawfrontlayer();
        SCOPED_TRACE(testing::Message() << c.areas << " draw areas");
        EXPECT_EQ(GetRGB(target, 100, 130), c.covered);
        EXPECT_EQ(GetRGB(target, 330, 130), c.uncovered);
    }

    // The copy follows the screen shake.
    gfxtest::Fill(target, gfxtest::BLACK);
    // drawAreaCount is still 1 from the last case; a shake of 4 moves the copy 4 pixels right, so
    // x 99 stays black and x 100 is blue.
    x_shake = 4;
    g_map.drawfrontlayer();
    x_shake = 0;
    EXPECT_EQ(GetRGB(target, 96 + 3, 130), gfxtest::BLACK);
    EXPECT_EQ(GetRGB(target, 96 + 4, 130), BLUE);
    SDL_FreeSurface(target);
}

TEST_F(MapDraw, AnimationsDrawTheirFirstFrameAtTheirCell)
{
    // A water sheet whose four frames differ.
    SDL_Surface *sheet = gfxtest::MakeSurface(128, 32, 16);
    const RGB frames[] = {RED, GREEN, BLUE, WHITE};
    for (int f = 0; f < 4; f++) {
        SDL_Rect r = {int16_t(f * 32), 0, 32, 32};
        SDL_FillRect(sheet, &r, SDL_MapRGB(sheet->format, frames[f].r, frames[f].g, frames[f].b));
    }
    spr_mapwater.setSurface(sheet);
    // 653 starts at frame 1 (GREEN) on layer 1, a back layer; 655 starts at frame 3 (WHITE) on
    // layer 3, a front layer, at (64, 32).
    g_map.layerTiles[1][1][1] = 653;
    g_map.layerTiles[2][1][3] = 655;
    Predraw(true);

    SDL_Surface *target = Arena();
    gfxtest::Fill(target, gfxtest::BLACK);
    blitdest = target;
    g_map.drawbackanimations();
    EXPECT_EQ(GetRGB(target, 32 + 1, 32 + 1), GREEN);
    // drawbackanimations draws only the back container, so the front water is not drawn yet.
    EXPECT_EQ(GetRGB(target, 64 + 1, 32 + 1), gfxtest::BLACK);
    g_map.drawfrontanimations();
    EXPECT_EQ(GetRGB(target, 64 + 1, 32 + 1), WHITE);
    SDL_FreeSurface(target);
    spr_mapwater.freeSurface();
}

TEST_F(MapDraw, MissingPicturesDrawNothingButStillAnimate)
{
    // No tile set and no background: the predraw must print nothing and draw no tile.
    g_map.tilesetSurfaces[0] = nullptr;
    spr_background.freeSurface();
    g_map.layerTiles[1][1][0] = RED_TILE;
    g_map.layerTiles[2][2][0] = LAVA_941;
    // Black shows that nothing was painted into the back picture.
    gfxtest::Fill(spr_backmap.getSurface(), gfxtest::BLACK);

    testing::internal::CaptureStderr();
    Predraw(true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Cell(spr_backmap, 1, 1), gfxtest::BLACK);
    // The lava effect is still made without any picture.
    EXPECT_EQ(g_map.backAnimations.effectCount, 1);

    // Without a front picture there is nothing to copy.
    spr_frontmap.freeSurface();
    // One area is set so drawfrontlayer has something to copy without a front picture.
    g_map.drawAreaCount = 1;
    g_map.drawAreas[0] = {0, 0, 32, 32};
    testing::internal::CaptureStderr();
    g_map.drawfrontlayer();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
