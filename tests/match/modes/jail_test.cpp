// Jail: a killed opponent is jailed; the kill that jails the last free
// opponent frees everybody (with a bonus point when two or more opponents
// sat in jail); a jailed killer walks free; an extra life frees and caps.

#include <gtest/gtest.h>

#include "engine/eyecandy.h"
#include "match/match_testkit.h"
#include "match/modes/jail.h"

namespace {

constexpr int16_t TIME_FREE = 310;

class Jail : public ::testing::Test
{
  protected:
    void Start(std::vector<int16_t> teams, int16_t goal)
    {
        // Resetting first makes sure the old setup is destroyed before the new one is built.
        // Assigning make_unique directly would build the new setup first and then destroy the old
        // one, and the old destructor would clear the list the new setup had just filled.
        setup.reset();  // its destructor clears the list
        setup = std::make_unique<matchtest::MatchSetup>(teams, &mode);
        // Every test compares a newly jailed player's jailTimer against TIME_FREE, so the option
        // has to hold that value.
        game_values.modeOptions.jail.timeFree = TIME_FREE;
        mode.goal = goal;
        mode.init();
        // Cleared after init, so Puffs counts only the effects made by the calls each test makes
        // itself.
        eyecandyfront.clean();
    }
    // No effects are left behind for the next test.
    void TearDown() override { eyecandyfront.clean(); }
    CPlayer &P(int i) { return *list_players[i]; }
    int Puffs() const { return eyecandyfront.effectCount; }

    CGM_Jail mode;
    std::unique_ptr<matchtest::MatchSetup> setup;
};

// With one player per team, the victim is the whole opposing team. The kill jails him and releases
// everybody in the same call: 1 point, and no puff, because the victim is never puffed.
TEST_F(Jail, OneAgainstOneJailsAndFreesAtOnceWithoutBonus)
{
    Start({0, 1}, 20);
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(1)), 0);
    EXPECT_EQ(P(1).jailTimer, 0) << "the other team was entirely jailed: everybody free";
    EXPECT_EQ(score[0]->points, 1) << "one jailed opponent earns no bonus";
    EXPECT_EQ(Puffs(), 0) << "the victim leaves jail without a puff";
}

// Worked example: 0 jails 2 and 3 jails 1, so each team has 1 point. When 0 then kills 3, both
// players of team 1 are in jail (2 already, and 3 as the victim), so all four go free. Team 0 gets
// 1 for the kill plus 1 bonus, making 3. Players 1 and 2 puff; the victim does not.
TEST_F(Jail, JailingTheLastFreeOpponentFreesAllAndMayEarnABonus)
{
    // Players 0, 1 on team 0; 2, 3 on team 1.
    Start({0, 0, 1, 1}, 20);
    mode.playerkilledplayer(P(0), P(2));
    EXPECT_EQ(P(2).jailTimer, TIME_FREE);
    mode.playerkilledplayer(P(3), P(1));
    EXPECT_EQ(P(1).jailTimer, TIME_FREE);
    EXPECT_EQ(score[0]->points, 1);
    EXPECT_EQ(score[1]->points, 1);

    EXPECT_EQ(mode.playerkilledplayer(P(0), P(3)), 0);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(P(i).jailTimer, 0) << "player " << i;
    EXPECT_EQ(score[0]->points, 3) << "the kill and the bonus for two jailed opponents";
    EXPECT_EQ(Puffs(), 2) << "a puff for every freed player but the victim";
}

TEST_F(Jail, TheVictimCountsAmongTheJailedOpponents)
{
    Start({0, 0, 1, 1}, 20);
    mode.playerkilledplayer(P(0), P(2));
    // Clearing the timer by hand stands in for any release, so player 2 counts as free.
    P(2).jailTimer = 0;  // a team-mate freed him
    mode.playerkilledplayer(P(0), P(3));
    EXPECT_EQ(P(3).jailTimer, TIME_FREE) << "player 2 is still free: nobody is released";
    // Both 2 and 3 are now jailed, because the victim counts. Team 0 has 3 kills plus 1 bonus,
    // which is 4.
    mode.playerkilledplayer(P(1), P(2));
    EXPECT_EQ(P(2).jailTimer, 0);
    EXPECT_EQ(P(3).jailTimer, 0);
    EXPECT_EQ(score[0]->points, 4) << "three kills and one bonus";
}

TEST_F(Jail, AJailedKillerWalksFreeWithAPuff)
{
    Start({0, 1, 2}, 20);
    P(0).jailTimer = 100;
    // The killer's own jail time of 100 is cleared, and that release makes the one puff.
    mode.playerkilledplayer(P(0), P(1));
    EXPECT_EQ(P(0).jailTimer, 0);
    EXPECT_EQ(P(1).jailTimer, TIME_FREE);
    EXPECT_EQ(Puffs(), 1);
}

TEST_F(Jail, ATeamKillCostsAPointAndJailsNobody)
{
    Start({0, 0, 1}, 20);
    score[0]->points = 1;
    // A team kill takes 1 to 0. The second team kill leaves 0, so the score does not go below
    // zero, and the team-mate is not jailed.
    mode.playerkilledplayer(P(0), P(1));
    EXPECT_EQ(score[0]->points, 0);
    mode.playerkilledplayer(P(0), P(1));
    EXPECT_EQ(score[0]->points, 0);
    EXPECT_EQ(P(1).jailTimer, 0);
}

TEST_F(Jail, TheWarningComesThreeShortAndTheGoalWins)
{
    Start({0, 1}, 10);
    // With a goal of 10, warningPlayed turns true at kill 7, three short of the goal. The tenth
    // kill returns 1 and ends the match.
    for (int k = 1; k <= 9; k++) {
        EXPECT_EQ(mode.playerkilledplayer(P(0), P(1)), 0);
        EXPECT_EQ(mode.warningPlayed, k >= 7) << "kill " << k;
    }
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(1)), 1);
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.winningTeam, 0);
}

TEST_F(Jail, AnExtraLifeFreesAndIsCappedAtTheGoal)
{
    Start({0, 1}, 5);
    score[0]->points = 4;
    P(0).jailTimer = 50;
    // An extra life of 3 from 4 points would give 7; it is capped at the goal of 5 and wins.
    // digitOnes holds the ones digit times 16, here 5 * 16.
    mode.playerextraguy(P(0), 3);
    EXPECT_EQ(P(0).jailTimer, 0);
    EXPECT_EQ(score[0]->points, 5);
    EXPECT_EQ(score[0]->digitOnes, 5 * 16);
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.winningTeam, 0);
}

} // namespace
