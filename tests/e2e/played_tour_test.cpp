// A tour of two stops played through the real menus in a real window
// (Xvfb) with the README's default keys: a tour file of two "Tag" stops of
// 20 points each, chosen in the main menu's "Match" field, one keyboard
// player (who stands still) against one bot, each stop's screen, match,
// result and scoreboard, the scoreboard naming the winner after the last
// stop, and the main menu again. Shots in <build>/screenshots/tour_*.png.

#include <gtest/gtest.h>

#include "e2e/screen_log.h"
#include "e2e/window_play.h"

namespace {

using loadingtest::InnerTestPassed;
using windowplay::WindowPlay;

constexpr int MATCH_WAIT_MS = 180000;
constexpr int PROGRAM_TIMEOUT_MS = 480000;
constexpr int STOPS = 2;

// The only tour of the copy: the tour list keeps the folder's order, so
// with the shipped tours there it might be anywhere in "Match".
const char *const TOUR_FILE = "tours/Two Stops.txt";
const char *const TOUR_TEXT = "# Two quick stops for the end-to-end test.\n"
                              "1.7.0.2\n"
                              "Meadow,9,20,1,0,First Stop\n"
                              "Reef,9,20,2,0,Last Stop\n";

TEST(PlayedTourInWindow, Program)
{
    SKIP_UNLESS_IN_DATA_COPY();
    const int16_t players[NUM_PLAYER_SLOTS] = {playercontrol_human, playercontrol_bot, playercontrol_none,
                                               playercontrol_none};
    screenlog::WriteStartSettings(players);
    EXPECT_EQ(screenlog::RunInWindow(), 0);
}

TEST(PlayedTour, TwoStopsThroughTheScoreboardToTheMainMenu)
{
    const std::string missing = testsupport::MissingXTool();
    if (!missing.empty())
        GTEST_SKIP() << missing << " is missing (scripts/setup installs it)";
    WindowPlay play("tour");
    ASSERT_TRUE(play.Ready());
    testsupport::RemoveTree(play.copy.Data("tours"));
    ASSERT_TRUE(play.copy.MakeDir("tours"));
    ASSERT_TRUE(testsupport::WriteFile(play.copy.Data(TOUR_FILE), TOUR_TEXT));
    play.Start("PlayedTourInWindow.Program", PROGRAM_TIMEOUT_MS);

    if (play.ToMainMenu()) {
        play.Press("Down", {"focus=1"});
        play.Press("Down", {"focus=2"});
        play.Press("Return", {"modify=1"});
        play.Press("Left", {"type=11"}); // "Single Game" wraps round to the tour
        play.Press("Return", {"modify=0"});
        play.Shot("main_menu");
        play.Press("Up", {"focus=1"});
        play.Press("Up", {"focus=0"});
        play.Press("Return", {"menu=teams", "ready=0111"});
        play.Press("Return", {"menu=teams", "ready=1111"});
        play.Press("Return", {"menu=tourstop", "tour=1", "stop=0"});
        WindowPlay::Pause(500);
        play.Shot("first_stop");

        const int stops = play.PlayGamesToTheWinner("menu=tourstop", MATCH_WAIT_MS, STOPS);
        EXPECT_EQ(stops, STOPS);
        EXPECT_TRUE(WindowPlay::HasAll(play.matched, {"stop=2"})) << play.matched;
        EXPECT_FALSE(WindowPlay::HasAll(play.matched, {"winner=-1"})) << play.matched;
        if (stops == STOPS) {
            if (play.PressUntil("Return", {{"menu=wheel"}, {"menu=main"}}) &&
                WindowPlay::HasAll(play.matched, {"menu=wheel"}) && play.WaitFor({"wheel=stopped"})) {
                play.Shot("bonus_wheel");
                play.PressUntil("Return", {{"menu=main"}});
            }
            WindowPlay::Pause(500);
            play.Shot("main_menu_again");
        }
    }
    play.Key("alt+F4");
    const testsupport::ProcessResult &r = play.Finish();
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
}

} // namespace
