// Capture the flag's flags: taken from enemy bases, carried or thrown home.

#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/modeobjects/flags.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t FLAG_FRAMES = 4;
constexpr int16_t FLAG_ANIMATION_SPEED = 8;
constexpr int16_t FLAG_SIZE = 32;
constexpr int16_t FLAG_BOX = 30;
constexpr int16_t FLAG_BOX_OFFSET = 1;
constexpr int16_t FLAG_COLOUR_ROWS = 64;  // two rows a colour: facing left, right
constexpr int16_t FLAG_RIGHT_ROW = 32;
}  // namespace

// Builds a 32-pixel flag with a 30-pixel box inset by 1, and passes colorID * FLAG_COLOUR_ROWS as
// the sheet offset of its colour block. A flag without a base is not placed here.
CO_Flag::CO_Flag(gfxSprite *sprite, OMO_FlagBase *base, int16_t teamID, int16_t colorID)
    : MO_CarriedObject(sprite, 0, 0, FLAG_FRAMES, FLAG_ANIMATION_SPEED, FLAG_BOX, FLAG_BOX, FLAG_BOX_OFFSET,
                       FLAG_BOX_OFFSET, 0, static_cast<int16_t>(colorID * FLAG_COLOUR_ROWS), FLAG_SIZE, FLAG_SIZE),
      base(base), teamID(teamID)
{
    objectType = object_flag;
    movingObjectType = movingobject_flag;
    state = 1;
    if (base)
        placeFlag();
}

// Drop releases any carrier first, and the timers and credit are cleared afterwards, so the credit
// window that Drop grants never outlives a trip home. homeFlag is set so that the base's Need Home
// check sees its flag back.
void CO_Flag::placeFlag()
{
    if (base) {
        Drop();
        atBase = true;
        posX = base->posX;
        posY = base->posY;
        exactX = posX;
        exactY = posY;
        base->homeFlag = this;
        facingRight = false;
    }
    relocateTimer = 0;
    lastCarrier = nullptr;
    carrierMemoryTimer = 0;
}

void CO_Flag::update()
{
    // While carried, the carrier stays the credited player and the loose timer is held at zero.
    if (owner) {
        MoveToOwner();
        relocateTimer = 0;
        lastCarrier = owner;
        atBase = false;
    } else if (atBase && base) {
        exactX = base->exactX;
        exactY = base->exactY;
        posX = static_cast<int16_t>(exactX);
        posY = ObjectPixelY(exactY);
        lastCarrier = nullptr;
    } else {
        // While loose, with autoReturn 300 the flag goes home on its 301st loose frame; a value of
        // zero or less never sends it back.
        const int16_t autoReturn = game_values.modeOptions.captureTheFlag.autoReturn;
        if (autoReturn > 0 && ++relocateTimer > autoReturn) {
            relocateTimer = 0;
            placeFlag();
            lastCarrier = nullptr;
            return;
        }
        // Drop sets the timer to 62, so the credit ends on the 63rd loose frame, when the timer
        // drops below zero.
        if (lastCarrier && --carrierMemoryTimer < 0) {
            carrierMemoryTimer = 0;
            lastCarrier = nullptr;
        }
        moveLoose();
    }
    animate();
}

void CO_Flag::draw()
{
    drawCarried(frameSourceX, static_cast<int16_t>(animationOffsetY + (facingRight ? FLAG_RIGHT_ROW : 0)));
}

bool CO_Flag::collide(CPlayer *player)
{
    // Always returns false. A carried flag ignores touches, and its own team cannot lift it off
    // its base. With touch return on, its own team sends a loose flag home instead of picking it
    // up.
    if (owner)
        return false;
    if (atBase && player->teamID == teamID)
        return false;
    if (game_values.modeOptions.captureTheFlag.touchReturn && player->teamID == teamID) {
        placeFlag();
        ifSoundOnPlay(sfx_areatag);
        return false;
    }
    if (player->AcceptItem(this)) {
        lastCarrier = player;
        // The base loses its home flag, which is what the Need Home rule checks.
        if (base)
            base->homeFlag = nullptr;
        owner = player;
    }
    return false;
}

void CO_Flag::MoveToOwner()
{
    if (!owner)
        return;
    MO_CarriedObject::MoveToOwner();
    // The carrier's facing picks the left or right row in draw.
    facingRight = owner->IsPlayerFacingRight();
}

void CO_Flag::Drop()
{
    MO_CarriedObject::Drop();
    carrierMemoryTimer = CARRIER_MEMORY_FRAMES;
}
