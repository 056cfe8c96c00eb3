// Owned: ownership by kills, freeing on the owner's death, a second killer
// taking the slave, point periods, the own-slave bonus and the win.

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/match_testkit.h"
#include "match/modes/owned.h"

namespace {

class Owned : public ::testing::Test
{
  protected:
    // pointSpeed is the number of thinks in one point period; the tests below show 20 thinks per
    // period at pointSpeed 20.
    void Start(int16_t goal, int16_t pointSpeed = 20)
    {
        game_values.pointSpeed = pointSpeed;
        mode.goal = goal;
        mode.init();
        // counter is static, so it survives from one fixture to the next. Zeroing it after init
        // makes the first period start in this test.
        CGM_Owned::counter = 0;
    }
    CPlayer &P(int i) { return *list_players[i]; }
    // Each think call counts one frame toward the point period.
    void Think(int frames)
    {
        for (int f = 0; f < frames; f++)
            mode.think();
    }

    CGM_Owned mode;
    // Players 0 and 1 are team-mates; 2 and 3 play alone.
    matchtest::MatchSetup match{{0, 0, 1, 2}, &mode};
};

// Worked numbers: the two slaves are worth 2 per period. After 19 thinks there is nothing; the
// 20th gives 2. After 80 periods the score is 160, which is 80% of 200 and sets the warning. After
// 100 periods it is 200 and the team wins. The owner tag's x is colorID 3 * 48. The loser, player
// 2, is removed, and the winner's team-mate stays ready.
TEST_F(Owned, TwoSlavesGiveTwoPointsPerPeriod)
{
    Start(200, 20);
    P(0).colorID = 3;
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(2)), 0);
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(3)), 0);
    EXPECT_EQ(P(2).ownerID, P(0).globalID);
    EXPECT_EQ(P(3).ownerTagX, 3 * 48);
    EXPECT_EQ(score[0]->points, 0) << "owning earns nothing by itself";
    Think(19);
    EXPECT_EQ(score[0]->points, 0);
    Think(1);
    EXPECT_EQ(score[0]->points, 2);
    Think(20 * 79);
    EXPECT_EQ(score[0]->points, 160);
    EXPECT_TRUE(mode.warningPlayed);
    Think(20 * 20);
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(score[0]->points, 200);
    EXPECT_EQ(mode.winningTeam, 0);
    EXPECT_EQ(P(2).state, player_removed);
    EXPECT_EQ(P(1).state, player_ready);
}

// With pointSpeed 1 every think is a period. Player 2 owns 3, so team 1 goes 158 to 159 with no
// warning, then to 160, which is 80% of 200.
TEST_F(Owned, WarningAtEightyPercentOnlyOnce)
{
    Start(200, 1);
    mode.playerkilledplayer(P(2), P(3));
    score[1]->points = 158;
    mode.think();
    EXPECT_FALSE(mode.warningPlayed);
    mode.think();
    EXPECT_TRUE(mode.warningPlayed);
}

TEST_F(Owned, TheOwnersDeathFreesAllHisSlaves)
{
    Start(200);
    mode.playerkilledplayer(P(0), P(2));
    mode.playerkilledplayer(P(0), P(3));
    // Killing the owner frees both of his slaves and hands the owner to his killer.
    mode.playerkilledplayer(P(3), P(0));  // the owner killed: slaves free, he is owned now
    EXPECT_EQ(P(2).ownerID, -1);
    EXPECT_EQ(P(3).ownerID, -1);
    EXPECT_EQ(P(0).ownerID, P(3).globalID);

    mode.playerkilledplayer(P(2), P(1));
    mode.playerkilledself(P(2));  // by the map: freed too, and he stays owned
    EXPECT_EQ(P(1).ownerID, -1);
    // Player 3 takes player 2. The map death that follows frees nothing of 2's and leaves 2 owned
    // by 3.
    mode.playerkilledplayer(P(3), P(2));
    mode.playerkilledself(P(2));
    EXPECT_EQ(P(2).ownerID, P(3).globalID);
}

TEST_F(Owned, ASecondKillerTakesTheSlaveAndTeamMatesNeverOwn)
{
    Start(200, 20);
    mode.playerkilledplayer(P(0), P(2));
    // A second kill moves the slave to the new killer. So after one period team 0 has nothing and
    // team 2 has 1.
    mode.playerkilledplayer(P(3), P(2));
    EXPECT_EQ(P(2).ownerID, P(3).globalID);
    Think(20);
    EXPECT_EQ(score[0]->points, 0);
    EXPECT_EQ(score[2]->points, 1);

    // Friendly fire: the victim's slaves go free, nobody owns him.
    mode.playerkilledplayer(P(1), P(3));
    EXPECT_EQ(P(3).ownerID, P(1).globalID);
    // The team-mate victim's slave, player 3, is freed, and no one takes ownership of player 1.
    mode.playerkilledplayer(P(0), P(1));
    EXPECT_EQ(P(3).ownerID, -1);
    EXPECT_EQ(P(1).ownerID, -1);
}

// Killing one's own slave is worth 5. 190 becomes 195 and the ownership stays; 195 becomes 200,
// which returns 1, removes the victim and ends the match. Kills after that score nothing.
TEST_F(Owned, KillingOnesOwnSlaveNearTheGoalWinsAndRemovesTheVictim)
{
    Start(200);
    mode.playerkilledplayer(P(0), P(2));
    score[0]->points = 190;
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(2)), 0) << "190 + 5 is short of the goal";
    EXPECT_EQ(score[0]->points, 195);
    EXPECT_EQ(P(2).ownerID, P(0).globalID) << "the ownership stays";
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(2)), 1);
    EXPECT_EQ(score[0]->points, 200);
    EXPECT_EQ(P(2).state, player_removed);
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(1)), 0);
    EXPECT_EQ(score[0]->points, 200);
}

// Each extra life is worth 10, so 3 gives 30. From 185, two lives would reach 205; the score is
// capped at the goal of 200 and team 2 wins.
TEST_F(Owned, ExtraLivesAreWorthTenEachAndCanWin)
{
    Start(200);
    mode.playerextraguy(P(3), 3);
    EXPECT_EQ(score[2]->points, 30);
    score[2]->points = 185;
    mode.playerextraguy(P(3), 2);
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(score[2]->points, 200);
    EXPECT_EQ(mode.winningTeam, 2);
}

} // namespace
