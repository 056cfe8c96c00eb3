// Whole 4-bot matches, headless and seeded, under the kill, time and
// lives modes of this family: each reaches a result, the winner holds the
// goal, the losers are out, and the clock ends the Time Limit match on its
// exact frame.

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/gamemode.h"
#include "match/headlessmatch.h"
#include "match/modes/timelimit.h"
#include "match/score.h"
#include "player/player.h"

namespace {

const char *const MAP = "data/maps/kit_Greenway.map";
constexpr uint32_t SEED = 777;
constexpr uint32_t FRAME_CAP = 20000;
constexpr int16_t FRAMES_PER_SECOND = 62;

constexpr int16_t MODE_FRAG = 1, MODE_TIMELIMIT = 2, MODE_JAIL = 3, MODE_FRENZY = 15, MODE_SURVIVAL = 16;

// What the sampler saw at the frame the result was declared.
struct Sample {
    bool taken = false;
    int16_t points[NUM_TEAMS] = {};
    bool loserListed = false;  // a loser still playing
    int clockTicks = 0;        // Time Limit thinks that moved the second timer
    int16_t lastTimer = -1;
    int16_t timeLeft = 0;
};
Sample g_sample;

void Sampler(uint32_t)
{
    CGameMode *mode = game_values.gameMode;
    if (auto *clock = dynamic_cast<CGM_TimeLimit *>(mode)) {
        if (g_sample.lastTimer >= 0 && clock->secondTimer != g_sample.lastTimer)
            g_sample.clockTicks++;
        g_sample.lastTimer = clock->secondTimer;
    }
    if (!mode->gameOver || g_sample.taken)
        return;
    g_sample.taken = true;
    for (int t = 0; t < score_cnt; t++)
        g_sample.points[t] = score[t]->points;
    for (int16_t i = 0; i < list_players_cnt; i++)
        if (mode->winningTeam >= 0 && list_players[i]->teamID != mode->winningTeam &&
            list_players[i]->state != player_removed)
            g_sample.loserListed = true;
    if (auto *clock = dynamic_cast<CGM_TimeLimit *>(mode))
        g_sample.timeLeft = clock->timeLeft;
}

HeadlessMatchResult Play(int16_t mode, int16_t goal)
{
    g_sample = Sample();
    HeadlessMatchOptions options;
    options.mapPath = MAP;
    options.seed = SEED;
    options.mode = mode;
    options.goal = goal;
    options.bots = 4;
    options.frameCap = FRAME_CAP;
    options.sampler = Sampler;
    return RunHeadlessMatch(options);
}

class ModeMatches : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(InitHeadlessGame()); }
};

TEST_F(ModeMatches, KillModesEndWithTheWinnerAtTheGoal)
{
    for (int16_t mode : {MODE_FRAG, MODE_JAIL, MODE_FRENZY}) {
        const HeadlessMatchResult r = Play(mode, 5);
        ASSERT_TRUE(r.decided) << "mode " << mode << ": no result within " << FRAME_CAP << " frames";
        EXPECT_EQ(r.finalState, gamestate_menu);
        ASSERT_GE(r.winningTeam, 0) << "mode " << mode;
        EXPECT_GE(g_sample.points[r.winningTeam], 5) << "mode " << mode;
        EXPECT_FALSE(g_sample.loserListed) << "mode " << mode;
    }
}

TEST_F(ModeMatches, TimeLimitEndsOnItsExactFrame)
{
    const HeadlessMatchResult r = Play(MODE_TIMELIMIT, 30);
    ASSERT_TRUE(r.decided);
    EXPECT_EQ(g_sample.timeLeft, -1);
    EXPECT_EQ(g_sample.clockTicks, 30 * FRAMES_PER_SECOND) << "the match ends one think after the clock shows 0";
    EXPECT_FALSE(g_sample.loserListed);
}

TEST_F(ModeMatches, SurvivalEndsWithOneTeamOrNone)
{
    const HeadlessMatchResult r = Play(MODE_SURVIVAL, 3);
    ASSERT_TRUE(r.decided);
    EXPECT_EQ(r.finalState, gamestate_menu);
    int standing = 0;
    for (int t = 0; t < 4; t++)
        standing += g_sample.points[t] > 0 ? 1 : 0;
    EXPECT_EQ(standing, r.winningTeam >= 0 ? 1 : 0);
}

} // namespace
