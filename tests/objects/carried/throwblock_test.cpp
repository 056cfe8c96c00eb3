// Carried throw blocks: blue and red at walls and kills, team-mates, the
// lifetime while held, landings on flying and held blocks.

#include <gtest/gtest.h>

#include "objects/carried/carried_testkit.h"
#include "objects/carried/throwblock.h"

namespace {

using objtest::Players;

// Checks throw blocks carried by players. Held builds a block at the player's position, links it
// both ways as the carried item and its owner, records the player's global ID as kicker and snaps
// it to the carrier. Throw releases Turbo and lets the player read the key, which sends the block
// off. The tests then drive collide and update by hand and check speed, state, breakage and the
// kills the mode recorded. SetUp sets the lifetime to 0 and turns friendly fire off; only the
// lifetime test raises the lifetime.
class ThrowBlockTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeCarriedSheets();
        game_values.throwBlockLifetime = 0;
        game_values.friendlyFire = false;
    }
    static CO_ThrowBlock *Held(CPlayer &player, bool red)
    {
        CO_ThrowBlock *block = new CO_ThrowBlock(&spr_blueblock, player.posX, player.posY, red);
        objectsplayer.add(block);
        player.carriedItem = block;
        block->owner = &player;
        block->kickerID = player.globalID;
        // Places the block at its carrier before any update runs.
        block->MoveToOwner();
        return block;
    }
    static void Throw(Players &players, int p)
    {
        // Letting go of Turbo throws a held block; updateTurboKey makes the player act on the
        // released key.
        players.hold(p, gamekey_turbo, false);
        players[p].updateTurboKey();
    }

    objtest::ModeScope scope;
    objtest::RecordingMode &mode = scope.mode;
};

TEST_F(ThrowBlockTest, ThrowSpeedsAndLinks)
{
    for (bool super : {false, true}) {
        for (bool down : {false, true}) {
            objtest::ClearContainers();
            Players players(1);
            objtest::Face(players[0], false);
            CO_ThrowBlock *block = Held(players[0], false);
            players[0].superKickPressCount = super ? 2 : 0;
            players.hold(0, gamekey_down, down);
            Throw(players, 0);
            // A drop throws it too, but never as a super kick.
            EXPECT_FLOAT_EQ(block->velX, super && !down ? -12.0f : -6.5f);
            EXPECT_EQ(block->state, throwblock_thrown);
            EXPECT_EQ(block->superKicked, super && !down);
            EXPECT_EQ(block->owner, nullptr);
            EXPECT_EQ(players[0].carriedItem, nullptr);
        }
    }
}

TEST_F(ThrowBlockTest, BlueShattersRedBouncesAtAWall)
{
    // The column is solid from the top to the bottom of the map, so the block cannot pass over or
    // under it.
    for (int y = 0; y < MAPHEIGHT; y++)
        g_map.tileTypeGrid[15][y] = tile_solid;  // wall at x 480
    for (bool red : {false, true}) {
        objtest::ClearContainers();
        Players players(1);
        CPlayer &p = players[0];
        p.posX = 400;
        p.posY = 100;
        objtest::Face(p, true);
        CO_ThrowBlock *block = Held(p, red);
        Throw(players, 0);
        // A block thrown right from x 400 gets at most 20 updates to reach the wall; the loop
        // stops early once the block dies.
        for (int i = 0; i < 20 && !block->dead; i++)
            block->update();
        // A blue block dies at the wall and leaves four broken-block pieces; a red one survives
        // and moves back with negative velX.
        EXPECT_EQ(block->dead, !red);
        if (red)
            EXPECT_LT(block->velX, 0.0f) << "bounced back";
        else
            EXPECT_EQ(objtest::CountEffects(eyecandyfront, spr_brokenblueblock), 4);
    }
}

// Player 1 shares team 0 with the thrower, yet the thrown block still kills them with friendly
// fire off, recorded as the pair thrower 0 and victim 1. A blue block breaks on that kill; a red
// one stays alive and also kills player 2.
TEST_F(ThrowBlockTest, KillsTeamMatesBlueBreaksRedFliesOn)
{
    for (bool red : {false, true}) {
        objtest::ClearContainers();
        mode.kills.clear();
        Players players(3);
        players[1].teamID = 0;  // a team-mate of the thrower
        objtest::Face(players[0], true);
        CO_ThrowBlock *block = Held(players[0], red);
        Throw(players, 0);
        // Places the victim 20 to the right of the block's current x, in the path of a block
        // thrown to the right.
        objtest::AtSide(players[1], *block, static_cast<int16_t>(block->posX + 20));
        EXPECT_TRUE(block->collide(&players[1]));
        EXPECT_EQ(block->dead, !red);
        if (red) {
            objtest::AtSide(players[2], *block, static_cast<int16_t>(block->posX + 20));
            EXPECT_TRUE(block->collide(&players[2])) << "a red block flies on killing";
        }
        ASSERT_FALSE(mode.kills.empty());
        EXPECT_EQ(mode.kills[0], (objtest::RecordingMode::Pair{0, 1}));
    }
}

// With a lifetime of 50, a held block survives 49 updates and dies on the 50th, leaving its
// carrier's hands. The second block gets 40 held updates and then 49 after the throw; 89 in total
// would pass 50, so surviving proves the throw restarted the count.
TEST_F(ThrowBlockTest, LifetimeRunsWhileHeldAndRestartsOnThrow)
{
    game_values.throwBlockLifetime = 50;
    Players players(1);
    CO_ThrowBlock *block = Held(players[0], false);
    for (int i = 0; i < 49; i++)
        block->update();
    EXPECT_FALSE(block->dead);
    block->update();
    EXPECT_TRUE(block->dead);
    EXPECT_EQ(players[0].carriedItem, nullptr) << "gone from the carrier's hands";

    // Empties the containers so the second block starts without the dead first one.
    objtest::ClearContainers();
    CO_ThrowBlock *other = Held(players[0], true);
    for (int i = 0; i < 40; i++)
        other->update();
    Throw(players, 0);
    for (int i = 0; i < 49; i++)
        other->update();
    EXPECT_FALSE(other->dead) << "the throw restarted the count";
}

// Player 1 landing on a block still held by player 0 returns false, knocks it out of the carrier's
// hands as thrown at 6.5 to the right with kicker 0, bounces player 1 up and kills nobody. Player
// 2 then lands on the flying block and dies, credited to player 0.
TEST_F(ThrowBlockTest, LandingOnFlyingKillsOnHeldKnocksOut)
{
    Players players(3);
    objtest::Face(players[0], true);
    CO_ThrowBlock *block = Held(players[0], true);

    objtest::Landing(players[1], *block);
    EXPECT_FALSE(block->collide(&players[1]));
    EXPECT_EQ(players[0].carriedItem, nullptr);
    EXPECT_EQ(block->state, throwblock_thrown);
    EXPECT_FLOAT_EQ(block->velX, 6.5f) << "thrown the way the carrier faces";
    EXPECT_EQ(block->kickerID, 0);
    EXPECT_LT(players[1].velY, 0.0f);
    EXPECT_TRUE(mode.kills.empty());

    objtest::Landing(players[2], *block);
    EXPECT_TRUE(block->collide(&players[2]));
    ASSERT_EQ(mode.kills.size(), 1u);
    EXPECT_EQ(mode.kills[0], (objtest::RecordingMode::Pair{0, 2}));
}

// An invincible player touching a thrown red block breaks it; collide returns false and no kill is
// recorded.
TEST_F(ThrowBlockTest, InvincibleBreaksIt)
{
    Players players(2);
    objtest::Face(players[0], true);
    CO_ThrowBlock *block = Held(players[0], true);
    Throw(players, 0);
    players[1].invincible = true;
    objtest::AtSide(players[1], *block, static_cast<int16_t>(block->posX + 20));
    EXPECT_FALSE(block->collide(&players[1]));
    EXPECT_TRUE(block->dead);
    EXPECT_TRUE(mode.kills.empty());
}

}  // namespace
