/*
 * Award effects that fly, swirl or rise and then burst into the fireball explosion, plus the spawn
 * spot that releases a lost streak's souls. The four icon effects share EC_ExplodingEffect: each
 * update moves the icon, then hands its new top-left to ageAndExplode, which after lifetime
 * updates marks it dead and adds an EC_SingleAnimation explosion to eyecandyfront. EC_SoulsAward
 * adds its souls to eyecandyfront as EC_RocketAward effects, one per interval, while it plays its
 * own spawn frames and dies after the closing ones.
 */
#include "engine/eyecandy_awards.h"

#include <cmath>

#include "engine/eyecandy_effects.h"
#include "engine/eyecandy_sheet.h"
#include "engine/gamerandom.h"
#include "engine/global.h"

using eyecandy_sheet::Pixel;

namespace {
constexpr int16_t EXPLOSION_FRAMES = 3;
constexpr int16_t EXPLOSION_FRAME_DELAY = 8;
constexpr int16_t EXPLOSION_HALF_SIZE = 16;

constexpr int16_t EXPLODING_ICON_SIZE = 16;
constexpr int16_t SWIRL_ICONS = 10;
constexpr float SWIRL_RADIUS_STEP = 3.0f;
constexpr float ROCKET_GRAVITY = 0.2f;

constexpr int16_t SPAWN_FRAMES = 7;
constexpr int16_t SPAWN_FRAME_UPDATES = 7;
constexpr int16_t SPAWN_LOOP_FRAMES = 4;  // frames 0..3 loop, 4..6 close
constexpr int16_t SOUL_ICONS = 12;
constexpr int16_t SOUL_OFFSET = 8;
constexpr int16_t SPAWN_OFFSET = 16;
// A soul leaves within pi/8 of straight up, in 21 steps of pi/80.
constexpr int SOUL_DIRECTIONS = 21;
constexpr int SOUL_CENTRE_DIRECTION = 10;
constexpr double SOUL_DIRECTION_STEP = 0.0392699;
constexpr double STRAIGHT_UP = -1.5707963;
}  // namespace

// ---- EC_ExplodingEffect ----

EC_ExplodingEffect::EC_ExplodingEffect(gfxSprite *sprite, int16_t frameWidth, int16_t frameHeight,
                                       int16_t lifetime, int16_t frameX)
    : sprite(sprite),
      frameWidth(frameWidth),
      frameHeight(frameHeight),
      age(0),
      lifetime(lifetime),
      frameX(frameX)
{
}

// With lifetime L the icon moves and draws for L updates and explodes on update L + 1, at the
// place this update's move gave it.
bool EC_ExplodingEffect::ageAndExplode(int16_t left, int16_t top)
{
    if (++age <= lifetime)
        return false;

    dead = true;
    // The explosion is centred on the icon: a 16 x 16 icon at (100, 50) has centre (108, 58), so
    // the explosion is added at (92, 42).
    int16_t cx = static_cast<int16_t>(left + (frameWidth >> 1));
    int16_t cy = static_cast<int16_t>(top + (frameHeight >> 1));
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, cx - EXPLOSION_HALF_SIZE,
                                             cy - EXPLOSION_HALF_SIZE, EXPLOSION_FRAMES,
                                             EXPLOSION_FRAME_DELAY));
    return true;
}

// ---- EC_ExplodingAward ----

EC_ExplodingAward::EC_ExplodingAward(gfxSprite *sprite, int16_t x, int16_t y, float velX,
                                     float velY, int16_t lifetime, int16_t iconIndex)
    : EC_ExplodingEffect(sprite, EXPLODING_ICON_SIZE, EXPLODING_ICON_SIZE, lifetime,
                         static_cast<int16_t>(EXPLODING_ICON_SIZE * iconIndex)),
      exactX(x),
      exactY(y),
      velX(velX),
      velY(velY)
{
}

void EC_ExplodingAward::update()
{
    exactY += velY;
    exactX += velX;
    ageAndExplode(Pixel(exactX), Pixel(exactY));
}

void EC_ExplodingAward::draw()
{
    sprite->draw(Pixel(exactX), Pixel(exactY), frameX, 0, frameWidth, frameHeight);
}

// ---- EC_SwirlingAward ----

EC_SwirlingAward::EC_SwirlingAward(gfxSprite *sprite, int16_t x, int16_t y, float angle,
                                   float radius, float angularVel, int16_t lifetime,
                                   int16_t iconIndex)
    : EC_ExplodingEffect(sprite, eyecandy_sheet::FrameWidth(eyecandy_sheet::Width(sprite), SWIRL_ICONS),
                         eyecandy_sheet::Height(sprite), lifetime, 0),
      posX(x),
      posY(y),
      angularVel(angularVel),
      angle(angle),
      radius(radius)
{
    // Set in the body because the frame width is only known once the base has divided the sheet
    // into ten icons.
    frameX = static_cast<int16_t>(iconIndex * frameWidth);
}

int16_t EC_SwirlingAward::iconX() const
{
    // The cosine and sine offsets are truncated toward zero before being added to the circle's
    // centre.
    return static_cast<int16_t>(posX + static_cast<int16_t>(static_cast<double>(radius) *
                                                            std::cos(static_cast<double>(angle))));
}

int16_t EC_SwirlingAward::iconY() const
{
    return static_cast<int16_t>(posY + static_cast<int16_t>(static_cast<double>(radius) *
                                                            std::sin(static_cast<double>(angle))));
}

void EC_SwirlingAward::update()
{
    angle += angularVel;
    // The radius grows 3 pixels per update whatever angularVel is, so the icon spirals outward
    // rather than circling.
    radius += SWIRL_RADIUS_STEP;
    ageAndExplode(iconX(), iconY());
}

void EC_SwirlingAward::draw()
{
    sprite->draw(iconX(), iconY(), frameX, 0, frameWidth, frameHeight);
}

// ---- EC_RocketAward ----

EC_RocketAward::EC_RocketAward(gfxSprite *sprite, int16_t x, int16_t y, float velX, float velY,
                               int16_t lifetime, int16_t iconIndex, int16_t frameCount)
    : EC_ExplodingEffect(sprite, eyecandy_sheet::FrameWidth(eyecandy_sheet::Width(sprite), frameCount),
                         eyecandy_sheet::Height(sprite), lifetime, 0),
      exactX(x),
      exactY(y),
      velX(velX),
      velY(velY)
{
    frameX = static_cast<int16_t>(iconIndex * frameWidth);
}

void EC_RocketAward::update()
{
    // With velY -3 the first move is -2.8, the next -2.6, until gravity turns the soul back down.
    velY += ROCKET_GRAVITY;  // before the move, so a rocket slows at once
    exactY += velY;
    exactX += velX;
    ageAndExplode(Pixel(exactX), Pixel(exactY));
}

void EC_RocketAward::draw()
{
    sprite->draw(Pixel(exactX), Pixel(exactY), frameX, 0, frameWidth, frameHeight);
}

// ---- EC_FloatingObject ----

EC_FloatingObject::EC_FloatingObject(gfxSprite *sprite, int16_t x, int16_t y, float velX,
                                     float velY, int16_t lifetime, int16_t srcX, int16_t srcY,
                                     int16_t w, int16_t h)
    : EC_ExplodingEffect(sprite, w, h, lifetime, srcX),
      exactX(x),
      exactY(y),
      velX(velX),
      velY(velY),
      frameY(srcY)
{
}

void EC_FloatingObject::update()
{
    exactY += velY;
    exactX += velX;
    ageAndExplode(Pixel(exactX), Pixel(exactY));
}

void EC_FloatingObject::draw()
{
    sprite->draw(Pixel(exactX), Pixel(exactY), frameX, frameY, frameWidth, frameHeight);
}

// ---- EC_SoulsAward ----

EC_SoulsAward::EC_SoulsAward(gfxSprite *soulSprite, gfxSprite *spawnSprite, int16_t x, int16_t y,
                             int16_t soulLifetime, float interval, int16_t count,
                             const int16_t *soulFrames)
    : soulSprite(soulSprite),
      spawnSprite(spawnSprite),
      posX(x),
      posY(y),
      soulCount(0),
      soulFrames{},
      soulLifetime(soulLifetime),
      spawnTimer(0),
      nextSoul(0),
      interval(interval),
      animTick(0),
      animFrame(0),
      allLaunched(false),
      frameWidth(static_cast<int16_t>(eyecandy_sheet::Width(spawnSprite) / SPAWN_FRAMES)),
      frameHeight(eyecandy_sheet::Height(spawnSprite))
{
    // A null icon list or a count below 1 leaves soulCount 0; larger counts are cut to ten, and
    // only that many indices are read from soulFrames.
    if (soulFrames && count > 0)
        soulCount = count < MAX_AWARD_SOULS ? count : MAX_AWARD_SOULS;
    for (int16_t i = 0; i < soulCount; i++)
        this->soulFrames[i] = soulFrames[i];

    // Nothing to launch: go straight to the closing frames.
    if (soulCount == 0) {
        allLaunched = true;
        animFrame = SPAWN_LOOP_FRAMES;
    }
}

void EC_SoulsAward::launchSoul()
{
    // r is 0 to 20, so the angle spans straight up plus or minus 10 steps of about pi/80 (r = 10
    // is straight up); the speed along it is interval.
    int r = GameRandom() % SOUL_DIRECTIONS;
    double a = (r - SOUL_CENTRE_DIRECTION) * SOUL_DIRECTION_STEP + STRAIGHT_UP;
    float vx = static_cast<float>(interval * std::cos(a));
    float vy = static_cast<float>(interval * std::sin(a));

    eyecandyfront.add(new EC_RocketAward(soulSprite, posX - SOUL_OFFSET, posY - SOUL_OFFSET, vx, vy,
                                         soulLifetime, soulFrames[nextSoul], SOUL_ICONS));

    if (++nextSoul >= soulCount) {
        allLaunched = true;
        animFrame = SPAWN_LOOP_FRAMES;
    }
}

void EC_SoulsAward::update()
{
    // The timer must pass interval, so with interval 5.0 a soul leaves every 6 updates.
    if (!allLaunched && ++spawnTimer > interval) {
        spawnTimer = 0;
        launchSoul();
    }

    // The spawn frame advances every 7 updates; until all souls are out, reaching frame 4 jumps
    // back to 0, and after that frames 4 to 6 play once and reaching 7 ends the effect.
    if (++animTick >= SPAWN_FRAME_UPDATES) {
        animTick = 0;
        animFrame++;
    }

    if (allLaunched) {
        if (animFrame >= SPAWN_FRAMES)
            dead = true;
    } else if (animFrame == SPAWN_LOOP_FRAMES) {
        animFrame = 0;
    }
}

void EC_SoulsAward::draw()
{
    spawnSprite->draw(static_cast<int16_t>(posX - SPAWN_OFFSET), static_cast<int16_t>(posY - SPAWN_OFFSET),
                      static_cast<int16_t>(animFrame * frameWidth), 0, frameWidth, frameHeight);
}
