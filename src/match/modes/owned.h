#pragma once
// Owned: a player who kills an opponent owns him until the owner dies.
// Every point period an owner's team earns a point per owned player; killing
// one's own slave earns 5 more. The first team at the goal wins.

#include <cstdint>

#include "match/gamemode.h"

class CGM_Owned : public CGameMode
{
  public:
    CGM_Owned();

    void think() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;
    int16_t CheckWinner(CPlayer &player) override;

    // Frames since the last point period. One count for the whole run: a
    // match does not reset it.
    static int16_t counter;
};
