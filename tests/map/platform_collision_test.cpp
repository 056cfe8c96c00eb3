// Players and moving objects against moving platforms, through stand-ins
// that record the kills and bounces the platforms cause.

#include <memory>

#include <gtest/gtest.h>

#include "map/map.h"
#include "map/movingplatform.h"
#include "objects/object.h"
#include "platform_testkit.h"
#include "player/player.h"

using platformtest::MakePlatform;

namespace {

// Tile-set tiles 1..6 carry the collision type of their own number.
constexpr int16_t SOLID = 1, ONE_WAY = 2, ICE = 3, HAZARD = 4, HAZARD_TOP = 5, HAZARD_BOTTOM = 6;
// The tile set's empty marker, used for platform cells that hold no tile.
constexpr int16_t EMPTY = TILESET_EMPTY;

// Counts each map-hazard kill and marks the player dead, so tests can read the number of kills
// directly.
class TestPlayer : public CPlayer
{
  public:
    void KillPlayerMapHazard() override
    {
        kills++;
        state = player_dead;
    }
    int kills = 0;
};

// An object of the given size whose landing velocity each test chooses; it counts side bounces and
// hazard kills.
class TestObject : public IO_MovingObject
{
  public:
    TestObject(int16_t w, int16_t h, float landingVel)
        : IO_MovingObject(nullptr, 0, 0, 1, 0, w, h, 0, 0, 0, 0, h, w)
    {
        landingVelY = landingVel;
    }
    void SideBounce() override { sideBounces++; }
    void KillObjectMapHazard() override { kills++; }
    int sideBounces = 0;
    int kills = 0;
};

// A block whose transparency the test chooses.
class OpenBlock : public IO_Block
{
  public:
    // Sits at pixel (320, 224), which is column 10, row 7 with 32-pixel cells, the same cell the
    // side-stop test puts it in.
    explicit OpenBlock(bool transparent) : IO_Block(nullptr, 320, 224), transparent(transparent) {}
    bool isTransparent() override { return transparent; }
    bool transparent;
};

class PlatformCollision : public testing::Test
{
  protected:
    // Tiles 1..6 are typed before clearMap runs, and the map grid starts empty so that only the
    // side-stop test puts tiles or blocks into it.
    void SetUp() override
    {
        g_map.clearTileSet();
        for (int t = SOLID; t <= HAZARD_BOTTOM; t++)
            g_map.tilesetTypes[t] = t;
        g_map.clearMap();
    }
    void TearDown() override
    {
        // Frees the platforms that GiveToMap handed to the map, so none carry over into the next
        // test.
        g_map.clearPlatforms();
        g_map.clearTileSet();
    }

    // A platform standing still with its centre at (x, y).
    static std::unique_ptr<MovingPlatform> At(float x, float y, int16_t columns, int16_t rows,
                                              std::vector<int16_t> cells)
    {
        // Builds a platform whose path runs 100 pixels to the right at speed 1, then zeroes every
        // velocity so collisions see a stationary platform.
        std::unique_ptr<MovingPlatform> p(MakePlatform(columns, rows, cells, 1.0f, x, y, x + 100, y));
        p->velX = p->velY = p->lastVelX = p->lastVelY = 0.0f;
        return p;
    }

    // A falling player whose feet reach 1 pixel into the top row of a
    // platform centred at y 240 with one row (top 224).
    static void Falling(TestPlayer &pl, float x)
    {
        // prevY 195 keeps the feet above the row's top (224) last frame, which a one-way row
        // requires to hold the player, as OneWayHoldsOnlyWhatWasAboveIt shows.
        pl.exactX = pl.prevX = x;
        pl.posX = int16_t(x);
        pl.exactY = 195.0f;
        pl.prevY = 195.0f;
        pl.velY = 3.0f;
        pl.nextY = 200.0f;
        pl.inAir = true;
    }
};

TEST_F(PlatformCollision, PlayerLandsOnSolidTilesJustAboveTheRow)
{
    auto p = At(320, 240, 3, 1, {SOLID});
    TestPlayer pl;
    Falling(pl, 300);
    pl.killsInRowInAir = 2;
    pl.featherJumpCount = 1;
    pl.dropThrough = true;

    p->collide(&pl);
    EXPECT_EQ(pl.kills, 0);
    EXPECT_EQ(pl.platform, p.get());
    // Contact 2 means a landing on top, 0 a head bump and -1 no vertical contact, as the tests
    // below use them.
    EXPECT_EQ(pl.platformContactY, 2);
    // Row top = 240 - 16 = 224; the player's feet are 25 below nextY and are left 0.2 above the
    // top, so nextY = 198.8. Landing also resets the kill streak, the feather-jump count and
    // dropThrough.
    EXPECT_FLOAT_EQ(pl.nextY, 240.0f - 0.2f - 16.0f - 25.0f);
    EXPECT_FLOAT_EQ(pl.velY, 0.4f);
    EXPECT_FALSE(pl.inAir);
    EXPECT_EQ(pl.killsInRowInAir, 0);
    EXPECT_EQ(pl.featherJumpCount, 0);
    EXPECT_FALSE(pl.dropThrough);
    EXPECT_FALSE(pl.onIce);
}

TEST_F(PlatformCollision, IceUnderFootMakesTheLandingSlippery)
{
    // Left foot over column 0, right foot over column 1.
    struct Case {
        int16_t left, right;
        bool ice;
    } cases[] = {
        {ICE, ICE, true}, {ICE, EMPTY, true}, {EMPTY, ICE, true}, {ICE, SOLID, false}, {SOLID, ICE, false},
    };
    for (const Case &c : cases) {
        auto p = At(320, 240, 2, 1, {c.left, c.right});
        TestPlayer pl;
        Falling(pl, 300);
        p->collide(&pl);
        SCOPED_TRACE(testing::Message() << "tiles " << c.left << "," << c.right);
        EXPECT_EQ(pl.platform, p.get());
        EXPECT_EQ(pl.onIce, c.ice);
    }
}

TEST_F(PlatformCollision, SqueezedBetweenTwoSidesIsKilledWhicheverComesFirst)
{
    for (bool leftFirst : {true, false}) {
        // The right platform closes in from the right, the left one from the left.
        auto right = At(321 + 48, 240, 3, 1, {SOLID});
        right->lastVelX = -1.0f;
        auto left = At(300 - 48 + 1, 240, 3, 1, {SOLID});
        left->lastVelX = 1.0f;

        TestPlayer pl;
        pl.exactX = pl.prevX = 300;
        pl.posX = 300;
        pl.exactY = pl.prevY = pl.nextY = 230;
        pl.inAir = true;

        MovingPlatform *first = leftFirst ? left.get() : right.get();
        MovingPlatform *second = leftFirst ? right.get() : left.get();
        first->collide(&pl);
        SCOPED_TRACE(leftFirst ? "left platform first" : "right platform first");
        EXPECT_EQ(pl.kills, 0);
        // The first contact pushes the player out: past the left platform to 301.2 (contact 3), or
        // in front of the right one to 321 - 22 - 0.2 = 298.8 (contact 1). The second platform
        // then still overlaps and kills.
        EXPECT_EQ(pl.platformContactX, leftFirst ? 3 : 1);
        if (leftFirst)
            EXPECT_FLOAT_EQ(pl.exactX, left->exactX + 48 + 0.2f);
        else
            EXPECT_FLOAT_EQ(pl.exactX, right->exactX - 48 - 22 - 0.2f);

        second->collide(&pl);
        EXPECT_EQ(pl.kills, 1);
    }
}

TEST_F(PlatformCollision, LandingAndHeadBumpInOneFrameKills)
{
    for (bool landFirst : {true, false}) {
        // The upper row spans 204..236 and the lower 244..276; meeting both in the same frame
        // kills whichever is met first, after the first has been resolved without a kill.
        auto above = At(320, 220, 3, 1, {SOLID});
        above->lastVelY = above->velY = 2.0f;  // coming down on the player's head
        auto below = At(320, 260, 3, 1, {SOLID});

        TestPlayer pl;
        pl.exactX = pl.prevX = 310;
        pl.exactY = pl.prevY = pl.nextY = 230;
        pl.inAir = true;

        MovingPlatform *first = landFirst ? below.get() : above.get();
        MovingPlatform *second = landFirst ? above.get() : below.get();
        first->collide(&pl);
        SCOPED_TRACE(landFirst ? "landing first" : "head bump first");
        EXPECT_EQ(pl.kills, 0);
        EXPECT_EQ(pl.platformContactY, landFirst ? 2 : 0);
        second->collide(&pl);
        EXPECT_EQ(pl.kills, 1);
    }
}

TEST_F(PlatformCollision, HeadBumpPutsThePlayerBelowTheRow)
{
    auto p = At(320, 200, 3, 1, {SOLID});
    TestPlayer pl;
    pl.exactX = pl.prevX = 310;
    pl.exactY = pl.prevY = 214;
    pl.velY = -4.0f;
    pl.nextY = 210;
    pl.inAir = true;

    p->collide(&pl);
    EXPECT_EQ(pl.platformContactY, 0);
    // The row's bottom is 200 + 16 = 216, so nextY becomes 216.2; velY is set to 2 and the player
    // is not attached.
    EXPECT_FLOAT_EQ(pl.nextY, 200 + 0.2f - 16 + 32);
    EXPECT_FLOAT_EQ(pl.velY, 2.0f);
    EXPECT_EQ(pl.platform, nullptr);
}

TEST_F(PlatformCollision, ContactAcrossTheArenaEdge)
{
    // Left edge of the platform at x 5; the player's box reaches 652.
    auto p = At(5 + 48, 240, 3, 1, {SOLID});

    TestPlayer lander;
    Falling(lander, 630);
    p->collide(&lander);
    EXPECT_EQ(lander.platform, p.get());
    EXPECT_EQ(lander.platformContactY, 2);

    TestPlayer walker;
    walker.exactX = walker.prevX = 630;
    walker.posX = 630;
    walker.exactY = walker.prevY = walker.nextY = 230;
    walker.velX = 2.0f;
    walker.inAir = true;
    p->collide(&walker);
    EXPECT_EQ(walker.platformContactX, 1);
    // Put left of the platform's first column, then wrapped back in.
    EXPECT_NEAR(walker.exactX, 5 - 22 - 0.2f + 640, 1e-3);
    EXPECT_EQ(walker.posX, 622);
    EXPECT_EQ(walker.velX, 0.0f);
}

TEST_F(PlatformCollision, DropThroughOneWayUnlessSolidUnderTheOtherFoot)
{
    struct Case {
        int16_t left, right;
        bool fallsThrough;
    } cases[] = {{ONE_WAY, ONE_WAY, true}, {ONE_WAY, EMPTY, true}, {ONE_WAY, SOLID, false}};
    for (const Case &c : cases) {
        auto p = At(320, 240, 2, 1, {c.left, c.right});
        TestPlayer pl;
        Falling(pl, 300);
        pl.dropThrough = true;
        p->collide(&pl);
        SCOPED_TRACE(testing::Message() << "tiles " << c.left << "," << c.right);
        EXPECT_FALSE(pl.dropThrough);
        if (c.fallsThrough) {
            EXPECT_EQ(pl.platform, nullptr);
            EXPECT_TRUE(pl.inAir);
            // Falling through leaves the feet 0.2 below the top: nextY = 224 + 0.2 - 25 = 199.2. A
            // solid tile under the other foot holds the player instead, and dropThrough is cleared
            // either way.
            EXPECT_FLOAT_EQ(pl.nextY, 240 + 0.2f - 16 - 25);
            EXPECT_EQ(pl.platformContactY, -1);
        } else {
            EXPECT_EQ(pl.platform, p.get());
            EXPECT_EQ(pl.platformContactY, 2);
        }
    }
}

TEST_F(PlatformCollision, OneWayHoldsOnlyWhatWasAboveIt)
{
    auto p = At(320, 240, 3, 1, {ONE_WAY});
    TestPlayer pl;
    Falling(pl, 300);
    // With prevY 205 the feet were at 230, below the top at 224, so the one-way row does not catch
    // them.
    pl.prevY = 205;  // feet were already below the row's top last frame
    p->collide(&pl);
    EXPECT_EQ(pl.platform, nullptr);
    EXPECT_EQ(pl.platformContactY, -1);
}

TEST_F(PlatformCollision, HazardTilesSpareOnlyProtectedPlayers)
{
    enum Protection { none, shield, invincible };
    struct Case {
        int16_t tile;
        bool fromBelow;
        Protection protection;
        bool killed;
    } cases[] = {
        {HAZARD, false, none, true},          {HAZARD, false, shield, false},
        {HAZARD, false, invincible, false},   {HAZARD_TOP, false, none, true},
        {HAZARD_TOP, false, shield, false},   {HAZARD, true, none, true},
        {HAZARD, true, shield, false},        {HAZARD_BOTTOM, true, none, true},
        {HAZARD_BOTTOM, true, invincible, false}, {HAZARD_TOP, true, none, false},
    };
    for (const Case &c : cases) {
        auto p = At(320, 240, 3, 1, {c.tile});
        TestPlayer pl;
        if (c.fromBelow) {
            pl.exactX = pl.prevX = 310;
            // From below, the head at 250 is inside the row, which spans 224..256, while moving
            // up.
            pl.exactY = pl.prevY = 254;
            pl.velY = -4.0f;
            pl.nextY = 250;
            pl.inAir = true;
        } else {
            Falling(pl, 300);
        }
        pl.shield = c.protection == shield;
        pl.invincible = c.protection == invincible;
        p->collide(&pl);

        SCOPED_TRACE(testing::Message() << "tile " << c.tile << (c.fromBelow ? " from below" : " from above")
                                        << " protection " << c.protection);
        EXPECT_EQ(pl.kills, c.killed ? 1 : 0);
        if (!c.killed)
            EXPECT_EQ(pl.platformContactY, c.fromBelow ? 0 : 2);
    }
}

TEST_F(PlatformCollision, RisingPlayerPassesOneWayTilesAndIsNotCarried)
{
    auto p = At(320, 240, 3, 1, {ONE_WAY});
    p->lastVelY = p->velY = -1.0f;
    TestPlayer pl;
    pl.exactX = pl.prevX = 310;
    pl.exactY = pl.prevY = 250;
    pl.velY = -5.0f;
    pl.nextY = 245;
    pl.inAir = true;

    p->collide(&pl);
    EXPECT_EQ(pl.platform, nullptr);
    EXPECT_EQ(pl.platformContactY, -1);
    // Both the position and the upward speed come out unchanged, even though the platform itself
    // rises.
    EXPECT_EQ(pl.nextY, 245.0f);
    EXPECT_EQ(pl.velY, -5.0f);
}

TEST_F(PlatformCollision, WalkingOffLetsGoOfThePlatform)
{
    // A rider whose feet are over empty cells loses the platform, as does
    // one that left the platform's box altogether.
    auto p = At(320, 240, 3, 1, {SOLID, EMPTY, EMPTY});
    TestPlayer overGap;
    overGap.exactX = overGap.prevX = 310;
    overGap.exactY = overGap.prevY = overGap.nextY = 199;
    overGap.velY = 0.4f;
    overGap.platform = p.get();
    // A player spanning 310..332 stands only over column 1, which is empty, so it lets go.
    p->collide(&overGap);
    EXPECT_EQ(overGap.platform, nullptr);

    TestPlayer away;
    away.exactX = away.prevX = 100;
    away.exactY = away.prevY = away.nextY = 199;
    away.platform = p.get();
    p->collide(&away);
    EXPECT_EQ(away.platform, nullptr);

    TestPlayer onTiles;
    onTiles.exactX = onTiles.prevX = 275;
    onTiles.exactY = onTiles.prevY = onTiles.nextY = 199;
    onTiles.velY = 0.4f;
    onTiles.platform = p.get();
    // A player spanning 275..297 stands over the solid column 0 and stays attached.
    p->collide(&onTiles);
    EXPECT_EQ(onTiles.platform, p.get());
}

TEST_F(PlatformCollision, SideStopAlsoRespectsTheMap)
{
    // What the map holds in the cell at the pushed player's right edge
    // (column 10, row 7).
    enum Cell { nothing, solidTile, opaqueBlock, transparentBlock };
    struct Case {
        Cell cell;
        float x;
    } cases[] = {{nothing, 321 - 22 - 0.2f},
                 {solidTile, 32 * 10 - 22 - 0.2f},
                 {opaqueBlock, 32 * 10 - 22 - 0.2f},
                 {transparentBlock, 321 - 22 - 0.2f}};
    for (const Case &c : cases) {
        g_map.clearMap();
        OpenBlock opaque(false), seeThrough(true);
        g_map.blockGrid[10][7] = c.cell == opaqueBlock ? &opaque : c.cell == transparentBlock ? &seeThrough : nullptr;
        if (c.cell == solidTile)
            g_map.tileTypeGrid[10][7] = tile_solid;

        auto p = At(321 + 48, 240, 3, 1, {SOLID});
        p->lastVelX = -1.0f;
        TestPlayer pl;
        pl.exactX = pl.prevX = 300;
        pl.exactY = pl.prevY = pl.nextY = 230;
        pl.inAir = true;
        p->collide(&pl);
        // Clears the pointer before the local blocks go out of scope at the end of the iteration,
        // so the map is not left pointing at them.
        g_map.blockGrid[10][7] = nullptr;

        SCOPED_TRACE(testing::Message() << "cell " << c.cell);
        EXPECT_EQ(pl.platformContactX, 1);
        EXPECT_FLOAT_EQ(pl.exactX, c.x);
        EXPECT_FLOAT_EQ(pl.prevX, p->exactX + 10);
    }
}

TEST_F(PlatformCollision, ObjectTurnsBackAtAPlatformSide)
{
    struct Case {
        int16_t tile;
        bool stops;
    } cases[] = {{SOLID, true}, {ICE, true}, {HAZARD_TOP, true}, {HAZARD_BOTTOM, true}, {HAZARD, false},
                 {ONE_WAY, false}};
    for (const Case &c : cases) {
        // The platform's left edge is at 378 - 48 = 330, and the 16-wide object spanning 315..331
        // overlaps it by one pixel.
        auto p = At(330 + 48, 240, 3, 1, {c.tile});
        TestObject o(16, 16, 0.4f);
        o.exactX = o.prevX = 315;
        o.posX = 315;
        o.exactY = o.prevY = o.nextY = 230;
        o.velX = 2.0f;
        o.inAir = true;

        p->collide(&o);
        SCOPED_TRACE(testing::Message() << "tile " << c.tile);
        EXPECT_EQ(o.kills, 0);
        EXPECT_EQ(o.sideBounces, c.stops ? 1 : 0);
        EXPECT_EQ(o.velX, c.stops ? -2.0f : 2.0f);
        EXPECT_EQ(o.platformContactX, c.stops ? 1 : -1);
        if (c.stops)
            EXPECT_FLOAT_EQ(o.exactX, 330 - 16 - 0.2f);
    }
}

TEST_F(PlatformCollision, BouncingObjectLandsButIsNotCarried)
{
    struct Case {
        float landingVel;
        bool carried;
    } cases[] = {{0.4f, true}, {-5.0f, false}};
    for (const Case &c : cases) {
        auto p = At(320, 240, 3, 1, {SOLID});
        TestObject o(16, 16, c.landingVel);
        o.exactX = o.prevX = 300;
        o.exactY = o.prevY = 204;
        o.velY = 3.0f;
        o.nextY = 209;
        o.inAir = true;

        p->collide(&o);
        SCOPED_TRACE(testing::Message() << "landing speed " << c.landingVel);
        EXPECT_EQ(o.platformContactY, 2);
        EXPECT_FLOAT_EQ(o.velY, c.landingVel);
        // Top 224 minus the object's 16-pixel height and a 0.2 gap gives 207.8. velY takes the
        // chosen landing speed, and only the non-bouncing speed leaves the object attached.
        EXPECT_FLOAT_EQ(o.nextY, 240 - 0.2f - 16 - 16);
        EXPECT_FALSE(o.inAir);
        EXPECT_EQ(o.platform, c.carried ? p.get() : nullptr);
    }
}

TEST_F(PlatformCollision, ObjectCrushedBetweenTwoPlatforms)
{
    auto right = At(321 + 48, 240, 3, 1, {SOLID});
    right->lastVelX = -1.0f;
    auto left = At(305 - 48 + 1, 240, 3, 1, {SOLID});
    left->lastVelX = 1.0f;
    TestObject o(16, 16, 0.4f);
    o.exactX = o.prevX = 305;
    o.exactY = o.prevY = o.nextY = 230;
    o.inAir = true;

    // As with players, the first platform resolves the overlap and the second, still overlapping,
    // crushes the object.
    right->collide(&o);
    EXPECT_EQ(o.kills, 0);
    left->collide(&o);
    EXPECT_EQ(o.kills, 1);
}

TEST_F(PlatformCollision, FootTilesOfTheStoodOnPlatform)
{
    auto p = At(320, 240, 2, 1, {ICE, ONE_WAY});
    struct Case {
        float x, nextY;
        TileType left, right;
    } cases[] = {
        {300, 199, tile_ice, tile_one_way},
        {280, 199, tile_passable, tile_ice},   // left foot off the platform
        {300, 180, tile_passable, tile_passable},  // feet above it
    };
    for (const Case &c : cases) {
        TestPlayer pl;
        pl.exactX = c.x;
        pl.nextY = c.nextY;
        // The outputs start as tile_solid, so a passable result proves that the call wrote them.
        TileType l = tile_solid, r = tile_solid;
        p->gettiletypes(&pl, &l, &r);
        SCOPED_TRACE(testing::Message() << "x " << c.x << " nextY " << c.nextY);
        EXPECT_EQ(l, c.left);
        EXPECT_EQ(r, c.right);
    }
}

TEST_F(PlatformCollision, MapPassStopsAtTheFirstKill)
{
    // Both platforms would land the player; the first one's hazard kills.
    platformtest::GiveToMap(
        {MakePlatform(3, 1, {HAZARD}, 1.0f, 320, 240, 420, 240), MakePlatform(3, 1, {SOLID}, 1.0f, 320, 240, 420, 240)});
    // Only lastVelX and lastVelY are zeroed; the platforms keep their path speed.
    for (int16_t i = 0; i < g_map.platformCount; i++)
        g_map.platforms[i]->lastVelX = g_map.platforms[i]->lastVelY = 0.0f;

    TestPlayer pl;
    Falling(pl, 300);
    g_map.movingPlatformCollision(&pl);
    EXPECT_EQ(pl.kills, 1);
    // The hazard platform comes first; the pass ends at the kill, so the solid platform never
    // attaches the player.
    EXPECT_EQ(pl.platform, nullptr);

    TestObject o(16, 16, 0.4f);
    o.exactX = o.prevX = 300;
    o.exactY = o.prevY = 204;
    o.velY = 3.0f;
    o.nextY = 209;
    o.inAir = true;
    g_map.movingPlatformCollision(&o);
    EXPECT_EQ(o.kills, 0);
    // The same pair does not kill a landing object; it lands with contact 2.
    EXPECT_EQ(o.platformContactY, 2);
}

} // namespace
