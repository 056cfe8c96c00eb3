// CO_Shell: rising, resting, held and sliding shells, their player and
// object contacts and the rules by which each kind breaks.

#include "objects/carried/shell.h"

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "match/matchservices.h"
#include "objects/carried/throwblock.h"
#include "objects/objectcontainer.h"
#include "objects/objecteffects.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t SHELL_FRAMES = 4;
constexpr int16_t SHELL_ANIMATION_SPEED = 4;
constexpr int16_t SHELL_SIZE = 32;
constexpr int16_t SHELL_BOX_WIDTH = 30, SHELL_BOX_HEIGHT = 20;
constexpr int16_t SHELL_BOX_X = 1, SHELL_BOX_Y = 11;

constexpr int16_t RISE_HEIGHT = 20;
constexpr float RISE_SPEED = 2.0f;
constexpr float RESTING_VEL_Y = 0.4f;

constexpr float KICK_SPEED = 5.0f;
constexpr float SUPER_KICK_SPEED = 10.0f;
constexpr int16_t STOMP_GUARD_FRAMES = 10;
// Used as GameRandom() % 5 == 0 for held shells whose kind does not always break on a held kill.
constexpr int16_t HELD_BREAK_CHANCE = 5;  // one in five without the flag

// Where a dropped shell is put beside its carrier, and the height at which
// one dropped into a wall breaks.
constexpr int16_t DROP_RIGHT_X = 23;
constexpr int16_t DROP_LEFT_X = -33;
constexpr int16_t HOLD_DY = -7;

// The falling remains of a broken shell.
constexpr float DEAD_SPEED_FACTOR = -0.25f;
constexpr float DEAD_RISE = -4.5f;

// The toward test compares the player's centre with the shell's.
constexpr int16_t PLAYER_CENTRE_X = 11;

// One row of flags per kind, indexed by the shell kind; OfKind copies them into the shell.
constexpr ShellKindFlags KIND_FLAGS[NUM_SHELL_KINDS] = {
    {true, true, true, false},
    {false, true, true, false},
    {false, false, true, true},
    {false, true, false, false},
};
}  // namespace

ShellKindFlags ShellFlagsOfKind(int16_t kind)
{
    // An out-of-range kind, such as -1 or NUM_SHELL_KINDS, gets row 0's flags.
    return KIND_FLAGS[kind >= 0 && kind < NUM_SHELL_KINDS ? kind : 0];
}

CO_Shell::CO_Shell(int16_t kind, int16_t x, int16_t y, bool breaksOnMovingKill, bool breaksOnHeldKill,
                   bool breaksOnProjectile, bool spiked)
    : MO_CarriedObject(&spr_shell, x, y, SHELL_FRAMES, SHELL_ANIMATION_SPEED, SHELL_BOX_WIDTH,
                       SHELL_BOX_HEIGHT, SHELL_BOX_X, SHELL_BOX_Y, 0, static_cast<int16_t>(kind * SHELL_SIZE),
                       SHELL_SIZE, SHELL_SIZE),
      shellKind(kind),
      riseTargetY(static_cast<int16_t>(y - RISE_HEIGHT)),
      breaksOnMovingKill(breaksOnMovingKill),
      breaksOnHeldKill(breaksOnHeldKill),
      breaksOnProjectile(breaksOnProjectile),
      spiked(spiked),
      kindRowY(static_cast<int16_t>(kind * SHELL_SIZE))
{
    movingObjectType = movingobject_shell;
    state = shell_emerging;
    // Hidden in the block, one frame below its resting place.
    exactY = static_cast<float>(riseTargetY + SHELL_SIZE);
}

CO_Shell *CO_Shell::OfKind(int16_t kind, int16_t x, int16_t y)
{
    const ShellKindFlags f = ShellFlagsOfKind(kind);
    return new CO_Shell(kind, x, y, f.breaksOnMovingKill, f.breaksOnHeldKill, f.breaksOnProjectile, f.spiked);
}

bool CO_Shell::MovesToward(const CPlayer &player) const
{
    // Compares the player's centre, across the wrap, with the shell's centre. Player centre 100
    // against shell centre 116 counts as toward only while velX is negative.
    const int p = WrappedPlayerX(player) + PLAYER_CENTRE_X;
    const int s = posX + frameWidth / 2;
    return (p < s && velX < 0.0f) || (p >= s && velX > 0.0f);
}

void CO_Shell::update()
{
    // A lifetime of 0 or less means moving shells never expire. Otherwise frames are counted only
    // while moving, and the count restarts whenever the shell stops.
    if (state == shell_moving && game_values.shellLifetime > 0) {
        if (++movingFrames >= game_values.shellLifetime) {
            AddPuff(posX, posY, PICKUP_PUFF_DELAY);
            dead = true;
            ifSoundOnPlay(sfx_kicksound);
            ReleaseFromOwner();
            return;
        }
    } else if (state != shell_moving) {
        movingFrames = 0;
    }

    // The shell rises 2 pixels a frame, so from 112 to 80 it takes 16 frames. It then snaps to
    // exactly 80 and rests.
    if (state == shell_emerging) {
        exactY -= RISE_SPEED;
        posY = ObjectPixelY(exactY);
        if (exactY <= riseTargetY) {
            state = shell_resting;
            velY = RESTING_VEL_Y;
            exactY = riseTargetY;
            posY = ObjectPixelY(exactY);
        }
        return;
    }

    // The timers only tick once the shell has emerged.
    if (stompGuardTimer > 0)
        stompGuardTimer--;
    if (bounceEffectTimer > 0)
        bounceEffectTimer--;

    if (state == shell_held) {
        MoveToOwner();
        // A held shell is kept marked as in the air.
        inAir = true;
        return;
    }
    // Unlike the base moveLoose, no friction is applied, so a kicked shell keeps its speed until
    // something stops it.
    prevX = exactX;
    prevY = exactY;
    collision_detection_map();
    animate();
}

void CO_Shell::draw()
{
    switch (state) {
    case shell_emerging: {
        // Grows out of the block as it rises.
        const int16_t h = static_cast<int16_t>(riseTargetY + frameHeight - exactY);
        if (h > 0 && sprite)
            sprite->draw(static_cast<int16_t>(posX - boxOffsetX), static_cast<int16_t>(posY - boxOffsetY), 0,
                         kindRowY, frameWidth, h);
        return;
    }
    case shell_held:
        // A held shell that has lost its carrier draws nothing.
        if (!owner)
            return;
        drawCarried(0, kindRowY);
        return;
    case shell_resting: drawCarried(0, kindRowY); return;
    default: drawCarried(frameSourceX, kindRowY); return;
    }
}

bool CO_Shell::collide(CPlayer *player)
{
    // An invincible player breaks an emerging or resting shell, a moving shell that comes toward
    // him, and a shell held by someone else.
    if (player->invincible) {
        if (state == shell_emerging || state == shell_resting) {
            Die();
            return false;
        }
        if (state == shell_moving && MovesToward(*player)) {
            Die();
            return false;
        }
        if (state == shell_held && player != owner) {
            Die();
            return false;
        }
    }
    // A statue has no contact with the shell at all.
    if (player->statueTimer != 0)
        return false;

    // Decides between the stomp rules and the side-contact rules by where the player's bottom was
    // last frame.
    if (PlayerCameFromAbove(*player, posY))
        return HitTop(player);
    return HitOther(player);
}

bool CO_Shell::HitTop(CPlayer *player)
{
    if (player->invincible) {
        Die();
        superKicked = false;
        return false;
    }
    // A spiked shell kills a stomper in every state unless he is invincible.
    if (spiked) {
        KillPlayer(player);
        return false;
    }

    switch (state) {
    case shell_resting: {
        // The stomp kicks the shell away from the stomper, credited to him.
        owner = player;
        Kick(false);
        superKicked = false;
        velX = player->posX + PLAYER_CENTRE_X < posX + frameWidth / 2 ? KICK_SPEED : -KICK_SPEED;
        // The 10-frame guard stops the same stomp, in the next frames, from halting the shell it
        // just kicked.
        stompGuardTimer = STOMP_GUARD_FRAMES;
        break;
    }
    case shell_moving:
        // A stomp on a moving shell stops it, leaves it unowned and resets its run of kills.
        if (stompGuardTimer != 0)
            break;
        superKicked = false;
        state = shell_resting;
        owner = nullptr;
        velX = 0.0f;
        ifSoundOnPlay(sfx_kicksound);
        setPlayerOnTop(player);
        movingKillCount = 0;
        break;
    case shell_held:
        // Ignored for the carrier himself and for a teammate unless friendly fire is on.
        if (!owner || player == owner || (!game_values.friendlyFire && player->teamID == owner->teamID))
            break;
        // Knocked out of the carrier's hands, still credited to him.
        owner->carriedItem = nullptr;
        // Kick reads owner, so the kick stays credited to the carrier.
        Kick(false);
        setPlayerOnTop(player);
        superKicked = false;
        break;
    default: break;
    }
    return false;
}

bool CO_Shell::HitOther(CPlayer *player)
{
    switch (state) {
    case shell_resting:
        if (owner)
            return false;
        // A resting shell is picked up when the player takes it. Otherwise it is kicked away from
        // him.
        if (player->AcceptItem(this)) {
            state = shell_held;
            kickerID = player->globalID;
            owner = player;
        } else {
            pushAwayFrom(player);
        }
        return false;
    // A moving shell kills only a player it travels toward; one it is moving away from passes
    // harmlessly.
    case shell_moving: return MovesToward(*player) ? KillPlayer(player) : false;
    case shell_held:
        // A held shell kills anyone other than its carrier, except teammates while friendly fire
        // is off. The kill is credited to the carrier.
        if (owner && player != owner && (game_values.friendlyFire || player->teamID != owner->teamID)) {
            kickerID = owner->globalID;
            return KillPlayer(player);
        }
        return false;
    default: return false;
    }
}

void CO_Shell::pushAwayFrom(CPlayer *player)
{
    owner = player;
    // With owner set, Kick credits this player. The facing-based speed is then replaced by a push
    // away from the player's side.
    Kick(false);
    // Away from the player's side, across the wrap.
    const int p = WrappedPlayerX(*player) + PLAYER_CENTRE_X;
    velX = p < posX + frameWidth / 2 ? KICK_SPEED : -KICK_SPEED;
}

bool CO_Shell::KillPlayer(CPlayer *victim)
{
    // Returns false here so the caller knows no one died.
    if (victim->shield || victim->invincible)
        return false;

    // The shell may break first. Die leaves state untouched, so AddMovingKill still sees a moving
    // shell.
    CheckAndDie();

    if (CPlayer *killer = KillForKicker(*victim, kickerID, kill_shell))
        AddMovingKill(killer);
    return true;
}

void CO_Shell::AddMovingKill(CPlayer *killer)
{
    if (state != shell_moving || game_values.awardStyle == 0 || !killer)
        return;
    // The second kill of a slide brings the award. Stomps and Die reset the count.
    if (++movingKillCount >= 2)
        killer->AddKillsInRowInAirAward();
}

void CO_Shell::CheckAndDie()
{
    if (breaksOnMovingKill && state == shell_moving) {
        Die();
    } else if (state == shell_held) {
        // A held shell breaks on a kill always when its kind says so, else on a one-in-five draw.
        if (breaksOnHeldKill || GameRandom() % HELD_BREAK_CHANCE == 0)
            Die();
    }
}

void CO_Shell::Die()
{
    // The remains fall back against the motion at a quarter of the speed, starting with an upward
    // speed of 4.5.
    eyecandyfront.add(new EC_FallingObject(&spr_shelldead, posX, posY, velX * DEAD_SPEED_FACTOR, DEAD_RISE, 1, 0,
                                           static_cast<int16_t>(shellKind * SHELL_SIZE), 0, SHELL_SIZE,
                                           SHELL_SIZE));
    dead = true;
    ifSoundOnPlay(sfx_kicksound);
    movingKillCount = 0;
    ReleaseFromOwner();
}

void CO_Shell::SideBounce()
{
    // Only a moving shell shows the puff, and only once the guard has run out.
    if (state == shell_moving && bounceEffectTimer == 0)
        showWallBounce(bounceEffectTimer);
}

void CO_Shell::collide(IO_MovingObject *other)
{
    // Nothing collides with a dead object or with a shell whose carrier is warping.
    if (other->dead || (owner && owner->state > player_ready))
        return;

    removeifprojectile(other, false, false);

    const int32_t kind = other->movingObjectType;
    if (IsShot(kind)) {
        if (breaksOnProjectile)
            Die();
    } else if (kind == movingobject_shell) {
        CO_Shell *shell = static_cast<CO_Shell *>(other);
        // A shell that breaks on moving kills or is resting counts as fragile. If both or neither
        // are fragile both break; otherwise only the fragile one does.
        const bool thisFragile = breaksOnMovingKill || state == shell_resting;
        const bool otherFragile = shell->breaksOnMovingKill || shell->state == shell_resting;
        if (thisFragile || !otherFragile)
            Die();
        if (otherFragile || !thisFragile)
            shell->Die();
    } else if (kind == movingobject_throwblock) {
        // A shell and a throw block always break each other.
        Die();
        static_cast<CO_ThrowBlock *>(other)->Die();
    }
}

void CO_Shell::Kick(bool superKick)
{
    float speed = KICK_SPEED;
    if (superKick) {
        speed = SUPER_KICK_SPEED;
        superKicked = true;
        ifSoundOnPlay(sfx_cannon);
    }
    // Without a carrier the sign is -1, so the shell moves left; a super kick moves at 10 instead
    // of 5.
    velX = speed * ownerFacingSign();
    if (owner)
        kickerID = owner->globalID;
    state = shell_moving;
    velY = 0.0f;
    // The carrier clears his own link.
    owner = nullptr;

    // The side check returns true when the shell overlaps a wall; it then breaks instead of
    // moving.
    if (collision_detection_checksides())
        Die();  // kicked while pressed against a wall
    else
        ifSoundOnPlay(sfx_kicksound);
}

void CO_Shell::Drop()
{
    if (!owner)
        return;
    CPlayer *carrier = owner;
    carrier->carriedItem = nullptr;
    const int16_t besideX =
        static_cast<int16_t>(carrier->posX + (carrier->IsPlayerFacingRight() ? DROP_RIGHT_X : DROP_LEFT_X));
    posX = besideX;
    exactX = besideX;

    if (!collision_detection_checksides()) {
        state = shell_resting;
        owner = nullptr;
        return;
    }
    // Dropped into a wall: it breaks where it was put.
    posX = besideX;
    exactX = besideX;
    posY = static_cast<int16_t>(carrier->posY + boxOffsetY + HOLD_DY);
    exactY = posY;
    Die();
}

bool CO_Shell::UsedAsStoredPowerup(CPlayer *player)
{
    owner = player;
    // The shell is placed in the player's hands before AcceptItem, so a refused shell is kicked
    // from there, credited to him.
    MoveToOwner();
    if (player->AcceptItem(this)) {
        // Credited to the holder, as a shell picked up from the ground.
        state = shell_held;
        kickerID = player->globalID;
        return true;
    }
    Kick(false);
    return false;
}

bool GiveNewShell(CPlayer *player, int16_t kind)
{
    // Handed over only once its container took it: a refused shell is
    // already deleted.
    CO_Shell *shell = CO_Shell::OfKind(kind, 0, 0);
    // Returning false tells the caller the player got no shell.
    if (!objectsplayer.add(shell))
        return false;
    shell->UsedAsStoredPowerup(player);
    return true;
}
