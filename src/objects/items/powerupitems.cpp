// The block items: what each fixes at construction (speed, bounce, kind)
// and what its touch does to the player.

#include "engine/eyecandy.h"
#include "engine/eyecandy_awards.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "match/gamemode.h"
#include "match/playerswap.h"
#include "objects/items/powerups.h"
#include "objects/objecteffects.h"
#include "player/player_effects.h"
#include "player/player.h"

namespace {
// Side speed of the items that walk out of their block: poison, star and mystery mushroom.
constexpr float WALKING_ITEM_SPEED = 2.0f;
// The star's landing speed is negative, so it hops on landing instead of settling at 0.4.
constexpr float STAR_HOP_SPEED = -8.1f;

constexpr int16_t RAKKUN_BOX = 30;
constexpr int16_t RAKKUN_BOX_OFFSET = 1;
// With one frame and this speed, the animation effectively never steps.
constexpr int16_t STILL_ANIMATION = 32000;

// The floating life icon of the extra-life items.
constexpr int16_t LIFE_ICON_WIDTH = 38;
constexpr int16_t LIFE_ICON_HEIGHT = 16;
constexpr int16_t LIFE_ICON_FIVE_ROW = 48;
// LIFE_ICON_FRAMES and LIFE_ICON_RISE are passed to the floating icon with the player's position.
constexpr int16_t LIFE_ICON_FRAMES = 62;
constexpr float LIFE_ICON_RISE = -1.5f;

float SideSpeed(bool moveRight, float speed)
{
    return moveRight ? speed : -speed;
}

// Puts an item into the player's stored-item slot, replacing what was there.
void StoreItem(CPlayer *player, int16_t item)
{
    game_values.storedPowerup[player->globalID] = item;
    ifSoundOnPlay(sfx_storepowerup);
}

void PlayerPuff(CPlayer *player)
{
    AddPlayerPuff(player->posX - PLAYER_FRAME_OFFSET_X, player->posY - PLAYER_FRAME_OFFSET_Y);
}
}  // namespace

// Forwards every PU_ITEM_ARGS value except moveRight, which each item applies itself.
#define PU_ITEM_BASE                                                                           \
    MO_Powerup(sprite, x, y, frameCount, animationSpeed, boxWidth, boxHeight, boxOffsetX,      \
               boxOffsetY)

PU_PoisonPowerup::PU_PoisonPowerup(PU_ITEM_ARGS) : PU_ITEM_BASE
{
    velX = SideSpeed(moveRight, WALKING_ITEM_SPEED);
    movingObjectType = movingobject_poisonpowerup;
}

bool PU_PoisonPowerup::collide(CPlayer *player)
{
    // An invincible player destroys the poison unharmed.
    if (player->invincible) {
        dead = true;
        return false;
    }
    // A shield leaves the poison where it is, to be touched again later.
    if (player->shield)
        return false;

    // This is the only item touch here that returns true, after killing the player without credit.
    KillPlayerUncredited(*player);
    dead = true;
    return true;
}

PU_ExtraGuyPowerup::PU_ExtraGuyPowerup(PU_ITEM_ARGS, int16_t lifeCount)
    : PU_ITEM_BASE, lifeCount(lifeCount)
{
    // Side speed grows with the lives given: 1 life moves at 2.0, 5 lives at 6.0.
    velX = moveRight ? lifeCount + 1.0f : -(1.0f + lifeCount);
}

bool PU_ExtraGuyPowerup::collide(CPlayer *player)
{
    game_values.gameMode->playerextraguy(*player, lifeCount);
    ifSoundOnPlay(sfx_extraguysound);

    // The icon sheet has rows for 1, 2 and 3 lives, then the row for 5.
    const int16_t row = lifeCount == 5 ? LIFE_ICON_FIVE_ROW : (lifeCount - 1) * LIFE_ICON_HEIGHT;
    eyecandyfront.add(new EC_FloatingObject(&spr_extralife, player->posX - 8, player->posY - 16,
                                            0.0f, LIFE_ICON_RISE, LIFE_ICON_FRAMES,
                                            player->colorID * LIFE_ICON_WIDTH, row,
                                            LIFE_ICON_WIDTH, LIFE_ICON_HEIGHT));
    dead = true;
    return false;
}

PU_FirePowerup::PU_FirePowerup(PU_ITEM_ARGS) : PU_ITEM_BASE {}

bool PU_FirePowerup::collide(CPlayer *player)
{
    // Only sets the weapon, with no sound or puff of its own.
    player->SetPowerup(weapon_fire);
    dead = true;
    return false;
}

PU_StarPowerup::PU_StarPowerup(PU_ITEM_ARGS) : PU_ITEM_BASE
{
    velX = SideSpeed(moveRight, WALKING_ITEM_SPEED);
    landingVelY = STAR_HOP_SPEED;
}

bool PU_StarPowerup::collide(CPlayer *player)
{
    dead = true;
    // A player already invincible banks the star in the stored slot instead of restarting it.
    if (player->invincible)
        StoreItem(player, powerup_star);
    else
        player->makeinvincible();
    return false;
}

PU_ClockPowerup::PU_ClockPowerup(PU_ITEM_ARGS) : PU_ITEM_BASE {}

bool PU_ClockPowerup::collide(CPlayer *player)
{
    dead = true;
    StoreItem(player, powerup_clock);
    return false;
}

PU_FusekinPowerup::PU_FusekinPowerup(PU_ITEM_ARGS) : PU_ITEM_BASE {}

bool PU_FusekinPowerup::collide(CPlayer *player)
{
    dead = true;
    // A player already walking as a bomb banks this item instead.
    if (player->walkingBomb) {
        StoreItem(player, powerup_fusekin);
    } else {
        PlayerPuff(player);
        ifSoundOnPlay(sfx_transform);
        player->walkingBomb = true;
    }
    return false;
}

PU_PowPowerup::PU_PowPowerup(PU_ITEM_ARGS) : PU_ITEM_BASE {}

bool PU_PowPowerup::collide(CPlayer *player)
{
    dead = true;
    StoreItem(player, powerup_pow);
    return false;
}

PU_BlastboltPowerup::PU_BlastboltPowerup(PU_ITEM_ARGS) : PU_ITEM_BASE {}

bool PU_BlastboltPowerup::collide(CPlayer *player)
{
    dead = true;
    StoreItem(player, powerup_blastbolt);
    return false;
}

PU_HammerPowerup::PU_HammerPowerup(PU_ITEM_ARGS) : PU_ITEM_BASE {}

bool PU_HammerPowerup::collide(CPlayer *player)
{
    player->SetPowerup(weapon_hammer);
    dead = true;
    return false;
}

PU_ModPowerup::PU_ModPowerup(PU_ITEM_ARGS) : PU_ITEM_BASE {}

bool PU_ModPowerup::collide(CPlayer *player)
{
    dead = true;
    StoreItem(player, powerup_mod);
    return false;
}

PU_MysteryMushroomPowerup::PU_MysteryMushroomPowerup(PU_ITEM_ARGS) : PU_ITEM_BASE
{
    velX = SideSpeed(moveRight, WALKING_ITEM_SPEED);
    movingObjectType = movingobject_mysterymushroompowerup;
}

bool PU_MysteryMushroomPowerup::collide(CPlayer *player)
{
    // dead is set before the swap, since the swap's deletion of dead items must include this one.
    dead = true;
    // A swap deletes the dead items at once, this one included: touch
    // nothing of it afterwards.
    if (SwapPlayers(player->localID))
        return false;

    PlayerPuff(player);
    ifSoundOnPlay(sfx_spit);
    return false;
}

PU_BoomerangPowerup::PU_BoomerangPowerup(PU_ITEM_ARGS) : PU_ITEM_BASE {}

bool PU_BoomerangPowerup::collide(CPlayer *player)
{
    player->SetPowerup(weapon_boomerang);
    dead = true;
    return false;
}

// One frame, a 30 by 30 box offset 1 pixel on each side.
PU_Rakkun::PU_Rakkun(int16_t x, int16_t y)
    : MO_Powerup(&spr_rakkun, x, y, 1, STILL_ANIMATION, RAKKUN_BOX, RAKKUN_BOX, RAKKUN_BOX_OFFSET,
                 RAKKUN_BOX_OFFSET)
{
}

bool PU_Rakkun::collide(CPlayer *player)
{
    dead = true;
    // A second statue suit goes to the stored slot instead.
    if (player->hasStatueSuit) {
        StoreItem(player, powerup_rakkun);
    } else {
        ifSoundOnPlay(sfx_collectpowerup);
        player->hasStatueSuit = true;
    }
    return false;
}
