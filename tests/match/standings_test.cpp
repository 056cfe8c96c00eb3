// Tournament and tour standings recorded when a finished match is left.

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "engine/sfx.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "match/standings.h"
#include "menu/tourstop.h"

namespace {

// Two teams in a classic-mode tournament that is not a tour; team 0 wins unless a test says
// otherwise. Records are zeroed so each check sees only the test's own games.
class Standings : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        for (int t = 0; t < NUM_TEAMS; t++) {
            scores[t] = CScore(static_cast<int16_t>(t));
            score[t] = &scores[t];
            std::memset(&game_values.tournamentRecords[t], 0, sizeof(TeamTournamentRecord));
        }
        score_cnt = 2;
        mode.winningTeam = 0;
        mode.modeType = mode_classic;
        game_values.gameMode = &mode;
        game_values.tournament = true;
        game_values.tour = false;
        game_values.tournamentWinner = -1;
        // The number of wins that decides the tournament, as TournamentToThreeWins and
        // MusicOffNoTune show.
        game_values.matchType = 3;
        game_values.musicOn = true;
        game_values.tourStopCurrent = 0;
        game_values.tourStopCount = 0;
        game_values.tourStops.clear();
        // This value is what a recorded win stores in gameResults.
        currentgamemode = 4;
        // Set when the win tune plays; the tests read it to tell whether the tune was started.
        fResumeMusic = false;
    }
    void TearDown() override
    {
        for (CScore *&s : score)
            s = nullptr;
        game_values.gameMode = nullptr;
        game_values.tourStops.clear();
        score_cnt = 0;
    }

    void Tour(const std::vector<int16_t> &points)
    {
        // stops is sized before any pointer into it is taken, so the pointers in tourStops stay
        // valid.
        stops.assign(points.size(), TourStop{});
        game_values.tourStops.clear();
        for (size_t k = 0; k < points.size(); k++) {
            stops[k].points = points[k];
            game_values.tourStops.push_back(&stops[k]);
        }
        game_values.tour = true;
        game_values.tourStopCount = static_cast<int16_t>(points.size());
    }

    // One tour stop: the places of the teams and the match's winning team.
    void PlayStop(const std::vector<int16_t> &places, int16_t winner)
    {
        for (size_t t = 0; t < places.size(); t++)
            scores[t].place = places[t];
        mode.winningTeam = winner;
        // Records the finished match into the tournament or tour standings.
        UpdateScoreBoard();
    }

    // One tournament game: the teams' points.
    void PlayGame(const std::vector<int16_t> &points)
    {
        for (size_t t = 0; t < points.size(); t++)
            scores[t].points = points[t];
        UpdateScoreBoard();
    }

    const TeamTournamentRecord &Record(int t) const { return game_values.tournamentRecords[t]; }

    CScore scores[NUM_TEAMS];
    CGameMode mode;
    std::vector<TourStop> stops;
};

TEST_F(Standings, TourPointsRanksAndWinner)
{
    Tour({1, 2, 3});
    PlayStop({0, 1}, 0);
    PlayStop({1, 0}, 1);
    EXPECT_EQ(game_values.tournamentWinner, -1);
    EXPECT_FALSE(fResumeMusic);
    PlayStop({0, 1}, 0);

    // In a tour, winsOrRank holds the rank and gameResults holds the team's place at each stop.
    EXPECT_EQ(Record(0).tourPoints, 16);
    EXPECT_EQ(Record(1).tourPoints, 14);
    EXPECT_EQ(Record(0).winsOrRank, 0);
    EXPECT_EQ(Record(1).winsOrRank, 1);
    EXPECT_EQ(std::vector<int16_t>(Record(0).gameResults, Record(0).gameResults + 3), (std::vector<int16_t>{0, 1, 0}));
    EXPECT_EQ(game_values.tourStopCurrent, 3);
    EXPECT_EQ(game_values.tournamentWinner, 0);
    EXPECT_TRUE(fResumeMusic) << "the win tune plays once, resuming the menu track after it";
}

TEST_F(Standings, LevelTourIsATieWithTheTune)
{
    Tour({1, 1});
    // Both teams end on the same points and both take rank 0. A winner of -2 marks the tie, and
    // the tune still plays.
    PlayStop({0, 1}, 0);
    PlayStop({1, 0}, 1);
    EXPECT_EQ(Record(0).tourPoints, Record(1).tourPoints);
    EXPECT_EQ(Record(0).winsOrRank, 0);
    EXPECT_EQ(Record(1).winsOrRank, 0);
    EXPECT_EQ(game_values.tournamentWinner, -2);
    EXPECT_TRUE(fResumeMusic);
}

TEST_F(Standings, TourStopWithoutWinnerRecordsNothing)
{
    Tour({1, 2});
    PlayStop({0, 1}, 0);
    const TeamTournamentRecord before[2] = {Record(0), Record(1)};
    // No winning team, though team 1 alone has the best score.
    scores[0].points = 1;
    scores[1].points = 5;
    // The stop is neither counted nor recorded, and the records stay byte for byte as before.
    PlayStop({1, 0}, -1);
    EXPECT_EQ(game_values.tourStopCurrent, 1);
    for (int t = 0; t < 2; t++) {
        EXPECT_EQ(std::memcmp(&before[t], &Record(t), sizeof(TeamTournamentRecord)), 0) << "team " << t;
    }
    EXPECT_EQ(game_values.tournamentWinner, -1);
}

TEST_F(Standings, TourPastItsLastStopWritesNothing)
{
    Tour({1});
    // The stop counter already equals the number of stops, so nothing more is written.
    game_values.tourStopCurrent = 1; // already played, not yet decided
    PlayStop({0, 1}, 0);
    EXPECT_EQ(game_values.tourStopCurrent, 1);
    EXPECT_EQ(Record(0).tourPoints, 0);
}

TEST_F(Standings, TournamentToThreeWins)
{
    // Team 1 wins the first, second and fourth games. Its wins are stored at gameResults[0], [1]
    // and [2], and its third win decides the tournament.
    PlayGame({1, 4});
    PlayGame({0, 2});
    EXPECT_EQ(Record(1).winsOrRank, 2);
    EXPECT_EQ(game_values.tournamentWinner, -1);
    PlayGame({3, 1});
    PlayGame({1, 2});
    EXPECT_EQ(Record(0).winsOrRank, 1);
    EXPECT_EQ(Record(1).winsOrRank, 3);
    EXPECT_EQ(Record(1).gameResults[0], 4);
    EXPECT_EQ(Record(1).gameResults[2], 4);
    EXPECT_EQ(game_values.tournamentWinner, 1);
    EXPECT_TRUE(fResumeMusic);

    // After the decision a further result is not recorded.
    PlayGame({5, 0});
    EXPECT_EQ(Record(0).winsOrRank, 1);
    EXPECT_EQ(game_values.tournamentWinner, 1);
}

TEST_F(Standings, EqualBestPointsRecordNothing)
{
    score_cnt = 3;
    PlayGame({2, 5, 5});
    for (int t = 0; t < 3; t++)
        EXPECT_EQ(Record(t).winsOrRank, 0);
}

TEST_F(Standings, BossWinIsRecordedAsEighteen)
{
    mode.modeType = mode_boss;
    // A win in boss mode stores BOSS_GAME_RESULT instead of currentgamemode.
    PlayGame({0, 1});
    EXPECT_EQ(Record(1).gameResults[0], BOSS_GAME_RESULT);
    EXPECT_EQ(BOSS_GAME_RESULT, 18);
}

TEST_F(Standings, MusicOffNoTune)
{
    game_values.musicOn = false;
    game_values.matchType = 2;
    // Two wins decide this tournament, but with music off the tune does not play.
    PlayGame({1, 0});
    PlayGame({1, 0});
    EXPECT_EQ(game_values.tournamentWinner, 0);
    EXPECT_FALSE(fResumeMusic);
}

TEST_F(Standings, NoRecordPastTheTenthEntry)
{
    // A damaged win count never writes outside the ten results.
    game_values.matchType = 10;
    game_values.tournamentRecords[0].winsOrRank = 10;
    game_values.tournamentRecords[0].tourPoints = 77; // just past the ten results
    PlayGame({3, 0});
    EXPECT_EQ(Record(0).winsOrRank, 10);
    EXPECT_EQ(Record(0).tourPoints, 77);
}

// Outside a tournament a win changes no record.
TEST_F(Standings, NothingOutsideATournament)
{
    game_values.tournament = false;
    PlayGame({3, 0});
    EXPECT_EQ(Record(0).winsOrRank, 0);
}

} // namespace
