#pragma once
// Survival: Classic's lives, with falling stone blocks, lava balls and
// dragon fire that the mode keeps throwing into the arena, faster as the
// match goes on.

#include <cstdint>

#include "match/gamemode.h"

// Hazard kinds, as indexed by the hazard weights.
enum SurvivalHazard : int16_t { survivalhazard_stoneblock = 0, survivalhazard_lavaball = 1, survivalhazard_fire = 2 };

class CGM_Survival : public CGM_Classic
{
  public:
    CGM_Survival();

    void init() override;
    void think() override;

    int16_t spawnTimer = 0;     // frames until the next hazard
    int16_t spawnCount = 0;     // hazards since the interval last shrank
    int16_t spawnInterval = 0;  // base frames between hazards
    int16_t hazardKind = 0;     // kind chosen last
    int16_t weightSum = 1;      // of the hazard weights, 1 when all are 0

  private:
    // Creates one hazard of hazardKind; returns the frames to the next.
    int16_t SpawnHazard();
};
