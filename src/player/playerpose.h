#pragma once
// The pose of a player: the slot index of its frame set.

#include <cstdint>

enum PlayerPose : int16_t {
    PGFX_STANDING_R = 0,
    PGFX_STANDING_L = 1,
    PGFX_RUNNING_R = 2,
    PGFX_RUNNING_L = 3,
    PGFX_JUMPING_R = 4,
    PGFX_JUMPING_L = 5,
    PGFX_STOPPING_R = 6,
    PGFX_STOPPING_L = 7,
    PGFX_DEADFLYING = 8,
    PGFX_DEAD = 9,
    PGFX_LAST = 10
};
