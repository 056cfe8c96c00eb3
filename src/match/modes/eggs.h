#pragma once
// Raptle's Eggs: a player carries the egg to the dinosaur, scoring a point
// for his team, and the egg is laid somewhere else; the first team to
// deliver the goal wins.

#include <cstdint>

#include "match/gamemode.h"

class CGM_Eggs : public CGameMode
{
  public:
    CGM_Eggs();

    void init() override;
    void think() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;
};
