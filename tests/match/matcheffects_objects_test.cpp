// What the match-wide effects do to objects: the shake breaks walking
// enemies (a point each for the shaker's team) and the shells and thrown
// blocks at its height, and a barrage launches real Blastbolts.

#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "match/match_testkit.h"
#include "match/matcheffects.h"
#include "objects/carried/carried_testkit.h"
#include "objects/carried/shell.h"
#include "objects/enemies/hazards.h"
#include "objects/enemies/walkingenemies.h"
#include "objects/objectcontainer.h"

namespace {

// Sprite sheets are made once per suite. Each test starts with empty object containers, sound off,
// award style 0, no friendly fire and an undecided match. Players 0 and 1 sit on teams 0 and 1
// through the MatchSetup member.
class ShakenObjects : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        // These sheets are for the plodkin, its flying corpse and the blastbolt, the sprites of
        // the objects these tests build.
        objtest::MakeCarriedSheets();
        objtest::MakeSheet(spr_plodkin, 64, 64);
        objtest::MakeSheet(spr_plodkindeadflying, 32, 32);
        objtest::MakeSheet(spr_blastbolt, 128, 64);
    }
    void SetUp() override
    {
        objtest::ClearContainers();
        game_values.soundOn = false;
        game_values.awardStyle = 0;
        game_values.friendlyFire = false;
        mode.gameOver = false;
        // The other team's player stays out of the shake's way: these tests
        // count only what the objects bring.
        list_players[1]->invincible = true;
    }
    void TearDown() override
    {
        // The shake, every slot's barrage and the screen offset are globals, so they are zeroed
        // here to keep them from running into the next test.
        game_values.shakeFrames = 0;
        for (int16_t p = 0; p < NUM_PLAYER_SLOTS; p++)
            game_values.blastboltBarrageFrames[p] = 0;
        x_shake = 0;
        objtest::ClearContainers();
    }
    // Starts a 20-frame shake for team 0 whatever the shaker's globalID is. Here airborne picks
    // the height it hits, and the kill count starts at 0.
    void Shake(int16_t shakerGlobalID, bool airborne)
    {
        game_values.shakeFrames = 20;
        game_values.shakePlayer = shakerGlobalID;
        game_values.shakeTeam = 0;
        game_values.shakeHitsAirborne = airborne;
        game_values.shakeKills = 0;
    }
    MO_Plodkin *Enemy(bool inAir)
    {
        // EXPECT_TRUE reports a failed add, but the enemy is still returned for the checks after
        // the shake.
        auto *enemy = new MO_Plodkin(&spr_plodkin, 2, 8, true, 30, 20, 1, 11);
        enemy->inAir = inAir;
        EXPECT_TRUE(objectcollisionitems.add(enemy));
        return enemy;
    }
    CO_Shell *Shell(bool inAir)
    {
        // A shell of kind 0 at (300, 200), added to objectsplayer.
        CO_Shell *shell = CO_Shell::OfKind(0, 300, 200);
        shell->inAir = inAir;
        EXPECT_TRUE(objectsplayer.add(shell));
        return shell;
    }

    CGameMode mode;
    // Members are built in declaration order, so mode exists before its address goes to the setup.
    matchtest::MatchSetup setup{{0, 1}, &mode};
};

TEST_F(ShakenObjects, APowBreaksGroundedEnemiesForAPointEachUnlessTheMatchIsDecided)
{
    // Each row holds the shake height, enemy height and whether the match is decided. It then
    // gives the expected death and team 0's points.
    struct Case {
        bool airborneShake, enemyInAir, gameOver;
        bool dies;
        int16_t points;
    } cases[] = {
        {false, false, false, true, 1},  // POW, grounded enemy
        {false, true, false, false, 0},  // POW spares the air
        {true, true, false, true, 1},    // MOd, airborne enemy
        {true, false, false, false, 0},  // MOd spares the ground
        {false, false, true, true, 0},   // decided match: dies, no point
    };
    // The containers and team 0's points are reset per row so each case counts alone.
    for (const Case &c : cases) {
        objtest::ClearContainers();
        setup.records[0].points = 0;
        mode.gameOver = c.gameOver;
        MO_Plodkin *enemy = Enemy(c.enemyInAir);
        Shake(0, c.airborneShake);
        UpdateScreenShake();
        // The streamed flags name the failing row. For example, "001" is the decided-match row.
        EXPECT_EQ(enemy->dead, c.dies) << c.airborneShake << c.enemyInAir << c.gameOver;
        EXPECT_EQ(setup.records[0].points, c.points) << c.airborneShake << c.enemyInAir << c.gameOver;
        EXPECT_EQ(game_values.shakeKills, c.dies ? 1 : 0);
    }
}

TEST_F(ShakenObjects, EnemiesOutliveAShakerWhoLeft)
{
    MO_Plodkin *enemy = Enemy(false);
    Shake(3, false);  // nobody listed has globalID 3
    UpdateScreenShake();
    // No listed player matches globalID 3, and the grounded enemy survives even a POW.
    EXPECT_FALSE(enemy->dead);
}

TEST_F(ShakenObjects, AHeldShellBreaksOnlyWhenItsHolderIsAtTheShakenHeight)
{
    struct Case {
        bool holderInAir;
        bool dies;
    } cases[] = {{false, true}, {true, false}};
    for (const Case &c : cases) {
        objtest::ClearContainers();
        // Player 1 is on team 1 and invincible from SetUp, so the shake can break only the shell,
        // never its holder.
        CPlayer &holder = *list_players[1];
        holder.carriedItem = nullptr;
        holder.mayPickUp = true;
        CO_Shell *shell = Shell(false);
        // Held as a pick-up leaves it (the holder is invincible here, and a
        // touch would break the shell instead).
        ASSERT_TRUE(holder.AcceptItem(shell));
        shell->owner = &holder;
        shell->state = shell_held;
        ASSERT_EQ(holder.carriedItem, shell);
        shell->inAir = false;  // the shell itself counts as grounded
        holder.inAir = c.holderInAir;
        Shake(0, false);
        UpdateScreenShake();
        EXPECT_EQ(shell->dead, c.dies) << "holder in the air: " << c.holderInAir;
        EXPECT_EQ(holder.carriedItem == nullptr, c.dies) << "a broken shell leaves no link";
        // Cleared per row so the next AcceptItem starts with an empty hand.
        holder.carriedItem = nullptr;
    }
}

TEST_F(ShakenObjects, ALooseShellAtTheShakenHeightBreaks)
{
    CO_Shell *grounded = Shell(false);
    CO_Shell *flying = Shell(true);
    Shake(0, false);
    UpdateScreenShake();
    EXPECT_TRUE(grounded->dead);
    EXPECT_FALSE(flying->dead);
}

TEST_F(ShakenObjects, TheBarrageLaunchesBlastboltsOnBehalfOfItsPlayer)
{
    // Slot 1 gets 400 frames and no delay left, so the first update already launches.
    game_values.blastboltBarrageFrames[1] = 400;
    game_values.blastboltBarrageDelay[1] = 0;
    game_values.blastboltBarrageHoming[1] = false;
    for (int frame = 0; frame < 400; frame++)
        UpdateBlastboltBarrages();
    // Launch gaps of 25 to 44 frames over 400 updates give between 10 and 16 bolts. The bounds
    // 400/45 = 8 and 1 + 400/25 = 17 hold that range.
    ASSERT_GE(objectsfront.objectCount, 400 / 45);
    ASSERT_LE(objectsfront.objectCount, 1 + 400 / 25);
    bool left = false, right = false;
    for (int16_t i = 0; i < objectsfront.objectCount; i++) {
        auto *bolt = dynamic_cast<OMO_Blastbolt *>(objectsfront.objects[i]);
        ASSERT_NE(bolt, nullptr);
        // Horizontal speed must be 2 to 4 in either direction, with a little slack for float
        // rounding.
        const float speed = bolt->velX < 0 ? -bolt->velX : bolt->velX;
        EXPECT_GE(speed, 1.99f);
        EXPECT_LE(speed, 4.01f);
        EXPECT_GE(bolt->posY, 0);
        // Start heights must lie in 0 to 479.
        EXPECT_LT(bolt->posY, 448 + 32);
        left |= bolt->velX < 0;
        right |= bolt->velX > 0;
    }
    EXPECT_TRUE(left && right) << "both sides in a full barrage";
}

} // namespace
