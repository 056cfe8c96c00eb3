// Tag: points as lives lost while tagged, five per death, the knock-out of
// an empty team, the tag passing by a kill, and the count-up form.

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/match_testkit.h"
#include "match/modes/tag.h"

namespace {

class Tag : public ::testing::Test
{
  protected:
    // pointSpeed is the number of frames per point lost while tagged: at 20, twenty thinks cost
    // one point in the tests below.
    void Start(int16_t goal, int16_t pointSpeed = 20)
    {
        game_values.pointSpeed = pointSpeed;
        mode.goal = goal;
        mode.init();
        // The static counter is zeroed after init so each test counts its first period from zero,
        // whatever an earlier test left in it.
        CGM_Tag::counter = 0;
    }
    // Players follow the team list: P(0) is team 0, P(1) and P(2) team 1, P(3) team 2, and
    // score[t] holds team t's points.
    CPlayer &P(int i) { return *list_players[i]; }
    void Think(int frames)
    {
        for (int f = 0; f < frames; f++)
            mode.think();
    }

    CGM_Tag mode;
    // Team 1 has two players, teams 0 and 2 one each.
    matchtest::MatchSetup match{{0, 1, 1, 2}, &mode};
};

// With a goal, points count down from it; 250 makes team 1 the leader, and the first think,
// finding nobody tagged, tags one of its players.
TEST_F(Tag, TeamsStartAtTheGoalAndTheFirstThinkTagsALeader)
{
    Start(200);
    EXPECT_FALSE(mode.scoresCountUp);
    for (int t = 0; t < 3; t++)
        EXPECT_EQ(score[t]->points, 200);
    score[1]->points = 250;
    mode.think();
    ASSERT_NE(mode.taggedPlayer, nullptr);
    EXPECT_EQ(mode.taggedPlayer->teamID, 1) << "the leading team is tagged";
}

TEST_F(Tag, TheTaggedReadyPlayerCostsAPointPerPeriodButNotWhileWarpingOrDead)
{
    // Twenty thinks cost one point (199) and sixty more cost three (196); the 100 thinks in each
    // non-ready state cost nothing.
    Start(200, 20);
    mode.taggedPlayer = &P(3);
    Think(20);
    EXPECT_EQ(score[2]->points, 199);
    Think(20 * 3);
    EXPECT_EQ(score[2]->points, 196);

    for (PlayerState s : {player_enterwarpright, player_dead, player_spawning}) {
        P(3).state = s;
        Think(100);
        EXPECT_EQ(score[2]->points, 196) << s;
    }
    P(3).state = player_ready;
    Think(20);
    EXPECT_EQ(score[2]->points, 195);
}

// P(0) of team 0 kills P(2) of team 1: the victim takes the tag, his team loses five (200 to 195),
// the killer's team keeps 200 and the killer gets a 60-frame shield.
TEST_F(Tag, TheTaggedStomperPassesTheTagToHisVictim)
{
    Start(200);
    mode.taggedPlayer = &P(0);
    P(2).state = player_dead;  // not tested: a kill passes the tag whatever the states
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(2)), 0);
    EXPECT_EQ(mode.taggedPlayer, &P(2));
    EXPECT_TRUE(P(0).shield);
    EXPECT_EQ(P(0).shieldTimer, 60);
    EXPECT_EQ(score[1]->points, 195);
    EXPECT_EQ(score[0]->points, 200);

    // A kill by someone untagged leaves the tag where it is.
    mode.playerkilledplayer(P(3), P(0));
    EXPECT_EQ(mode.taggedPlayer, &P(2));
}

// Three minus five stops at 0 instead of -2, and both team 1 players go at once; knockoutOrder
// counts teams out from 0, so team 2, out next from 4 points, gets 1.
TEST_F(Tag, ATeamOfTwoAtThreePointsLosesBothPlayersOnOneDeath)
{
    Start(200);
    score[1]->points = 3;
    EXPECT_EQ(mode.playerkilledplayer(P(3), P(2)), 1) << "the victim does not respawn";
    EXPECT_EQ(score[1]->points, 0);
    EXPECT_EQ(P(1).state, player_removed);
    EXPECT_EQ(P(2).state, player_removed);
    EXPECT_EQ(score[1]->knockoutOrder, 0);
    EXPECT_EQ(P(0).state, player_ready);

    // A death by the map does the same, once.
    score[2]->points = 4;
    EXPECT_EQ(mode.playerkilledself(P(3)), 1);
    EXPECT_EQ(score[2]->knockoutOrder, 1);
    EXPECT_EQ(game_values.teamsEliminated, 2);
}

// With one point left at five frames a point, the last period removes the tagged player and clears
// the tag; only the following think tags someone, outside the emptied team.
TEST_F(Tag, AnEmptiedTaggedTeamIsOutAndANewPlayerIsTagged)
{
    Start(200, 5);
    score[2]->points = 1;
    mode.taggedPlayer = &P(3);
    Think(5);
    EXPECT_EQ(P(3).state, player_removed);
    EXPECT_EQ(mode.taggedPlayer, nullptr);
    mode.think();
    ASSERT_NE(mode.taggedPlayer, nullptr);
    EXPECT_NE(mode.taggedPlayer->teamID, 2);
}

TEST_F(Tag, WarningWhenTheOthersOfSomeTeamHoldAFifthOfTheGoal)
{
    // The threshold is 200 / 5 = 40, reached with equality in the first row.
    struct Case {
        int16_t points[3];
        bool warned;
    } cases[] = {
        // A death of team 1 by the map: each team in turn.
        {{200, 45, 0}, true},   // 45 - 5 = 40 for team 0's others: 40 <= 40
        {{200, 46, 0}, false},  // 41
        {{200, 200, 200}, false},
    };
    for (const Case &c : cases) {
        // init runs again for each row and must reset warningPlayed, or the false rows after the
        // first would fail.
        Start(200);
        for (int t = 0; t < 3; t++)
            score[t]->points = c.points[t];
        mode.playerkilledself(P(2));
        EXPECT_EQ(mode.warningPlayed, c.warned) << c.points[1];
    }

    // A kill looks only at the teams other than the killer's.
    Start(200);
    score[0]->points = 10;
    score[1]->points = 45;
    score[2]->points = 200;
    mode.playerkilledplayer(P(3), P(2));  // others of team 2: 10 + 40
    EXPECT_FALSE(mode.warningPlayed);
    mode.playerkilledplayer(P(0), P(2));  // others of team 0: 35 + 200
    EXPECT_FALSE(mode.warningPlayed);
    score[2]->points = 5;
    mode.playerkilledplayer(P(0), P(2));  // 30 + 5
    EXPECT_TRUE(mode.warningPlayed);
}

TEST_F(Tag, CountingUpTakesFiveADeathAndNeverKnocksOut)
{
    // Counting up, teams start at 0, each death adds five (0, 5, 10) and three extra lives take
    // 30, stopping at 0; the tagged team gains a point per 10 frames and 5000 more frames bring no
    // warning, end or removal.
    Start(GOAL_UNLIMITED, 10);
    EXPECT_TRUE(mode.scoresCountUp);
    EXPECT_EQ(score[0]->points, 0);
    mode.think();
    ASSERT_NE(mode.taggedPlayer, nullptr);
    EXPECT_EQ(mode.playerkilledplayer(P(3), P(0)), 0);
    EXPECT_EQ(score[0]->points, 5);
    EXPECT_EQ(mode.playerkilledself(P(0)), 0);
    EXPECT_EQ(score[0]->points, 10);
    mode.playerextraguy(P(0), 3);
    EXPECT_EQ(score[0]->points, 0) << "30 taken away, never below 0";

    CPlayer *tagged = mode.taggedPlayer;
    const int16_t before = tagged->teamScore->points;
    Think(10);
    EXPECT_EQ(tagged->teamScore->points, before + 1);
    Think(10 * 500);
    EXPECT_FALSE(mode.warningPlayed);
    EXPECT_FALSE(mode.gameOver);
    for (int i = 0; i < list_players_cnt; i++)
        EXPECT_NE(P(i).state, player_removed);
}

TEST_F(Tag, ExtraLifeAddsTenPerLifeAndNothingScoresAfterGameOver)
{
    // With a goal, three extra lives add 30 (50 to 80); after gameOver a kill still moves the tag
    // but no score changes.
    Start(200);
    score[0]->points = 50;
    mode.playerextraguy(P(0), 3);
    EXPECT_EQ(score[0]->points, 80);
    mode.gameOver = true;
    mode.taggedPlayer = &P(0);
    EXPECT_EQ(mode.playerkilledplayer(P(0), P(3)), 0);
    EXPECT_EQ(mode.taggedPlayer, &P(3)) << "the tag still passes";
    EXPECT_EQ(score[2]->points, 200);
    mode.playerextraguy(P(0), 3);
    EXPECT_EQ(score[0]->points, 80);
}

} // namespace
