// Stomp: the enemy spawn timer and weights, and the goal that enemy kills
// and extra lives reach.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/match_testkit.h"
#include "match/modes/stomp.h"
#include "objects/enemies/walkingenemies.h"
#include "objects/objects_testkit.h"

namespace {

class Stomp : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        for (gfxSprite *s : {&spr_plodkin, &spr_carapon, &spr_redcarapon, &spr_finflap})
            objtest::MakeSheet(*s, 128, 128);
        // With a rate of 90, the gap between spawns is expected to fall between 90 and 179 frames.
        game_values.modeOptions.stomp.rate = 90;
        SetWeights(4, 4, 2);
        game_values.secretRedShellEnemies = false;
    }
    void SetWeights(int16_t walking, int16_t shell, int16_t fish)
    {
        game_values.modeOptions.stomp.enemyWeights[0] = walking;
        game_values.modeOptions.stomp.enemyWeights[1] = shell;
        game_values.modeOptions.stomp.enemyWeights[2] = fish;
    }
    void Start(int16_t goal)
    {
        mode.goal = goal;
        mode.init();
    }
    // Walking and shell enemies go into objectcollisionitems and fish into objectsfront, so the
    // sum counts every kind.
    int16_t Enemies() const { return int16_t(objectcollisionitems.objectCount + objectsfront.objectCount); }
    CPlayer &P(int i) { return *list_players[i]; }

    CGM_Stomp mode;
    matchtest::MatchSetup match{{0, 1, 2}, &mode};
};

TEST_F(Stomp, Rate90SendsAnEnemyEvery90To179Frames)
{
    SetWeights(0, 0, 2);  // fish only: they need no spawn point
    Start(GOAL_UNLIMITED);
    int shortest = 1000, longest = 0, since = 0;
    // The test runs 10800 frames, enough for about 80 spawns, so both ends of the 90 to 179 draw
    // are likely to show up.
    for (int frame = 0; frame < 90 * 2 * 60; frame++) {
        const int16_t before = Enemies();
        mode.think();
        since++;
        if (Enemies() > before) {
            EXPECT_EQ(Enemies(), before + 1) << "one enemy a frame at most";
            shortest = std::min(shortest, since);
            longest = std::max(longest, since);
            since = 0;
            // Clearing the fish after each spawn keeps the container from filling, so each later
            // spawn is still seen as a rise of one.
            objectsfront.clean();
        }
    }
    EXPECT_GE(shortest, 90);
    EXPECT_LE(longest, 179);
    EXPECT_LT(shortest, 110) << "the draw spans the range";
    EXPECT_GT(longest, 160);
}

// ResetSpawnTimer reads the rate directly, without init; a rate of 0, -5 or 1 all give a timer of
// 1.
TEST_F(Stomp, ARateBelowOneCountsAsOne)
{
    for (int16_t rate : {0, -5, 1}) {
        game_values.modeOptions.stomp.rate = rate;
        mode.ResetSpawnTimer();
        EXPECT_EQ(mode.spawnTimer, 1) << rate;
    }
}

TEST_F(Stomp, TheWeightsChooseTheEnemies)
{
    struct Case {
        int16_t weights[3];
        bool allowed[3];
    } cases[] = {
        {{0, 0, 2}, {false, false, true}},
        {{3, 0, 0}, {true, false, false}},
        {{0, 5, 5}, {false, true, true}},
        // No weight at all: a walking enemy comes.
        {{0, 0, 0}, {true, false, false}},
    };
    for (const Case &c : cases) {
        SetWeights(c.weights[0], c.weights[1], c.weights[2]);
        // A rate of 1 gives a spawn every frame, so 200 frames draw 200 enemy kinds.
        game_values.modeOptions.stomp.rate = 1;
        Start(GOAL_UNLIMITED);
        int seen[3] = {};
        for (int frame = 0; frame < 200; frame++) {
            mode.think();
            // enemyKind is read after every think and keeps the most recent draw, so each frame
            // counts one kind.
            seen[mode.enemyKind]++;
            // Both containers are emptied every frame so 200 spawns do not pile up.
            objectcollisionitems.clean();
            objectsfront.clean();
        }
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(seen[k] > 0, c.allowed[k]) << c.weights[0] << c.weights[1] << c.weights[2] << " kind " << k;
    }
    // The last case had every weight at 0, and weightSum ends at 1 with walking enemies chosen.
    // This shows all-zero weights are replaced rather than dividing by zero.
    EXPECT_EQ(mode.weightSum, 1);
}

TEST_F(Stomp, EnemiesGoIntoTheirContainers)
{
    game_values.modeOptions.stomp.rate = 1;
    SetWeights(1, 0, 0);
    Start(GOAL_UNLIMITED);
    mode.think();
    ASSERT_EQ(objectcollisionitems.objectCount, 1);
    SetWeights(0, 1, 0);
    game_values.secretRedShellEnemies = true;
    // init runs again after each weight change, as Start does, before the next think.
    mode.init();
    mode.think();
    ASSERT_EQ(objectcollisionitems.objectCount, 2);
    // The red shell is the second item, at index 1, after the walking enemy from the first think.
    auto *shell = dynamic_cast<MO_Carapon *>(objectcollisionitems.objects[1]);
    ASSERT_NE(shell, nullptr);
    EXPECT_TRUE(shell->red);
    SetWeights(0, 0, 1);
    mode.init();
    mode.think();
    EXPECT_EQ(objectsfront.objectCount, 1);
}

// Scores are set directly and the goal is checked on the following think. 7 of 10 gives no warning
// and 8 gives the warning. Adding 3 more would make 11; it is cut to 10 and team 1 wins, removing
// a player from another team.
TEST_F(Stomp, TheGoalIsTestedInTheFrameOfTheKill)
{
    Start(10);
    score[1]->AdjustScore(7);
    mode.think();
    EXPECT_FALSE(mode.warningPlayed);
    score[1]->AdjustScore(1);
    mode.think();
    EXPECT_TRUE(mode.warningPlayed);
    score[1]->AdjustScore(3);  // a kill worth more than the rest
    mode.think();
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.winningTeam, 1);
    EXPECT_EQ(score[1]->points, 10) << "cut to the goal";
    EXPECT_EQ(P(0).state, player_removed);
}

// 29 + 5 would be 34. It is capped at 30, so the display shows tens digit 3 and ones digit 0, each
// digit field holding the digit times 16.
TEST_F(Stomp, AnExtraLifeOfFiveFromGoalMinusOneShowsExactlyTheGoal)
{
    Start(30);
    score[2]->points = 29;
    mode.playerextraguy(P(2), 5);
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(score[2]->points, 30);
    EXPECT_EQ(score[2]->digitTens, 3 * 16);
    EXPECT_EQ(score[2]->digitOnes, 0);
}

TEST_F(Stomp, PlayerKillsChangeNothing)
{
    Start(10);
    // The walking bomb flag is set to show that a kill does not turn it into the bomb death look.
    P(0).walkingBomb = true;
    EXPECT_EQ(mode.playerkilledplayer(P(1), P(0)), 0);
    EXPECT_EQ(mode.playerkilledself(P(0)), 0);
    EXPECT_EQ(score[0]->points + score[1]->points, 0);
    EXPECT_EQ(P(0).deathLook, deathlook_own) << "no bomb look either";
}

} // namespace
