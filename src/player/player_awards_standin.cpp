// Stand-in for the kill awards until they land: a kill only counts towards
// the killer's streak; nothing is announced or shown.

#include "player/player.h"

void AddAwardKill(CPlayer *killer, CPlayer *, killstyle)
{
    if (killer)
        killer->killsInRow++;
}

void CPlayer::DeathAwards() {}
