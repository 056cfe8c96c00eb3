#pragma once
// One player of a match. This holds what the map's moving platforms read,
// write and call on a player; the rest of the player (movement, weapons,
// drawing, deaths) is added to this class by the player code.

#include <cstdint>

class MovingPlatform;

enum PlayerState : int32_t {
    player_dead = 0,
    player_spawning = 1,
    player_removed = 2,
    player_ready = 3,
    player_enterwarpup = 4,
    player_enterwarpright = 5,
    player_enterwarpdown = 6,
    player_enterwarpleft = 7,
    player_exitwarpdown = 8,
    player_exitwarpleft = 9,
    player_exitwarpup = 10,
    player_exitwarpright = 11
};

// The collision box of every player.
constexpr int16_t PLAYER_BOX_WIDTH = 22;
constexpr int16_t PLAYER_BOX_HEIGHT = 25;

class CPlayer
{
  public:
    CPlayer();
    virtual ~CPlayer() = default;
    CPlayer(const CPlayer &) = delete;
    CPlayer &operator=(const CPlayer &) = delete;

    // Brings a box that left the arena sideways back in from the other side.
    void flipsidesifneeded();
    // Death by the map: a hazard, or crushed by a moving platform. Virtual
    // so that collision tests can watch it.
    virtual void KillPlayerMapHazard();

    int16_t killsInRowInAir = 0;
    int16_t posX = 0;
    float exactX = 0.0f;
    float exactY = 0.0f;
    float velX = 0.0f;
    float velY = 0.0f;
    float prevX = 0.0f;
    float prevY = 0.0f;
    float nextY = 0.0f;
    bool inAir = false;
    bool onIce = false;
    int16_t featherJumpCount = 0;
    bool invincible = false;
    bool shield = false;
    int32_t state = player_ready;
    MovingPlatform *platform = nullptr;
    int16_t platformContactX = -1;
    int16_t platformContactY = -1;
    bool dropThrough = false;
};
