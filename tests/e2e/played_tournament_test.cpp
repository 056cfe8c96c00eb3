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

using loadingtest::InnerTestPassed;
using windowplay::WindowPlay;

constexpr int TAG = 9;
constexpr int MATCH_WAIT_MS = 180000;
constexpr int PROGRAM_TIMEOUT_MS = 580000;
// Two wins end it; a game the keyboard player wins by luck adds one.
constexpr int MAX_GAMES = 3;

TEST(PlayedTournamentInWindow, Program)
{
    SKIP_UNLESS_IN_DATA_COPY();
    const int16_t players[NUM_PLAYER_SLOTS] = {playercontrol_human, playercontrol_bot, playercontrol_none,
                                               playercontrol_none};
    screenlog::WriteStartSettings(players);
    EXPECT_EQ(screenlog::RunInWindow(), 0);
}

TEST(PlayedTournament, TwoWinsThroughTheScoreboardToTheMainMenu)
{
    const std::string missing = testsupport::MissingXTool();
    if (!missing.empty())
        GTEST_SKIP() << missing << " is missing (scripts/setup installs it)";
    WindowPlay play("tournament");
    ASSERT_TRUE(play.Ready());
    play.Start("PlayedTournamentInWindow.Program", PROGRAM_TIMEOUT_MS);

    if (play.ToMainMenu()) {
        play.Press("Down", {"focus=1"});
        play.Press("Down", {"focus=2"});
        play.Press("Return", {"modify=1"});
        play.Press("Right", {"type=2", "tour=0"});
        play.Press("Return", {"modify=0"});
        play.Shot("main_menu");
        play.Press("Up", {"focus=1"});
        play.Press("Up", {"focus=0"});
        play.Press("Return", {"menu=teams", "ready=0111"});
        play.Press("Return", {"menu=teams", "ready=1111"});
        play.Press("Return", {"menu=setup", "type=2"});
        play.ChooseMode(TAG);
        WindowPlay::Pause(500);
        play.Shot("match_setup");

        const int games = play.PlayGamesToTheWinner("menu=setup", MATCH_WAIT_MS, MAX_GAMES);
        EXPECT_GE(games, 2);
        if (games > 0) {
            EXPECT_TRUE(WindowPlay::HasAll(play.matched, {"winner=0"}) ||
                        WindowPlay::HasAll(play.matched, {"winner=1"}))
                << play.matched;
            // The bonus wheel comes when the settings ask for it.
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
