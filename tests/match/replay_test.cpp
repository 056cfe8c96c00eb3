// Replay: one seed gives one match. This binary runs itself twice at once as
// two processes; each plays every menu mode and the three boss encounters
// with four bots from the same seed and writes the trace hash of every
// frame (players, scores, objects, random draws) to its own file. The two
// files must be equal line for line. A second seed of Classic must give
// another trace, so the trace does see the match.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/gamemode.h"
#include "match/headlessmatch.h"
#include "support/process_runner.h"

namespace {

const char *const TRACE_ENV = "BRAWLBIT_REPLAY_TRACE";
const char *const MAP = "data/maps/kit_Greenway.map";
constexpr uint32_t SEED = 31;
constexpr uint32_t OTHER_SEED = 32;
constexpr uint32_t FRAMES = 1200;
constexpr int16_t BOSS_TYPES = 3;
constexpr int RUN_TIMEOUT_MS = 480000;

FILE *g_trace = nullptr;
uint64_t g_hash = 0;
const char *g_runName = "";
bool g_sawBoss = false;

void TraceFrame(uint32_t frame)
{
    if (game_values.gameMode && game_values.gameMode->modeType == mode_boss)
        g_sawBoss = true;
    g_hash = HashMatchFrame(g_hash, frame);
    std::fprintf(g_trace, "%s %u %016llx\n", g_runName, frame, static_cast<unsigned long long>(g_hash));
}

void Play(const std::string &name, int16_t mode, int16_t bossType, uint32_t seed)
{
    HeadlessMatchOptions options;
    options.mapPath = MAP;
    options.seed = seed;
    options.mode = mode;
    // The smallest goal the menu offers, so some matches end within the run.
    options.goal = gamemodes[mode]->goalOptions[0].value;
    options.bots = 4;
    options.frameCap = FRAMES;
    options.bossType = bossType;
    options.sampler = TraceFrame;
    g_runName = name.c_str();
    g_hash = 0;
    g_sawBoss = false;
    RunHeadlessMatch(options);
    EXPECT_EQ(g_sawBoss, bossType >= 0) << name;
}

// The inside half: writes the trace to the file the environment names.
TEST(ReplayTrace, EveryModeAndBoss)
{
    const char *path = std::getenv(TRACE_ENV);
    if (!path)
        GTEST_SKIP() << "started by Replay.SameSeedSameTraceInTwoProcesses";
    ASSERT_TRUE(InitHeadlessGame());
    g_trace = std::fopen(path, "w");
    ASSERT_NE(g_trace, nullptr) << path;
    for (int16_t m = 0; m < NUM_GAME_MODES; m++)
        Play("mode" + std::to_string(m), m, -1, SEED);
    for (int16_t b = 0; b < BOSS_TYPES; b++)
        Play("boss" + std::to_string(b), 0, b, SEED);
    Play("classic-other-seed", 0, -1, OTHER_SEED);
    std::fclose(g_trace);
}

// The hash of the last frame of a run.
std::string LastHashOf(const std::vector<std::string> &lines, const std::string &run)
{
    std::string last;
    for (const std::string &line : lines)
        if (line.compare(0, run.size() + 1, run + " ") == 0)
            last = line.substr(line.rfind(' ') + 1);
    return last;
}

TEST(Replay, SameSeedSameTraceInTwoProcesses)
{
    const std::string dir = testsupport::MakeTempDir();
    ASSERT_FALSE(dir.empty());
    const std::string files[2] = {dir + "/first.trace", dir + "/second.trace"};
    testsupport::ProcessResult runs[2];
    std::thread second([&] {
        testsupport::ProcessOptions options;
        options.workingDir = testsupport::GameDir();
        options.env = {std::string(TRACE_ENV) + "=" + files[1]};
        options.timeoutMs = RUN_TIMEOUT_MS;
        runs[1] = testsupport::RunProcess(
            {testsupport::SelfBinary(), "--gtest_filter=ReplayTrace.EveryModeAndBoss"}, options);
    });
    testsupport::ProcessOptions options;
    options.workingDir = testsupport::GameDir();
    options.env = {std::string(TRACE_ENV) + "=" + files[0]};
    options.timeoutMs = RUN_TIMEOUT_MS;
    runs[0] = testsupport::RunProcess({testsupport::SelfBinary(), "--gtest_filter=ReplayTrace.EveryModeAndBoss"},
                                      options);
    second.join();

    std::vector<std::string> traces[2];
    for (int i = 0; i < 2; i++) {
        ASSERT_EQ(runs[i].exitStatus, 0) << runs[i].out << runs[i].err;
        ASSERT_NE(runs[i].out.find("[  PASSED  ] 1 test."), std::string::npos) << runs[i].out;
        traces[i] = testsupport::SplitLines(testsupport::ReadFile(files[i]));
    }
    testsupport::RemoveTree(dir);

    for (size_t i = 0; i < traces[0].size() && i < traces[1].size(); i++)
        ASSERT_EQ(traces[0][i], traces[1][i]) << "the two processes part at line " << i + 1;
    ASSERT_EQ(traces[0].size(), traces[1].size());

    for (int16_t m = 0; m < NUM_GAME_MODES; m++)
        EXPECT_FALSE(LastHashOf(traces[0], "mode" + std::to_string(m)).empty()) << "mode " << m;
    for (int16_t b = 0; b < BOSS_TYPES; b++)
        EXPECT_FALSE(LastHashOf(traces[0], "boss" + std::to_string(b)).empty()) << "boss " << b;
    EXPECT_NE(LastHashOf(traces[0], "classic-other-seed"), LastHashOf(traces[0], "mode0"));
}

} // namespace
