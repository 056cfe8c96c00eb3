// A player against the map, on a test arena compiled by the map compiler:
// the arena's wrap, falling out at the bottom, one-way floors, head bumps,
// hazard tiles, crushing platforms, the spawn push-out and warps.

#include <unistd.h>

#include "map/movingplatform.h"
#include "map/platform_testkit.h"
#include "player_testkit.h"
#include "support/process_runner.h"

namespace {

using playertest::World;

// Ledge of one-way tiles (columns 2..5, row 4), a ceiling (8..10, row 6),
// a wall (0..5, rows 11..12), the floor (rows 13..14) and three warp
// connections entered downwards through the floor: 1 comes out sideways
// from the wall, 2 upwards out of the floor, 3 downwards out of the
// ceiling.
const char *const kArena =
    "# player collision test arena\n"
    "tile # 33 solid\n"
    "tile = 64 one_way\n"
    "layer 1\n"
    "\n\n\n\n"
    "..====\n"
    "\n"
    "........###\n"
    "\n\n\n\n"
    "######\n"
    "######\n"
    "####################\n"
    "####################\n"
    "warp 12 13 up 1 2\n"
    "warp 5 11 right 1 2\n"
    "warp 16 13 up 2 2\n"
    "warp 8 13 up 2 2\n"
    "warp 2 13 up 3 2\n"
    "warp 8 6 down 3 2\n";

class MapCollision : public World
{
  protected:
    static void SetUpTestSuite()
    {
        dir = testsupport::MakeTempDir();
        playertest::CompileArena(kArena, dir);
    }
    static void TearDownTestSuite() { testsupport::RemoveTree(dir); }

    void SetUp() override
    {
        World::SetUp();
        ASSERT_TRUE(g_map.loadMap(dir + "/arena.map", read_full));
        for (auto &column : g_map.blockGrid)
            for (IO_Block *&b : column)
                b = nullptr;
    }
    void TearDown() override
    {
        g_map.clearPlatforms();
        World::TearDown();
    }

    // One physical step, as move makes it.
    static void Step(CPlayer &p)
    {
        p.prevX = p.exactX;
        p.prevY = p.exactY;
        p.collision_detection_map();
    }

    // Solid cells at the corners of a box over columns 3-4, rows 3-4:
    // 1 top-left, 2 top-right, 4 bottom-left, 8 bottom-right.
    static void FillCorners(int mask)
    {
        Tiles(3, 3, (mask & 1) ? tile_solid : tile_passable);
        Tiles(4, 3, (mask & 2) ? tile_solid : tile_passable);
        Tiles(3, 4, (mask & 4) ? tile_solid : tile_passable);
        Tiles(4, 4, (mask & 8) ? tile_solid : tile_passable);
    }

    static std::string dir;
};
std::string MapCollision::dir;

// The grids are indexed column first, then row. The ledge at row 4 puts cell [3][4] inside columns
// 2..5, and cell [9][6] lies inside the ceiling. The opening of connection 1 at column 5, row 11
// spans two rows, so its lower cell at row 12 carries warp_right as well. Each of the six warp
// lines adds one exit.
TEST_F(MapCollision, ArenaAsCompiled)
{
    EXPECT_EQ(g_map.tileTypeGrid[3][4], tile_one_way);
    EXPECT_EQ(g_map.tileTypeGrid[9][6], tile_solid);
    EXPECT_EQ(g_map.tileTypeGrid[0][13], tile_solid);
    EXPECT_EQ(g_map.warpGrid[12][13].direction, warp_up);
    EXPECT_EQ(g_map.warpGrid[5][12].direction, warp_right);
    EXPECT_EQ(g_map.warpExitCount, 6);
}

// Going right, 630 + 15 = 645 wraps to 645 - 640 = 5, and prevX moves by the same 640 to -10, so
// the step still measures 15. Going back, 5 - 10 = -5 wraps to 635, and prevX becomes 645.
TEST_F(MapCollision, WrapsAt640ShiftingThePreviousX)
{
    auto p = ReadyPlayer(630.0f, 100.0f);
    p->velX = 15.0f;
    Step(*p);
    EXPECT_FLOAT_EQ(p->exactX, 5.0f);
    EXPECT_EQ(p->posX, 5);
    EXPECT_FLOAT_EQ(p->prevX, 630.0f - 640.0f);

    p->velX = -10.0f;
    Step(*p);
    EXPECT_FLOAT_EQ(p->exactX, 635.0f);
    EXPECT_FLOAT_EQ(p->prevX, 5.0f + 640.0f);
}

TEST_F(MapCollision, OutAtTheBottomBackAtTheTopKeepingSpeed)
{
    // The fourth argument spans two columns, so cells 18-19 of both floor rows open into a hole.
    // The box at x 580 reaches only to 602, inside that hole.
    Tiles(18, 13, tile_passable, 2);
    Tiles(18, 14, tile_passable, 2);
    auto p = ReadyPlayer(580.0f, 440.0f);
    p->velY = 18.0f;
    p->velX = 2.0f;
    p->inAir = true;
    Step(*p);
    // Starting at y 440 with velY 18, the player falls out past the bottom. He comes back at y
    // -25, with prevY one pixel above that and both speeds kept.
    EXPECT_EQ(p->posY, -25);
    EXPECT_FLOAT_EQ(p->exactY, -25.0f);
    EXPECT_FLOAT_EQ(p->prevY, -26.0f);
    EXPECT_FLOAT_EQ(p->velY, 18.0f);
    EXPECT_FLOAT_EQ(p->velX, 2.0f);

    // Above y -25 nothing is touched; gravity still pulls.
    auto q = ReadyPlayer(100.0f, -60.0f);
    // These solid cells sit under q's column, yet the box spans -65..-40 and stays above row 0.
    // Only gravity acts, so -5 + 0.4 gives -4.6.
    Tiles(3, 0, tile_solid, 2);
    q->velY = -5.0f;
    Step(*q);
    EXPECT_FLOAT_EQ(q->exactY, -65.0f);
    EXPECT_FLOAT_EQ(q->velY, -4.6f);
}

TEST_F(MapCollision, OneWayFloors)
{
    // The ledge row is 4, so its standing height is the y of a box resting on top of row 4.
    const float ledge = StandingY(4);
    // Landing from above.
    auto p = ReadyPlayer(100.0f, ledge - 3.0f);
    p->inAir = true;
    p->velY = 5.0f;
    Step(*p);
    // Moving 5 from three pixels above snaps the player onto the ledge. His speed is set to the
    // settled value 0.4 and inAir is cleared.
    EXPECT_FLOAT_EQ(p->exactY, ledge);
    EXPECT_FLOAT_EQ(p->velY, 0.4f);
    EXPECT_FALSE(p->inAir);

    // Rising through it from below.
    auto q = ReadyPlayer(100.0f, 140.0f);
    q->velY = -8.0f;
    Step(*q);
    // A one-way tile stops nothing from below, so 140 - 8 = 132 goes straight through.
    EXPECT_FLOAT_EQ(q->exactY, 132.0f);
    EXPECT_FLOAT_EQ(q->velY, -7.6f);

    // Dropping through it...
    auto r = ReadyPlayer(100.0f, ledge);
    r->velY = 0.4f;
    r->dropThrough = true;
    Step(*r);
    Step(*r);
    Step(*r);
    // With dropThrough set, three steps take the player below the ledge surface and into the air.
    EXPECT_GT(r->exactY, ledge + 0.4f);
    EXPECT_TRUE(r->inAir);

    // ...unless the tile under the other foot is firm.
    Tiles(6, 4, tile_solid);
    // At x 180 the box spans 180..202, over column 5 (one-way) and column 6 (now solid). The solid
    // cell holds him up, so the drop is refused.
    auto s = ReadyPlayer(5 * 32 + 20.0f, ledge);
    s->velY = 0.4f;
    s->dropThrough = true;
    Step(*s);
    EXPECT_FLOAT_EQ(s->exactY, ledge);
    EXPECT_FALSE(s->inAir);
}

TEST_F(MapCollision, HeadBumpReversesAtHalfSpeed)
{
    // At x 266 the box lies in column 8, under the ceiling row 6 (192..224). Rising 8 from 226
    // puts its top at 218, inside that row.
    auto p = ReadyPlayer(8 * 32 + 10.0f, 226.0f);
    p->velY = -8.0f;
    p->inAir = true;
    Step(*p);
    // He is put back at 224.2, just under the ceiling, and -8 turns into +4. prevY is set one
    // pixel above the new y.
    EXPECT_FLOAT_EQ(p->exactY, 7 * 32 + 0.2f);
    EXPECT_FLOAT_EQ(p->velY, 4.0f);
    EXPECT_FLOAT_EQ(p->prevY, 7 * 32 + 0.2f - 1.0f);
}

TEST_F(MapCollision, LandingOnIce)
{
    Tiles(10, 10, tile_ice);
    Tiles(11, 10, tile_solid);
    // The main column decides: the ice one, or the solid one once the
    // middle of the box is past the ice column's edge.
    const struct {
        float x;
        bool ice;
    } cases[] = {{10 * 32 + 2.0f, true}, {10 * 32 + 20.0f, true}, {10 * 32 + 28.0f, false}};
    for (const auto &c : cases) {
        auto p = ReadyPlayer(c.x, StandingY(10) - 2.0f);
        p->velY = 3.0f;
        p->inAir = true;
        Step(*p);
        EXPECT_FALSE(p->inAir);
        EXPECT_EQ(p->onIce, c.ice) << c.x;
    }
}

// One hazard run: the tile type, how the player meets the cell at column 10, row 8, and whether an
// unshielded, vulnerable player dies.
struct HazardCase {
    TileType type;
    const char *contact;  // "side", "land", "head"
    bool kills;           // for an unprotected player
};

TEST_F(MapCollision, HazardMatrix)
{
    // A plain hazard kills from every side, hazard_top only when landed on, and hazard_bottom only
    // when hit from below. Each of the nine cases runs three times: unprotected, with a shield,
    // and invincible.
    const HazardCase cases[] = {
        {tile_hazard, "side", true},         {tile_hazard, "land", true},        {tile_hazard, "head", true},
        {tile_hazard_top, "side", false},    {tile_hazard_top, "land", true},    {tile_hazard_top, "head", false},
        {tile_hazard_bottom, "side", false}, {tile_hazard_bottom, "land", false}, {tile_hazard_bottom, "head", true},
    };
    for (const HazardCase &c : cases) {
        for (int protection = 0; protection < 3; protection++) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.contact << ", protection " << protection);
            // Reset for each run, so a count of exactly 1 belongs to this run alone.
            mode.selfKills = 0;
            Tiles(10, 8, c.type);
            std::unique_ptr<CPlayer> p;
            const std::string contact = c.contact;
            if (contact == "side") {
                // The box's right edge starts one pixel short of the cell at 320, so a step of 3
                // enters it. If he survives, he is pushed back to 320 - 22 - 0.2.
                p = ReadyPlayer(10 * 32 - 22 - 1.0f, 8 * 32 + 2.0f);
                p->velX = 3.0f;
            } else if (contact == "land") {
                p = ReadyPlayer(10 * 32 + 5.0f, StandingY(8) - 3.0f);
                p->velY = 4.0f;
            } else {
                // At 290 the box's top sits just under row 8 (256..288), and rising 6 puts the
                // head into the cell. If he survives, it stops him at 288.2.
                p = ReadyPlayer(10 * 32 + 5.0f, 9 * 32 + 2.0f);
                p->velY = -6.0f;
            }
            p->inAir = true;
            p->shield = protection == 1;
            p->invincible = protection == 2;
            Step(*p);
            const bool dies = c.kills && protection == 0;
            EXPECT_EQ(mode.selfKills, dies ? 1 : 0);
            if (!dies) {
                // Otherwise the tile stops the player like a wall.
                if (contact == "side")
                    EXPECT_FLOAT_EQ(p->exactX, 10 * 32 - 22 - 0.2f);
                else if (contact == "land")
                    EXPECT_FLOAT_EQ(p->exactY, StandingY(8));
                else
                    EXPECT_FLOAT_EQ(p->exactY, 9 * 32 + 0.2f);
            }
            // The cell is set again on the next pass. Clearing it here leaves no hazard behind
            // after the last run.
            Tiles(10, 8, tile_passable);
        }
    }
}

TEST_F(MapCollision, PlatformPressingOnTheFloorCrushes)
{
    // Platform tiles drawn from tileset index 1 count as solid for this test.
    g_map.tilesetTypes[1] = tile_solid;
    // The solid floor under the player, columns 9-10 of row 8, which the platform presses him
    // against.
    Tiles(9, 8, tile_solid, 2);
    MovingPlatform *above = platformtest::MakePlatform(3, 1, {1}, 1.0f, 320, 220, 320, 400);
    // Both the current and last vertical speed are 2, downward, so the platform counts as closing
    // on the player.
    above->lastVelY = above->velY = 2.0f;  // coming down on the player's head
    above->velX = above->lastVelX = 0.0f;
    platformtest::GiveToMap({above});
    auto p = ReadyPlayer(310.0f, StandingY(8));
    p->velY = 0.4f;
    Step(*p);
    // Caught between the falling platform and the floor, the player dies once, counted as a self
    // kill.
    EXPECT_EQ(mode.selfKills, 1);
}

TEST_F(MapCollision, CheckSidesPushesOutOfEveryCornerMask)
{
    // The box at (110, 110) covers columns 3 and 4, rows 3 and 4.
    const float up = 4 * 32 - 25 - 0.2f, down = 4 * 32 + 0.2f;
    const float left = 4 * 32 - 22 - 0.2f, right = 4 * 32 + 0.2f;
    struct Case {
        int mask;  // 1 top-left, 2 top-right, 4 bottom-left, 8 bottom-right
        float x, y;
    };
    // The box lies mostly in the left column (110 + 10 < 128).
    const Case cases[] = {
        {0, 110, 110},       {1, 110, down},       {2, left, 110},      {3, 110, down},
        {4, 110, up},        {5, right, 110},      {6, left, up},       {7, right, down},
        {8, left, 110},      {9, left, down},      {10, left, 110},     {11, left, down},
        {12, 110, up},       {13, right, up},      {14, left, up},      {15, 110, 5 * 32 + 0.2f},
    };
    // Each mask is checked from the same start. With mask 15 every corner is blocked, so the box
    // leaves through the bottom of row 4 to 160.2.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mask);
        FillCorners(c.mask);
        auto p = ReadyPlayer(110.0f, 110.0f);
        // Only the push-out is called here, with no movement step first, so the result depends on
        // where the box is and which corners are solid.
        p->collision_detection_checksides();
        EXPECT_FLOAT_EQ(p->exactX, c.x);
        EXPECT_FLOAT_EQ(p->exactY, c.y);
        // posX and posY must follow exactX and exactY, cut to whole pixels.
        EXPECT_EQ(p->posX, int16_t(c.x));
        EXPECT_EQ(p->posY, int16_t(c.y));
    }
}

TEST_F(MapCollision, CheckSidesWithTheBoxMostlyInTheRightColumn)
{
    // At x 120 the box covers 120..142: 8 pixels left of 128, 14 right.
    const float up = 4 * 32 - 25 - 0.2f, down = 4 * 32 + 0.2f, right = 4 * 32 + 0.2f;
    struct Case {
        int mask;
        float x, y;
    };
    const Case cases[] = {{1, right, 110}, {2, 120, down}, {4, right, 110}, {8, 120, up},
                          {6, right, down}, {9, right, up}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mask);
        FillCorners(c.mask);
        auto p = ReadyPlayer(120.0f, 110.0f);
        p->collision_detection_checksides();
        EXPECT_FLOAT_EQ(p->exactX, c.x);
        EXPECT_FLOAT_EQ(p->exactY, c.y);
    }
}

// ---- warps ----

class Warps : public MapCollision
{
  protected:
    // A player standing on the opening of connection 2 (columns 16-17).
    std::unique_ptr<CPlayer> OnWarp(float x = 16 * 32 + 10.0f)
    {
        // Standing on row 13 with the settled velY of 0.4. By default the box lies in column 16.
        auto p = ReadyPlayer(x, StandingY(13));
        p->velY = 0.4f;
        return p;
    }
};

TEST_F(Warps, EntryNeedsBothCellsOneUnlockedConnectionTheKeyAndAnExit)
{
    struct Case {
        const char *name;
        bool down;
        bool locked;
        bool frozen;
        int16_t otherCellConnection;  // connection of the cell under the right foot
        int16_t bothConnections;      // -1: as compiled
        bool enters;
    };
    const Case cases[] = {
        {"as built", true, false, false, 2, -1, true},
        {"Down not held", false, false, false, 2, -1, false},
        {"locked", true, true, false, 2, -1, false},
        {"frozen by a clock", true, false, true, 2, -1, false},
        {"two connections", true, false, false, 3, -1, false},
        {"connection without exit", true, false, false, 7, 7, false},
        {"connection past 9", true, false, false, 12, 12, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case edits warp cells, and entering locks connection 2, so the map is reloaded for
        // every case.
        ASSERT_TRUE(g_map.loadMap(dir + "/arena.map", read_full));
        for (bool &locked : g_map.warpLocked)
            locked = false;
        // -1 leaves the left cell as compiled. The right cell, column 17, is always overwritten.
        if (c.bothConnections >= 0)
            g_map.warpGrid[16][13].connection = c.bothConnections;
        g_map.warpGrid[17][13].connection = c.otherCellConnection;
        g_map.warpLocked[2] = c.locked;
        // A team clock with clockFreeze set counts as frozen. Team -1 clears the clock.
        game_values.clockTeam = c.frozen ? 1 : -1;
        game_values.clockFreeze = c.frozen;
        // With a lock time other than zero, a successful entry locks connection 2. The next test
        // covers zero.
        game_values.warpLockTime = 186;
        sfx_pipe.playCount = 0;
        // At x 532 the box spans 532..554, so both feet stand over columns 16 and 17.
        auto p = OnWarp(16 * 32 + 20.0f);
        Hold(0, gamekey_down, c.down);
        Step(*p);
        EXPECT_EQ(p->state == player_enterwarpdown, c.enters);
        EXPECT_EQ(sfx_pipe.playCount, c.enters ? 1 : 0);
        if (c.enters) {
            EXPECT_TRUE(g_map.warpLocked[2]);
            // The warp plane is the top of row 13, the y where the opening begins.
            EXPECT_EQ(p->warpPlane, 13 * 32);
            EXPECT_EQ(p->warpConnection, 2);
        } else {
            // The cells act as their tiles.
            EXPECT_FLOAT_EQ(p->exactY, StandingY(13));
            EXPECT_EQ(g_map.warpLocked[2], c.locked);
        }
        ReleaseAll();
    }
}

TEST_F(Warps, WarpLocksOffLeaveTheConnectionOpen)
{
    // With lock time 0 the player still enters, but the connection stays unlocked.
    game_values.warpLockTime = 0;
    auto p = OnWarp();
    Hold(0, gamekey_down);
    Step(*p);
    EXPECT_EQ(p->state, player_enterwarpdown);
    EXPECT_FALSE(g_map.warpLocked[2]);
}

TEST_F(Warps, TravelTimesAndExitSpeeds)
{
    struct Case {
        // Connection 2 is entered at columns 16 and 8 and comes out upward at 16. Connection 1 is
        // entered at 12 and comes out of the wall facing right. Connection 3 is entered at 2 and
        // comes out downward from the ceiling at 8.
        int16_t column;  // first column of the opening entered
        int32_t exitState;
        int exitFrames;
        float velX, velY;
    };
    const Case cases[] = {
        {16, player_exitwarpup, 30, 0.0f, -4.0f},
        {12, player_exitwarpright, 28, 1.0f, 1.0f},
        {2, player_exitwarpdown, 29, 0.0f, 1.1f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        // A shield time other than zero means the player comes out of the warp shielded.
        game_values.shieldTime = 62;
        auto p = OnWarp(c.column * 32 + 10.0f);
        Hold(0, gamekey_down);
        Frames(*p, 1);
        ASSERT_EQ(p->state, player_enterwarpdown);
        ReleaseAll();
        const int16_t enteredAt = p->posY;

        int entering = 0;
        // The cap of 100 frames keeps a broken warp from looping forever. Entering should take 30
        // frames.
        while (p->state == player_enterwarpdown && entering < 100) {
            p->move();
            entering++;
        }
        EXPECT_EQ(entering, 30);
        EXPECT_EQ(p->state, c.exitState);
        EXPECT_GT(enteredAt, 13 * 32 - PLAYER_BOX_HEIGHT - 2);
        EXPECT_TRUE(p->shield);
        EXPECT_FLOAT_EQ(p->velX, c.velX);
        EXPECT_FLOAT_EQ(p->velY, c.velY);

        int leaving = 0;
        while (p->state != player_ready && leaving < 100) {
            p->move();
            leaving++;
        }
        EXPECT_EQ(leaving, c.exitFrames);
        if (c.exitState == player_exitwarpup)
            EXPECT_LT(p->velY, 0.0f);  // still rising
    }
}

TEST_F(Warps, SidewaysEntryWithTheDirectionKey)
{
    // The opening of connection 1 in the wall faces right: walk left into it.
    auto p = ReadyPlayer(6 * 32 + 1.0f, 11 * 32 + 4.0f);
    p->velX = -2.0f;
    Hold(0, gamekey_left);
    Step(*p);
    EXPECT_EQ(p->state, player_enterwarpleft);
    // Entering sideways sets the horizontal speed to exactly -1, whatever the player came in with.
    EXPECT_FLOAT_EQ(p->velX, -1.0f);
    EXPECT_EQ(p->warpPlane, p->posX);
    EXPECT_EQ(p->posY, 11 * 32 + 4);
}

} // namespace
