#include "player/player.h"

#include "engine/gfx.h"

CPlayer::CPlayer() = default;

void CPlayer::flipsidesifneeded()
{
    if (posX < 0 || exactX < 0.0f) {
        exactX += ARENA_WIDTH;
        prevX += ARENA_WIDTH;
    } else if (posX >= ARENA_WIDTH || exactX >= ARENA_WIDTH) {
        exactX -= ARENA_WIDTH;
        prevX -= ARENA_WIDTH;
    }
    posX = int16_t(exactX);
}

void CPlayer::KillPlayerMapHazard()
{
    // Until the death sequence exists the player simply leaves play.
    state = player_dead;
}
