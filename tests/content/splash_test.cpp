// The splash screen: its frame-by-frame states, the keys that skip or end
// it, and the credits order.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/startup.h"
#include "content/content_fixture.h"
#include "content/loading_testkit.h"
#include "content/splash.h"
#include "engine/eyecandy.h"
#include "engine/global.h"
#include "engine/gfx.h"

namespace {

using namespace loadingtest;

// Steps without input until the phase is reached; the number of frames.
int FramesUntil(SplashState &state, int16_t phase, int limit = 1000)
{
    int frames = 0;
    while (state.phase != phase && frames < limit) {
        EXPECT_FALSE(SplashFrameStep(state, false));
        frames++;
    }
    return frames;
}

TEST(SplashFrames, WithoutInputTheLogoAndTitleRunTheirCourse)
{
    SplashState state;
    struct Stage { int16_t phase; int frames; int16_t alpha; } stages[] = {
        {splash_logo_hold, 64, 255}, // fade in by 4
        {splash_logo_out, 120, 255}, // held
        {splash_title_in, 64, 0},    // fade out by 4
        {splash_loading, 51, 255},   // title fades in by 5
    };
    for (const Stage &s : stages) {
        EXPECT_EQ(FramesUntil(state, s.phase), s.frames) << "phase " << s.phase;
        EXPECT_EQ(state.alpha, s.alpha) << "phase " << s.phase;
    }
    // Loading and credits do not advance by themselves.
    for (int16_t phase : {splash_loading, splash_credits}) {
        state.phase = phase;
        for (int i = 0; i < 10; i++)
            EXPECT_FALSE(SplashFrameStep(state, false));
        EXPECT_EQ(state.phase, phase);
    }
}

TEST(SplashFrames, SkipKeyJumpsToTheLoadingFrame)
{
    struct Case { const char *name; int framesBefore; } cases[] = {
        {"first frame", 0}, {"logo fading in", 30}, {"logo held", 100},
        {"logo fading out", 200}, {"title fading in", 260}, {"last title frame", 298},
    };
    for (const Case &c : cases) {
        SplashState state;
        for (int i = 0; i < c.framesBefore; i++)
            SplashFrameStep(state, false);
        EXPECT_FALSE(SplashFrameStep(state, true)) << c.name;
        EXPECT_EQ(state.phase, splash_loading) << c.name;
        EXPECT_EQ(state.alpha, 255) << c.name;
    }
}

TEST(SplashFrames, KeyInLoadingOrCreditsFinishes)
{
    for (int16_t phase : {splash_loading, splash_credits}) {
        SplashState state;
        state.phase = phase;
        state.alpha = 255;
        EXPECT_TRUE(SplashFrameStep(state, true)) << "phase " << phase;
    }
}

TEST(SplashCredits, OrderHoldsEachNameOnce)
{
    for (unsigned seed : {1u, 2u, 7u, 1234u, 99999u}) {
        srand(seed);
        int16_t first = static_cast<int16_t>(rand() % NUM_CREDITS);
        srand(seed);
        int16_t order[NUM_CREDITS];
        ShuffleCredits(order);
        EXPECT_EQ(order[0], first) << seed;
        std::vector<int16_t> sorted(order, order + NUM_CREDITS);
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < NUM_CREDITS; i++)
            ASSERT_EQ(sorted[i], i) << "seed " << seed;
    }
    for (const char *name : g_szCredits)
        EXPECT_TRUE(name && *name);
}

// ---- The splash screen in a real start-up ----
// Each run starts the whole program in a child process, with the frame
// hook pressing keys, and reports on the frame at which loading was done.

struct SplashRun {
    int status = -1;
    int loadedAtRound = -1;  // first hook round that saw the game sprites
    int effectsOnFirstCreditsFrame = -1;
    int effectsAfterFinish = -1;
    std::string out;
};

SplashRun RunStartUp(const std::function<void(int round)> &beforeLoading)
{
    static int loadedAt;
    static int effectsOnFirstCredits;
    static std::function<void(int)> press;
    loadedAt = -1;
    effectsOnFirstCredits = -1;
    press = beforeLoading;

    // The menu saves into the data tree: run in a copy of it. The catalogues
    // hold paths relative to the working folder, so they lead there too.
    DataCopy copy;
    EXPECT_TRUE(copy.ok);
    contenttest::ChildResult child = contenttest::RunInChild([&copy] {
        if (chdir(copy.root.c_str()) != 0)
            _exit(1);
        setenv("PWD", copy.home.c_str(), 1);
        InstallHook([](int round) {
            if (loadedAt < 0 && spr_abovearrows.getSurface())
                loadedAt = round;
            if (loadedAt < 0) {
                press(round);
            } else if (round == loadedAt + 1) {
                effectsOnFirstCredits = eyecandyfront.effectCount;
                PushKey(SDLK_RETURN);
            }
        });
        int status = GameMain();
        printf("\nRESULT %d %d %d %d\n", status, loadedAt, effectsOnFirstCredits, eyecandyfront.effectCount);
        fflush(stdout);
        _exit(0);
    });

    SplashRun run;
    run.out = child.out;
    std::string::size_type at = child.out.rfind("\nRESULT ");
    if (at != std::string::npos)
        sscanf(child.out.c_str() + at, "\nRESULT %d %d %d %d", &run.status, &run.loadedAtRound,
               &run.effectsOnFirstCreditsFrame, &run.effectsAfterFinish);
    return run;
}

TEST(SplashScreen, WithoutSkipKeysLoadingStartsAfterLogoAndTitle)
{
    // Menu Up and Down of two players, pressed every frame, skip nothing.
    SplashRun run = RunStartUp([](int) {
        PushKey(SDLK_UP);
        PushKey(SDLK_DOWN);
        PushKey(SDLK_w);
    });
    EXPECT_EQ(run.status, 0) << run.out;
    // 64 + 120 + 64 + 51 frames, loading after the flip of the last one.
    EXPECT_EQ(run.loadedAtRound, 300) << run.out;
    // The first name rises on the first credits frame; leaving clears them.
    EXPECT_EQ(run.effectsOnFirstCreditsFrame, 1);
    EXPECT_EQ(run.effectsAfterFinish, 0);
}

TEST(SplashScreen, SelectCancelOrRandomOfAnyPlayerSkips)
{
    struct Case { const char *name; SDLKey key; } cases[] = {
        {"player 1 Select", SDLK_RETURN}, {"player 1 Cancel", SDLK_ESCAPE},
        {"player 1 Random", SDLK_SPACE},  {"player 2 Select", SDLK_e},
        {"player 4 Cancel", SDLK_o},
    };
    for (const Case &c : cases) {
        static SDLKey pressed;
        pressed = c.key;
        SplashRun run = RunStartUp([](int round) {
            if (round == 1)
                PushKey(pressed);
        });
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.out;
        // Pressed before the first frame: that frame already loads.
        EXPECT_EQ(run.loadedAtRound, 2) << c.name;
    }
}

} // namespace
