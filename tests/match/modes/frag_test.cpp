// Frag Limit: kills score, team kills and deaths by oneself cost a point,
// the warning two kills short, and the win that takes the losers out.

#include <gtest/gtest.h>

#include "match/match_testkit.h"
#include "match/modes/frag.h"

namespace {

// P(0) plays for team 0, and P(1) and P(2) both play for team 1.
class Frag : public ::testing::Test
{
  protected:
    void Start(int16_t goal)
    {
        mode.goal = goal;
        mode.init();
    }
    CPlayer &P(int i) { return *list_players[i]; }

    CGM_Frag mode;
    matchtest::MatchSetup setup{{0, 1, 1}, &mode};
};

TEST_F(Frag, TheTwentiethKillWinsAndTheVictimLeaves)
{
    Start(20);
    // Kills 1 to 19 against a goal of 20. The warning starts at 18, two kills short.
    for (int k = 1; k < 20; k++) {
        EXPECT_EQ(mode.playerkilledplayer(P(0), P(1)), 0);
        EXPECT_EQ(mode.warningPlayed, k >= 18) << "warning once at 18, kill " << k;
    }
    EXPECT_EQ(score[0]->points, 19);
    // The 20th kill wins and returns 1, so the victim does not respawn.
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(2)), 1) << "the victim must not respawn";
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.winningTeam, 0);
    EXPECT_EQ(score[0]->points, 20);
    // P(1) was not the victim but is on the losing team, so it is removed too.
    EXPECT_EQ(P(1).state, player_removed);
    EXPECT_EQ(P(2).state, player_removed);
    EXPECT_EQ(P(0).state, player_ready);
    // The match is decided: nothing counts any more.
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(1)), 0);
    mode.playerkilledself(P(0));
    mode.playerextraguy(P(0), 5);
    EXPECT_EQ(score[0]->points, 20);
}

TEST_F(Frag, TeamKillsAndOwnDeathsCostAPointNeverBelowZero)
{
    Start(20);
    struct Case {
        int killer, victim;  // -1 killer: a death by oneself
        int16_t before, after;
        int team;
    } cases[] = {
        {1, 2, 0, 0, 1}, {1, 2, 3, 2, 1}, {-1, 0, 0, 0, 0}, {-1, 0, 4, 3, 0}, {1, 0, 2, 3, 1},
    };
    for (const Case &c : cases) {
        score[c.team]->points = c.before;
        if (c.killer < 0)
            EXPECT_EQ(mode.playerkilledself(P(c.victim)), 0);
        else
            EXPECT_EQ(mode.playerkilledplayer(P(c.killer), P(c.victim)), 0);
        EXPECT_EQ(score[c.team]->points, c.after) << c.killer << " -> " << c.victim << " from " << c.before;
    }
}

TEST_F(Frag, AWalkingBombDiesWithTheBombLook)
{
    Start(20);
    P(0).walkingBomb = true;
    mode.playerkilledself(P(0));
    // A death by oneself while walkingBomb is set gives deathlook_fusekin.
    EXPECT_EQ(P(0).deathLook, deathlook_fusekin);
}

TEST_F(Frag, AnExtraLifeCountsAsKillsAndMayPassTheGoal)
{
    Start(20);
    score[0]->points = 19;
    // 19 + 3 = 22 wins and is kept uncut.
    mode.playerextraguy(P(0), 3);
    EXPECT_EQ(score[0]->points, 22) << "the score is not cut back to the goal";
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.winningTeam, 0);
}

TEST_F(Frag, AnUnlimitedGoalNeverWinsNorWarns)
{
    Start(GOAL_UNLIMITED);
    // 1200 kills against no goal neither end the match nor warn.
    for (int k = 0; k < 1200; k++)
        EXPECT_EQ(mode.playerkilledplayer(P(0), P(1)), 0);
    EXPECT_FALSE(mode.gameOver);
    EXPECT_FALSE(mode.warningPlayed);
}

} // namespace
