#pragma once
// The pose of a player: the slot index of its frame set. Even poses face
// right, odd poses face left.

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
    PGFX_LAST = 10,

    // The names the player code uses for the same slots.
    pose_standright = PGFX_STANDING_R,
    pose_standleft = PGFX_STANDING_L,
    pose_runright = PGFX_RUNNING_R,
    pose_runleft = PGFX_RUNNING_L,
    pose_jumpright = PGFX_JUMPING_R,
    pose_jumpleft = PGFX_JUMPING_L,
    pose_skidright = PGFX_STOPPING_R, // moving right, turning left
    pose_skidleft = PGFX_STOPPING_L,
    pose_dead = PGFX_DEADFLYING,
    pose_squished = PGFX_DEAD
};
