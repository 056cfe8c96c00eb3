// A player's weapon, walking-bomb form, star and stored-item slot: taking
// power-ups, the star timer, the stored-item ring and its effects, and the
// Turbo key's shots.

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "match/gamemode.h"
#include "match/playerswap.h"
#include "objects/carried/bomb.h"
#include "objects/carried/shell.h"
#include "objects/enemies/hazards.h"
#include "objects/objectcontainer.h"
#include "objects/projectiles/boomerang.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
// The stored item of each weapon, used when a newer weapon pushes it out.
const int16_t WEAPON_STORED_ITEM[] = {
    powerup_none,     powerup_fire,         powerup_hammer, powerup_feather,
    powerup_boomerang, powerup_sledgehammer, powerup_bomb,
};
// Codes above the last weapon are not weapons: the next ones index STORED_BY_CODE from 0, and
// codes 10 to 13 are shells.
constexpr int16_t LAST_WEAPON_CODE = weapon_bomb;
constexpr int16_t FIRST_SHELL_CODE = 10;
constexpr int16_t LAST_SHELL_CODE = 13;
// Shell codes are stored as code + 2, so code 11 becomes stored item 13.
constexpr int16_t SHELL_CODE_TO_ITEM = 2;
// DrawCape steps its animation when ++capeTimer reaches 4, so starting at 4 steps the cape on the
// first draw.
constexpr int16_t CAPE_START = 4;

// The star.
constexpr int16_t STAR_FRAMES = 581;
// The star lasts 581 updates; its colour column steps every 4 updates, slowing to every 7 after
// update 479, and cycles 0, 32, 64, 96.
constexpr int16_t STAR_COLOR_DELAY = 4;
constexpr int16_t STAR_SLOW_COLOR_DELAY = 7;
constexpr int16_t STAR_SLOW_AFTER = 479;
constexpr int16_t STAR_COLUMN = 32;
constexpr int16_t STAR_LAST_COLUMN = 96;

// The stored-item ring.
constexpr float RING_START_RADIUS = 100.0f;
// The radius shrinks by storedUseSpeed × 0.5 per update: at speed 4 it falls 2 each update from
// 100 and goes below zero on the 51st, when the item takes effect.
constexpr float RING_SHRINK_PER_SPEED = 0.5f;
constexpr float RING_TURN = 0.05f;
// A random start angle of 0 to 999 steps of 0.00628, just under one full turn.
constexpr int RING_ANGLE_STEPS = 1000;
constexpr float RING_ANGLE_STEP = 0.00628f;
// Holding down for more than 310 frames passes freeze = true to turnslowdownon.
constexpr int32_t CLOCK_FREEZE_HOLD = 310;
constexpr int16_t SHAKE_FRAMES = 20;
constexpr int16_t BARRAGE_FRAMES = 400;

// Two presses in a row before the release make a super kick.
constexpr int16_t SUPER_KICK_PRESSES = 2;

// Shots.
constexpr int16_t MAX_FIREBALLS = 2;
constexpr int16_t MAX_HAMMERS = 2;
constexpr int16_t MAX_BOMBS = 2;
constexpr int16_t BOOMERANG_Y = 4;
constexpr int16_t BOOMERANG_FRAMES = 4;
constexpr int16_t BOOMERANG_ANIMATION = 5;
constexpr float THROW_SPEED = 2.0f;
constexpr float THROW_RISE = -8.5f;
constexpr float TRIPLE_HAMMER_SPEED = 5.0f;
constexpr float BIG_FIREBALL_SPEED = 6.0f;
constexpr int16_t WALKING_BOMB_BLAST_X = 85;
constexpr int16_t WALKING_BOMB_BLAST_Y = 52;
constexpr int16_t EXPLOSION_FRAMES = 2;
constexpr int16_t EXPLOSION_ANIMATION = 4;

// Uses a newly taken weapon starts with; 0 for the bomb and anything unlisted.
int16_t WeaponUseLimit(int16_t weapon)
{
    switch (weapon) {
    case weapon_fire: return game_values.fireballLimit;
    case weapon_hammer:
    case weapon_sledgehammer: return game_values.hammerLimit;
    case weapon_feather: return game_values.featherLimit;
    case weapon_boomerang: return game_values.boomerangLimit;
    default: return 0;
    }
}

// The feather is not listed and gives weapon_none; useStoredItem handles it on its own.
int16_t WeaponOfStoredItem(int16_t item)
{
    switch (item) {
    case powerup_fire: return weapon_fire;
    case powerup_hammer: return weapon_hammer;
    case powerup_boomerang: return weapon_boomerang;
    case powerup_sledgehammer: return weapon_sledgehammer;
    case powerup_bomb: return weapon_bomb;
    default: return weapon_none;
    }
}

// Fills the shared shake fields of game_values for the player and his team, clearing shakeKills.
void StartShake(CPlayer &player, bool hitsAirborne)
{
    ifSoundOnPlay(sfx_thunder);
    game_values.shakeFrames = SHAKE_FRAMES;
    game_values.shakeHitsAirborne = hitsAirborne;
    game_values.shakePlayer = player.globalID;
    game_values.shakeKills = 0;
    game_values.shakeTeam = player.teamID;
}
}  // namespace

void CPlayer::puff()
{
    AddPlayerPuff(posX - PLAYER_FRAME_OFFSET_X, posY - PLAYER_FRAME_OFFSET_Y);
}

// Negative codes are ignored and 0 is the walking-bomb form. The weapon already held, or a
// non-weapon code, plays the store sound and fills the stored slot; a new weapon pushes the old
// one into the slot and resets the use limit.
void CPlayer::SetPowerup(short code)
{
    if (code < 0)
        return;

    int16_t &stored = game_values.storedPowerup[globalID];
    if (code == weapon || (walkingBomb && code == 0) || code > LAST_WEAPON_CODE) {
        ifSoundOnPlay(sfx_storepowerup);
        if (code == 0) {
            // Without a weapon this is the path too: store sound, no puff.
            if (walkingBomb)
                stored = powerup_fusekin;
            walkingBomb = true;
            return;
        }
        // Codes past 13 store nothing.
        if (code > LAST_WEAPON_CODE) {
            static const int16_t STORED_BY_CODE[] = {powerup_pow, powerup_mod, powerup_blastbolt};
            if (code < FIRST_SHELL_CODE)
                stored = STORED_BY_CODE[code - LAST_WEAPON_CODE - 1];
            else if (code <= LAST_SHELL_CODE)
                stored = static_cast<int16_t>(code + SHELL_CODE_TO_ITEM);
            return;
        }
        // The weapon already held: stored once more, and refilled below.
    } else if (code == 0) {
        ifSoundOnPlay(sfx_transform);
        puff();
        walkingBomb = true;
        return;
    } else if (code == weapon_feather) {
        ifSoundOnPlay(sfx_collectfeather);
        puff();
    } else {
        ifSoundOnPlay(sfx_collectpowerup);
    }

    // The pushed-out weapon overwrites whatever was stored; for the weapon already held, the same
    // item is stored and projectileLimit is refilled.
    if (weapon > weapon_none && weapon <= LAST_WEAPON_CODE)
        stored = WEAPON_STORED_ITEM[weapon];
    weapon = code;
    projectileLimit = WeaponUseLimit(code);
    if (code == weapon_feather)
        capeTimer = CAPE_START;
}

// Each shot spends one use: from 1 the limit hits 0, the weapon is lost and the power-down sound
// plays.
void CPlayer::DecreaseProjectileLimit()
{
    if (--projectileLimit <= 0) {
        weapon = weapon_none;
        projectileLimit = 0;
        ifSoundOnPlay(sfx_powerdown);
    }
}

// Any shield ends, the star counters restart, and unless the match is over
// game_values.playerInvincible is set.
void CPlayer::makeinvincible()
{
    invincible = true;
    shield = false;
    shieldTimer = 0;
    invincibleTimer = starColumnX = starColumnTimer = 0;
    if (game_values.soundOn)
        sfx_invinciblemusic.stop();
    if (!game_values.gameMode->gameOver) {
        game_values.playerInvincible = true;
        // The match loop plays the invincibility tune in its place.
        if (game_values.musicOn && game_values.soundOn)
            backgroundmusic[0].stop();
    }
}

void CPlayer::turnslowdownon(bool freeze)
{
    game_values.clockFreeze = freeze;
    game_values.clockTeam = teamID;
    game_values.clockFrames = 0;
}

// Pickup needs mayPickUp, which updateTurboKey sets only while Turbo is held with empty hands;
// clearing it here allows one item per press.
bool CPlayer::AcceptItem(MO_CarriedObject *object)
{
    if (!mayPickUp || statueTimer != 0)
        return false;
    carriedItem = object;
    mayPickUp = false;
    return true;
}

void CPlayer::updateStarTimer()
{
    if (!invincible)
        return;

    const int16_t delay = invincibleTimer > STAR_SLOW_AFTER ? STAR_SLOW_COLOR_DELAY : STAR_COLOR_DELAY;
    if (++starColumnTimer >= delay) {
        starColumnTimer = 0;
        starColumnX = starColumnX >= STAR_LAST_COLUMN ? 0 : starColumnX + STAR_COLUMN;
    }
    if (++invincibleTimer >= STAR_FRAMES) {
        invincible = false;
        starColumnX = starColumnTimer = invincibleTimer = 0;
    }
}

// Starts the ring from the stored slot; nothing happens while frozen, as a statue, or while a ring
// is still running, and the slot empties at once.
void CPlayer::updateUseItemKey()
{
    if (!keyHeld(gamekey_useitem))
        return;
    // A running ring keeps its item: a new one starts only once it closed.
    if (isFrozen() || statueTimer != 0 || itemInUse != powerup_none)
        return;

    int16_t &stored = game_values.storedPowerup[globalID];
    if (stored == powerup_none)
        return;

    itemInUse = stored;
    stored = powerup_none;
    itemRingRadius = RING_START_RADIUS;
    itemRingAngle = (GameRandom() % RING_ANGLE_STEPS) * RING_ANGLE_STEP;
    ifSoundOnPlay(sfx_storedpowerupsound);
}

// itemInUse is cleared before useStoredItem, so the ring stops drawing and a new item can start
// even if the effect stores another item.
void CPlayer::updateItemRing()
{
    if (itemInUse < 0)
        return;

    itemRingRadius -= game_values.storedUseSpeed * RING_SHRINK_PER_SPEED;
    itemRingAngle += RING_TURN;
    if (itemRingRadius >= 0.0f)
        return;

    const int16_t item = itemInUse;
    itemInUse = powerup_none;
    useStoredItem(item);
}

void CPlayer::useStoredItem(int16_t item)
{
    switch (item) {
    case powerup_extralife1:
    case powerup_extralife2:
    case powerup_extralife3:
    case powerup_extralife5: {
        // Indexed by distance from powerup_extralife1, so the four life items must be consecutive
        // values in this order.
        static const int16_t LIVES[] = {1, 2, 3, 5};
        game_values.gameMode->playerextraguy(*this, LIVES[item - powerup_extralife1]);
        ifSoundOnPlay(sfx_extraguysound);
        break;
    }
    case powerup_fire:
    case powerup_hammer:
    case powerup_boomerang:
    case powerup_sledgehammer:
    case powerup_bomb: {
        // The weapon held so far is lost, not stored.
        weapon = weapon_none;
        SetPowerup(WeaponOfStoredItem(item));
        break;
    }
    // Set directly rather than through SetPowerup, so the old weapon is lost here too.
    case powerup_feather:
        puff();
        ifSoundOnPlay(sfx_collectfeather);
        weapon = weapon_feather;
        projectileLimit = game_values.featherLimit;
        capeTimer = CAPE_START;
        break;
    case powerup_star:
        makeinvincible();
        break;
    case powerup_clock:
        turnslowdownon(downHeldFrames > CLOCK_FREEZE_HOLD);
        break;
    case powerup_fusekin:
        puff();
        ifSoundOnPlay(sfx_transform);
        walkingBomb = true;
        break;
    case powerup_pow:
        StartShake(*this, false);
        break;
    case powerup_mod:
        StartShake(*this, true);
        break;
    case powerup_blastbolt:
        game_values.blastboltBarrageFrames[globalID] = BARRAGE_FRAMES;
        game_values.blastboltBarrageDelay[globalID] = 0;
        // The homing choice is handed to the barrage and used up.
        game_values.blastboltBarrageHoming[globalID] = homingBlastbolts;
        homingBlastbolts = false;
        break;
    case powerup_mysterymushroom:
        SwapPlayers(localID);
        break;
    case powerup_fizzlet:
        LaunchPlayerLavaBalls(*this);
        break;
    case powerup_shell0:
    case powerup_shell1:
    case powerup_shell2:
    case powerup_shell3:
        // Shell items map to indices 0 to 3 counted from powerup_shell0.
        GiveNewShell(this, static_cast<int16_t>(item - powerup_shell0));
        break;
    default:
        // Poison and the spare statue suit do nothing.
        break;
    }
}

// Releasing Turbo unlocks firing, ends pickup and lets go of the carried item; holding it allows
// pickup only with empty hands and fires at most once per press.
void CPlayer::updateTurboKey()
{
    if (isFrozen())
        return;

    if (!keyHeld(gamekey_turbo)) {
        lockFire = false;
        mayPickUp = false;
        releaseCarriedItem();
        return;
    }

    mayPickUp = carriedItem == nullptr;
    if (lockFire)
        return;

    if (walkingBomb)
        explodeWalkingBomb();
    else if (weapon == weapon_fire)
        shootFireball();
    else if (weapon == weapon_hammer)
        throwHammer();
    else if (weapon == weapon_sledgehammer)
        throwSledgeHammer();
    else if (weapon == weapon_boomerang)
        throwBoomerang();
    else if (weapon == weapon_bomb)
        placeBomb();

    // Even when nothing could be fired, Turbo must be released first.
    lockFire = true;
}

void CPlayer::releaseCarriedItem()
{
    if (!carriedItem)
        return;

    // Holding down drops the item; otherwise it is kicked, as a super kick once
    // superKickPressCount reaches 2, with shells and throw blocks first moved to the owner.
    if (keyHeld(gamekey_down)) {
        carriedItem->Drop();
    } else {
        const int32_t kind = carriedItem->movingObjectType;
        if (kind == movingobject_shell || kind == movingobject_throwblock)
            carriedItem->MoveToOwner();
        carriedItem->Kick(superKickPressCount >= SUPER_KICK_PRESSES);
    }
    carriedItem = nullptr;
}

void CPlayer::explodeWalkingBomb()
{
    walkingBomb = false;
    // The super form places a normal player bomb instead of exploding; either way the walking-bomb
    // form ends.
    if (superFusekin) {
        superFusekin = false;
        PlacePlayerBomb(*this);
        puff();
        ifSoundOnPlay(sfx_transform);
        return;
    }
    // The blast's top left lies 85 pixels left of and 52 above posX, posY.
    objectsfront.add(new OMO_Explosion(&spr_explosion, posX - WALKING_BOMB_BLAST_X,
                                       posY - WALKING_BOMB_BLAST_Y, EXPLOSION_FRAMES,
                                       EXPLOSION_ANIMATION, globalID, teamID));
    ifSoundOnPlay(sfx_fusekinsound);
}

// A fireball needs fewer than 2 of the player's shots in play; a fireballLimit of 0 means
// unlimited, otherwise each shot spends one use.
void CPlayer::shootFireball()
{
    if (projectiles[globalID] >= MAX_FIREBALLS)
        return;

    if (game_values.fireballLimit == 0 || projectileLimit > 0) {
        // Either zenko flag fires the big fireball in that flag's direction rather than the facing
        // one; this method leaves the flags set.
        if (zenkoFireballLeft || zenkoFireballRight) {
            const bool right = !zenkoFireballLeft;
            LaunchShot(objectsfront,
                       new MO_SuperFireball(&spr_superfireball, right ? posX + 9 : posX - 19,
                                            posY - 4, 4, right ? BIG_FIREBALL_SPEED : -BIG_FIREBALL_SPEED,
                                            0.0f, 4, globalID, teamID, colorID));
            ifSoundOnPlay(sfx_spit);
        } else {
            LaunchShot(objectcollisionitems,
                       new MO_Fireball(&spr_fireball, posX + 6, posY, 4, IsPlayerFacingRight(), 5,
                                       globalID, teamID, colorID));
            ifSoundOnPlay(sfx_fireball);
        }
    }
    if (game_values.fireballLimit > 0)
        DecreaseProjectileLimit();
}

void CPlayer::throwHammer()
{
    if (projectiles[globalID] >= MAX_HAMMERS || hammerCooldown != 0)
        return;

    if (game_values.hammerLimit == 0 || projectileLimit > 0) {
        const bool right = IsPlayerFacingRight();
        // The super throw sends three hammers rising -1, 0 and 1 at once, clears both flags and
        // still spends only one use.
        if (superHammerLeft || superHammerRight) {
            superHammerLeft = superHammerRight = false;
            static const float TRIPLE_RISE[] = {-1.0f, 0.0f, 1.0f};
            for (float rise : TRIPLE_RISE)
                LaunchShot(objectsfront,
                           new MO_Hammer(&spr_hammer, posX + 6, posY, 6,
                                         right ? TRIPLE_HAMMER_SPEED : -TRIPLE_HAMMER_SPEED, rise, 5,
                                         globalID, teamID, colorID, true));
        } else {
            LaunchShot(objectsfront,
                       new MO_Hammer(&spr_hammer, right ? posX + 8 : posX - 14, posY, 6,
                                     right ? velX + THROW_SPEED : velX - THROW_SPEED, THROW_RISE, 5,
                                     globalID, teamID, colorID, false));
        }
        // Another throw needs hammerCooldown back at 0.
        hammerCooldown = game_values.hammerDelay;
        ifSoundOnPlay(sfx_fireball);
    }
    if (game_values.hammerLimit > 0)
        DecreaseProjectileLimit();
}

void CPlayer::throwSledgeHammer()
{
    // A sledge hammer needs none of the player's shots in play, not just fewer than 2.
    if (projectiles[globalID] != 0 || hammerCooldown != 0)
        return;

    if (game_values.hammerLimit == 0 || projectileLimit > 0) {
        const bool right = IsPlayerFacingRight();
        LaunchShot(objectsfront,
                   new MO_SledgeHammer(&spr_sledgehammer, right ? posX + 8 : posX - 18, posY, 8,
                                       right ? velX + THROW_SPEED : velX - THROW_SPEED, THROW_RISE,
                                       5, globalID, teamID, colorID, superSledgeHammer));
        hammerCooldown = game_values.hammerDelay;
        superSledgeHammer = false;
        ifSoundOnPlay(sfx_fireball);
    }
    if (game_values.hammerLimit > 0)
        DecreaseProjectileLimit();
}

// Bombs spend no uses; the sound plays only when PlacePlayerBomb reports success.
void CPlayer::placeBomb()
{
    if (projectiles[globalID] >= MAX_BOMBS)
        return;
    if (PlacePlayerBomb(*this))
        ifSoundOnPlay(sfx_fireball);
}

void CPlayer::throwBoomerang()
{
    if (projectiles[globalID] != 0)
        return;

    if (game_values.boomerangLimit == 0 || projectileLimit > 0) {
        const bool launched =
            LaunchShot(objectsfront, new MO_Boomerang(&spr_boomerang, posX, static_cast<int16_t>(posY - BOOMERANG_Y),
                                                      BOOMERANG_FRAMES, IsPlayerFacingRight(), BOOMERANG_ANIMATION,
                                                      globalID, teamID, colorID, superBoomerang));
        // The detonate flag is set only when the super boomerang was actually launched, but the
        // super state is spent either way.
        if (launched && superBoomerang)
            game_values.boomerangDetonate[globalID] = 1;
        superBoomerang = false;
    }
    if (game_values.boomerangLimit > 0)
        DecreaseProjectileLimit();
}
