// The shots' family base: the hit rule, the counted launch, and the one
// function that ends every shot.

#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "match/gamemode.h"
#include "match/matchservices.h"
#include "objects/objectcontainer.h"
#include "objects/objecteffects.h"
#include "player/player_effects.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"

namespace {
constexpr int16_t LIVE = 1;
}  // namespace

MO_Projectile::MO_Projectile(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                             int16_t animationSpeed, int16_t rowCount, int16_t ownerID,
                             int16_t ownerTeamID)
    : IO_MovingObject(sprite, x, y, frameCount, animationSpeed, -1, 0, 0, 0, 0, 0,
                      static_cast<int16_t>((sprite ? sprite->getHeight() : 0) / rowCount), -1),
      ownerID(ownerID),
      ownerTeamID(ownerTeamID),
      colorRowY(0)
{
    state = LIVE;
}

bool MO_Projectile::hitPlayer(CPlayer *player, int32_t style)
{
    // The order matters: a shield returns before the removal, so the shot flies on. A star comes
    // after it, so the shot is used up and the player lives.
    if (ownerID == player->globalID)
        return false;
    if (!game_values.friendlyFire && ownerTeamID == player->teamID)
        return false;
    if (player->shield)
        return false;

    // The removal is unforced and silent, so a hammer without hammerOneKill flies on after a hit.
    removeifprojectile(this, false, false);
    if (player->invincible)
        return false;

    // A thrower who has left the match credits nobody.
    if (CPlayer *thrower = GetPlayerFromGlobalID(ownerID))
        PlayerKilledPlayer(*thrower, *player, death_jump, static_cast<killstyle>(style));
    else
        KillPlayerUncredited(*player);
    return true;
}

void MO_Projectile::ReleaseCountedShot()
{
    // The range and >0 checks keep a bad owner index or an empty count from being touched.
    // Clearing the flag makes any later call do nothing.
    if (countedForOwner && ownerID >= 0 && ownerID < NUM_PLAYER_SLOTS && projectiles[ownerID] > 0)
        projectiles[ownerID]--;
    countedForOwner = false;
}

void MO_Projectile::animateForward()
{
    StepAnimation(animationTimer, animationSpeed, frameSourceX, frameWidth, animationWidth, 0);
}

void MO_Projectile::animateSpin()
{
    // A frame is taken every animationSpeed updates. With a 96-pixel strip of 32-pixel frames,
    // moving left from 0 goes to 64, then 32, then 0.
    if (++animationTimer < animationSpeed)
        return;
    animationTimer = 0;
    if (velX > 0.0f) {
        frameSourceX += frameWidth;
        if (frameSourceX >= animationWidth)
            frameSourceX = 0;
    } else {
        frameSourceX -= frameWidth;
        if (frameSourceX < 0)
            frameSourceX = animationWidth - frameWidth;
    }
}

void MO_Projectile::moveFree()
{
    exactX += velX;
    // The cast truncates toward zero, so exactX -0.5 still gives posX 0. The wrap starts only at
    // exactX -1.
    posX = static_cast<int16_t>(exactX);
    exactY += velY;
    posY = ObjectPixelY(exactY);

    // A shot that left a side comes back at the other, on a whole pixel.
    if (posX < 0) {
        posX += ARENA_WIDTH;
        // exactX snaps to the whole pixel, losing its fraction.
        exactX = posX;
    } else if (posX >= ARENA_WIDTH) {
        posX -= ARENA_WIDTH;
        exactX = posX;
    }
}

bool IsShot(int32_t kind)
{
    return kind == movingobject_fireball || kind == movingobject_hammer ||
           kind == movingobject_boomerang || kind == movingobject_sledgehammer ||
           kind == movingobject_superfireball;
}

bool LaunchShot(CObjectContainer &container, MO_Projectile *shot)
{
    // The owner is read before add because a full container deletes the shot.
    const int16_t owner = shot->ownerID;
    if (!container.add(shot))
        return false;
    if (owner >= 0 && owner < NUM_PLAYER_SLOTS)
        projectiles[owner]++;
    return true;
}

void removeifprojectile(IO_MovingObject *object, bool playSound, bool force)
{
    // Null, already ended and non-shot objects are ignored, so repeated calls on one shot are
    // harmless.
    if (!object || object->dead || !IsShot(object->movingObjectType))
        return;

    // A hammer that survives its kills only clinks.
    if (object->movingObjectType == movingobject_hammer && !game_values.hammerOneKill && !force) {
        if (playSound)
            ifSoundOnPlay(sfx_hit);
        return;
    }

    // An object that is not an MO_Projectile gets owner -1, which skips the owner-indexed steps.
    MO_Projectile *shot = dynamic_cast<MO_Projectile *>(object);
    const int16_t owner = shot ? shot->ownerID : -1;
    const bool ownerInRange = owner >= 0 && owner < NUM_PLAYER_SLOTS;

    // Clearing the detonate entry keeps the boomerang's update from setting off another blast.
    if (object->movingObjectType == movingobject_boomerang && ownerInRange)
        game_values.boomerangDetonate[owner] = 0;
    // explode runs while the sledge hammer is still live and counted.
    if (object->movingObjectType == movingobject_sledgehammer)
        static_cast<MO_SledgeHammer *>(object)->explode();

    object->ReleaseCountedShot();

    // dead is set before the puff and the sound, and every later call returns at the first check.
    object->dead = true;
    AddRemovalPuff(*object);
    if (playSound)
        ifSoundOnPlay(sfx_hit);
}
