#pragma once
// Capture the Flag: every team has a base with its flag; bringing an enemy
// flag to one's own base scores a point, and the first team to the goal
// wins.

#include <cstdint>

#include "match/gamemode.h"

class CGM_CaptureTheFlag : public CGameMode
{
  public:
    CGM_CaptureTheFlag();

    void init() override;
    void think() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;
};
