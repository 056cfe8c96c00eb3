// Moving objects against the map: the sideways wrap, walls, floors, ice,
// one-way tiles, landing speeds, the way back in at the top, blocks, the
// push-out of a dropped object and the death by the map.

#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/eyecandy.h"
#include "engine/gamestate.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "map/map.h"
#include "objects/carried/bomb.h"
#include "objects/object.h"
#include "objects/objects_testkit.h"
#include "objects/projectiles/projectiles.h"
#include "map/movingplatform.h"
#include "support/process_runner.h"
#include "../map/platform_testkit.h"

namespace {

// A 16 x 16 test object; falls, lands with landingVelY, counts side bounces.
class Box : public IO_MovingObject
{
  public:
    Box(float x, float y, float landing = 0.4f) : IO_MovingObject(nullptr, 0, 0, 1, 8, 16, 16, 0, 0, 0, 0, 16, 16)
    {
        Place(x, y);
        landingVelY = landing;
    }
    void Place(float x, float y)
    {
        exactX = prevX = x;
        exactY = prevY = y;
        posX = static_cast<int16_t>(x);
        posY = ObjectPixelY(y);
    }
    void SideBounce() override { sideBounces++; }
    int sideBounces = 0;
};

// Column 0 of row 2 is a wall (reached across the right edge); a one-way
// ledge at columns 12-13 of row 8; ice at columns 2-3 of row 10 with a wall
// at column 4; the floor (row 14) has a hole at columns 8-9.
const char *const kArena =
    "types\n"
    "\n"
    "\n"
    "#\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "............--\n"
    "\n"
    "..ii#\n"
    "\n"
    "\n"
    "\n"
    "########..##########\n";

class MapCollisionTest : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        const std::string dir = testsupport::MakeTempDir();
        const std::string source = dir + "/arena.txt", map = dir + "/arena.map";
        ASSERT_TRUE(testsupport::WriteFile(source, kArena));
        testsupport::ProcessResult r = testsupport::RunProcess(
            {std::string(BRAWLBIT_BUILD_DIR) + "/tools/mapc/mapc", source, map}, testsupport::ProcessOptions{});
        ASSERT_EQ(r.exitStatus, 0) << r.out << r.err;
        ASSERT_TRUE(g_map.loadMap(map, read_full));
        testsupport::RemoveTree(dir);
    }

    void SetUp() override
    {
        game_values.soundOn = false;
        eyecandyfront.clean();
        for (auto &column : g_map.blockGrid)
            for (IO_Block *&block : column)
                block = nullptr;
    }
    void TearDown() override { eyecandyfront.clean(); }
};

TEST_F(MapCollisionTest, CrossingTheSideEdgesWrapsPositionAndPreviousPosition)
{
    Box right(639.5f, 100.0f);
    right.velX = 1.0f;
    right.update();
    EXPECT_FLOAT_EQ(right.exactX, 0.5f);
    EXPECT_FLOAT_EQ(right.prevX, -0.5f) << "prevX shifted by the same 640";
    EXPECT_EQ(right.posX, 0);

    Box left(0.5f, 100.0f);
    left.velX = -1.0f;
    left.update();
    EXPECT_FLOAT_EQ(left.exactX, 639.5f);
    EXPECT_FLOAT_EQ(left.prevX, 640.5f);
}

TEST_F(MapCollisionTest, ARightEdgePast640HitsColumnZeroAndComesBackNear640)
{
    Box box(620.0f, 66.0f);  // row 2 only
    box.velX = 4.0f;
    box.update();
    EXPECT_FLOAT_EQ(box.exactX, 640.0f - 16.0f - 0.2f);
    EXPECT_FLOAT_EQ(box.prevX, box.exactX);
    EXPECT_FLOAT_EQ(box.velX, -4.0f);
    EXPECT_EQ(box.sideBounces, 1);
}

TEST_F(MapCollisionTest, AnObjectRestingOnTheFloorDoesNotTakeItForAWall)
{
    const float resting = 14 * 32 - 16 - 0.2f;
    Box box(32.0f, resting);
    box.velX = 2.0f;
    box.velY = 0.4f;
    for (int i = 0; i < 3; i++)
        box.update();
    EXPECT_FLOAT_EQ(box.exactX, 38.0f);
    EXPECT_FLOAT_EQ(box.exactY, resting);
    EXPECT_EQ(box.sideBounces, 0);
    EXPECT_FALSE(box.inAir);
}

TEST_F(MapCollisionTest, FallingOutAtTheBottomComesBackAboveTheTopWithItsSpeed)
{
    Box box(260.0f, 470.0f);  // over the hole in the floor
    box.velY = 5.0f;
    box.update();
    EXPECT_FLOAT_EQ(box.exactY, -16.0f);
    EXPECT_EQ(box.posY, -16);
    EXPECT_FLOAT_EQ(box.prevY, -17.0f);
    EXPECT_FLOAT_EQ(box.velY, 5.0f);
    box.update();
    EXPECT_FLOAT_EQ(box.exactY, -11.0f);
    EXPECT_TRUE(box.inAir);
}

TEST_F(MapCollisionTest, IceIsIceBesideAFreeCellButNotBesideAWall)
{
    struct Case {
        float x;
        bool onIce;
    } const cases[] = {{48.0f, true}, {80.0f, true}, {112.0f, false}};
    for (const Case &c : cases) {
        Box box(c.x, 303.0f);
        box.velY = 2.0f;
        box.update();
        EXPECT_FLOAT_EQ(box.exactY, 320 - 16 - 0.2f) << c.x;
        EXPECT_FALSE(box.inAir);
        EXPECT_EQ(box.onIce, c.onIce) << c.x;
    }
}

TEST_F(MapCollisionTest, OneWayTilesCarryOnlyWhatComesFromAbove)
{
    Box above(388.0f, 239.0f);
    above.velY = 3.0f;
    above.update();
    EXPECT_FLOAT_EQ(above.exactY, 256 - 16 - 0.2f);
    EXPECT_FLOAT_EQ(above.prevY, above.exactY - 0.4f);
    EXPECT_FALSE(above.inAir);

    Box partlyBelow(388.0f, 245.0f);
    partlyBelow.velY = 3.0f;
    partlyBelow.update();
    EXPECT_FLOAT_EQ(partlyBelow.exactY, 248.0f);
    EXPECT_TRUE(partlyBelow.inAir);
}

TEST_F(MapCollisionTest, LandingSpeedSettlesOrBounces)
{
    Box settles(32.0f, 430.0f, 0.4f);
    settles.velY = 3.0f;
    settles.update();
    EXPECT_FLOAT_EQ(settles.velY, 0.4f);

    Box bounces(32.0f, 430.0f, -5.0f);
    bounces.velY = 3.0f;
    bounces.update();
    EXPECT_FLOAT_EQ(bounces.velY, -5.0f);
    EXPECT_FLOAT_EQ(bounces.exactY, 448 - 16 - 0.2f);
}

TEST_F(MapCollisionTest, CellsAboveTheGridReadAsEmpty)
{
    // A tall box reaching above the screen moves sideways and up without
    // reading outside the grids (the sanitizer watches).
    IO_MovingObject tall(nullptr, 0, 0, 1, 8, 20, 60, 0, 0, 0, 0, 60, 20);
    tall.exactX = tall.prevX = 8.0f;
    tall.exactY = -40.0f;
    tall.velX = -3.0f;
    tall.velY = -2.0f;
    tall.update();
    EXPECT_FLOAT_EQ(tall.exactY, -42.0f);
    EXPECT_FLOAT_EQ(tall.exactX, 5.0f);
}

// A block that records how it was hit and answers like a tile.
class RecordingBlock : public IO_Block
{
  public:
    RecordingBlock(int16_t x, int16_t y) : IO_Block(nullptr, x, y)
    {
        frameWidth = frameHeight = 32;
    }
    using IO_Block::collide;
    bool collide(IO_MovingObject *object, int16_t direction) override
    {
        hits++;
        lastDirection = direction;
        return IO_Block::collide(object, direction);
    }
    BlockType getBlockType() override { return block_breakable; }
    bool transparent = false;
    bool isTransparent() override { return transparent; }
    bool bumping = false;
    bool isBumping() override { return bumping; }
    int hits = 0;
    int16_t lastDirection = collision_none;
};

TEST_F(MapCollisionTest, BlocksAreHitFromTheSideTheObjectMovesTo)
{
    RecordingBlock block(6 * 32, 5 * 32);
    g_map.blockGrid[6][5] = &block;

    Box falling(6 * 32 + 4, 5 * 32 - 20.0f);
    falling.velY = 6.0f;
    falling.update();
    EXPECT_EQ(block.lastDirection, collision_down);
    EXPECT_FLOAT_EQ(falling.exactY, 5 * 32 - 16 - 0.2f);

    Box rising(6 * 32 + 4, 6 * 32 + 2.0f);
    rising.velY = -4.0f;
    rising.update();
    EXPECT_EQ(block.lastDirection, collision_up);

    Box moving(6 * 32 - 18.0f, 5 * 32 + 8.0f);
    moving.velX = 3.0f;
    moving.update();
    EXPECT_EQ(block.lastDirection, collision_right);
    EXPECT_EQ(moving.sideBounces, 1);

    block.transparent = true;
    block.hits = 0;
    Box through(6 * 32 + 4, 5 * 32 - 20.0f);
    through.velY = 6.0f;
    through.update();
    EXPECT_EQ(block.hits, 0) << "a transparent block lets objects through";
    g_map.blockGrid[6][5] = nullptr;
}

// A box falling across two blocks lands on both, unless the left one throws
// it up (a bump): then the right one is not tried.
TEST_F(MapCollisionTest, LandingAcrossTwoBlocksTriesTheRightOneOnlyIfTheLeftLetItThrough)
{
    struct Case {
        bool leftThere, leftBumping;
        int rightHits;
    } const cases[] = {{true, false, 1}, {true, true, 0}, {false, false, 1}};
    for (const Case &c : cases) {
        RecordingBlock left(6 * 32, 5 * 32), right(7 * 32, 5 * 32);
        left.bumping = c.leftBumping;
        g_map.blockGrid[6][5] = c.leftThere ? &left : nullptr;
        g_map.blockGrid[7][5] = &right;
        Box falling(6 * 32 + 24, 5 * 32 - 20.0f);  // over columns 6 and 7
        falling.velY = 6.0f;
        falling.update();
        EXPECT_EQ(left.hits, c.leftThere ? 1 : 0);
        EXPECT_EQ(right.hits, c.rightHits) << "left there " << c.leftThere << ", bumping " << c.leftBumping;
        g_map.blockGrid[6][5] = g_map.blockGrid[7][5] = nullptr;
    }
}

TEST_F(MapCollisionTest, DeathByTheMapPuffsOnce)
{
    Box box(100.0f, 100.0f);
    box.KillObjectMapHazard();
    EXPECT_TRUE(box.dead);
    EXPECT_EQ(eyecandyfront.effectCount, 1);
    box.KillObjectMapHazard();
    EXPECT_EQ(eyecandyfront.effectCount, 1) << "already dead: nothing more";
}

// To look at: the arena's solid cells in grey and a bouncing object's box
// every other frame, coloured by time, as it falls, bounces, wraps at 640
// and comes back in from the bottom through the hole in the floor.
TEST_F(MapCollisionTest, DrawsAStripOfABouncingObject)
{
    SDL_Surface *strip = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 16, 0xF800, 0x07E0, 0x001F, 0);
    ASSERT_NE(strip, nullptr);
    SDL_FillRect(strip, nullptr, SDL_MapRGB(strip->format, 24, 24, 48));
    for (int c = 0; c < MAPWIDTH; c++) {
        for (int r = 0; r < MAPHEIGHT; r++) {
            if (g_map.tileTypeGrid[c][r] == tile_passable)
                continue;
            SDL_Rect cell = {int16_t(c * 32), int16_t(r * 32), 32, 32};
            SDL_FillRect(strip, &cell, SDL_MapRGB(strip->format, 120, 120, 120));
        }
    }

    Box box(520.0f, 20.0f, -4.0f);
    box.velX = 2.0f;
    bool wrapped = false, cameBackIn = false;
    for (int frame = 0; frame < 300; frame++) {
        const float before = box.exactX;
        box.update();
        wrapped |= box.exactX < before - 300.0f;
        cameBackIn |= box.exactY < 0.0f;
        if (frame % 2)
            continue;
        SDL_Rect r = {box.posX, int16_t(box.posY < 0 ? 0 : box.posY), 16, 16};
        SDL_FillRect(strip, &r, SDL_MapRGB(strip->format, uint8_t(255 - frame * 255 / 300), uint8_t(frame * 255 / 300), 64));
    }
    EXPECT_TRUE(wrapped);
    EXPECT_TRUE(cameBackIn);
    const std::string file = std::string(BRAWLBIT_BUILD_DIR) + "/objects_mapcollision_strip.bmp";
    EXPECT_EQ(SDL_SaveBMP(strip, file.c_str()), 0);
    SDL_FreeSurface(strip);
}

// An empty map whose tile 1 is solid, for platforms built in the test.
class PlatformCrush : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        g_map.clearTileSet();
        g_map.tilesetTypes[1] = tile_solid;
        g_map.clearMap();
        for (auto &column : g_map.blockGrid)
            for (IO_Block *&block : column)
                block = nullptr;
        game_values.soundOn = false;
        eyecandyfront.clean();
        for (int16_t &count : projectiles)
            count = 0;
    }
    void TearDown() override
    {
        eyecandyfront.clean();
        for (auto &column : g_map.blockGrid)
            for (IO_Block *&block : column)
                block = nullptr;
        g_map.clearPlatforms();
        g_map.clearTileSet();
        g_map.clearMap();
    }

    // A one-cell platform centred on (x, y), moving by (velX, velY) a frame
    // along a path a second long.
    static void Platform(float x, float y, float velX, float velY)
    {
        const float pathFrames = 62.0f;
        MovingPlatform *platform = platformtest::MakePlatform(1, 1, {1}, 4.0f, x, y, x + velX * pathFrames,
                                                              y + velY * pathFrames);
        platform->exactX = x;
        platform->exactY = platform->prevY = y;
        platform->velX = platform->lastVelX = velX;
        platform->velY = platform->lastVelY = velY;
        platformtest::GiveToMap({platform});
    }

    // A platform (146..178 x 160..192) moving right at 4 pixels a frame,
    // with a wall in the cell right of it: what it pushes is crushed.
    static void PushingIntoAWall()
    {
        g_map.tileTypeGrid[6][5] = tile_solid;
        Platform(162.0f, 176.0f, 4.0f, 0.0f);
    }

    // A platform over column 5 (160..192, rows 146..178 at first) coming down
    // at 4 pixels a frame onto whatever rests on row 6.
    static void PressingDown() { Platform(176.0f, 162.0f, 0.0f, 4.0f); }
};

TEST_F(PlatformCrush, APlatformPushingAnObjectIntoAWallKillsIt)
{
    // The object has the wall right behind it once pushed.
    PushingIntoAWall();
    Box box(170.0f, 168.0f);
    box.inAir = true;
    box.update();
    EXPECT_TRUE(box.dead);
    EXPECT_EQ(eyecandyfront.effectCount, 1) << "the puff of a crushed object";
}

// A platform coming down onto an object that rests on what lies under it,
// whatever that is.
TEST_F(PlatformCrush, APlatformPressingAnObjectOntoTheFloorKillsIt)
{
    struct Case {
        const char *floor;
        TileType tile;
        bool block;
    } const cases[] = {
        {"a block", tile_passable, true},
        {"a solid tile", tile_solid, false},
        {"a one-way tile", tile_one_way, false},
    };
    for (const Case &c : cases) {
        eyecandyfront.clean();
        g_map.tileTypeGrid[5][6] = c.tile;
        RecordingBlock block(5 * 32, 6 * 32);
        g_map.blockGrid[5][6] = c.block ? &block : nullptr;
        PressingDown();

        Box box(166.0f, 6 * 32 - 16 - 0.2f);  // resting on row 6
        box.velY = 0.4f;
        box.update();
        EXPECT_TRUE(box.dead) << c.floor;
        EXPECT_EQ(eyecandyfront.effectCount, 1) << c.floor;
        EXPECT_EQ(block.hits > 0, c.block) << c.floor;
        g_map.blockGrid[5][6] = nullptr;
    }
}

// What counts as a live shot of its owner gives it back when a platform
// crushes it; otherwise two crushed bombs would disarm the bomb weapon for
// the match (and one would keep the boomerang from being thrown).
TEST_F(PlatformCrush, ACrushedShotOrBombGivesItsOwnerTheShotBack)
{
    objtest::MakeSheet(spr_fireball, 64, 288);
    objtest::MakeSheet(spr_bomb, 140, 190);
    struct Case {
        const char *name;
        int16_t owner;       // whose count is watched
        int16_t countAfter;  // from 1
        IO_MovingObject *(*make)();
    } const cases[] = {
        {"fireball", 0, 0,
         [] { return static_cast<IO_MovingObject *>(new MO_Fireball(&spr_fireball, 0, 0, 4, true, 5, 0, 0, 0)); }},
        {"player's bomb", 1, 0,
         [] {
             auto *bomb = new CO_Bomb(&spr_bomb, 0, 0, 0.0f, 0.0f, 4, 1, 1, 1, 300);
             bomb->countedForOwner = true;
             return static_cast<IO_MovingObject *>(bomb);
         }},
        {"boss bomb taken by a player: never counted", 2, 1,
         [] { return static_cast<IO_MovingObject *>(new CO_Bomb(&spr_bomb, 0, 0, 0.0f, 0.0f, 4, 2, 2, 2, 300)); }},
        {"box", 3, 1, [] { return static_cast<IO_MovingObject *>(new Box(0.0f, 0.0f)); }},
    };
    // Pressed onto the floor: a shot pushed sideways by a platform is ended
    // by the push itself.
    g_map.tileTypeGrid[5][6] = tile_solid;
    for (const Case &c : cases) {
        PressingDown();
        projectiles[c.owner] = 1;
        std::unique_ptr<IO_MovingObject> o(c.make());
        o->exactX = o->prevX = 166.0f;
        o->exactY = o->prevY = 6 * 32 - o->boxHeight - 0.2f;  // resting on row 6
        o->posX = 166;
        o->posY = ObjectPixelY(o->exactY);
        o->velX = o->velY = 0.0f;
        o->inAir = false;
        o->collision_detection_map();
        EXPECT_TRUE(o->dead) << c.name;
        EXPECT_EQ(projectiles[c.owner], c.countAfter) << c.name;
    }
}

TEST(CheckSides, PushesOutOfEveryCornerPattern)
{
    g_map.clearMap();
    // The box spans columns 5-6 and rows 5-6 with its centre either left of
    // the cell edge at 192 (x 180, centre 188) or right of it (x 190,
    // centre 198); a single corner or a diagonal pair is pushed sideways or
    // up and down by that.
    const float L = 192 - 16 - 0.2f, R = 192.2f, U = 192 - 16 - 0.2f, D = 192.2f, Y = 180.0f;
    const float X = 180.0f, X2 = 190.0f;
    struct Push {
        float x, y;
    };
    struct Case {
        int mask;
        bool moved;
        Push centreLeft, centreRight;
    } const cases[] = {
        {0, false, {X, Y}, {X2, Y}},  {1, true, {X, D}, {R, Y}},   {2, true, {L, Y}, {X2, D}},
        {3, true, {X, D}, {X2, D}},   {4, true, {X, U}, {R, Y}},   {5, true, {R, Y}, {R, Y}},
        {6, true, {L, U}, {R, D}},    {7, true, {R, D}, {R, D}},   {8, true, {L, Y}, {X2, U}},
        {9, true, {L, D}, {R, U}},    {10, true, {L, Y}, {L, Y}},  {11, true, {L, D}, {L, D}},
        {12, true, {X, U}, {X2, U}},  {13, true, {R, U}, {R, U}},  {14, true, {L, U}, {L, U}},
        {15, true, {X, 224.2f}, {X2, 224.2f}},
    };
    for (const Case &c : cases) {
        g_map.tileTypeGrid[5][5] = (c.mask & 1) ? tile_solid : tile_passable;
        g_map.tileTypeGrid[6][5] = (c.mask & 2) ? tile_solid : tile_passable;
        g_map.tileTypeGrid[5][6] = (c.mask & 4) ? tile_solid : tile_passable;
        g_map.tileTypeGrid[6][6] = (c.mask & 8) ? tile_ice : tile_passable;
        for (bool right : {false, true}) {
            const Push &want = right ? c.centreRight : c.centreLeft;
            Box box(right ? X2 : X, Y);
            box.velX = 1.5f;
            EXPECT_EQ(box.collision_detection_checksides(), c.moved) << c.mask << (right ? " right" : " left");
            EXPECT_FLOAT_EQ(box.exactX, want.x) << c.mask << (right ? " right" : " left");
            EXPECT_FLOAT_EQ(box.exactY, want.y) << c.mask << (right ? " right" : " left");
            EXPECT_EQ(box.posX, static_cast<int16_t>(want.x)) << c.mask;
            EXPECT_FLOAT_EQ(box.velX, 1.5f) << "speeds are left alone";
        }
    }
    g_map.clearMap();
}

} // namespace
