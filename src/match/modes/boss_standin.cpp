// Stand-in until the boss encounter lands: beating the boss only ends the
// match for the winner's team (no reward item yet).

#include "match/gamemode.h"
#include "player/player.h"

void CGM_Boss::SetWinner(CPlayer *player)
{
    gameOver = true;
    winningTeam = player ? player->teamID : -1;
}
