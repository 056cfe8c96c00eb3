#pragma once
// Race: numbered goals fly about the arena; each team touches them in
// order, and a team that touched the last one completes a lap (a point).
// The first team to the goal number of laps wins. A death sets the victim's
// team back as the "Penalty" option says.

#include <cstdint>

#include "match/gamemode.h"

class CGM_Race : public CGameMode
{
  public:
    CGM_Race();

    void init() override;
    void think() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;

    // A player of `team` touched the team's next goal: on to the following
    // one; after the last goal of a lap the team scores the lap.
    void setNextGoal(int16_t team);
    // The death penalty of the player's team.
    void PenalizeRaceGoals(CPlayer &player);

    // The goal each team must reach next (bots steer for it).
    int16_t nextGoal[4] = {};
};
