// The real program in a real window (Xvfb), driven with key presses from
// xdotool, as a player would start it. Screenshots of the splash logo and
// the credits screen land in <build>/screenshots for a person to look at.

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/process_runner.h"
#include "support/xserver.h"

namespace {

using testsupport::ProcessOptions;
using testsupport::ProcessResult;

const std::string RULE(79, '-');

bool Exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

using testsupport::XServer;

TEST(Window, SplashCreditsAndCleanExitWithKeys)
{
    const std::string missing = testsupport::MissingXTool();
    if (!missing.empty())
        GTEST_SKIP() << missing << " is missing (scripts/setup installs it)";

    XServer x;
    ASSERT_TRUE(x.ready) << "Xvfb did not start";

    const std::string shots = testsupport::ScreenshotDir();
    const std::string home = testsupport::MakeTempDir();
    ASSERT_FALSE(home.empty());
    // The game writes its map summary cache below data/ when it leaves the
    // menu: play in a copy so the shared generated tree stays as built.
    const std::string game = home + "/game";
    ASSERT_TRUE(testsupport::CopyTree(testsupport::GameDir(), game));

    std::atomic<bool> done{false};
    std::thread player([&] {
        auto wait = [&](int ms) {
            for (int t = 0; t < ms && !done; t += 50)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        };
        wait(1500); // the logo fades in
        x.Run("/usr/bin/import", {"-window", "root", shots + "/splash.png"});
        x.Run("/usr/bin/xdotool", {"mousemove", "10", "10"});
        x.Run("/usr/bin/xdotool", {"key", "Return"}); // skip to loading
        wait(2500);
        x.Run("/usr/bin/import", {"-window", "root", shots + "/credits.png"});
        x.Run("/usr/bin/xdotool", {"key", "Return"}); // leave the credits
        wait(1500);
        x.Run("/usr/bin/import", {"-window", "root", shots + "/main_menu.png"});
        x.Run("/usr/bin/xdotool", {"key", "Up"});     // from "Start" round to "Exit"
        x.Run("/usr/bin/xdotool", {"key", "Return"}); // "Exit"
        wait(1500);
        // Cancel on the main menu is its "Exit" too (should a key above
        // have gone to the credits).
        while (!done) {
            x.Run("/usr/bin/xdotool", {"key", "Escape"});
            wait(500);
        }
    });

    ProcessOptions options;
    options.workingDir = game;
    options.env = {"DISPLAY=" + x.display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "PWD=" + home};
    options.timeoutMs = 60000;
    ProcessResult r = testsupport::RunProcess({testsupport::GameBinary()}, options);
    done = true;
    player.join();

    ASSERT_FALSE(r.timedOut) << r.out << r.err;
    EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;

    const std::string banner = RULE + "\n Brawlbit 1.7\n" + RULE + "\n\n---------------- startup ----------------\n";
    EXPECT_EQ(r.out.compare(0, banner.size(), banner), 0) << r.out;
    std::string::size_type at = 0;
    for (const char *section : {"\n---------------- loading ----------------\n",
                                "\n---------------- ready, steady, go! ----------------\n",
                                "\n---------------- shutdown ----------------\n"}) {
        std::string::size_type found = r.out.find(section, at);
        ASSERT_NE(found, std::string::npos) << section << "\n" << r.out;
        at = found + 1;
    }
    EXPECT_EQ(r.out.find(" ERROR"), std::string::npos) << r.out;
    EXPECT_TRUE(Exists(shots + "/splash.png"));
    EXPECT_TRUE(Exists(shots + "/credits.png"));
    EXPECT_TRUE(Exists(shots + "/main_menu.png"));
    EXPECT_TRUE(Exists(home + "/options.bin"));
    testsupport::RemoveTree(home);
}

} // namespace
