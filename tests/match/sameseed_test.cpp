// A seed is one match: every mode, played first and again after other
// matches, gives the same trace frame by frame (players, scores, objects,
// random draws). The modes play in order, then backwards, on three arenas
// in turn, so that state one match leaves behind (the bots' turn counter
// once did) would meet each mode's second play as another value than its
// first.
// Three modes keep a point counter from one match to the next, as their
// rules say: Chicken, Tag and Owned. Their second play starts on the count
// the first one left, and differs for it alone: started on the first play's
// count again, it is the same match.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/gamemode.h"
#include "match/headlessmatch.h"
#include "match/modes/chicken.h"
#include "match/modes/owned.h"
#include "match/modes/tag.h"

namespace {

const char *const MAPS[] = {"data/maps/kit_Haunt.map", "data/maps/bo_Caverns.map", "data/maps/ada_Switchyard.map"};
constexpr int NUM_MAPS = 3;
constexpr uint32_t SEED = 11;
// The length of every match. Even: the bots' turn counter, were it carried
// over, would start each mode's second play on another turn than its first.
constexpr uint32_t FRAMES = 1000;
constexpr int16_t CHICKEN = 8, TAG = 9, OWNED = 14;

// The point counter a mode keeps across matches, or null.
int16_t *CarriedCounter(int16_t mode)
{
    switch (mode) {
    case CHICKEN: return &CGM_Chicken::counter;
    case TAG: return &CGM_Tag::counter;
    case OWNED: return &CGM_Owned::counter;
    default: return nullptr;
    }
}

struct Play {
    std::vector<uint64_t> trace;
    int16_t counterAtStart = 0, counterAtEnd = 0;
};

std::vector<uint64_t> *g_trace = nullptr;
int16_t *g_counter = nullptr;
int16_t g_counterAtStart = 0;

void Trace(uint32_t frame)
{
    if (frame == 0 && g_counter)
        g_counterAtStart = *g_counter;
    g_trace->push_back(HashMatchFrame(g_trace->empty() ? 0 : g_trace->back(), frame));
}

Play PlayMode(int16_t mode)
{
    HeadlessMatchOptions options;
    options.mapPath = MAPS[mode % NUM_MAPS];
    options.seed = SEED;
    options.mode = mode;
    options.goal = -1; // never decided: every match runs FRAMES frames
    options.bots = 4;
    options.frameCap = FRAMES;
    options.sampler = Trace;
    Play play;
    g_trace = &play.trace;
    g_counter = CarriedCounter(mode);
    RunHeadlessMatch(options);
    play.counterAtStart = g_counterAtStart;
    play.counterAtEnd = g_counter ? *g_counter : 0;
    g_trace = nullptr;
    g_counter = nullptr;
    return play;
}

// The first frame at which two traces part, or -1.
int FirstDifference(const std::vector<uint64_t> &a, const std::vector<uint64_t> &b)
{
    for (size_t f = 0; f < a.size() || f < b.size(); f++)
        if (f >= a.size() || f >= b.size() || a[f] != b[f])
            return static_cast<int>(f);
    return -1;
}

TEST(SameSeed, EveryModePlaysTheSameMatchAfterOtherMatches)
{
    ASSERT_TRUE(InitHeadlessGame());
    ASSERT_EQ(gamemodes[CHICKEN]->modeType, mode_chicken);
    ASSERT_EQ(gamemodes[TAG]->modeType, mode_tag);
    ASSERT_EQ(gamemodes[OWNED]->modeType, mode_owned);

    // Every mode in order, then every mode backwards.
    std::vector<Play> first(NUM_GAME_MODES), again(NUM_GAME_MODES);
    for (int16_t m = 0; m < NUM_GAME_MODES; m++)
        first[m] = PlayMode(m);
    for (int16_t m = NUM_GAME_MODES - 1; m >= 0; m--)
        again[m] = PlayMode(m);

    for (int16_t m = 0; m < NUM_GAME_MODES; m++) {
        SCOPED_TRACE(gamemodes[m]->modeName);
        ASSERT_EQ(first[m].trace.size(), FRAMES);
        int16_t *counter = CarriedCounter(m);
        if (!counter) {
            EXPECT_EQ(FirstDifference(first[m].trace, again[m].trace), -1) << "the replay parts at this frame";
            continue;
        }
        // The count carries over: the second play starts on the count the
        // first one left, and differs when that is another count...
        EXPECT_EQ(again[m].counterAtStart, first[m].counterAtEnd);
        EXPECT_EQ(FirstDifference(first[m].trace, again[m].trace) == -1,
                  again[m].counterAtStart == first[m].counterAtStart)
            << "the second play is the same match exactly when it starts on the same count";
        // ...for that count alone: started on the first play's count, it is
        // the same match.
        *counter = first[m].counterAtStart;
        const Play reset = PlayMode(m);
        EXPECT_EQ(reset.counterAtStart, first[m].counterAtStart);
        EXPECT_EQ(FirstDifference(first[m].trace, reset.trace), -1) << "the replay parts at this frame";
    }
}

} // namespace
