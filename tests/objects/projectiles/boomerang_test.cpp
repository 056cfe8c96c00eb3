// The boomerang: its three flights, the catch, the charges of a limited
// boomerang, the detonation and the end of a flight.

#include <gtest/gtest.h>

#include "objects/carried/carried_testkit.h"
#include "objects/projectiles/boomerang.h"

namespace {

using objtest::Players;

class BoomerangTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        // Base set-up first, so containers, map and seed are reset before the boomerang options
        // are set.
        ObjectsTest::SetUp();
        objtest::MakeCarriedSheets();
        game_values.boomerangStyle = boomerangstyle_flat;
        // A limit of 0 means unlimited charges, as the first test's weapon check shows.
        game_values.boomerangLimit = 0;
        game_values.boomerangLifetime = 200;
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            game_values.boomerangDetonate[p] = 0;
    }
    // Player 0 throws his boomerang with one Turbo press.
    MO_Boomerang *Throw(Players &players, bool right)
    {
        CPlayer &p = players[0];
        if (p.weapon != weapon_boomerang)
            p.SetPowerup(weapon_boomerang);
        objtest::Face(p, right);
        // Down then up, each followed by updateTurboKey, makes exactly one press.
        players.hold(0, gamekey_turbo, true);
        p.updateTurboKey();
        players.hold(0, gamekey_turbo, false);
        p.updateTurboKey();
        // Searches from the back for the newest boomerang; nullptr when the throw added none, as
        // while one is still flying.
        for (int i = objectsfront.objectCount - 1; i >= 0; i--)
            if (auto *b = dynamic_cast<MO_Boomerang *>(objectsfront.objects[i]))
                return b;
        return nullptr;
    }
    static int FlyUntilDead(MO_Boomerang &b, int limit = 1000)
    {
        int frames = 0;
        // Stops at the limit so a flight that never ends fails the test instead of hanging it;
        // returns the number of updates run.
        while (!b.dead && frames < limit) {
            b.update();
            frames++;
        }
        return frames;
    }

    // Installs the recording mode for the fixture's whole life.
    objtest::ModeScope scope;
};

TEST_F(BoomerangTest, FlatThrownAtTheEdgeStartsOnTheOtherSideTurnsOnceAndEndsAtTheFarEdge)
{
    Players players(1);
    CPlayer &p = players[0];
    p.posX = 620;
    // Thrown right from x 620 in a 640-wide arena, it wraps and starts below x 0.
    MO_Boomerang *b = Throw(players, true);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(projectiles[0], 1);
    EXPECT_LT(b->posX, 0) << "starts on the other side";
    bool turned = false;
    int frames = 0;
    while (!b->dead && frames < 400) {
        b->update();
        frames++;
        if (b->returning && !turned) {
            turned = true;
            // The turn comes with the boomerang flush against the right edge, at 640 minus its
            // frame width.
            EXPECT_EQ(b->posX, 640 - b->frameWidth) << "turns at the right edge";
            EXPECT_FALSE(b->movingRight);
        }
    }
    EXPECT_TRUE(turned);
    EXPECT_TRUE(b->dead);
    EXPECT_LT(b->exactX, 0.0f) << "ends at the left edge";
    // Once the flight ends, the live-shot count is back to zero.
    EXPECT_EQ(projectiles[0], 0);
    EXPECT_EQ(p.weapon, weapon_boomerang) << "unlimited";
}

TEST_F(BoomerangTest, ArcComesBackToTheThrowHeightThroughWalls)
{
    game_values.boomerangStyle = boomerangstyle_arc;
    // With every tile solid, the arc has to pass through walls.
    for (int x = 0; x < MAPWIDTH; x++)
        for (int y = 0; y < MAPHEIGHT; y++)
            g_map.tileTypeGrid[x][y] = tile_solid;
    Players players(1);
    players[0].posX = 100;
    players[0].posY = 300;
    MO_Boomerang *b = Throw(players, true);
    ASSERT_NE(b, nullptr);
    const float startY = b->exactY;
    // Twenty updates lift it 64 pixels, 3.2 per update.
    for (int i = 0; i < 20; i++)
        b->update();
    EXPECT_NEAR(b->exactY, startY - 64.0f, 1e-3);
    // 90 more updates, 110 in all, bring it to state 4 at the throw height, heading back left at
    // -5.
    for (int i = 0; i < 26 + 64; i++)
        b->update();
    EXPECT_EQ(b->state, 4);
    EXPECT_TRUE(b->returning);
    EXPECT_NEAR(b->exactY, startY, 1e-3) << "back at the throw height";
    EXPECT_FLOAT_EQ(b->velX, -5.0f);
    EXPECT_FALSE(b->dead);
    FlyUntilDead(*b);
    EXPECT_TRUE(b->dead);
    EXPECT_EQ(projectiles[0], 0);
}

TEST_F(BoomerangTest, ReturningTurnsAfter64FramesAndTakesTheShortWay)
{
    game_values.boomerangStyle = boomerangstyle_returning;
    game_values.boomerangLifetime = 150;
    Players players(1);
    CPlayer &p = players[0];
    p.posX = 200;
    MO_Boomerang *b = Throw(players, false);
    ASSERT_NE(b, nullptr);
    // Thrown left, it has not turned after 63 updates; the 64th turns it and its speed flips to
    // +5.
    for (int i = 0; i < 63; i++)
        b->update();
    EXPECT_FALSE(b->returning);
    b->update();
    EXPECT_TRUE(b->returning);
    EXPECT_FLOAT_EQ(b->velX, 5.0f);

    // The thrower stands 400 pixels to the left: around the edge is shorter.
    b->exactX = 500.0f;
    b->posX = 500;
    // Zero speed, so the sign after this one update shows the chosen way: the 240 pixels around
    // the edge (640 - 400) beat the 400 direct ones.
    b->velX = 0.0f;
    p.posX = 100;
    b->update();
    EXPECT_GT(b->velX, 0.0f) << "steers right, around the edge";

    const int frames = FlyUntilDead(*b);
    EXPECT_TRUE(b->dead);
    // 64 updates, one steering update and the rest make 151, the first update past the 150
    // lifetime.
    EXPECT_EQ(64 + 1 + frames, 151) << "ends once past the lifetime";
}

TEST_F(BoomerangTest, CatchUsesNoChargeUncaughtUsesTwo)
{
    game_values.boomerangLimit = 2;
    Players players(1);
    CPlayer &p = players[0];
    p.posX = 300;
    MO_Boomerang *b = Throw(players, true);
    // Limit 2, one charge taken by the throw.
    EXPECT_EQ(p.projectileLimit, 1);
    // Before the turn the thrower's touch does nothing.
    EXPECT_FALSE(b->collide(&p));
    EXPECT_FALSE(b->dead);
    // Once returning, the thrower's touch catches it.
    b->returning = true;
    EXPECT_FALSE(b->collide(&p));
    EXPECT_TRUE(b->dead) << "caught";
    EXPECT_EQ(p.projectileLimit, 1) << "a catch uses no charge";
    EXPECT_EQ(p.weapon, weapon_boomerang);
    EXPECT_EQ(projectiles[0], 0);

    // Removes the caught boomerang so Throw finds only the new one.
    objtest::ClearContainers();
    p.SetPowerup(weapon_boomerang);  // refilled to 2
    MO_Boomerang *second = Throw(players, true);
    ASSERT_NE(second, nullptr);
    // An uncaught flight costs two charges, emptying a limit of 2.
    FlyUntilDead(*second);
    EXPECT_EQ(p.weapon, weapon_none) << "uncaught, both charges are gone";
    EXPECT_EQ(projectiles[0], 0);
}

TEST_F(BoomerangTest, DetonationExplodesForTheThrowerAndEndsTheFlightOnce)
{
    game_values.boomerangLimit = 3;
    Players players(1);
    CPlayer &p = players[0];
    p.posX = 300;
    // The super flag makes the throw explosive and is used up by it.
    p.superBoomerang = true;
    MO_Boomerang *b = Throw(players, true);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->explosive);
    EXPECT_EQ(game_values.boomerangDetonate[0], 1);
    EXPECT_FALSE(p.superBoomerang);
    const int16_t charges = p.projectileLimit;

    // Detonated at the edge: the flight step of the same update must not
    // end it a second time.
    b->exactX = 640 - b->frameWidth - 1;
    // One pixel short of the right edge and already returning, so the flight step of this update
    // would end it too.
    b->returning = true;
    // Value 2 makes this update detonate; afterwards the slot is back at 0.
    game_values.boomerangDetonate[0] = 2;
    b->update();
    EXPECT_TRUE(b->dead);
    EXPECT_EQ(game_values.boomerangDetonate[0], 0);
    EXPECT_EQ(projectiles[0], 0);
    EXPECT_EQ(p.projectileLimit, charges) << "no second charge";
    int blasts = 0;
    for (int i = 0; i < objectsfront.objectCount; i++)
        if (auto *e = dynamic_cast<OMO_Explosion *>(objectsfront.objects[i])) {
            blasts++;
            EXPECT_EQ(e->ownerID, 0);
        }
    // Exactly one blast, owned by the thrower.
    EXPECT_EQ(blasts, 1);
}

TEST_F(BoomerangTest, OneBoomerangAtATimeAndStyleDrawnPerThrow)
{
    game_values.boomerangStyle = boomerangstyle_random;
    Players players(1);
    MO_Boomerang *b = Throw(players, true);
    ASSERT_NE(b, nullptr);
    // The random style draws one of the three flights, 0 to 2, at the throw.
    EXPECT_GE(b->flightStyle, 0);
    EXPECT_LE(b->flightStyle, 2);
    const int16_t count = objectsfront.objectCount;
    // A second throw while the first flies adds nothing.
    Throw(players, true);
    EXPECT_EQ(objectsfront.objectCount, count) << "one at a time";
    // Changing the option after the throw leaves the flying boomerang's style alone.
    game_values.boomerangStyle = boomerangstyle_flat;
    const int16_t style = b->flightStyle;
    b->update();
    EXPECT_EQ(b->flightStyle, style) << "keeps its style";
}

}  // namespace
