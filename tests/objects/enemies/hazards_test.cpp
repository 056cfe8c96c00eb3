// Hazards: homing set-up, missiles meeting, lava balls, stone blocks, the
// boss fire's refund, the fish, and the explosion's time and contacts.

#include <cmath>
#include <string>

#include "objects/enemies/enemies_testkit.h"

namespace {

using enemytest::EnemiesTest;
using objtest::Players;
using Pair = objtest::RecordingMode::Pair;

using HazardsTest = EnemiesTest;

// With every player but the owner dead, the missile gets no target and keeps its launch velocity;
// otherwise it aims at the nearest live player, with the vertical part clamped to its speed.
TEST_F(HazardsTest, HomingMissileAimsAtTheNearestOtherPlayer)
{
    Players players(3);
    givePlayers(players, 3);

    // Alone in the match but for its owner: it flies straight.
    players[1].state = player_dead;
    players[2].state = player_dead;
    OMO_Blastbolt alone(&spr_blastbolt, 200, 4.0f, 0, true);
    EXPECT_FALSE(alone.hasTarget);
    // Twenty updates show that it never turns.
    for (int i = 0; i < 20; i++)
        alone.update();
    EXPECT_FLOAT_EQ(alone.velY, 0.0f);
    EXPECT_FLOAT_EQ(alone.velX, 4.0f);

    players[1].state = player_ready;
    players[2].state = player_ready;
    struct Case {
        std::string name;
        int16_t targetX, targetY;
        float expectVelX, expectVelY;
    };
    // Launched rightwards from x -32 at y 200, speed 4.
    const Case cases[] = {
        {"level target", 300, 200, 4.0f, 0.0f},
        {"below, 2 across for 1 down", 132, 282, 4.0f, 4.0f / 2.0f},  // dx 164, dy 82
        {"above", 132, 118, 4.0f, -2.0f},
        {"straight below: clamped to the speed", -32, 300, -4.0f, 4.0f},
        {"straight above: clamped to the speed", -32, 100, -4.0f, -4.0f},
    };
    for (const Case &c : cases) {
        players[1].posX = c.targetX;
        players[1].posY = c.targetY;
        // Player 2 sits far off at the lower right, so player 1 is the nearest in every case.
        players[2].posX = 600;  // farther away
        players[2].posY = 460;
        // The aim is worked out in the constructor, so each case builds a new missile after moving
        // the target.
        OMO_Blastbolt missile(&spr_blastbolt, 200, 4.0f, 0, true);
        ASSERT_TRUE(missile.hasTarget) << c.name;
        // Launched rightwards, it starts at x -32, one sprite width off the left edge.
        EXPECT_EQ(missile.posX, -32) << c.name;
        EXPECT_FLOAT_EQ(missile.targetVelX, c.expectVelX) << c.name;
        // Checked for finiteness first, because in the straight-above and straight-below cases the
        // target's x equals the missile's, so there is no horizontal distance.
        EXPECT_TRUE(std::isfinite(missile.targetVelY)) << c.name;
        EXPECT_FLOAT_EQ(missile.targetVelY, c.expectVelY) << c.name;
    }
}

// Homing changes velX a little each frame but never the facing row chosen at launch.
TEST_F(HazardsTest, MissileSteersButKeepsItsLaunchFacing)
{
    Players players(2);
    givePlayers(players, 2);
    players[1].posX = 300;
    players[1].posY = 200;
    OMO_Blastbolt missile(&spr_blastbolt, 200, 4.0f, 0, true);
    // Row 32 faces right (a leftward missile gets row 0), and colorRowY 0 is player 0's colour.
    EXPECT_EQ(missile.facingRowY, 32);
    EXPECT_EQ(missile.colorRowY, 0);

    // Homing that turns it around: it slows, reverses, and keeps its row.
    missile.targetVelX = -4.0f;
    // Sixty frames let velX run from 4 through 0 to within 0.2 of -4.
    for (int i = 0; i < 60; i++)
        missile.update();
    EXPECT_LT(missile.velX, 0.0f);
    EXPECT_NEAR(missile.velX, -4.0f, 0.2f);
    EXPECT_EQ(missile.facingRowY, 32);

    // Leftwards missiles enter from the right.
    OMO_Blastbolt left(&spr_blastbolt, 100, -3.0f, 1, false);
    // 640 + 32 places it one sprite width past the right edge.
    EXPECT_EQ(left.posX, 640 + 32);
    EXPECT_EQ(left.facingRowY, 0);
    EXPECT_EQ(left.colorRowY, 64) << "player 1's colour";
    EXPECT_EQ(left.ownerTeamID, 1);
}

// No players are set up here, so owners -1, 4 and -7 all fall back to colour 0 and no team.
TEST_F(HazardsTest, MissileOfNobodyInTheMatchTakesTheFirstColourAndNoTeam)
{
    for (int16_t owner : {int16_t(-1), int16_t(4), int16_t(-7)}) {
        OMO_Blastbolt missile(&spr_blastbolt, 100, 2.0f, owner, false);
        EXPECT_EQ(missile.ownerColorID, 0) << owner;
        EXPECT_EQ(missile.ownerTeamID, -1) << owner;
        missile.Die();
    }
}

// Missiles of the same team pass each other; missiles of different teams both die and leave a
// single ownerless explosion between them.
TEST_F(HazardsTest, MissilesOfDifferentTeamsExplodeAndTheBlastKillsEveryone)
{
    Players players(3);
    givePlayers(players, 3);
    // Team 0 is made to hold players 0 and 2, and team 2 is emptied to match.
    game_values.teamSizes[0] = 2;  // players 0 and 2 are a team
    game_values.teamMembers[0][1] = 2;
    game_values.teamSizes[2] = 0;
    players[2].teamID = 0;

    auto *a = new OMO_Blastbolt(&spr_blastbolt, 200, 4.0f, 0, false);
    auto *b = new OMO_Blastbolt(&spr_blastbolt, 200, -4.0f, 2, false);
    auto *c = new OMO_Blastbolt(&spr_blastbolt, 200, -4.0f, 1, false);
    // Added to objectsfront, so the meeting can mark them dead and put the explosion in the same
    // container.
    for (OMO_Blastbolt *m : {a, b, c})
        ASSERT_TRUE(objectsfront.add(m));
    a->posX = 300;
    b->posX = 310;
    c->posX = 310;

    b->collide(a);  // one team: they pass
    EXPECT_FALSE(a->dead);
    EXPECT_FALSE(b->dead);
    EXPECT_EQ(objectsfront.objectCount, 3);

    c->collide(a);
    EXPECT_TRUE(a->dead);
    EXPECT_TRUE(c->dead);
    EXPECT_EQ(eyecandyfront.effectCount, 0) << "no falling images";
    // Three missiles plus the explosion in slot 3; the dead missiles still count here.
    ASSERT_EQ(objectsfront.objectCount, 4);
    auto *blast = dynamic_cast<OMO_Explosion *>(objectsfront.objects[3]);
    ASSERT_NE(blast, nullptr);
    // With no owner and no team, the blast spares nobody.
    EXPECT_EQ(blast->ownerID, -1);
    EXPECT_EQ(blast->ownerTeamID, -1);
    // Centred between the two: 300 + 16 + (310 - 300) / 2 - 96.
    EXPECT_EQ(blast->posX, 300 + 16 + 5 - 96);
    // The same rule applies vertically: the missiles' y of 200, plus 16, minus 64.
    EXPECT_EQ(blast->posY, 200 + 16 - 64);

    // The blast kills the missiles' own senders.
    EXPECT_TRUE(blast->collide(&players[0]));
    EXPECT_TRUE(blast->collide(&players[1]));
    // Two kills are recorded, one for each sender.
    EXPECT_EQ(mode.kills.size(), 2u);
}

TEST_F(HazardsTest, MissilesMeetAcrossTheWrap)
{
    Players players(2);
    givePlayers(players, 2);
    auto *a = new OMO_Blastbolt(&spr_blastbolt, 200, 4.0f, 0, false);
    auto *b = new OMO_Blastbolt(&spr_blastbolt, 200, -4.0f, 1, false);
    ASSERT_TRUE(objectsfront.add(a));
    ASSERT_TRUE(objectsfront.add(b));
    a->posX = 620;  // its right part shows at the left edge
    b->posX = 2;
    a->collide(b);
    // Two missiles plus the explosion; (620 - 640 - 2) >> 1 is -11, so the blast lands at 2 + 16 -
    // 11 - 96 = -89.
    ASSERT_EQ(objectsfront.objectCount, 3);
    // b at 2, a seen one arena width to the left (-20): halfway is -9.
    EXPECT_EQ(objectsfront.objects[2]->posX, 2 + 16 + ((620 - 640 - 2) >> 1) - 96);
}

// The fireball dies and the missile flies on, and player 0's live-shot count drops back from 1 to
// 0.
TEST_F(HazardsTest, FireballVanishesOnAMissileThatFliesOn)
{
    Players players(2);
    givePlayers(players, 2);
    auto *missile = new OMO_Blastbolt(&spr_blastbolt, 200, -4.0f, 1, false);
    auto *shot = new MO_Fireball(&spr_fireball, 300, 200, 4, true, 5, 0, 0, 0);
    ASSERT_TRUE(objectsfront.add(missile));
    // The launch both adds the shot and counts it against its owner, player 0.
    ASSERT_TRUE(LaunchShot(objectsfront, shot));
    EXPECT_EQ(projectiles[0], 1);

    missile->collide(shot);
    EXPECT_TRUE(shot->dead);
    EXPECT_FALSE(missile->dead);
    EXPECT_EQ(projectiles[0], 0) << "the shot is given back";
}

TEST_F(HazardsTest, MissileStompedOrStarredGivesAnAward)
{
    Players players(2);
    givePlayers(players, 2);
    CPlayer &p = players[1];
    auto *missile = new OMO_Blastbolt(&spr_blastbolt, 200, -4.0f, 0, false);
    ASSERT_TRUE(objectsfront.add(missile));
    missile->posX = p.posX;

    // prevY 175 sits above posY 180, so the player is coming down onto the missile.
    p.prevY = 175.0f;
    p.posY = 180;
    // false means the player was not killed; the stomp lifts the player to 174 and counts as a
    // kill in a row.
    EXPECT_FALSE(missile->collide(&p));
    EXPECT_TRUE(missile->dead);
    EXPECT_EQ(p.posY, 174);
    EXPECT_EQ(p.killsInRow, 1);
    EXPECT_EQ(eyecandyfront.effectCount, 1);

    auto *second = new OMO_Blastbolt(&spr_blastbolt, 200, -4.0f, 0, false);
    ASSERT_TRUE(objectsfront.add(second));
    // prevY equals posY, so there is no downward motion and no stomp.
    p.prevY = 200.0f;
    p.posY = 200;
    EXPECT_TRUE(second->collide(&p)) << "from the side it kills for its owner";
    ASSERT_EQ(mode.kills.size(), 1u);
    EXPECT_EQ(mode.kills[0], (Pair{0, 1}));
}

// With friendly fire off, a player's ball spares its owner and teammate; with it on, only the
// owner; the boss's ball, owner -1, kills all three.
TEST_F(HazardsTest, LavaBallSparesItsOwnerAndHisTeam)
{
    struct Case {
        std::string name;
        int16_t owner, team;
        bool friendlyFire;
        bool killsOwner, killsMate, killsOther;
    };
    const Case cases[] = {
        {"a player's ball", 0, 0, false, false, false, true},
        {"a player's ball, friendly fire", 0, 0, true, false, true, true},
        {"the boss's ball", -1, -1, false, true, true, true},
    };
    for (const Case &c : cases) {
        objtest::ClearContainers();
        mode.kills.clear();
        Players players(3);
        givePlayers(players, 3);
        // Player 1 joins team 0 alongside player 0.
        players[1].teamID = 0;  // player 1 plays with player 0
        game_values.friendlyFire = c.friendlyFire;
        // A stack ball; kills are read from return values and mode.kills, not from containers.
        OMO_Fizzlet ball(&spr_fizzlet, 100, -9.0f, c.owner, c.team, c.owner);
        EXPECT_EQ(ball.collide(&players[0]), c.killsOwner) << c.name;
        EXPECT_EQ(ball.collide(&players[1]), c.killsMate) << c.name;
        EXPECT_EQ(ball.collide(&players[2]), c.killsOther) << c.name;
        // Only a player's ball has a sender to check; the boss's ball is skipped.
        if (c.owner >= 0 && !mode.kills.empty())
            EXPECT_EQ(mode.kills.back().a, c.owner) << c.name << ": credited to its sender";
    }
}

// The item sends 10 to 15 balls owned by player 1 up from the bottom edge, and each one rises,
// falls back and dies below the screen.
TEST_F(HazardsTest, LavaBallItemSendsTheOwnersBalls)
{
    Players players(2);
    givePlayers(players, 2);
    LaunchPlayerLavaBalls(players[1]);
    ASSERT_GE(objectsfront.objectCount, 10);
    ASSERT_LE(objectsfront.objectCount, 15);
    for (int i = 0; i < objectsfront.objectCount; i++) {
        auto *ball = dynamic_cast<OMO_Fizzlet *>(objectsfront.objects[i]);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->ownerID, 1);
        EXPECT_EQ(ball->ownerTeamID, 1);
        EXPECT_EQ(ball->colorRowY, 128);
        EXPECT_EQ(ball->posY, 480);
        EXPECT_LE(ball->velY, -9.0f);
        EXPECT_GE(ball->velY, -13.0f);
        EXPECT_LT(ball->posX, 608);
    }

    // It rises, falls back and is gone below the bottom.
    auto *ball = static_cast<OMO_Fizzlet *>(objectsfront.objects[0]);
    // The 500-frame bound makes a ball that never dies fail the test instead of hanging it.
    int frames = 0;
    while (!ball->dead && frames < 500) {
        ball->update();
        frames++;
    }
    EXPECT_TRUE(ball->dead);
    // More than 80 frames alive shows the ball rose before it fell away.
    EXPECT_GT(frames, 80);
}

// A stone block kills only when the team still has points or the goal is unlimited (-1), and never
// through a shield.
TEST_F(HazardsTest, StoneBlockSparesATeamOutOfLivesWhenTheGoalIsNotUnlimited)
{
    struct Case {
        std::string name;
        int16_t goal, points;
        bool shield;
        bool kills;
    };
    const Case cases[] = {
        {"team with lives", 5, 2, false, true},
        {"team out of lives", 5, 0, false, false},
        {"out of points, unlimited goal", -1, 0, false, true},
        {"shielded", 5, 2, true, false},
    };
    for (const Case &c : cases) {
        mode.kills.clear();
        Players players(1);
        givePlayers(players, 1);
        mode.goal = c.goal;
        teamScores[0].points = c.points;
        players[0].shield = c.shield;
        // Built at x 100 with a fall speed of 3.
        OMO_Crushlock stone(&spr_crushlock, 100, 3.0f);
        // Starts at y -64, above the top edge.
        EXPECT_EQ(stone.posY, -64) << c.name;
        EXPECT_EQ(stone.getObjectType(), object_crushlock) << c.name;
        EXPECT_EQ(stone.collide(&players[0]), c.kills) << c.name;
        EXPECT_EQ(mode.kills.size(), c.kills ? 1u : 0u) << c.name;
    }
}

// Fire that leaves the screen gives its owner one shot back without going below 0, and leaves
// other slots and out-of-range owners untouched.
TEST_F(HazardsTest, FireLeavingTheScreenRefundsItsOwnersShot)
{
    struct Case {
        std::string name;
        int16_t owner;
        int16_t before, after;
    };
    const Case cases[] = {
        {"owner's shot back", 2, 2, 1},
        {"never below 0", 2, 0, 0},
        {"no owner", -1, 1, 1},
        {"owner outside the match slots", 9, 1, 1},
    };
    for (const Case &c : cases) {
        // Every slot starts at 1, so a change to any non-owner slot shows.
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            projectiles[p] = 1;
        if (c.owner >= 0 && c.owner < NUM_PLAYER_SLOTS)
            projectiles[c.owner] = c.before;
        // Starts at x 600 moving right at 5, so it passes the right edge within a few frames.
        OMO_DrakhornFire fire(&spr_drakhornfire, 600, 100, 5.0f, 0.0f, c.owner, 0, 0);
        int frames = 0;
        while (!fire.dead && frames < 100) {
            fire.update();
            frames++;
        }
        EXPECT_TRUE(fire.dead) << c.name;
        // 645 is the first x past 640 reached in steps of 5 from 600.
        EXPECT_EQ(fire.posX, 641 - 1 + 5) << c.name << ": gone once past the right edge";
        if (c.owner >= 0 && c.owner < NUM_PLAYER_SLOTS)
            EXPECT_EQ(projectiles[c.owner], c.after) << c.name;
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            if (p != c.owner)
                EXPECT_EQ(projectiles[p], 1) << c.name << " " << p;
    }
}

// Fifty fish check the random launch: from y 480, a sideways speed that is not 0 and at most 4.5,
// an upward speed from -9 to -14, and a row that matches the direction.
TEST_F(HazardsTest, FishJumpsFromTheBottomAndDiesToStompsAndStars)
{
    Players players(1);
    givePlayers(players, 1);
    mode.modeType = mode_stomp;
    for (int i = 0; i < 50; i++) {
        OMO_Finflap fish(&spr_finflap);
        EXPECT_EQ(fish.posY, 480);
        EXPECT_NE(fish.velX, 0.0f);
        EXPECT_LE(std::fabs(fish.velX), 4.5f);
        EXPECT_LE(fish.velY, -9.0f);
        EXPECT_GE(fish.velY, -14.0f);
        EXPECT_EQ(fish.frameRowY % 32, 0);
        // Rows are 32 apart, and a row whose remainder by 64 is 32 must go with a positive velX.
        EXPECT_EQ(fish.frameRowY % 64 == 32, fish.velX > 0.0f);
    }

    CPlayer &p = players[0];
    auto *fish = new OMO_Finflap(&spr_finflap);
    ASSERT_TRUE(objectsfront.add(fish));
    fish->posY = 250;
    fish->exactY = fish->prevY = 250.0f;
    // The player moves down from 220 to 230 onto the fish at 250, which makes a stomp.
    p.prevY = 220.0f;
    p.posY = 230;
    game_values.hammerKillStreak = 2;
    EXPECT_FALSE(fish->collide(&p));
    EXPECT_TRUE(fish->dead);
    // The stomp lifts the player to 224, and since the mode is Stomp it earns a point and resets
    // the streak.
    EXPECT_EQ(p.posY, 224);
    EXPECT_EQ(teamScores[0].points, 1);
    EXPECT_EQ(game_values.hammerKillStreak, 0);

    auto *other = new OMO_Finflap(&spr_finflap);
    ASSERT_TRUE(objectsfront.add(other));
    // The player is level with the fish and not moving down, so the fish kills the player.
    other->posY = other->prevY = 250;
    p.prevY = 250.0f;
    p.posY = 250;
    EXPECT_TRUE(other->collide(&p)) << "touched from the side it kills";
    EXPECT_EQ(mode.kills.size(), 1u);
}

// It survives 47 updates and dies on the 48th; even after being marked dead it spares owner 0 and
// kills player 1.
TEST_F(HazardsTest, ExplosionLastsFortyEightFramesAndSparesItsOwner)
{
    Players players(2);
    givePlayers(players, 2);
    OMO_Explosion blast(&spr_explosion, 100, 100, 2, 4, 0, 0);
    for (int i = 1; i < 48; i++) {
        blast.update();
        ASSERT_FALSE(blast.dead) << i;
    }
    blast.update();
    EXPECT_TRUE(blast.dead);
    EXPECT_FALSE(blast.collide(&players[0]));
    EXPECT_TRUE(blast.collide(&players[1]));
}

// One blast owned by player 1 destroys two walking enemies, a fish and a missile, with Stomp
// credit for the three enemies.
TEST_F(HazardsTest, ExplosionDestroysEnemiesWithStompCreditForItsOwner)
{
    Players players(2);
    givePlayers(players, 2);
    mode.modeType = mode_stomp;
    OMO_Explosion blast(&spr_explosion, 100, 100, 2, 4, 1, 1);
    MO_Plodkin *enemy = active(plodkin(), 100, 150);
    MO_Carapon *turtle = active(carapon(true), 120, 150);
    auto *fish = new OMO_Finflap(&spr_finflap);
    auto *missile = new OMO_Blastbolt(&spr_blastbolt, 150, 2.0f, 0, false);
    ASSERT_TRUE(objectcollisionitems.add(enemy));
    ASSERT_TRUE(objectcollisionitems.add(turtle));
    ASSERT_TRUE(objectsfront.add(fish));
    ASSERT_TRUE(objectsfront.add(missile));
    // The streak starts at 4, so the reset to 0 shows.
    game_values.hammerKillStreak = 4;

    // The casts give the initializer list a single element type.
    for (IO_MovingObject *o : {static_cast<IO_MovingObject *>(enemy), static_cast<IO_MovingObject *>(turtle),
                               static_cast<IO_MovingObject *>(fish), static_cast<IO_MovingObject *>(missile)})
        blast.collide(o);
    EXPECT_TRUE(enemy->dead);
    EXPECT_TRUE(turtle->dead);
    EXPECT_TRUE(fish->dead);
    EXPECT_TRUE(missile->dead);
    EXPECT_EQ(teamScores[1].points, 3) << "the enemies count, the missile does not";
    EXPECT_EQ(players[1].killsInRow, 3);
    EXPECT_EQ(game_values.hammerKillStreak, 0);
    EXPECT_EQ(eyecandyfront.effectCount, 4) << "each falls off the screen";

    // A second blast in the same frame finds them gone.
    OMO_Explosion again(&spr_explosion, 100, 100, 2, 4, 1, 1);
    again.collide(enemy);
    // The score stays at 3, since the enemy is already dead.
    EXPECT_EQ(teamScores[1].points, 3);

    // Outside Stomp mode, or with its owner gone, nobody is credited.
    mode.modeType = mode_classic;
    MO_Plodkin *late = active(plodkin(), 100, 150);
    ASSERT_TRUE(objectcollisionitems.add(late));
    // The late enemy dies too, but the score stays at 3.
    blast.collide(late);
    EXPECT_TRUE(late->dead);
    EXPECT_EQ(teamScores[1].points, 3);
}

}  // namespace
