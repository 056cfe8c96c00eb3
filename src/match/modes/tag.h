#pragma once
// Tag: one player at a time is tagged; his team loses a point per point
// period while he plays and every death costs a team 5 points. A team at 0
// is out and the last team left wins. With an unlimited goal the points
// count up instead, the lowest score leads and nobody is out.

#include <cstdint>

#include "match/gamemode.h"

class CGM_Tag : public CGameMode
{
  public:
    CGM_Tag();

    void init() override;
    void think() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;

    // Frames the tagged player has played since the last point change. One
    // count for the whole run: a match does not reset it.
    static int16_t counter;

  private:
    // The warning once the teams other than `team` (-1: each team in turn)
    // hold a fifth of the goal or less together.
    void TestWarning(int16_t exceptTeam);
};
