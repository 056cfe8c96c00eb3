// MO_Plodkin: the walking mushroom enemy, and the rules the turtle shares.

#include <cmath>

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/gamerandom.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "map/map.h"
#include "match/gamemode.h"
#include "objects/enemies/enemyrules.h"
#include "objects/enemies/walkingenemies.h"
#include "player/player_effects.h"

namespace {

// The ring shrinks by 2 per frame from radius 100. It closes once the radius drops below 10, after
// 46 frames (100 - 2*46 = 8).
constexpr float SPAWN_RADIUS_START = 100.0f;
constexpr float SPAWN_RADIUS_STEP = 2.0f;
constexpr float SPAWN_RADIUS_CLOSED = 10.0f;
constexpr float SPAWN_ANGLE_STEP = 0.05f;
// The starting angle is (r%1000)*0.00628, which ranges from 0 to about 6.27 radians, roughly one
// full turn.
constexpr int SPAWN_ANGLE_CHOICES = 1000;
constexpr float SPAWN_ANGLE_UNIT = 0.00628f;
constexpr int RING_ICONS = 8;
// Eight icons spaced a quarter of pi apart go once around the circle.
constexpr double RING_ICON_ANGLE = 0.7853982;  // a quarter of pi
constexpr int16_t RING_ICON_SIZE = 16;
constexpr int16_t PLODKIN_RING_ICON_X = 64;

constexpr float WALK_SPEED = 1.0f;
constexpr float LANDING_VEL_Y = 0.4f;
// Falling at velY of 20 or more counts toward the burn-up.
constexpr float FALL_CAP = 20.0f;
// The frame counter climbs each frame at the cap. Smoke is added on counts 21 to 80, and count 81
// ends the enemy.
constexpr int16_t BURN_SMOKE_FROM = 21;
constexpr int16_t BURN_UP_AT = 81;
constexpr int16_t BURN_ANIM_FRAMES = 5;
constexpr int16_t BURN_ANIM_DELAY = 4;
constexpr int16_t BURN_SMOKE_HALF = 16;

constexpr float PLAYER_BOX_BOTTOM = 25.0f;
constexpr int16_t STOMP_LANDING_ABOVE = 26;
constexpr int16_t CORPSE_SIZE = 32;

} // namespace

// The spawn point is searched using the box size members set by the base constructor. Both the
// exact and pixel positions start there.
MO_Plodkin::MO_Plodkin(gfxSprite *sprite, int16_t frames, int16_t animationSpeed, bool movingRight,
                       int16_t boxWidth, int16_t boxHeight, int16_t boxOffsetX, int16_t boxOffsetY)
    : IO_MovingObject(sprite, 0, 0, frames, animationSpeed, boxWidth, boxHeight, boxOffsetX, boxOffsetY, 0, 0,
                      -1, -1),
      spawnRadius(SPAWN_RADIUS_START),
      spawnAngle(static_cast<float>(GameRandom() % SPAWN_ANGLE_CHOICES) * SPAWN_ANGLE_UNIT),
      spawnIconX(PLODKIN_RING_ICON_X),
      killStyle(kill_plodkin),
      fallCapFrames(0)
{
    velX = movingRight ? WALK_SPEED : -WALK_SPEED;
    velY = 0.0f;
    landingVelY = LANDING_VEL_Y;
    inAir = true;
    movingObjectType = movingobject_plodkin;
    // While appearing, the enemy neither moves, hurts nor can be hurt. Only the ring is drawn.
    state = enemy_appearing;

    int16_t x = 0, y = 0;
    g_map.findspawnpoint(spawnarea_object, &x, &y, this->boxWidth, this->boxHeight, false);
    posX = x;
    posY = y;
    exactX = x;
    exactY = y;
}

void MO_Plodkin::update()
{
    if (state == enemy_appearing) {
        spawnRadius -= SPAWN_RADIUS_STEP;
        spawnAngle += SPAWN_ANGLE_STEP;
        if (spawnRadius < SPAWN_RADIUS_CLOSED)
            state = enemy_active;
    } else {
        // Remembers the start position, walks through the map, animates.
        IO_MovingObject::update();
    }

    // Falling at the cap for long (a bottomless column) burns the enemy up.
    if (velY < FALL_CAP) {
        // Any frame below the cap restarts the count, so burning needs 81 frames in a row at the
        // cap.
        fallCapFrames = 0;
        return;
    }
    if (++fallCapFrames >= BURN_UP_AT) {
        // The return skips the smoke for the frame in which the enemy ends.
        KillObjectMapHazard();
        return;
    }
    // Each puff is 32 wide and centred on the box.
    if (fallCapFrames >= BURN_SMOKE_FROM)
        eyecandyback.add(new EC_SingleAnimation(&spr_burnup, int16_t(posX + boxWidth / 2 - BURN_SMOKE_HALF),
                                                int16_t(posY + boxHeight / 2 - BURN_SMOKE_HALF), BURN_ANIM_FRAMES,
                                                BURN_ANIM_DELAY));
}

void MO_Plodkin::draw()
{
    if (state == enemy_active) {
        if (sprite)
            sprite->draw(int16_t(posX - boxOffsetX), int16_t(posY - boxOffsetY), frameSourceX, animationOffsetY,
                         frameWidth, frameHeight);
        return;
    }

    // The ring of icons closing onto the spawn point.
    for (int k = 0; k < RING_ICONS; k++) {
        const double angle = spawnAngle + k * RING_ICON_ANGLE;
        // Each icon is centred on a point spawnRadius away from the box centre. The 16-pixel icon
        // is shifted back by 8 on each axis.
        const int16_t x = int16_t(posX + boxWidth / 2 + int(spawnRadius * std::cos(angle)) - RING_ICON_SIZE / 2);
        const int16_t y = int16_t(posY + boxHeight / 2 + int(spawnRadius * std::sin(angle)) - RING_ICON_SIZE / 2);
        spr_awardsouls.draw(x, y, spawnIconX, 0, RING_ICON_SIZE, RING_ICON_SIZE);
    }
}

bool MO_Plodkin::collide(CPlayer *player)
{
    if (state != enemy_active)
        return false;

    // An invincible player kills the enemy for credit, is not hurt, and resets the hammer streak.
    if (player->invincible) {
        CreditEnemyKill(*player, killStyle);
        ifSoundOnPlay(sfx_kicksound);
        Die();
        game_values.hammerKillStreak = 0;
        return false;
    }

    // Came from above: the player's previous bottom was at or above our
    // previous top, and his box now reaches our top.
    if (player->prevY + PLAYER_BOX_BOTTOM <= prevY && player->posY + PLAYER_BOX_HEIGHT >= posY) {
        // A stomp kills the enemy through hittop and never harms the player.
        hittop(player);
        return false;
    }

    return PlainHazardDeath(*player);
}

void MO_Plodkin::collide(IO_MovingObject *object)
{
    // An appearing enemy ignores moving objects, so it neither dies nor removes projectiles.
    if (state != enemy_active || object->dead)
        return;
    if (!TakeKillingObject(*object, killStyle))
        return;
    ifSoundOnPlay(sfx_kicksound);
    Die();
    // The killing object finishes only after the enemy's own Die.
    FinishKillingObject(*object);
}

void MO_Plodkin::hittop(CPlayer *player)
{
    // Unlike the other kills, a stomp leaves game_values.hammerKillStreak as it is.
    BounceStomper(*player, int16_t(posY - STOMP_LANDING_ABOVE));
    dead = true;
    CreditEnemyKill(*player, killStyle);
    ifSoundOnPlay(sfx_mip);
    // The flat corpse is placed so its 32-high image ends at the bottom of the box.
    eyecandyback.add(new EC_Corpse(&spr_plodkindead, float(posX - boxOffsetX), float(posY + boxHeight - CORPSE_SIZE), 0));
}

void MO_Plodkin::Die()
{
    dead = true;
    // Here the whole spr_plodkindeadflying image falls, rather than one cell of it.
    AddFallingImage(spr_plodkindeadflying, posX, posY, 0, 0, int16_t(spr_plodkindeadflying.getWidth()),
                    int16_t(spr_plodkindeadflying.getHeight()));
}
