// Tournaments and tours in the real program: the screen chosen when the
// menu is entered after a match, the scoreboard's "Next", the wheel's
// "Continue", the "Exit Tour" dialog, and a whole tour on "Night Shift"
// whose matches end at once with places set by the test.

#include <string>

#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "content/loading_testkit.h"
#include "engine/path.h"
#include "match/framehook.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "menu/menu_rig.h"
#include "menu/tourstop.h"
#include "ui/mi_bonuswheel.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_text.h"
#include "ui/mi_tournamentscoreboard.h"
#include "ui/mi_tourstop.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

// Drives tournaments and tours through the real menu with one shared script, per inner test, that
// RunGameWith plays one step per menu frame. The first test calls EnterMenu and ActOnCode directly
// inside a single step, with results faked by FakeTournament, FakeTour and EnterAfterMatch, and
// checks which screen each code leads to. The second plays a whole tour through key presses, with
// TourMatchHook taking the rig's match hook and setting each match's places. The third reads
// damaged tour files that the outer parameterised test writes into the data copy before it runs
// the inner test.
Script script;

Menu &M()
{
    return g_Menu;
}

// Appends a step that runs its action once, then lets the script go on in the next frame.
void Then(std::function<void()> action)
{
    script.steps.push_back(Do(std::move(action)));
}

// Waits (one frame at a time) until the condition holds.
Step Until(std::function<bool()> condition)
{
    // While the condition is false the step stays current and is asked again in the next frame.
    return [condition] { return condition(); };
}

// ---- Faked results ----

std::vector<TourStop> fakeStops;

// Each stop uses the first loaded map and mode index k, so the list must not be longer than the
// number of game modes. fakeStops owns the stops and tourStops points into it; assign may
// reallocate, so the pointers are taken again on every call. The scoreboard gets two teams and one
// column per stop.
void FakeTour(const std::vector<bool> &wheels)
{
    fakeStops.assign(wheels.size(), TourStop{});
    game_values.tourStops.clear();
    for (size_t k = 0; k < wheels.size(); k++) {
        fakeStops[k].mapName = maplist.maps.begin()->first.c_str();
        fakeStops[k].modeIndex = static_cast<int16_t>(k);
        fakeStops[k].goal = 5;
        fakeStops[k].points = 1;
        fakeStops[k].hasBonusWheel = wheels[k];
        snprintf(fakeStops[k].name, sizeof(fakeStops[k].name), "Fake %d", static_cast<int>(k));
        game_values.tourStops.push_back(&fakeStops[k]);
    }
    game_values.tourStopCount = static_cast<int16_t>(wheels.size());
    game_values.tour = true;
    game_values.tournament = true;
    M().tournamentScoreboard->CreateScoreboard(2, game_values.tourStopCount, &spr_tour_markers, true);
}

// One win needed means a single game, so tournament is set only for more than one; matchType holds
// the wins needed.
void FakeTournament(int16_t wins)
{
    game_values.tour = false;
    game_values.tournament = wins > 1;
    game_values.matchType = wins;
    M().tournamentScoreboard->CreateScoreboard(2, wins, &menu_mode_large, false);
}

// The menu entered after a match won by `winner`, with the tournament or
// tour decided as `decided` says.
void EnterAfterMatch(int16_t winner, int16_t decided, int16_t stopsPlayed = 0)
{
    // EnterMenu picks the screen from the current mode's winningTeam, tournamentWinner and
    // tourStopCurrent. The winner is reset to -1 afterwards so a later call or a real match does
    // not start with it. The calls here pass -1 for undecided, a team number for a decided winner
    // and -2 for a tie.
    game_values.gameMode = gamemodes[currentgamemode];
    game_values.gameMode->winningTeam = winner;
    game_values.tournamentWinner = decided;
    game_values.tourStopCurrent = stopsPlayed;
    M().EnterMenu();
    gamemodes[currentgamemode]->winningTeam = -1;
}

// Every check here runs inside one step, so no menu frame passes between the codes; the wheel is
// turned by calling Update directly.
TEST(TournamentMenuInCopy, ScreenAfterMatchAndTheCodes)
{
    SKIP_UNLESS_IN_DATA_COPY();
    Then([] {
        // A single game: the wheel only with "Every Game".
        FakeTournament(1);
        game_values.bonusWheelMode = bonuswheel_every_game;
        M().currentMenu = &M().matchSetupMenu;
        EnterAfterMatch(0, -1);
        EXPECT_EQ(M().currentMenu, &M().bonusWheelMenu);
        EXPECT_EQ(M().bonusWheel->winnerTeam, 0);
        EXPECT_FALSE(M().tournamentMusicPlaying);
        M().ActOnCode(menucode_bonus_wheel_continue);
        EXPECT_EQ(M().currentMenu, &M().bonusWheelMenu) << "nothing before the wheel stops";
        // Spins the wheel until it stops; the bound of 400 updates keeps a wheel that never stops
        // from holding the step forever.
        for (int i = 0; i < 400 && !M().bonusWheel->hasStopped; i++)
            M().bonusWheel->Update();
        EXPECT_EQ(M().bonusWheelMenu.cancelCode, menucode_bonus_wheel_continue);
        M().ActOnCode(menucode_bonus_wheel_continue);
        EXPECT_EQ(M().currentMenu, &M().mainMenu);

        game_values.bonusWheelMode = bonuswheel_tournament_win;
        M().currentMenu = &M().matchSetupMenu;
        EnterAfterMatch(0, -1);
        EXPECT_EQ(M().currentMenu, &M().matchSetupMenu);

        // A tournament game: the scoreboard, then the setup again.
        FakeTournament(3);
        EnterAfterMatch(1, -1);
        EXPECT_EQ(M().currentMenu, &M().tournamentScoreboardMenu);
        EXPECT_TRUE(M().tournamentMusicPlaying);
        EXPECT_EQ(M().tournamentScoreboardMenu.cancelCode, menucode_scoreboard_next);
        M().ActOnCode(menucode_scoreboard_next);
        EXPECT_EQ(M().currentMenu, &M().matchSetupMenu);

        // Decided: "Next" spins for the winner unless the wheel is off.
        EnterAfterMatch(1, 1);
        EXPECT_EQ(M().currentMenu, &M().tournamentScoreboardMenu);
        M().ActOnCode(menucode_scoreboard_next);
        EXPECT_EQ(M().currentMenu, &M().bonusWheelMenu);
        EXPECT_EQ(M().bonusWheel->winnerTeam, 1);
        for (int i = 0; i < 400 && !M().bonusWheel->hasStopped; i++)
            M().bonusWheel->Update();
        M().ActOnCode(menucode_bonus_wheel_continue);
        EXPECT_EQ(M().currentMenu, &M().mainMenu);
        EXPECT_FALSE(M().tournamentMusicPlaying) << "the menu track is back";

        game_values.bonusWheelMode = bonuswheel_off;
        EnterAfterMatch(1, 1);
        M().ActOnCode(menucode_scoreboard_next);
        EXPECT_EQ(M().currentMenu, &M().mainMenu);
        EXPECT_EQ(M().currentMenu->currentControl, M().mainStartButton);

        // A tour stop without a wheel: the scoreboard and the next stop.
        game_values.bonusWheelMode = bonuswheel_every_game; // not for tours
        FakeTour({false, true, false});
        // One stop played: the panel shows stop index 1, the next one, and the tour is not
        // decided.
        EnterAfterMatch(0, -1, 1);
        EXPECT_EQ(M().currentMenu, &M().tournamentScoreboardMenu);
        EXPECT_EQ(M().tourStopPanel->titleText->text, "Fake 1");
        M().ActOnCode(menucode_scoreboard_next);
        EXPECT_EQ(M().currentMenu, &M().tourStopMenu);

        // A stop with its wheel: the wheel, "Continue" back to the scoreboard.
        EnterAfterMatch(1, -1, 2);
        EXPECT_EQ(M().currentMenu, &M().bonusWheelMenu);
        for (int i = 0; i < 400 && !M().bonusWheel->hasStopped; i++)
            M().bonusWheel->Update();
        M().ActOnCode(menucode_bonus_wheel_continue);
        EXPECT_EQ(M().currentMenu, &M().tournamentScoreboardMenu);

        // The last stop played without a wheel: decided, straight to the main menu.
        EnterAfterMatch(0, 0, 3);
        EXPECT_EQ(M().currentMenu, &M().tournamentScoreboardMenu);
        EXPECT_EQ(M().tourStopPanel->titleText->text, "Fake 2") << "no stop left to show";
        M().ActOnCode(menucode_scoreboard_next);
        EXPECT_EQ(M().currentMenu, &M().mainMenu);

        // A tied tour: main menu, no wheel, even after a wheel stop.
        FakeTour({true});
        game_values.tournamentRecords[0].winsOrRank = 0; // level on points
        game_values.tournamentRecords[1].winsOrRank = 0;
        EnterAfterMatch(0, -2, 1);
        EXPECT_EQ(M().currentMenu, &M().tournamentScoreboardMenu);
        EXPECT_EQ(M().tournamentScoreboard->winnerTeam, -2);
        M().ActOnCode(menucode_scoreboard_next);
        EXPECT_EQ(M().currentMenu, &M().mainMenu);

        // A stop that nobody won: the scoreboard, no wheel.
        FakeTour({true, true});
        // Stop 0 has a wheel, but winner -1 leaves nobody to spin it.
        EnterAfterMatch(-1, -1, 0);
        EXPECT_EQ(M().currentMenu, &M().tournamentScoreboardMenu);

        // Leaves no tour or tournament in place for the rest of the run and for the settings saved
        // when the window closes.
        game_values.tour = false;
        game_values.tournament = false;
        game_values.tourStops.clear();
        game_values.tourStopCount = 0;
        M().currentMenu = &M().mainMenu;
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- A whole tour ----

// Places of team 0 at each stop of "Night Shift" (team 1 takes the other).
const int16_t TEAM0_PLACES[] = {0, 1, 0, 1, 0};
// Counts the matches TourMatchHook has ended and indexes TEAM0_PLACES; the bound of 5 below keeps
// it inside the table.
int stopsPlayed = 0;

// Ends each match after its fade with places set and team 0 or 1 the winner.
void TourMatchHook(uint32_t frame)
{
    // Frame fade + 3 falls between the rig's gameOver at + 2 and its Return at + 4, so the places
    // are set before the match ends.
    if (frame == MATCH_FADE_FRAMES + 3 && game_values.gameMode && stopsPlayed < 5) {
        const int16_t first = TEAM0_PLACES[stopsPlayed];
        score[0]->place = first;
        score[1]->place = static_cast<int16_t>(1 - first);
        game_values.gameMode->winningTeam = first == 0 ? 0 : 1;
        stopsPlayed++;
    }
    // The rig's hook still counts the match, runs onMatchStart and ends the match.
    MatchHook(frame);
}

bool WheelStopped()
{
    return M().currentMenu == &M().bonusWheelMenu && M().bonusWheel->hasStopped;
}

// Plays one stop: checks the panel's title and presses Return, waits until the menu leaves the
// stop screen or a match has been entered, then, for a stop with its own wheel, waits until it
// stops and presses Return, and finally waits for the scoreboard.
void PlayStop(const char *name, bool wheelAfter)
{
    Then([name] {
        ASSERT_EQ(M().currentMenu, &M().tourStopMenu);
        EXPECT_EQ(M().tourStopPanel->titleText->text, name);
        PushKeyEvent(SDLK_RETURN);
    });
    script.steps.push_back(Until([] { return M().currentMenu != &M().tourStopMenu || script.matchEntries > 0; }));
    if (wheelAfter) {
        script.steps.push_back(Until(WheelStopped));
        script.steps.push_back(Key(SDLK_RETURN));
    }
    script.steps.push_back(Until([] { return M().currentMenu == &M().tournamentScoreboardMenu; }));
}

TEST(TournamentMenuInCopy, NightShiftTourToTheMainMenu)
{
    SKIP_UNLESS_IN_DATA_COPY();
    Then([] {
        // Swapped in from the first step, before any match, replacing the rig's MatchHook that
        // RunGameWith installed; the wheel then spins only for a decided tour.
        g_matchFrameHook = TourMatchHook;
        game_values.bonusWheelMode = bonuswheel_tournament_win;
        PushKeyEvent(SDLK_DOWN);
    });
    script.steps.push_back(Key(SDLK_DOWN));
    script.steps.push_back(Key(SDLK_RETURN));
    script.steps.push_back(Key(SDLK_LEFT)); // wraps to the last tour
    script.steps.push_back(Key(SDLK_RETURN));
    Then([] {
        // matchType minus 11 is the tour's index in tourlist, as TourMatchType's 11 + i shows; the
        // position check means the name ends in "Night Shift" followed by exactly four more
        // characters.
        ASSERT_EQ(std::string(tourlist.GetIndex(game_values.matchType - 11)).find("Night Shift"),
                  std::string(tourlist.GetIndex(game_values.matchType - 11)).size() - 15);
        EXPECT_TRUE(game_values.tournament);
        PushKeyEvent(SDLK_UP);
    });
    script.steps.push_back(Key(SDLK_UP));
    script.steps.push_back(Key(SDLK_RETURN)); // "Start": team selection
    // Both keys are acted on in the same frame.
    script.steps.push_back(Do([] {
        PushKeyEvent(SDLK_RETURN);
        PushKeyEvent(SDLK_e);
    }));
    script.steps.push_back(Key(SDLK_RETURN));
    Then([] {
        ASSERT_EQ(M().currentMenu, &M().tourStopMenu);
        EXPECT_TRUE(game_values.tour);
        EXPECT_EQ(game_values.tourStopCount, 5);
        EXPECT_EQ(game_values.tournamentWinner, -1);
        EXPECT_TRUE(M().tournamentScoreboard->isTour);
        // Escape opens "Exit Tour" with "No" current; Escape then does nothing.
        PushKeyEvent(SDLK_ESCAPE);
    });
    // Each Then runs one frame after the one before it, so it sees what the previous Escape or
    // Return did.
    Then([] {
        EXPECT_TRUE(M().exitTourDialog.frame->isVisible);
        EXPECT_EQ(M().tourStopMenu.currentControl, M().exitTourDialog.noButton);
        PushKeyEvent(SDLK_ESCAPE);
    });
    Then([] {
        EXPECT_TRUE(M().exitTourDialog.frame->isVisible);
        PushKeyEvent(SDLK_RETURN); // "No"
    });
    Then([] {
        EXPECT_FALSE(M().exitTourDialog.frame->isVisible);
        EXPECT_EQ(M().tourStopMenu.currentControl, M().tourStopPanel);
        EXPECT_EQ(M().tourStopMenu.cancelCode, menucode_leave_match_setup);
    });

    const char *const names[] = {"Ghost Tag", "Star Catcher", "Hill of Sand", "Chicken of the Sea", "Last Stomp"};
    // Marks the stops whose wheel comes right after the match, before the scoreboard; only the
    // fourth has one.
    const bool wheels[] = {false, false, false, true, false};
    for (int s = 0; s < 5; s++) {
        PlayStop(names[s], wheels[s]);
        // Captures s by value, since the step runs long after the loop ends.
        Then([s] {
            EXPECT_EQ(game_values.tourStopCurrent, s + 1);
            EXPECT_EQ(script.matchEntries, s + 1);
            if (s < 4) {
                EXPECT_EQ(game_values.tournamentWinner, -1);
                PushKeyEvent(SDLK_RETURN); // "Next"
            }
        });
    }
    Then([] {
        // 3 + 2 + 6 + 4 + 9 against 2 + 3 + 4 + 6 + 6.
        EXPECT_EQ(game_values.tournamentRecords[0].tourPoints, 24);
        EXPECT_EQ(game_values.tournamentRecords[1].tourPoints, 21);
        EXPECT_EQ(game_values.tournamentWinner, 0);
        EXPECT_EQ(M().tournamentScoreboard->winnerTeam, 0);
        // TEAM0_PLACES puts team 0 second at the fourth stop, so team 1 won it and spun its wheel.
        EXPECT_NE(game_values.bonusPowerup[1], powerup_none) << "team 1 won the wheel after stop 4";
        PushKeyEvent(SDLK_RETURN); // "Next": the last stop has its wheel
    });
    script.steps.push_back(Until(WheelStopped));
    Then([] {
        // The tour's winner, team 0, spins the wheel, and its prize becomes team 0's bonus item.
        EXPECT_EQ(M().bonusWheel->winnerTeam, 0);
        EXPECT_EQ(game_values.bonusPowerup[0], M().bonusWheel->prizeItem);
        PushKeyEvent(SDLK_RETURN);
    });
    Then([] { EXPECT_EQ(M().currentMenu, &M().mainMenu); });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
    // The hook ended exactly one match per stop.
    EXPECT_EQ(stopsPlayed, 5);
}

// Maps a tour file name to the match type that selects it, 11 plus its index in tourlist; for an
// unknown name it records a failure and returns 0.
int16_t TourMatchType(const std::string &fileName)
{
    for (size_t i = 0; i < tourlist.items.size(); i++)
        if (GetNameFromFileName(tourlist.items[i]) + ".txt" == fileName)
            return static_cast<int16_t>(11 + i);
    ADD_FAILURE() << "no tour " << fileName;
    return 0;
}

TEST(TournamentMenuInCopy, DamagedTourFilesGiveTheBanner)
{
    SKIP_UNLESS_IN_DATA_COPY();
    // "A" holds only comments, "B" cannot be opened, and the match type
    // past the last tour names no file.
    for (const char *name : {"A.txt", "B.txt", "none"}) {
        Then([name] {
            // The outer test wrote exactly A, B and C into the tours folder; 14 is 11 + 3, one
            // past the last tour.
            ASSERT_EQ(tourlist.items.size(), 3u);
            game_values.matchType = std::string(name) == "none" ? 14 : TourMatchType(name);
            game_values.tournament = true;
            M().currentMenu = &M().teamSelectMenu;
            // With tournament set, teams_ready reads the tour chosen by matchType; on failure the
            // menu stays on team selection, shows the tour error banner and leaves no tour in
            // place.
            M().ActOnCode(menucode_teams_ready);
            EXPECT_EQ(M().currentMenu, &M().teamSelectMenu) << name;
            EXPECT_EQ(M().bannerMessage, banner_tour_error);
            EXPECT_EQ(M().bannerFrames, BANNER_FRAMES);
            EXPECT_FALSE(game_values.tour);
            EXPECT_EQ(game_values.tourStopCount, 0);
        });
        script.steps.push_back(Idle());
    }
    Then([] {
        // C.txt holds one stop, so it loads and opens the tour stop screen with no banner.
        game_values.matchType = TourMatchType("C.txt");
        M().ActOnCode(menucode_teams_ready);
        EXPECT_EQ(M().currentMenu, &M().tourStopMenu);
        EXPECT_EQ(M().bannerMessage, banner_none);
        EXPECT_TRUE(game_values.tour);
        EXPECT_EQ(game_values.tourStopCount, 1);
        // Returns to the main menu so the run closes from a known screen.
        M().currentMenu = &M().mainMenu;
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Outer tests ----

class TournamentMenu : public testing::TestWithParam<const char *>
{
};

// Runs one inner test per parameter in its own data copy; only the damaged-files case first
// replaces the tours folder.
TEST_P(TournamentMenu, InTheRealProgram)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    if (std::string(GetParam()) == "DamagedTourFilesGiveTheBanner") {
        testsupport::RemoveTree(copy.Data("tours"));
        ASSERT_TRUE(copy.MakeDir("tours"));
        ASSERT_TRUE(testsupport::WriteFile(copy.Data("tours/A.txt"), "# only\n# comments\n"));
        // A link to a missing file is listed as a tour but cannot be opened.
        ASSERT_EQ(symlink("no such file", copy.Data("tours/B.txt").c_str()), 0);
        ASSERT_TRUE(testsupport::WriteFile(copy.Data("tours/C.txt"), "1.7.0.2\nSkyway,0,5\n"));
    }
    testsupport::ProcessResult r = copy.Run(std::string("TournamentMenuInCopy.") + GetParam());
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
}

// The parameter itself becomes the test's name, so each scenario shows up under the inner test it
// runs.
INSTANTIATE_TEST_SUITE_P(Scenarios, TournamentMenu,
                         testing::Values("ScreenAfterMatchAndTheCodes", "NightShiftTourToTheMainMenu",
                                         "DamagedTourFilesGiveTheBanner"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
