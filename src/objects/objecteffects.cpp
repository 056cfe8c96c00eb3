#include "objects/objecteffects.h"

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/global.h"

namespace {
constexpr int16_t PUFF_FRAMES = 3;
}

void AddPuff(int16_t x, int16_t y, int16_t frameDelay)
{
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, x, y, PUFF_FRAMES, frameDelay));
}
