#pragma once
// Kill-streak and bonus awards: icons that fly off and end in a burst of
// flame in eyecandyfront, and the souls of a lost streak that rise from
// one spot. They follow the same rules as the other effects.

#include <cstdint>

#include "engine/eyecandy.h"

class gfxSprite;

// An icon that flies for `lifetime` updates; in the update after that it
// dies and leaves the fireball explosion centred on itself in eyecandyfront.
class EC_ExplodingEffect : public CEyecandy
{
  public:
    gfxSprite *sprite;
    int16_t frameWidth, frameHeight;
    int16_t age, lifetime, frameX;

  protected:
    EC_ExplodingEffect(gfxSprite *sprite, int16_t frameWidth, int16_t frameHeight,
                       int16_t lifetime, int16_t frameX);
    // Counts the update; true once the icon has outlived its lifetime and
    // exploded at (left, top), its place after this update's move.
    bool ageAndExplode(int16_t left, int16_t top);
};

// Sheet: 16 x 16 icons side by side, 1 row.
class EC_ExplodingAward : public EC_ExplodingEffect
{
  public:
    EC_ExplodingAward(gfxSprite *sprite, int16_t x, int16_t y, float velX, float velY,
                      int16_t lifetime, int16_t iconIndex);
    void draw() override;
    void update() override;

    float exactX, exactY;
    float velX, velY;
};

// Sheet: 10 icons side by side, 1 row.
class EC_SwirlingAward : public EC_ExplodingEffect
{
  public:
    EC_SwirlingAward(gfxSprite *sprite, int16_t x, int16_t y, float angle, float radius,
                     float angularVel, int16_t lifetime, int16_t iconIndex);
    void draw() override;
    void update() override;

    // The icon's top-left corner on its circle.
    int16_t iconX() const;
    int16_t iconY() const;

    int16_t posX, posY;  // centre of the circle
    float angularVel, angle, radius;
};

// Sheet: frameCount icons side by side, 1 row.
class EC_RocketAward : public EC_ExplodingEffect
{
  public:
    EC_RocketAward(gfxSprite *sprite, int16_t x, int16_t y, float velX, float velY,
                   int16_t lifetime, int16_t iconIndex, int16_t frameCount);
    void draw() override;
    void update() override;

    float exactX, exactY;
    float velX, velY;
};

// Sheet: any; the caller names the source rectangle (srcX, srcY, w, h).
class EC_FloatingObject : public EC_ExplodingEffect
{
  public:
    EC_FloatingObject(gfxSprite *sprite, int16_t x, int16_t y, float velX, float velY,
                      int16_t lifetime, int16_t srcX, int16_t srcY, int16_t w, int16_t h);
    void draw() override;
    void update() override;

    float exactX, exactY;
    float velX, velY;
    int16_t frameY;
};

constexpr int16_t MAX_AWARD_SOULS = 10;

// Spawn sheet: 7 frames side by side, 1 row (0..3 loop while souls rise,
// 4..6 close). Soul sheet: 12 icons side by side, 1 row.
class EC_SoulsAward : public CEyecandy
{
  public:
    // At most ten of the count icon indices are used. A count below 1 (or no
    // icons at all) launches nothing: the spot only plays its closing frames.
    EC_SoulsAward(gfxSprite *soulSprite, gfxSprite *spawnSprite, int16_t x, int16_t y,
                  int16_t soulLifetime, float interval, int16_t count,
                  const int16_t *soulFrames);
    void draw() override;
    void update() override;

    gfxSprite *soulSprite;
    gfxSprite *spawnSprite;
    int16_t posX, posY, soulCount;
    int16_t soulFrames[MAX_AWARD_SOULS];
    int16_t soulLifetime, spawnTimer, nextSoul;
    float interval;  // updates between souls, and each soul's launch speed
    int16_t animTick, animFrame;
    bool allLaunched;
    int16_t frameWidth, frameHeight;

  private:
    void launchSoul();
};
