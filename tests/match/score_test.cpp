// Team scores: the digits of the score boxes, the ranking of the teams at the
// end of a match and where the results screen puts each box.

#include <vector>

#include <gtest/gtest.h>

#include "engine/gamestate.h"
#include "engine/global.h"
#include "match/score.h"

namespace {

// Each test fills score[] with pointers into records, so the globals the scoreboard code reads
// refer to this fixture's teams.
class ScoreBoardTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The results screen is marked hidden, so the test can see ShowScoreBoard set it.
        game_values.musicOn = false;
        game_values.soundOn = false;
        game_values.scoreboardShown = false;
    }

    // Teams with these points and knock-out orders (-1 still in).
    void Teams(std::vector<int16_t> points, std::vector<int16_t> knockout = {})
    {
        score_cnt = static_cast<int16_t>(points.size());
        for (size_t t = 0; t < points.size(); t++) {
            // A fresh CScore per team drops place and order values left by the previous call.
            records[t] = CScore(static_cast<int16_t>(t));
            records[t].points = points[t];
            records[t].knockoutOrder = knockout.empty() ? -1 : knockout[t];
            score[t] = &records[t];
        }
    }

    // Places lists each team's place, in team order, not row order.
    std::vector<int16_t> Places() const
    {
        std::vector<int16_t> out;
        for (int t = 0; t < score_cnt; t++)
            out.push_back(records[t].place);
        return out;
    }

    // Rows lists each team's row on the results screen, in team order.
    std::vector<int16_t> Rows() const
    {
        std::vector<int16_t> out;
        for (int t = 0; t < score_cnt; t++)
            out.push_back(records[t].order);
        return out;
    }

    void TearDown() override
    {
        // Clear the pointers into records before the fixture, and the records with it, are
        // destroyed.
        for (CScore *&s : score)
            s = nullptr;
        score_cnt = 0;
    }

    CScore records[NUM_TEAMS];
};

// Each digit is stored as digit × 16, its source x in the digit strip. Points stop at 0, and 1000
// shows as 000.
TEST(Score, DigitsShowPointsModuloAThousandAndNeverGoBelowZero)
{
    struct Case {
        int16_t start, delta;
        int16_t points, hundreds, tens, ones;
    } const cases[] = {
        {0, 0, 0, 0, 0, 0},      {0, 7, 7, 0, 0, 7},       {100, 5, 105, 1, 0, 5},
        {999, 1, 1000, 0, 0, 0}, {1200, 34, 1234, 2, 3, 4}, {0, -1, 0, 0, 0, 0},
        {3, -5, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        CScore s;
        s.points = c.start;
        // The 99s show that AdjustScore rewrites every digit, zeros included.
        s.digitOnes = s.digitTens = s.digitHundreds = 99;
        s.AdjustScore(c.delta);
        EXPECT_EQ(s.points, c.points) << c.start << " + " << c.delta;
        EXPECT_EQ(s.digitHundreds, c.hundreds * 16);
        EXPECT_EQ(s.digitTens, c.tens * 16);
        EXPECT_EQ(s.digitOnes, c.ones * 16);
    }

    CScore direct;
    direct.points = 1234;
    // 1234 gives digits 2, 3 and 4, so the source x values are 32, 48 and 64.
    direct.SetDigitCounters();
    EXPECT_EQ(direct.digitHundreds, 32);
    EXPECT_EQ(direct.digitTens, 48);
    EXPECT_EQ(direct.digitOnes, 64);
}

TEST_F(ScoreBoardTest, EqualPointsShareAPlaceUnlessPlacesAreDistinct)
{
    Teams({4, 4});
    SetupScoreBoard(false);
    EXPECT_EQ(Places(), (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(Rows(), (std::vector<int16_t>{0, 1}));

    // With distinct places the tie is broken in team order: team 0 is first and team 1 second.
    SetupScoreBoard(true);
    EXPECT_EQ(Places(), (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(Rows(), (std::vector<int16_t>{0, 1}));

    Teams({5, 5, 5});
    SetupScoreBoard(false);
    EXPECT_EQ(Places(), (std::vector<int16_t>{0, 0, 0}));
    EXPECT_EQ(Rows(), (std::vector<int16_t>{0, 1, 2}));
}

TEST_F(ScoreBoardTest, RanksByPointsThenByLaterKnockOut)
{
    // Knocked out first (0) and second (1), both with 0 points: the second
    // ranks first; a team still in (-1) ranks below both on equal points.
    Teams({0, 0, 0}, {0, 1, -1});
    SetupScoreBoard(false);
    EXPECT_EQ(Rows(), (std::vector<int16_t>{1, 0, 2}));
    EXPECT_EQ(Places(), (std::vector<int16_t>{0, 0, 0}));

    // Team 1 (9 points) is on row 0 and team 3 (7) on row 1. Of the teams on 2 points, team 2
    // (knocked out) is on row 2 and team 0 (still in) on row 3. Both teams on 2 points share place
    // 2.
    Teams({2, 9, 2, 7}, {-1, -1, 0, -1});
    SetupScoreBoard(false);
    EXPECT_EQ(Rows(), (std::vector<int16_t>{3, 0, 2, 1}));
    EXPECT_EQ(Places(), (std::vector<int16_t>{2, 0, 2, 1}));
}

TEST_F(ScoreBoardTest, ResultsPutEachBoxOnItsRowCentredByTeamSize)
{
    Teams({1, 3});
    game_values.teamSizes[0] = 3;
    game_values.teamSizes[1] = 1;
    SetupScoreBoard(false);
    ShowScoreBoard();
    EXPECT_TRUE(game_values.scoreboardShown);
    // Team 1 leads and takes row 0 at y 150; each row below adds 45. Team 0's three-member box
    // starts 68 pixels left of team 1's one-member box.
    EXPECT_EQ(records[0].destX, 207);
    EXPECT_EQ(records[1].destX, 275);
    EXPECT_EQ(records[0].destY, 1 * 45 + 150);
    EXPECT_EQ(records[1].destY, 150);
}

} // namespace
