// What a player shows: the pose chosen each frame, the body in its colour
// column, the statue, the cape, tags, crown, jail, the award and item rings,
// sparkles and smoke, the arrow above the arena and rising texts.

#include <cmath>

#include "engine/eyecandy_effects.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "engine/input.h"
#include "match/gamemode.h"
#include "objects/carried/carriedobject.h"
#include "player/player.h"

namespace {
// One turn in radians, used to keep awardAngle within a turn and to spread the award icons round
// it.
constexpr float FULL_TURN = 6.2831855f;

// Statue: 32 x 58, standing on the player's feet; it blinks before it ends.
constexpr int16_t STATUE_OFFSET_Y = 31;
constexpr int16_t STATUE_WIDTH = 32, STATUE_HEIGHT = 58;
// In a ready statue's last 49 frames it is hidden when statueTimer / 3 is odd: 45 gives 15 and
// hides it, 42 gives 14 and shows it.
constexpr int32_t STATUE_BLINK_FRAMES = 49;
constexpr int32_t STATUE_BLINK_PERIOD = 3;

// Walking bomb fuse smoke.
constexpr int16_t BOMB_SMOKE_INTERVAL = 2;
constexpr float STANDING_VELOCITY = 0.4f;
constexpr int16_t BOMB_SMOKE_X = 4, BOMB_SMOKE_Y = 12;
constexpr int16_t SMOKE_FRAMES = 4, SMOKE_DELAY = 4;

// Owner tag, crown, jail.
constexpr int16_t OWNER_TAG_SIZE = 48, OWNER_TAG_X = 13, OWNER_TAG_Y = 12;
constexpr int16_t CROWN_RIGHT_X = 7, CROWN_LEFT_X = 1, CROWN_Y = 10;
constexpr int16_t JAIL_SIZE = 44, JAIL_X = 11, JAIL_Y = 10;

// Rings of icons around the player's middle.
constexpr int16_t RING_CENTRE_X = 3, RING_CENTRE_Y = 4;
constexpr int16_t ICON_SIZE = 16;
// The ring shows from 3 kills in a row and turns 0.02 radians on each draw.
constexpr float AWARD_RING_RADIUS = 30.0f;
constexpr float AWARD_RING_SPIN = 0.02f;
constexpr int16_t AWARD_RING_MIN_KILLS = 3;
constexpr int ITEM_RING_ICONS = 8;
// An eighth of a turn, so the 8 item icons are spread evenly round a full circle.
constexpr float ITEM_RING_STEP = 0.7853982f;

// Star dash sparkles.
constexpr float DASH_SPARKLE_SPEED = 9.0f;
constexpr int16_t SPARKLE_INTERVAL = 2;
constexpr int16_t SPARKLE_FRAMES = 7, SPARKLE_DELAY = 4;

// Cape sheet: 4 frames a row, left-facing frames first, right-facing from x 128.
constexpr int16_t CAPE_STEP_FRAMES = 4;
constexpr int16_t CAPE_FRAME = 32;
constexpr int16_t CAPE_STANDING_ROW = 96, CAPE_FALLING_ROW = 64, CAPE_FLOWING_ROW = 0;
constexpr int16_t CAPE_FLOWING_LAST = 96, CAPE_FALLING_LAST = 64;
constexpr int16_t CAPE_FALLING_OFFSET = -18;
// In the air, a velY below this keeps the flowing cape; from this speed on the falling row is
// used.
constexpr float CAPE_FALLING_SPEED = 1.0f;
constexpr int16_t CAPE_RIGHT_X = 23, CAPE_LEFT_X = 13, CAPE_RIGHT_SHEET = 128;

// Arrow of a player above the arena.
constexpr int16_t ARROW_ABOVE_Y = -26;
constexpr int16_t ARROW_EDGE_LOW = -25;
constexpr float ARROW_EDGE_VELOCITY = 1.0f;
constexpr int16_t ARROW_WIDTH = 32, ARROW_HEIGHT = 26;
constexpr int16_t COUNTDOWN_X = 3, COUNTDOWN_Y = 18;

// Rising texts.
constexpr int16_t TEXT_INTERVAL = 20;
constexpr float TEXT_VELOCITY = -9.0f;

// Poses.
constexpr int16_t RUN_FRAME_TIME = 4;
constexpr int16_t SKID_SMOKE_INTERVAL = 4;
constexpr int16_t SKID_SMOKE_Y = 13, SKID_SMOKE_LEFT_X = 6;

// Relies on the warp states lying in one range from player_enterwarpup to player_exitwarpright.
bool InWarp(int32_t state)
{
    return state >= player_enterwarpup && state <= player_exitwarpright;
}
} // namespace

// Sprites are drawn in order, each later one covering the earlier: owner tag, cape, body, crown,
// then jail and the two rings.
void CPlayer::draw()
{
    if (state == player_dead || state == player_spawning)
        return;

    const bool warping = InWarp(state);
    // During a warp every sprite draw gets state % 4 and warpPlane; otherwise both are -1.
    const int16_t hide = warping ? int16_t(state % 4) : int16_t(-1);
    const int16_t plane = warping ? warpPlane : int16_t(-1);
    const int16_t frameX = int16_t(posX - PLAYER_FRAME_OFFSET_X);
    const int16_t frameY = int16_t(posY - PLAYER_FRAME_OFFSET_Y);
    // Masking keeps the colour below NUM_PLAYER_SLOTS only when that count is a power of two; with
    // 4 slots, colorID 5 gives 1.
    const int16_t colour = int16_t(colorID & (NUM_PLAYER_SLOTS - 1));

    // A statue replaces every other sprite, and its early return also skips the rings and
    // sparkles.
    if (statueTimer > 0) {
        const bool blinkedOut = state == player_ready && statueTimer <= STATUE_BLINK_FRAMES &&
                                (statueTimer / STATUE_BLINK_PERIOD) % 2 == 1;
        if (!blinkedOut) {
            if (warping)
                spr_statue.draw(frameX, int16_t(posY - STATUE_OFFSET_Y), 0, 0, STATUE_WIDTH, STATUE_HEIGHT, hide,
                                plane);
            else
                spr_statue.draw(frameX, int16_t(posY - STATUE_OFFSET_Y));
        }
        return;
    }

    const CGameMode *mode = game_values.gameMode;
    // Reset on every draw, so the bomb or chicken look ends as soon as its condition does; a
    // missing colour sprite keeps the own set.
    spriteSet = ownSprites;
    if (walkingBomb) {
        if (spr_fusekin[colour])
            spriteSet = spr_fusekin[colour];
        // The timer counts on every draw but is cleared only when smoke is spawned, so a bomb that
        // starts moving smokes at once.
        if (++bombSmokeTimer > BOMB_SMOKE_INTERVAL && state == player_ready &&
            (velX != 0.0f || velY != STANDING_VELOCITY)) {
            bombSmokeTimer = 0;
            eyecandyfront.add(new EC_SingleAnimation(&spr_fusekinsmoke, int16_t(posX + BOMB_SMOKE_X),
                                                     int16_t(posY - BOMB_SMOKE_Y), SMOKE_FRAMES, SMOKE_DELAY));
        }
    } else if (mode && mode->chickenPlayer == this && spr_kwekbird[colour]) {
        spriteSet = spr_kwekbird[colour];
    }

    if (ownerID >= 0)
        spr_ownedtags.draw(int16_t(posX - OWNER_TAG_X), int16_t(posY - OWNER_TAG_Y), ownerTagX, 0, OWNER_TAG_SIZE,
                           OWNER_TAG_SIZE, hide, plane);

    if (weapon == weapon_feather)
        DrawCape();

    // A pose outside 0 to PGFX_LAST - 1 or an empty sprite slot draws no body, but the crown and
    // the rest still follow.
    gfxSprite *body = pose >= 0 && pose < PGFX_LAST ? spriteSet[pose] : nullptr;
    if (body)
        body->draw(frameX, frameY, spriteColumnX, 0, PLAYER_FRAME_SIZE, PLAYER_FRAME_SIZE, hide, plane);

    if (game_values.showCrown && teamID == g_iWinningPlayer)
        spr_crown.draw(int16_t(posX + (IsPlayerFacingRight() ? CROWN_RIGHT_X : CROWN_LEFT_X)),
                       int16_t(posY - CROWN_Y));

    // Relies on the order of the states: those up to player_removed show no jail, rings or
    // sparkles.
    if (state <= player_removed)
        return;

    if (jailTimer > 0)
        spr_jail.draw(int16_t(posX - JAIL_X), int16_t(posY - JAIL_Y), 0, 0, JAIL_SIZE, JAIL_SIZE, hide, plane);

    if (game_values.awardStyle == awardstyle_ring && killsInRow >= AWARD_RING_MIN_KILLS) {
        awardAngle += AWARD_RING_SPIN;
        if (awardAngle > FULL_TURN)
            awardAngle -= FULL_TURN;
        // At most NUM_AWARD_ICONS icons, spread evenly: with 3 kills they sit a third of a turn
        // apart, all shifted by awardAngle.
        const int16_t n = killsInRow < NUM_AWARD_ICONS ? killsInRow : int16_t(NUM_AWARD_ICONS);
        for (int16_t i = 0; i < n; i++) {
            const float a = float(i) * FULL_TURN / float(n) + awardAngle;
            spr_award.draw(int16_t(posX + RING_CENTRE_X + int(AWARD_RING_RADIUS * std::cos(a))),
                           int16_t(posY + RING_CENTRE_Y + int(AWARD_RING_RADIUS * std::sin(a))),
                           int16_t(awardIcons[i] * ICON_SIZE), 0, ICON_SIZE, ICON_SIZE, hide, plane);
        }
    }

    if (itemInUse >= 0) {
        for (int k = 0; k < ITEM_RING_ICONS; k++) {
            const float a = itemRingAngle + float(k) * ITEM_RING_STEP;
            spr_storedpowerupsmall.draw(int16_t(posX + RING_CENTRE_X + int(itemRingRadius * std::cos(a))),
                                        int16_t(posY + RING_CENTRE_Y + int(itemRingRadius * std::sin(a))),
                                        int16_t(itemInUse * ICON_SIZE), 0, ICON_SIZE, ICON_SIZE, hide, plane);
        }
    }

    // Only a dash faster than 9 in its own direction sparkles, once every third draw.
    if ((dashLeft && velX < -DASH_SPARKLE_SPEED) || (dashRight && velX > DASH_SPARKLE_SPEED)) {
        if (++sparkleTimer > SPARKLE_INTERVAL) {
            sparkleTimer = 0;
            eyecandyfront.add(new EC_SingleAnimation(&spr_coinsparkle, frameX, frameY, SPARKLE_FRAMES, SPARKLE_DELAY));
        }
    }
}

// The cape animation steps once every 4 draws; between steps the same frame is drawn again.
void CPlayer::DrawCape()
{
    if (++capeTimer >= CAPE_STEP_FRAMES) {
        capeTimer = 0;
        // Standing still on the ground: the first step after moving shows frame 0 and clears
        // capeMoving, and later steps show frame 32 of the standing row.
        if (!inAir && velX == 0.0f) {
            if (capeMoving == 0) {
                capeFrameX = CAPE_FRAME;
            } else {
                capeMoving = 0;
                capeFrameX = 0;
            }
            capeFrameY = CAPE_STANDING_ROW;
            capeOffsetY = 0;
        } else if (!inAir || velY < CAPE_FALLING_SPEED) {
            capeFrameX = int16_t(capeFrameX + CAPE_FRAME);
            if (capeFrameX > CAPE_FLOWING_LAST)
                capeFrameX = 0;
            capeMoving = 1;
            capeFrameY = CAPE_FLOWING_ROW;
            capeOffsetY = 0;
        } else {
            // Falling fast cycles 0, 32, 64 on the falling row, drawn 18 pixels higher.
            capeFrameX = int16_t(capeFrameX + CAPE_FRAME);
            if (capeFrameX > CAPE_FALLING_LAST)
                capeFrameX = 0;
            capeFrameY = CAPE_FALLING_ROW;
            capeMoving = 1;
            capeOffsetY = CAPE_FALLING_OFFSET;
        }
    }

    const bool warping = InWarp(state);
    const int16_t hide = warping ? int16_t(state % 4) : int16_t(-1);
    const int16_t plane = warping ? warpPlane : int16_t(-1);
    const bool right = IsPlayerFacingRight();
    // Facing right reads the frame 128 further along the sheet and draws it 23 pixels left of
    // posX; facing left draws it 13 to the right.
    spr_cape.draw(int16_t(right ? posX - CAPE_RIGHT_X : posX + CAPE_LEFT_X), int16_t(posY + capeOffsetY),
                  int16_t(right ? capeFrameX + CAPE_RIGHT_SHEET : capeFrameX), capeFrameY, CAPE_FRAME, CAPE_FRAME, hide,
                  plane);
}

// Outside player_ready only draw runs: no pose update and no carried item drawn.
void CPlayer::drawswap()
{
    if (state != player_ready) {
        draw();
        return;
    }
    // With the blink swap style the pose is not updated here.
    if (game_values.swapStyle != swapstyle_blink)
        SetSprite();
    draw();
    if (carriedItem)
        carriedItem->draw();
}

void CPlayer::drawarrows()
{
    // Above the arena means posY below -26, or posY exactly -26 or -25 while velY is at most 1.
    const bool above = posY < ARROW_ABOVE_Y ||
                       ((posY == ARROW_ABOVE_Y || posY == ARROW_EDGE_LOW) && velY <= ARROW_EDGE_VELOCITY);
    if (!above)
        return;
    const int16_t colour = int16_t(colorID & (NUM_PLAYER_SLOTS - 1));
    spr_abovearrows.draw(int16_t(posX - PLAYER_FRAME_OFFSET_X), 0, int16_t(colour * ARROW_WIDTH), 0, ARROW_WIDTH,
                         ARROW_HEIGHT);
    // The countdown icon's column is aboveScreenSteps times 16; a negative step count draws none.
    if (game_values.outOfBoundsTime > 0 && aboveScreenSteps >= 0)
        spr_awardkillsinrow[colour].draw(int16_t(posX + COUNTDOWN_X), COUNTDOWN_Y,
                                         int16_t(aboveScreenSteps * ICON_SIZE), 0, ICON_SIZE, ICON_SIZE);
}

void CPlayer::spawnText(const char *text)
{
    // One text per 20 calls: textDelay must count up to 20 and is then cleared.
    if (++textDelay < TEXT_INTERVAL)
        return;
    eyecandyfront.add(
        new EC_GravText(&game_font_large, int16_t(posX + PLAYER_BOX_WIDTH / 2), posY, text, TEXT_VELOCITY));
    textDelay = 0;
}

void CPlayer::SetSprite()
{
    // While paused or in the exit dialog the pose is frozen, unless a player swap is running.
    if ((game_values.paused || game_values.exitDialogOpen) && !game_values.swapActive)
        return;

    if (game_values.swapActive) {
        if (--runAnimTimer <= 0) {
            // Poses alternate between d and d + 2 every 4 calls; odd poses face left, as the
            // spawning and standing branches read them.
            const int16_t d = swapToX < swapFromX ? 1 : 0;  // walking left faces left
            pose = pose == d ? int16_t(d + 2) : d;
            runAnimTimer = RUN_FRAME_TIME;
        }
        return;
    }

    if (InWarp(state))
        inAir = state == player_enterwarpup || state == player_exitwarpdown;

    if (state == player_spawning) {
        pose = pose % 2 == 1 ? pose_jumpleft : pose_jumpright;
        return;
    }

    if (inAir) {
        skidSmokeTimer = 0;
        pose = IsPlayerFacingRight() ? pose_jumpright : pose_jumpleft;
        return;
    }

    const bool left = keyHeld(gamekey_left), right = keyHeld(gamekey_right);
    if (velX > 0.0f) {
        // Moving right while only left is held is a skid, with smoke every 4th call.
        if (state == player_ready && left && !right) {
            pose = pose_skidright;
            if (++skidSmokeTimer >= SKID_SMOKE_INTERVAL) {
                skidSmokeTimer = 0;
                eyecandyfront.add(new EC_SingleAnimation(&spr_frictionsmoke, posX, int16_t(posY + SKID_SMOKE_Y),
                                                         SMOKE_FRAMES, SMOKE_DELAY));
            }
        } else if (onIce && !left && !right) {
            pose = pose_standright;
        } else if (--runAnimTimer <= 0) {
            pose = pose == pose_standright ? pose_runright : pose_standright;
            runAnimTimer = RUN_FRAME_TIME;
        } else if (pose % 2 == 1) {
            pose = pose_standright;
        }
    } else if (velX < 0.0f) {
        if (state == player_ready && right && !left) {
            pose = pose_skidleft;
            if (++skidSmokeTimer >= SKID_SMOKE_INTERVAL) {
                skidSmokeTimer = 0;
                eyecandyfront.add(new EC_SingleAnimation(&spr_frictionsmoke, int16_t(posX + SKID_SMOKE_LEFT_X),
                                                         int16_t(posY + SKID_SMOKE_Y), SMOKE_FRAMES, SMOKE_DELAY));
            }
        } else if (onIce && !left && !right) {
            pose = pose_standleft;
        } else if (--runAnimTimer <= 0) {
            pose = pose == pose_standleft ? pose_runleft : pose_standleft;
            runAnimTimer = RUN_FRAME_TIME;
        } else if (pose % 2 == 0) {
            pose = pose_standleft;
        }
    } else {
        // Stopped: face left when left is held, or when right is not held and the pose already
        // faced left.
        pose = (left || (!right && pose % 2 == 1)) ? pose_standleft : pose_standright;
    }
}
