// Domination and King of the Hill: the area count, the 80 % warning, extra
// lives worth ten points each, and what a death does to the areas.

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/match_testkit.h"
#include "match/modes/domination.h"
#include "match/modes/kingofthehill.h"
#include "objects/modeobjects/zones.h"
#include "objects/objects_testkit.h"

namespace {

TEST(DominationAreaCount, FollowsTheQuantityCode)
{
    // Each case is a quantity code, a player count and the expected area count.
    struct Case {
        int16_t code, players, areas;
    } cases[] = {
        {13, 3, 4}, {20, 2, 2}, {10, 2, 10}, {10, 4, 10}, {1, 4, 1},
        {11, 2, 1}, {18, 4, 10}, {19, 2, 1}, {24, 4, 10},
    };
    // The table pins outputs for a code and player count together, and the same code can give
    // different results for 2 and 4 players.
    for (const Case &c : cases)
        EXPECT_EQ(DominationAreaCount(c.code, c.players), c.areas) << c.code << " with " << c.players;
}

// Runs both area modes on three listed players, one per team 0 to 2, with pointSpeed 20.
class AreaModes : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeSheet(spr_areas, 160, 32);
        objtest::MakeSheet(spr_kingofthehillarea, 480, 96);
        DominationModeOptions &o = game_values.modeOptions.domination;
        o.quantity = 13;
        // Only loseOnDeath is on, so a death neutralises areas. The steal test turns stealOnDeath
        // on later.
        o.loseOnDeath = 1;
        o.stealOnDeath = 0;
        o.relocateOnDeath = 0;
        game_values.pointSpeed = 20;
    }
    CPlayer &P(int i) { return *list_players[i]; }
    // A fresh match of the mode to 200 with every player back in play.
    void Start(CGameMode &mode)
    {
        // Each mode is made the global game mode before its own init.
        game_values.gameMode = &mode;
        mode.goal = 200;
        mode.init();
        // A win in an earlier loop pass removed the losers, so every player is set ready again.
        for (int t = 0; t < 3; t++)
            P(t).state = player_ready;
    }
    // Takes the i-th collision object as an area. This holds only while the areas are the sole
    // collision objects.
    OMO_Area &Area(int i) { return *static_cast<OMO_Area *>(objectcollisionitems.objects[i]); }

    CGM_Domination domination;
    CGM_KingOfTheHill hill;
    matchtest::MatchSetup match{{0, 1, 2}, &domination};
};

TEST_F(AreaModes, DominationLaysTheCountedAreasAndTheHillOneZone)
{
    domination.goal = 200;
    domination.init();
    // Code 13 with 3 players lays 4 areas, as in the table above.
    EXPECT_EQ(objectcollisionitems.countTypes(object_area), 4) << "code 13 with 3 players";
    hill.init();
    EXPECT_EQ(objectsfront.countTypes(object_kingofthehill), 1);
}

TEST_F(AreaModes, WarningOnceAtEightyPercentAndTheEarlierListedTeamWins)
{
    for (CGameMode *mode : {static_cast<CGameMode *>(&domination), static_cast<CGameMode *>(&hill)}) {
        Start(*mode);
        // 159 is one short of 160, which is 80 % of 200.
        score[2]->points = 159;
        mode->think();
        EXPECT_FALSE(mode->warningPlayed);
        score[2]->points = 160;
        mode->think();
        EXPECT_TRUE(mode->warningPlayed);
        // Both teams are at or over 200 in the same frame. Team 1 wins through player order, and
        // its 205 is kept.
        score[1]->points = 205;
        score[2]->points = 200;
        mode->think();
        EXPECT_TRUE(mode->gameOver);
        EXPECT_EQ(mode->winningTeam, 1);
        EXPECT_EQ(score[1]->points, 205) << "the frame's win keeps the score";
    }
}

TEST_F(AreaModes, ExtraLivesAreWorthTenEachAndAWinIsCutToTheGoal)
{
    for (CGameMode *mode : {static_cast<CGameMode *>(&domination), static_cast<CGameMode *>(&hill)}) {
        Start(*mode);
        mode->playerextraguy(P(0), 3);
        EXPECT_EQ(score[0]->points, 30);
        // 180 + 3 * 10 = 210, cut to 200, and the next extra life adds nothing.
        score[0]->points = 180;
        mode->playerextraguy(P(0), 3);
        EXPECT_TRUE(mode->gameOver);
        EXPECT_EQ(score[0]->points, 200);
        mode->playerextraguy(P(0), 3);
        EXPECT_EQ(score[0]->points, 200);
    }
}

TEST_F(AreaModes, AHazardDeathWithLoseBasesNeutralisesTheVictimsAreas)
{
    game_values.modeOptions.domination.quantity = 3;
    domination.goal = 200;
    domination.init();
    // With three areas laid, P(1) owns two and P(2) owns one.
    Area(0).setOwner(&P(1));
    Area(1).setOwner(&P(1));
    Area(2).setOwner(&P(2));
    // A death by a hazard with loseOnDeath leaves P(1)'s areas with no owner, while P(2)'s area
    // keeps its owner.
    EXPECT_EQ(domination.playerkilledself(P(1)), 0);
    EXPECT_EQ(Area(0).ownerColorID, NO_OWNER);
    EXPECT_EQ(Area(1).ownerColorID, NO_OWNER);
    EXPECT_EQ(Area(2).ownerColorID, P(2).colorID);

    // Stealing needs a killer.
    game_values.modeOptions.domination.stealOnDeath = 1;
    // With steal on and a killer present, P(2)'s area goes to P(0).
    EXPECT_EQ(domination.playerkilledplayer(P(0), P(2)), 0);
    EXPECT_EQ(Area(2).ownerColorID, P(0).colorID);
}

TEST_F(AreaModes, KillsChangeNothingOnTheHill)
{
    game_values.gameMode = &hill;
    hill.goal = 200;
    hill.init();
    // The hill's single zone is the first object in objectsfront.
    auto &zone = *static_cast<OMO_KingOfTheHillZone *>(objectsfront.objects[0]);
    zone.ownerColorID = P(1).colorID;
    const int16_t x = zone.posX, y = zone.posY;
    EXPECT_EQ(hill.playerkilledplayer(P(0), P(1)), 0);
    EXPECT_EQ(hill.playerkilledself(P(1)), 0);
    EXPECT_EQ(zone.ownerColorID, P(1).colorID);
    EXPECT_EQ(zone.posX, x);
    EXPECT_EQ(zone.posY, y);
    for (int t = 0; t < 3; t++)
        EXPECT_EQ(score[t]->points, 0);
}

} // namespace
