// Chicken: the role passes by kills, points come per period and per kill,
// the warning at 80 % and the win with the score cut to the goal.

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/match_testkit.h"
#include "match/modes/chicken.h"

namespace {

// Each test plays one listed player per team 0 to 3, so player i scores into score[i]. Start must
// run before any kill or frame.
class Chicken : public ::testing::Test
{
  protected:
    // pointSpeed is set before init. The static counter is reset after init, because init leaves
    // it alone, as the carry-over test shows.
    void Start(int16_t goal, int16_t pointSpeed = 20)
    {
        game_values.pointSpeed = pointSpeed;
        game_values.modeOptions.chicken.showTarget = 1;
        mode.goal = goal;
        mode.init();
        CGM_Chicken::counter = 0;
    }
    CPlayer &P(int i) { return *list_players[i]; }
    // One call to think per frame. All frame counts in these tests are counts of think calls.
    void Think(int frames)
    {
        for (int f = 0; f < frames; f++)
            mode.think();
    }

    CGM_Chicken mode;
    // Declared after mode, so mode is already built when MatchSetup takes its address.
    matchtest::MatchSetup match{{0, 1, 2, 3}, &mode};
};

// With no chicken yet, the killer gets the role. From then on, only the chicken's kills score.
TEST_F(Chicken, FirstKillMakesTheKillerTheChickenAndItsKillsEarnFive)
{
    Start(200);
    EXPECT_EQ(mode.chickenPlayer, nullptr) << "no chicken at the start";
    EXPECT_EQ(mode.playerkilledplayer(P(2), P(3)), 0);
    EXPECT_EQ(mode.chickenPlayer, &P(2));
    EXPECT_EQ(score[2]->points, 0) << "becoming the chicken earns nothing";

    // The chicken kills: +5, for a team-mate too (friendly fire).
    P(1).teamID = 2;
    // Moving P(1) to team 2 makes the kill on the next lines a team kill. It still earns the
    // chicken its 5.
    P(1).teamScore = score[2];
    EXPECT_EQ(mode.playerkilledplayer(P(2), P(0)), 0);
    EXPECT_EQ(score[2]->points, 5);
    EXPECT_EQ(mode.playerkilledplayer(P(2), P(1)), 0);
    EXPECT_EQ(score[2]->points, 10);
    EXPECT_EQ(mode.chickenPlayer, &P(2));

    // Others killing others change nothing.
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(3)), 0);
    EXPECT_EQ(mode.chickenPlayer, &P(2));
    EXPECT_EQ(score[0]->points, 0);

    // Killing the chicken takes the role; the body keeps the chicken look.
    EXPECT_EQ(mode.playerkilledplayer(P(3), P(2)), 0);
    EXPECT_EQ(mode.chickenPlayer, &P(3));
    // The role passes to the killer, and the old chicken's body keeps deathlook_kwekbird.
    EXPECT_EQ(P(2).deathLook, deathlook_kwekbird);
}

TEST_F(Chicken, PointEveryPeriodWarningAtEightyPercentAndWinCutToGoal)
{
    Start(200, 20);
    mode.playerkilledplayer(P(2), P(0));
    // With pointSpeed 20, the point lands on the 20th frame, not the 19th.
    Think(19);
    EXPECT_EQ(score[2]->points, 0);
    Think(1);
    EXPECT_EQ(score[2]->points, 1);
    // 158 more periods of 20 frames give 1 + 158 = 159. That is still short of 160, which is 80 %
    // of 200.
    Think(20 * 158);
    EXPECT_EQ(score[2]->points, 159);
    EXPECT_FALSE(mode.warningPlayed);
    // One more period reaches 160 = 0.8 * 200, so the warning plays.
    Think(20);
    EXPECT_EQ(score[2]->points, 160);
    EXPECT_TRUE(mode.warningPlayed);

    // A kill worth 5 from 198 passes the goal: cut to exactly 200, a win.
    score[2]->points = 198;
    // 198 + 5 = 203 passes the goal. The score is cut to 200 and the call returns 1.
    EXPECT_EQ(mode.playerkilledplayer(P(2), P(3)), 1) << "the winning kill removes the victim instead";
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.winningTeam, 2);
    EXPECT_EQ(score[2]->points, 200);
    // The hundreds digit of 200 is held as 2 * 16.
    EXPECT_EQ(score[2]->digitHundreds, 2 * 16);
    // P(0), on losing team 0, is removed, while the winner P(2) stays ready.
    EXPECT_EQ(P(0).state, player_removed);
    EXPECT_EQ(P(2).state, player_ready);

    // Once decided no points come, but the role still moves with a kill.
    Think(100);
    EXPECT_EQ(score[2]->points, 200);
    mode.playerkilledplayer(P(1), P(2));
    EXPECT_EQ(mode.chickenPlayer, &P(1));
}

TEST_F(Chicken, AChickenIntoLavaLeavesNoChickenUntilTheNextKill)
{
    Start(200);
    mode.playerkilledplayer(P(2), P(0));
    // A chicken dying by itself leaves no chicken and keeps the chicken death look.
    EXPECT_EQ(mode.playerkilledself(P(2)), 0);
    EXPECT_EQ(mode.chickenPlayer, nullptr);
    EXPECT_EQ(P(2).deathLook, deathlook_kwekbird);
    // With no chicken, 100 frames give nobody a point.
    Think(100);
    EXPECT_EQ(score[2]->points, 0);
    mode.playerkilledplayer(P(0), P(3));
    EXPECT_EQ(mode.chickenPlayer, &P(0));
}

TEST_F(Chicken, StatueSpawningOrWarpingEarnsNothingAndKeepsTheCount)
{
    // Each case blocks the chicken in a different way. A statue is a ready player with a running
    // statueTimer.
    struct Case {
        const char *what;
        PlayerState state;
        int32_t statueTimer;
    } cases[] = {
        {"statue", player_ready, 50},
        {"spawning", player_spawning, 0},
        {"dead", player_dead, 0},
        {"warping", player_enterwarpup, 0},
    };
    for (const Case &c : cases) {
        Start(200, 20);
        mode.playerkilledplayer(P(2), P(0));
        // 15 frames leave the counter 5 short of one period of 20.
        Think(15);
        P(2).state = c.state;
        P(2).statueTimer = c.statueTimer;
        Think(100);
        EXPECT_EQ(score[2]->points, 0) << c.what;
        // Blocked frames neither score nor advance the counter, which stays at 15.
        EXPECT_EQ(CGM_Chicken::counter, 15) << c.what;
        P(2).state = player_ready;
        P(2).statueTimer = 0;
        // Back in play, 15 + 5 = 20 frames complete the period and give one point.
        Think(5);
        EXPECT_EQ(score[2]->points, 1) << c.what;
    }
}

TEST_F(Chicken, SpeedIsClampedAndExtraLivesAreWorthTenEach)
{
    Start(200);
    mode.playerkilledplayer(P(2), P(0));
    // The chicken's speed is clamped to 2.9 on each side: 5.5 becomes 2.9 and -4.0 becomes -2.9.
    P(2).velX = 5.5f;
    mode.think();
    EXPECT_FLOAT_EQ(P(2).velX, 2.9f);
    P(2).velX = -4.0f;
    mode.think();
    EXPECT_FLOAT_EQ(P(2).velX, -2.9f);

    // Each extra life is worth 10: 3 lives give 30.
    mode.playerextraguy(P(0), 3);
    EXPECT_EQ(score[0]->points, 30);
    score[0]->points = 190;
    // 190 + 2 * 10 = 210, cut to the goal of 200, wins for team 0.
    mode.playerextraguy(P(0), 2);
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(score[0]->points, 200);
    EXPECT_EQ(mode.winningTeam, 0);
}

TEST_F(Chicken, CounterCarriesOverIntoTheNextMatch)
{
    Start(200, 20);
    mode.playerkilledplayer(P(2), P(0));
    // init does not reset the counter, so 12 frames carry into the new match. 12 + 8 = 20 then
    // gives the first point after only 8 frames.
    Think(12);
    mode.init();
    mode.playerkilledplayer(P(3), P(0));
    Think(8);
    EXPECT_EQ(score[3]->points, 1) << "the first point of the match comes early";
}

TEST_F(Chicken, UnlimitedGoalNeverEnds)
{
    // With pointSpeed 5, 6000 frames give 6000 / 5 = 1200 points, with no goal to reach or warn
    // about.
    Start(GOAL_UNLIMITED, 5);
    mode.playerkilledplayer(P(2), P(0));
    Think(5 * 1200);
    EXPECT_EQ(score[2]->points, 1200);
    EXPECT_FALSE(mode.gameOver);
    EXPECT_FALSE(mode.warningPlayed);
}

} // namespace
