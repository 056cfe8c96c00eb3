// The moving platform's record as the map reader builds it: path angle,
// scale, starting velocity.

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "map/map.h"
#include "map/movingplatform.h"

namespace {

// Returns the raw bit pattern of a float, so the angle checks are exact to the bit instead of
// within a tolerance. memcpy copies the bytes without reading the float through a pointer of
// another type.
uint32_t Bits(float f)
{
    uint32_t b;
    memcpy(&b, &f, sizeof b);
    return b;
}

// Allocates a columns x rows grid as one array per column (t[i] is column i). Each cell holds i +
// j, so neighbouring cells differ.
int16_t **Tiles(int columns, int rows)
{
    int16_t **t = new int16_t *[columns];
    for (int i = 0; i < columns; i++) {
        t[i] = new int16_t[rows];
        for (int j = 0; j < rows; j++)
            t[i][j] = int16_t(i + j);
    }
    return t;
}

TEST(PlatformPath, AnglesOfStraightPaths)
{
    struct Case {
        float sx, sy, ex, ey;
        uint32_t bits;
    } cases[] = {
        {0, 0, 0, 10, 0x3FC90FDAu},  // down
        {0, 10, 0, 0, 0x4096CBE4u},  // up
        {5, 5, 5, 5, 0x4096CBE4u},   // no way at all counts as up
        {0, 0, 10, 0, Bits(0.0f)},   // right
        {10, 0, 0, 0, 0x40490ED0u},  // left: 3.141529, not pi
    };
    for (const Case &c : cases) {
        // Only the angle is checked here, because the velocity does not change it; the streamed
        // coordinates name the failing case.
        MovingPlatformPath p(2, c.sx, c.sy, c.ex, c.ey);
        EXPECT_EQ(Bits(p.angle), c.bits) << c.sx << "," << c.sy << " -> " << c.ex << "," << c.ey;
    }
    // A diagonal angle is compared within a float tolerance rather than bit for bit.
    MovingPlatformPath diagonal(1, 0, 0, 10, 10);
    EXPECT_FLOAT_EQ(diagonal.angle, 0.78539819f);

    MovingPlatformPath def;
    EXPECT_EQ(def.velocity, 1.0f);
    EXPECT_EQ(Bits(def.angle), 0x3FC90FDAu);
    EXPECT_EQ(def.startX, 304.0f);
    EXPECT_EQ(def.endY, 432.0f);
}

TEST(PlatformRecord, ConstructionSetsSizeAndStartVelocity)
{
    // Three columns by two rows of 32-pixel tiles give 96 x 64, so the half width is 48. The path
    // runs from x 300 to x 100 at speed 2, so velX is -2 and the target is the end x. dstRect is
    // the centre less half the size: 300 - 48 = 252 and 200 - 32 = 168.
    MovingPlatform p(Tiles(3, 2), 3, 2, new MovingPlatformPath(2, 300, 200, 100, 200), true, false);
    EXPECT_EQ(p.pixelWidth, 96);
    EXPECT_EQ(p.pixelHeight, 64);
    EXPECT_EQ(p.halfWidth, 48);
    EXPECT_EQ(p.posX, 300);
    EXPECT_FLOAT_EQ(p.velX, -2.0f);
    EXPECT_EQ(p.velY, 0.0f); // the tiny sine of 3.141529 falls into the dead zone
    EXPECT_EQ(p.targetX, 100.0f);
    EXPECT_EQ(p.dstRect.x, 252);
    EXPECT_EQ(p.dstRect.y, 168);
    ASSERT_NE(p.surface, nullptr);
    EXPECT_EQ(p.surface->w, 96);

    // Flipping reverses both velocity parts and aims back at the start x, 300. ResetPath then
    // restores the forward direction and the first velocity.
    p.FlipDirection();
    EXPECT_FLOAT_EQ(p.velX, 2.0f);
    EXPECT_EQ(p.velY, 0.0f);
    EXPECT_EQ(p.targetX, 300.0f);
    p.ResetPath();
    EXPECT_TRUE(p.forward);
    EXPECT_FLOAT_EQ(p.velX, -2.0f);
}

TEST(PlatformRecord, PreviewPlatformsAreHalfScale)
{
    // A preview platform is half scale. Two by one tiles at 16 pixels give 32 x 16, and the
    // coordinates are halved: (160, 96) becomes (80, 48) and the end y 288 becomes 144. The
    // straight downward path at speed 2 gives velY 1.
    MovingPlatform p(Tiles(2, 1), 2, 1, new MovingPlatformPath(2, 160, 96, 160, 288), true, true);
    EXPECT_EQ(p.pixelWidth, 32);
    EXPECT_EQ(p.pixelHeight, 16);
    EXPECT_EQ(p.posX, 80);
    EXPECT_EQ(p.posY, 48);
    EXPECT_FLOAT_EQ(p.path->endY, 144.0f);
    EXPECT_FLOAT_EQ(p.velY, 1.0f);
    EXPECT_EQ(p.velX, 0.0f);
}

TEST(PlatformRecord, ClearingAMapWithoutPlatformsDoesNothing)
{
    // A fresh map has no platform array, so clearPlatforms must leave the pointer null and the
    // count at zero.
    std::unique_ptr<CMap> m(new CMap);
    m->clearPlatforms();
    EXPECT_EQ(m->platforms, nullptr);
    EXPECT_EQ(m->platformCount, 0);
}

} // namespace
