// MO_Boomerang: its three flights, the catch, the detonation and the end of
// its flight.

#include "objects/projectiles/boomerang.h"

#include <cstdlib>

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/gfx_sprite.h"
#include "engine/sfx.h"
#include "engine/global.h"
#include "match/matchservices.h"
#include "objects/objectcontainer.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t BOOMERANG_ROWS = 8;
constexpr int16_t COLOR_ROWS_HEIGHT = 64;  // a right and a left row per colour
// Added to colorRowY while the boomerang moves left, so each colour's right row sits at its base
// and its left row 32 below.
constexpr int16_t LEFT_ROW = 32;
constexpr float FLIGHT_SPEED = 5.0f;
// LIVE equals ARC_CLIMB and RETURN_OUT, so the arc and returning flights both begin in their first
// phase without setting it.
constexpr int16_t LIVE = 1;

// Arc: climbs, flies level, turns while sinking, flies back.
constexpr int16_t ARC_CLIMB = 1, ARC_LEVEL = 2, ARC_TURN = 3, ARC_BACK = 4;
constexpr float ARC_CLIMB_SPEED = 3.2f;
constexpr int16_t ARC_CLIMB_FRAMES = 20;
constexpr int16_t ARC_LEVEL_FRAMES = 26;
constexpr float ARC_SINK_SPEED = 1.0f;
// At 0.15625 per frame, velX goes from +5 to -5 in exactly 64 turn frames, and the value is an
// exact binary fraction, so it lands on -5.
constexpr float ARC_TURN_STEP = 0.15625f;
constexpr int16_t ARC_BACK_FRAMES = 46;

// Returning: out for 64 frames, then homing on the thrower.
constexpr int16_t RETURN_OUT = 1, RETURN_HOMING = 2;
constexpr int16_t RETURN_TURN_FRAMES = 64;
constexpr float HOMING_STEP = 0.2f;
constexpr float HOMING_MAX_X = 5.0f;
constexpr float HOMING_MAX_Y = 3.0f;
// Horizontal distance past which homing steers the other way, across the wrapping side.
constexpr int HALF_ARENA = 320;

// Smoke of an explosive boomerang, every third drawn frame.
constexpr int16_t SMOKE_EVERY = 3;
constexpr int16_t SMOKE_FRAMES = 4, SMOKE_DELAY = 4, SMOKE_HALF = 8;

// The blast, centred on the boomerang.
constexpr int16_t BLAST_HALF_WIDTH = 96, BLAST_HALF_HEIGHT = 64;
constexpr int16_t BLAST_FRAMES = 2, BLAST_ANIMATION = 4;
// The value of the owner's boomerangDetonate entry that sets the boomerang off this frame;
// removeifprojectile puts it back to 0.
constexpr int16_t DETONATE_NOW = 2;
constexpr int16_t NUM_STYLES = 3;

float Clamp(float v, float lo, float hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

// GameRandom is drawn only when the random style is set; otherwise the style setting is copied as
// it is.
MO_Boomerang::MO_Boomerang(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, bool moveRight,
                           int16_t animationSpeed, int16_t ownerID, int16_t ownerTeamID, int16_t colorID,
                           bool explosive)
    : MO_Projectile(sprite, x, y, frameCount, animationSpeed, BOOMERANG_ROWS, ownerID, ownerTeamID),
      movingRight(moveRight),
      flightStyle(game_values.boomerangStyle == boomerangstyle_random
                      ? static_cast<int16_t>(GameRandom() % NUM_STYLES)
                      : game_values.boomerangStyle),
      explosive(explosive)
{
    movingObjectType = movingobject_boomerang;
    // Each colour owns 64 sprite rows: colour 2 starts at y 128.
    colorRowY = static_cast<int16_t>(colorID * COLOR_ROWS_HEIGHT);
    velX = moveRight ? FLIGHT_SPEED : -FLIGHT_SPEED;
    velY = 0.0f;
    state = LIVE;

    // Thrown at an edge toward it, it starts on the other side.
    if (moveRight && exactX + frameWidth >= ARENA_WIDTH)
        exactX -= ARENA_WIDTH;
    else if (!moveRight && exactX < 0.0f)
        exactX += ARENA_WIDTH;
    // posX is taken again from exactX after the move to the far side.
    posX = static_cast<int16_t>(exactX);
}

void MO_Boomerang::update()
{
    // Restarts the shared sound whenever it is not playing, so it keeps sounding while any
    // boomerang flies.
    if (game_values.soundOn && !sfx_boomerang.isplaying())
        sfx_boomerang.play();

    animateForward();

    // The range check guards the boomerangDetonate index; the boss's boomerangs (owner -1) never
    // detonate.
    if (ownerID >= 0 && ownerID < NUM_PLAYER_SLOTS && game_values.boomerangDetonate[ownerID] == DETONATE_NOW) {
        // Ending it first sets dead and clears the owner's detonate entry, so this branch fires
        // once; the flight code below still runs this frame, and any forcedead it calls returns at
        // once.
        removeifprojectile(this, false, true);
        // The 192x128 blast is centred a quarter frame in: posX 200 with frameWidth 32 gives x 200
        // + 8 - 96 = 112.
        objectsfront.add(new OMO_Explosion(&spr_explosion,
                                           static_cast<int16_t>(posX + frameWidth / 4 - BLAST_HALF_WIDTH),
                                           static_cast<int16_t>(posY + frameHeight / 4 - BLAST_HALF_HEIGHT),
                                           BLAST_FRAMES, BLAST_ANIMATION, ownerID, ownerTeamID));
        ifSoundOnPlay(sfx_fusekinsound);
    }

    // Every style other than arc and returning flies flat.
    switch (flightStyle) {
    case boomerangstyle_arc: flyArc(); break;
    case boomerangstyle_returning: flyReturning(); break;
    default: flyFlat(); break;
    }
}

void MO_Boomerang::flyFlat()
{
    prevX = exactX;
    exactX += velX;
    posX = static_cast<int16_t>(exactX);

    if (movingRight) {
        // Comparing prevX with exactX makes the test true only on the frame the right edge is
        // crossed; the first crossing bounces, the second ends the flight.
        if (exactX + frameWidth >= ARENA_WIDTH && prevX + frameWidth < ARENA_WIDTH) {
            if (returning) {
                forcedead();
                return;
            }
            // Pinned against the right edge and turned left; from now on the next edge crossing
            // ends it.
            exactX = static_cast<float>(ARENA_WIDTH - frameWidth);
            posX = static_cast<int16_t>(exactX);
            velX = -velX;
            returning = true;
            movingRight = false;
        }
    } else if (exactX < 0.0f && prevX >= 0.0f) {
        if (returning) {
            forcedead();
            return;
        }
        velX = -velX;
        movingRight = true;
        exactX = 0.0f;
        posX = 0;
        returning = true;
    }
}

void MO_Boomerang::moveWrapped()
{
    // prevX keeps the unwrapped position from before the move.
    prevX = exactX;
    exactX += velX;
    posX = static_cast<int16_t>(exactX);
    if (exactX < 0.0f)
        exactX += ARENA_WIDTH;
    else if (exactX + frameWidth >= ARENA_WIDTH)
        exactX -= ARENA_WIDTH;
    posX = static_cast<int16_t>(exactX);
}

void MO_Boomerang::flyArc()
{
    // flightTimer counts frames within the current phase; each phase change resets it to 0.
    flightTimer++;
    moveWrapped();

    switch (state) {
    // 20 frames at 3.2 pixels climb 64 pixels.
    case ARC_CLIMB:
        prevY = exactY;
        exactY -= ARC_CLIMB_SPEED;
        posY = ObjectPixelY(exactY);
        if (flightTimer >= ARC_CLIMB_FRAMES) {
            state = ARC_LEVEL;
            flightTimer = 0;
        }
        break;
    case ARC_LEVEL:
        if (flightTimer >= ARC_LEVEL_FRAMES) {
            state = ARC_TURN;
            flightTimer = 0;
        }
        break;
    // The turn takes 64 frames and sinks 1 pixel each, giving back the 64 pixels climbed;
    // movingRight keeps its value, so the drawn row does not change.
    case ARC_TURN:
        prevY = exactY;
        exactY += ARC_SINK_SPEED;
        posY = ObjectPixelY(exactY);
        if (movingRight) {
            velX -= ARC_TURN_STEP;
            if (velX <= -FLIGHT_SPEED) {
                velX = -FLIGHT_SPEED;
                state = ARC_BACK;
                returning = true;
            }
        } else {
            velX += ARC_TURN_STEP;
            if (velX >= FLIGHT_SPEED) {
                velX = FLIGHT_SPEED;
                state = ARC_BACK;
                returning = true;
            }
        }
        // Resetting on every turn frame means ARC_BACK's 46 frames count from the end of the turn.
        flightTimer = 0;
        break;
    default:
        // For its first 46 frames back the boomerang cannot end.
        if (flightTimer < ARC_BACK_FRAMES)
            break;
        // It ends once past the edge it flies back toward.
        if (movingRight ? (exactX < 0.0f && prevX >= 0.0f)
                        : (exactX + frameWidth >= ARENA_WIDTH && prevX + frameWidth < ARENA_WIDTH))
            forcedead();
        break;
    }
}

void MO_Boomerang::flyReturning()
{
    // This style never resets flightTimer, so boomerangLifetime counts frames from the throw.
    flightTimer++;
    moveWrapped();

    if (flightTimer > game_values.boomerangLifetime) {
        forcedead();
        return;
    }

    // Outward it flies level at its throw speed for 64 frames, then reverses and homes from the
    // next frame on.
    if (state == RETURN_OUT) {
        if (flightTimer >= RETURN_TURN_FRAMES) {
            velX = -velX;
            state = RETURN_HOMING;
            returning = true;
        }
        return;
    }

    prevY = exactY;
    exactY += velY;
    posY = ObjectPixelY(exactY);

    // The thrower is looked up on every homing frame; once he has left the match the flight ends.
    CPlayer *thrower = GetPlayerFromGlobalID(ownerID);
    if (!thrower) {
        forcedead();
        return;
    }
    // The 320 test takes the shorter way around the wrapping arena.
    const int distance = std::abs(thrower->posX - posX);
    if (thrower->posX < posX)
        velX += distance <= HALF_ARENA ? -HOMING_STEP : HOMING_STEP;
    else if (thrower->posX > posX)
        velX += distance <= HALF_ARENA ? HOMING_STEP : -HOMING_STEP;
    else
        velX += HOMING_STEP;
    // At 0.2 per frame, a full swing of velX from +5 to -5 takes 50 frames.
    velX = Clamp(velX, -HOMING_MAX_X, HOMING_MAX_X);

    if (thrower->posY < posY)
        velY = Clamp(velY - HOMING_STEP, -HOMING_MAX_Y, HOMING_MAX_Y);
    else
        velY = Clamp(velY + HOMING_STEP, -HOMING_MAX_Y, HOMING_MAX_Y);
}

void MO_Boomerang::forcedead()
{
    // Already ended this frame (a detonation): no second charge, and the
    // sound of other boomerangs plays on.
    if (dead)
        return;
    // The forced removal sets dead, so this body runs once per boomerang.
    removeifprojectile(this, false, true);
    if (game_values.soundOn)
        sfx_boomerang.stop();
    // A use limit of 0 means no limit, so no charge is taken; with a limit, a charge is taken only
    // while the thrower has one left.
    if (game_values.boomerangLimit != 0) {
        CPlayer *thrower = GetPlayerFromGlobalID(ownerID);
        if (thrower && thrower->projectileLimit > 0)
            thrower->DecreaseProjectileLimit();
    }
}

bool MO_Boomerang::collide(CPlayer *player)
{
    // The thrower is never hit; on the way out his own boomerang passes through him.
    if (player->globalID == ownerID) {
        // Caught on the way back: no sound, no charge.
        if (returning)
            removeifprojectile(this, false, true);
        return false;
    }
    // Any other player gets the shared hit rule, credited as a boomerang kill.
    return hitPlayer(player, kill_boomerang);
}

void MO_Boomerang::draw()
{
    // The sprite may be null; smoke is still drawn.
    if (sprite)
        sprite->draw(static_cast<int16_t>(posX - boxOffsetX), static_cast<int16_t>(posY - boxOffsetY),
                     frameSourceX, static_cast<int16_t>(colorRowY + (movingRight ? 0 : LEFT_ROW)), frameWidth,
                     frameHeight);

    // smokeTimer counts draw calls, not updates: every third draw of an explosive boomerang adds a
    // four-frame smoke puff centred on its frame.
    if (explosive && ++smokeTimer >= SMOKE_EVERY) {
        smokeTimer = 0;
        eyecandyfront.add(new EC_SingleAnimation(
            &spr_fusekinsmoke, static_cast<int16_t>(posX + frameWidth / 2 - boxOffsetX - SMOKE_HALF),
            static_cast<int16_t>(posY + frameHeight / 2 - boxOffsetY - SMOKE_HALF), SMOKE_FRAMES, SMOKE_DELAY));
    }
}
