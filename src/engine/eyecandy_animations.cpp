// Effects that play frames in place: one-shot and looping strips, the spawn
// door and the boss peeker.

#include "engine/eyecandy_effects.h"
#include "engine/eyecandy_sheet.h"
#include "engine/global.h"

using eyecandy_sheet::Pixel;

// ---- EC_SingleAnimation ----

EC_SingleAnimation::EC_SingleAnimation(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                                       int16_t frameDelay)
    : sprite(sprite),
      exactX(x),
      exactY(y),
      frameCount(frameCount),
      frameX(0),
      tick(0),
      frameWidth(eyecandy_sheet::FrameWidth(eyecandy_sheet::Width(sprite), frameCount)),
      frameHeight(eyecandy_sheet::Height(sprite)),
      frameDelay(static_cast<int16_t>(frameDelay - 1)),
      stripEndX(eyecandy_sheet::Width(sprite))
{
}

// The constructor stores frameDelay - 1, so one frame passes every frameDelay updates: with a
// delay of 8 the stored 7 is passed when tick reaches 8, and a delay of 0 or 1 steps on every
// update.
void EC_SingleAnimation::update()
{
    if (++tick > frameDelay) {
        tick = 0;
        frameX += frameWidth;
        // Dies on the update that would step past the last frame, so each frame shows for its full
        // delay: three frames at a delay of 8 last 24 updates.
        if (frameX >= stripEndX)
            dead = true;
    }
}

void EC_SingleAnimation::draw()
{
    sprite->draw(Pixel(exactX), Pixel(exactY), frameX, 0, frameWidth, frameHeight);
}

// ---- EC_LoopingAnimation ----

EC_LoopingAnimation::EC_LoopingAnimation(gfxSprite *sprite, int16_t x, int16_t y,
                                         int16_t frameCount, int16_t frameDelay, int16_t loops,
                                         int16_t srcX, int16_t srcY, int16_t startFrame,
                                         int16_t frameWidth, int16_t frameHeight)
    : sprite(sprite),
      posX(x),
      posY(y),
      frameX(static_cast<int16_t>(srcX + startFrame * frameWidth)),
      tick(0),
      frameWidth(frameWidth),
      frameHeight(frameHeight),
      frameDelay(static_cast<int16_t>(frameDelay - 1)),
      stripEndX(static_cast<int16_t>(srcX + frameCount * frameWidth)),
      loopCount(0),
      loops(loops),
      stripStartX(srcX),
      frameY(srcY)
{
}

void EC_LoopingAnimation::update()
{
    if (++tick <= frameDelay)
        return;

    tick = 0;
    frameX += frameWidth;
    if (frameX >= stripEndX) {
        // Wraps to the strip's first frame, not to startFrame, so only the first pass can begin
        // mid-strip; loops of 0 or less never end the effect, a positive value ends it on the wrap
        // that completes that many passes.
        frameX = stripStartX;
        if (loops > 0 && ++loopCount >= loops)
            dead = true;
    }
}

void EC_LoopingAnimation::draw()
{
    sprite->draw(posX, posY, frameX, frameY, frameWidth, frameHeight);
}

// ---- EC_Door ----

namespace {
// Ten frames side by side; frame 0 is drawn under the player and frames 1 to 9 are the leaf steps
// of opening and closing.
constexpr int16_t DOOR_SHEET_FRAMES = 10;
constexpr int16_t DOOR_LEAF_CLOSED = 1;
constexpr int16_t DOOR_LEAF_OPEN = 9;
constexpr int16_t DOOR_SLIDE_STEP = 3;
constexpr int16_t DOOR_SUNK_OFFSET = 32;
}  // namespace

EC_Door::EC_Door(gfxSprite *doorSprite, gfxSprite *playerSprite, int16_t x, int16_t y,
                 int16_t frameDelay, int16_t playerFrameX)
    : sprite(doorSprite),
      playerSprite(playerSprite),
      posX(x),
      posY(y),
      doorFrame(0),
      tick(0),
      frameWidth(static_cast<int16_t>(eyecandy_sheet::Width(doorSprite) / DOOR_SHEET_FRAMES)),
      frameHeight(eyecandy_sheet::Height(doorSprite)),
      frameDelay(frameDelay),
      state(door_rising),
      playerFrameX(playerFrameX),
      slideOffset(frameHeight)
{
}

void EC_Door::update()
{
    // Here frameDelay is kept as given, so each state step waits frameDelay + 1 updates.
    if (++tick <= frameDelay)
        return;
    tick = 0;

    switch (state) {
    case door_rising:
        // slideOffset starts at the sheet's height, so the door starts hidden; a 32-pixel door
        // stands fully up after 11 steps (2 after ten, then -1 clamped to 0).
        slideOffset -= DOOR_SLIDE_STEP;
        if (slideOffset <= 0) {
            slideOffset = 0;
            state = door_opening;
        }
        doorFrame = DOOR_LEAF_CLOSED;
        break;
    case door_opening:
        if (++doorFrame >= DOOR_LEAF_OPEN)
            state = door_closing;
        break;
    case door_closing:
        // Closing shows frames 8 down to 2; the step that reaches 1 leaves the leaf shut and
        // starts the sink.
        if (--doorFrame < DOOR_LEAF_CLOSED + 1) {
            doorFrame = DOOR_LEAF_CLOSED;
            state = door_sinking;
        }
        break;
    case door_sinking:
        slideOffset += DOOR_SLIDE_STEP;
        if (slideOffset >= DOOR_SUNK_OFFSET) {
            slideOffset = DOOR_SUNK_OFFSET;
            dead = true;
        }
        doorFrame = DOOR_LEAF_CLOSED;
        break;
    }
}

void EC_Door::draw()
{
    // Only the top frameHeight - slideOffset rows are drawn, pushed down by slideOffset, so the
    // door seems to rise out of and sink into the floor.
    int16_t h = static_cast<int16_t>(frameHeight - slideOffset);
    // A door shorter than its sunk depth has nothing left to show.
    if (h <= 0)
        return;
    int16_t y = static_cast<int16_t>(posY + slideOffset);

    // Layer order: frame 0 first, the player's frame only while opening, then the current leaf on
    // top, all cut to the same height.
    sprite->draw(posX, y, 0, 0, frameWidth, h);
    if (state == door_opening && playerSprite)
        playerSprite->draw(posX, y, playerFrameX, 0, frameWidth, h);
    sprite->draw(posX, y, static_cast<int16_t>(doorFrame * frameWidth), 0, frameWidth, h);
}

// ---- EC_BossPeeker ----

namespace {
// One 64-pixel row per boss type in the 48-pixel column at x 192; the peeker sits at x 592 and
// moves 2 pixels per update between y 480 and 432.
constexpr int32_t PEEKER_ROW_HEIGHT = 64;
constexpr int32_t PEEKER_SRC_X = 192;
constexpr int32_t PEEKER_WIDTH = 48;
constexpr int32_t PEEKER_LEFT = 592;
constexpr int32_t PEEKER_HIDDEN_Y = 480;
constexpr int32_t PEEKER_RISEN_BELOW = 433;
constexpr int32_t PEEKER_RISEN_Y = 432;
constexpr int32_t PEEKER_STEP = 2;
constexpr int16_t NO_BOSS_PEEKING = -1;
}  // namespace

EC_BossPeeker::EC_BossPeeker(gfxSprite *sprite, int32_t lifetime, int16_t bossType)
    : sprite(sprite),
      lifetime(lifetime),
      frameY(PEEKER_ROW_HEIGHT * bossType),
      tick(0),
      state(peeker_rising),
      posX(PEEKER_LEFT),
      posY(PEEKER_HIDDEN_Y)
{
    // Publishes the peeking boss in game_values; the sinking state sets it back to -1 when the
    // effect dies.
    game_values.bossPeekerType = bossType;
}

void EC_BossPeeker::update()
{
    switch (state) {
    case peeker_rising:
        posY -= PEEKER_STEP;
        // From 480 in steps of 2 the test first passes at 432, after 24 updates; the snap fixes
        // the risen height whatever the step.
        if (posY < PEEKER_RISEN_BELOW) {
            posY = PEEKER_RISEN_Y;
            state = peeker_peeking;
        }
        break;
    case peeker_peeking:
        if (++tick == lifetime)
            state = peeker_sinking;
        break;
    case peeker_sinking:
        posY += PEEKER_STEP;
        if (posY >= PEEKER_HIDDEN_Y) {
            dead = true;
            game_values.bossPeekerType = NO_BOSS_PEEKING;
        }
        break;
    }
}

void EC_BossPeeker::draw()
{
    sprite->draw(static_cast<int16_t>(posX), static_cast<int16_t>(posY),
                 static_cast<int16_t>(PEEKER_SRC_X), static_cast<int16_t>(frameY),
                 static_cast<int16_t>(PEEKER_WIDTH), static_cast<int16_t>(PEEKER_ROW_HEIGHT));
}
