// A tournament played through the real menus in a real window (Xvfb) with
// the README's default keys: "Match" set to "Tournament 2" on the main menu,
// one keyboard player (who stands still) against one bot, "Tag" matches of
// 50 points until a team has won two, the scoreboard after each, its winner,
// the bonus wheel when it comes, and the main menu again. Shots in
// <build>/screenshots/tournament_*.png.

#include <gtest/gtest.h>

#include "e2e/screen_log.h"
#include "e2e/window_play.h"

namespace {

using windowplay::WindowPlay;

constexpr int TAG = 9;
constexpr int MATCH_WAIT_MS = 180000;
constexpr int PROGRAM_TIMEOUT_MS = 580000;
// Two wins end it; a game the keyboard player wins by luck adds one.
constexpr int MAX_GAMES = 3;

TEST(PlayedTournamentInWindow, Program)
{
    SKIP_UNLESS_IN_DATA_COPY();
    screenlog::PlayInWindow(screenlog::KEYBOARD_AND_BOT);
}

TEST(PlayedTournament, TwoWinsThroughTheScoreboardToTheMainMenu)
{
    SKIP_WITHOUT_X_TOOLS();
    WindowPlay play("tournament");
    ASSERT_TRUE(play.Ready());
    play.Start("PlayedTournamentInWindow.Program", PROGRAM_TIMEOUT_MS);

    if (play.ToMainMenu()) {
        play.ChooseMatch("Right", {"type=2", "tour=0"});
        play.ThroughTeamScreen({"menu=setup", "type=2"});
        play.ChooseMode(TAG);
        WindowPlay::Pause(500);
        play.Shot("match_setup");

        const int games = play.PlayGamesToTheWinner("menu=setup", MATCH_WAIT_MS, MAX_GAMES);
        EXPECT_GE(games, 2);
        if (games > 0) {
            EXPECT_TRUE(WindowPlay::HasAll(play.matched, {"winner=0"}) ||
                        WindowPlay::HasAll(play.matched, {"winner=1"}))
                << play.matched;
            play.WinnerToMainMenu();
        }
    }
    play.Leave();
}

} // namespace
