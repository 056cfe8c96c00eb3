// Classic: lives, the unlimited goal that counts deaths, the goal warning
// and the knock-out of a team without lives.

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "player/player.h"
#include "support/listed_players.h"

namespace {

// Swaps the global score pointers for the fixture's own scores and restores them in TearDown.
// There are three listed players, one per team 0 to 2.
class Classic : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        game_values.soundOn = false;
        game_values.teamsEliminated = 0;
        savedMode = game_values.gameMode;
        // gameMode points at this mode during the test and is set back in TearDown.
        game_values.gameMode = &mode;
        score_cnt = 3;
        for (int16_t t = 0; t < NUM_TEAMS; t++) {
            saved[t] = score[t];
            // score[t] is redirected to the fixture's array, so tests change only these scores.
            // The old pointers are kept in saved.
            score[t] = &scores[t];
            scores[t] = CScore(t);
            // -1 is the value a team has before it is knocked out. The first team out gets 0.
            scores[t].knockoutOrder = -1;
        }
        for (int16_t t = 0; t < 3; t++)
            testsupport::AddListedPlayer(t, 0, 0)->teamScore = score[t];
    }
    void TearDown() override
    {
        testsupport::ClearListedPlayers();
        for (int t = 0; t < NUM_TEAMS; t++)
            score[t] = saved[t];
        game_values.gameMode = savedMode;
    }
    CPlayer &P(int i) { return *list_players[i]; }
    void Start(int16_t goal)
    {
        mode.goal = goal;
        mode.init();
    }

    CGM_Classic mode;
    CGameMode *savedMode = nullptr;
    CScore scores[NUM_TEAMS];
    CScore *saved[NUM_TEAMS] = {};
};

TEST_F(Classic, ATeamIsOutAtItsTenthDeathAndCountedOnce)
{
    // A goal of 10 gives each team 10 lives counting down. The digits hold tens 1 as 16 and ones
    // 0.
    Start(10);
    EXPECT_FALSE(mode.scoresCountUp);
    EXPECT_EQ(score[1]->points, 10);
    EXPECT_EQ(score[1]->digitOnes, 0);
    EXPECT_EQ(score[1]->digitTens, 16);
    for (int d = 0; d < 9; d++)
        EXPECT_EQ(mode.playerkilledplayer(P(0), P(1)), 0);
    // Nine deaths from 10 leave 1 life, and the tenth ends the team.
    EXPECT_EQ(score[1]->points, 1);
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(1)), 1) << "the victim leaves, no respawn";
    EXPECT_EQ(P(1).state, player_removed);
    EXPECT_EQ(score[1]->knockoutOrder, 0);
    // Killed again in the same frame: still out once.
    EXPECT_EQ(mode.playerkilledself(P(1)), 1);
    EXPECT_EQ(score[1]->knockoutOrder, 0);
    EXPECT_EQ(game_values.teamsEliminated, 1);
    EXPECT_EQ(score[1]->points, 0);
}

TEST_F(Classic, UnlimitedGoalCountsDeathsAndExtraLivesTakeThemBack)
{
    // An unlimited goal counts deaths up from 0 instead of lives down.
    Start(GOAL_UNLIMITED);
    EXPECT_TRUE(mode.scoresCountUp);
    EXPECT_EQ(score[0]->points, 0);
    for (int d = 0; d < 30; d++)
        EXPECT_EQ(mode.playerkilledplayer(P(1), P(0)), 0);
    mode.playerkilledself(P(0));
    // 30 kills plus 1 death by itself make 31.
    EXPECT_EQ(score[0]->points, 31);
    mode.playerextraguy(P(0), 3);
    // Extra lives take deaths back: 31 - 3 = 28.
    EXPECT_EQ(score[0]->points, 28);
    mode.playerextraguy(P(2), 5);
    // Team 2 has no deaths, and 0 - 5 stays at 0.
    EXPECT_EQ(score[2]->points, 0) << "never below 0";
    EXPECT_EQ(P(0).state, player_ready);
}

TEST_F(Classic, ExtraLivesHaveNoUpperLimitAndNothingCountsAfterGameOver)
{
    Start(5);
    // 5 lives + 5 = 10, above the goal of 5, with no cap.
    mode.playerextraguy(P(0), 5);
    EXPECT_EQ(score[0]->points, 10);
    // gameOver is set directly, and every later death or extra life is ignored.
    mode.gameOver = true;
    EXPECT_EQ(mode.playerkilledplayer(P(1), P(0)), 0);
    mode.playerextraguy(P(0), 1);
    EXPECT_EQ(score[0]->points, 10);
}

TEST_F(Classic, WarningOnAKillLooksAtTheOthersOfTheKiller)
{
    struct Case {
        int16_t lives[3];
        bool warned;
    } cases[] = {
        // killer team 0, victim team 1: teams 1 and 2 together, after the death
        {{9, 2, 1}, true},  // 1 + 1 = 2 < 3
        {{9, 3, 1}, false}, // 2 + 1 = 3
        {{1, 1, 9}, false},
    };
    for (const Case &c : cases) {
        Start(10);
        for (int t = 0; t < 3; t++)
            score[t]->points = c.lives[t];
        mode.playerkilledplayer(P(0), P(1));
        EXPECT_EQ(mode.warningPlayed, c.warned) << c.lives[0] << c.lives[1] << c.lives[2];
        // A case can knock a team out (the third takes team 1 from 1 to 0), so states and knockout
        // orders are reset before the next case.
        for (int i = 0; i < list_players_cnt; i++)
            P(i).state = player_ready;
        for (int t = 0; t < 3; t++)
            score[t]->knockoutOrder = -1;
    }
}

TEST_F(Classic, WarningOnASuicideLooksForAnyTeamAboutToWin)
{
    Start(10);
    score[0]->points = 9;
    score[1]->points = 9;
    score[2]->points = 2;
    // Team 2 dies once: 9 + 9 + 1. For team 0 the others hold 10, for team
    // 1 also 10, for team 2 18: no warning.
    mode.playerkilledself(P(2));
    EXPECT_FALSE(mode.warningPlayed);
    score[0]->points = 1;
    score[1]->points = 2;
    // Team 2 (1 life) dies: 1 + 2 + 0; for team 0 the others hold 2 < 3.
    mode.playerkilledself(P(2));
    EXPECT_TRUE(mode.warningPlayed);
}

} // namespace
