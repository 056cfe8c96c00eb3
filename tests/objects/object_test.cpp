// The object family bases: construction of moving and over-map objects,
// whole-pixel positions, animation and the base answers to contacts.

#include <cstdint>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx_sprite.h"
#include "map/map.h"
#include "objects/object.h"

namespace {

// A sprite sheet of the given size, no picture needed.
void MakeSheet(gfxSprite &sprite, int w, int h)
{
    // Builds a 16-bit surface with 5-6-5 colour masks and no alpha mask; the constructors under
    // test read only its width and height.
    sprite.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0));
}

// Each test gets a 128 x 64 sheet, so four frames default to 32 x 64.
class MovingObjectTest : public ::testing::Test
{
  protected:
    void SetUp() override { MakeSheet(sheet, 128, 64); }
    gfxSprite sheet;
};

TEST_F(MovingObjectTest, ConstructionTakesBoxAndAnimationFromArgumentsOrSheet)
{
    // The first nine fields are the constructor arguments in order; the rest are the expected
    // results. Row one: width -1 takes the box from the frame, 128 / 4 = 32 by 64. Row two: the
    // given 20 x 18 box and its 6, 7 offsets are kept, but animation x -1 also clears the y offset
    // of 16. Row three: the given 16 x 16 frame overrides the sheet's 32 x 64 and the box follows
    // it.
    struct Case {
        int16_t frames, colW, colH, colOffX, colOffY, animOffX, animOffY, frameH, frameW;
        int16_t boxW, boxH, boxOffX, boxOffY, wantFrameW, wantFrameH, wantAnimX, wantAnimY;
    };
    const Case cases[] = {
        // negative collision width: the frame is the box, offsets 0
        {4, -1, 9, 3, 4, 0, 16, -1, -1, 32, 64, 0, 0, 32, 64, 0, 16},
        // given box; negative animation x offset zeroes both offsets
        {4, 20, 18, 6, 7, -1, 16, 32, 32, 20, 18, 6, 7, 32, 32, 0, 0},
        // given frame size wins over the sheet
        {2, -1, 0, 0, 0, 32, 32, 16, 16, 16, 16, 0, 0, 16, 16, 32, 32},
    };
    for (const Case &c : cases) {
        // The fifth argument, 8 here, is how many updates each animation frame is held, as the
        // animation test below shows.
        IO_MovingObject o(&sheet, 10, 20, c.frames, 8, c.colW, c.colH, c.colOffX, c.colOffY, c.animOffX,
                          c.animOffY, c.frameH, c.frameW);
        EXPECT_EQ(o.boxWidth, c.boxW);
        EXPECT_EQ(o.boxHeight, c.boxH);
        EXPECT_EQ(o.boxOffsetX, c.boxOffX);
        EXPECT_EQ(o.boxOffsetY, c.boxOffY);
        EXPECT_EQ(o.frameWidth, c.wantFrameW);
        EXPECT_EQ(o.frameHeight, c.wantFrameH);
        EXPECT_EQ(o.animationOffsetX, c.wantAnimX);
        EXPECT_EQ(o.animationOffsetY, c.wantAnimY);
        // The animation starts at the strip's x offset.
        EXPECT_EQ(o.frameSourceX, c.wantAnimX);
        // The strip width is the sheet's 128 in every row, whatever the frame size.
        EXPECT_EQ(o.animationWidth, 128);
        // prevY sits one frame height above the start y: 20 - 64 = -44 in the first row.
        EXPECT_FLOAT_EQ(o.prevY, 20.0f - c.wantFrameH);
        EXPECT_EQ(o.getObjectType(), object_moving);
        EXPECT_EQ(o.movingObjectType, movingobject_none);
        EXPECT_EQ(o.platformContactX, collision_none);
        EXPECT_EQ(o.platformContactY, collision_none);
        EXPECT_EQ(o.platform, nullptr);
        EXPECT_FALSE(o.inAir);
    }
}

TEST_F(MovingObjectTest, NetworkIdsAreConsecutive)
{
    IO_MovingObject a(&sheet, 0, 0, 4, 8, -1, 0, 0, 0, 0, 0, -1, -1);
    IO_MovingObject b(&sheet, 0, 0, 4, 8, -1, 0, 0, 0, 0, 0, -1, -1);
    // Each construction takes the next ID, so two objects made back to back differ by one.
    EXPECT_EQ(b.networkID, a.networkID + 1);
}

TEST(ObjectPixelY, NegativeHeightsRoundDown)
{
    struct Case {
        float exactY;
        int16_t posY;
    } const cases[] = {{-0.5f, -1}, {-1.0f, -2}, {0.7f, 0}, {31.9f, 31}, {-31.5f, -32}};
    for (const Case &c : cases)
        EXPECT_EQ(ObjectPixelY(c.exactY), c.posY) << c.exactY;
}

TEST_F(MovingObjectTest, AnimationStepsEveryNthFrameAndRestartsAtTheStripStart)
{
    g_map.clearMap();  // an empty arena: the objects fall and come back in at the top
    // With animation x offset 32 and one update per frame, the strip starts at 32, steps by the
    // 32-pixel frame width and, past 96, wraps back to 32 rather than 0.
    IO_MovingObject every(&sheet, 0, 0, 4, 1, -1, 0, 0, 0, 32, 0, -1, -1);
    std::vector<int16_t> seen;
    for (int i = 0; i < 5; i++) {
        every.update();
        seen.push_back(every.frameSourceX);
    }
    EXPECT_EQ(seen, (std::vector<int16_t>{64, 96, 32, 64, 96}));

    // Held 32000 updates per frame, the first step comes only on update 32000.
    IO_MovingObject still(&sheet, 0, 0, 4, 32000, -1, 0, 0, 0, 0, 0, -1, -1);
    for (int i = 0; i < 31999; i++)
        still.update();
    EXPECT_EQ(still.frameSourceX, 0);
    still.update();
    EXPECT_EQ(still.frameSourceX, 32);

    gfxSprite strip;
    MakeSheet(strip, 128, 32);
    // Over-map objects take no offsets: on a 128 x 32 strip of four frames they run 0, 32, 64, 96
    // and back to 0.
    IO_OverMapObject over(&strip, 0, 0, 4, 1);
    seen.clear();
    for (int i = 0; i < 5; i++) {
        over.update();
        seen.push_back(over.frameSourceX);
    }
    EXPECT_EQ(seen, (std::vector<int16_t>{32, 64, 96, 0, 32})) << "over-map strips restart at 0";
}

TEST(OverMapObject, MovesByItsVelocityAndReportsItsType)
{
    gfxSprite strip;
    MakeSheet(strip, 96, 24);
    // Three frames on a 96-wide sheet give 32-pixel frames, and the box matches the frame.
    IO_OverMapObject o(&strip, 5, 0, 3, 10);
    EXPECT_EQ(o.frameWidth, 32);
    EXPECT_EQ(o.boxWidth, 32);
    EXPECT_EQ(o.frameHeight, 24);
    EXPECT_EQ(o.getObjectType(), object_overmap);
    o.velX = 1.5f;
    o.velY = -0.5f;
    o.update();
    // From (5, 0) one update gives exact (6.5, -0.5); x truncates to 6 while the negative y drops
    // to -1, as ObjectPixelY does.
    EXPECT_EQ(o.posX, 6);
    EXPECT_EQ(o.posY, -1);
    // The over-map base ignores a contact and stays alive, even with a null player.
    EXPECT_FALSE(o.collide(static_cast<CPlayer *>(nullptr)));
    EXPECT_FALSE(o.dead);
}

TEST_F(MovingObjectTest, APlainMovingObjectIsUsedUpByAPlayer)
{
    IO_MovingObject o(&sheet, 0, 0, 4, 8, -1, 0, 0, 0, 0, 0, -1, -1);
    // The moving base also answers false but marks itself dead.
    EXPECT_FALSE(o.collide(static_cast<CPlayer *>(nullptr)));
    EXPECT_TRUE(o.dead);
}

} // namespace
