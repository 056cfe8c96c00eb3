// A dead body falling onto the map: the columns under its sides, what stops
// it, how long it lies.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/eyecandy_effects.h"
#include "map/map.h"
#include "objects/object.h"

namespace {

// A block whose transparency the test sets.
class TestBlock : public IO_Block
{
  public:
    explicit TestBlock(bool transparent) : IO_Block(nullptr, 0, 0), transparent_(transparent) {}
    bool isTransparent() override { return transparent_; }

  private:
    bool transparent_;
};

class CorpseTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        g_map.clearMap();
        for (auto &column : g_map.blockGrid)
            for (IO_Block *&b : column)
                b = nullptr;
    }
    void TearDown() override { SetUp(); }

    // Falls until it lands or dies; returns the number of updates.
    static int Fall(EC_Corpse &c)
    {
        int n = 0;
        while (!c.dead && c.velY != 0.0f && n < 1000) {
            c.update();
            n++;
        }
        return n;
    }
};

TEST_F(CorpseTest, SideColumnsWrapAcrossTheArenaIntoTheGrid)
{
    struct Case { float x; int16_t left, right; };
    const Case cases[] = {
        {-10.0f, 19, 0},   // left side at 635, right side at 17
        {-5.0f, 0, 0},
        {0.0f, 0, 0},
        {100.0f, 3, 3},
        {612.9f, 19, 19},
        {613.0f, 19, 0},   // right side at 640 wraps to 0
        {630.0f, 19, 0},
        {700.0f, 2, 2},    // far right: still a real column
        {-700.0f, 19, 19}, // far left too
    };
    for (const Case &tc : cases) {
        EC_Corpse c(nullptr, tc.x, 0.0f, 0);
        EXPECT_EQ(c.leftColumn, tc.left) << "x " << tc.x;
        EXPECT_EQ(c.rightColumn, tc.right) << "x " << tc.x;
        EXPECT_GE(c.leftColumn, 0);
        EXPECT_LT(c.leftColumn, MAPWIDTH);
        EXPECT_GE(c.rightColumn, 0);
        EXPECT_LT(c.rightColumn, MAPWIDTH);
    }
}

TEST_F(CorpseTest, LandsOnSolidAndHazardTilesButNotOnPassable)
{
    struct Case { int32_t type; bool lands; };
    const Case cases[] = {
        {tile_passable, false}, {tile_solid, true}, {tile_ice, true}, {tile_hazard, true},
        {tile_hazard_top, true}, {tile_hazard_bottom, true},
    };
    for (const Case &tc : cases) {
        SetUp();
        g_map.tileTypeGrid[3][10] = tc.type;  // under the right side only
        EC_Corpse c(nullptr, 70.0f, 0.0f, 0);
        ASSERT_EQ(c.rightColumn, 3);
        Fall(c);
        if (tc.lands) {
            EXPECT_FALSE(c.dead) << "type " << tc.type;
            EXPECT_FLOAT_EQ(c.exactY, 9 * 32.0f) << "type " << tc.type;
        } else {
            EXPECT_TRUE(c.dead) << "type " << tc.type;
        }
    }
}

TEST_F(CorpseTest, OpaqueBlockStopsTheBodyATransparentOneLetsItThrough)
{
    TestBlock opaque(false), clear(true);

    g_map.blockGrid[19][12] = &opaque;  // under the wrapped left side
    EC_Corpse onBlock(nullptr, -10.0f, 100.0f, 0);
    Fall(onBlock);
    EXPECT_FALSE(onBlock.dead);
    EXPECT_EQ(onBlock.velY, 0.0f);
    EXPECT_FLOAT_EQ(onBlock.exactY, 11 * 32.0f);

    g_map.blockGrid[19][12] = &clear;
    EC_Corpse through(nullptr, -10.0f, 100.0f, 0);
    Fall(through);
    EXPECT_TRUE(through.dead);
}

TEST_F(CorpseTest, OneWayTileCatchesOnlyABodyComingFromAbove)
{
    g_map.tileTypeGrid[5][8] = tile_one_way;  // top at y 256

    EC_Corpse fromAbove(nullptr, 160.0f, 0.0f, 0);
    Fall(fromAbove);
    EXPECT_FALSE(fromAbove.dead);
    EXPECT_FLOAT_EQ(fromAbove.exactY, 7 * 32.0f);

    // Its feet already below the tile's top: it drops through.
    EC_Corpse inside(nullptr, 160.0f, 230.0f, 0);
    Fall(inside);
    EXPECT_TRUE(inside.dead);

    // ... unless something solid lies under its other side.
    g_map.tileTypeGrid[6][8] = tile_solid;
    EC_Corpse besideSolid(nullptr, 170.0f, 230.0f, 0);
    ASSERT_EQ(besideSolid.leftColumn, 5);
    ASSERT_EQ(besideSolid.rightColumn, 6);
    Fall(besideSolid);
    EXPECT_FALSE(besideSolid.dead);
    EXPECT_FLOAT_EQ(besideSolid.exactY, 7 * 32.0f);
}

TEST_F(CorpseTest, FallsWithCappedGravityAndDiesAtTheBottomWithoutLying)
{
    EC_Corpse c(nullptr, 300.0f, -100.0f, 64);
    std::vector<float> ys;
    for (int i = 0; i < 3; i++) {
        c.update();
        ys.push_back(c.exactY);
    }
    EXPECT_FLOAT_EQ(ys[0], -99.0f);
    EXPECT_FLOAT_EQ(ys[1], -97.6f);
    EXPECT_FLOAT_EQ(ys[2], -95.8f);

    int n = Fall(c);
    EXPECT_TRUE(c.dead);
    EXPECT_LE(c.velY, 20.0f);
    EXPECT_GE(static_cast<int>(c.exactY + c.velY + 32), 480);  // died before moving there
    EXPECT_GT(n, 0);
}

TEST_F(CorpseTest, LiesFor200UpdatesAndIsDeadAtThe201st)
{
    g_map.tileTypeGrid[10][14] = tile_solid;
    EC_Corpse c(nullptr, 320.0f, 13 * 32.0f - 0.5f, 0);
    Fall(c);
    ASSERT_FALSE(c.dead);
    ASSERT_EQ(c.velY, 0.0f);

    for (int n = 1; n <= 200; n++) {
        c.update();
        ASSERT_FALSE(c.dead) << "update " << n;
    }
    c.update();
    EXPECT_TRUE(c.dead);

    // Once lying it never falls again, even when the ground goes.
    EC_Corpse lying(nullptr, 320.0f, 13 * 32.0f - 0.5f, 0);
    Fall(lying);
    g_map.tileTypeGrid[10][14] = tile_passable;
    lying.update();
    EXPECT_FLOAT_EQ(lying.exactY, 13 * 32.0f);
}

}  // namespace
