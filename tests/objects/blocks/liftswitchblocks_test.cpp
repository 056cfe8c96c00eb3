// The map's throw blocks and switches: lifting from the side and the top,
// refusals and a full container, the red type, switch presses by colour,
// sliding shells and closing switch blocks.

#include <gtest/gtest.h>

#include "map/map.h"
#include "match/matchservices.h"
#include "objects/blocks/liftswitchblocks.h"
#include "objects/carried/carried_testkit.h"
#include "objects/carried/shell.h"
#include "objects/carried/throwblock.h"

namespace {

using objtest::Players;

class LiftSwitchBlocksTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeCarriedSheets();
        objtest::MakeSheet(spr_throwblock, 128, 64);
        objtest::MakeSheet(spr_switchblocks, 128, 128);
        // Every switch colour starts in state 0 and the kind grid is emptied, so LoadMapObjects
        // builds only what a test marks.
        for (int c = 0; c < NUM_SWITCH_COLORS; c++)
            g_map.switchStates[c] = 0;
        for (auto &row : g_map.blockKindGrid)
            for (auto &kind : row)
                kind = mapblock_none;
    }
    void TearDown() override
    {
        // LoadMapObjects fills the switch block lists; clearing them keeps one test's blocks out
        // of the next.
        for (auto &list : g_map.switchBlockLists)
            list.clear();
        ObjectsTest::TearDown();
    }
    // The map's throw block at cell (5, 5).
    static B_ThrowBlock *Cell()
    {
        // Marks a throw block at (5, 5) and builds the map objects. Calling it again after
        // ClearContainers yields a fresh block in the same slot.
        g_map.blockKindGrid[5][5] = mapblock_throw;
        LoadMapObjects();
        return static_cast<B_ThrowBlock *>(g_map.blockGrid[5][5]);
    }

    objtest::ModeScope scope;
};

TEST_F(LiftSwitchBlocksTest, LiftFromTheSideWithTurboHeldFromTheTopOnlyOnANewPress)
{
    Players players(1);
    CPlayer &p = players[0];

    // Without Turbo the side stops him.
    B_ThrowBlock *block = Cell();
    ASSERT_EQ(block->getBlockType(), block_throw);
    // With mayPickUp off, the side contact only stops him: collide reports false and the block
    // keeps its slot.
    p.mayPickUp = false;
    EXPECT_FALSE(block->collide(&p, collision_right, true));
    EXPECT_EQ(g_map.blockGrid[5][5], block);

    // Turbo held, empty hands: he walks away carrying it.
    p.mayPickUp = true;
    // Turbo held but not newly pressed is enough from the side. The block leaves the grid and
    // dies, and a carried throw block owned by him, with kicker id 0, takes its place; the pick-up
    // right is used up.
    p.turboPressed = false;
    EXPECT_TRUE(block->collide(&p, collision_right, true));
    EXPECT_EQ(g_map.blockGrid[5][5], nullptr);
    EXPECT_TRUE(block->dead);
    ASSERT_NE(p.carriedItem, nullptr);
    EXPECT_EQ(p.carriedItem->movingObjectType, movingobject_throwblock);
    EXPECT_EQ(p.carriedItem->owner, &p);
    EXPECT_EQ(static_cast<CO_ThrowBlock *>(p.carriedItem)->kickerID, 0);
    EXPECT_FALSE(p.mayPickUp);

    // From the top, held Turbo is not enough; a new press is.
    objtest::ClearContainers();
    // The carried item was in the cleared container, so the player's pointer is reset before the
    // next lift.
    p.carriedItem = nullptr;
    block = Cell();
    p.mayPickUp = true;
    p.turboPressed = false;
    // From the top, without a new press, he just lands on it.
    EXPECT_FALSE(block->collide(&p, collision_down, true));
    EXPECT_EQ(p.carriedItem, nullptr);
    EXPECT_EQ(p.velY, 0.4f) << "he stands on it";
    p.turboPressed = true;
    EXPECT_TRUE(block->collide(&p, collision_down, true));
    EXPECT_NE(p.carriedItem, nullptr);
}

TEST_F(LiftSwitchBlocksTest, RefusalsAndAFullContainer)
{
    Players players(1);
    CPlayer &p = players[0];

    // A statue makes the block vanish.
    B_ThrowBlock *block = Cell();
    p.mayPickUp = true;
    // A running statue timer makes the block vanish without his carrying it; collide reports true.
    p.statueTimer = 3;
    EXPECT_TRUE(block->collide(&p, collision_left, true));
    EXPECT_EQ(g_map.blockGrid[5][5], nullptr);
    EXPECT_EQ(p.carriedItem, nullptr);
    p.statueTimer = 0;

    // A full objectsplayer: not lifted, a plain block, nothing dangling.
    objtest::ClearContainers();
    block = Cell();
    // Filling objectsplayer to MAX_OBJECTS leaves no room for the carried block, so the lift is
    // abandoned. The block keeps its slot and stays alive, and mayPickUp is untouched.
    while (objectsplayer.objectCount < MAX_OBJECTS)
        objectsplayer.add(new objtest::FakeMover(movingobject_none, 0));
    p.mayPickUp = true;
    EXPECT_FALSE(block->collide(&p, collision_left, true));
    EXPECT_EQ(g_map.blockGrid[5][5], block);
    EXPECT_FALSE(block->dead);
    EXPECT_EQ(p.carriedItem, nullptr);
    EXPECT_TRUE(p.mayPickUp);
}

TEST_F(LiftSwitchBlocksTest, RedBlocksStayRedWhenLiftedAndShatterRed)
{
    Players players(1);
    B_ThrowBlock *block = Cell();
    // SetType(true) makes the block red; the carried block keeps that flag.
    block->SetType(true);
    players[0].mayPickUp = true;
    block->collide(&players[0], collision_right, true);
    ASSERT_NE(players[0].carriedItem, nullptr);
    EXPECT_TRUE(static_cast<CO_ThrowBlock *>(players[0].carriedItem)->red);

    objtest::ClearContainers();
    players[0].carriedItem = nullptr;
    block = Cell();
    block->SetType(true);
    // Triggering a red block shatters it in place into four effects drawn with
    // spr_brokenblueblock.
    block->triggerBehavior();
    EXPECT_TRUE(block->dead);
    EXPECT_EQ(g_map.blockGrid[5][5], nullptr);
    EXPECT_EQ(objtest::CountEffects(eyecandyfront, spr_brokenblueblock), 4);
}

TEST_F(LiftSwitchBlocksTest, PressFlipsEverySwitchAndBlockOfItsColourOnly)
{
    // Two switches and two blocks of colour 1, plus one block and one switch of colour 2. Colour 2
    // starts in state 1, so its block is at 1 and its switch at 3, while colour 1 starts at 0 for
    // both.
    g_map.blockKindGrid[2][2] = mapblock_onoffswitch1;
    g_map.blockKindGrid[8][2] = mapblock_onoffswitch1;
    g_map.blockKindGrid[4][6] = mapblock_switch1;
    g_map.blockKindGrid[5][6] = mapblock_switch1;
    g_map.blockKindGrid[6][6] = mapblock_switch2;
    g_map.blockKindGrid[9][2] = mapblock_onoffswitch2;
    g_map.switchStates[1] = 0;
    g_map.switchStates[2] = 1;
    LoadMapObjects();
    auto *a = static_cast<B_OnOffSwitchBlock *>(g_map.blockGrid[2][2]);
    auto *b = static_cast<B_OnOffSwitchBlock *>(g_map.blockGrid[8][2]);
    IO_Block *blocks1[] = {g_map.blockGrid[4][6], g_map.blockGrid[5][6]};
    IO_Block *other = g_map.blockGrid[6][6];
    IO_Block *otherSwitch = g_map.blockGrid[9][2];
    ASSERT_EQ(a->state, 0);
    ASSERT_EQ(blocks1[0]->state, 0);
    ASSERT_EQ(other->state, 1);
    ASSERT_EQ(otherSwitch->state, 3);

    Players players(1);
    CPlayer &p = players[0];
    // Rising, so the upward contact counts as a press.
    p.velY = -5.0f;
    a->collide(&p, collision_up, true);
    EXPECT_EQ(a->state, 4) << "the pressed switch rises in the on half";
    EXPECT_EQ(b->state, 3);
    for (IO_Block *blk : blocks1) {
        EXPECT_EQ(blk->state, 1);
        EXPECT_TRUE(blk->isTransparent());
    }
    EXPECT_EQ(other->state, 1) << "other colours untouched";
    EXPECT_EQ(otherSwitch->state, 3);

    // The other switch of colour 1 turns them back.
    for (int i = 0; i < 20; i++)
        a->update();
    // Twenty updates are enough for the pressed switch to settle from 4 to 3.
    EXPECT_EQ(a->state, 3) << "home again";
    // Pressing the other colour-1 switch moves it to 1, sets the first switch back to 0 and
    // returns the blocks to 0.
    b->collide(&p, collision_up, true);
    EXPECT_EQ(a->state, 0);
    EXPECT_EQ(b->state, 1);
    for (IO_Block *blk : blocks1)
        EXPECT_EQ(blk->state, 0);

    // A press while it moves only bumps.
    b->collide(&p, collision_up, true);
    EXPECT_EQ(b->state, 1);
}

TEST_F(LiftSwitchBlocksTest, SlidingShellPressesRestingDoesNot)
{
    g_map.blockKindGrid[5][5] = mapblock_onoffswitch0;
    LoadMapObjects();
    auto *sw = static_cast<B_OnOffSwitchBlock *>(g_map.blockGrid[5][5]);
    // A resting shell nudging the switch neither presses it nor is stopped. A sliding one at speed
    // 5 presses it to 4 and bounces back.
    CO_Shell resting(1, 100, 160, false, true, true, false);
    resting.state = shell_resting;
    resting.velX = 1.0f;
    EXPECT_FALSE(sw->collide(&resting, collision_right));
    EXPECT_EQ(sw->state, 0);
    CO_Shell sliding(1, 100, 160, false, true, true, false);
    sliding.state = shell_moving;
    sliding.velX = 5.0f;
    EXPECT_TRUE(sw->collide(&sliding, collision_right));
    EXPECT_EQ(sw->state, 4);
    EXPECT_LT(sliding.velX, 0.0f) << "bounced off";
}

TEST_F(LiftSwitchBlocksTest, PlayerInsideAClosingSwitchBlockStays)
{
    g_map.blockKindGrid[5][5] = mapblock_switch0;
    // Colour 0 in state 1 leaves the switch block open, in state 1.
    g_map.switchStates[0] = 1;
    LoadMapObjects();
    IO_Block *blk = g_map.blockGrid[5][5];
    ASSERT_EQ(blk->state, 1);
    Players players(1);
    CPlayer &p = players[0];
    // The player's box at (165, 165) sits inside cell (5, 5), which spans 160 to 192.
    p.posX = 165;
    p.exactX = p.prevX = 165.0f;
    p.posY = 165;
    p.exactY = p.prevY = 165.0f;
    EXPECT_TRUE(blk->collide(&p, collision_down, true)) << "open: no contact";
    blk->state = 0;  // closes around him
    // Closed around him, every direction still reports no contact and leaves his position alone.
    for (int16_t dir : {collision_up, collision_right, collision_down, collision_left})
        EXPECT_TRUE(blk->collide(&p, dir, true)) << dir;
    EXPECT_EQ(p.posX, 165);
    EXPECT_EQ(p.posY, 165);

    // From outside, a closed block is solid.
    p.prevY = 100.0f;
    p.posY = 136;
    EXPECT_FALSE(blk->collide(&p, collision_down, true));
    EXPECT_EQ(p.velY, 0.4f);
}

}  // namespace
