// The block hit protocol through test blocks: the sides a contact hits, the
// tile-like answers of a plain block, the shared bump and what a bump does to
// players and objects standing on the block.

#include "../player/player_testkit.h"
#include "objects/objectcontainer.h"

namespace {

using playertest::World;

// A 32 x 32 block at cell (10, 7) whose bumping and transparency the test sets.
class TestBlock : public IO_Block
{
  public:
    // Places the block at pixel (320, 224), the top-left of cell (10, 7), and sizes both its frame
    // and its collision box to the whole 32 x 32 cell. The expected edges below rest on this: 224
    // top, 256 bottom, 320 and 352 sides.
    TestBlock() : IO_Block(nullptr, 10 * 32, 7 * 32)
    {
        frameWidth = frameHeight = 32;
        boxWidth = boxHeight = 32;
    }
    // These overrides read public flags, so a test switches the block between passive, bumping and
    // transparent by plain assignment.
    bool isBumping() override { return bumping; }
    bool isTransparent() override { return transparent; }
    // A concrete type is reported here; the base class's own answer is checked in
    // BaseBlockTypeComplains.
    BlockType getBlockType() override { return block_breakable; }
    bool bumping = false, transparent = false;
};

class TestObject : public IO_MovingObject
{
  public:
    // A 16 x 16 object at the origin. ObjectsOnABumpedBlock uses the landing speed given here to
    // tell a settling object (0.4) from the others (-5.0, 0.5).
    explicit TestObject(float landing) : IO_MovingObject(nullptr, 0, 0, 1, 0, 16, 16, 0, 0, 0, 0, 16, 16)
    {
        landingVelY = landing;
    }
};

class Blocks : public World
{
  protected:
    void SetUp() override
    {
        World::SetUp();
        // The block is a fixture member, so only its address goes into the grid; map collision
        // finds it through this slot.
        g_map.blockGrid[10][7] = &block;
    }
    void TearDown() override
    {
        // Cleared before the base teardown because the member block dies with the fixture, and the
        // grid would otherwise keep its address.
        g_map.blockGrid[10][7] = nullptr;
        World::TearDown();
    }
    static void Step(CPlayer &p)
    {
        // Tests place the player by exact position only; copying it into prevX and prevY makes the
        // previous and current positions agree before the single collision pass.
        p.prevX = p.exactX;
        p.prevY = p.exactY;
        p.collision_detection_map();
    }
    // A player coming down onto the block.
    std::unique_ptr<CPlayer> Landing(int16_t id = 1, int16_t team = 1)
    {
        // Worked numbers: x 325 lies over the block (320 to 352). y 197 puts the 25-pixel-tall
        // player's feet at 222, two pixels above the top at 224, and a fall of 3 carries them to
        // 225, one pixel into the block.
        auto p = ReadyPlayer(10 * 32 + 5.0f, 7 * 32 - 25 - 2.0f, id, team);
        p->velY = 3.0f;
        p->inAir = true;
        return p;
    }

    TestBlock block;
};

TEST_F(Blocks, UndersideSendsThePlayerDownAtHalfSpeed)
{
    // Starts two pixels below the block's bottom (256). Rising at 8 takes the head to 250, inside
    // the block, so the underside is hit: the speed turns to +4, half of 8, and the player is put
    // 0.2 below the bottom.
    auto p = ReadyPlayer(10 * 32 + 5.0f, 8 * 32 + 2.0f);
    p->velY = -8.0f;
    p->inAir = true;
    Step(*p);
    EXPECT_FLOAT_EQ(p->velY, 4.0f);
    EXPECT_FLOAT_EQ(p->exactY, 8 * 32 + 0.2f);
}

TEST_F(Blocks, LandingOnABlock)
{
    auto p = Landing();
    p->killsInRowInAir = 2;
    p->featherJumpCount = 1;
    Step(*p);
    // A landing sets the resting speed 0.4, puts the feet 0.2 above the top (198.8 + 25 = 223.8)
    // and clears the in-air combo and feather jump counts.
    EXPECT_FLOAT_EQ(p->velY, 0.4f);
    EXPECT_FLOAT_EQ(p->exactY, 7 * 32 - 25 - 0.2f);
    EXPECT_FALSE(p->inAir);
    EXPECT_EQ(p->killsInRowInAir, 0);
    EXPECT_EQ(p->featherJumpCount, 0);
}

TEST_F(Blocks, SidesStopThePlayer)
{
    // The player is 22 wide. From x 297, moving 3 right reaches 300, with the right edge at 322,
    // past the block's side at 320, so he is pushed back to 297.8 and stopped. The mirror case
    // starts at 353, moves to 350 and ends at 352.2.
    auto p = ReadyPlayer(10 * 32 - 23.0f, 7 * 32 + 2.0f);
    p->velX = 3.0f;
    Step(*p);
    EXPECT_FLOAT_EQ(p->exactX, 10 * 32 - 22 - 0.2f);
    EXPECT_FLOAT_EQ(p->velX, 0.0f);

    auto q = ReadyPlayer(11 * 32 + 1.0f, 7 * 32 + 2.0f);
    q->velX = -3.0f;
    Step(*q);
    EXPECT_FLOAT_EQ(q->exactX, 11 * 32 + 0.2f);
    EXPECT_FLOAT_EQ(q->velX, 0.0f);
}

TEST_F(Blocks, PassiveWithoutBehaviour)
{
    auto p = Landing();
    const float y = p->exactY;
    // With the last argument off, the contact neither moves nor slows the player, and collide
    // reports false.
    EXPECT_FALSE(block.collide(p.get(), 2, false));
    EXPECT_FLOAT_EQ(p->exactY, y);
    EXPECT_FLOAT_EQ(p->velY, 3.0f);
}

TEST_F(Blocks, TransparentLetsPlayersThroughUnlessTheTileIsSolid)
{
    block.transparent = true;
    auto p = Landing();
    Step(*p);
    EXPECT_TRUE(p->inAir);
    // Still in the air and below the landing height, so he fell past the block's top.
    EXPECT_GT(p->exactY, 7 * 32 - 25.0f);

    // With the tile under the block solid, the tile itself stops him at the same height the block
    // would.
    Tiles(10, 7, tile_solid);
    auto q = Landing();
    Step(*q);
    EXPECT_FALSE(q->inAir);
    EXPECT_FLOAT_EQ(q->exactY, 7 * 32 - 25 - 0.2f);
}

TEST_F(Blocks, TheBumpRises12PixelsIn4FramesAndIsHome4Later)
{
    auto bumper = ReadyPlayer(0.0f, 0.0f, 0, 0);
    block.StartBump(bumper.get(), 0, -1);
    // Offsets from home: 3 pixels up on each of the first four updates, reaching -12, then 3 back
    // on each of the next four.
    const float expected[] = {-3, -6, -9, -12, -9, -6, -3, 0};
    for (int frame = 0; frame < 8; frame++) {
        SCOPED_TRACE(frame);
        const bool home = block.UpdateBump();
        EXPECT_FLOAT_EQ(block.exactY - block.homeExactY, expected[frame]);
        // Only the eighth update, the one that brings the block home, returns true.
        EXPECT_EQ(home, frame == 7);
        // The bumper is credited only while the block goes out.
        EXPECT_EQ(block.bumpedBy, frame < 3 ? bumper.get() : nullptr);
    }
    EXPECT_EQ(block.posY, block.homeY);
    EXPECT_FLOAT_EQ(block.velY, 0.0f);

    // The note block keeps its bumper until it is home.
    block.StartBump(bumper.get(), 1, 0);
    // With UpdateBump(false), bumpedBy is kept through seven updates; the eighth brings the block
    // home, returns true and only then clears it.
    for (int frame = 0; frame < 7; frame++)
        block.UpdateBump(false);
    EXPECT_EQ(block.bumpedBy, bumper.get());
    EXPECT_TRUE(block.UpdateBump(false));
    EXPECT_EQ(block.bumpedBy, nullptr);
}

TEST_F(Blocks, BumpKillMatrix)
{
    struct Case {
        const char *name;
        bool bumper;
        bool teamMate;
        bool friendlyFire;
        bool shield, star;
        bool killed;
    };
    // Only an unshielded, non-star player dies, and only if he is an opponent or a team-mate with
    // friendly fire on; everyone else is thrown up at -5.
    const Case cases[] = {
        {"no bumper", false, false, false, false, false, false},
        {"opponent", true, false, false, false, false, true},
        {"team-mate", true, true, false, false, false, false},
        {"team-mate, friendly fire", true, true, true, false, false, true},
        {"shielded opponent", true, false, false, true, false, false},
        {"star opponent", true, false, false, false, true, false},
        {"shielded team-mate, friendly fire", true, true, true, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Kills are counted per case, so the count is reset each time.
        mode.kills = 0;
        game_values.friendlyFire = c.friendlyFire;
        auto bumper = ReadyPlayer(0.0f, 0.0f, 0, 0);
        block.bumping = true;
        // The bumper is credited directly, with no bump cycle started.
        block.bumpedBy = c.bumper ? bumper.get() : nullptr;
        // Team 0 is the bumper's team, so this makes a team-mate.
        auto p = Landing(1, c.teamMate ? 0 : 1);
        p->shield = c.shield;
        p->invincible = c.star;
        Step(*p);
        EXPECT_EQ(mode.kills, c.killed ? 1 : 0);
        if (c.killed)
            EXPECT_EQ(mode.lastKiller, bumper.get());
        else
            EXPECT_FLOAT_EQ(p->velY, -5.0f);
        // The bumper is a fresh player destroyed at the end of each iteration, so the credit is
        // cleared before it can point at him.
        block.bumpedBy = nullptr;
    }
}

TEST_F(Blocks, ObjectsOnABumpedBlock)
{
    block.bumping = true;
    TestObject settling(0.4f), bouncing(-5.0f), other(0.5f);
    for (TestObject *o : {&settling, &bouncing, &other})
        o->velY = 2.0f;
    // A bumped block throws the settling object up at -5, sets it on top (224 - 16 - 0.2) and
    // reports false. The two others, with landing speeds -5 and 0.5, get their own landing speed
    // instead and true.
    EXPECT_FALSE(block.collide(&settling, 2));
    EXPECT_FLOAT_EQ(settling.velY, -5.0f);
    EXPECT_FLOAT_EQ(settling.exactY, 7 * 32 - 16 - 0.2f);

    EXPECT_TRUE(block.collide(&bouncing, 2));
    EXPECT_FLOAT_EQ(bouncing.velY, -5.0f);  // its own landing speed

    EXPECT_TRUE(block.collide(&other, 2));
    EXPECT_FLOAT_EQ(other.velY, 0.5f);

    block.bumping = false;
    TestObject resting(0.4f);
    resting.velY = 2.0f;
    // Without a bump the object just lands: its speed becomes its landing speed and collide
    // reports true.
    EXPECT_TRUE(block.collide(&resting, 2));
    EXPECT_FLOAT_EQ(resting.velY, 0.4f);
}

TEST_F(Blocks, ObjectSides)
{
    struct Case {
        int16_t direction;
        float velX, velY;
        float x, y;
        float velXAfter, velYAfter;
    };
    // Objects bounce back at the same speed instead of stopping as the player does. Direction 0
    // puts a rising object at 256.2 with +3; 1 puts one moving right at 303.8 (320 - 16 - 0.2)
    // with -2; 3 puts one moving left at 352.2 with +2.
    const Case cases[] = {
        {0, 0.0f, -3.0f, 0.0f, 8 * 32 + 0.2f, 0.0f, 3.0f},
        {1, 2.0f, 0.0f, 10 * 32 - 16 - 0.2f, 0.0f, -2.0f, 0.0f},
        {3, -2.0f, 0.0f, 11 * 32 + 0.2f, 0.0f, 2.0f, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.direction);
        TestObject o(0.4f);
        o.velX = c.velX;
        o.velY = c.velY;
        EXPECT_TRUE(block.collide(&o, c.direction));
        if (c.direction == 0)
            EXPECT_FLOAT_EQ(o.exactY, c.y);
        else
            EXPECT_FLOAT_EQ(o.exactX, c.x);
        EXPECT_FLOAT_EQ(o.velX, c.velXAfter);
        EXPECT_FLOAT_EQ(o.velY, c.velYAfter);
    }
}

TEST_F(Blocks, BaseBlockTypeComplains)
{
    IO_Block plain(nullptr, 0, 0);
    testing::internal::CaptureStdout();
    // The base class answers block_none and prints this exact line, which the test captures from
    // stdout.
    EXPECT_EQ(plain.getBlockType(), block_none);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CObject::getBlockType() - NO!\n");
}

} // namespace

namespace {

// A bumper or swapper who leaves the match must not be reached afterwards:
// the deletion sweep forgets him first (run under the address sanitizer).
TEST_F(Blocks, ABumperRemovedMidBumpIsForgotten)
{
    // Heap-made and added to objectblocks, unlike the fixture's block. Its home is set to cell
    // (12, 7) to match its grid slot.
    auto *held = new TestBlock;
    held->homeX = 12 * 32;
    held->homeY = 7 * 32;
    ASSERT_TRUE(objectblocks.add(held));
    g_map.blockGrid[12][7] = held;

    // A raw player, so it can be deleted mid-test like one leaving the match.
    CPlayer *bumper = new CPlayer(0, 0, 0, 0, 0, nullptr, nullptr, &respawn[0], nullptr);
    auto other = ReadyPlayer(0.0f, 0.0f, 2, 2);
    // The second player holds a swap credit on him with 40 frames left.
    other->swapCredit = bumper;
    other->swapCreditTimer = 40;
    held->StartBump(bumper, 0, -1);
    // One update keeps the bumper credited, as the first three updates do in the bump test.
    held->UpdateBump();
    // Forced on so a later landing meets a bumping block.
    held->bumping = true;

    CPlayer *list[] = {bumper, other.get()};
    // Credits are forgotten before the delete; in the other order, bumpedBy and swapCredit would
    // point at freed memory.
    ForgetPlayerCredits(bumper, list, 2);
    delete bumper;
    EXPECT_EQ(held->bumpedBy, nullptr);
    EXPECT_EQ(other->swapCredit, nullptr);

    // Landing on the bumped block throws up and kills nobody.
    auto p = ReadyPlayer(12 * 32 + 5.0f, 7 * 32 - 25 - 2.0f, 1, 1);
    p->velY = 3.0f;
    p->inAir = true;
    p->prevY = p->exactY;
    p->collision_detection_map();
    EXPECT_FLOAT_EQ(p->velY, -5.0f);
    EXPECT_EQ(mode.kills, 0);

    // The swapped player's hazard death is a plain one.
    other->KillPlayerMapHazard();
    EXPECT_EQ(mode.kills, 0);
    EXPECT_EQ(mode.selfKills, 1);

    // The slot is cleared before the container is cleaned, so the grid does not keep the block's
    // address.
    g_map.blockGrid[12][7] = nullptr;
    objectblocks.clean();
}

} // namespace
