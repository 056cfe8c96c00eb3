#pragma once
// Frag Limit: a team scores a point for every kill of another team's
// player, loses one for a team kill or a death by itself, and wins when its
// score reaches the goal. Jail and Frenzy build on it.

#include <cstdint>

#include "match/gamemode.h"

class CGM_Frag : public CGameMode
{
  public:
    CGM_Frag();

    void think() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;
    int16_t CheckWinner(CPlayer &player) override;
};

