// Star: rounds on the clock, the Ztar holder punished at a round end, the
// Shine holder's opponents punished and the star moved on, knock-outs at 0
// lives without a death, the warning, extra lives and the unlimited form.

#include <memory>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/match_testkit.h"
#include "match/modes/star.h"
#include "objects/modeobjects/star.h"
#include "objects/objects_testkit.h"
#include "player/player.h"

namespace {

constexpr int16_t ROUND_SECONDS = 5;

// A player who counts the deaths the mode deals him instead of dying.
class WatchedPlayer : public CPlayer
{
  public:
    void KillPlayerMapHazard() override { deaths++; }
    int deaths = 0;
};

class Star : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeSheet(spr_star, 256, 64);
        objtest::MakeSheet(spr_shinesparkle, 480, 64);
        game_values.modeOptions.star.time = ROUND_SECONDS;
        game_values.modeOptions.star.shine = 0;
        game_values.scoreBoxPosition = 0;
        // The setup is built here rather than as a member so that its players can be swapped for
        // watched ones just below.
        match = std::make_unique<matchtest::MatchSetup>(std::vector<int16_t>{0, 1, 2}, &mode);
        // The same players, watched.
        for (int16_t i = 0; i < list_players_cnt; i++) {
            WatchedPlayer *p = new WatchedPlayer();
            p->globalID = p->localID = i;
            p->teamID = p->colorID = list_players[i]->teamID;
            p->teamScore = list_players[i]->teamScore;
            p->state = player_ready;
            p->posX = static_cast<int16_t>(100 + 150 * i);
            p->exactX = p->posX;
            p->posY = 200;
            p->exactY = 200.0f;
            delete list_players[i];
            list_players[i] = p;
        }
    }
    void TearDown() override
    {
        match.reset();
        ObjectsTest::TearDown();
    }
    void Start(int16_t goal, bool shine)
    {
        game_values.modeOptions.star.shine = shine;
        mode.goal = goal;
        mode.init();
    }
    WatchedPlayer &P(int i) { return *static_cast<WatchedPlayer *>(list_players[i]); }
    int Deaths(int i) { return P(i).deaths; }
    // Frames up to and including the round end.
    void PlayRound()
    {
        // ROUND_SECONDS * framesPerSecond thinks; the last of them ends the round.
        for (int f = 0; f < ROUND_SECONDS * mode.framesPerSecond; f++)
            mode.think();
    }
    void SetLives(int16_t a, int16_t b, int16_t c)
    {
        score[0]->points = a;
        score[1]->points = b;
        score[2]->points = c;
    }

    CGM_Star mode;
    std::unique_ptr<matchtest::MatchSetup> match;
};

// Lives count down, so each team starts with the goal as its points and scoresCountUp is false.
TEST_F(Star, InitGivesEveryTeamTheGoalAsLivesAHolderAndTheStar)
{
    Start(5, false);
    for (int t = 0; t < 3; t++)
        EXPECT_EQ(score[t]->points, 5);
    EXPECT_NE(mode.starHolder, nullptr);
    ASSERT_NE(mode.starObject, nullptr);
    EXPECT_EQ(objectsplayer.objectCount, 1);
    EXPECT_EQ(objectsplayer.objects[0], mode.starObject);
    EXPECT_EQ(mode.timeLeft, ROUND_SECONDS);
    EXPECT_FALSE(mode.scoresCountUp);
}

// One frame before the round ends the clock shows 1 and no life is lost. The next think takes one
// life from the holder's team and resets the clock to ROUND_SECONDS.
TEST_F(Star, ARoundLastsItsSecondsOnTheClock)
{
    Start(5, false);
    mode.starHolder = &P(1);
    for (int f = 0; f < ROUND_SECONDS * mode.framesPerSecond - 1; f++)
        mode.think();
    EXPECT_EQ(mode.timeLeft, 1);
    EXPECT_EQ(score[1]->points, 5);
    mode.think();
    EXPECT_EQ(score[1]->points, 4);
    EXPECT_EQ(mode.timeLeft, ROUND_SECONDS) << "the next round starts";
}

// Each round end costs the holder's team a life through a death. After four rounds the team has 1
// life and 4 deaths. The fifth round knocks it out instead: 0 points, still 4 deaths, the player
// removed, knockoutOrder 0 as the first team out, and no holder left.
TEST_F(Star, ZtarHolderDiesEachRoundAndAtOneLifeIsKnockedOutWithoutDying)
{
    Start(5, false);
    mode.starHolder = &P(1);
    for (int16_t lives = 4; lives >= 1; lives--) {
        PlayRound();
        EXPECT_EQ(score[1]->points, lives);
        EXPECT_EQ(Deaths(1), 5 - lives);
        EXPECT_EQ(mode.starHolder, &P(1)) << "the holder stays the holder";
    }
    PlayRound();
    EXPECT_EQ(score[1]->points, 0);
    EXPECT_EQ(Deaths(1), 4) << "knocked out, not killed";
    EXPECT_EQ(P(1).state, player_removed);
    EXPECT_EQ(score[1]->knockoutOrder, 0);
    EXPECT_EQ(mode.starHolder, nullptr);
    EXPECT_EQ(Deaths(0) + Deaths(2), 0);

    // The next frame chooses a holder among those left, the most lives.
    score[2]->points = 4;
    mode.think();
    EXPECT_EQ(mode.starHolder, &P(0));
}

// With shine on, the holder's team keeps its 5 lives. Team 1, on 1 life, is knocked out without a
// death. Team 2 goes from 3 to 2 with one death. As the team with the fewest lives left, it gets
// the star, which is placed at its player's exactX minus 5.
TEST_F(Star, ShineKnocksOutTeamsAtOneLifeKillsTheOthersAndMovesTheStar)
{
    Start(5, true);
    mode.starHolder = &P(0);
    SetLives(5, 1, 3);
    PlayRound();
    EXPECT_EQ(score[0]->points, 5) << "the holder's team is spared";
    EXPECT_EQ(Deaths(0), 0);
    EXPECT_EQ(score[1]->points, 0);
    EXPECT_EQ(Deaths(1), 0) << "knocked out without a death";
    EXPECT_EQ(P(1).state, player_removed);
    EXPECT_EQ(score[2]->points, 2);
    EXPECT_EQ(Deaths(2), 1);
    EXPECT_NE(P(2).state, player_removed);

    // The fewest lives hold the star next, and it jumps to him.
    EXPECT_EQ(mode.starHolder, &P(2));
    EXPECT_EQ(mode.starObject->posX, static_cast<int16_t>(P(2).exactX - 5.0f));
}

// Lives start at 1, 1, 5. The first round costs team 2 a life while its opponents still hold 1 +
// 1. The second round knocks out team 0, leaving team 2 with one opponent on a single life, and
// sets the warning.
TEST_F(Star, TheWarningPlaysAtTheRoundEndLeavingATeamAlmostAlone)
{
    Start(5, false);
    SetLives(1, 1, 5);
    mode.starHolder = &P(2);
    PlayRound();
    EXPECT_FALSE(mode.warningPlayed) << "team 2's opponents still hold 2";
    mode.starHolder = &P(0);
    PlayRound();
    EXPECT_TRUE(mode.warningPlayed);
}

// A 5 gives 2 lives and a 3 gives 1, so 5 becomes 7 and then 8. Once gameOver is set, nothing is
// added.
TEST_F(Star, ExtraLivesGiveTwoForAFiveAndOneOtherwise)
{
    Start(5, false);
    mode.playerextraguy(P(0), 5);
    EXPECT_EQ(score[0]->points, 7);
    mode.playerextraguy(P(0), 3);
    EXPECT_EQ(score[0]->points, 8);
    mode.gameOver = true;
    mode.playerextraguy(P(0), 5);
    EXPECT_EQ(score[0]->points, 8) << "nothing after the match";
}

// Neither a kill by a player nor a death by the map changes any team's lives.
TEST_F(Star, KillsCostNoLives)
{
    Start(5, false);
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(1)), 0);
    EXPECT_EQ(mode.playerkilledself(P(2)), 0);
    for (int t = 0; t < 3; t++)
        EXPECT_EQ(score[t]->points, 5);
}

// With GOAL_UNLIMITED, points start at 0 and count up by 1 per round for the holder. The death
// comes only in the round that starts with the holder on 2 or more: rounds 1 and 2 bring no death,
// and round 3 brings 3 points and one death.
TEST_F(Star, UnlimitedCountsUpWithoutKnockOutsWarningsOrKillsUnderTwo)
{
    Start(GOAL_UNLIMITED, false);
    EXPECT_TRUE(mode.scoresCountUp);
    for (int t = 0; t < 3; t++)
        EXPECT_EQ(score[t]->points, 0);
    mode.starHolder = &P(0);
    PlayRound();
    PlayRound();
    EXPECT_EQ(score[0]->points, 2);
    EXPECT_EQ(Deaths(0), 0) << "under 2 points nobody is killed";
    PlayRound();
    EXPECT_EQ(score[0]->points, 3);
    EXPECT_EQ(Deaths(0), 1);
    for (int i = 0; i < 3; i++)
        EXPECT_NE(P(i).state, player_removed);
    EXPECT_FALSE(mode.warningPlayed);
    EXPECT_FALSE(mode.gameOver);

    // Counting up, an extra life takes points away.
    mode.playerextraguy(P(0), 5);
    EXPECT_EQ(score[0]->points, 1);
    mode.playerextraguy(P(0), 5);
    EXPECT_EQ(score[0]->points, 0);
}

// A stored round time of 0 acts as one second. The first think ends no round, and the life is lost
// on think number framesPerSecond.
TEST_F(Star, AStoredRoundTimeBelowOneSecondCountsAsOne)
{
    game_values.modeOptions.star.time = 0;
    mode.goal = 5;
    mode.init();
    mode.starHolder = &P(0);
    mode.think();
    EXPECT_EQ(score[0]->points, 5) << "no round ends in the first frame";
    for (int f = 1; f < mode.framesPerSecond; f++)
        mode.think();
    EXPECT_EQ(score[0]->points, 4);
}

} // namespace
