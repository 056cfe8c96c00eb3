// The per-frame update of a player (`move`), the jumps that objects call,
// the movement during the position swap and the facing rule.

#include <cmath>

#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "engine/input.h"
#include "engine/sfx.h"
#include "map/map.h"
#include "map/movingplatform.h"
#include "match/gamemode.h"
#include "objects/carried/carriedobject.h"
#include "player/player.h"
#include "player/player_effects.h"
#include "player/player_mapgrid.h"

namespace {
// Jumps.
constexpr float JUMP_VELOCITY = -9.0f;
// Chosen by Jump when the player runs faster than RUNNING_JUMP_SPEED with a direction and Turbo
// held.
constexpr float RUNNING_JUMP_VELOCITY = -10.2f;
constexpr float SLOWED_JUMP_VELOCITY = -7.0f;
constexpr float RUNNING_JUMP_SPEED = 4.0f;
constexpr float FEATHER_JUMP_FACTOR = 0.8f;
// Once Jump is released, any upward speed above 5 is cut to 5, so a short press gives a low jump.
constexpr float JUMP_RELEASE_CUT = -5.0f;
constexpr float BOUNCE_HIGH_VELOCITY = -9.0f;
constexpr float BOUNCE_LOW_VELOCITY = -4.5f;
constexpr float SPRING_JUMP_VELOCITY = -10.2f;
constexpr float SUPER_SPRING_VELOCITY = -14.0f;
// A spring jump with Down held for at least this many frames becomes the super spring.
constexpr int32_t SUPER_SPRING_DOWN_FRAMES = 61;
constexpr int32_t FEATHER_FLIGHT_DOWN_FRAMES = 120;

// Feather flight.
constexpr int16_t FLIGHT_MAX_FRAMES = 300;
constexpr float FLIGHT_PUSH = 1.0f;

// Running.
constexpr float ACCEL = 0.5f;
constexpr float ACCEL_ICE = 0.125f;
constexpr float ACCEL_DASH = 1.0f;
constexpr float CAP_DASH = 10.0f;
constexpr float CAP_TURBO_TAGGED = 6.5f;
constexpr float CAP_TURBO = 5.5f;
constexpr float CAP_WALK_TAGGED = 5.0f;
constexpr float CAP_WALK = 4.0f;
constexpr float CAP_SLOWED = 2.2f;
constexpr float FRICTION_GROUND = 0.2f;
constexpr float FRICTION_SLIDE = 0.06f;  // in the air or on ice

// Statue form.
constexpr int32_t STATUE_FRAMES = 123;
constexpr float STATUE_MAX_SPEED = 1.6f;
constexpr float STATUE_END_HOP = -8.0f;

// Burning up at the fall speed cap.
constexpr float FALL_CAP = 20.0f;
// Frames spent at the fall cap before burning begins; the burn sound plays on exactly this frame.
constexpr int16_t BURN_START_FRAMES = 20;
constexpr int16_t BURN_DEATH_FRAMES = 80;
constexpr int16_t BURN_ANIM_FRAMES = 5;
constexpr int16_t BURN_ANIM_DELAY = 4;

// Above the top edge.
constexpr int16_t ABOVE_SCREEN_Y = -26;
constexpr int16_t ABOVE_SCREEN_EDGE_LOW = -24;
constexpr float ABOVE_SCREEN_EDGE_VELOCITY = 0.8f;
constexpr int16_t ABOVE_SCREEN_STEP_FRAMES = 62;

// Body colour columns of the skin.
constexpr int16_t COLUMN_TAGGED = 160;
constexpr int16_t COLUMN_STAR_HOLDER = 192;
constexpr int16_t COLUMN_SHINE_HOLDER = 224;
constexpr int16_t COLUMN_FROZEN = 256;
constexpr int16_t COLUMN_SHIELD = 128;

constexpr int16_t JAIL_TIMER_NEVER = 1;  // the "Free Timer" value that never frees

// Empty key state read when playerKeys is null, so a player without an input sees no key held or
// pressed.
const COutputControl NO_KEYS = {};

// True when both cells are one-way, or when one is one-way and the other passable; e.g. one-way
// and passable gives true, and two passable cells give false.
bool DropsThrough(TileType left, TileType right)
{
    return (left == tile_one_way && (right == tile_one_way || right == tile_passable)) ||
           (right == tile_one_way && (left == tile_one_way || left == tile_passable));
}
} // namespace

bool CPlayer::keyHeld(int16_t key) const
{
    return (playerKeys ? *playerKeys : NO_KEYS).keys[key].down;
}

bool CPlayer::keyPressed(int16_t key) const
{
    return (playerKeys ? *playerKeys : NO_KEYS).keys[key].pressed;
}

bool CPlayer::isSlowed() const
{
    // A clockTeam of -1 means no clock runs; while one runs, every other team is slowed.
    return game_values.clockTeam != -1 && game_values.clockTeam != teamID;
}

bool CPlayer::isFrozen() const
{
    return game_values.clockFreeze && game_values.clockTeam != teamID;
}

// Timers and state handlers run first. Input, horizontal speed and map collision run only for a
// ready player, followed by the burn, above-screen and jail checks. A dead player, and a kill by
// burning or by staying above the screen, return without SetSprite.
void CPlayer::move()
{
    if (invincible)
        game_values.playerInvincible = true;

    if (game_values.secretsEnabled)
        updateSecretInputs();

    if (state == player_ready && hasStatueSuit)
        updateStatue();

    if (hammerCooldown > 0)
        hammerCooldown--;
    if (starPickupDelay > 0)
        starPickupDelay--;
    if (swapCredit && --swapCreditTimer <= 0) {
        swapCreditTimer = 0;
        swapCredit = nullptr;
    }

    // Chosen before the state switch, so the colour also updates for players that are not ready.
    spriteColumnX = bodyColumn();

    switch (state) {
    case player_dead:
        updateDeadState();
        return;
    case player_spawning:
        updateSpawningState();
        break;
    case player_removed:
    case player_ready:
        break;
    default:
        updateWarpState();
        break;
    }
    if (state == player_ready)
        updateItemRing();

    if (invincible)
        updateStarTimer();

    if (state != player_ready) {
        SetSprite();
        return;
    }

    if (shieldTimer > 0) {
        shieldTimer--;
        shield = shieldTimer > 0;
    }

    if (ai && game_values.botThinkTurn == globalID)
        cpu_think();

    // -1 for Left, 1 for Right, and 0 when both or neither are held, or while the player is a
    // statue or frozen.
    int16_t direction = 0;
    if (statueTimer <= 0 && !isFrozen()) {
        const bool left = keyHeld(gamekey_left), right = keyHeld(gamekey_right);
        if (right && !left)
            direction = 1;
        else if (left && !right)
            direction = -1;
    }

    if (superJumpTimer > 0)
        superJumpTimer--;

    if (!isFrozen())
        updateJumpKey(direction);
    updateFlight();
    if (!isFrozen())
        updateDownKey();
    updateUseItemKey();

    turboPressed = keyPressed(gamekey_turbo);
    updateTurboKey();

    // Cleared after the item key is handled; ZenkoCodes in updateSecretInputs sets them again
    // early in a later frame when its input completes.
    zenkoFireballLeft = false;
    zenkoFireballRight = false;

    updateHorizontalSpeed(direction);

    prevX = exactX;
    prevY = exactY;
    collision_detection_map();
    // If collision left the ready state, the burn, above-screen and jail checks are skipped.
    if (state != player_ready) {
        SetSprite();
        return;
    }

    if (updateBurning())
        return;
    if (updateAboveScreen())
        return;
    updateJail();

    SetSprite();
}

int16_t CPlayer::bodyColumn()
{
    // Priority order: star, tagged, star holder, frozen, shield, else 0. The shine option picks
    // the star holder's other column.
    const CGameMode *mode = game_values.gameMode;
    if (invincible)
        return starColumnX;
    if (mode && mode->taggedPlayer == this)
        return COLUMN_TAGGED;
    if (mode && mode->starHolder == this)
        return game_values.modeOptions.star.shine ? COLUMN_SHINE_HOLDER : COLUMN_STAR_HOLDER;
    if (isFrozen())
        return COLUMN_FROZEN;
    if (shield)
        return COLUMN_SHIELD;
    return 0;
}

void CPlayer::updateStatue()
{
    // Releasing Down sets the timer to 1, so the statue ends this frame. Turbo pressed with Down
    // held starts a statue unless the player is already a statue, is fire-locked or is using an
    // item.
    if (!keyHeld(gamekey_down) && statueTimer > 0) {
        statueTimer = 1;
    } else if (keyPressed(gamekey_turbo) && keyHeld(gamekey_down) && !isStatue && !lockFire && itemInUse == -1) {
        statueTimer = STATUE_FRAMES;
        AddPlayerPuff(int16_t(posX - PLAYER_FRAME_OFFSET_X), int16_t(posY - PLAYER_FRAME_OFFSET_Y));
        ifSoundOnPlay(sfx_transform);
        if (velX > STATUE_MAX_SPEED)
            velX = STATUE_MAX_SPEED;
        else if (velX < -STATUE_MAX_SPEED)
            velX = -STATUE_MAX_SPEED;
        isStatue = lockFire = lockDown = true;
    }

    // The value 1 marks the last frame: the shield goes off and the player hops if grounded.
    if (statueTimer > 1) {
        statueTimer--;
        isStatue = lockFire = lockJump = true;
        dropThrough = false;
        shield = true;
    } else if (statueTimer == 1) {
        statueTimer = 0;
        shield = false;
        if (!inAir)
            velY = STATUE_END_HOP;
        AddPlayerPuff(int16_t(posX - PLAYER_FRAME_OFFSET_X), int16_t(posY - PLAYER_FRAME_OFFSET_Y));
        ifSoundOnPlay(sfx_transform);
        isStatue = false;
    }
}

bool CPlayer::tryDropThrough()
{
    // int truncates toward zero, so a bottom at -5 would read row 0; the >= 0 test keeps such
    // positions out of the tile check.
    nextY = exactY + velY;
    const int row = int(nextY + PLAYER_BOX_HEIGHT) / TILESIZE;
    const int16_t colL = mapgrid::WrapColumn(posX / TILESIZE);
    const int16_t colR = mapgrid::WrapColumn((posX + PLAYER_BOX_WIDTH) / TILESIZE);
    if (nextY + PLAYER_BOX_HEIGHT >= 0.0f && DropsThrough(mapgrid::TileAt(colL, row), mapgrid::TileAt(colR, row)))
        return true;

    // On a moving platform, the platform's last vertical speed is added and the platform reports
    // the tile types under the player.
    if (platform) {
        nextY += platform->lastVelY;
        TileType left = tile_passable, right = tile_passable;
        platform->gettiletypes(this, &left, &right);
        return DropsThrough(left, right);
    }
    return false;
}

// Cases in order: feather flight, ground jump or drop-through, feather air jump, and spring jump
// while superJumpTimer runs. lockJump keeps a held key from firing again.
void CPlayer::updateJumpKey(int16_t direction)
{
    if (!keyHeld(gamekey_jump)) {
        lockJump = false;
        if (velY < JUMP_RELEASE_CUT)
            velY = JUMP_RELEASE_CUT;
        flying = false;
        flyingFrames = 0;
        return;
    }
    if (lockJump)
        return;

    if (weapon == weapon_feather && downHeldFrames >= FEATHER_FLIGHT_DOWN_FRAMES && !flying) {
        downHeldFrames = 0;
        ifSoundOnPlay(sfx_collectfeather);
        lockJump = flying = true;
        if (game_values.featherLimit > 0)
            DecreaseProjectileLimit();
    } else if (!inAir && superJumpTimer == 0) {
        // Down with Jump over a one-way floor drops through instead of jumping.
        if (keyHeld(gamekey_down) && tryDropThrough()) {
            dropThrough = lockDown = lockJump = true;
        } else {
            Jump(direction, 1.0f);
            ifSoundOnPlay(sfx_jump);
            lockJump = true;
        }
    } else if (superJumpTimer == 0) {
        // Air jumps need the feather, fewer than featherJumps already used, and a projectile left
        // when featherLimit is set.
        if (weapon == weapon_feather && featherJumpCount < game_values.featherJumps &&
            (game_values.featherLimit == 0 || projectileLimit > 0)) {
            Jump(direction, FEATHER_JUMP_FACTOR);
            ifSoundOnPlay(sfx_capejump);
            featherJumpCount++;
            lockJump = true;
            if (game_values.featherLimit > 0)
                DecreaseProjectileLimit();
        }
    } else {
        // e.g. Down held for 30 frames gives -10.2; 61 frames or more gives -14 and restarts the
        // Down count.
        if (downHeldFrames < SUPER_SPRING_DOWN_FRAMES) {
            velY = SPRING_JUMP_VELOCITY;
            ifSoundOnPlay(sfx_springjump);
        } else {
            velY = SUPER_SPRING_VELOCITY;
            downHeldFrames = 0;
            ifSoundOnPlay(sfx_superspring);
        }
        lockJump = true;
        superJumpTimer = 0;
    }
}

void CPlayer::updateFlight()
{
    if (!flying)
        return;
    if (++flyingFrames > FLIGHT_MAX_FRAMES) {
        flyingFrames = 0;
        flying = false;
    }
    if (!keyHeld(gamekey_down)) {
        if (velY > -FLIGHT_PUSH) {
            velY -= FLIGHT_PUSH;
            inAir = true;
        }
    } else if (velY < FLIGHT_PUSH) {
        velY += FLIGHT_PUSH;
    }
}

void CPlayer::updateDownKey()
{
    if (!keyHeld(gamekey_down)) {
        lockDown = false;
    } else if (!lockDown && !inAir && inputDevice == inputdevice_keyboard) {
        dropThrough = true;
        lockDown = true;
    }
}

void CPlayer::updateHorizontalSpeed(int16_t direction)
{
    const CGameMode *mode = game_values.gameMode;
    const bool tagged = mode && mode->taggedPlayer == this;
    const bool turbo = keyHeld(gamekey_turbo);
    // Not slowed by another team's clock and not jailed.
    const bool free = (game_values.clockTeam == -1 || game_values.clockTeam == teamID) && jailTimer < 1;

    if (direction != 0) {
        const bool dash = direction > 0 ? dashRight : dashLeft;
        const float accel = onIce ? ACCEL_ICE : dash ? ACCEL_DASH : ACCEL;
        float cap;
        // e.g. tagged with Turbo gives 6.5 and plain walking 4; slowed or jailed gives 2.2, or 0
        // while clockFreeze is set.
        if (free)
            cap = dash ? CAP_DASH
                       : turbo ? (tagged ? CAP_TURBO_TAGGED : CAP_TURBO) : (tagged ? CAP_WALK_TAGGED : CAP_WALK);
        else
            cap = game_values.clockFreeze ? 0.0f : CAP_SLOWED;

        if (direction > 0) {
            velX += accel;
            if (velX > cap)
                velX = cap;
            if (velX < 0.0f && !inAir)
                game_values.playerSkidding = true;
        } else {
            velX -= accel;
            if (velX < -cap)
                velX = -cap;
            if (velX > 0.0f && !inAir)
                game_values.playerSkidding = true;
        }
        return;
    }

    const float friction = (!inAir && !onIce) ? FRICTION_GROUND : FRICTION_SLIDE;
    velX = ApplyFriction(velX, friction);
}

bool CPlayer::updateBurning()
{
    // Needs velY at the cap of 20 for 20 frames in a row; a slower frame or a star resets both
    // counters. The player dies when burnFrames passes 80, and returning true stops move.
    if (velY < FALL_CAP || invincible) {
        burnFrames = 0;
        fallCapFrames = 0;
        return false;
    }
    if (++fallCapFrames < BURN_START_FRAMES)
        return false;
    if (fallCapFrames == BURN_START_FRAMES)
        ifSoundOnPlay(sfx_burnup);
    if (++burnFrames > BURN_DEATH_FRAMES) {
        KillPlayerMapHazard();
        return true;
    }
    eyecandyback.add(new EC_SingleAnimation(&spr_burnup, int16_t(posX - PLAYER_FRAME_OFFSET_X),
                                            int16_t(posY - PLAYER_FRAME_OFFSET_Y), BURN_ANIM_FRAMES,
                                            BURN_ANIM_DELAY));
    return false;
}

bool CPlayer::updateAboveScreen()
{
    const bool above = posY < ABOVE_SCREEN_Y ||
                       (posY <= ABOVE_SCREEN_EDGE_LOW && velY <= ABOVE_SCREEN_EDGE_VELOCITY);
    // An outOfBoundsTime of 0 or less turns the check off; a star also suspends it.
    if (!above || game_values.outOfBoundsTime <= 0 || invincible)
        return false;
    // Every 62 frames above the screen uses one step; the kill comes when aboveScreenSteps drops
    // below zero.
    if (++aboveScreenFrames > ABOVE_SCREEN_STEP_FRAMES) {
        aboveScreenFrames = 0;
        if (--aboveScreenSteps < 0) {
            KillPlayerMapHazard();
            return true;
        }
    }
    return false;
}

void CPlayer::updateJail()
{
    // Jail time runs down only when the mode's free timer is above 1; at 1 or below, the timer
    // here never counts down.
    if (jailTimer <= 0 || game_values.modeOptions.jail.timeFree <= JAIL_TIMER_NEVER)
        return;
    if (--jailTimer == 0) {
        AddPlayerPuff(int16_t(posX - PLAYER_FRAME_OFFSET_X), int16_t(posY - PLAYER_FRAME_OFFSET_Y));
        ifSoundOnPlay(sfx_transform);
    }
}

void CPlayer::Jump(int16_t direction, float multiplier)
{
    // e.g. a feather air jump gives -9 × 0.8 = -7.2, or -7 × 0.8 = -5.6 when slowed. Clearing
    // platform detaches the player from a moving platform.
    float base = JUMP_VELOCITY;
    if (isSlowed() || jailTimer > 0)
        base = SLOWED_JUMP_VELOCITY;
    else if (std::fabs(velX) > RUNNING_JUMP_SPEED && direction != 0 && keyHeld(gamekey_turbo))
        base = RUNNING_JUMP_VELOCITY;
    velY = base * multiplier;
    inAir = true;
    platform = nullptr;
}

bool CPlayer::bouncejump()
{
    // Returns whether the high bounce was taken; the high bounce locks Jump so the held key does
    // not start another jump at once.
    if (keyHeld(gamekey_jump)) {
        velY = BOUNCE_HIGH_VELOCITY;
        lockJump = true;
        return true;
    }
    velY = BOUNCE_LOW_VELOCITY;
    return false;
}

void CPlayer::updateswap()
{
    // Blink shows one end or the other depending on the phase; other styles interpolate, e.g.
    // progress 0.25 from x 100 to 200 gives 125. The carried item is moved afterwards so it
    // follows.
    if (state != player_ready)
        return;
    if (game_values.swapStyle == swapstyle_blink) {
        exactX = game_values.swapBlinkPhase ? swapFromX : swapToX;
        exactY = game_values.swapBlinkPhase ? swapFromY : swapToY;
    } else {
        exactX = swapFromX + (swapToX - swapFromX) * game_values.swapProgress;
        exactY = swapFromY + (swapToY - swapFromY) * game_values.swapProgress;
    }
    posX = int16_t(exactX);
    posY = int16_t(exactY);
    if (carriedItem)
        carriedItem->MoveToOwner();
}

bool CPlayer::IsPlayerFacingRight()
{
    // During a walking swap, the player faces the way it travels.
    if (game_values.swapActive && game_values.swapStyle == swapstyle_walk)
        return swapToX >= swapFromX;

    // For a ready player, Left alone faces left, Right alone faces right, and both held follow the
    // sign of velX.
    if (state == player_ready) {
        const bool left = keyHeld(gamekey_left), right = keyHeld(gamekey_right);
        if (left)
            return right ? velX > 0.0f : false;
        if (right)
            return true;
    }

    // Otherwise the pose decides: skid poses face against their name, and other poses face right
    // when their value is even.
    if (pose == pose_skidright)
        return false;
    if (pose == pose_skidleft)
        return true;
    return pose % 2 == 0;
}
