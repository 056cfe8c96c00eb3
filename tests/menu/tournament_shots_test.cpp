// Pictures of the tournament and tour screens for a person to look at, in
// the real program (headless), under <build>/screenshots/tour_*.bmp: the
// "Grand Tour" chosen as a new user would, its first stop and the "Exit
// Tour" dialog; a tournament scoreboard with a marker swirling in, a
// decided one celebrating; a tour scoreboard; the wheel turning and stopped.

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "content/loading_testkit.h"
#include "engine/gfx.h"
#include "engine/path.h"
#include "match/gamemode.h"
#include "menu/menu_rig.h"
#include "menu/tourstop.h"
#include "support/xserver.h"
#include "ui/mi_bonuswheel.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_tournamentscoreboard.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

// Steps run one after another inside RunGameWith. A step returning bool, such as the wait on the
// wheel, holds the script until it returns true.
Script script;

// Every picture the inner test must leave. The outer test fails on any of these files that is
// empty or absent.
const char *const SHOTS[] = {"tour_stop",        "tour_exit_dialog", "tour_main_again",  "scoreboard_swirl",
                             "scoreboard_won",   "scoreboard_tour",  "wheel_spinning",   "wheel_stopped"};

// Saves what the previous frame drew.
void Shot(const char *name)
{
    script.steps.push_back(Do([name] {
        const std::string path = testsupport::ScreenshotDir() + "/" + name + ".bmp";
        EXPECT_EQ(SDL_SaveBMP(screen, path.c_str()), 0) << path;
    }));
}

// Adds n idle steps, so animations advance n frames before the next shot or key.
void Frames(int n)
{
    Add(script, n, Idle());
}

void Then(std::function<void()> action)
{
    script.steps.push_back(Do(std::move(action)));
}

// Tours take match types 11 plus their index in tourlist, so a "Grand" third in the list gives 13.
// Returns 0 when no tour has that name.
int16_t GrandTour()
{
    for (size_t i = 0; i < tourlist.items.size(); i++)
        if (GetNameFromFileName(tourlist.items[i]) == "Grand")
            return static_cast<int16_t>(11 + i);
    return 0;
}

// Sets a team's win count and fills its first wins results with modes 5 apart. For example,
// firstMode 7 with 2 wins gives 7 and 12, each taken modulo NUM_GAME_MODES.
void SetWins(int team, int wins, int16_t firstMode)
{
    TeamTournamentRecord &record = game_values.tournamentRecords[team];
    record.winsOrRank = static_cast<int16_t>(wins);
    for (int k = 0; k < wins; k++)
        record.gameResults[k] = static_cast<int16_t>((firstMode + 5 * k) % NUM_GAME_MODES);
}

// Runs only inside a data copy. The whole script is built first, then run once by RunGameWith.
TEST(TournamentShotsInCopy, Screens)
{
    SKIP_UNLESS_IN_DATA_COPY();
    // The "Match" field, stepped right until it reads "Grand Tour".
    script.steps.push_back(Key(SDLK_DOWN));
    script.steps.push_back(Key(SDLK_DOWN));
    script.steps.push_back(Key(SDLK_RETURN));
    // Presses Right once per pass until the match type equals the Grand tour's, then lets the
    // script go on.
    script.steps.push_back([] {
        if (game_values.matchType == GrandTour())
            return true;
        PushKeyEvent(SDLK_RIGHT);
        return false;
    });
    script.steps.push_back(Key(SDLK_RETURN));
    script.steps.push_back(Key(SDLK_UP));
    script.steps.push_back(Key(SDLK_UP));
    script.steps.push_back(Key(SDLK_RETURN)); // "Start"
    script.steps.push_back(Do([] {
        PushKeyEvent(SDLK_RETURN);
        PushKeyEvent(SDLK_e);
    }));
    script.steps.push_back(Key(SDLK_RETURN));
    Frames(2);
    // The stop panel must be on screen before its picture is taken.
    Then([] { ASSERT_EQ(g_Menu.currentMenu, &g_Menu.tourStopMenu); });
    Shot("tour_stop");
    script.steps.push_back(Key(SDLK_ESCAPE));
    Frames(1);
    Shot("tour_exit_dialog");
    script.steps.push_back(Key(SDLK_LEFT));
    script.steps.push_back(Key(SDLK_RETURN)); // "Yes"
    Frames(1);
    Then([] { EXPECT_EQ(g_Menu.currentMenu, &g_Menu.mainMenu); });
    Shot("tour_main_again");

    // A tournament to 4 wins after three games.
    Then([] {
        game_values.tour = false;
        game_values.tournament = true;
        game_values.matchType = 4;
        game_values.tournamentWinner = -1;
        // A 2-team board to 4 wins. Team 0 has 1 win and team 1 has 2, so nobody is decided yet
        // while the marker swirls.
        g_Menu.tournamentScoreboard->CreateScoreboard(2, 4, &menu_mode_large, false);
        SetWins(0, 1, 3);
        SetWins(1, 2, 7);
        g_Menu.tournamentScoreboard->RefreshScores(1);
        g_Menu.currentMenu = &g_Menu.tournamentScoreboardMenu;
        g_Menu.tournamentScoreboardMenu.ResetMenu();
    });
    Frames(30);
    Shot("scoreboard_swirl");
    Then([] {
        // Team 1 reaches the target of 4, so it is set as winner and the swirl is stopped before
        // the board is refreshed.
        SetWins(1, 4, 7);
        game_values.tournamentWinner = 1;
        g_Menu.tournamentScoreboard->StopSwirl();
        g_Menu.tournamentScoreboard->RefreshScores(1);
    });
    Frames(40);
    Shot("scoreboard_won");

    // The Grand Tour after three stops.
    Then([] {
        game_values.matchType = GrandTour();
        game_values.tour = true;
        ASSERT_TRUE(g_Menu.ReadTourFile());
        game_values.tournamentWinner = -1;
        game_values.tourStopCurrent = 3;
        // Team 0 totals 2+3+6 = 11 points against team 1's 2+3+4... that is, 3+2+4 = 9, and
        // winsOrRank gives team 0 rank 0 and team 1 rank 1.
        const int16_t places[2][3] = {{1, 0, 0}, {0, 1, 1}};
        const int16_t points[2] = {2 + 3 + 6, 3 + 2 + 4};
        for (int t = 0; t < 2; t++) {
            std::memcpy(game_values.tournamentRecords[t].gameResults, places[t], sizeof(places[t]));
            game_values.tournamentRecords[t].tourPoints = points[t];
            game_values.tournamentRecords[t].winsOrRank = static_cast<int16_t>(t);
        }
        g_Menu.tournamentScoreboard->CreateScoreboard(2, game_values.tourStopCount, &spr_tour_markers, true);
        g_Menu.tournamentScoreboard->RefreshScores();
        g_Menu.tournamentScoreboardMenu.ResetMenu();
    });
    Frames(5);
    Shot("scoreboard_tour");

    Then([] {
        game_values.gameMode = gamemodes[currentgamemode];
        game_values.gameMode->winningTeam = 0;
        // The wheel follows a match, which left the full skins loaded: the
        // winners stand in the middle in their jump frame.
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            if (game_values.playerControl[p] > 0)
                LoadFullSkin(spr_player[p], game_values.playerSkin[p], game_values.playerColor[p]);
        g_Menu.bonusWheel->Reset(false);
        g_Menu.currentMenu = &g_Menu.bonusWheelMenu;
        g_Menu.bonusWheelMenu.ResetMenu();
    });
    Frames(60);
    Shot("wheel_spinning");
    // Holds the script until the wheel has stopped, however many frames the spin takes.
    script.steps.push_back([] { return g_Menu.bonusWheel->hasStopped; });
    Frames(2);
    Shot("wheel_stopped");
    // Clears the tour and tournament flags and returns to the main menu, so the program can end
    // cleanly.
    Then([] {
        game_values.gameMode->winningTeam = -1;
        game_values.tour = false;
        game_values.tournament = false;
        g_Menu.currentMenu = &g_Menu.mainMenu;
    });
    // A status of 0, with every step consumed, shows that the whole script ran to its end.
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// Runs the inner test as its own process inside a data copy, then checks that it passed and that
// every picture was written.
TEST(TournamentShots, Screens)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    testsupport::ProcessResult r = copy.Run("TournamentShotsInCopy.Screens");
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
    for (const char *name : SHOTS)
        EXPECT_FALSE(testsupport::ReadFile(testsupport::ScreenshotDir() + "/" + name + ".bmp").empty()) << name;
}

} // namespace
