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
    screenlog::PlayInWindow(screenlog::KEYBOARD_AND_BOT);
}

TEST(PlayedTour, TwoStopsThroughTheScoreboardToTheMainMenu)
{
    SKIP_WITHOUT_X_TOOLS();
    WindowPlay play("tour");
    ASSERT_TRUE(play.Ready());
    testsupport::RemoveTree(play.copy.Data("tours"));
    ASSERT_TRUE(play.copy.MakeDir("tours"));
    ASSERT_TRUE(testsupport::WriteFile(play.copy.Data(TOUR_FILE), TOUR_TEXT));
    play.Start("PlayedTourInWindow.Program", PROGRAM_TIMEOUT_MS);

    if (play.ToMainMenu()) {
        play.ChooseMatch("Left", {"type=11"}); // "Single Game" wraps round to the tour
        play.ThroughTeamScreen({"menu=tourstop", "tour=1", "stop=0"});
        WindowPlay::Pause(500);
        play.Shot("first_stop");

        const int stops = play.PlayGamesToTheWinner("menu=tourstop", MATCH_WAIT_MS, STOPS);
        EXPECT_EQ(stops, STOPS);
        EXPECT_TRUE(WindowPlay::HasAll(play.matched, {"stop=2"})) << play.matched;
        EXPECT_FALSE(WindowPlay::HasAll(play.matched, {"winner=-1"})) << play.matched;
        if (stops == STOPS)
            play.WinnerToMainMenu();
    }
    play.Leave();
}

} // namespace
