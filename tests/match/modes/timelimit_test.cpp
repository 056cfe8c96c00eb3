// Time Limit: the clock, its digits and their places, the warning at 20
// seconds, the end one frame after 0 with the ranking, ties, and the
// unlimited clock that counts up.

#include <gtest/gtest.h>

#include "match/match_testkit.h"
#include "match/modes/timelimit.h"

namespace {

// init loads secondTimer with this, and the clock drops one second every 62 thinks.
constexpr int FRAMES_PER_SECOND = 62;

class TimeLimit : public ::testing::Test
{
  protected:
    void Start(int16_t goal, int16_t scoreBoxPosition = 0)
    {
        // scoreBoxPosition picks the clock's side: 0 gives clockX 5, and 1 or 2 give 291 in the
        // digit cases.
        game_values.scoreBoxPosition = scoreBoxPosition;
        mode.goal = goal;
        mode.init();
    }
    void Think(int frames)
    {
        for (int i = 0; i < frames; i++)
            mode.think();
    }
    CPlayer &P(int i) { return *list_players[i]; }
    // Each digit field holds the digit times 16, so dividing gives it back: 123 is stored as 16,
    // 32 and 48 and read as 1*100 + 2*10 + 3.
    int16_t Shown() const
    {
        return static_cast<int16_t>(mode.clockDigitHundreds / 16 * 100 + mode.clockDigitTens / 16 * 10 +
                                    mode.clockDigitOnes / 16);
    }

    CGM_TimeLimit mode;
    matchtest::MatchSetup setup{{0, 1, 2}, &mode};
};

TEST_F(TimeLimit, SixtySecondsEndOneFrameAfterTheClockShowsZero)
{
    Start(60);
    EXPECT_EQ(Shown(), 60);
    EXPECT_EQ(mode.secondTimer, FRAMES_PER_SECOND);
    Think(FRAMES_PER_SECOND - 1);
    EXPECT_EQ(Shown(), 60);
    Think(1);
    EXPECT_EQ(Shown(), 59);

    score[1]->points = 4;
    // frames counts every think so far, starting from the 62 of the first second.
    int frames = FRAMES_PER_SECOND;
    while (mode.timeLeft > 20) {
        EXPECT_FALSE(mode.warningPlayed);
        mode.think();
        frames++;
    }
    EXPECT_TRUE(mode.warningPlayed) << "the warning plays when the clock shows 20";
    // The cap keeps the loop finite if gameOver never comes; the match must end at think 3721 (60
    // * 62 + 1), one after the clock reaches 0, with timeLeft -1 and only team 1, the leader,
    // still in.
    while (!mode.gameOver && frames < 60 * FRAMES_PER_SECOND + 10) {
        mode.think();
        frames++;
    }
    EXPECT_EQ(frames, 60 * FRAMES_PER_SECOND + 1);
    EXPECT_EQ(mode.timeLeft, -1);
    EXPECT_EQ(mode.winningTeam, 1);
    EXPECT_EQ(P(0).state, player_removed);
    EXPECT_EQ(P(1).state, player_ready);
    EXPECT_EQ(P(2).state, player_removed);
    Think(200);
    EXPECT_EQ(mode.timeLeft, -1) << "the result stands";
}

TEST_F(TimeLimit, EqualBestScoresShareTheWin)
{
    // Scores 5, 2, 5 at the end: the two best tie, winningTeam is -1, both stay in with place 0
    // and only team 1 is removed.
    Start(30);
    score[0]->points = 5;
    score[1]->points = 2;
    score[2]->points = 5;
    Think(30 * FRAMES_PER_SECOND + 1);
    ASSERT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.winningTeam, -1) << "a tie";
    EXPECT_EQ(P(0).state, player_ready);
    EXPECT_EQ(P(1).state, player_removed);
    EXPECT_EQ(P(2).state, player_ready);
    EXPECT_EQ(score[0]->place, 0);
    EXPECT_EQ(score[2]->place, 0);
}

TEST_F(TimeLimit, AnUnlimitedClockCountsUpAndWrapsAfter999)
{
    Start(GOAL_UNLIMITED);
    EXPECT_EQ(mode.timeLeft, 0);
    Think(3 * FRAMES_PER_SECOND);
    EXPECT_EQ(mode.timeLeft, 3);
    mode.timeLeft = 999;
    // SetDigitCounters recomputes the digits from the jumped timeLeft; a second later 1000 shows
    // as a single 0 at 5 + 21 = 26, the one-digit place of the case table.
    mode.SetDigitCounters();
    Think(FRAMES_PER_SECOND);
    EXPECT_EQ(mode.timeLeft, 1000);
    EXPECT_EQ(mode.clockDigitHundreds, 0);
    EXPECT_EQ(mode.clockDigitTens, 0);
    EXPECT_EQ(mode.clockDigitOnes, 0);
    EXPECT_EQ(mode.clockOnesX, 5 + 21) << "a single 0";
    EXPECT_FALSE(mode.warningPlayed);
    EXPECT_FALSE(mode.gameOver);
}

TEST_F(TimeLimit, DigitPlacesForThreeTwoAndOneDigits)
{
    struct Case {
        // Three digits sit at clockX + 3, + 21 and + 39 (8, 26, 44 from 5); two at + 12 and + 30;
        // one at + 21; from 291 that gives 294, 303, 312 and so on.
        int16_t boxes, clockX, seconds, hundredsX, tensX, onesX;
    } cases[] = {
        {0, 5, 123, 8, 26, 44},     {0, 5, 45, 8, 17, 35},     {0, 5, 7, 8, 17, 26},
        {1, 291, 600, 294, 312, 330}, {2, 291, 30, 294, 303, 321}, {1, 291, 9, 294, 303, 312},
    };
    // Each case starts from the one before: the places a layout leaves
    // unused keep their old values.
    for (const Case &c : cases) {
        if (c.seconds >= 100)
            Start(c.seconds, c.boxes);
        mode.timeLeft = c.seconds;
        mode.SetDigitCounters();
        EXPECT_EQ(mode.clockX, c.clockX);
        EXPECT_EQ(mode.clockHundredsX, c.hundredsX) << c.seconds;
        EXPECT_EQ(mode.clockTensX, c.tensX) << c.seconds;
        EXPECT_EQ(mode.clockOnesX, c.onesX) << c.seconds;
        EXPECT_EQ(Shown(), c.seconds);
    }
}

TEST_F(TimeLimit, KillsAndDeaths)
{
    // A suicide never takes points below 0; two kills make 2, a suicide takes one back, and once
    // P(2) is on team 0, killing him costs P(0)'s team a point.
    Start(60);
    mode.playerkilledself(P(0));
    EXPECT_EQ(score[0]->points, 0) << "a suicide at 0 points leaves 0";
    mode.playerkilledplayer(P(0), P(1));
    mode.playerkilledplayer(P(0), P(1));
    EXPECT_EQ(score[0]->points, 2);
    mode.playerkilledself(P(0));
    EXPECT_EQ(score[0]->points, 1);
    P(2).teamID = 0;
    mode.playerkilledplayer(P(0), P(2));
    EXPECT_EQ(score[0]->points, 0) << "a team kill costs a point";
}

} // namespace
