// OMO_Crushlock: the stone block that falls from the top.

#include "engine/gfx.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "objects/enemies/enemyrules.h"
#include "objects/enemies/hazards.h"

namespace {
constexpr int16_t FRAMES = 1;
constexpr int16_t ANIMATION_SPEED = 32000;
constexpr int16_t UNLIMITED_GOAL = -1;
} // namespace

OMO_Crushlock::OMO_Crushlock(gfxSprite *sprite, int16_t x, float velY)
    : IO_OverMapObject(sprite, x, 0, FRAMES, ANIMATION_SPEED)
{
    posY = int16_t(-frameHeight);
    exactY = posY;
    velX = 0.0f;
    this->velY = velY;
    state = 0;
    objectType = object_crushlock;
}

void OMO_Crushlock::update()
{
    IO_OverMapObject::update();
    if (posY >= ARENA_HEIGHT)
        dead = true;
}

bool OMO_Crushlock::collide(CPlayer *player)
{
    if (player->invincible || player->shield)
        return false;

    // A team out of lives in a mode with a goal is not killed again.
    const CGameMode *mode = game_values.gameMode;
    const bool teamIsOut = player->teamScore && player->teamScore->points <= 0;
    if (teamIsOut && mode && mode->goal != UNLIMITED_GOAL)
        return false;

    return PlainHazardDeath(*player);
}
