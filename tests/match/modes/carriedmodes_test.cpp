// Raptle's Eggs and Capture the Flag: the objects each match lays out, what
// the mode does with a carried egg or flag whose carrier dies by himself,
// and the colours of the bases. The goal check they share with Coin
// Collection is tested there, for all three.

#include <memory>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/match_testkit.h"
#include "match/modes/capturetheflag.h"
#include "match/modes/eggs.h"
#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/flags.h"
#include "objects/modeobjects/modeobjects_testkit.h"
#include "player/player.h"

namespace {

using modetest::Distance;

constexpr float EGG_SPACING = 250.0f;
// The sheets hold a base image of 48 pixels a colour across, and two flag
// rows of 32 pixels a colour down.
constexpr int16_t BASE_COLOUR_COLUMN = 48;
constexpr int16_t FLAG_COLOUR_ROWS = 64;
// A dropped object may be nudged out of a wall; it stays about where it was.
constexpr int DROP_TOLERANCE = 4;

class CarriedModes : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeSheet(spr_egg, 96, 32);
        objtest::MakeSheet(spr_raptle, 128, 64);
        objtest::MakeSheet(spr_flags, 128, 512);
        objtest::MakeSheet(spr_flagbases, 192, 48);
        for (int c = 0; c < MAPWIDTH; c++)
            g_map.tileTypeGrid[c][MAPHEIGHT - 1] = tile_solid;
        modetest::SetWholeMapSpawnArea();
        game_values.modeOptions.captureTheFlag = CaptureTheFlagModeOptions{};
    }
    void TearDown() override
    {
        match.reset();
        modetest::SetObjectSpawnCells({});
        ObjectsTest::TearDown();
    }
    // Players of the given teams, listed in this order, playing `mode`.
    void Start(CGameMode &mode, std::vector<int16_t> teams)
    {
        match = std::make_unique<matchtest::MatchSetup>(teams, &mode);
        for (int16_t i = 0; i < list_players_cnt; i++) {
            P(i).posX = static_cast<int16_t>(100 + 120 * i);
            P(i).exactX = P(i).posX;
            P(i).posY = 300;
            P(i).exactY = 300.0f;
        }
        mode.goal = 20;
        mode.init();
    }
    CPlayer &P(int i) { return *list_players[i]; }
    // The player takes the object as if Turbo were held and it follows him.
    static void Take(CPlayer &p, MO_CarriedObject &object)
    {
        p.mayPickUp = true;
        object.collide(&p);
        ASSERT_EQ(object.owner, &p);
        object.update();
    }
    static bool Near(const CObject &object, int16_t x, int16_t y)
    {
        return std::abs(object.posX - x) <= DROP_TOLERANCE && std::abs(object.posY - y) <= DROP_TOLERANCE;
    }

    std::unique_ptr<matchtest::MatchSetup> match;
};

// ---- eggs ----

class Eggs : public CarriedModes
{
  protected:
    void SetUp() override
    {
        CarriedModes::SetUp();
        Start(mode, {0, 1});
        ASSERT_EQ(objectsplayer.objectCount, 2);
        raptle = static_cast<OMO_Raptle *>(objectsplayer.objects[0]);
        egg = static_cast<CO_Egg *>(objectsplayer.objects[1]);
    }
    CGM_Eggs mode;
    OMO_Raptle *raptle = nullptr;
    CO_Egg *egg = nullptr;
};

TEST_F(Eggs, InitLaysTheDinosaurThenTheEggAwayFromIt)
{
    EXPECT_EQ(raptle->getObjectType(), object_raptle);
    EXPECT_EQ(egg->getObjectType(), object_egg);
    EXPECT_GE(Distance(*egg, *raptle), EGG_SPACING);
}

TEST_F(Eggs, ACarrierWhoDiesByHimselfHasTheEggLaidAnewAtOnce)
{
    for (int round = 0; round < 5; round++) {
        SCOPED_TRACE(round);
        P(0).state = player_ready;
        Take(P(0), *egg);
        const int16_t heldX = egg->posX, heldY = egg->posY;
        egg->relocateTimer = 100;
        P(0).KillPlayerMapHazard();  // lava, a pit, a hazard
        EXPECT_EQ(egg->owner, nullptr);
        EXPECT_EQ(P(0).carriedItem, nullptr);
        EXPECT_EQ(egg->relocateTimer, 0) << "laid anew";
        EXPECT_FALSE(Near(*egg, heldX, heldY)) << "not where its carrier died";
        EXPECT_GE(Distance(*egg, *raptle), EGG_SPACING);
    }
    EXPECT_EQ(score[0]->points, 0);
    EXPECT_EQ(score[1]->points, 0);
}

TEST_F(Eggs, ACarrierKilledByAPlayerDropsTheEggWhereHeDies)
{
    Take(P(0), *egg);
    const int16_t heldX = egg->posX, heldY = egg->posY;
    egg->relocateTimer = 100;
    PlayerKilledPlayer(P(1), P(0), death_jump, kill_stomp);
    EXPECT_EQ(egg->owner, nullptr);
    EXPECT_EQ(egg->relocateTimer, 100) << "the mode lays nothing";
    EXPECT_TRUE(Near(*egg, heldX, heldY));
    EXPECT_EQ(score[1]->points, 0) << "kills never score";
}

TEST_F(Eggs, ADeathWithoutTheEggMovesNothing)
{
    const int16_t x = egg->posX, y = egg->posY;
    egg->relocateTimer = 100;
    P(1).KillPlayerMapHazard();
    EXPECT_EQ(egg->relocateTimer, 100);
    EXPECT_EQ(egg->posX, x);
    EXPECT_EQ(egg->posY, y);
}

// ---- capture the flag ----

class Flags : public CarriedModes
{
  protected:
    OMO_FlagBase &Base(int i) { return *static_cast<OMO_FlagBase *>(objectcollisionitems.objects[i]); }
    CO_Flag &Flag(int i) { return *static_cast<CO_Flag *>(objectsplayer.objects[i]); }
    CGM_CaptureTheFlag mode;
};

TEST_F(Flags, OneBaseAndFlagATeamInItsFirstPlayersColour)
{
    // Team colours off: colours need not match the teams. Team 1 has nobody.
    std::vector<int16_t> teams{2, 2, 0};
    match = std::make_unique<matchtest::MatchSetup>(teams, &mode);
    P(0).colorID = 3;
    P(1).colorID = 1;
    P(2).colorID = 2;
    mode.goal = 20;
    mode.init();

    ASSERT_EQ(objectcollisionitems.objectCount, 2);
    ASSERT_EQ(objectsplayer.objectCount, 2);
    const struct {
        int16_t team, colour;
    } expected[] = {{2, 3}, {0, 2}};
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Base(i).getObjectType(), object_flagbase);
        EXPECT_EQ(Base(i).teamID, expected[i].team);
        EXPECT_EQ(Base(i).colorColumnX, expected[i].colour * BASE_COLOUR_COLUMN);
        EXPECT_EQ(Flag(i).getObjectType(), object_flag);
        EXPECT_EQ(Flag(i).teamID, expected[i].team);
        EXPECT_EQ(Flag(i).base, &Base(i));
        EXPECT_EQ(Flag(i).animationOffsetY, expected[i].colour * FLAG_COLOUR_ROWS);
        EXPECT_TRUE(Flag(i).atBase);
        EXPECT_EQ(Base(i).homeFlag, &Flag(i));
    }
}

TEST_F(Flags, ACarrierWhoFallsIntoAPitSendsTheFlagHomeAtOnce)
{
    Start(mode, {0, 1});
    // Player 0 (team 0) takes team 1's flag.
    CO_Flag &flag = Flag(1);
    ASSERT_EQ(flag.teamID, 1);
    Take(P(0), flag);
    EXPECT_FALSE(flag.atBase);
    P(0).KillPlayerMapHazard();
    EXPECT_EQ(flag.owner, nullptr);
    EXPECT_EQ(P(0).carriedItem, nullptr);
    EXPECT_TRUE(flag.atBase);
    EXPECT_EQ(flag.posX, Base(1).posX);
    EXPECT_EQ(flag.posY, Base(1).posY);
    EXPECT_EQ(Base(1).homeFlag, &flag);
}

TEST_F(Flags, ACarrierKilledByAPlayerDropsTheFlagWhereHeDies)
{
    Start(mode, {0, 1});
    CO_Flag &flag = Flag(1);
    Take(P(0), flag);
    const int16_t heldX = flag.posX, heldY = flag.posY;
    PlayerKilledPlayer(P(1), P(0), death_jump, kill_stomp);
    EXPECT_EQ(flag.owner, nullptr);
    EXPECT_FALSE(flag.atBase);
    EXPECT_EQ(Base(1).homeFlag, nullptr);
    EXPECT_TRUE(Near(flag, heldX, heldY));
    EXPECT_EQ(score[1]->points, 0) << "kills never score";
}

} // namespace
