// Item blocks: the weighted draw, pending statue suits, the bump and sprout
// cycle, and the view blocks with their secret-input replacement.

#include <cmath>
#include <cstring>
#include <typeinfo>

#include <gtest/gtest.h>

#include "objects/blocks/itemblocks.h"
#include "objects/carried/shell.h"
#include "objects/items/powerups.h"
#include "objects/objects_testkit.h"
#include "objects/player_testkit.h"

namespace {

using objtest::FakeMover;
class PowerupBlockTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeSheet(spr_powerupblock, 128, 64);
        objtest::MakeSheet(spr_viewblock, 32, 64);
        objtest::MakeSheet(spr_firepowerup, 32, 32);
        objtest::MakeSheet(spr_rakkun, 32, 32);
        // The pending statue suit count is zeroed before and after each test, so it cannot carry
        // into the next one.
        g_rakkunFlag = 0;
    }
    void TearDown() override
    {
        g_rakkunFlag = 0;
        ObjectsTest::TearDown();
    }

    void onlyWeight(int16_t kind, int16_t weight = 1)
    {
        // All weights zero but one, so every draw yields that kind.
        std::memset(game_values.powerupWeights, 0, sizeof(game_values.powerupWeights));
        game_values.powerupWeights[kind] = weight;
    }

    // Updates the block until it has sprouted; returns the frames it took.
    int runUntilUsed(B_PowerupBlock &block)
    {
        // Returns the update on which the block first reaches the used state 3, or -1 if that
        // takes more than 20 updates.
        for (int frame = 1; frame <= 20; frame++) {
            block.update();
            if (block.state == 3)
                return frame;
        }
        return -1;
    }
};

TEST_F(PowerupBlockTest, WeightedDrawFollowsTheWeights)
{
    B_PowerupBlock block(&spr_powerupblock, 64, 64, 4, 10);
    const int16_t *w = game_values.powerupWeights;
    // The weights are whatever game_values holds by default; the test needs only a positive total.
    const int total = SumPowerupWeights(w);
    ASSERT_GT(total, 0);

    // Worked tolerance: a kind with a tenth of the total expects 1000 of 10000 draws, with sigma
    // sqrt(10000 * 0.1 * 0.9) = 30. So any count from 850 to 1150 passes.
    constexpr int DRAWS = 10000;
    int counts[NUM_POWERUPS] = {};
    for (int i = 0; i < DRAWS; i++) {
        const int16_t kind = block.SelectPowerup();
        ASSERT_GE(kind, 0);
        ASSERT_LT(kind, NUM_POWERUPS);
        counts[kind]++;
    }
    for (int k = 0; k < NUM_POWERUPS; k++) {
        const double p = double(w[k]) / total;
        if (w[k] == 0) {
            // A zero weight must never be drawn at all.
            EXPECT_EQ(counts[k], 0) << "kind " << k << " has weight 0";
            continue;
        }
        // Within five standard deviations of the expected count.
        const double expected = DRAWS * p;
        const double sigma = std::sqrt(DRAWS * p * (1 - p));
        EXPECT_NEAR(counts[k], expected, 5 * sigma) << "kind " << k;
    }
}

TEST_F(PowerupBlockTest, DrawTableEdges)
{
    int16_t w[NUM_POWERUPS] = {};
    // With no weight there is nothing to draw.
    EXPECT_EQ(PowerupForDraw(w, 0), SELECT_NO_ITEM) << "all weights 0";
    w[3] = 2;
    w[7] = 1;
    // Draws walk the cumulative weights. Kind 3 covers draws 0 and 1 and kind 7 covers draw 2;
    // draw 3 equals the total and is already past the table.
    EXPECT_EQ(PowerupForDraw(w, 0), 3);
    EXPECT_EQ(PowerupForDraw(w, 1), 3);
    EXPECT_EQ(PowerupForDraw(w, 2), 7);
    EXPECT_EQ(PowerupForDraw(w, 3), SELECT_NO_ITEM) << "a draw past the total";
}

TEST_F(PowerupBlockTest, AllWeightsZeroLeaveTheBlockUsedWithNothingSprouted)
{
    std::memset(game_values.powerupWeights, 0, sizeof(game_values.powerupWeights));
    B_PowerupBlock block(&spr_powerupblock, 64, 64, 4, 10);
    // SelectPowerup reports no item instead of any kind.
    EXPECT_EQ(block.SelectPowerup(), SELECT_NO_ITEM);

    // The bump still runs its full eight updates to the used state; only nothing sprouts.
    block.triggerBehavior();
    EXPECT_EQ(runUntilUsed(block), 8);
    EXPECT_EQ(objectcollisionitems.objectCount, 0);
}

TEST_F(PowerupBlockTest, PendingStatueSuitsComeFirst)
{
    onlyWeight(powerup_fire);
    // Two pending suits: the first two draws are suits and use up the count before the weights are
    // drawn.
    g_rakkunFlag = 2;
    B_PowerupBlock block(&spr_powerupblock, 64, 64, 4, 10);
    EXPECT_EQ(block.SelectPowerup(), SELECT_STATUE_SUIT);
    EXPECT_EQ(block.SelectPowerup(), SELECT_STATUE_SUIT);
    EXPECT_EQ(block.SelectPowerup(), powerup_fire);
    EXPECT_EQ(g_rakkunFlag, 0);

    // A sprouted suit is a PU_Rakkun just below an item's place.
    ASSERT_TRUE(SproutPowerup(SELECT_STATUE_SUIT, 65, 63, true));
    ASSERT_EQ(objectcollisionitems.objectCount, 1);
    EXPECT_NE(dynamic_cast<PU_Rakkun *>(objectcollisionitems.objects[0]), nullptr);
    EXPECT_EQ(objectcollisionitems.objects[0]->posY, 65);
}

TEST_F(PowerupBlockTest, BumpRisesFallsSproutsAndWaitsTheSpawnTime)
{
    onlyWeight(powerup_fire);
    // A used block waits this many updates before it is ready again.
    game_values.itemSpawnTime = 310;
    B_PowerupBlock block(&spr_powerupblock, 64, 96, 4, 10);
    EXPECT_EQ(block.frameWidth, 32);
    EXPECT_EQ(block.frameHeight, 32);
    // The frame is one 32 x 32 cell, but the box is 64 tall.
    EXPECT_EQ(block.boxHeight, 64);

    // The bump starts rising at 3 pixels per update.
    block.triggerBehavior();
    ASSERT_EQ(block.state, 1);
    EXPECT_FLOAT_EQ(block.velY, -3.0f);
    int rising = 0;
    while (block.state == 1) {
        block.update();
        rising++;
    }
    EXPECT_EQ(rising, 4) << "rises 12 pixels in 4 frames";

    // A second bump while it is out only plays the sound.
    block.triggerBehavior();
    // The state stays 2; the bump is not restarted.
    EXPECT_EQ(block.state, 2);

    int falling = 0;
    while (block.state == 2) {
        // No item exists until the block is home.
        EXPECT_EQ(objectcollisionitems.objectCount, 0);
        block.update();
        falling++;
    }
    EXPECT_EQ(falling, 4);
    EXPECT_EQ(block.posY, 96);
    ASSERT_EQ(objectcollisionitems.objectCount, 1);
    MO_Powerup *item = dynamic_cast<PU_FirePowerup *>(objectcollisionitems.objects[0]);
    ASSERT_NE(item, nullptr);
    // The item appears one pixel right of and one pixel above the block's corner (64, 96), and
    // starts in state 0.
    EXPECT_EQ(item->posX, 65);
    EXPECT_EQ(item->posY, 95);
    EXPECT_EQ(item->state, 0) << "the item starts rising out of the block";

    // The used state holds through 309 more updates, and the 310th after the sprout makes the
    // block ready.
    for (int frame = 1; frame < 310; frame++) {
        block.update();
        ASSERT_EQ(block.state, 3) << "frame " << frame;
    }
    block.update();
    EXPECT_EQ(block.state, 0) << "ready 310 frames after the sprout";
}

TEST_F(PowerupBlockTest, SideHitsSendTheItemAwayFromTheHitter)
{
    onlyWeight(powerup_poison);  // a walking item shows its direction
    objtest::MakeSheet(spr_poisonpowerup, 32, 32);

    struct Case {
        MovingObjectType kind;
        int16_t state;
        bool fromLeft;
        bool bumps;
        float itemVelX;
    };
    // Sliding shells, thrown blocks and eggs bump the block from either side, and the item walks
    // away from them at 2. Resting shells and fireballs leave the block alone.
    const Case cases[] = {
        {movingobject_shell, 1, true, true, 2.0f},
        {movingobject_shell, 1, false, true, -2.0f},
        {movingobject_throwblock, 0, false, true, -2.0f},
        {movingobject_egg, 0, true, true, 2.0f},
        {movingobject_shell, 0, true, false, 0.0f},  // a resting shell
        {movingobject_fireball, 1, true, false, 0.0f},
    };
    for (const Case &c : cases) {
        objtest::ClearContainers();
        B_PowerupBlock block(&spr_powerupblock, 64, 96, 4, 10);
        FakeMover mover(c.kind, c.state);
        const bool result = c.fromLeft ? block.hitleft(&mover) : block.hitright(&mover);
        EXPECT_EQ(result, c.bumps) << "kind " << c.kind;
        EXPECT_EQ(block.state == 1, c.bumps) << "kind " << c.kind;
        if (!c.bumps)
            continue;
        // An object's bump credits no player.
        EXPECT_EQ(block.bumpedBy, nullptr);
        runUntilUsed(block);
        ASSERT_EQ(objectcollisionitems.objectCount, 1);
        EXPECT_FLOAT_EQ(static_cast<IO_MovingObject *>(objectcollisionitems.objects[0])->velX,
                        c.itemVelX);
    }

    // A player's bump from below: the item goes away from the side his
    // middle (posX + 11) is on, against the block's middle at x 80.
    struct Bump {
        int16_t playerX;
        float itemVelX;
    } const bumps[] = {{60, 2.0f}, {68, 2.0f}, {69, -2.0f}, {90, -2.0f}};
    // Worked numbers: 60 + 11 = 71 and 68 + 11 = 79 are left of 80, so the item goes right. 69 +
    // 11 = 80 ties and goes left, as does 90 + 11 = 101.
    for (const Bump &b : bumps) {
        objtest::ClearContainers();
        objtest::Players players(1);
        players[0].posX = b.playerX;
        players[0].velY = -8.0f;
        B_PowerupBlock block(&spr_powerupblock, 64, 96, 4, 10);
        // hitbottom is called directly; only posX and the rising speed are set.
        block.hitbottom(&players[0], true);
        ASSERT_EQ(block.state, 1) << b.playerX;
        EXPECT_EQ(block.bumpedBy, &players[0]);
        runUntilUsed(block);
        ASSERT_EQ(objectcollisionitems.objectCount, 1);
        EXPECT_FLOAT_EQ(static_cast<IO_MovingObject *>(objectcollisionitems.objects[0])->velX, b.itemVelX)
            << "player at " << b.playerX;
    }

    // A thrown block against a used block: nothing but the sound.
    B_PowerupBlock used(&spr_powerupblock, 64, 96, 4, 10);
    used.state = 3;
    FakeMover thrown(movingobject_throwblock, 1);
    // The hit is reported, but the used block stays used.
    EXPECT_TRUE(used.hitleft(&thrown));
    EXPECT_EQ(used.state, 3);
}

// Every drawn value makes its own item with its own picture, animation and
// box, in the container it belongs to.
TEST_F(PowerupBlockTest, EachValueSproutsItsOwnItem)
{
    struct Case {
        int16_t value;
        const std::type_info &type;
        gfxSprite *sprite;
        int16_t frames, speed, boxW, boxH, offX, offY;
        int16_t lives;  // extra lives; shell kind for the shells
    };
    // Shell rows carry no frame or box data to check; their last field is the expected shell kind.
    const Case cases[] = {
        {powerup_poison, typeid(PU_PoisonPowerup), &spr_poisonpowerup, 1, 32000, 30, 30, 1, 1, 0},
        {powerup_extralife1, typeid(PU_ExtraGuyPowerup), &spr_1uppowerup, 1, 32000, 30, 30, 1, 1, 1},
        {powerup_extralife2, typeid(PU_ExtraGuyPowerup), &spr_2uppowerup, 1, 32000, 30, 30, 1, 1, 2},
        {powerup_extralife3, typeid(PU_ExtraGuyPowerup), &spr_3uppowerup, 1, 32000, 30, 30, 1, 1, 3},
        {powerup_extralife5, typeid(PU_ExtraGuyPowerup), &spr_5uppowerup, 1, 32000, 30, 30, 1, 1, 5},
        {powerup_fire, typeid(PU_FirePowerup), &spr_firepowerup, 1, 32000, 30, 30, 1, 1, 0},
        {powerup_star, typeid(PU_StarPowerup), &spr_starpowerup, 4, 2, 30, 30, 1, 1, 0},
        {powerup_clock, typeid(PU_ClockPowerup), &spr_clockpowerup, 1, 32000, 30, 30, 1, 1, 0},
        {powerup_fusekin, typeid(PU_FusekinPowerup), &spr_fusekinpowerup, 1, 32000, 30, 30, 1, 1, 0},
        {powerup_pow, typeid(PU_PowPowerup), &spr_powpowerup, 8, 8, 30, 30, 1, 1, 0},
        {powerup_blastbolt, typeid(PU_BlastboltPowerup), &spr_blastboltpowerup, 1, 32000, 30, 30, 1, 1, 0},
        {powerup_hammer, typeid(PU_HammerPowerup), &spr_hammerpowerup, 1, 32000, 30, 30, 1, 1, 0},
        {powerup_shell0, typeid(CO_Shell), &spr_shell, 0, 0, 0, 0, 0, 0, 0},
        {powerup_shell1, typeid(CO_Shell), &spr_shell, 0, 0, 0, 0, 0, 0, 1},
        {powerup_shell2, typeid(CO_Shell), &spr_shell, 0, 0, 0, 0, 0, 0, 2},
        {powerup_shell3, typeid(CO_Shell), &spr_shell, 0, 0, 0, 0, 0, 0, 3},
        {powerup_mod, typeid(PU_ModPowerup), &spr_modpowerup, 8, 8, 30, 30, 1, 1, 0},
        {powerup_feather, typeid(PU_FeatherPowerup), &spr_featherpowerup, 1, 32000, 30, 30, 1, 1, 0},
        {powerup_mysterymushroom, typeid(PU_MysteryMushroomPowerup), &spr_mysterymushroompowerup, 1, 32000, 30,
         30, 1, 1, 0},
        {powerup_boomerang, typeid(PU_BoomerangPowerup), &spr_boomerangpowerup, 1, 32000, 30, 26, 1, 5, 0},
    };
    // Each sprite gets a sheet wide enough for its frame count; shells, with no count, get 128.
    for (const Case &c : cases)
        objtest::MakeSheet(*c.sprite, c.frames > 0 ? 32 * c.frames : 128, 128);

    for (const Case &c : cases) {
        objtest::ClearContainers();
        // Shells go into objectsplayer and every other item into objectcollisionitems, with
        // exactly one object in total.
        ASSERT_TRUE(SproutPowerup(c.value, 65, 95, true)) << c.value;
        const bool shell = c.type == typeid(CO_Shell);
        CObjectContainer &home = shell ? objectsplayer : objectcollisionitems;
        ASSERT_EQ(home.objectCount, 1) << c.value;
        EXPECT_EQ(objectcollisionitems.objectCount + objectsplayer.objectCount, 1) << c.value;
        auto *item = static_cast<IO_MovingObject *>(home.objects[0]);
        EXPECT_EQ(typeid(*item), c.type) << c.value;
        EXPECT_EQ(item->sprite, c.sprite) << c.value;
        if (shell) {
            EXPECT_EQ(static_cast<CO_Shell *>(item)->shellKind, c.lives) << c.value;
            continue;
        }
        EXPECT_EQ(item->posX, 65) << c.value;
        EXPECT_EQ(item->frameCount, c.frames) << c.value;
        EXPECT_EQ(item->animationSpeed, c.speed) << c.value;
        EXPECT_EQ(item->boxWidth, c.boxW) << c.value;
        EXPECT_EQ(item->boxHeight, c.boxH) << c.value;
        EXPECT_EQ(item->boxOffsetX, c.offX) << c.value;
        EXPECT_EQ(item->boxOffsetY, c.offY) << c.value;
        if (c.type == typeid(PU_ExtraGuyPowerup))
            EXPECT_EQ(static_cast<PU_ExtraGuyPowerup *>(item)->lifeCount, c.lives) << c.value;
    }
}

TEST_F(PowerupBlockTest, FullContainerDeletesTheItemAndTheBlockIsUsed)
{
    onlyWeight(powerup_fire);
    for (int i = 0; i < MAX_OBJECTS; i++)
        objectcollisionitems.add(new FakeMover(movingobject_none, 0));
    B_PowerupBlock block(&spr_powerupblock, 64, 96, 4, 10);
    block.triggerBehavior();
    // With the collision item container already at MAX_OBJECTS, the bump still ends in the used
    // state after eight updates, and the container count does not grow.
    EXPECT_EQ(runUntilUsed(block), 8);
    EXPECT_EQ(objectcollisionitems.objectCount, MAX_OBJECTS);
}

TEST_F(PowerupBlockTest, ViewBlockShowsAnItemOfWeightFiveFor51Frames)
{
    onlyWeight(powerup_star, 5);
    game_values.powerupWeights[powerup_clock] = 5;
    B_ViewBlock block(&spr_viewblock, 64, 96);
    EXPECT_EQ(block.getBlockType(), block_view);
    EXPECT_EQ(block.frameWidth, 32);
    // weightSum is 5 + 5.
    EXPECT_EQ(block.weightSum, 10);

    // Count how long each pick stands: a change only happens at a pick,
    // and a pick happens every 51 frames (it may pick the same item).
    int sinceReset = 0;
    // Each time the show timer reaches 0, exactly 51 updates have passed since the last time; the
    // first pick counts from construction.
    for (int frame = 0; frame < 500; frame++) {
        block.update();
        sinceReset++;
        if (block.itemShowTimer == 0) {
            EXPECT_EQ(sinceReset, 51);
            sinceReset = 0;
        }
        // Only kinds with a weight are ever shown.
        EXPECT_TRUE(block.shownItem == powerup_star || block.shownItem == powerup_clock);
    }

    // The bump gives the shown item.
    EXPECT_EQ(block.SelectPowerup(), block.shownItem);
}

TEST_F(PowerupBlockTest, ViewBlockWithAllWeightsZeroShowsAndGivesNothing)
{
    std::memset(game_values.powerupWeights, 0, sizeof(game_values.powerupWeights));
    B_ViewBlock block(&spr_viewblock, 64, 96);
    // noItemAvailable is set at construction when every weight is zero, and the shown item then
    // never changes.
    EXPECT_TRUE(block.noItemAvailable);
    const int16_t shown = block.shownItem;
    for (int i = 0; i < 100; i++)
        block.update();
    EXPECT_EQ(block.shownItem, shown);
    EXPECT_EQ(block.SelectPowerup(), SELECT_NO_ITEM);

    // A bump still takes the block to used after eight updates, with nothing sprouted.
    block.triggerBehavior();
    for (int i = 0; i < 8; i++)
        block.update();
    EXPECT_EQ(block.state, 3);
    EXPECT_EQ(objectcollisionitems.objectCount, 0);
}

TEST_F(PowerupBlockTest, SecretInputReplacesEveryItemBlockInPlace)
{
    // A full container of 300 blocks, every other one an item block.
    for (int i = 0; i < MAX_OBJECTS; i++) {
        // Blocks walk the map row by row and wrap past its last cell, and only the first MAP_CELLS
        // go into the grid. Even indexes are item blocks and odd ones view blocks.
        const int16_t col = i % MAPWIDTH, row = (i / MAPWIDTH) % MAPHEIGHT;
        IO_Block *b = i % 2 == 0
                          ? static_cast<IO_Block *>(new B_PowerupBlock(&spr_powerupblock, col * 32, row * 32, 4, 10))
                          : static_cast<IO_Block *>(new B_ViewBlock(&spr_viewblock, col * 32, row * 32));
        ASSERT_TRUE(objectblocks.add(b));
        if (i < MAP_CELLS)
            g_map.blockGrid[col][row] = b;
    }
    // Index 4 is even, so this is an item block; it is set used with 77 frames left.
    B_PowerupBlock *used = static_cast<B_PowerupBlock *>(objectblocks.objects[4]);
    used->state = 3;
    used->resetTimer = 77;
    const int16_t usedCol = used->tileColumn, usedRow = used->tileRow;

    // The call returns how many blocks it replaced, half of MAX_OBJECTS, and the container keeps
    // its count.
    EXPECT_EQ(TurnItemBlocksIntoViewBlocks(), MAX_OBJECTS / 2);
    EXPECT_EQ(objectblocks.objectCount, MAX_OBJECTS);
    for (int i = 0; i < MAX_OBJECTS; i++) {
        IO_Block *b = static_cast<IO_Block *>(objectblocks.objects[i]);
        EXPECT_EQ(b->getBlockType(), block_view) << i;
        EXPECT_FALSE(b->dead);
    }
    // Every grid cell now holds a view block, so the grid slots point to the replacements.
    for (int x = 0; x < MAPWIDTH; x++)
        for (int y = 0; y < MAPHEIGHT; y++)
            ASSERT_EQ(g_map.blockGrid[x][y]->getBlockType(), block_view);

    B_ViewBlock *view = static_cast<B_ViewBlock *>(g_map.blockGrid[usedCol][usedRow]);
    // The replacement keeps the used state and the remaining reset time.
    EXPECT_EQ(view->state, 3);
    EXPECT_EQ(view->resetTimer, 77);
}

}  // namespace
