// The boss rewards: fall from above the screen, bounce four times under a
// sparkle, rest from the fifth landing and give a stored and bonus item.

#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/items/powerups.h"
#include "objects/objecteffects.h"
#include "player/player_effects.h"
#include "player/player.h"

namespace {
// RESTING shares the value 1 with MO_Powerup's collectable state; FALLING covers the drop and the
// bounces.
constexpr int16_t FALLING = 2;
constexpr int16_t RESTING = 1;
constexpr int16_t LANDINGS_TO_REST = 5;
// The seed of the bounce speed: a landing that arrives without downward speed halves the last
// bounce speed, so such a first bounce starts at -8.1.
constexpr float FIRST_BOUNCE_SPEED = -16.2f;
constexpr float RESTING_LANDING_SPEED = 0.4f;
constexpr float BOUNCE_DAMPING = -0.5f;

constexpr int16_t SPARKLE_DELAY = 4;
constexpr int16_t SPARKLE_FRAME = 32;
// 15 sparkle frames of 32 pixels side by side; the strip wraps to 0 at 480.
constexpr int16_t SPARKLE_STRIP_END = 480;
}  // namespace

PU_SledgeHammerPowerup::PU_SledgeHammerPowerup(gfxSprite *sprite, int16_t x, int16_t y,
                                               int16_t frameCount, int16_t animationSpeed,
                                               int16_t boxWidth, int16_t boxHeight,
                                               int16_t boxOffsetX, int16_t boxOffsetY)
    : MO_Powerup(sprite, x, y, frameCount, animationSpeed, boxWidth, boxHeight, boxOffsetX,
                 boxOffsetY),
      sparkleTimer(0),
      sparkleFrameX(0),
      bouncesLeft(LANDINGS_TO_REST)
{
    state = FALLING;
    velX = 0.0f;
    landingVelY = FIRST_BOUNCE_SPEED;
}

void PU_SledgeHammerPowerup::update()
{
    // Both states run the map physics, so a resting reward still follows the ground.
    if (state == RESTING || state == FALLING) {
        prevX = exactX;
        prevY = exactY;
        collision_detection_map();
    }
    animate();

    // The sparkle steps one frame every 4 updates, a full cycle in 60 updates.
    if (++sparkleTimer == SPARKLE_DELAY) {
        sparkleTimer = 0;
        sparkleFrameX += SPARKLE_FRAME;
        if (sparkleFrameX >= SPARKLE_STRIP_END)
            sparkleFrameX = 0;
    }
}

// Each landing spends one of the five. Landings one to four return a bounce speed, the fifth turns
// the reward to RESTING, and every later landing returns 0.4 to keep it settled.
float PU_SledgeHammerPowerup::BottomBounce()
{
    if (state == RESTING)
        return landingVelY;

    if (--bouncesLeft > 0) {
        // Each bounce starts upwards at half the speed of the landing.
        if (velY > 0.0f)
            landingVelY = velY * BOUNCE_DAMPING;
        else
            landingVelY = landingVelY * -BOUNCE_DAMPING;
        return landingVelY;
    }

    state = RESTING;
    landingVelY = RESTING_LANDING_SPEED;
    bouncesLeft = 0;
    return RESTING_LANDING_SPEED;
}

void PU_SledgeHammerPowerup::draw()
{
    const int16_t x = posX - boxOffsetX;
    const int16_t y = posY - boxOffsetY;
    sprite->draw(x, y, frameSourceX, 0, frameWidth, frameHeight);
    spr_shinesparkle.draw(x, y, sparkleFrameX, 0, SPARKLE_FRAME, SPARKLE_FRAME);
}

// Takes nothing until resting. Then it writes the item into both the stored and the bonus slot of
// the player's globalID, clears the pending reward and marks itself dead. It returns false in
// every case.
bool PU_SledgeHammerPowerup::giveReward(CPlayer *player, int16_t item)
{
    if (state != RESTING)
        return false;

    ifSoundOnPlay(sfx_storepowerup);
    dead = true;
    game_values.bossRewardPending = false;
    game_values.bonusPowerup[player->globalID] = item;
    game_values.storedPowerup[player->globalID] = item;
    return false;
}

bool PU_SledgeHammerPowerup::collide(CPlayer *player)
{
    return giveReward(player, powerup_sledgehammer);
}

bool PU_FizzletPowerup::collide(CPlayer *player)
{
    return giveReward(player, powerup_fizzlet);
}

bool PU_BombPowerup::collide(CPlayer *player)
{
    return giveReward(player, powerup_bomb);
}
