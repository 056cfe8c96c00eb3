// OMO_Blastbolt: the flying missile of a player's Blastbolt barrage.

#include <cmath>

#include "engine/gfx.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "match/matchservices.h"
#include "objects/enemies/carriedcontacts.h"
#include "objects/enemies/enemyrules.h"
#include "objects/enemies/hazards.h"
#include "objects/objectcontainer.h"
#include "objects/projectiles/projectiles.h"
#include "player/player_effects.h"

namespace {

constexpr int16_t FRAMES = 3;
constexpr int16_t ROWS = 8;  // two facings for each of four colours
constexpr int16_t ANIMATION_SPEED = 8;
constexpr int16_t BOX_W = 30, BOX_H = 28, BOX_X = 1, BOX_Y = 2;
constexpr int16_t COLOR_ROW = 64;
constexpr int16_t FACING_RIGHT_ROW = 32;
constexpr float STEER = 0.2f;
constexpr int NO_TARGET_DISTANCE = 640000;

constexpr float PLAYER_BOX_BOTTOM = 25.0f;
constexpr int16_t STOMP_LANDING_ABOVE = 26;
constexpr int16_t DEAD_CELL = 32;

constexpr int16_t BLAST_FRAMES = 2;
constexpr int16_t BLAST_ANIMATION_SPEED = 4;
constexpr int16_t BLAST_HALF_W = 96, BLAST_HALF_H = 64;

bool IsPlayerSlot(int16_t id)
{
    return id >= 0 && id < NUM_PLAYER_SLOTS;
}

// Moves `vel` by one steering step toward `target`, never past it.
void SteerToward(float &vel, float target)
{
    if (target < 0.0f && vel > target)
        vel -= STEER;
    else if (target > 0.0f && vel < target)
        vel += STEER;
}

} // namespace

OMO_Blastbolt::OMO_Blastbolt(gfxSprite *sprite, int16_t y, float velX, int16_t ownerID, bool homing)
    : IO_MovingObject(sprite, 0, y, FRAMES, ANIMATION_SPEED, BOX_W, BOX_H, BOX_X, BOX_Y, 0, 0,
                      int16_t((sprite ? sprite->getHeight() : 0) / ROWS), -1),
      ownerID(ownerID),
      // A missile sent by nobody in the match takes the first colour and no team.
      ownerColorID(IsPlayerSlot(ownerID) ? game_values.playerColor[ownerID] : 0),
      ownerTeamID(IsPlayerSlot(ownerID) ? LookupTeamID(ownerID) : -1),
      colorRowY(int16_t(ownerColorID * COLOR_ROW)),
      facingRowY(velX < 0.0f ? 0 : FACING_RIGHT_ROW),
      homing(homing),
      hasTarget(false),
      speed(std::fabs(velX)),
      targetVelX(velX),
      targetVelY(0.0f)
{
    posX = velX < 0.0f ? int16_t(ARENA_WIDTH + frameWidth) : int16_t(-frameWidth);
    exactX = posX;
    this->velX = velX;
    velY = 0.0f;
    state = 1;
    movingObjectType = movingobject_blastbolt;

    if (homing)
        aimAtNearestPlayer();
}

void OMO_Blastbolt::aimAtNearestPlayer()
{
    CPlayer *target = nullptr;
    int best = NO_TARGET_DISTANCE;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer *p = list_players[i];
        if (p->globalID == ownerID || p->state != player_ready)
            continue;
        const int dx = p->posX - posX, dy = p->posY - posY;
        const int d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            target = p;
        }
    }
    // The target is needed only here; no pointer to it is kept.
    if (!target)
        return;
    hasTarget = true;

    targetVelX = posX < target->posX ? speed : -speed;
    const float sign = posY < target->posY ? speed : -speed;
    const float dx = float(target->posX - posX), dy = float(target->posY - posY);
    if (dy == 0.0f) {
        targetVelY = 0.0f;  // level with us: the slope is infinite
    } else if (dx == 0.0f) {
        targetVelY = sign;  // straight above or below: clamped to the speed
    } else {
        targetVelY = sign / std::fabs(dx / dy);
        if (!std::isfinite(targetVelY))
            targetVelY = sign;
    }
}

void OMO_Blastbolt::update()
{
    if (homing && hasTarget) {
        SteerToward(velX, targetVelX);
        SteerToward(velY, targetVelY);
    }

    MoveStraight(*this);
    StepAnimation(animationTimer, animationSpeed, frameSourceX, frameWidth, animationWidth, 0);

    // It does not wrap: it is gone once it has left a side it flies toward.
    if ((velX < 0.0f && posX < -frameWidth) || (velX > 0.0f && posX > ARENA_WIDTH))
        dead = true;
}

void OMO_Blastbolt::draw()
{
    if (sprite)
        sprite->draw(posX, posY, frameSourceX, int16_t(facingRowY + colorRowY), frameWidth, frameHeight);
}

bool OMO_Blastbolt::collide(CPlayer *player)
{
    if (player->invincible) {
        AddAwardKill(player, nullptr, kill_blastbolt);
        ifSoundOnPlay(sfx_kicksound);
        Die();
        return false;
    }

    // The missile keeps no previous position: the player's previous bottom
    // must be at or above its current top.
    if (player->prevY + PLAYER_BOX_BOTTOM <= float(posY) && player->posY + PLAYER_BOX_HEIGHT >= posY) {
        BounceStomper(*player, int16_t(posY - STOMP_LANDING_ABOVE));
        AddAwardKill(player, nullptr, kill_blastbolt);
        ifSoundOnPlay(sfx_mip);
        Die();
        return false;
    }

    return OwnedHazardKill(*player, ownerID, ownerTeamID, kill_blastbolt);
}

void OMO_Blastbolt::collide(IO_MovingObject *object)
{
    // A shell that broke earlier in the frame goes on through the passes:
    // it must neither take the missile down nor break a second time.
    if (object->dead)
        return;

    // Player shots vanish on the missile with the hit sound; it flies on.
    removeifprojectile(object, true, false);

    switch (object->movingObjectType) {
    case movingobject_blastbolt: {
        auto *other = dynamic_cast<OMO_Blastbolt *>(object);
        if (!other || other->ownerTeamID == ownerTeamID)
            return;
        dead = true;
        other->dead = true;

        // The blast is centred between the two, across the wrap.
        int16_t wrap = 0;
        if (posX + frameWidth < other->posX)
            wrap = ARENA_WIDTH;
        else if (other->posX + other->frameWidth < posX)
            wrap = -ARENA_WIDTH;
        const int16_t x = int16_t(other->posX + other->frameWidth / 2 + ((posX + wrap - other->posX) >> 1) - BLAST_HALF_W);
        const int16_t y = int16_t(other->posY + other->frameHeight / 2 + ((posY - other->posY) >> 1) - BLAST_HALF_H);
        objectsfront.add(new OMO_Explosion(&spr_explosion, x, y, BLAST_FRAMES, BLAST_ANIMATION_SPEED, -1, -1));
        ifSoundOnPlay(sfx_fusekinsound);
        return;
    }
    case movingobject_shell:
        if (IsRestingShell(*object))
            return;
        ShellDie(*object);
        ifSoundOnPlay(sfx_kicksound);
        Die();
        return;
    case movingobject_throwblock:
        ThrowBlockDie(*object);
        ifSoundOnPlay(sfx_kicksound);
        Die();
        return;
    default:
        return;
    }
}

void OMO_Blastbolt::Die()
{
    dead = true;
    AddFallingImage(spr_blastboltdead, posX, posY, velX > 0.0f ? 0 : DEAD_CELL, int16_t(ownerColorID * DEAD_CELL),
                    DEAD_CELL, DEAD_CELL);
}
