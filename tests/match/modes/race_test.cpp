// Race: laps from goals touched in order, the death penalties and the
// marks on the goals that follow them, the warning, extra lives as laps.

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/match_testkit.h"
#include "match/modes/race.h"
#include "objects/modeobjects/zones.h"
#include "objects/objects_testkit.h"

namespace {

constexpr int16_t GOALS = 4;

class Race : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeSheet(spr_racegoal, 136, 108);
        game_values.modeOptions.race.quantity = GOALS;
        game_values.modeOptions.race.speed = 4;
        // Each test starts with no death penalty; the penalty table overrides this per case.
        game_values.modeOptions.race.penalty = racepenalty_none;
    }
    void Start(int16_t goal)
    {
        mode.goal = goal;
        mode.init();
    }
    // This assumes goal i sits at index i of objectsfront; InitLaysTheNumberedGoals checks that
    // goalID matches the index.
    OMO_RaceGoal &Goal(int i) { return *static_cast<OMO_RaceGoal *>(objectsfront.objects[i]); }
    // A player of the team touches the team's next goal.
    void Touch(int16_t team)
    {
        // This stands in for a real touch without any collision: it marks the team's next goal in
        // the team's colour and then advances nextGoal.
        Goal(mode.nextGoal[team]).tagColor[team] = team;
        mode.setNextGoal(team);
    }
    // Touching all GOALS goals in order completes one lap.
    void Lap(int16_t team)
    {
        for (int g = 0; g < GOALS; g++)
            Touch(team);
    }
    CPlayer &P(int i) { return *list_players[i]; }

    CGM_Race mode;
    matchtest::MatchSetup match{{0, 1, 1}, &mode};
};

TEST_F(Race, InitLaysTheNumberedGoals)
{
    Start(10);
    ASSERT_EQ(objectsfront.countTypes(object_racegoal), GOALS);
    for (int g = 0; g < GOALS; g++)
        EXPECT_EQ(Goal(g).goalID, g);
    for (int16_t next : mode.nextGoal)
        EXPECT_EQ(next, 0);
}

// Each row gives a penalty, the goals touched before the death, and the expected nextGoal. For
// example, one_goal after 2 touches moves back to goal 1, so only goal 0 keeps team 1's mark.
// all_goals always goes back to 0 and clears every mark.
TEST_F(Race, ADeathSetsTheTeamBackAsThePenaltySaysAndTheMarksFollow)
{
    struct Case {
        int16_t penalty;
        int touched;
        int16_t next;
    } cases[] = {
        {racepenalty_none, 0, 0},     {racepenalty_none, 1, 1},     {racepenalty_none, 2, 2},
        {racepenalty_one_goal, 0, 0}, {racepenalty_one_goal, 1, 0}, {racepenalty_one_goal, 2, 1},
        {racepenalty_all_goals, 0, 0}, {racepenalty_all_goals, 1, 0}, {racepenalty_all_goals, 2, 0},
    };
    for (const Case &c : cases) {
        // Cleared so that each case's init lays fresh goals at indices 0 to GOALS-1, which is what
        // Goal(i) relies on.
        objectsfront.clean();
        game_values.modeOptions.race.penalty = c.penalty;
        Start(10);
        for (int t = 0; t < c.touched; t++)
            Touch(1);
        EXPECT_EQ(mode.playerkilledplayer(P(0), P(1)), 0);
        EXPECT_EQ(mode.nextGoal[1], c.next) << "penalty " << c.penalty << " after " << c.touched;
        for (int g = 0; g < GOALS; g++)
            EXPECT_EQ(Goal(g).tagColor[1] != NO_OWNER, g < c.next)
                << "penalty " << c.penalty << " after " << c.touched << " goal " << g;
        EXPECT_EQ(score[1]->points, 0) << "a death never costs laps";
    }
}

// After two touches team 0 is at goal 2. A map-hazard death, even with the match over, sends it
// back to goal 0 under all_goals.
TEST_F(Race, AHazardDeathPenalisesLikeAKillAndAlsoAfterTheMatch)
{
    game_values.modeOptions.race.penalty = racepenalty_all_goals;
    Start(10);
    Touch(0);
    Touch(0);
    mode.gameOver = true;
    EXPECT_EQ(mode.playerkilledself(P(0)), 0);
    EXPECT_EQ(mode.nextGoal[0], 0);
}

// With a goal of 10, seven laps give 7 points and no warning; the eighth lap sets the warning. The
// tenth lap wins and removes the other team's player 0. A further lap adds nothing.
TEST_F(Race, LapsScoreWarnAfterTheEighthOfTenAndWin)
{
    Start(10);
    for (int lap = 1; lap <= 7; lap++)
        Lap(1);
    EXPECT_EQ(score[1]->points, 7);
    EXPECT_FALSE(mode.warningPlayed);
    for (int g = 0; g < GOALS; g++)
        EXPECT_EQ(Goal(g).tagColor[1], NO_OWNER) << "a lap clears the team's marks";
    Lap(1);
    EXPECT_TRUE(mode.warningPlayed);
    Lap(1);
    Lap(1);
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.winningTeam, 1);
    EXPECT_EQ(score[1]->points, 10);
    EXPECT_EQ(P(0).state, player_removed);
    Lap(1);
    EXPECT_EQ(score[1]->points, 10) << "no laps after the match";
}

// An extra life of 3 counts as 1 lap and one of 5 counts as 2. From 9 points, 2 laps are capped at
// the goal of 10 and win.
TEST_F(Race, AnExtraLifeOfFiveCountsTwoLapsAndMayWin)
{
    Start(10);
    mode.playerextraguy(P(0), 3);
    EXPECT_EQ(score[0]->points, 1);
    mode.playerextraguy(P(0), 5);
    EXPECT_EQ(score[0]->points, 3);
    score[0]->points = 9;
    mode.playerextraguy(P(0), 5);
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(score[0]->points, 10);
}

// With GOAL_UNLIMITED, 30 laps count fully, with no warning and no end.
TEST_F(Race, UnlimitedNeverEnds)
{
    Start(GOAL_UNLIMITED);
    for (int lap = 0; lap < 30; lap++)
        Lap(0);
    EXPECT_EQ(score[0]->points, 30);
    EXPECT_FALSE(mode.gameOver);
    EXPECT_FALSE(mode.warningPlayed);
}

} // namespace
