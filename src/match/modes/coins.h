#pragma once
// Coin Collection: coins lie in the arena and jump elsewhere when taken,
// each a point for the taker's team; the first team at the goal wins. With
// "Penalty" on every death costs the victim's team a coin.

#include <cstdint>

#include "match/gamemode.h"

class CGM_Coins : public CGameMode
{
  public:
    CGM_Coins();

    void init() override;
    void think() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;
};
