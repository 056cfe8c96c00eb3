// OMO_Finflap: the fish that Stomp mode throws up from the bottom.

#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "objects/enemies/enemyrules.h"
#include "objects/enemies/hazards.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t FRAMES = 2;
constexpr int16_t FRAME_HEIGHT = 32;
constexpr int16_t ANIMATION_SPEED = 8;
// The collision box is 30x28, inset 1 and 3 inside the 32-high frame. draw subtracts the same
// offsets.
constexpr int16_t BOX_W = 30, BOX_H = 28, BOX_X = 1, BOX_Y = 3;
constexpr int START_X_RANGE = 608;
// velX = (r%19 - 9) * 0.5, which ranges from -4.5 to 4.5 in half steps. r = 9 gives 0, which the
// loop rerolls.
constexpr int VEL_X_STEPS = 19, VEL_X_MIDDLE = 9;
constexpr int VEL_Y_STEPS = 11;
constexpr float SPEED_STEP = 0.5f;
// velY = -(r%11)*0.5 - 9, which ranges from -9.0 to -14.0.
constexpr float VEL_Y_BASE = -9.0f;
constexpr int COLOURS = 3;
// The row is colour*64, plus 32 when facing right. For example, colour 2 facing right uses row
// 160.
constexpr int16_t COLOUR_ROW = 64, FACING_RIGHT_ROW = 32;
constexpr float GRAVITY = 0.2f;
constexpr float PLAYER_BOX_BOTTOM = 25.0f;
constexpr int16_t STOMP_LANDING_ABOVE = 26;
constexpr int16_t DEAD_CELL = 32;
} // namespace

// The fish starts at the bottom edge, y = ARENA_HEIGHT.
OMO_Finflap::OMO_Finflap(gfxSprite *sprite)
    : IO_MovingObject(sprite, 0, ARENA_HEIGHT, FRAMES, ANIMATION_SPEED, BOX_W, BOX_H, BOX_X, BOX_Y, 0, 0,
                      FRAME_HEIGHT, -1),
      frameRowY(0)
{
    posX = int16_t(GameRandom() % START_X_RANGE);
    exactX = posX;
    do
        velX = float(GameRandom() % VEL_X_STEPS - VEL_X_MIDDLE) * SPEED_STEP;
    while (velX == 0.0f);
    velY = float(GameRandom() % VEL_Y_STEPS) * -SPEED_STEP + VEL_Y_BASE;
    frameRowY = int16_t((GameRandom() % COLOURS) * COLOUR_ROW + (velX > 0.0f ? FACING_RIGHT_ROW : 0));
    state = 1;
    movingObjectType = movingobject_finflap;
}

void OMO_Finflap::update()
{
    // The previous position is saved before moving, because the stomp test compares previous
    // positions.
    prevX = exactX;
    prevY = exactY;
    MoveStraight(*this);
    // Gravity is added after the move, so the first frame flies at the full launch speed.
    velY += GRAVITY;
    StepAnimation(animationTimer, animationSpeed, frameSourceX, frameWidth, animationWidth, 0);

    // The velY > 0 test keeps the fish alive while it rises from below the bottom edge at launch.
    if (velY > 0.0f && posY > ARENA_HEIGHT)
        dead = true;
}

void OMO_Finflap::draw()
{
    if (sprite)
        sprite->draw(int16_t(posX - BOX_X), int16_t(posY - BOX_Y), frameSourceX, frameRowY, frameWidth, frameHeight);
}

bool OMO_Finflap::collide(CPlayer *player)
{
    // An invincible player kills the fish for credit and is never hurt by it.
    if (player->invincible) {
        CreditEnemyKill(*player, kill_finflap);
        ifSoundOnPlay(sfx_kicksound);
        Die();
        game_values.hammerKillStreak = 0;
        return false;
    }

    // For example, with the fish's prevY at 300 and the player's prevY at 270, 270+25 = 295 <= 300
    // counts as coming from above.
    if (player->prevY + PLAYER_BOX_BOTTOM <= prevY && player->posY + PLAYER_BOX_HEIGHT >= posY) {
        BounceStomper(*player, int16_t(posY - STOMP_LANDING_ABOVE));
        CreditEnemyKill(*player, kill_finflap);
        ifSoundOnPlay(sfx_mip);
        Die();
        game_values.hammerKillStreak = 0;
        return false;
    }

    return PlainHazardDeath(*player);
}

void OMO_Finflap::collide(IO_MovingObject *object)
{
    if (dead || object->dead)
        return;
    // The touching object has already been removed by this call if it was a projectile, even when
    // it does not kill.
    if (!TakeKillingObject(*object, kill_finflap))
        return;
    ifSoundOnPlay(sfx_kicksound);
    Die();
    // The killing object finishes only after the fish has died.
    FinishKillingObject(*object);
}

void OMO_Finflap::Die()
{
    dead = true;
    // The dead image is the 32x32 cell at the same frameRowY in spr_finflapdead, so it keeps the
    // fish's colour and facing.
    AddFallingImage(spr_finflapdead, posX, posY, 0, frameRowY, DEAD_CELL, DEAD_CELL);
}
