// A single game played through the real menus in a real window (Xvfb),
// with the README's default keys pressed by xdotool: the main menu's
// "Players" field set to one keyboard player and three bots, "Start", the
// team screen, the match setup with "Tag" chosen in its "Mode" field, a match
// of 50 points played to its end (the keyboard player stands still; the
// tagged player's points run out whoever he is), the result, and back on the
// match setup. Every step is shot into <build>/screenshots/single_*.png.

#include <gtest/gtest.h>

#include "e2e/screen_log.h"
#include "e2e/window_play.h"

namespace {

using windowplay::WindowPlay;

constexpr int TAG = 9;
// A match usually ends within a minute; this is for a slow machine.
constexpr int MATCH_WAIT_MS = 300000;
constexpr int PROGRAM_TIMEOUT_MS = 560000;

TEST(PlayedSingleGameInWindow, Program)
{
    SKIP_UNLESS_IN_DATA_COPY();
    const int16_t players[NUM_PLAYER_SLOTS] = {playercontrol_human, playercontrol_human, playercontrol_none,
                                               playercontrol_none};
    screenlog::PlayInWindow(players);
}

TEST(PlayedSingleGame, OneKeyboardPlayerAndThreeBotsToTheResultAndBack)
{
    SKIP_WITHOUT_X_TOOLS();
    WindowPlay play("single");
    ASSERT_TRUE(play.Ready());
    play.Start("PlayedSingleGameInWindow.Program", PROGRAM_TIMEOUT_MS);

    if (play.ToMainMenu()) {
        play.Shot("main_menu");
        // "Players": slot 1 stays the keyboard, slots 2 to 4 become bots.
        play.Press("Down", {"menu=main", "focus=1"});
        play.Press("Return", {"modify=1"});
        play.Press("Right", {"slot=1"});
        play.Press("Down", {"players=1200"});
        play.Press("Right", {"slot=2"});
        play.Press("Down", {"players=1210"});
        play.Press("Down", {"players=1220"});
        play.Press("Right", {"slot=3"});
        play.Press("Down", {"players=1221"});
        play.Press("Down", {"players=1222"});
        play.Shot("players_set");
        play.Press("Return", {"modify=0"});
        play.Press("Up", {"focus=0"});

        play.ThroughTeamScreen({"menu=setup", "mode=0"});
        play.ChooseMode(TAG);
        WindowPlay::Pause(500);
        play.Shot("match_setup");

        play.Press("Return", {"match=start", "mode=Tag", "goal=50"});
        play.WaitFor({"match=running"});
        play.Shot("match");
        if (play.WaitFor({"match=over"}, MATCH_WAIT_MS)) {
            WindowPlay::Pause(1500);
            play.Shot("result");
            play.Press("Return", {"menu=setup", "players=1222"});
            WindowPlay::Pause(500);
            play.Shot("back_on_match_setup");
        }
    }
    play.Leave();
}

} // namespace
