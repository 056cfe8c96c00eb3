#pragma once
// Star: one player holds the star; a round clock runs down and at its end
// a thunder clap punishes a side. Ztar: the holder loses a life. Shine:
// every other team loses one and the star moves on. Teams start with the
// goal as lives; a team without lives is out. With an unlimited goal the
// punished side gains points instead and nobody is knocked out.

#include <cstdint>

#include "match/modes/timelimit.h"

class CO_Star;

class CGM_Star : public CGM_TimeLimit
{
  public:
    CGM_Star();

    void init() override;
    void think() override;
    void draw() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;

    CO_Star *starObject = nullptr;  // not owned: objectsplayer holds it

  private:
    // A player still in the match with the most (or fewest) points, ties
    // drawn at random; null when nobody is left.
    CPlayer *ChooseHolder(bool most);
    void EndRound();
    void PunishHolder();
    void PunishAllButHolder();
    void WarnWhenOneTeamIsAlmostAlone();
};
