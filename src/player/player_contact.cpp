// Two players touching: a jailed team-mate is freed, a star kills, a stomp
// kills or bounces, and otherwise the two push each other apart. The tag of
// Tag mode passes on the way.

#include "engine/global.h"
#include "engine/sfx.h"
#include "match/gamemode.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
// Frames of shield that PassTag gives the player who hands the tag on; while he is shielded, a
// touch with him ends before the pushback, which is where a touch passes the tag.
constexpr int16_t TAG_SHIELD_FRAMES = 60;
// Compared with the stomper's velY as it was before bouncejump: 1.2 kills, while 1.0 or 0.6 only
// bounces.
constexpr float STOMP_KILL_SPEED = 1.0f;  // a softer landing only bounces

// Pushing apart: the boxes end 2 pixels apart, directly or across the edge.
constexpr int16_t PUSH_DISTANCE = PLAYER_BOX_WIDTH + 1;                 // 23
constexpr int16_t PUSH_WRAP_DISTANCE = 617;                              // 640 - 23
constexpr int16_t PUSH_WRAP_SPAN = 618;                                  // 640 - 22
// Pushing across the edge is chosen only when the left player's posX is below 298 and the right
// one's is above 320, so 5 and 620 touch across the edge while 100 and 110 touch directly.
constexpr int16_t WRAP_LEFT_LIMIT = 298;
constexpr int16_t WRAP_RIGHT_LIMIT = 320;
constexpr float PUSH_SPEED_FACTOR = 1.5f;
constexpr float PUSH_MIN_SPEED = 1.5f;

bool InWarpMove(const CPlayer &p)
{
    return p.state > player_ready;
}

// True only when a mode is running, p is its tagged player and the tag-on-touch option is on; it
// lets a shielded tagged player still reach the pushback, where the tag passes.
bool TagsOnTouch(const CPlayer &p)
{
    const CGameMode *mode = game_values.gameMode;
    return mode && mode->taggedPlayer == &p && game_values.modeOptions.tag.tagOnTouch;
}

// A player who is not jailed gets no puff or sound, so a touch frees whichever of the two
// team-mates is jailed.
void FreeFromJail(CPlayer &p)
{
    if (p.jailTimer <= 0)
        return;
    AddPlayerPuff(int16_t(p.posX - PLAYER_FRAME_OFFSET_X), int16_t(p.posY - PLAYER_FRAME_OFFSET_Y));
    ifSoundOnPlay(sfx_transform);
    p.jailTimer = 0;
}

void StoreSpeed(CPlayer &p, float speed)
{
    if (p.state == player_ready)
        p.velX = CapSideVelocity(speed);
}
} // namespace

void PassTag(CPlayer &from, CPlayer &to)
{
    CGameMode *mode = game_values.gameMode;
    if (!mode)
        return;
    mode->taggedPlayer = &to;
    from.shield = true;
    from.shieldTimer = TAG_SHIELD_FRAMES;
    AnnounceRole(to, "Tagged!");
}

void TransferTag(CPlayer &from, CPlayer &to)
{
    if (from.state != player_ready || to.state != player_ready)
        return;
    PassTag(from, to);
}

void collisionhandler_p2p(CPlayer &a, CPlayer &b)
{
    const CGameMode *mode = game_values.gameMode;

    // Team-mates free each other from jail in Jail mode with the tag-free option, and go on to the
    // fights below only with friendly fire.
    if (a.teamID == b.teamID) {
        if (mode && mode->modeType == mode_jail && game_values.modeOptions.jail.tagFree) {
            FreeFromJail(a);
            FreeFromJail(b);
        }
        if (!game_values.friendlyFire)
            return;
    }

    // The star kills whoever it touches, unless a shield protects him.
    if (a.invincible) {
        if (b.invincible)
            return;
        if (!b.shield) {
            PlayerKilledPlayer(a, b, death_jump, kill_star);
            return;
        }
        // A star meeting a shielded player stops here only when the star is shielded too;
        // otherwise both go on to the stomp and pushback tests.
        if (a.shield)
            return;
    } else if (a.shield) {
        if (b.shield)
            return;
    } else if (b.invincible) {
        PlayerKilledPlayer(b, a, death_jump, kill_star);
        return;
    }

    if (InWarpMove(a) && InWarpMove(b))
        return;

    if (!b.shield && !b.invincible && a.isstomping(b))
        return;

    // A shielded or invincible player can stomp but cannot be stomped.
    if (a.shield) {
        if (!TagsOnTouch(a))
            return;
    } else if (!a.invincible && b.isstomping(a)) {
        return;
    }

    if (b.shield && !TagsOnTouch(b))
        return;

    if (a.posX < b.posX)
        _collisionhandler_p2p_pushback(a, b);
    else
        _collisionhandler_p2p_pushback(b, a);
}

// A stomp needs this player's bottom to have been at or above the other's top last frame and to
// reach it now: with other.prevY 100, own prevY+height 98 and posY+height 103 is a stomp, while
// prevY+height 101 is not.
bool CPlayer::isstomping(CPlayer &other)
{
    if (prevY + float(PLAYER_BOX_HEIGHT) > other.prevY || posY + PLAYER_BOX_HEIGHT < other.posY)
        return false;

    if (state == player_ready) {
        posY = int16_t(other.posY - PLAYER_BOX_HEIGHT);
        exactY = posY;
        collision_detection_checktop();
        platform = nullptr;
    }

    // Read before bouncejump, so the kill test uses the falling speed whatever bouncejump does to
    // velY.
    const float landingSpeed = velY;
    bouncejump();

    if (landingSpeed > STOMP_KILL_SPEED) {
        PlayerKilledPlayer(*this, other, death_squish, featherJumpCount > 0 ? kill_featherstomp : kill_stomp);
        return true;
    }

    // A soft landing kills nobody, but passes the tag either way.
    const CGameMode *mode = game_values.gameMode;
    if (mode && mode->taggedPlayer == &other)
        TransferTag(other, *this);
    else if (mode && mode->taggedPlayer == this)
        TransferTag(*this, other);
    return true;
}

void _collisionhandler_p2p_pushback(CPlayer &left, CPlayer &right)
{
    const CGameMode *mode = game_values.gameMode;
    if (mode && mode->modeType == mode_tag && game_values.modeOptions.tag.tagOnTouch) {
        if (mode->taggedPlayer == &left)
            TransferTag(left, right);
        else if (mode->taggedPlayer == &right)
            TransferTag(right, left);
    }

    const bool wrap = left.posX < WRAP_LEFT_LIMIT && right.posX > WRAP_RIGHT_LIMIT;
    // Saved first because StoreSpeed on the left player changes left.velX before the right
    // player's new speed is derived from it.
    const float leftSpeed = left.velX, rightSpeed = right.velX;

    // Only the right player moves when the left is in a warp move, or when the left stands still
    // while the right warps with some speed; otherwise only the left moves when the right is
    // warping.
    const bool onlyRight =
        InWarpMove(left) || (left.velX == 0.0f && InWarpMove(right) && right.velX != 0.0f);
    const bool onlyLeft = !onlyRight && InWarpMove(right);

    if (onlyRight) {
        if (!wrap) {
            right.posX = int16_t(left.posX + PUSH_DISTANCE);
            right.exactX = right.posX;
            right.collision_detection_checkright();
        } else {
            right.posX = int16_t(left.posX + PUSH_WRAP_DISTANCE);
            right.exactX = right.posX;
            right.collision_detection_checkleft();
        }
    } else if (onlyLeft) {
        if (!wrap) {
            left.posX = int16_t(right.posX - PUSH_DISTANCE);
            left.exactX = left.posX;
            left.collision_detection_checkleft();
        } else {
            left.posX = int16_t(right.posX - PUSH_WRAP_DISTANCE);
            left.exactX = left.posX;
            left.collision_detection_checkright();
        }
    } else if (!wrap) {
        // Splits the overlap: left 100 and right 110 give middle 116 with integer division, so
        // left goes to 93 and right to 117.
        const int16_t middle = int16_t(right.posX + (left.posX + PLAYER_BOX_WIDTH - right.posX) / 2);
        left.posX = int16_t(middle - PUSH_DISTANCE);
        right.posX = int16_t(middle + 1);
        left.exactX = left.posX;
        right.exactX = right.posX;
        left.collision_detection_checkleft();
        right.collision_detection_checkright();
    } else {
        // Left 5 and right 620 give middle 5 + (-3)/2 = 4, since division truncates towards zero,
        // so left goes to 5 and right to 621.
        const int16_t middle = int16_t(left.posX + (right.posX - left.posX - PUSH_WRAP_SPAN) / 2);
        left.posX = int16_t(middle + 1);
        right.posX = int16_t(middle + PUSH_WRAP_DISTANCE);
        left.exactX = left.posX;
        right.exactX = right.posX;
        left.collision_detection_checkright();
        right.collision_detection_checkleft();
    }

    if (!wrap) {
        // A right player moving at -2 asks for -3 for the left one; a right player standing or
        // moving away sends him off at -1.5.
        StoreSpeed(left, rightSpeed < 0.0f ? rightSpeed * PUSH_SPEED_FACTOR : -PUSH_MIN_SPEED);
        StoreSpeed(right, leftSpeed > 0.0f ? leftSpeed * PUSH_SPEED_FACTOR : PUSH_MIN_SPEED);
    } else {
        StoreSpeed(left, rightSpeed > 0.0f ? rightSpeed * PUSH_SPEED_FACTOR : PUSH_MIN_SPEED);
        StoreSpeed(right, leftSpeed < 0.0f ? leftSpeed * PUSH_SPEED_FACTOR : -PUSH_MIN_SPEED);
    }
}
