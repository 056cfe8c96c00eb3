#pragma once
// The screen effects that are not awards: ambient clouds and ghosts, dead
// bodies, thrown texts, falling debris, one-shot and looping animations, the
// spawn door and the boss peeker. Speeds are in pixels per update, y grows
// downwards, and an effect ends by setting `dead` in update(). Sprites and
// fonts belong to the caller and outlive the effects.
//
// Each class names the sheet layout it expects, so the data tool's images
// can be checked against it.

#include <cstdint>
#include <string>

#include "engine/eyecandy.h"

class gfxSprite;
class gfxFont;

// Sheet: one picture (1 frame, 1 row), drawn whole; wraps across the sides.
class EC_Cloud : public CEyecandy
{
  public:
    EC_Cloud(gfxSprite *sprite, float x, float y, float velX);
    void draw() override;
    void update() override;

    gfxSprite *sprite;
    float exactX, exactY, velX;
};

// Sheet: 2 frames x 2 rows (row 0 drifting right, row 1 at y 32 drifting
// left); frames step by half the sheet width plus one pixel.
class EC_Ghost : public CEyecandy
{
  public:
    EC_Ghost(gfxSprite *sprite, float x, float y, float velX, int16_t frameDelay,
             int16_t frameCount);
    void draw() override;
    void update() override;

    gfxSprite *sprite;
    float exactX, exactY, velX;
    int16_t frameWidth, frameHeight, frameY;
    int16_t frameDelay;  // updates per frame minus one
    int16_t tick, frameX, imageWidth;
};

// Sheet: 32 x 32 bodies side by side in row 0, picked by the caller's frameX.
class EC_Corpse : public CEyecandy
{
  public:
    EC_Corpse(gfxSprite *sprite, float x, float y, int16_t frameX);
    void draw() override;
    void update() override;

    gfxSprite *sprite;
    float exactX, exactY;
    int16_t leftColumn, rightColumn;  // map columns under the body's sides, 0..19
    float velY;                       // 0 once it lies on the ground
    int16_t timer, frameX;
};

// No sheet: a text in a bitmap font.
class EC_GravText : public CEyecandy
{
  public:
    EC_GravText(gfxFont *font, int16_t x, int16_t y, const char *text, float velY);
    void draw() override;
    void update() override;

    gfxFont *font;
    float exactX, exactY;
    int16_t textWidth;
    float velY;
    std::string text;
};

// Sheet: frameCount frames of w x h side by side from (srcX, srcY); w 0 splits
// the sheet width into frameCount frames, h 0 takes the sheet height.
class EC_FallingObject : public CEyecandy
{
  public:
    // Animated debris.
    EC_FallingObject(gfxSprite *sprite, int16_t x, int16_t y, float velX, float velY,
                     int16_t frameCount, int16_t frameDelay, int16_t srcX, int16_t srcY, int16_t w,
                     int16_t h);
    // One still frame falling straight down.
    EC_FallingObject(gfxSprite *sprite, int16_t x, int16_t y, float velY, int16_t srcX,
                     int16_t srcY, int16_t w, int16_t h);
    void draw() override;
    void update() override;

    gfxSprite *sprite;
    float exactX, exactY;
    int16_t frameWidth, frameHeight;
    float velY, velX;
    int16_t stripStartX, frameY, frameCount, frameDelay, frameX, tick, stripEndX;
};

// Sheet: frameCount equal frames side by side filling the width, 1 row.
class EC_SingleAnimation : public CEyecandy
{
  public:
    EC_SingleAnimation(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                       int16_t frameDelay);
    void draw() override;
    void update() override;

    gfxSprite *sprite;
    float exactX, exactY;
    int16_t frameCount, frameX, tick, frameWidth, frameHeight;
    int16_t frameDelay;  // updates per frame minus one
    int16_t stripEndX;
};

// Sheet: frameCount frames of frameWidth x frameHeight side by side from
// (srcX, srcY) - any row of a larger sheet such as the tile animations.
class EC_LoopingAnimation : public CEyecandy
{
  public:
    // loops 0 plays forever.
    EC_LoopingAnimation(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                        int16_t frameDelay, int16_t loops, int16_t srcX, int16_t srcY,
                        int16_t startFrame, int16_t frameWidth, int16_t frameHeight);
    void draw() override;
    void update() override;

    gfxSprite *sprite;
    int16_t posX, posY, frameX, tick, frameWidth, frameHeight;
    int16_t frameDelay;  // updates per frame minus one
    int16_t stripEndX, loopCount, loops, stripStartX, frameY;
};

enum DoorState : int16_t {
    door_rising = 0,
    door_opening = 1,
    door_closing = 2,
    door_sinking = 3
};

// Door sheet: 10 frames side by side, 1 row (0 the back, 1..9 the leaf from
// closed to open). Player sheet: frames of the door's size in row 0.
class EC_Door : public CEyecandy
{
  public:
    EC_Door(gfxSprite *doorSprite, gfxSprite *playerSprite, int16_t x, int16_t y,
            int16_t frameDelay, int16_t playerFrameX);
    void draw() override;
    void update() override;

    gfxSprite *sprite;
    gfxSprite *playerSprite;
    int16_t posX, posY, doorFrame, tick, frameWidth, frameHeight, frameDelay, state;
    int16_t playerFrameX, slideOffset;
};

enum BossPeekerState : int32_t {
    peeker_rising = 0,
    peeker_peeking = 1,
    peeker_sinking = 2
};

// Sheet: one 48 x 64 peeker per boss type at x 192, row y = 64 x boss type.
class EC_BossPeeker : public CEyecandy
{
  public:
    // Marks the boss type as peeking in game_values until it has sunk again.
    EC_BossPeeker(gfxSprite *sprite, int32_t lifetime, int16_t bossType);
    void draw() override;
    void update() override;

    gfxSprite *sprite;
    int32_t lifetime, frameY, tick, state, posX, posY;
};
