// MO_Thudmaw: construction, the frame's action and stun, drawing, contacts
// and damage. Choosing and starting actions is in thudmaw_actions.cpp.

#include "engine/gamerandom.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "match/matchservices.h"
#include "match/modes/boss.h"
#include "objects/enemies/carriedcontacts.h"
#include "objects/enemies/enemyrules.h"
#include "objects/enemies/thudmaw.h"
#include "objects/projectiles/projectiles.h"
#include "player/player_effects.h"

namespace {

// There are 8 frame columns and 3 colour rows of 64 each. LAST_ROW_END (192) is where the stun
// colour cycle wraps.
constexpr int16_t COLUMNS = 8, ROWS = 3;
constexpr int16_t ROW_HEIGHT = 64;
constexpr int16_t LAST_ROW_END = ROW_HEIGHT * ROWS;
// The box is 32x56, offset 8 on both axes inside the frame. The constructor and draw both rely on
// these values.
constexpr int16_t BOX_W = 32, BOX_H = 56, BOX_OFFSET = 8;
constexpr int16_t START_PLACE = 2;
// These are the five standing x positions. The boss starts at index 2, x = 296.
constexpr int16_t PLACES[THUDMAW_PLACES] = {128, 212, 296, 380, 464};
// Hit points are 5 plus GameRandom()%4, so 5 to 8.
constexpr int MIN_HIT_POINTS = 5, EXTRA_HIT_POINTS = 4;
constexpr float LANDING_VEL_Y = 0.4f;
constexpr float GRAVITY = 0.4f;

// The source x is walkFrameX (0 or 48) plus throwFrameX (0 or 96), plus 192 when facing left. For
// example, a left-facing walk step while throwing uses 48+96+192 = 336.
constexpr int16_t WALK_FRAME_X = 48;
constexpr int16_t THROW_FRAME_X = 96;
constexpr int16_t FACING_LEFT_COLUMNS = 192;
constexpr int16_t WALK_STEP_FRAMES = 8;
constexpr int16_t TAUNT_THROW_FRAMES = 8;
constexpr int16_t TAUNT_STEP_FRAMES = 6;

// A stun lasts 60 frames, and the colour changes every 2 of them.
constexpr int16_t STUN_FRAMES = 60;
constexpr int16_t STUN_BLINK_FRAMES = 2;

// One more frame on a flip-flop: every `period` frames `frameX` toggles
// between 0 and `shown`. Counts up to the period from wherever another
// animation left the timer.
void StepToggle(int16_t &timer, int16_t period, int16_t &frameX, int16_t shown)
{
    // With period 8 and the timer at 0, the 8th call flips frameX. A timer already past the period
    // flips on the next call.
    if (++timer < period)
        return;
    timer = 0;
    frameX = frameX == 0 ? shown : 0;
}

void WinBossEncounter(CPlayer &player)
{
    CGameMode *mode = game_values.gameMode;
    // Only a Boss mode game whose mode object really is a CGM_Boss gets a winner.
    if (mode && mode->modeType == mode_boss)
        if (auto *boss = dynamic_cast<CGM_Boss *>(mode))
            boss->SetWinner(&player);
}

} // namespace

// The box bottom rests on groundLine because y is groundLine - BOX_H. The frame height is a third
// of the sheet, or 0 without a sprite.
MO_Thudmaw::MO_Thudmaw(gfxSprite *sprite, int16_t groundLine, int16_t bossType)
    : IO_MovingObject(sprite, PLACES[START_PLACE], int16_t(groundLine - BOX_H), COLUMNS, 0, BOX_W, BOX_H, BOX_OFFSET,
                      BOX_OFFSET, 0, 0, int16_t((sprite ? sprite->getHeight() : 0) / ROWS), -1),
      bossType(bossType),
      action(thudmaw_idle),
      standX{PLACES[0], PLACES[1], PLACES[2], PLACES[3], PLACES[4]},
      standIndex(START_PLACE),
      throwTimer(0),
      stunTimer(0),
      stunBlinkTimer(0),
      frameRowY(int16_t(bossType * ROW_HEIGHT)),
      walkFrameX(0),
      walkFrameTimer(0),
      throwFrameX(0),
      tauntFrameTimer(0),
      tauntTimer(0),
      waitTimer(0),
      hitPoints(int16_t(MIN_HIT_POINTS + GameRandom() % EXTRA_HIT_POINTS)),
      facingRight(false),
      targetX(PLACES[START_PLACE]),
      groundY(int16_t(groundLine - BOX_H)),
      passiveScore(0)
{
    // The boss keeps the colour row of its bossType until stunned.
    landingVelY = LANDING_VEL_Y;
    inAir = true;
    state = 1;
    movingObjectType = movingobject_thudmaw;
    exactX = posX;
    exactY = posY;
    velX = velY = 0.0f;
}

void MO_Thudmaw::update()
{
    // One action runs per frame. randomaction picks the next action from idle.
    switch (action) {
    case thudmaw_idle:
        randomaction();
        break;
    case thudmaw_wait:
        if (--waitTimer <= 0)
            action = thudmaw_idle;
        break;
    case thudmaw_jump:
        // A jump integrates its own gravity and lands once the box reaches groundY.
        exactY += velY;
        posY = ObjectPixelY(exactY);
        velY += GRAVITY;
        if (posY >= groundY)
            land();
        break;
    case thudmaw_throw:
        // When the throw timer runs out, the boss goes back to idle and its throw frame clears.
        if (--throwTimer <= 0) {
            action = thudmaw_idle;
            throwTimer = 0;
            throwFrameX = 0;
        }
        break;
    case thudmaw_walk:
        updateWalk();
        break;
    case thudmaw_taunt:
        updateTaunt();
        break;
    default:
        // Any action value not handled above is turned back into idle.
        action = thudmaw_idle;
        break;
    }
    // The stun counts down after whatever action ran, so the boss keeps acting while it flashes.
    updateStun();
}

void MO_Thudmaw::updateWalk()
{
    StepToggle(walkFrameTimer, WALK_STEP_FRAMES, walkFrameX, WALK_FRAME_X);
    // The boss moves one pixel per frame toward targetX and stops on reaching it.
    posX = int16_t(posX + (posX < targetX ? 1 : -1));
    if (posX == targetX) {
        action = thudmaw_idle;
        walkFrameX = 0;
    }
}

void MO_Thudmaw::updateTaunt()
{
    // The arm flips every 8 frames and the feet every 6, each on its own timer.
    StepToggle(tauntFrameTimer, TAUNT_THROW_FRAMES, throwFrameX, THROW_FRAME_X);
    StepToggle(walkFrameTimer, TAUNT_STEP_FRAMES, walkFrameX, WALK_FRAME_X);
    if (--tauntTimer <= 0) {
        action = thudmaw_idle;
        throwFrameX = 0;
        walkFrameX = 0;
    }
}

void MO_Thudmaw::updateStun()
{
    if (stunTimer <= 0)
        return;
    // On the stun's last frame the row goes back to the bossType colour.
    if (--stunTimer == 0) {
        frameRowY = int16_t(bossType * ROW_HEIGHT);
        return;
    }
    // A stunned boss flashes through the three colours.
    if (++stunBlinkTimer >= STUN_BLINK_FRAMES) {
        stunBlinkTimer = 0;
        // The row steps 64 down every 2 frames and wraps to 0 at 192. For example, bossType 1
        // shows rows 64, 128, 0, 64 and so on.
        frameRowY = int16_t(frameRowY + ROW_HEIGHT);
        if (frameRowY >= LAST_ROW_END)
            frameRowY = 0;
    }
}

void MO_Thudmaw::draw()
{
    if (sprite)
        sprite->draw(int16_t(posX - BOX_OFFSET), int16_t(posY - BOX_OFFSET),
                     int16_t(walkFrameX + throwFrameX + (facingRight ? 0 : FACING_LEFT_COLUMNS)), frameRowY,
                     frameWidth, frameHeight);
}

bool MO_Thudmaw::collide(CPlayer *player)
{
    // In the frame an action ended the boss is harmless.
    if (action == thudmaw_idle)
        return false;

    // An invincible player kills the boss outright, whatever its hit points, and wins the
    // encounter.
    if (player->invincible) {
        ifSoundOnPlay(sfx_kicksound);
        Die();
        WinBossEncounter(*player);
        return false;
    }

    // A stomp is no defence.
    return PlainHazardDeath(*player);
}

void MO_Thudmaw::collide(IO_MovingObject *object)
{
    if (object->dead)
        return;
    // Its own sledge hammers and big fireballs pass through it.
    const MovingObjectType kind = object->movingObjectType;
    if (kind == movingobject_sledgehammer || kind == movingobject_superfireball) {
        auto *shot = dynamic_cast<MO_Projectile *>(object);
        // Only unowned (ownerID -1) sledge hammers and big fireballs pass through. A player's ones
        // are removed below.
        if (shot && shot->ownerID == -1)
            return;
    }

    // Every other touching projectile vanishes here, even against bosses it cannot hurt.
    removeifprojectile(object, false, false);

    // Only the hammer brother is hurt by kicked shells and thrown blocks.
    if (bossType != boss_hammer)
        return;
    // A resting shell does no damage.
    const bool slidingShell = kind == movingobject_shell && !IsRestingShell(*object);
    if (!slidingShell && kind != movingobject_throwblock)
        return;

    // The damage is credited to the kicker. Damage ignores -1.
    Damage(KickerOf(*object));
    ifSoundOnPlay(sfx_kicksound);
    if (slidingShell)
        ShellDie(*object);
    else
        ThrowBlockDie(*object);
}

void MO_Thudmaw::Damage(int16_t playerGlobalID)
{
    // During a stun the boss cannot be hurt, and a hit nobody is credited with does nothing.
    if (dead || stunTimer != 0 || playerGlobalID == -1)
        return;
    CPlayer *player = GetPlayerFromGlobalID(playerGlobalID);
    if (!player)
        return;

    // With 5 hit points, hits 1 to 4 each stun the boss for 60 frames, and the 5th kills it for
    // the hitting player.
    if (--hitPoints > 0) {
        stunTimer = STUN_FRAMES;
        ifSoundOnPlay(sfx_stun);
        return;
    }
    Die();
    WinBossEncounter(*player);
}

void MO_Thudmaw::Die()
{
    dead = true;
    // The falling image comes from the bossType's colour row of spr_thudmawsdead, even while the
    // boss is flashing through other colours.
    AddFallingImage(spr_thudmawsdead, posX, posY, 0, int16_t(bossType * ROW_HEIGHT), frameWidth, frameHeight);
}
