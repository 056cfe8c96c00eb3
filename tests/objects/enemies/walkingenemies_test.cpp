// Walking enemies: the appearing ring, stomp geometry, stars and shields,
// the burn-up at the falling cap, and dying.

#include <string>

#include "objects/enemies/enemies_testkit.h"

namespace {

using enemytest::EnemiesTest;
using objtest::Players;

using WalkingEnemiesTest = EnemiesTest;

// For 46 updates an appearing enemy stays in place and does not react to touch, even from an
// invincible player. It neither dies nor kills, and no kill streak is credited.
TEST_F(WalkingEnemiesTest, RingClosesAfter46FramesAndIgnoresPlayers)
{
    Players players(1);
    givePlayers(players, 1);
    MO_Plodkin *enemy = plodkin();
    ASSERT_TRUE(objectcollisionitems.add(enemy));
    EXPECT_EQ(enemy->state, enemy_appearing);
    EXPECT_EQ(enemy->movingObjectType, movingobject_plodkin);
    EXPECT_EQ(enemy->killStyle, kill_plodkin);

    CPlayer &p = players[0];
    p.invincible = true;  // would kill it at once if it were there
    const int16_t x = enemy->posX, y = enemy->posY;
    int frames = 0;
    while (enemy->state == enemy_appearing && frames < 100) {
        // collide is checked before each update, so the very first appearing frame is covered too.
        EXPECT_FALSE(enemy->collide(&p));
        EXPECT_FALSE(enemy->dead);
        enemy->update();
        frames++;
    }
    EXPECT_EQ(frames, 46);
    EXPECT_EQ(enemy->posX, x) << "it does not move while appearing";
    EXPECT_EQ(enemy->posY, y);
    EXPECT_EQ(p.killsInRow, 0);
}

// With the enemy's top at 200, the cases put the stomp boundary between prevY 175.0 and 175.5.
// Rising from below or touching the side kills the player instead.
TEST_F(WalkingEnemiesTest, StompNeedsThePreviousBottomAtOrAboveThePreviousTop)
{
    struct Case {
        std::string name;
        float playerPrevY;
        int16_t playerPosY;
        bool stomped;
    };
    // The enemy's top is at 200 now and was at 200 before.
    const Case cases[] = {
        {"previous bottom exactly on the top", 175.0f, 180, true},
        {"came from well above", 150.0f, 178, true},
        {"previous bottom a fraction below the top", 175.5f, 180, false},
        {"rising into it from below", 215.0f, 210, false},
        {"walking into its side", 200.0f, 200, false},
    };
    for (const Case &c : cases) {
        objtest::ClearContainers();
        mode.kills.clear();
        Players players(1);
        givePlayers(players, 1);
        CPlayer &p = players[0];
        p.prevY = c.playerPrevY;
        p.posY = c.playerPosY;
        p.exactY = c.playerPosY;
        MO_Plodkin *enemy = active(plodkin(), 100, 200);
        ASSERT_TRUE(objectcollisionitems.add(enemy));

        // collide returns whether the player died, so exactly one of the two dies in each case.
        const bool died = enemy->collide(&p);
        EXPECT_EQ(enemy->dead, c.stomped) << c.name;
        EXPECT_EQ(died, !c.stomped) << c.name;
        if (c.stomped) {
            // A stomp sets the player 26 above the top (174) and bounces them upward. It raises
            // the kill streak to 1 and leaves one effect in eyecandyback. Otherwise the death is
            // recorded as the pair {-1, 0}.
            EXPECT_EQ(p.posY, 200 - 26) << c.name;
            EXPECT_LT(p.velY, 0.0f) << c.name << ": bounced";
            EXPECT_EQ(p.killsInRow, 1) << c.name;
            EXPECT_EQ(eyecandyback.effectCount, 1) << c.name << ": the flat body";
            EXPECT_TRUE(mode.kills.empty()) << c.name;
        } else {
            ASSERT_EQ(mode.kills.size(), 1u) << c.name;
            EXPECT_EQ(mode.kills[0], (objtest::RecordingMode::Pair{-1, 0})) << c.name;
        }
    }
}

TEST_F(WalkingEnemiesTest, ShieldWalksThroughAndStarKillsFromAnySide)
{
    Players players(1);
    givePlayers(players, 1);
    CPlayer &p = players[0];
    MO_Carapon *enemy = active(carapon(false), 100, 200);
    ASSERT_TRUE(objectcollisionitems.add(enemy));

    // From below: the player's bottom was under the enemy's top.
    p.prevY = 215.0f;
    p.posY = 210;
    p.shield = true;
    // With a shield the player passes through from below, and nobody dies.
    EXPECT_FALSE(enemy->collide(&p));
    EXPECT_FALSE(enemy->dead);
    EXPECT_EQ(p.state, player_ready);
    EXPECT_TRUE(mode.kills.empty());

    p.shield = false;
    p.invincible = true;
    // The streak is preset to 3 so its reset to 0 by the star kill can be seen.
    game_values.hammerKillStreak = 3;
    EXPECT_FALSE(enemy->collide(&p));
    EXPECT_TRUE(enemy->dead);
    EXPECT_EQ(p.state, player_ready);
    EXPECT_EQ(p.killsInRow, 1);
    EXPECT_EQ(game_values.hammerKillStreak, 0);
    EXPECT_EQ(eyecandyfront.effectCount, 1) << "the shell falls off the screen";
    EXPECT_EQ(teamScores[0].points, 0) << "no point outside Stomp";

    // In Stomp mode the star kill is a point too.
    mode.modeType = mode_stomp;
    // A new enemy is used because the first one is already dead. The player keeps invincibility,
    // so this star kill scores in Stomp mode.
    MO_Plodkin *second = active(plodkin(), 100, 200);
    ASSERT_TRUE(objectcollisionitems.add(second));
    EXPECT_FALSE(second->collide(&p));
    EXPECT_TRUE(second->dead);
    EXPECT_EQ(teamScores[0].points, 1);
}

TEST_F(WalkingEnemiesTest, BurnsUpAfterEightyFramesAtTheFallingCap)
{
    MO_Plodkin *enemy = active(plodkin(), 300, 100);
    ASSERT_TRUE(objectcollisionitems.add(enemy));
    // At velY 20 the enemy is falling at the cap from its first update.
    enemy->velY = 20.0f;  // already falling at the cap through open air

    for (int frame = 1; frame <= 80; frame++) {
        enemy->update();
        ASSERT_FALSE(enemy->dead) << frame;
        // Nothing burns for the first 20 frames. From frame 21 one effect is added per frame, for
        // example 60 by frame 80.
        EXPECT_EQ(eyecandyback.effectCount, frame < 21 ? 0 : frame - 20) << frame;
    }
    enemy->update();
    EXPECT_TRUE(enemy->dead) << "gone at the 81st frame";
    EXPECT_EQ(eyecandyback.effectCount, 60);
}

TEST_F(WalkingEnemiesTest, TurtleFacesItsWalkAndFallsAsItsOwnShell)
{
    MO_Carapon *green = active(carapon(false, false), 100, 200);
    MO_Carapon *red = active(carapon(true, true), 300, 200);
    ASSERT_TRUE(objectcollisionitems.add(green));
    ASSERT_TRUE(objectcollisionitems.add(red));
    EXPECT_EQ(green->frameHeight, 54);
    EXPECT_EQ(green->spawnIconX, 112);
    EXPECT_EQ(red->spawnIconX, 144);
    EXPECT_EQ(red->killStyle, kill_carapon);
    EXPECT_EQ(red->movingObjectType, movingobject_carapon);

    green->update();
    red->update();
    // Sprite row 54 is used while walking left, so animationOffsetY equals the frame height.
    EXPECT_EQ(green->animationOffsetY, 54) << "walking left: the second row";
    EXPECT_EQ(red->animationOffsetY, 0);

    green->Die();
    red->Die();
    ASSERT_EQ(eyecandyfront.effectCount, 2);
    auto *g = static_cast<EC_FallingObject *>(eyecandyfront.effects[0]);
    auto *r = static_cast<EC_FallingObject *>(eyecandyfront.effects[1]);
    // Die leaves a falling shell effect, taken from strip x 0 for the first carapon and 32 for the
    // second, and starting upward at velY -4.5.
    EXPECT_EQ(g->stripStartX, 0);
    EXPECT_EQ(r->stripStartX, 32);
    EXPECT_FLOAT_EQ(g->velY, -4.5f);
}

}  // namespace
