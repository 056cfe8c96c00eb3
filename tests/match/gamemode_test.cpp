/*
 * Checks the game-mode table that CreateGameModes fills. For each menu slot it checks the type,
 * mode name, goal name and default goal, plus twenty stepped goal options and an Unlimited option.
 * It also checks which slots reuse another mode's class, the separate boss mode, and how init and
 * GetClosestGoal treat goals. Each test builds the table fresh. Teardown calls DeleteGameModes,
 * then deletes bossgamemode itself and nulls it. A last test checks a new CScore record.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/gamemode.h"
#include "match/modes/boss.h"
#include "match/modes/domination.h"
#include "match/modes/frag.h"
#include "match/modes/timelimit.h"
#include "match/score.h"

namespace {

class GameModes : public ::testing::Test
{
  protected:
    void SetUp() override { CreateGameModes(); }
    void TearDown() override
    {
        DeleteGameModes();
        // Nulling the pointer after the delete means the next test's check sees only what
        // CreateGameModes made.
        delete bossgamemode;
        bossgamemode = nullptr;
    }
};

TEST_F(GameModes, MenuOrderNamesGoalsAndSteps)
{
    // One row per menu slot, in gamemodes[] order. Here step is the spacing between goal options
    // and goal is the default the slot starts with.
    struct Case {
        int32_t type; const char *mode; const char *goalName; int step; int16_t goal;
    } cases[NUM_GAME_MODES] = {
        {mode_classic, "Classic", "Lives", 5, 10},
        {mode_frag, "Frag Limit", "Kills", 5, 20},
        {mode_timelimit, "Time Limit", "Time", 30, 60},
        {mode_jail, "Jail", "Kills", 5, 20},
        {mode_coins, "Coin Collection", "Coins", 5, 20},
        {mode_stomp, "Stomp", "Kills", 10, 20},
        {mode_eggs, "Raptle's Eggs", "Eggs", 5, 20},
        {mode_capturetheflag, "Capture The Flag", "Flags", 5, 20},
        {mode_chicken, "Chicken", "Points", 50, 200},
        {mode_tag, "Tag", "Points", 50, 200},
        {mode_star, "Star", "Lives", 1, 5},
        {mode_domination, "Domination", "Points", 50, 200},
        {mode_kingofthehill, "King Of The Hill", "Points", 50, 200},
        {mode_race, "Race", "Laps", 5, 10},
        {mode_owned, "Owned", "Points", 50, 200},
        {mode_frenzy, "Frenzy", "Kills", 5, 20},
        {mode_survival, "Survival", "Lives", 5, 20},
    };
    for (int i = 0; i < NUM_GAME_MODES; i++) {
        const Case &c = cases[i];
        const CGameMode *m = gamemodes[i];
        ASSERT_NE(m, nullptr) << i;
        EXPECT_EQ(m->modeType, c.type) << i;
        EXPECT_STREQ(m->modeName, c.mode) << i;
        EXPECT_STREQ(m->goalName, c.goalName) << i;
        EXPECT_EQ(m->goal, c.goal) << i;
        EXPECT_EQ(m->winningTeam, -1) << i;
        EXPECT_FALSE(m->scoresCountUp) << i;
        // Options 0 to 19 run step, 2*step, up to 20*step. Chicken (step 50) goes 50 to 1000 and
        // Time Limit (step 30) goes 30 to 600. Each label is its number as text.
        for (int k = 0; k < 20; k++) {
            EXPECT_EQ(m->goalOptions[k].value, (k + 1) * c.step) << i << "/" << k;
            EXPECT_EQ(std::string(m->goalOptions[k].label), std::to_string((k + 1) * c.step));
        }
        // Slot 20 is the Unlimited entry, with value -1.
        EXPECT_EQ(m->goalOptions[20].value, -1) << i;
        EXPECT_STREQ(m->goalOptions[20].label, "Unlimited") << i;
    }
    // Building the table leaves slot 0, Classic, selected.
    EXPECT_EQ(currentgamemode, 0);
}

TEST_F(GameModes, FamilyAndBossMode)
{
    // These slots reuse another mode's class, so dynamic_cast to that class must succeed.
    EXPECT_NE(dynamic_cast<CGM_Frag *>(gamemodes[3]), nullptr);          // Jail
    EXPECT_NE(dynamic_cast<CGM_TimeLimit *>(gamemodes[10]), nullptr);    // Star
    EXPECT_NE(dynamic_cast<CGM_Domination *>(gamemodes[12]), nullptr);   // King of the hill
    EXPECT_NE(dynamic_cast<CGM_Frag *>(gamemodes[15]), nullptr);         // Frenzy
    EXPECT_NE(dynamic_cast<CGM_Classic *>(gamemodes[16]), nullptr);      // Survival

    ASSERT_NE(bossgamemode, nullptr);
    EXPECT_EQ(bossgamemode->modeType, mode_boss);
    EXPECT_STREQ(bossgamemode->modeName, "Boss");
    EXPECT_STREQ(bossgamemode->goalName, "Lives");
    EXPECT_EQ(bossgamemode->goal, 0); // defined, even though nothing chose one
    EXPECT_EQ(static_cast<CGM_Boss *>(bossgamemode)->bossType, 0);
}

TEST_F(GameModes, InitCapsGoalAndClearsScores)
{
    // Two records with nonzero fields are hooked into the global score array so init has something
    // to clear.
    CScore scores[2] = {CScore(0), CScore(1)};
    scores[0].points = 7;
    scores[1].digitTens = 3;
    score[0] = &scores[0];
    score[1] = &scores[1];
    score_cnt = 2;

    CGameMode *chicken = gamemodes[8];
    // 1000 is Chicken's top option, and init brings it down to 999.
    chicken->goal = 1000;
    chicken->gameOver = true;
    chicken->winningTeam = 2;
    chicken->init();
    EXPECT_EQ(chicken->goal, 999);
    EXPECT_FALSE(chicken->gameOver);
    EXPECT_EQ(chicken->winningTeam, -1);
    EXPECT_EQ(scores[0].points, 0);
    EXPECT_EQ(scores[1].digitTens, 0);

    // The records live on this test's stack, so they are unhooked before they go out of scope.
    score[0] = score[1] = nullptr;
    score_cnt = 0;
}

TEST_F(GameModes, ClosestGoal)
{
    EXPECT_EQ(gamemodes[8]->GetClosestGoal(120), 100);   // first of equal distances
    // 5000 lies past the last numbered option, and the closest is 1000. Likewise -5 lies below
    // Time Limit's first option, so it gets 30.
    EXPECT_EQ(gamemodes[8]->GetClosestGoal(5000), 1000);
    EXPECT_EQ(gamemodes[2]->GetClosestGoal(-5), 30);
}

TEST(Score, StartUpRecord)
{
    // Place and order both start at the index given, 3 here. Points, knockout order and digits
    // start at zero.
    CScore s(3);
    EXPECT_EQ(s.place, 3);
    EXPECT_EQ(s.order, 3);
    EXPECT_EQ(s.points, 0);
    EXPECT_EQ(s.knockoutOrder, 0);
    EXPECT_EQ(s.digitHundreds, 0);
}

} // namespace
