#include "match/standings.h"

#include "engine/global.h"
#include "engine/sfx.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "menu/tourstop.h"

namespace {

constexpr int WIN_TUNE = 4;
constexpr int16_t NO_WINNER = -1;
constexpr int16_t TIED_TOUR = -2;
// First place earns three times the stop's points, fourth nothing.
constexpr int PLACE_POINTS_BASE = 3;

int TeamCount()
{
    if (score_cnt < 0)
        return 0;
    return score_cnt < NUM_TEAMS ? score_cnt : NUM_TEAMS;
}

void PlayWinTune()
{
    if (game_values.musicOn)
        backgroundmusic[WIN_TUNE].play(true, true);
}

void RecordTourStop()
{
    const int teams = TeamCount();
    const int stop = game_values.tourStopCurrent;
    for (int t = 0; t < teams; t++)
        game_values.tournamentRecords[t].gameResults[stop] = score[t]->place;

    for (int t = 0; t < teams; t++) {
        TeamTournamentRecord &record = game_values.tournamentRecords[t];
        int points = 0;
        for (int k = 0; k <= stop; k++)
            points += (PLACE_POINTS_BASE - record.gameResults[k]) * game_values.tourStops[k]->points;
        record.tourPoints = static_cast<int16_t>(points);
        record.winsOrRank = 0;
    }
    for (int t = 0; t < teams; t++)
        for (int u = 0; u < teams; u++)
            if (game_values.tournamentRecords[u].tourPoints < game_values.tournamentRecords[t].tourPoints)
                game_values.tournamentRecords[u].winsOrRank++;

    game_values.tourStopCurrent++;
    if (game_values.tourStopCurrent < game_values.tourStopCount)
        return;

    int16_t winner = TIED_TOUR;
    int best = 0;
    for (int t = 0; t < teams; t++) {
        const int points = game_values.tournamentRecords[t].tourPoints;
        if (points > best) {
            best = points;
            winner = static_cast<int16_t>(t);
        } else if (points == best) {
            winner = TIED_TOUR;
        }
    }
    game_values.tournamentWinner = winner;
    PlayWinTune();
}

void RecordTournamentGame()
{
    const int teams = TeamCount();
    int16_t winner = NO_WINNER;
    int best = -1;
    for (int t = 0; t < teams; t++) {
        if (score[t]->points > best) {
            best = score[t]->points;
            winner = static_cast<int16_t>(t);
        } else if (score[t]->points == best) {
            winner = NO_WINNER;
        }
    }
    if (winner < 0)
        return;

    TeamTournamentRecord &record = game_values.tournamentRecords[winner];
    // A win past the tenth has no place to be written (the match type asks
    // for at most ten).
    if (record.winsOrRank < 0 || record.winsOrRank >= MAX_TOUR_STOPS)
        return;
    const bool boss = game_values.gameMode && game_values.gameMode->modeType == mode_boss;
    record.gameResults[record.winsOrRank] = boss ? BOSS_GAME_RESULT : currentgamemode;
    record.winsOrRank++;
    if (record.winsOrRank >= game_values.matchType) {
        game_values.tournamentWinner = winner;
        PlayWinTune();
    }
}

bool TourStopOpen()
{
    const int stop = game_values.tourStopCurrent;
    return stop >= 0 && stop < game_values.tourStopCount && stop < MAX_TOUR_STOPS &&
           static_cast<size_t>(game_values.tourStopCount) <= game_values.tourStops.size();
}

} // namespace

void UpdateScoreBoard()
{
    if (!game_values.tournament)
        return;
    // A result after the decision (the menu shows the standings until the
    // next tournament starts) changes nothing.
    if (game_values.tournamentWinner != NO_WINNER)
        return;
    if (game_values.tour) {
        // A stop that ended without a winning team is not counted, and a
        // tour has no wins to record; past its last stop nothing is written.
        if (game_values.gameMode && game_values.gameMode->winningTeam >= 0 && TourStopOpen())
            RecordTourStop();
        return;
    }
    RecordTournamentGame();
}
