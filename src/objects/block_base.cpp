// The hit protocol of blocks: which side a contact hits, the tile-like
// answers of a plain block, the bump several blocks share, and what a bump
// does to whatever stands on the block.

#include <cmath>

#include "engine/gamestate.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "objects/enemies/walkingenemies.h"
#include "objects/object.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
// Every push-out leaves the mover this many pixels clear of the block's edge.
constexpr float GAP = 0.2f;
// hittop for moving objects also uses this value: an object whose landingVelY equals it counts as
// one that settles on blocks.
constexpr float LANDED_VELOCITY = 0.4f;
constexpr float HEAD_BUMP_FACTOR = -0.5f;
constexpr float BUMP_THROW_VELOCITY = -5.0f;

constexpr float BUMP_SPEED = 3.0f;
constexpr float BUMP_TURN_DISTANCE = 10.0f;
constexpr float BUMP_HOME_DISTANCE = 3.0f;

// A direction is the way the mover travels, so moving up meets the block's bottom. Any value other
// than these three is handled as moving left.
constexpr int16_t HIT_UP = 0, HIT_RIGHT = 1, HIT_DOWN = 2;
} // namespace

bool IO_Block::collide(CPlayer *player, int16_t direction, bool useBehavior)
{
    switch (direction) {
    case HIT_UP: return hitbottom(player, useBehavior);
    case HIT_RIGHT: return hitleft(player, useBehavior);
    case HIT_DOWN: return hittop(player, useBehavior);
    default: return hitright(player, useBehavior);
    }
}

bool IO_Block::collide(IO_MovingObject *object, int16_t direction)
{
    switch (direction) {
    case HIT_UP: return hitbottom(object);
    case HIT_RIGHT: return hitleft(object);
    case HIT_DOWN: return hittop(object);
    default: return hitright(object);
    }
}

// A plain block never bumps, so hittop skips the effects on whoever stands on it. Blocks that bump
// override this.
bool IO_Block::isBumping()
{
    return false;
}

// ---- a player's hits ----

bool IO_Block::hittop(CPlayer *player, bool useBehavior)
{
    if (useBehavior) {
        // The player is stood GAP above the block's top. For homeY 96 his box ends at 95.8.
        player->exactY = float(homeY - PLAYER_BOX_HEIGHT) - GAP;
        player->posY = int16_t(player->exactY);
        player->velY = LANDED_VELOCITY;
        player->inAir = false;
        player->dropThrough = false;
        player->killsInRowInAir = 0;
        player->featherJumpCount = 0;
    }
    // The bump acts on the player even when useBehavior is false.
    if (isBumping())
        BumpPlayerOnTop(player);
    return false;
}

bool IO_Block::hitbottom(CPlayer *player, bool useBehavior)
{
    if (useBehavior) {
        // The upward speed is reversed and halved, then capped, so a velY of -6 becomes 3 before
        // the cap.
        player->velY = CapFallingVelocity(HEAD_BUMP_FACTOR * player->velY);
        player->exactY = float(homeY + frameHeight) + GAP;
        player->posY = int16_t(player->exactY);
    }
    return false;
}

bool IO_Block::hitleft(CPlayer *player, bool useBehavior)
{
    if (useBehavior) {
        player->exactX = float(homeX - PLAYER_BOX_WIDTH) - GAP;
        player->posX = int16_t(player->exactX);
        // prevX moves with the position, so the previous frame's x also lies outside the block.
        player->prevX = player->exactX;
        // Only speed toward the block is cancelled; a player already moving away keeps his speed.
        if (player->velX > 0.0f)
            player->velX = 0.0f;
    }
    return false;
}

bool IO_Block::hitright(CPlayer *player, bool useBehavior)
{
    if (useBehavior) {
        player->exactX = float(homeX + frameWidth) + GAP;
        player->posX = int16_t(player->exactX);
        player->prevX = player->exactX;
        if (player->velX < 0.0f)
            player->velX = 0.0f;
    }
    return false;
}

// ---- a moving object's hits ----

bool IO_Block::hittop(IO_MovingObject *object)
{
    object->exactY = float(homeY - object->boxHeight) - GAP;
    object->posY = ObjectPixelY(object->exactY);
    object->prevY = object->exactY;
    // Things that settle are thrown up by a bump; bouncing things land.
    if (isBumping() && object->landingVelY == LANDED_VELOCITY) {
        BounceMovingObject(object);
        return false;
    }
    // The object's own BottomBounce decides its vertical speed after landing.
    object->velY = object->BottomBounce();
    return true;
}

bool IO_Block::hitbottom(IO_MovingObject *object)
{
    object->exactY = float(homeY + frameHeight) + GAP;
    object->posY = ObjectPixelY(object->exactY);
    // Hitting the underside reflects the vertical speed.
    object->velY = -object->velY;
    object->prevY = object->exactY;
    return true;
}

bool IO_Block::hitleft(IO_MovingObject *object)
{
    object->exactX = float(homeX - object->boxWidth) - GAP;
    object->posX = int16_t(object->exactX);
    object->prevX = object->exactX;
    // Only motion into the block is reflected, so an object already moving away is not turned
    // back.
    if (object->velX > 0.0f)
        object->velX = -object->velX;
    return true;
}

bool IO_Block::hitright(IO_MovingObject *object)
{
    object->exactX = float(homeX + frameWidth) + GAP;
    object->posX = int16_t(object->exactX);
    object->prevX = object->exactX;
    if (object->velX < 0.0f)
        object->velX = -object->velX;
    return true;
}

// ---- the bump ----

void IO_Block::BounceMovingObject(IO_MovingObject *object)
{
    // Only an MO_Plodkin is killed by the bump; any other object is thrown up at
    // BUMP_THROW_VELOCITY.
    auto *enemy = dynamic_cast<MO_Plodkin *>(object);
    if (!enemy) {
        object->velY = BUMP_THROW_VELOCITY;
        return;
    }

    // A walking enemy on a bumped block is knocked out, for the bumper.
    ifSoundOnPlay(sfx_kicksound);
    enemy->Die();
    game_values.hammerKillStreak = 0;
    const CGameMode *mode = game_values.gameMode;
    // The kill is credited only when a bumper is known and the game is not over. A null game mode
    // counts as not over.
    if (bumpedBy && !(mode && mode->gameOver)) {
        AddAwardKill(bumpedBy, nullptr, enemy->killStyle);
        if (bumpedBy->teamScore)
            bumpedBy->teamScore->AdjustScore(1);
    }
}

void IO_Block::BumpPlayerOnTop(CPlayer *player)
{
    // An invincible or shielded player is only thrown up, as is a teammate of the bumper when
    // friendly fire is off. So is anyone on a block that has no bumper.
    const bool spared = !bumpedBy || player->invincible || player->shield ||
                        (player->teamID == bumpedBy->teamID && !game_values.friendlyFire);
    if (spared)
        player->velY = BUMP_THROW_VELOCITY;
    else
        PlayerKilledPlayer(*bumpedBy, *player, death_jump, kill_bounce);
}

void IO_Block::StartBump(CPlayer *bumper, int16_t signX, int16_t signY)
{
    bumpedBy = bumper;
    // The signs pick the direction: (0, -1) gives velY -3, so the block rises 3 pixels per update.
    velX = BUMP_SPEED * float(signX);
    velY = BUMP_SPEED * float(signY);
}

bool IO_Block::UpdateBump(bool clearBumperOnTurn)
{
    exactX += velX;
    exactY += velY;
    posX = int16_t(exactX);
    posY = ObjectPixelY(exactY);

    const float dx = exactX - homeExactX, dy = exactY - homeExactY;
    // The distance is the sum of the x and y offsets, not a straight line. The block moves toward
    // or away from home when the dot product of offset and velocity is positive.
    const float distance = std::fabs(dx) + std::fabs(dy);
    const bool goingOut = dx * velX + dy * velY > 0.0f;
    if (goingOut) {
        // For a bump at -3 per update, the offset reaches -12 on the fourth update, which is past
        // 10, so the velocity turns to +3. Offsets -9, -6 and -3 follow, and home is reached on
        // the eighth update.
        if (distance > BUMP_TURN_DISTANCE) {
            velX = -velX;
            velY = -velY;
            // clearBumperOnTurn picks when the bumper is forgotten: at the turn if true, otherwise
            // on reaching home.
            if (clearBumperOnTurn)
                bumpedBy = nullptr;
        }
        return false;
    }
    // Stepping by 3 lands the block close to home rather than exactly on it, so it is snapped back
    // once within BUMP_HOME_DISTANCE.
    if (distance < BUMP_HOME_DISTANCE) {
        exactX = homeExactX;
        exactY = homeExactY;
        posX = homeX;
        posY = homeY;
        velX = velY = 0.0f;
        if (!clearBumperOnTurn)
            bumpedBy = nullptr;
        return true;
    }
    return false;
}
