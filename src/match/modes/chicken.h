#pragma once
// Chicken: one player at a time is the chicken; its team earns a point for
// every pointSpeed frames it runs free and 5 for every player it kills.
// Whoever kills the chicken becomes the new one.

#include <cstdint>

#include "match/gamemode.h"

class CGM_Chicken : public CGameMode
{
  public:
    CGM_Chicken();

    void think() override;
    void draw() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;
    int16_t CheckWinner(CPlayer &player) override;

    // Frames the chicken has run since its last point. One count for the
    // whole run: a match does not reset it, so its first point may come early.
    static int16_t counter;
};
