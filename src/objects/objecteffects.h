#pragma once
// The puff of an object's pick-up or removal.

#include <cstdint>

// The one-shot puff of spr_fireballexplosion (3 frames) in eyecandyfront,
// each frame shown frameDelay updates.
void AddPuff(int16_t x, int16_t y, int16_t frameDelay);

class CObject;

// The puff of an object that ends (a shot, a crushed object), centred on
// its frame.
void AddRemovalPuff(const CObject &object);

// A pick-up puff is shown 8 updates a frame, the end of a shot 4.
constexpr int16_t PICKUP_PUFF_DELAY = 8;
constexpr int16_t REMOVAL_PUFF_DELAY = 4;
