// Moving platforms travelling their paths, turning round, restarting, the
// half-scale preview platforms, and drawing from the pre-rendered surface.

#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../engine/gfx_test_util.h"
#include "map/map.h"
#include "map/movingplatform.h"
#include "platform_testkit.h"

using gfxtest::GetRGB;
using gfxtest::RGB;
using platformtest::MakePlatform;

namespace {

// Copies the float's bytes so that a test can compare the exact bit pattern, not a rounded value.
uint32_t Bits(float f)
{
    uint32_t b;
    memcpy(&b, &f, sizeof b);
    return b;
}

// Runs n updates with the console captured; returns what they printed.
std::string Step(MovingPlatform &p, int n)
{
    testing::internal::CaptureStdout();
    for (int i = 0; i < n; i++)
        p.update();
    return testing::internal::GetCapturedStdout();
}

TEST(PlatformMotion, HorizontalPathArrivesExactlyAndTurnsRound)
{
    std::unique_ptr<MovingPlatform> p(MakePlatform(2, 1, {1}, 2.0f, 100, 200, 300, 200));
    EXPECT_FLOAT_EQ(p->velX, 2.0f);
    EXPECT_EQ(p->velY, 0.0f);

    // 99 updates at 2 pixels take x from 100 to 298; the 100th lands exactly on 300 and turns
    // round.
    Step(*p, 99);
    EXPECT_FLOAT_EQ(p->exactX, 298.0f);
    EXPECT_TRUE(p->forward);

    Step(*p, 1);
    EXPECT_EQ(p->exactX, 300.0f);
    EXPECT_EQ(p->posX, 300);
    EXPECT_FALSE(p->forward);
    EXPECT_FLOAT_EQ(p->velX, -2.0f);
    // lastVelX keeps the speed of the move just made, while velX already points back toward the
    // start at 100.
    EXPECT_FLOAT_EQ(p->lastVelX, 2.0f);
    EXPECT_FLOAT_EQ(p->targetX, 100.0f);

    Step(*p, 1);
    EXPECT_FLOAT_EQ(p->exactX, 298.0f);
    EXPECT_FLOAT_EQ(p->prevX, 300.0f);
    EXPECT_FLOAT_EQ(p->lastVelX, -2.0f);
}

TEST(PlatformMotion, LeftwardPathKeepsItsOddAngleAndNoVerticalDrift)
{
    std::unique_ptr<MovingPlatform> p(MakePlatform(1, 1, {1}, 2.0f, 300, 200, 100, 200));
    // The stored angle is compared bit for bit.
    EXPECT_EQ(Bits(p->path->angle), 0x40490ED0u);
    EXPECT_FLOAT_EQ(p->velX, -2.0f);
    EXPECT_EQ(p->velY, 0.0f);

    // 100 updates at 2 pixels cover the 200 pixels exactly, with y and velY staying exactly at
    // their start values.
    Step(*p, 100);
    EXPECT_EQ(p->exactX, 100.0f);
    EXPECT_EQ(p->exactY, 200.0f);
    EXPECT_FLOAT_EQ(p->velX, 2.0f);
    EXPECT_EQ(p->velY, 0.0f);
}

TEST(PlatformMotion, DiagonalPathTurnsOnlyWhenBothAxesArrived)
{
    std::unique_ptr<MovingPlatform> p(MakePlatform(1, 1, {1}, 2.0f, 100, 100, 200, 200));
    ASSERT_GT(p->velX, 0.0f);
    ASSERT_GT(p->velY, 0.0f);

    // x reaches its target first: no turn, no snap.
    p->targetX = p->exactX + p->velX;
    p->targetY = p->exactY + 10 * p->velY;
    Step(*p, 1);
    EXPECT_TRUE(p->forward);
    EXPECT_LT(p->exactY, p->targetY);

    // Now y gets there too while x is already past.
    p->targetY = p->exactY + p->velY / 2;
    float wantX = p->targetX, wantY = p->targetY;
    Step(*p, 1);
    EXPECT_FALSE(p->forward);
    EXPECT_EQ(p->exactX, wantX);
    EXPECT_EQ(p->exactY, wantY);
    EXPECT_LT(p->velX, 0.0f);
    EXPECT_LT(p->velY, 0.0f);
}

TEST(PlatformMotion, ResetPathOnTheWayBackRestartsForward)
{
    std::unique_ptr<MovingPlatform> p(MakePlatform(1, 1, {1}, 2.0f, 100, 200, 300, 200));
    // 100 updates go out to 300, then 20 come back at 2 pixels, leaving x at 260.
    Step(*p, 120);
    ASSERT_FALSE(p->forward);
    ASSERT_FLOAT_EQ(p->exactX, 260.0f);

    p->ResetPath();
    EXPECT_EQ(p->exactX, 100.0f);
    EXPECT_EQ(p->prevX, 100.0f);
    EXPECT_EQ(p->posX, 100);
    EXPECT_TRUE(p->forward);

    Step(*p, 1);
    EXPECT_FLOAT_EQ(p->exactX, 102.0f);
}

TEST(PlatformMotion, PreviewPlatformRunsAtHalfScale)
{
    // The preview flag halves the path: (160, 96) becomes (80, 48) and 288 becomes 144. The size
    // becomes 3 × 16 by 2 × 16 and the speed 2 becomes 1, so 96 updates cover 48..144.
    std::unique_ptr<MovingPlatform> p(MakePlatform(3, 2, {1}, 2.0f, 160, 96, 160, 288, true));
    EXPECT_EQ(p->path->startX, 80.0f);
    EXPECT_EQ(p->path->startY, 48.0f);
    EXPECT_EQ(p->path->endY, 144.0f);
    EXPECT_EQ(p->pixelWidth, 48);
    EXPECT_EQ(p->pixelHeight, 32);
    EXPECT_EQ(p->velX, 0.0f);
    EXPECT_FLOAT_EQ(p->velY, 1.0f);

    Step(*p, 96);
    EXPECT_EQ(p->exactY, 144.0f);
    EXPECT_EQ(p->posX, 80);
    EXPECT_FLOAT_EQ(p->velY, -1.0f);
}

TEST(PlatformMotion, StandingPlatformComplainsEveryFrameAndStays)
{
    // At speed 0 each update prints the warning and leaves the platform where it is.
    std::unique_ptr<MovingPlatform> p(MakePlatform(1, 1, {1}, 0.0f, 100, 200, 300, 200));
    std::string out = Step(*p, 3);
    const std::string line = "Platform is not moving.  This is probably a problem!\n";
    EXPECT_EQ(out, line + line + line);
    EXPECT_EQ(p->exactX, 100.0f);
    EXPECT_TRUE(p->forward);
}

TEST(PlatformMotion, MapLoopsMoveAndResetEveryPlatform)
{
    platformtest::GiveToMap({MakePlatform(1, 1, {1}, 1.0f, 100, 100, 200, 100),
                             MakePlatform(1, 1, {1}, 2.0f, 100, 300, 100, 100)});
    // Platform 0 moves right at 1 pixel, reaching 105; platform 1 moves up from 300 at 2 pixels,
    // reaching 290.
    for (int i = 0; i < 5; i++)
        g_map.updatePlatforms();
    EXPECT_EQ(g_map.platforms[0]->posX, 105);
    EXPECT_EQ(g_map.platforms[1]->posY, 290);

    g_map.resetPlatforms();
    EXPECT_EQ(g_map.platforms[0]->posX, 100);
    EXPECT_EQ(g_map.platforms[1]->posY, 300);
    g_map.clearPlatforms();
}

class PlatformDraw : public testing::Test
{
  protected:
    void SetUp() override
    {
        gfxtest::EnsureVideo();
        tileset = platformtest::MakeTileset(32);
        // Tile 5 is painted green, and blitdest is pointed at the test surface so that draws land
        // there; TearDown sets it back to screen.
        platformtest::PaintTile(tileset, 32, 5, 0, 252, 0);
        g_map.tilesetSurfaces[0] = tileset;
        target = gfxtest::MakeSurface(640, 480, 16);
        gfxtest::Fill(target, gfxtest::BLACK);
        blitdest = target;
    }
    void TearDown() override
    {
        g_map.clearPlatforms();
        // The map's pointer is cleared before the surface is freed.
        g_map.tilesetSurfaces[0] = nullptr;
        SDL_FreeSurface(tileset);
        SDL_FreeSurface(target);
        blitdest = screen;
    }
    SDL_Surface *tileset = nullptr;
    SDL_Surface *target = nullptr;
};

TEST_F(PlatformDraw, DrawsItsTilesAroundItsCentreWithOffsetAndShake)
{
    // Two columns: tile 5 (green) and an empty cell, which stays see-through.
    platformtest::GiveToMap({MakePlatform(2, 1, {5, TILESET_EMPTY}, 1.0f, 200, 100, 300, 100)});
    const RGB green = {0, 252, 0};

    struct Case {
        int16_t ox, oy, shakeX, shakeY;
    } cases[] = {{0, 0, 0, 0}, {20, 30, 0, 0}, {0, 0, 3, -2}};
    for (const Case &c : cases) {
        gfxtest::Fill(target, gfxtest::BLACK);
        x_shake = c.shakeX;
        y_shake = c.shakeY;
        // The zero-offset cases use the call without arguments.
        if (c.ox || c.oy)
            g_map.drawPlatforms(c.ox, c.oy);
        else
            g_map.drawPlatforms();
        // Shake is zeroed again so that later draws are not displaced.
        x_shake = y_shake = 0;

        // The top-left is the centre minus half the platform: 200 - 32 = 168 and 100 - 16 = 84,
        // plus the offset and shake. The green tile fills 32 × 32 from there.
        int left = 200 - 32 + c.ox + c.shakeX, top = 100 - 16 + c.oy + c.shakeY;
        SCOPED_TRACE(testing::Message() << "offset " << c.ox << "," << c.oy << " shake " << c.shakeX);
        EXPECT_EQ(GetRGB(target, left, top), green);
        EXPECT_EQ(GetRGB(target, left + 31, top + 31), green);
        EXPECT_EQ(GetRGB(target, left - 1, top), gfxtest::BLACK);
        EXPECT_EQ(GetRGB(target, left + 32, top), gfxtest::BLACK) << "empty cell is transparent";
        EXPECT_EQ(GetRGB(target, left, top + 32), gfxtest::BLACK);
    }
}

TEST_F(PlatformDraw, PlatformWithoutSurfaceIsSkipped)
{
    MovingPlatform *broken = MakePlatform(1, 1, {5}, 1.0f, 100, 100, 200, 100);
    SDL_FreeSurface(broken->surface);
    // With its surface gone, the first platform must be skipped without printing to stderr, while
    // the second still draws.
    broken->surface = nullptr;
    platformtest::GiveToMap({broken, MakePlatform(1, 1, {5}, 1.0f, 300, 100, 400, 100)});

    testing::internal::CaptureStderr();
    g_map.drawPlatforms();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(GetRGB(target, 100, 100), gfxtest::BLACK);
    // The second platform's tile covers 284..315 by 84..115, so (300, 100) is green.
    EXPECT_EQ(GetRGB(target, 300, 100), (RGB{0, 252, 0}));
}

} // namespace
