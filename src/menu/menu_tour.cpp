// Tournaments and tours in the menu: reading the tour file, the standings
// screens after a match, the scoreboard's "Next", the bonus wheel's
// "Continue" and the start of a tour stop.

#include "menu/menu.h"

#include <cstdio>

#include "content/contentlists.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "menu/tourfile.h"
#include "ui/mi_bonuswheel.h"
#include "ui/mi_tournamentscoreboard.h"
#include "ui/mi_tourstop.h"

namespace {

// Match types from this value up are tours: type 13 reads tourlist entry 2. Lower types are
// tournaments, and their matchType goes to CreateScoreboard unchanged.
constexpr int16_t FIRST_TOUR_MATCH = 11;
// tournamentWinner holds UNDECIDED until a winner is known; ScoreboardNext treats any other
// negative value as a tie.
constexpr int16_t UNDECIDED = -1, TIED_TOUR = -2;

// Returns null for any index outside both the stop count and the vector, including -1 when
// tourStopCurrent is 0.
const TourStop *TourStopAt(int index)
{
    if (index < 0 || index >= game_values.tourStopCount || static_cast<size_t>(index) >= game_values.tourStops.size())
        return nullptr;
    return game_values.tourStops[static_cast<size_t>(index)];
}

} // namespace

// The old stops are freed and the counters cleared first, so each failure below leaves an empty
// tour.
bool Menu::ReadTourFile()
{
    FreeTourStops(game_values.tourStops);
    game_values.tourStopCurrent = 0;
    game_values.tourStopCount = 0;

    // A match type past the tour list names no file.
    const int index = game_values.matchType - FIRST_TOUR_MATCH;
    // A negative index never reaches GetIndex.
    const char *path = index >= 0 ? tourlist.GetIndex(static_cast<uint32_t>(index)) : nullptr;
    if (!path)
        return false;
    FILE *file = std::fopen(path, "r");
    if (!file)
        return false;
    // Stops come back owned by unique_ptr and are handed over below only once the list is known to
    // be non-empty.
    std::vector<std::unique_ptr<TourStop>> stops = ReadTourStops(file, maplist, GoalChoicesOfGameModes());
    std::fclose(file);
    if (stops.empty())
        return false;

    // release moves ownership into game_values.tourStops; the next read frees them with
    // FreeTourStops.
    for (std::unique_ptr<TourStop> &stop : stops)
        game_values.tourStops.push_back(stop.release());
    game_values.tourStopCount = static_cast<int16_t>(game_values.tourStops.size());
    // The panel can be null when this runs before the tour screens exist.
    if (tourStopPanel)
        tourStopPanel->Refresh(game_values.tourStopCurrent);
    return true;
}

// Returns false only when a tour file cannot be read: tour mode is turned off again and the error
// banner is shown.
bool Menu::PrepareTournament()
{
    if (game_values.matchType < FIRST_TOUR_MATCH) {
        tournamentScoreboard->CreateScoreboard(score_cnt, game_values.matchType, &menu_mode_large, false);
    } else {
        game_values.tour = true;
        if (!ReadTourFile()) {
            game_values.tour = false;
            bannerMessage = banner_tour_error;
            bannerFrames = BANNER_FRAMES;
            return false;
        }
        tournamentScoreboard->CreateScoreboard(score_cnt, game_values.tourStopCount, &spr_tour_markers, true);
    }

    tournamentScoreboardMenu.eyecandy.clean();
    // Records and the winner are reset only after a scoreboard was built successfully.
    game_values.tournamentWinner = UNDECIDED;
    for (TeamTournamentRecord &record : game_values.tournamentRecords) {
        record.winsOrRank = 0;
        record.tourPoints = 0;
    }
    return true;
}

// Looks at the stop before tourStopCurrent, which is the one just played once the counter has
// moved on.
bool Menu::LastTourStopHasWheel() const
{
    const TourStop *stop = TourStopAt(game_values.tourStopCurrent - 1);
    return stop && stop->hasBonusWheel;
}

// Outside tours, only bonuswheel_every_game spins after each match.
bool Menu::WheelDueAfterMatch() const
{
    return game_values.tour ? LastTourStopHasWheel() : game_values.bonusWheelMode == bonuswheel_every_game;
}

// The wheel comes before the scoreboard only when the match had a winner and the tournament is
// still open. Otherwise the scoreboard opens, and only in a tournament or tour.
void Menu::RefreshStandingsAfterMatch(int16_t matchWinner)
{
    const int16_t decided = game_values.tournamentWinner;
    if (matchWinner >= 0 && decided == UNDECIDED) {
        if (WheelDueAfterMatch()) {
            bonusWheel->Reset(false);
            OpenMenu(bonusWheelMenu);
        } else if (game_values.tournament || game_values.tour) {
            OpenMenu(tournamentScoreboardMenu);
        }
    } else if (game_values.tournament || game_values.tour) {
        OpenMenu(tournamentScoreboardMenu);
    }

    if (game_values.tour) {
        tournamentScoreboard->RefreshScores();
        // Once every stop is played there is no next stop to show.
        if (game_values.tourStopCurrent < game_values.tourStopCount)
            tourStopPanel->Refresh(game_values.tourStopCurrent);
    } else if (game_values.tournament) {
        tournamentScoreboard->StopSwirl();
        if (matchWinner >= 0)
            tournamentScoreboard->RefreshScores(matchWinner);
    }
}

// While undecided it moves on to the next match. Once decided, the wheel spins for a real winner,
// and otherwise play goes back to the main menu.
void Menu::ScoreboardNext()
{
    const int16_t decided = game_values.tournamentWinner;
    if (decided == UNDECIDED) {
        OpenMenu(game_values.tour ? tourStopMenu : matchSetupMenu);
        return;
    }
    // At the end of a tournament any wheel mode other than off spins, not only
    // bonuswheel_every_game.
    const bool wheelDue = game_values.tour ? LastTourStopHasWheel() : game_values.bonusWheelMode != bonuswheel_off;
    if (decided >= 0 && wheelDue) {
        bonusWheel->Reset(true);
        OpenMenu(bonusWheelMenu);
        return;
    }
    // Decided without a wheel, or a tied tour.
    ResetTournamentBackToMainMenu();
    currentMenu->ResetMenu();
}

// Presses are ignored while the wheel is turning. A wheel spun after a match goes back to the
// scoreboard; a wheel at the end goes back to the main menu.
void Menu::BonusWheelContinue()
{
    if (!bonusWheel->hasStopped)
        return;
    if ((game_values.tournament || game_values.tour) && game_values.tournamentWinner == UNDECIDED &&
        WheelDueAfterMatch()) {
        ReturnToMenu(tournamentScoreboardMenu);
        return;
    }
    ResetTournamentBackToMainMenu();
}

// An out-of-range stop or mode returns without starting anything. Otherwise the stop's goal is
// written into the shared game mode object, so it stays set for later matches in that mode.
void Menu::StartTourStop()
{
    const TourStop *stop = TourStopAt(game_values.tourStopCurrent);
    if (!stop || stop->modeIndex < 0 || stop->modeIndex >= NUM_GAME_MODES || !gamemodes[stop->modeIndex])
        return;
    CGameMode *mode = gamemodes[stop->modeIndex];
    mode->goal = stop->goal;
    game_values.gameMode = mode;
    StartGame();
}
