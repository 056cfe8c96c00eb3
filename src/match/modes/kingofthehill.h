#pragma once
// King of the Hill: Domination's scoring with one zone that deaths leave
// alone.

#include <cstdint>

#include "match/modes/domination.h"

class CGM_KingOfTheHill : public CGM_Domination
{
  public:
    CGM_KingOfTheHill();

    void init() override;
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    int16_t playerkilledself(CPlayer &player) override;
};
