// Closing the window in the middle of a match, as a player clicks the close
// box: the program ends at once with status 0. "options.bin" is the one the
// match start wrote; leaving from inside a match writes none.

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "e2e/screen_log.h"
#include "e2e/window_play.h"
#include "support/xwindow.h"

namespace {

using loadingtest::InnerTestPassed;
using windowplay::WindowPlay;

constexpr int PROGRAM_TIMEOUT_MS = 300000;

bool ModifiedAt(const std::string &path, timespec &when)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return false;
    when = st.st_mtim;
    return true;
}

TEST(WindowCloseInWindow, Program)
{
    SKIP_UNLESS_IN_DATA_COPY();
    screenlog::PlayInWindow(screenlog::KEYBOARD_AND_BOT);
}

TEST(WindowClose, ClosingTheWindowMidMatchEndsTheProgram)
{
    SKIP_WITHOUT_X_TOOLS();
    WindowPlay play("close");
    ASSERT_TRUE(play.Ready());
    play.Start("WindowCloseInWindow.Program", PROGRAM_TIMEOUT_MS);
    const std::string options = play.copy.home + "/options.bin";

    timespec writtenAtStart = {};
    bool closed = false;
    if (play.ToMainMenu()) {
        // The settings were read at start-up: whatever is there later, the
        // match start wrote.
        std::remove(options.c_str());
        play.ThroughTeamScreen({"menu=setup"});
        play.Press("Return", {"match=start"});
        if (play.WaitFor({"match=running"})) {
            play.Shot("match_before_close");
            EXPECT_TRUE(ModifiedAt(options, writtenAtStart)) << "the match start wrote no options.bin";
            const testsupport::ProcessResult found =
                play.X({"/usr/bin/xdotool", "search", "--name", "^Brawlbit"});
            const unsigned long window = std::strtoul(found.out.c_str(), nullptr, 10);
            ASSERT_NE(window, 0ul) << found.out << found.err;
            closed = testsupport::RequestWindowClose(play.x.display, window);
        }
    }
    if (!closed)
        play.Key("alt+F4");
    const testsupport::ProcessResult &r = play.Finish();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
    EXPECT_EQ(play.Last().compare(0, 14, "match=running "), 0) << "not closed mid-match: " << play.Last();
    timespec afterClose = {};
    ASSERT_TRUE(ModifiedAt(options, afterClose)) << "no options.bin";
    EXPECT_EQ(afterClose.tv_sec, writtenAtStart.tv_sec) << "options.bin was written again on leaving the match";
    EXPECT_EQ(afterClose.tv_nsec, writtenAtStart.tv_nsec) << "options.bin was written again on leaving the match";
}

} // namespace
