#pragma once
// The area-control modes. In Domination capture areas lie on the map, in
// King of the Hill one zone; the objects decide who holds them and score for
// the holder. The modes set them up, watch the scores and, in Domination,
// let a death cost the victim his areas as the options say.

#include <cstdint>

#include "match/gamemode.h"

class CGM_Domination : public CGameMode
{
  public:
    CGM_Domination();

    void init() override;
    void think() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
    void playerextraguy(CPlayer &player, short lives) override;
};

// How many areas the quantity code asks for with this many players: codes 1
// to 10 are counts, 11 to 18 follow the player count, 19 to 24 twice it.
int16_t DominationAreaCount(int16_t quantityCode, int16_t playerCount);
