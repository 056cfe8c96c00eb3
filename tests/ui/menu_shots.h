#pragma once
// Screenshots of menu screens for a person to look at: a test runs its
// screens once headless in a copy of the data tree and once more in a real
// window under Xvfb, where each Shoot() saves the 640 x 480 drawing surface
// (<name>_640.bmp) and the 320 x 240 window (<name>_window.png) under
// <build>/screenshots.
//
// Inner test (runs inside the copy):  menushots::UseWindowIfAsked() first,
//                                     then draw, then menushots::Shoot(name).
// Outer tests:                        menushots::RunHeadless(test) and
//                                     menushots::RunInWindow(test, names).

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/loading_testkit.h"
#include "engine/gfx.h"
#include "support/xserver.h"

namespace menushots {

constexpr const char *WINDOW_ENV = "BRAWLBIT_MENU_SHOTS_WINDOW";
constexpr const char *DIR_ENV = "BRAWLBIT_MENU_SHOTS_DIR";

inline bool InWindow()
{
    return getenv(WINDOW_ENV) != nullptr;
}

// Before the video mode opens: the test main asked for the dummy driver.
inline void UseWindowIfAsked()
{
    if (InWindow())
        setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_VIDEO_WINDOW_POS", "0,0", 1);
}

inline void Shoot(const std::string &name)
{
    if (!InWindow())
        return;
    const std::string dir = getenv(DIR_ENV) ? getenv(DIR_ENV) : ".";
    ASSERT_EQ(SDL_SaveBMP(screen, (dir + "/" + name + "_640.bmp").c_str()), 0) << SDL_GetError();
    downscale(real_screen, screen);
    SDL_Flip(real_screen);
    SDL_Delay(200);
    SDL_Flip(real_screen);
    testsupport::ProcessOptions options;
    options.env = {std::string("DISPLAY=") + getenv("DISPLAY")};
    options.timeoutMs = 20000;
    const testsupport::ProcessResult shot = testsupport::RunProcess(
        {"/usr/bin/import", "-window", "root", "-crop", "320x240+0+0", dir + "/" + name + "_window.png"}, options);
    EXPECT_EQ(shot.exitStatus, 0) << shot.out << shot.err;
}

inline void RunHeadless(const std::string &test)
{
    loadingtest::DataCopy copy;
    ASSERT_TRUE(copy.ok);
    const testsupport::ProcessResult r = copy.Run(test);
    EXPECT_TRUE(loadingtest::InnerTestPassed(r)) << r.out << r.err;
}

inline void RunInWindow(const std::string &test, const std::vector<std::string> &names)
{
    const std::string missing = testsupport::MissingXTool();
    if (!missing.empty())
        GTEST_SKIP() << missing << " is missing (scripts/setup installs it)";
    testsupport::XServer x;
    ASSERT_TRUE(x.ready) << "Xvfb did not start";

    const std::string dir = testsupport::ScreenshotDir();
    for (const std::string &name : names) {
        unlink((dir + "/" + name + "_window.png").c_str());
        unlink((dir + "/" + name + "_640.bmp").c_str());
    }

    loadingtest::DataCopy copy;
    ASSERT_TRUE(copy.ok);
    const testsupport::ProcessResult r = copy.Run(
        test, {"DISPLAY=" + x.display, std::string(WINDOW_ENV) + "=1", std::string(DIR_ENV) + "=" + dir});
    EXPECT_TRUE(loadingtest::InnerTestPassed(r)) << r.out << r.err;

    for (const std::string &name : names) {
        struct stat st;
        ASSERT_EQ(stat((dir + "/" + name + "_window.png").c_str(), &st), 0) << name << ": no window screenshot";
        EXPECT_GT(st.st_size, 1000) << name;
        ASSERT_EQ(stat((dir + "/" + name + "_640.bmp").c_str(), &st), 0) << name << ": no 640 x 480 frame";
        EXPECT_GE(st.st_size, 640 * 480 * 2) << name;
    }
}

} // namespace menushots
