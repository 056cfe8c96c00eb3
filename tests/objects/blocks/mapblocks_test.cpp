// Breakable, note, donut, flip and bounce blocks.

#include <memory>

#include <gtest/gtest.h>

#include "objects/blocks/mapblocks.h"
#include "objects/objects_testkit.h"
#include "objects/player_testkit.h"

namespace {

using objtest::FakeMover;
using objtest::Players;
using objtest::RecordingMode;

class MapBlocksTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        // Sheets 128 wide give four 32-pixel frames to the multi-frame blocks; the 32-wide sheets
        // are a single frame.
        objtest::MakeSheet(spr_breakableblock, 128, 32);
        objtest::MakeSheet(spr_noteblock, 128, 32);
        objtest::MakeSheet(spr_donutblock, 32, 32);
        objtest::MakeSheet(spr_flipblock, 128, 32);
        objtest::MakeSheet(spr_bounceblock, 32, 32);
        objtest::MakeSheet(spr_brokenyellowblock, 64, 16);
        objtest::MakeSheet(spr_brokenflipblock, 64, 16);
        // Friendly fire is fixed off for every test here.
        game_values.friendlyFire = false;
    }

    template <class T> T *place(T *block)
    {
        // The container holds the block for cleanup, and the grid slot comes from the block's own
        // tile position; a block at (64, 96) lands in [2][3].
        objectblocks.add(block);
        g_map.blockGrid[block->tileColumn][block->tileRow] = block;
        return block;
    }

    // Puts the player just under (or on) the block at (x, y).
    static void below(CPlayer &p, int16_t x, int16_t y)
    {
        // Head one pixel below the block's bottom (y + 32), rising at 8. With prev equal to
        // current, collide is then called directly with the side wanted.
        p.exactX = p.prevX = x + 5;
        p.posX = x + 5;
        p.exactY = p.prevY = y + 33;
        p.posY = y + 33;
        p.velY = -8.0f;
    }
    static void onTop(CPlayer &p, int16_t x, int16_t y)
    {
        p.exactX = p.prevX = x + 5;
        p.posX = x + 5;
        // Feet one pixel above the top for a 25-pixel-tall player, falling at 1.
        p.exactY = p.prevY = y - 26;
        p.posY = y - 26;
        p.velY = 1.0f;
    }

    objtest::ModeScope scope;
    RecordingMode &mode = scope.mode;
};

TEST_F(MapBlocksTest, BreakableShattersAndKillsItsStanderForTheBumper)
{
    Players players(2);
    B_BreakableBlock *b = place(new B_BreakableBlock(&spr_breakableblock, 64, 96, 4, 10));
    EXPECT_EQ(b->frameWidth, 32);

    below(players[0], 64, 96);
    // The bump from below sends him down at half of 8, starts the break (state 1), credits him as
    // bumper and throws four pieces.
    EXPECT_FALSE(b->collide(&players[0], collision_up, true));
    EXPECT_FLOAT_EQ(players[0].velY, 4.0f) << "bounced down at half speed";
    EXPECT_EQ(b->state, 1);
    EXPECT_EQ(b->bumpedBy, &players[0]);
    EXPECT_EQ(eyecandyfront.effectCount, 4) << "four pieces";

    onTop(players[1], 64, 96);
    // The player standing on the breaking block dies; the recorded pair is the bumper 0 and the
    // stander 1.
    b->collide(&players[1], collision_down, true);
    ASSERT_EQ(mode.kills.size(), 1u);
    EXPECT_EQ(mode.kills[0], (RecordingMode::Pair{0, 1}));

    // The block survives the first update after the bump; the second removes it from the grid and
    // clears the credit.
    b->update();
    EXPECT_FALSE(b->dead);
    EXPECT_EQ(g_map.blockGrid[2][3], b);
    b->update();
    EXPECT_TRUE(b->dead) << "gone two frames after the bump";
    EXPECT_EQ(g_map.blockGrid[2][3], nullptr);
    EXPECT_EQ(b->bumpedBy, nullptr);
}

TEST_F(MapBlocksTest, BreakableBreaksForSlidingShellsAndThrownBlocksOnly)
{
    struct Case {
        MovingObjectType kind;
        int16_t state;
        bool breaks;
    };
    // Sliding shells (state 1) and thrown blocks break it; resting shells and fireballs only
    // bounce off.
    const Case cases[] = {
        {movingobject_shell, 1, true},
        {movingobject_shell, 0, false},
        {movingobject_throwblock, 0, true},
        {movingobject_fireball, 1, false},
    };
    for (const Case &c : cases) {
        objtest::ClearContainers();
        B_BreakableBlock *b = place(new B_BreakableBlock(&spr_breakableblock, 64, 96, 4, 10));
        FakeMover m(c.kind, c.state);
        m.velX = 3.0f;
        EXPECT_EQ(b->collide(&m, collision_right), c.breaks) << c.kind;
        EXPECT_EQ(b->state == 1, c.breaks) << c.kind;
        EXPECT_FLOAT_EQ(m.velX, -3.0f) << "pushed back either way";
    }
    // Once broken it no longer pushes.
    B_BreakableBlock *b = place(new B_BreakableBlock(&spr_breakableblock, 128, 96, 4, 10));
    // Once triggered, the block stops nothing: collide reports false and the shell keeps its
    // speed.
    b->triggerBehavior();
    FakeMover m(movingobject_shell, 1);
    m.velX = 3.0f;
    EXPECT_FALSE(b->collide(&m, collision_right));
    EXPECT_FLOAT_EQ(m.velX, 3.0f);
}

TEST_F(MapBlocksTest, NoteBlockSpringsPlayersAndWobbles)
{
    Players players(1);
    CPlayer &p = players[0];
    B_NoteBlock *n = place(new B_NoteBlock(&spr_noteblock, 64, 96, 4, 10));

    // A hit from the left throws the player back at -5 and puts him 0.2 outside the block (64 - 22
    // - 0.2 = 41.8).
    p.velX = 3.0f;
    EXPECT_FALSE(n->collide(&p, collision_right, true));
    EXPECT_FLOAT_EQ(p.velX, -5.0f);
    EXPECT_FLOAT_EQ(p.exactX, 64 - 22 - 0.2f);
    EXPECT_EQ(n->state, 1);
    float furthest = 0.0f;
    int frames = 0;
    // The wobble runs eight updates, peaks 12 pixels to the right and ends exactly at x 64. The
    // 50-frame cap only keeps a cycle that never ends from looping forever.
    while (n->state != 0 && frames < 50) {
        n->update();
        furthest = std::max(furthest, n->exactX - 64.0f);
        frames++;
    }
    EXPECT_FLOAT_EQ(furthest, 12.0f) << "wobbles 12 pixels to the right";
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(n->posX, 64);

    p.velX = -3.0f;
    n->collide(&p, collision_left, true);
    EXPECT_FLOAT_EQ(p.velX, 5.0f);

    // The wobble fields are reset by hand so the top contact starts from rest.
    n->state = 0;
    n->velX = 0.0f;
    n->exactX = 64.0f;
    onTop(p, 64, 96);
    // Landing on top springs him at -5 with a super-jump timer of 4. It counts as standing, starts
    // the vertical wobble (state 3) and credits no bumper.
    EXPECT_FALSE(n->collide(&p, collision_down, true));
    EXPECT_FLOAT_EQ(p.velY, -5.0f);
    EXPECT_EQ(p.superJumpTimer, 4);
    EXPECT_FALSE(p.inAir);
    EXPECT_EQ(n->state, 3);
    EXPECT_EQ(n->bumpedBy, nullptr);

    // A hit during the wobble springs the player but does not restart it.
    n->update();
    const float y = n->exactY;
    below(p, 64, 96);
    n->collide(&p, collision_up, true);
    EXPECT_FLOAT_EQ(p.velY, 5.0f);
    EXPECT_FLOAT_EQ(n->exactY, y);

    // Without behaviour nothing happens.
    p.velY = 1.0f;
    EXPECT_FALSE(n->collide(&p, collision_down, false));
    EXPECT_FLOAT_EQ(p.velY, 1.0f);
}

TEST_F(MapBlocksTest, DonutFallsAfter51FramesInARow)
{
    Players players(1);
    CPlayer &p = players[0];
    B_DonutBlock *d = place(new B_DonutBlock(&spr_donutblock, 64, 96));

    // Each frame puts the player back on top, reports the contact and then updates the block, so
    // the contacts are consecutive.
    auto stand = [&](int frames) {
        for (int i = 0; i < frames; i++) {
            onTop(p, 64, 96);
            d->collide(&p, collision_down, true);
            d->update();
        }
    };
    stand(50);
    EXPECT_FALSE(d->dead);
    EXPECT_NE(d->shakeOffsetX, 0);
    // An update without a contact resets the count and stops the shaking.
    d->update();  // stepped off for a frame
    EXPECT_EQ(d->standFrames, 0);
    EXPECT_EQ(d->shakeOffsetX, 0);
    stand(50);
    EXPECT_FALSE(d->dead) << "the count restarted";
    // The fifty-first frame in a row drops the donut: it dies, leaves the grid and leaves one
    // effect.
    stand(1);
    EXPECT_TRUE(d->dead);
    EXPECT_EQ(g_map.blockGrid[2][3], nullptr);
    EXPECT_EQ(eyecandyfront.effectCount, 1);
}

TEST_F(MapBlocksTest, FlipBlockLetsEverythingThroughFor240Frames)
{
    Players players(1);
    CPlayer &p = players[0];
    B_FlipBlock *f = place(new B_FlipBlock(&spr_flipblock, 64, 96));
    EXPECT_EQ(f->frameWidth, 32);
    EXPECT_FALSE(f->isTransparent());

    below(p, 64, 96);
    // Hit from below, it turns passable.
    EXPECT_FALSE(f->collide(&p, collision_up, true));
    EXPECT_TRUE(f->isTransparent());

    int frames = 0;
    while (f->isTransparent() && frames < 1000) {
        // A player standing inside the cell: no contact, no push.
        p.exactX = p.prevX = 70.0f;
        p.exactY = p.prevY = 100.0f;
        EXPECT_TRUE(f->collide(&p, collision_down, true));
        f->update();
        frames++;
    }
    // It stays passable for exactly 240 updates and returns to its first frame.
    EXPECT_EQ(frames, 240);
    EXPECT_EQ(f->frameSourceX, 0);

    // Solid again, the player inside is still not pushed out.
    EXPECT_TRUE(f->collide(&p, collision_down, true));
    EXPECT_TRUE(f->collide(&p, collision_right, true));
    EXPECT_FLOAT_EQ(p.exactX, 70.0f);

    // From outside it is solid.
    onTop(p, 64, 96);
    // A player landing from above is stopped.
    EXPECT_FALSE(f->collide(&p, collision_down, true));

    // A sliding shell shatters it; a resting one does not.
    FakeMover resting(movingobject_shell, 0);
    // A resting shell gets false and leaves the block intact; the sliding one shatters it and
    // frees the grid slot.
    EXPECT_FALSE(f->collide(&resting, collision_right));
    EXPECT_FALSE(f->dead);
    FakeMover sliding(movingobject_shell, 1);
    EXPECT_TRUE(f->collide(&sliding, collision_left));
    EXPECT_TRUE(f->dead);
    EXPECT_EQ(g_map.blockGrid[2][3], nullptr);
}

TEST_F(MapBlocksTest, PowBumpedBounceBlockThrowsUpAndKillsNobody)
{
    Players players(2);
    B_BounceBlock *b = place(new B_BounceBlock(&spr_bounceblock, 64, 96));
    // Triggered without a player, the bump has no bumper: the standing player is thrown up at -5
    // and nobody dies.
    b->triggerBehavior();
    EXPECT_EQ(b->state, 1);
    onTop(players[1], 64, 96);
    b->collide(&players[1], collision_down, true);
    EXPECT_FLOAT_EQ(players[1].velY, -5.0f);
    EXPECT_TRUE(mode.kills.empty());

    int frames = 0;
    while (b->state != 0 && frames < 20) {
        b->update();
        frames++;
    }
    // The bump cycle takes eight updates and ends at y 96.
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(b->posY, 96);

    // A player's bump kills the one standing on it.
    below(players[0], 64, 96);
    b->collide(&players[0], collision_up, true);
    onTop(players[1], 64, 96);
    b->collide(&players[1], collision_down, true);
    ASSERT_EQ(mode.kills.size(), 1u);
    EXPECT_EQ(mode.kills[0], (RecordingMode::Pair{0, 1}));
}

}  // namespace

namespace {

TEST_F(MapBlocksTest, MapKindsMakeTheirBlocks)
{
    objtest::MakeSheet(spr_powerupblock, 128, 64);
    const struct {
        int16_t kind;
        BlockType type;
    } cases[] = {
        {mapblock_breakable, block_breakable}, {mapblock_powerup, block_powerup},
        {mapblock_donut, block_donut},         {mapblock_flip, block_flip},
        {mapblock_bounce, block_bounce},       {mapblock_note, block_note},
    };
    for (const auto &c : cases) {
        // CreateMapBlock's result goes into no container, so the unique_ptr frees it. x 96 and y
        // 128 give tile column 3 and row 4.
        std::unique_ptr<IO_Block> b(CreateMapBlock(c.kind, 96, 128, 0));
        ASSERT_NE(b, nullptr) << c.kind;
        EXPECT_EQ(b->getBlockType(), c.type);
        EXPECT_EQ(b->tileColumn, 3);
        EXPECT_EQ(b->tileRow, 4);
        EXPECT_EQ(b->posY, 128);
    }
    // mapblock_none makes no block.
    EXPECT_EQ(CreateMapBlock(mapblock_none, 96, 128, 0), nullptr);
}

}  // namespace
