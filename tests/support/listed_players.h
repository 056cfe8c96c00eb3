#pragma once
// Players put straight into list_players, standing ready, for tests of code
// that walks the match's player list (contacts, bots, modes).

#include <cstdint>

#include "engine/global.h"
#include "player/player.h"

namespace testsupport {

inline CPlayer *AddListedPlayer(int16_t team, int16_t x, int16_t y)
{
    auto *p = new CPlayer();
    p->globalID = list_players_cnt;
    p->localID = list_players_cnt;
    p->teamID = team;
    p->posX = x;
    p->posY = y;
    p->state = player_ready;
    list_players[list_players_cnt++] = p;
    return p;
}

inline void ClearListedPlayers()
{
    for (int i = 0; i < list_players_cnt; i++) {
        delete list_players[i];
        list_players[i] = nullptr;
    }
    list_players_cnt = 0;
}

} // namespace testsupport
