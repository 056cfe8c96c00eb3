// Coin Collection and the goal check it shares with the egg and flag modes:
// the win in the frame of the goal-th point, the warning at goal - 2, ties
// going to the earlier listed player, the death penalty and extra lives.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/match_testkit.h"
#include "match/modes/capturetheflag.h"
#include "match/modes/coins.h"
#include "match/modes/eggs.h"
#include "objects/modeobjects/collectables.h"
#include "objects/modeobjects/modeobjects_testkit.h"
#include "objects/objects_testkit.h"

namespace {

// The modes whose objects score and that share the goal check.
struct DeliveryMode {
    // The name feeds the generated test names. make builds a fresh mode for each test.
    const char *name;
    std::function<CGameMode *()> make;
};

// DeliveryGoal runs every test once for each of these three modes.
const DeliveryMode DELIVERY_MODES[] = {
    {"coins", [] { return new CGM_Coins(); }},
    {"eggs", [] { return new CGM_Eggs(); }},
    {"flag", [] { return new CGM_CaptureTheFlag(); }},
};

// Before init, gives each sprite the three modes' objects use a sheet, and lets the whole map
// serve as spawn area.
class DeliveryGoal : public objtest::ObjectsTest, public ::testing::WithParamInterface<DeliveryMode>
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeSheet(spr_coin, 128, 32);
        objtest::MakeSheet(spr_egg, 96, 32);
        objtest::MakeSheet(spr_raptle, 128, 64);
        objtest::MakeSheet(spr_flags, 128, 512);
        objtest::MakeSheet(spr_flagbases, 192, 48);
        modetest::SetWholeMapSpawnArea();
        game_values.modeOptions.coins.quantity = 1;
        // With penalty 0, deaths cost nothing here, so the kill test sees scores stay at 0.
        game_values.modeOptions.coins.penalty = 0;
        // The mode is built from the parameter before MatchSetup, which takes its pointer.
        mode.reset(GetParam().make());
        // Players 0 and 1 are team-mates of team 1; player 2 is team 0.
        match = std::make_unique<matchtest::MatchSetup>(std::vector<int16_t>{1, 1, 0}, mode.get());
    }
    void TearDown() override
    {
        // The match is released before the objects are torn down and the spawn cells are cleared.
        match.reset();
        modetest::SetObjectSpawnCells({});
        ObjectsTest::TearDown();
    }
    void Start(int16_t goal)
    {
        mode->goal = goal;
        mode->init();
    }
    CPlayer &P(int i) { return *list_players[i]; }

    std::unique_ptr<CGameMode> mode;
    std::unique_ptr<matchtest::MatchSetup> match;
};

TEST_P(DeliveryGoal, WinsInTheFrameOfTheGoalthPointAfterOneWarning)
{
    Start(20);
    // Points 1 to 19 against a goal of 20. The warning comes from 18, which is goal - 2, and then
    // stays on.
    for (int16_t points = 1; points <= 19; points++) {
        score[0]->AdjustScore(1);
        mode->think();
        EXPECT_EQ(mode->warningPlayed, points >= 18) << points;
        EXPECT_FALSE(mode->gameOver) << points;
    }
    score[0]->AdjustScore(1);
    mode->think();
    EXPECT_TRUE(mode->gameOver);
    EXPECT_EQ(mode->winningTeam, 0);
    // P(0), on losing team 1, is removed, while P(2) on winning team 0 stays ready.
    EXPECT_EQ(P(0).state, player_removed);
    EXPECT_EQ(P(2).state, player_ready);
    EXPECT_TRUE(game_values.scoreboardShown);
}

TEST_P(DeliveryGoal, TwoTeamsAtTheGoalInOneFrameGoToTheEarlierListedPlayer)
{
    Start(20);
    // Both teams reach the goal in the same frame. The winner is found through player order, not
    // by the higher score.
    score[0]->points = 21;
    score[1]->points = 20;
    mode->think();
    EXPECT_EQ(mode->winningTeam, 1) << "player 0 (team 1) is listed first";
    EXPECT_EQ(score[0]->points, 21) << "scores are not cut";
}

TEST_P(DeliveryGoal, ExtraLivesCountAsPointsAndMayWinUncut)
{
    Start(20);
    // Each extra life adds 1 point here: 3 lives give 3.
    mode->playerextraguy(P(2), 3);
    EXPECT_EQ(score[0]->points, 3);
    score[0]->points = 16;
    // 16 + 2 = 18 reaches goal - 2 and warns without ending the match.
    mode->playerextraguy(P(2), 2);
    EXPECT_TRUE(mode->warningPlayed);
    EXPECT_FALSE(mode->gameOver);
    // 18 + 5 = 23 passes the goal and wins, with no cut back to 20.
    mode->playerextraguy(P(2), 5);
    EXPECT_TRUE(mode->gameOver);
    EXPECT_EQ(score[0]->points, 23);
    mode->playerextraguy(P(2), 5);
    EXPECT_EQ(score[0]->points, 23) << "nothing after the match";
}

TEST_P(DeliveryGoal, UnlimitedNeverEnds)
{
    Start(GOAL_UNLIMITED);
    score[0]->points = 500;
    mode->think();
    mode->playerextraguy(P(2), 5);
    EXPECT_FALSE(mode->gameOver);
    EXPECT_FALSE(mode->warningPlayed);
}

TEST_P(DeliveryGoal, KillsNeverScore)
{
    Start(20);
    // A kill of an enemy, a team kill and a death by oneself all leave both scores at 0 while the
    // penalty is 0.
    EXPECT_EQ(mode->playerkilledplayer(P(0), P(2)), 0);
    EXPECT_EQ(mode->playerkilledplayer(P(0), P(1)), 0);
    EXPECT_EQ(mode->playerkilledself(P(1)), 0);
    for (int t = 0; t < 2; t++)
        EXPECT_EQ(score[t]->points, 0);
}

// The name lambda puts each mode's name into its test names.
INSTANTIATE_TEST_SUITE_P(Modes, DeliveryGoal, ::testing::ValuesIn(DELIVERY_MODES),
                         [](const ::testing::TestParamInfo<DeliveryMode> &info) { return info.param.name; });

// This fixture sets the coin penalty to 1, so every death of a team's player costs that team a
// coin.
class Coins : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeSheet(spr_coin, 128, 32);
        game_values.modeOptions.coins.quantity = 1;
        game_values.modeOptions.coins.penalty = 1;
    }
    CPlayer &P(int i) { return *list_players[i]; }

    CGM_Coins mode;
    matchtest::MatchSetup match{{1, 1, 0}, &mode};
};

TEST_F(Coins, InitLaysTheQuantityOfCoins)
{
    for (int16_t quantity : {1, 3, 5}) {
        // The objects are cleared before each init, so the count is only what that init laid.
        objectsplayer.clean();
        game_values.modeOptions.coins.quantity = quantity;
        mode.init();
        EXPECT_EQ(objectsplayer.objectCount, quantity);
        EXPECT_EQ(objectsplayer.countTypes(object_coin), quantity);
    }
}

TEST_F(Coins, PenaltyCostsTheVictimsTeamACoinEvenAfterTheMatch)
{
    mode.goal = 20;
    mode.init();
    score[1]->points = 2;
    score[0]->points = 5;
    // P(0) and P(1) are both on team 1, and the victim's team goes from 2 to 1.
    mode.playerkilledplayer(P(0), P(1));  // a team kill
    EXPECT_EQ(score[1]->points, 1);
    mode.playerkilledself(P(1));  // a hazard
    EXPECT_EQ(score[1]->points, 0);
    mode.playerkilledself(P(1));
    EXPECT_EQ(score[1]->points, 0) << "floor 0";
    // Team 0 goes from 5 to 4 when its player P(2) dies, while the killer's team 1 stays at 0.
    mode.playerkilledplayer(P(0), P(2));
    EXPECT_EQ(score[0]->points, 4);
    EXPECT_EQ(score[1]->points, 0) << "the killer gains nothing";

    // With the match over, the penalty still applies: 4 becomes 3.
    mode.gameOver = true;
    mode.playerkilledself(P(2));
    EXPECT_EQ(score[0]->points, 3);
}

} // namespace
