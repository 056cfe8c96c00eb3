// Stand-in for the kill awards until they land: streaks are neither counted
// nor shown.

#include "player/player.h"

void AddAwardKill(CPlayer *, CPlayer *, killstyle) {}

void CPlayer::DeathAwards() {}
