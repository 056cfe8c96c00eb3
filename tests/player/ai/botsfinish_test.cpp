// Four bots in Classic (3 lives) on arenas and seeds where bots once got
// stuck for good (a jump lock under a low ceiling, two bots hopping above
// each other) must play to a result. (That a seed plays the same match
// whatever ran before it is tests/match/sameseed_test.cpp.)

#include <cstdint>
#include <string>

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
