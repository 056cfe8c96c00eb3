/*
 * Spawns one-shot three-frame puffs into eyecandyfront; AddRemovalPuff puts one at an object's
 * frame centre, less PUFF_HALF_SIZE on each axis, with the shorter removal delay.
 */
#include "objects/objecteffects.h"

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "objects/object.h"

namespace {
constexpr int16_t PUFF_FRAMES = 3;
constexpr int16_t PUFF_HALF_SIZE = 16;
}  // namespace

void AddPuff(int16_t x, int16_t y, int16_t frameDelay)
{
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, x, y, PUFF_FRAMES, frameDelay));
}

void AddRemovalPuff(const CObject &object)
{
    // A 32x32 frame at (100, 40) gives a puff at (100, 40).
    AddPuff(object.posX + object.frameWidth / 2 - PUFF_HALF_SIZE,
            object.posY + object.frameHeight / 2 - PUFF_HALF_SIZE, REMOVAL_PUFF_DELAY);
}
