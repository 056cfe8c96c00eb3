// Every menu mode played by four bots on one map from one seed, with small
// goals, to a result or a frame cap: a mode must end the match or show
// progress, a decided match must keep its win invariants, and nothing may
// overflow the effect lists. The sanitizers watch the whole run. Each mode
// leaves two pictures in game/contact/modes/: mid-match and its result.
//
// With BRAWLBIT_LONG_SOAK set (scripts/modesoak) the long form runs instead:
// a 40,000-frame cap over several seeds, printing a line per mode and seed.

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "match/headlessmatch.h"
#include "match/score.h"
#include "player/player.h"

namespace {

const char *const MAP = "data/maps/kit_Greenway.map";
constexpr uint32_t SEED = 2026;
constexpr uint32_t FRAME_CAP = 5000;
constexpr uint32_t LONG_FRAME_CAP = 40000;
constexpr uint32_t LONG_SEEDS[] = {1, 2, 3, 4, 5};
const char *const LONG_ENV = "BRAWLBIT_LONG_SOAK";
// Pictures to look at: each mode mid-match and at its result.
constexpr uint32_t PICTURE_FRAME = 600;
const std::string PICTURE_DIR = std::string(BRAWLBIT_GAME_DIR) + "/contact/modes";

// What a decided match must show of its winner's points.
enum class WinPoints {
    Any,       // the match loop or the clock decides
    AtGoal,    // the mode cuts the winner's score to the goal
    AtLeastGoal
};

struct ModeRun {
    int16_t index;
    const char *name;
    int16_t goal;
    WinPoints win;
};

const ModeRun MODES[] = {
    {0, "Classic", 3, WinPoints::Any},
    {1, "Frag", 5, WinPoints::AtLeastGoal},
    {2, "TimeLimit", 30, WinPoints::Any},
    {3, "Jail", 5, WinPoints::AtLeastGoal},
    {4, "Coins", 5, WinPoints::AtLeastGoal},
    {5, "Stomp", 10, WinPoints::AtGoal},
    {6, "Eggs", 3, WinPoints::AtLeastGoal},
    {7, "CaptureTheFlag", 2, WinPoints::AtLeastGoal},
    {8, "Chicken", 50, WinPoints::AtGoal},
    {9, "Tag", 50, WinPoints::Any},
    {10, "Star", 2, WinPoints::Any},
    {11, "Domination", 50, WinPoints::AtLeastGoal},
    {12, "KingOfTheHill", 50, WinPoints::AtLeastGoal},
    {13, "Race", 1, WinPoints::AtGoal},
    {14, "Owned", 50, WinPoints::AtGoal},
    {15, "Frenzy", 5, WinPoints::AtLeastGoal},
    {16, "Survival", 3, WinPoints::Any},
};

// What the frame hook saw.
struct Watch {
    bool started = false;
    int16_t firstPoints[NUM_TEAMS] = {};
    bool progress = false;
    bool sampled = false;
    int16_t winnerPoints = -1;
    bool losersRemoved = true;
    const char *pictureName = nullptr;  // null: no pictures
};
Watch g_watch;

// The last drawn frame (the hook runs before this frame draws).
void SavePicture(const char *suffix)
{
    mkdir((std::string(BRAWLBIT_GAME_DIR) + "/contact").c_str(), 0755);
    mkdir(PICTURE_DIR.c_str(), 0755);
    const std::string path = PICTURE_DIR + "/" + g_watch.pictureName + suffix + ".bmp";
    SDL_SaveBMP(screen, path.c_str());
}

void Sample(uint32_t frame)
{
    const CGameMode *mode = game_values.gameMode;
    if (g_watch.pictureName && frame == PICTURE_FRAME)
        SavePicture("_mid");
    // Saved each frame after the result until the match is left: the last
    // one shows the result.
    if (g_watch.pictureName && mode && mode->gameOver)
        SavePicture("_result");

    if (!g_watch.started) {
        g_watch.started = true;
        for (int t = 0; t < score_cnt; t++)
            g_watch.firstPoints[t] = score[t]->points;
    }
    for (int t = 0; t < score_cnt; t++)
        if (score[t]->points != g_watch.firstPoints[t])
            g_watch.progress = true;

    if (!mode || !mode->gameOver || g_watch.sampled)
        return;
    g_watch.sampled = true;
    if (mode->winningTeam < 0)
        return;
    g_watch.winnerPoints = score[mode->winningTeam]->points;
    for (int16_t i = 0; i < list_players_cnt; i++)
        if (list_players[i]->teamID != mode->winningTeam && list_players[i]->state != player_removed)
            g_watch.losersRemoved = false;
}

void SetSmallModeOptions()
{
    GameModeOptions &o = game_values.modeOptions;
    o.coins.quantity = 3;
    o.stomp.rate = 60;
    o.star.time = 5;
    o.race.quantity = 3;
    o.domination.quantity = 4;
    game_values.pointSpeed = 10;
}

void PrintRun(const ModeRun &run, uint32_t seed, const HeadlessMatchResult &r)
{
    std::string points;
    for (int t = 0; t < score_cnt; t++)
        points += (t ? " " : "") + std::to_string(score[t]->points);
    std::fprintf(stderr, "%-15s seed %u: %6u frames, %s, winner %d, points %s\n", run.name, seed,
                 r.decided ? r.decidedFrame : r.frames, r.decided ? "decided" : "capped", r.winningTeam,
                 points.c_str());
}

HeadlessMatchResult Play(const ModeRun &run, uint32_t seed, uint32_t cap, bool pictures)
{
    SetSmallModeOptions();
    HeadlessMatchOptions options;
    options.mapPath = MAP;
    options.seed = seed;
    options.mode = run.index;
    options.goal = run.goal;
    options.bots = 4;
    options.frameCap = cap;
    options.sampler = Sample;
    g_watch = Watch();
    g_watch.pictureName = pictures ? run.name : nullptr;
    return RunHeadlessMatch(options);
}

class ModeSoak : public ::testing::TestWithParam<ModeRun>
{
};

TEST_P(ModeSoak, PlaysToAResultOrShowsProgress)
{
    if (getenv(LONG_ENV))
        GTEST_SKIP() << "the long soak runs instead";
    ASSERT_TRUE(InitHeadlessGame());
    const ModeRun &run = GetParam();
    testing::internal::CaptureStdout();
    const HeadlessMatchResult r = Play(run, SEED, FRAME_CAP, true);
    const std::string out = testing::internal::GetCapturedStdout();
    PrintRun(run, SEED, r);

    EXPECT_EQ(out.find("eyecandy list full!"), std::string::npos);
    EXPECT_TRUE(r.decided || g_watch.progress) << run.name << ": neither a result nor progress";
    if (!r.decided || r.winningTeam < 0)
        return;
    EXPECT_TRUE(g_watch.losersRemoved) << run.name;
    if (run.win == WinPoints::AtGoal)
        EXPECT_EQ(g_watch.winnerPoints, run.goal) << run.name;
    else if (run.win == WinPoints::AtLeastGoal)
        EXPECT_GE(g_watch.winnerPoints, run.goal) << run.name;
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeSoak, ::testing::ValuesIn(MODES),
                         [](const ::testing::TestParamInfo<ModeRun> &info) { return info.param.name; });

TEST(ModeSoakLong, PrintsEveryModeAndSeed)
{
    if (!getenv(LONG_ENV))
        GTEST_SKIP() << "set " << LONG_ENV << " (scripts/modesoak)";
    ASSERT_TRUE(InitHeadlessGame());
    for (const ModeRun &run : MODES) {
        for (uint32_t seed : LONG_SEEDS) {
            PrintRun(run, seed, Play(run, seed, LONG_FRAME_CAP, false));
        }
    }
}

} // namespace
