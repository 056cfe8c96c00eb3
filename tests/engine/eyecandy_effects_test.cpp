// Timelines of the screen effect catalogue: where each effect is, which
// frame it shows and when it ends after a number of updates.

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "engine/sfont.h"
#include "eyecandy_testkit.h"

using eyecandy_testkit::CodedSheet;
using eyecandy_testkit::Target;

namespace {

// Runs updates until the effect dies; returns the update that killed it,
// or 0 when it is still alive after `limit` updates.
int UpdatesUntilDead(CEyecandy &e, int limit)
{
    // Counting from 1 makes the returned number the update that set dead, so 0 can only mean that
    // the effect outlived the limit.
    for (int n = 1; n <= limit; n++) {
        e.update();
        if (e.dead)
            return n;
    }
    // Callers that expect 0, like the looping animation with no loop limit, use this as the sign
    // that the effect never ended.
    return 0;
}

TEST(EyecandyCloud, DriftsAndWrapsBy639RightAnd640Left)
{
    struct Case { float x, velX, expected; };
    // From 639.5, moving right gives 640.5, and the case expects 1.5, which is 639 less. From 0.5,
    // moving left gives -0.5, and the case expects 639.5, which is 640 more. The two wraps are not
    // symmetric.
    const Case cases[] = {
        {639.5f, 1.0f, 1.5f},
        {0.5f, -1.0f, 639.5f},
        {638.0f, 1.0f, 639.0f},  // 639 itself does not wrap
        {100.0f, 2.5f, 102.5f},
        {0.0f, 0.0f, 0.0f},
    };
    for (const Case &tc : cases) {
        EC_Cloud cloud(nullptr, tc.x, 50.0f, tc.velX);
        cloud.update();
        EXPECT_FLOAT_EQ(cloud.exactX, tc.expected) << "from " << tc.x;
        EXPECT_FLOAT_EQ(cloud.exactY, 50.0f);
        EXPECT_FALSE(cloud.dead);
    }
}

TEST(EyecandyGhost, FramesStepByHalfTheSheetPlusOneAndRowFollowsDirection)
{
    struct Case {
        int sheetW, sheetH;
        float velX;
        int16_t frameDelay;
        int16_t frameY;
        std::vector<int16_t> frames;  // frameX after each update
    };
    // The alternate frame's x is the half width plus one: a 65-wide sheet gives 65 >> 1 = 32, plus
    // 1 is 33. Each case lists the frameX seen after each update. A leftward ghost reads row 32,
    // the lower half of a 64-high sheet.
    const Case cases[] = {
        {65, 64, 1.0f, 1, 0, {33, 0, 33, 0}},
        {64, 64, 0.0f, 1, 0, {33, 0, 33}},   // 32 + 1: one right of the middle
        {64, 64, -0.5f, 2, 32, {0, 33, 33, 0}},
        {0, 0, 1.0f, 1, 0, {0, 0, 0}},       // no image: stays on 0
    };
    for (const Case &tc : cases) {
        auto sheet = CodedSheet(tc.sheetW, tc.sheetH);
        EC_Ghost ghost(sheet.get(), 10.0f, 20.0f, tc.velX, tc.frameDelay, 2);
        EXPECT_EQ(ghost.frameY, tc.frameY);
        EXPECT_EQ(ghost.frameHeight, tc.sheetH >> 1);
        std::vector<int16_t> seen;
        for (size_t i = 0; i < tc.frames.size(); i++) {
            ghost.update();
            seen.push_back(ghost.frameX);
        }
        EXPECT_EQ(seen, tc.frames) << "sheet " << tc.sheetW;
        // The ghost moves by velX on each update, so a rightward case ends at 10 + 1.0 * 4 = 14.
        EXPECT_FLOAT_EQ(ghost.exactX, 10.0f + tc.velX * tc.frames.size());
    }
}

TEST(EyecandyGhost, DrawsItsFrameFromItsRow)
{
    Target target;
    auto sheet = CodedSheet(64, 64);
    EC_Ghost ghost(sheet.get(), 100.7f, 200.2f, -1.0f, 1, 2);
    // With x 99.7 and y 200.2 the frame lands at (99, 200). Source (33, 32) is the alternate frame
    // on the leftward row.
    ghost.update();  // x 99.7, second frame
    ghost.draw();
    EXPECT_EQ(target.sourceAt(99, 200), std::make_pair(33, 32));
    // The frame runs one pixel past the sheet; that column stays empty.
    EXPECT_EQ(target.sourceAt(99 + 30, 200 + 31), std::make_pair(63, 63));
    EXPECT_EQ(target.sourceAt(99 + 31, 200 + 31), std::make_pair(-1, -1));
    // The column left of the frame's start is untouched, which shows the frame was not placed at
    // the rounded-up x 100.
    EXPECT_EQ(target.sourceAt(98, 200), std::make_pair(-1, -1));
}

// A font whose only glyph "!" is `body` pixels wide.
SFontRecord *MakeFont(int body)
{
    // Row 0 holds two marker columns at each end with glyph pixels between. The rows below hold
    // the key in the two left columns and glyph pixels everywhere else.
    const Uint32 key = 0x000001, glyph = 0xFFFFFF, marker = 0xFF00FF;
    int w = 2 + body + 2;
    SDL_Surface *img = eyecandy_testkit::MakeSurface(w, 8);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < w; x++)
            eyecandy_testkit::PixelAt(img, x, y) = (y == 0) ? ((x < 2 || x >= 2 + body) ? marker : glyph)
                                                            : (x < 2 ? key : glyph);
    return SFont_InitFont(img);
}

TEST(EyecandyGravText, RisesToItsTopAfter21UpdatesAndDiesBelowTheScreen)
{
    gfxFont font;
    font.font = MakeFont(30);
    EC_GravText text(&font, 100, 480, "!", -8.2f);
    EXPECT_EQ(text.textWidth, 30);
    // The text is centred on x: 100 - 30 / 2 = 85.
    EXPECT_FLOAT_EQ(text.exactX, 85.0f);

    // This tracks the smallest y reached and the update that reached it, so the test can check
    // when the text stops rising.
    float highest = text.exactY;
    int highestAt = 0, diedAt = 0;
    for (int n = 1; n <= 100 && !diedAt; n++) {
        text.update();
        if (text.exactY < highest) {
            highest = text.exactY;
            highestAt = n;
        }
        if (text.dead) {
            diedAt = n;
            EXPECT_GT(text.exactY, 480.0f);
        } else {
            // While alive the text stays at or above the starting line of 480. It dies only on the
            // update that takes it past that line.
            EXPECT_LE(text.exactY, 480.0f) << "update " << n;
        }
    }
    EXPECT_EQ(highestAt, 21);
    EXPECT_GT(diedAt, 0);
}

TEST(EyecandyGravText, TextAcrossTheRightEdgeIsDrawnAgainOnTheLeft)
{
    gfxFont font;
    font.font = MakeFont(30);
    Target target;

    // Columns that show the 30-pixel glyph (drawn) or stay empty (blank).
    struct Case { int16_t centreX; std::vector<int> drawn, blank; };
    // With centre 645 the glyph spans 630 to 659. The part beyond 640 is drawn again from -10,
    // covering columns up to 19, so column 5 has ink and column 25 does not.
    const Case cases[] = {
        {645, {635, 5}, {625, 25}},   // at 630 and at -10
        {5, {5, 635}, {25, 625}},     // at -10 and at 630
        {300, {290}, {5, 635}},       // at 285 only
    };
    for (const Case &tc : cases) {
        target.clear();
        EC_GravText text(&font, tc.centreX, 100, "!", 0.0f);
        text.draw();
        for (int x : tc.drawn)
            EXPECT_NE(target.raw(x, 101), 0u) << "centre " << tc.centreX << " column " << x;
        for (int x : tc.blank)
            EXPECT_EQ(target.raw(x, 101), 0u) << "centre " << tc.centreX << " column " << x;
    }
}

TEST(EyecandyGravText, NullTextIsDeadFromTheStartAndDrawsNothing)
{
    gfxFont font;  // no font loaded either
    Target target;
    // Null text gives width 0 and a dead effect from construction. Drawing it with no font loaded
    // leaves the target untouched.
    EC_GravText text(&font, 100, 100, nullptr, -3.0f);
    EXPECT_TRUE(text.dead);
    EXPECT_EQ(text.textWidth, 0);
    text.draw();
    EXPECT_EQ(target.raw(100, 101), 0u);
}

TEST(EyecandyFallingObject, AnimatedDebrisCyclesItsStripAndFallsOffTheScreen)
{
    auto sheet = CodedSheet(96, 16);
    EC_FallingObject debris(sheet.get(), 50, 400, 1.5f, -2.0f, 6, 2, 0, 0, 16, 16);
    EXPECT_EQ(debris.stripEndX, 96);

    // The 96-wide sheet split into 6 frames gives 16-pixel frames. With delay 2 the frame advances
    // every second update and wraps from 80 back to 0 at stripEndX 96.
    const int16_t expectedFrames[] = {0, 16, 16, 32, 32, 48, 48, 64, 64, 80, 80, 0, 0, 16};
    float y = 400.0f, vy = -2.0f;
    for (int16_t frame : expectedFrames) {
        debris.update();
        // The expected y moves by the current velocity first and then gains 0.4 of gravity: 400 -
        // 2 = 398, then 398 - 1.6 = 396.4.
        y += vy;
        vy += 0.4f;
        ASSERT_FALSE(debris.dead);
        EXPECT_EQ(debris.frameX, frame);
        EXPECT_FLOAT_EQ(debris.exactY, y);
    }
    int more = UpdatesUntilDead(debris, 100);
    ASSERT_GT(more, 0);
    EXPECT_GE(debris.exactY, 480.0f);
}

TEST(EyecandyFallingObject, FrameSizesComeFromTheSheetWhenNotGiven)
{
    struct Case {
        int sheetW, sheetH;
        int16_t frameCount, w, h;
        int16_t frameWidth, frameHeight, stripEndX;
    };
    // A width of 0 takes the sheet width divided by the frame count: 96 / 6 = 16. Given sizes set
    // the strip end: 10 * 6 = 60. A frame count of 0 takes the whole sheet as one frame, with
    // stripEndX 0.
    const Case cases[] = {
        {96, 20, 6, 0, 0, 16, 20, 96},
        {96, 20, 6, 10, 8, 10, 8, 60},
        {96, 20, 0, 0, 0, 96, 20, 0},  // no frames given: one frame, no division by zero
        {0, 0, 4, 0, 0, 0, 0, 0},      // missing image
    };
    for (const Case &tc : cases) {
        auto sheet = CodedSheet(tc.sheetW, tc.sheetH);
        EC_FallingObject debris(sheet.get(), 0, 0, 0.0f, 0.0f, tc.frameCount, 1, 0, 0, tc.w, tc.h);
        EXPECT_EQ(debris.frameWidth, tc.frameWidth);
        EXPECT_EQ(debris.frameHeight, tc.frameHeight);
        EXPECT_EQ(debris.stripEndX, tc.stripEndX);
        for (int i = 0; i < 5; i++)
            debris.update();
        // Whatever the sizes, five updates must keep frameX within the sheet's width.
        EXPECT_GE(debris.frameX, 0);
        EXPECT_LE(debris.frameX, tc.sheetW);
    }
}

TEST(EyecandyFallingObject, SingleFrameFallsStraightWithoutAnimating)
{
    auto sheet = CodedSheet(64, 32);
    // This overload takes no horizontal speed or frame count. The frame is 16 wide at source x 32,
    // and its height of 32 comes from the sheet.
    EC_FallingObject piece(sheet.get(), 100, 470, 2.0f, 32, 0, 16, 0);
    EXPECT_EQ(piece.frameWidth, 16);
    EXPECT_EQ(piece.frameHeight, 32);
    piece.update();
    EXPECT_FLOAT_EQ(piece.exactY, 472.0f);
    EXPECT_FLOAT_EQ(piece.exactX, 100.0f);
    EXPECT_EQ(piece.frameX, 32);
    // 472 + 2.4 + 2.8 = 477.2, then + 3.2 reaches 480.4 and it dies there.
    EXPECT_EQ(UpdatesUntilDead(piece, 10), 3);
    EXPECT_EQ(piece.frameX, 32);
}

TEST(EyecandySingleAnimation, ShowsEachFrameForItsDelayAndDiesAfterTheLast)
{
    struct Case {
        int sheetW;
        int16_t frameCount, frameDelay;
        int diesAt;
    };
    // The death update is frameCount * frameDelay: 3 * 8 = 24. At 100 wide, three 33-pixel frames
    // end at 99, so a fourth frame time is needed: 4 * 2 = 8.
    const Case cases[] = {
        {96, 3, 8, 24},
        {96, 3, 1, 3},
        {100, 3, 2, 8},  // 33-pixel frames leave a sliver: a fourth step
        {0, 3, 8, 8},    // no image: ends after one frame time
        {96, 0, 4, 4},   // no frame count: one frame
        {5, 10, 2, 10},  // more frames than pixels: still ends
    };
    for (const Case &tc : cases) {
        auto sheet = CodedSheet(tc.sheetW, 16);
        EC_SingleAnimation anim(sheet.get(), 10, 20, tc.frameCount, tc.frameDelay);
        EXPECT_EQ(UpdatesUntilDead(anim, 1000), tc.diesAt)
            << tc.sheetW << " wide, " << tc.frameCount << " frames";
    }
}

TEST(EyecandySingleAnimation, FrameChangesEveryDelayUpdates)
{
    auto sheet = CodedSheet(96, 16);
    EC_SingleAnimation anim(sheet.get(), 10, 20, 3, 8);
    std::vector<int16_t> frames;
    for (int n = 0; n < 23; n++) {
        anim.update();
        frames.push_back(anim.frameX);
    }
    // With delay 8, index 6 (the 7th update) still shows frame 0, the 8th update moves to 32 and
    // the 16th to 64. The animation would die on the 24th update.
    EXPECT_EQ(frames[6], 0);
    EXPECT_EQ(frames[7], 32);
    EXPECT_EQ(frames[15], 64);
    EXPECT_FALSE(anim.dead);

    Target target;
    anim.draw();
    EXPECT_EQ(target.sourceAt(10, 20), std::make_pair(64, 0));
    // (41, 35) is (10 + 31, 20 + 15), the bottom-right pixel of the 32 x 16 frame taken from x 64.
    EXPECT_EQ(target.sourceAt(41, 35), std::make_pair(95, 15));
}

TEST(EyecandyLoopingAnimation, EndsAfterItsLoopsOrNeverWithZero)
{
    struct Case {
        int16_t frameCount, frameDelay, loops, startFrame;
        int diesAt;
    };
    // Three frames at delay 1 with 2 loops end on update 3 * 1 * 2 = 6. Starting on the last frame
    // with 1 loop ends on the first update.
    const Case cases[] = {
        {3, 1, 2, 0, 6},
        {3, 2, 2, 0, 12},
        {3, 1, 1, 2, 1},  // starts on the last frame
        {4, 1, 0, 0, 0},  // forever
    };
    for (const Case &tc : cases) {
        auto sheet = CodedSheet(256, 64);
        EC_LoopingAnimation anim(sheet.get(), 5, 6, tc.frameCount, tc.frameDelay, tc.loops, 32, 16,
                                 tc.startFrame, 16, 16);
        // The strip starts at source x 32, and each frame is 16 wide.
        EXPECT_EQ(anim.frameX, 32 + tc.startFrame * 16);
        EXPECT_EQ(UpdatesUntilDead(anim, 2000), tc.diesAt) << "loops " << tc.loops;
    }
}

TEST(EyecandyLoopingAnimation, WrapsBackToItsStripStart)
{
    auto sheet = CodedSheet(256, 64);
    EC_LoopingAnimation anim(sheet.get(), 5, 6, 3, 1, 0, 32, 16, 0, 16, 16);
    std::vector<int16_t> frames;
    for (int n = 0; n < 7; n++) {
        anim.update();
        frames.push_back(anim.frameX);
    }
    // The strip covers 32 to 80, so the frame after 64 returns to 32. With loops 0, loopCount
    // stays 0.
    EXPECT_EQ(frames, (std::vector<int16_t>{48, 64, 32, 48, 64, 32, 48}));
    EXPECT_EQ(anim.loopCount, 0);

    Target target;
    anim.draw();
    EXPECT_EQ(target.sourceAt(5, 6), std::make_pair(48, 16));
}

TEST(EyecandyDoor, RisesOpensClosesAndSinksOnEveryDelayPlusOneUpdates)
{
    struct Step { int update; int16_t state, doorFrame, slideOffset; };
    // Each step is counted in units of delay + 1 updates. slideOffset falls by 3 from 32 while
    // rising (29, then 2 at step 10) and reaches 0 as opening starts. After opening and closing it
    // climbs by 3 while sinking, up to 30 at step 37.
    const Step steps[] = {
        {1, door_rising, 1, 29},
        {10, door_rising, 1, 2},
        {11, door_opening, 1, 0},
        {12, door_opening, 2, 0},
        {19, door_closing, 9, 0},
        {20, door_closing, 8, 0},
        {27, door_sinking, 1, 0},
        {28, door_sinking, 1, 3},
        {37, door_sinking, 1, 30},
    };
    for (int16_t delay : {0, 1}) {
        auto doorSheet = CodedSheet(320, 32);
        auto playerSheet = CodedSheet(64, 32);
        EC_Door door(doorSheet.get(), playerSheet.get(), 100, 200, delay, 32);
        EXPECT_EQ(door.frameWidth, 32);
        EXPECT_EQ(door.slideOffset, 32);
        int done = 0;
        for (const Step &s : steps) {
            // Each step is scaled by delay + 1, so a delay of 1 needs twice as many raw updates to
            // reach the same state.
            for (; done < s.update * (delay + 1); done++)
                door.update();
            EXPECT_EQ(door.state, s.state) << "delay " << delay << " step " << s.update;
            EXPECT_EQ(door.doorFrame, s.doorFrame) << "delay " << delay << " step " << s.update;
            EXPECT_EQ(door.slideOffset, s.slideOffset) << "delay " << delay << " step " << s.update;
            EXPECT_FALSE(door.dead);
        }
        // The step after 37 pushes slideOffset to 32, and the door dies there.
        EXPECT_EQ(UpdatesUntilDead(door, 100), delay + 1);
        EXPECT_EQ(door.slideOffset, 32);
    }
}

TEST(EyecandyDoor, DrawsOnlyTheRisenPartAndNothingWithoutAnImage)
{
    Target target;
    auto doorSheet = CodedSheet(320, 32);
    EC_Door door(doorSheet.get(), nullptr, 100, 200, 0, 0);
    for (int i = 0; i < 5; i++)
        door.update();  // 17 pixels still below the base line
    door.draw();
    // After 5 updates slideOffset is 32 - 15 = 17, so the drawn top edge is y 217. That row shows
    // door frame 1 at source x 32.
    EXPECT_EQ(target.sourceAt(100, 217), std::make_pair(32, 0));  // the closed leaf on top
    EXPECT_EQ(target.sourceAt(100, 216), std::make_pair(-1, -1));
    // Row 232 is 200 + 32. Nothing is drawn at or below that line.
    EXPECT_EQ(target.sourceAt(100, 232), std::make_pair(-1, -1));

    gfxSprite missing;
    EC_Door empty(&missing, &missing, 100, 200, 0, 0);
    // Sprites with no surface must still let the door run its states to death, and each draw must
    // do nothing.
    for (int i = 0; i < 200 && !empty.dead; i++) {
        empty.update();
        empty.draw();
    }
    EXPECT_TRUE(empty.dead);
}

TEST(EyecandyBossPeeker, RisesWaitsSinksAndHoldsTheBossTypeMeanwhile)
{
    game_values.bossPeekerType = -1;
    auto sheet = CodedSheet(240, 192);
    EC_BossPeeker peeker(sheet.get(), 100, boss_flame);
    EXPECT_EQ(game_values.bossPeekerType, boss_flame);
    EXPECT_EQ(peeker.frameY, 128);

    struct Step { int update; int32_t state, posY; };
    const Step steps[] = {
        {1, peeker_rising, 478},
        {23, peeker_rising, 434},
        {24, peeker_peeking, 432},
        {123, peeker_peeking, 432},
        {124, peeker_sinking, 432},
        {125, peeker_sinking, 434},
        {147, peeker_sinking, 478},
    };
    int done = 0;
    for (const Step &s : steps) {
        for (; done < s.update; done++)
            peeker.update();
        EXPECT_EQ(peeker.state, s.state) << "update " << s.update;
        EXPECT_EQ(peeker.posY, s.posY) << "update " << s.update;
        EXPECT_EQ(game_values.bossPeekerType, boss_flame);
        EXPECT_FALSE(peeker.dead);
    }
    peeker.update();
    EXPECT_TRUE(peeker.dead);
    // Death on update 148 sets the shared boss type back to -1. During the effect's life it holds
    // the type given at construction.
    EXPECT_EQ(game_values.bossPeekerType, -1);

    Target target;
    peeker.posY = 432;
    peeker.draw();
    EXPECT_EQ(target.sourceAt(592, 432), std::make_pair(192, 128));
    // The frame's corners land at (592, 432) and (639, 479), showing a 48 x 48 frame from source
    // (192, 128) drawn flush with the bottom-right of the arena.
    EXPECT_EQ(target.sourceAt(639, 479), std::make_pair(239, 128 + 47));
}

}  // namespace
