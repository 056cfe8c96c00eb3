// The carried-object base: the hand-over between carrier and object, the
// hold and toss tables, friction, drawing through a warp and the landing
// test the classes share.

#include "objects/carried/carriedobject.h"

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "match/matchservices.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
// The friction applied on the ground when the object is neither in the air nor on ice.
constexpr float GROUND_FRICTION = 0.2f;
constexpr float SLIPPERY_FRICTION = 0.06f;  // in the air or on ice

// The smoke of a super kick.
constexpr int16_t TRAIL_FRAMES = 5;
constexpr int16_t TRAIL_DELAY = 3;
constexpr int16_t TRAIL_HALF_SIZE = 16;

// Each hold is {dxRight, dxLeft, dy}. HOLD_BEHIND mirrors the others, so the flag sits on the side
// the carrier faces away from.
constexpr CarriedHold HOLD_IN_FRONT = {11, -21, -7};
constexpr CarriedHold HOLD_BLOCK = {14, -22, -7};
constexpr CarriedHold HOLD_BOMB = {14, -16, -15};
constexpr CarriedHold HOLD_BEHIND = {-21, 11, -13};

// The halves of the screen for the wrap of the toward tests.
constexpr int16_t LEFT_SIDE_LIMIT = 298;
constexpr int16_t MIDDLE = 320;

// The puff of a wall hit and the frames before the next one may show.
constexpr int16_t BOUNCE_FRAMES = 4, BOUNCE_DELAY = 4, BOUNCE_GUARD = 7;
constexpr int16_t BOUNCE_X = 21, BOUNCE_Y = 20;

// A player set on top of the object: his box's top this far above its top.
constexpr int16_t ON_TOP_OFFSET = 26;

// A star is tossed harder and higher than every other kind that uses the shared Kick.
constexpr CarriedToss TOSS_DEFAULT = {2.0f, -4.0f};
constexpr CarriedToss TOSS_STAR = {3.0f, -6.0f};
}  // namespace

CarriedHold CarriedHoldOffset(MovingObjectType kind)
{
    switch (kind) {
    case movingobject_throwblock:
    case movingobject_spring:
    case movingobject_spike: return HOLD_BLOCK;
    case movingobject_bomb: return HOLD_BOMB;
    case movingobject_flag: return HOLD_BEHIND;
    default: return HOLD_IN_FRONT;  // shell, star, egg
    }
}

CarriedToss CarriedTossOf(MovingObjectType kind)
{
    return kind == movingobject_star ? TOSS_STAR : TOSS_DEFAULT;
}

// landingVelY is set here, so every derived class lands with the same value unless it overrides
// it.
MO_CarriedObject::MO_CarriedObject(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                                   int16_t animationSpeed, int16_t collisionWidth,
                                   int16_t collisionHeight, int16_t collisionOffsetX,
                                   int16_t collisionOffsetY, int16_t animationOffsetX,
                                   int16_t animationOffsetY, int16_t frameHeight, int16_t frameWidth)
    : IO_MovingObject(sprite, x, y, frameCount, animationSpeed, collisionWidth, collisionHeight,
                      collisionOffsetX, collisionOffsetY, animationOffsetX, animationOffsetY,
                      frameHeight, frameWidth)
{
    // Every carried class comes to rest when it lands.
    landingVelY = 0.4f;
}

// Clears the carrier's carriedItem before the object goes, so no carrier is left holding a deleted
// object.
MO_CarriedObject::~MO_CarriedObject()
{
    ReleaseFromOwner();
}

// While held, the object only follows its carrier; neither friction nor animation runs.
void MO_CarriedObject::update()
{
    if (owner) {
        MoveToOwner();
        return;
    }
    moveLoose();
    animate();
}

void MO_CarriedObject::draw()
{
    drawCarried(frameSourceX, 0);
}

bool MO_CarriedObject::collide(CPlayer *)
{
    return false;
}

void MO_CarriedObject::MoveToOwner()
{
    if (owner)
        placeAtOwner(CarriedHoldOffset(movingObjectType));
}

void MO_CarriedObject::Drop()
{
    // The links are cleared first. The side check then pushes the loose object out of any wall it
    // was held into.
    ReleaseFromOwner();
    collision_detection_checksides();
}

void MO_CarriedObject::Kick(bool)
{
    // Without a carrier there is no facing or speed to throw by, so nothing happens.
    if (!owner)
        return;
    const CarriedToss toss = CarriedTossOf(movingObjectType);
    // Computed before Drop, because Drop clears owner. A carrier at velX 1.5 facing left with the
    // default toss gives 1.5 + 2 * -1 = -0.5, with velY -4.
    velX = owner->velX + toss.pushX * ownerFacingSign();
    velY = toss.rise;
    ifSoundOnPlay(sfx_kicksound);
    Drop();
}

void MO_CarriedObject::ReleaseFromOwner()
{
    // The carrier's link is cleared only if it still points here, so a carrier who has since taken
    // another object keeps it.
    if (owner && owner->carriedItem == this)
        owner->carriedItem = nullptr;
    owner = nullptr;
}

void MO_CarriedObject::placeAtOwner(const CarriedHold &hold)
{
    // Facing right with HOLD_BOMB gives posX = owner->posX + 14 and posY = owner->posY +
    // boxOffsetY - 15. The exact values are synced so loose motion starts from here.
    posX = static_cast<int16_t>(owner->posX + (owner->IsPlayerFacingRight() ? hold.dxRight : hold.dxLeft));
    posY = static_cast<int16_t>(owner->posY + boxOffsetY + hold.dy);
    exactX = posX;
    exactY = posY;
}

float MO_CarriedObject::ownerFacingSign()
{
    return owner && owner->IsPlayerFacingRight() ? 1.0f : -1.0f;
}

void MO_CarriedObject::applyFriction()
{
    const float friction = (inAir || onIce) ? SLIPPERY_FRICTION : GROUND_FRICTION;
    velX = ApplyFriction(velX, friction);
}

void MO_CarriedObject::moveLoose()
{
    applyFriction();
    prevX = exactX;
    prevY = exactY;
    collision_detection_map();
}

void MO_CarriedObject::animate()
{
    StepAnimation(animationTimer, animationSpeed, frameSourceX, frameWidth, animationWidth, 0);
}

void MO_CarriedObject::drawHiddenInWarp(gfxSprite &image, int16_t sourceX, int16_t sourceY) const
{
    // -1 for both draws the image without hiding it.
    int16_t hide = -1;
    int16_t plane = -1;
    // Any carrier state past player_ready counts as warping. The state modulo 4 and the carrier's
    // warp plane are passed to the draw.
    if (owner && owner->state > player_ready) {
        // The object vanishes into the warp together with its carrier.
        hide = static_cast<int16_t>(owner->state % 4);
        plane = owner->warpPlane;
    }
    // Subtracting the box offsets turns the box position into the image's corner.
    image.draw(static_cast<int16_t>(posX - boxOffsetX), static_cast<int16_t>(posY - boxOffsetY), sourceX, sourceY,
               frameWidth, frameHeight, hide, plane);
}

void MO_CarriedObject::drawCarried(int16_t sourceX, int16_t sourceY)
{
    if (sprite)
        drawHiddenInWarp(*sprite, sourceX, sourceY);

    // One smoke puff is added each drawn frame while superKicked is set, centred on the image's
    // middle.
    if (superKicked)
        eyecandyback.add(new EC_SingleAnimation(
            &spr_burnup, static_cast<int16_t>(posX + frameWidth / 2 - boxOffsetX - TRAIL_HALF_SIZE),
            static_cast<int16_t>(posY + frameHeight / 2 - boxOffsetY - TRAIL_HALF_SIZE), TRAIL_FRAMES,
            TRAIL_DELAY));
}

bool MO_CarriedObject::PlayerCameFromAbove(const CPlayer &player, float top)
{
    // With top 200, the test holds when the player's bottom was at 200 or higher on the screen
    // last frame and now reaches 200 or lower.
    return player.prevY + PLAYER_BOX_HEIGHT <= top && player.posY + PLAYER_BOX_HEIGHT >= top;
}

int MO_CarriedObject::WrappedPlayerX(const CPlayer &player) const
{
    // A player at posX 10 seen from an object at posX 600 is treated as ARENA_WIDTH further right,
    // so both sit on the same side of the wrap.
    if (player.posX < LEFT_SIDE_LIMIT && posX > MIDDLE)
        return player.posX + ARENA_WIDTH;
    if (player.posX > MIDDLE && posX + frameWidth < MIDDLE)
        return player.posX - ARENA_WIDTH;
    return player.posX;
}

void MO_CarriedObject::showWallBounce(int16_t &guardTimer)
{
    // The puff goes on the box's right edge when velX is 0 or negative, and on its left edge
    // otherwise.
    eyecandyfront.add(new EC_SingleAnimation(&spr_shellbounce,
                                             static_cast<int16_t>(posX + (velX <= 0.0f ? boxWidth : 0) - BOUNCE_X),
                                             static_cast<int16_t>(posY + boxHeight / 2 - BOUNCE_Y),
                                             BOUNCE_FRAMES, BOUNCE_DELAY));
    ifSoundOnPlay(sfx_bump);
    // Callers only show a puff while the guard is 0, so this spaces puffs at least 7 ticks apart.
    guardTimer = BOUNCE_GUARD;
}

void MO_CarriedObject::setPlayerOnTop(CPlayer *player)
{
    // The player is put 26 pixels above the object's top. The bounce and the top check follow, and
    // any platform he stood on is dropped.
    player->posY = static_cast<int16_t>(posY - ON_TOP_OFFSET);
    player->exactY = player->posY;
    player->bouncejump();
    player->collision_detection_checktop();
    player->platform = nullptr;
}

CPlayer *MO_CarriedObject::KillForKicker(CPlayer &victim, int16_t kickerID, killstyle style)
{
    CPlayer *killer = GetPlayerFromGlobalID(kickerID);
    // A kicker who is not found, or who is the victim himself, gets no credit.
    if (killer && killer->globalID != victim.globalID) {
        PlayerKilledPlayer(*killer, victim, death_jump, style);
        return killer;
    }
    // No kicker, or the kicker's own object: a death as by a hazard.
    KillPlayerUncredited(victim);
    return nullptr;
}
