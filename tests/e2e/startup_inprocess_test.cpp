// The whole start-up in this process, with key presses pushed once a frame
// the way a player would press them at the splash screen.

#include <string>
#include <unistd.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/startup.h"
#include "content/loaders.h"
#include "engine/global.h"
#include "engine/options.h"
#include "support/process_runner.h"

namespace {

int framesSeen = 0;

void PressReturn()
{
    framesSeen++;
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

TEST(StartupInProcess, LoadsEverythingAndReachesTheMenu)
{
    std::string home = testsupport::MakeTempDir();
    ASSERT_FALSE(home.empty());
    setenv("PWD", home.c_str(), 1);
    // Leaving the menu writes the map summary cache below data/: play in a
    // copy of the data tree (the catalogues hold relative paths, so they
    // follow the working folder).
    const std::string game = home + "/game";
    ASSERT_TRUE(testsupport::CopyTree(testsupport::GameDir(), game));
    ASSERT_EQ(chdir(game.c_str()), 0);

    g_loadFrameHook = PressReturn;
    testing::internal::CaptureStdout();
    int status = GameMain();
    std::string out = testing::internal::GetCapturedStdout();
    g_loadFrameHook = nullptr;

    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("\n---------------- ready, steady, go! ----------------\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n---------------- shutdown ----------------\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("EXIT DURING LOADING"), std::string::npos) << out;
    EXPECT_EQ(out.find(" ERROR"), std::string::npos) << out;
    EXPECT_EQ(out.find(" failed!"), std::string::npos) << out;
    EXPECT_EQ(out.find("Error Loading Music"), std::string::npos) << out;
    EXPECT_TRUE(game_values.soundAvailable);
    EXPECT_FALSE(g_fLoadMessages);

    // Every sprite and font load line ends in "done".
    int loads = 0;
    for (const char *prefix : {"loading sprite ", "Loading sprite ", "loading font "}) {
        size_t at = 0;
        while ((at = out.find(prefix, at)) != std::string::npos) {
            size_t end = out.find('\n', at);
            std::string line = out.substr(at, end - at);
            EXPECT_NE(line.find("done"), std::string::npos) << line;
            loads++;
            at = end;
        }
    }
    EXPECT_GT(loads, 140); // fonts, menu images and the game sprites

    // Pressing a key skipped the logo: loading happened in the first frames.
    EXPECT_LT(framesSeen, 10);

    // Leaving from the menu saved the settings where PWD points.
    EXPECT_EQ(testsupport::ReadFile(home + "/options.bin").size(), OPTIONS_FILE_SIZE);
    EXPECT_FALSE(testsupport::ReadFile(game + "/data/maps/cache/mapsummary.txt").empty());
    ASSERT_EQ(chdir(testsupport::GameDir().c_str()), 0);
    testsupport::RemoveTree(home);
}

} // namespace
