// Opening the video surfaces, switching to full screen, and what start-up
// does when no video device can be had.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "engine/global.h"
#include "gfx_test_util.h"
#include "support/process_runner.h"

namespace {

// gfx_init must open both the arena-sized drawing surface and the real screen at the video size
// and depth, print exactly this mode line, and leave no colour codes; switching to full screen
// afterwards must keep both surfaces at their sizes and print nothing.
TEST(Video, InitOpensBothSurfacesAndReportsTheMode)
{
    testing::internal::CaptureStdout();
    ASSERT_TRUE(gfx_init(ARENA_WIDTH, ARENA_HEIGHT, false));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "init SDL\n running @ 640x480 16bpp (done)\n");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(real_screen, nullptr);
    EXPECT_EQ(screen->w, ARENA_WIDTH);
    EXPECT_EQ(screen->h, ARENA_HEIGHT);
    EXPECT_EQ(screen->format->BitsPerPixel, VIDEO_BPP);
    EXPECT_EQ(real_screen->w, VIDEO_WIDTH);
    EXPECT_EQ(real_screen->h, VIDEO_HEIGHT);
    EXPECT_EQ(real_screen->format->BitsPerPixel, VIDEO_BPP);
    EXPECT_EQ(numcolors, 0);
    EXPECT_EQ(colorcodes[0], nullptr);

    game_values.fullscreen = true;
    testing::internal::CaptureStdout();
    gfx_setresolution(ARENA_WIDTH, ARENA_HEIGHT, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->w, ARENA_WIDTH);
    EXPECT_EQ(real_screen->w, VIDEO_WIDTH);
    // The headless driver has every mode: nothing to fall back from.
    EXPECT_TRUE(game_values.fullscreen);
}

// Flags of each mode request that passes through RefuseFullScreen, in order; the test clears it
// before installing the setter.
std::vector<Uint32> g_modeRequests;

// A display without a full-screen mode: every other mode is SDL's.
SDL_Surface *RefuseFullScreen(int width, int height, int bpp, Uint32 flags)
{
    // Recorded before the refusal, so the refused full-screen request is counted along with the
    // windowed one that follows.
    g_modeRequests.push_back(flags);
    if (flags & SDL_FULLSCREEN) {
        SDL_SetError("no full-screen mode");
        return nullptr;
    }
    return SDL_SetVideoMode(width, height, bpp, flags);
}

TEST(Video, RefusedFullScreenFallsBackToAWindowAndClearsTheOption)
{
    testing::internal::CaptureStdout();
    ASSERT_TRUE(gfx_init(ARENA_WIDTH, ARENA_HEIGHT, false));
    testing::internal::GetCapturedStdout();

    g_modeRequests.clear();
    game_values.fullscreen = true;
    // Installed only around this one call and set back to nullptr right after, so no later draw or
    // test meets the refusing setter.
    gfx_setvideomodesetter(RefuseFullScreen);
    testing::internal::CaptureStdout();
    gfx_setresolution(ARENA_WIDTH, ARENA_HEIGHT, true);
    const std::string out = testing::internal::GetCapturedStdout();
    gfx_setvideomodesetter(nullptr);

    EXPECT_EQ(out, "");
    // Exactly two requests: the refused full-screen one first, then a window; a third would mean
    // another retry.
    ASSERT_EQ(g_modeRequests.size(), 2u);
    EXPECT_NE(g_modeRequests[0] & SDL_FULLSCREEN, 0u);
    EXPECT_EQ(g_modeRequests[1] & SDL_FULLSCREEN, 0u);
    ASSERT_NE(real_screen, nullptr);
    EXPECT_EQ(real_screen->flags & SDL_FULLSCREEN, 0u);
    EXPECT_EQ(real_screen->w, VIDEO_WIDTH);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->w, ARENA_WIDTH);
    // The fallback also clears the saved option, so the game does not ask for full screen again.
    EXPECT_FALSE(game_values.fullscreen);
}

// Runs the game binary as its own process, so a failed SDL start cannot end the test binary
// itself.
TEST(Video, StartUpWithoutAVideoDeviceStopsWithAFailureStatus)
{
    testsupport::ProcessOptions options;
    options.workingDir = testsupport::GameDir();
    // Video names a driver that does not exist, so only SDL's video start can fail; audio uses the
    // dummy driver.
    options.env = {"SDL_VIDEODRIVER=no-such-driver", "SDL_AUDIODRIVER=dummy"};
    testsupport::ProcessResult r = testsupport::RunProcess({testsupport::GameBinary()}, options);
    ASSERT_FALSE(r.timedOut);
    EXPECT_NE(r.exitStatus, 0) << r.out;
    EXPECT_NE(r.out.find("init SDL\nCouldn't initialize SDL: "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("---------------- loading"), std::string::npos) << r.out;
}

TEST(Video, StartUpWithoutAPaletteGoesOn)
{
    // The game folder is copied, so removing the palette leaves the shared game data whole.
    gfxtest::TempFolder folder;
    const std::string game = folder.File("game");
    ASSERT_TRUE(testsupport::CopyTree(testsupport::GameDir(), game));
    const std::string palette = game + "/data/gfx/packs/Classic/palette.bmp";
    std::remove(palette.c_str());

    testsupport::ProcessOptions options;
    options.workingDir = game;
    options.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    // Nobody presses a key here, so the splash screen waits for ever: stop
    // it once it had time to get past the palette and into loading.
    options.timeoutMs = 10000; // a loaded machine starts the sanitized game slowly
    testsupport::ProcessResult r = testsupport::RunProcess({testsupport::GameBinary()}, options);
    std::string::size_type paletteLine = r.out.find("\nCouldn't load color palette: ");
    ASSERT_NE(paletteLine, std::string::npos) << r.out;
    // Searching from the palette line shows that sprite loading came after the failed palette
    // load.
    EXPECT_NE(r.out.find("loading sprite ", paletteLine), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("EXIT DURING LOADING"), std::string::npos) << r.out;
    // A timeout counts as passing because the splash screen waits for a key press.
    EXPECT_TRUE(r.timedOut || r.exitStatus == 0) << r.out << r.err;
}

} // namespace
