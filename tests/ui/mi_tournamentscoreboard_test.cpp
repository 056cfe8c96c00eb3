// The tournament scoreboard: row and marker layout, the swirl of a new
// marker, a decided tournament's flashing row, bursts and winner texts, and
// a tour's ranks, tie and stop values.

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "menu/tourstop.h"
#include "menu_testkit.h"
#include "ui/mi_image.h"
#include "ui/mi_scoretext.h"
#include "ui/mi_tournamentscoreboard.h"
#include "ui/uimenu.h"

namespace {

// Board origin; every expected position in these tests is an offset from it, so moving the board
// only needs this pair changed.
constexpr int16_t BOARD_X = 70, BOARD_Y = 98;

// Each test starts from the same global state: every team has one member whose player index and
// colour both equal the team number, and no team has any wins or results.
class Scoreboard : public menutest::MenuArtTest
{
  protected:
    void SetUp() override
    {
        menutest::MenuArtTest::SetUp();
        game_values.soundOn = false;
        // The tie test below sets -2 here to get winnerTeam -2; this reset keeps a tie from
        // leaking into the next test.
        game_values.tournamentWinner = -1;
        game_values.tourStopCurrent = 0;
        game_values.tourStops.clear();
        for (int t = 0; t < NUM_TEAMS; t++) {
            // Zeroing the whole record gives winsOrRank 0 and all gameResults 0, which Win counts
            // up from.
            std::memset(&game_values.tournamentRecords[t], 0, sizeof(TeamTournamentRecord));
            game_values.teamSizes[t] = 1;
            game_values.teamMembers[t][0] = static_cast<int16_t>(t);
            game_values.playerColor[t] = static_cast<int16_t>(t);
        }
        board = new MI_TournamentScoreboard(&spr_tournament_background, BOARD_X, BOARD_Y);
        screenMenu.AddNonControl(board);
        // A fixed seed makes the burst count and the winner texts the same on every run.
        srand(11);
    }
    // The global list holds pointers into this fixture's tourStops vector, which is destroyed with
    // the fixture, so they are dropped here.
    void TearDown() override { game_values.tourStops.clear(); }

    // Stop k is worth k + 1 points. Only the stop at index wheelStop gets a bonus wheel, so the
    // default -1 gives none.
    void Tour(int stops, int wheelStop = -1)
    {
        // The vector is sized before any pointer into it is taken and never grows afterwards. A
        // later resize would leave the global pointers dangling.
        tourStops.assign(static_cast<size_t>(stops), TourStop{});
        game_values.tourStops.clear();
        for (int k = 0; k < stops; k++) {
            tourStops[k].points = static_cast<int16_t>(k + 1);
            tourStops[k].hasBonusWheel = k == wheelStop;
            game_values.tourStops.push_back(&tourStops[k]);
        }
        game_values.tourStopCount = static_cast<int16_t>(stops);
    }

    // The x of each of the team's markers, in game order.
    std::vector<int16_t> MarkerXs(int team) const
    {
        std::vector<int16_t> xs;
        for (auto &marker : board->gameMarkers[team])
            xs.push_back(marker->posX);
        return xs;
    }

    // Collects the text of every EC_GravText on the menu. The dynamic_cast skips other effect
    // kinds, such as the falling burst items.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < screenMenu.eyecandy.effectCount; i++)
            if (auto *text = dynamic_cast<EC_GravText *>(screenMenu.eyecandy.effects[i]))
                texts.push_back(text->text);
        return texts;
    }

    // Counts the menu's EC_FallingObject effects, which are the burst items.
    int Bursts() const
    {
        int n = 0;
        for (int i = 0; i < screenMenu.eyecandy.effectCount; i++)
            n += dynamic_cast<EC_FallingObject *>(screenMenu.eyecandy.effects[i]) != nullptr;
        return n;
    }

    // Fills only the results from the current win count up to the new one. For example, Win(0, 1,
    // 7) and then Win(0, 3, 9) leaves results {7, 9, 9}.
    void Win(int team, int wins, int16_t mode = 5)
    {
        TeamTournamentRecord &record = game_values.tournamentRecords[team];
        for (int k = record.winsOrRank; k < wins; k++)
            record.gameResults[k] = mode;
        record.winsOrRank = static_cast<int16_t>(wins);
    }

    UI_Menu screenMenu; // owns the board
    MI_TournamentScoreboard *board = nullptr;
    std::vector<TourStop> tourStops;
};

TEST_F(Scoreboard, RowsAndMarkerColumns)
{
    // With 2 teams, rows start 70 below the board and are 69 apart. With 3 games, the markers are
    // 101 apart, starting at 267.
    board->CreateScoreboard(2, 3, &menu_mode_large, false);
    EXPECT_EQ(board->rowImages[0]->posY, BOARD_Y + 70);
    EXPECT_EQ(board->rowImages[1]->posY, BOARD_Y + 70 + 69);
    EXPECT_EQ(board->rowImages[0]->posX, BOARD_X);
    EXPECT_EQ(MarkerXs(1), (std::vector<int16_t>{267, 368, 469}));
    EXPECT_EQ(board->playerImages[0][0]->posX, BOARD_X + 40);

    // CreateScoreboard can be called again on the same board to lay it out afresh.
    board->CreateScoreboard(4, 10, &menu_mode_large, false);
    EXPECT_EQ(board->rowImages[0]->posY, BOARD_Y);
    // With 10 games, the markers span 330 pixels in 9 gaps of about 36.7, so each step rounds to
    // 36 or 37.
    EXPECT_EQ(MarkerXs(3), (std::vector<int16_t>{202, 238, 275, 312, 348, 385, 422, 459, 495, 532}));
    // Markers stay hidden until RefreshScores shows the wins.
    for (auto &marker : board->gameMarkers[3])
        EXPECT_FALSE(marker->isVisible);

    Tour(10, 4);
    board->CreateScoreboard(3, 10, &spr_tour_markers, true);
    // The tour layout puts the markers 40 further left than the plain 10-game layout, and moves
    // the rows left by the same 40.
    EXPECT_EQ(MarkerXs(0), (std::vector<int16_t>{162, 198, 235, 272, 308, 345, 382, 419, 455, 492}));
    EXPECT_EQ(board->rowImages[0]->posX, BOARD_X - 40);
    // With 3 teams in a tour, the rows sit 35 + 28 below the board.
    EXPECT_EQ(board->rowImages[0]->posY, BOARD_Y + 35 + 28);
    // Only stop index 4 has the wheel, so only it gets a bonus mark. Its mark sits 2 left of that
    // stop's marker at x 308.
    ASSERT_TRUE(board->bonusMarks[4]);
    EXPECT_FALSE(board->bonusMarks[3]);
    EXPECT_EQ(board->bonusMarks[4]->posX, 308 - 2);
    // Each stop's points text sits 17 right of its marker; the last marker is at 492.
    EXPECT_EQ(board->stopPointsTexts[9]->posX, 492 + 17);
}

TEST_F(Scoreboard, NewestMarkerSwirlsInTheDecidingOneDoesNot)
{
    game_values.teamSizes[0] = 1;
    // Team 0's only member is player index 2, which the winner text shows as "Player 3".
    game_values.teamMembers[0][0] = 2;
    board->CreateScoreboard(2, 3, &menu_mode_large, false);
    Win(0, 1, 7);
    board->RefreshScores(0);
    MI_Image &marker = *board->gameMarkers[0][0];
    EXPECT_TRUE(marker.isVisible);
    // A marker's source x is 32 times the game mode stored in its result, so mode 7 gives 224.
    EXPECT_EQ(marker.srcX, 32 * 7);
    EXPECT_EQ(board->swirlTeam, 0);
    EXPECT_EQ(board->swirlGame, 0);
    // After 83 frames the swirl is still running; the 84th frame ends it.
    for (int i = 0; i < 83; i++)
        board->Update();
    EXPECT_TRUE(marker.isSwirling);
    board->Update();
    EXPECT_FALSE(marker.isSwirling) << "the swirl lasts 84 frames";

    // The swirl is stopped by hand before the deciding win is refreshed.
    board->StopSwirl();
    Win(0, 3, 9);
    board->RefreshScores(0);
    // Three wins on a 3-game board decide the tournament. The deciding marker does not swirl, and
    // swirlTeam goes back to -1.
    EXPECT_EQ(board->winnerTeam, 0);
    EXPECT_EQ(board->swirlTeam, -1);
    for (auto &m : board->gameMarkers[0]) {
        EXPECT_TRUE(m->isVisible);
        EXPECT_FALSE(m->isSwirling);
    }
    // Team 1 has no wins, so its markers stay hidden.
    EXPECT_TRUE(board->gameMarkers[1][0]->isVisible == false);

    // The winner's row flashes every 20 frames; the first burst and text
    // come on the first frame.
    MI_Image &row = *board->rowImages[0];
    EXPECT_EQ(row.frameTime, SCOREBOARD_FLASH_FRAMES);
    // The row's current look, used to see when the flash changes it.
    const int16_t look = row.srcY;
    board->Update();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Player 3 Wins!"}));
    // With seed 11, the first frame throws one winner text and 28 burst items.
    EXPECT_EQ(Bursts(), 28);
    // Together with the first Update, these make 19 frames without a flash change. The 20th frame
    // changes the row's look.
    for (int i = 1; i < 19; i++)
        board->Update();
    EXPECT_EQ(row.srcY, look);
    board->Update();
    EXPECT_NE(row.srcY, look);
}

TEST_F(Scoreboard, GameWithoutWinnerAddsNoMarkerAndWinsAreClamped)
{
    board->CreateScoreboard(2, 3, &menu_mode_large, false);
    // StopSwirl with no swirl running leaves every marker hidden.
    board->StopSwirl();
    for (auto &row : board->gameMarkers)
        for (auto &m : row)
            EXPECT_FALSE(m->isVisible);

    // A damaged win count shows at most the markers there are.
    game_values.tournamentRecords[1].winsOrRank = 40;
    // A win count of 40 shows all 3 markers of team 1, and a negative count shows none of team
    // 0's.
    game_values.tournamentRecords[0].winsOrRank = -3;
    board->RefreshScores(1);
    for (auto &m : board->gameMarkers[1])
        EXPECT_TRUE(m->isVisible);
    for (auto &m : board->gameMarkers[0])
        EXPECT_FALSE(m->isVisible);
}

TEST_F(Scoreboard, LargerTeamIsAnnouncedByTeamNumber)
{
    // Team index 1 gets a second member, player 3, so the winner text names the team by number,
    // "Team 2", instead of a player.
    game_values.teamSizes[1] = 2;
    game_values.teamMembers[1][1] = 3;
    game_values.teamSizes[0] = 1;
    board->CreateScoreboard(2, 2, &menu_mode_large, false);
    Win(1, 2);
    board->RefreshScores(1);
    board->Update();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Team 2 Wins!"}));
    // The burst takes each item's colour from a member of the winning team.
    for (int i = 0; i < screenMenu.eyecandy.effectCount; i++)
        if (auto *item = dynamic_cast<EC_FallingObject *>(screenMenu.eyecandy.effects[i]))
            EXPECT_TRUE(item->frameY == 16 * 1 || item->frameY == 16 * 3) << item->frameY;
}

TEST_F(Scoreboard, WinningTeamWithoutMembersThrowsNothing)
{
    board->CreateScoreboard(2, 2, &menu_mode_large, false);
    // The board keeps its own teamSizes. With zero members there is no colour to take, so no burst
    // items are thrown, but the text still appears.
    board->teamSizes[1] = 0;
    Win(1, 2);
    board->RefreshScores(1);
    board->Update();
    EXPECT_EQ(Bursts(), 0);
    EXPECT_EQ(Texts().size(), 1u);
}

// Tied ranks are spread over distinct rows in team order. For example, ranks {2, 0, 0, 3} become
// rows {2, 0, 1, 3}.
TEST_F(Scoreboard, TourRanksBecomeDistinctRows)
{
    Tour(3);
    board->CreateScoreboard(4, 3, &spr_tour_markers, true);
    struct Case {
        std::vector<int16_t> ranks, rows;
    };
    const Case cases[] = {{{0, 0, 0, 0}, {0, 1, 2, 3}}, {{2, 0, 0, 3}, {2, 0, 1, 3}}, {{1, 0, 3, 2}, {1, 0, 3, 2}}};
    for (const Case &c : cases) {
        for (int t = 0; t < 4; t++)
            game_values.tournamentRecords[t].winsOrRank = c.ranks[t];
        // RefreshScores with no team argument re-lays every row from the ranks.
        board->RefreshScores();
        for (int t = 0; t < 4; t++) {
            // The rank is written back as the row the team was given.
            EXPECT_EQ(game_values.tournamentRecords[t].winsOrRank, c.rows[t]);
            // With 4 teams in a tour, each row is 69 below the previous one and starts 28 below
            // the board. The points texts all share x BOARD_X + 508.
            EXPECT_EQ(board->rowImages[t]->posY, BOARD_Y + 69 * c.rows[t] + 28);
            EXPECT_EQ(board->pointsTexts[t]->posX, BOARD_X + 508);
        }
    }
}

TEST_F(Scoreboard, TourMarkersShowPlacesAndATieCelebratesNobody)
{
    Tour(3, 1);
    board->CreateScoreboard(2, 3, &spr_tour_markers, true);
    // All three stops are played. Each result holds the place the team took at that stop.
    game_values.tourStopCurrent = 3;
    const int16_t places[2][3] = {{0, 1, 1}, {1, 0, 0}};
    for (int t = 0; t < 2; t++) {
        std::memcpy(game_values.tournamentRecords[t].gameResults, places[t], sizeof(places[t]));
        game_values.tournamentRecords[t].tourPoints = 13;
        game_values.tournamentRecords[t].winsOrRank = 0;
    }
    // A winner of -2 marks a tie; both teams have 13 points.
    game_values.tournamentWinner = -2;
    board->RefreshScores();
    EXPECT_EQ(board->winnerTeam, -2);
    // A marker's source y is 32 times the place, so place 1 gives 32 and place 0 gives 0.
    EXPECT_EQ(board->gameMarkers[1][0]->srcY, 32);
    EXPECT_EQ(board->gameMarkers[1][1]->srcY, 0);
    // In a tie, both rows flash.
    EXPECT_EQ(board->rowImages[0]->frameTime, SCOREBOARD_FLASH_FRAMES);
    EXPECT_EQ(board->rowImages[1]->frameTime, SCOREBOARD_FLASH_FRAMES);
    // 200 frames is long enough for more than one winner text to appear, yet no burst is thrown
    // for a tie.
    for (int i = 0; i < 200; i++)
        board->Update();
    EXPECT_EQ(Bursts(), 0);
    const std::vector<std::string> texts = Texts();
    ASSERT_FALSE(texts.empty());
    for (const std::string &text : texts)
        EXPECT_EQ(text, "Tied Game!");
}

TEST_F(Scoreboard, OutsideAMenuNothingIsThrown)
{
    // A board on the stack, added to no menu. It has nowhere to put effects, and Update and Draw
    // must still run.
    MI_TournamentScoreboard loose(&spr_tournament_background, BOARD_X, BOARD_Y);
    loose.CreateScoreboard(2, 2, &menu_mode_large, false);
    Win(0, 2);
    loose.RefreshScores(0);
    loose.Update();
    loose.Draw();
    // The fixture's menu gets none of the loose board's effects.
    EXPECT_EQ(screenMenu.eyecandy.effectCount, 0);
}

} // namespace
