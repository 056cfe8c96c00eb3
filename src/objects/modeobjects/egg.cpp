// Egg mode's egg: carried, thrown or dropped onto the dinosaur to score.

#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/modeplacement.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {
constexpr int16_t EGG_FRAMES = 2;
constexpr int16_t EGG_ANIMATION_SPEED = 8;
constexpr int16_t EGG_FRAME_WIDTH = 32;
constexpr int16_t EGG_BOX = 30;
constexpr int16_t EGG_BOX_OFFSET = 1;
// A newly placed egg starts with this downward speed, so it falls from its spawn point.
constexpr float PLACED_VEL_Y = 0.4f;
constexpr int16_t HELD_LOOK_X = 64;  // the egg in the hands, or sliding
// Eggs are placed at least this far from objects of type object_raptle.
constexpr float EGG_SPACING = 250.0f;
}  // namespace

CO_Egg::CO_Egg(gfxSprite *sprite)
    : MO_CarriedObject(sprite, 0, 0, EGG_FRAMES, EGG_ANIMATION_SPEED, EGG_BOX, EGG_BOX, EGG_BOX_OFFSET,
                       EGG_BOX_OFFSET, 0, 0, -1, EGG_FRAME_WIDTH)
{
    objectType = object_egg;
    movingObjectType = movingobject_egg;
    state = 1;
    // Placing at construction puts the egg on a spawn point from its first frame.
    placeEgg();
}

void CO_Egg::update()
{
    // While carried, the egg follows its owner, its relocation count stays at 0 and lastCarrier is
    // renewed every frame.
    if (owner) {
        MoveToOwner();
        relocateTimer = 0;
        lastCarrier = owner;
        return;
    }

    // A loose egg moves to a new spawn point once it has gone EGG_RELOCATE_FRAMES frames without
    // being carried.
    if (++relocateTimer >= EGG_RELOCATE_FRAMES) {
        placeEgg();
        lastCarrier = nullptr;
        return;
    }
    // After a drop, the last carrier is kept for CARRIER_MEMORY_FRAMES frames. The count only runs
    // while the egg is loose and stops at 0.
    if (lastCarrier && --carrierMemoryTimer <= 0) {
        carrierMemoryTimer = 0;
        lastCarrier = nullptr;
    }
    moveLoose();
    animate();
}

void CO_Egg::draw()
{
    // While held or moving sideways, the egg shows the fixed frame at x 64 instead of its animated
    // frame.
    const int16_t sourceX = owner || velX != 0.0f ? HELD_LOOK_X : frameSourceX;
    drawCarried(sourceX, 0);
}

bool CO_Egg::collide(CPlayer *player)
{
    // An egg that someone already carries cannot be taken, and the player must accept it.
    if (!owner && player->AcceptItem(this)) {
        owner = player;
        lastCarrier = player;
    }
    return false;
}

void CO_Egg::Drop()
{
    MO_CarriedObject::Drop();
    // The carrier memory starts counting here, after the base class drop.
    carrierMemoryTimer = CARRIER_MEMORY_FRAMES;
}

void CO_Egg::placeEgg()
{
    relocateTimer = 0;
    PlaceAtSpawnPoint(*this, SpawnSpacing{&objectsplayer, object_raptle, EGG_SPACING, true, false});
    velX = 0.0f;
    velY = PLACED_VEL_Y;
    lastCarrier = nullptr;
    carrierMemoryTimer = 0;
    // Drop runs last, so carrierMemoryTimer ends at CARRIER_MEMORY_FRAMES. Since lastCarrier is
    // null, the countdown in update has nothing to clear.
    Drop();
}
