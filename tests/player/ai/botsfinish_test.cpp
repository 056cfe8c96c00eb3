// Four bots in Classic (3 lives) on arenas and seeds where bots once got
// stuck for good (a jump lock under a low ceiling, two bots hopping above
// each other) must play to a result. And a seed is one match: played first
// in a process or after other matches, it gives the same trace frame by
// frame (the bots' turn counter once carried over from match to match).

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/headlessmatch.h"

namespace {

constexpr uint32_t FRAME_CAP = 20000;
constexpr int16_t CLASSIC = 0;
constexpr int16_t CLASSIC_LIVES = 3;

struct Seeded {
    const char *map;
    uint32_t seed;
};

HeadlessMatchOptions Options(const Seeded &m, int16_t mode, uint32_t frameCap, MatchFrameHook sampler)
{
    HeadlessMatchOptions options;
    options.mapPath = std::string("data/maps/") + m.map + ".map";
    options.seed = m.seed;
    options.mode = mode;
    options.goal = CLASSIC_LIVES;
    options.bots = 4;
    options.frameCap = frameCap;
    options.sampler = sampler;
    return options;
}

std::vector<uint64_t> g_trace;

void Trace(uint32_t frame)
{
    g_trace.push_back(HashMatchFrame(g_trace.empty() ? 0 : g_trace.back(), frame));
}

std::vector<uint64_t> TraceOf(const HeadlessMatchOptions &options)
{
    g_trace.clear();
    RunHeadlessMatch(options);
    return g_trace;
}

// First in the file: the first match of the process.
TEST(BotsFinish, ASeedPlaysTheSameMatchAfterOtherMatches)
{
    ASSERT_TRUE(InitHeadlessGame());
    constexpr uint32_t TRACE_FRAMES = 3000;
    const HeadlessMatchOptions replayed = Options({"kit_Haunt", 11}, CLASSIC, TRACE_FRAMES, Trace);
    const std::vector<uint64_t> first = TraceOf(replayed);

    // Two other matches in other modes, on other arenas, whose lengths leave
    // the bots' turn counter where a fresh match would not start it.
    constexpr int16_t STAR = 10, CAPTURE_THE_FLAG = 7;
    RunHeadlessMatch(Options({"bo_Caverns", 5}, STAR, 1002, nullptr));
    RunHeadlessMatch(Options({"ada_Switchyard", 6}, CAPTURE_THE_FLAG, 1502, nullptr));

    const std::vector<uint64_t> again = TraceOf(replayed);
    ASSERT_EQ(first.size(), TRACE_FRAMES);
    for (size_t f = 0; f < first.size() && f < again.size(); f++)
        ASSERT_EQ(first[f], again[f]) << "the replay parts at frame " << f;
    EXPECT_EQ(first.size(), again.size());
}

TEST(BotsFinish, ClassicEndsWithAResultWhereBotsOnceGotStuck)
{
    ASSERT_TRUE(InitHeadlessGame());
    const Seeded MATCHES[] = {
        {"ada_Switchyard", 3100}, {"bo_Caverns", 3100}, {"bo_Lavaworks", 11}, {"bo_Lavaworks", 3100}, {"kit_Haunt", 11},
    };
    for (const Seeded &m : MATCHES) {
        const HeadlessMatchResult r = RunHeadlessMatch(Options(m, CLASSIC, FRAME_CAP, nullptr));
        EXPECT_TRUE(r.decided) << m.map << " seed " << m.seed << ": no result within " << FRAME_CAP << " frames";
    }
}

} // namespace
