// A whole 4-bot Classic match, headless and seeded: it reaches a result,
// the result is sound, and a replay in a fresh process gives the same trace
// frame by frame (the game modes keep state between matches, so replays
// compare processes, not two matches of one process).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/gamemode.h"
#include "match/headlessmatch.h"
#include "match/score.h"
#include "support/process_runner.h"

namespace {

const char *const MAP = "data/maps/kit_Greenway.map";
// Two neighbouring seeds, so the replay test requires that even a one-step change of seed gives a
// different trace.
constexpr uint32_t SEED = 4242;
constexpr uint32_t OTHER_SEED = 4243;
constexpr uint32_t FRAME_CAP = 12000;
// Set only in the child process: the parent's tests skip when it is present, and PrintTrace skips
// when it is absent.
const char *const TRACE_ENV = "BRAWLBIT_TRACE_SEED";
const char *const TRACE_PREFIX = "trace ";

// A running hash that HashMatchFrame extends each frame; Play resets it, so a trace covers exactly
// one match.
uint64_t g_trace = 0;
int16_t g_places[NUM_TEAMS];
int16_t g_points[NUM_TEAMS];
// The places and points are copied on the first frame the mode reports game over; this flag keeps
// later frames from overwriting them.
bool g_sampled = false;

void Trace(uint32_t frame)
{
    g_trace = HashMatchFrame(g_trace, frame);
    const CGameMode *mode = game_values.gameMode;
    if (mode && mode->gameOver && !g_sampled) {
        g_sampled = true;
        for (int t = 0; t < score_cnt; t++) {
            g_places[t] = score[t]->place;
            g_points[t] = score[t]->points;
        }
    }
}

// Play clears the trace and the flag before each match, because the sampler writes to globals that
// outlive the match.
HeadlessMatchResult Play(uint32_t seed)
{
    HeadlessMatchOptions options;
    options.mapPath = MAP;
    options.seed = seed;
    options.goal = 3;
    options.bots = 4;
    options.frameCap = FRAME_CAP;
    options.sampler = Trace;
    g_trace = 0;
    g_sampled = false;
    return RunHeadlessMatch(options);
}

std::string TraceOf(uint32_t seed)
{
    // This same binary is rerun, filtered to PrintTrace, so that each trace comes from a fresh
    // process.
    std::vector<std::string> argv = {testsupport::SelfBinary(), "--gtest_filter=BotMatch.PrintTrace"};
    testsupport::ProcessOptions options;
    options.workingDir = testsupport::GameDir();
    options.env = {std::string(TRACE_ENV) + "=" + std::to_string(seed)};
    options.timeoutMs = 300000;
    const testsupport::ProcessResult r = testsupport::RunProcess(argv, options);
    const size_t at = r.out.find(TRACE_PREFIX);
    // Without the prefix, the text returned starts with "no trace", so the replay test's prefix
    // check fails and prints what the child wrote.
    if (at == std::string::npos)
        return "no trace: " + r.out.substr(0, 400) + r.err.substr(0, 400);
    return r.out.substr(at, r.out.find('\n', at) - at);
}

// Run by the replay test in a child process.
TEST(BotMatch, PrintTrace)
{
    const char *seed = getenv(TRACE_ENV);
    if (!seed)
        GTEST_SKIP() << "runs as the replay test's child";
    ASSERT_TRUE(InitHeadlessGame());
    const HeadlessMatchResult r = Play(static_cast<uint32_t>(strtoul(seed, nullptr, 10)));
    // The trace line holds the hash as 16 hex digits, the frame count and the winning team, so all
    // three must match.
    printf("%s%016llx %u %d\n", TRACE_PREFIX, static_cast<unsigned long long>(g_trace), r.frames, r.winningTeam);
}

TEST(BotMatch, FourBotsReachASoundResult)
{
    if (getenv(TRACE_ENV))
        GTEST_SKIP();
    ASSERT_TRUE(InitHeadlessGame());
    testing::internal::CaptureStdout();
    const HeadlessMatchResult r = Play(SEED);
    const std::string out = testing::internal::GetCapturedStdout();

    ASSERT_TRUE(r.decided) << "no result within " << FRAME_CAP << " frames";
    EXPECT_EQ(r.finalState, gamestate_menu) << "Escape after game over leaves to the menu";
    EXPECT_EQ(out.find("eyecandy list full!"), std::string::npos);

    ASSERT_TRUE(g_sampled);
    // Counts the teams with points: a winner must be the only one, and a draw (a negative
    // winningTeam) must have none.
    int standing = 0;
    for (int t = 0; t < 4; t++)
        standing += g_points[t] > 0 ? 1 : 0;
    if (r.winningTeam >= 0) {
        EXPECT_EQ(standing, 1);
        EXPECT_GT(g_points[r.winningTeam], 0);
    } else {
        EXPECT_EQ(standing, 0);
    }
    // With four teams, four distinct places in the range 0 to 3 must cover each place exactly
    // once.
    bool taken[4] = {};
    for (int t = 0; t < 4; t++) {
        ASSERT_GE(g_places[t], 0);
        ASSERT_LT(g_places[t], 4);
        EXPECT_FALSE(taken[g_places[t]]) << "places are distinct";
        taken[g_places[t]] = true;
    }
    if (r.winningTeam >= 0)
        EXPECT_EQ(g_places[r.winningTeam], 0);
}

TEST(BotMatch, ReplayGivesTheSameTraceAndAnotherSeedAnother)
{
    if (getenv(TRACE_ENV))
        GTEST_SKIP();
    const std::string first = TraceOf(SEED);
    const std::string second = TraceOf(SEED);
    const std::string other = TraceOf(OTHER_SEED);
    // rfind starting at position 0 only matches at the start, so this checks that the trace begins
    // with the prefix.
    ASSERT_EQ(first.rfind(TRACE_PREFIX, 0), 0u) << first;
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

} // namespace
