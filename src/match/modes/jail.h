#pragma once
// Jail: Frag Limit where a killed player respawns jailed. The kill that
// jails the last free opponent frees everybody, and earns a bonus point
// when at least two opponents sat in jail.

#include <cstdint>

#include "match/modes/frag.h"

class CGM_Jail : public CGM_Frag
{
  public:
    CGM_Jail();

    int16_t playerkilledplayer(CPlayer &killer, CPlayer &victim) override;
    void playerextraguy(CPlayer &player, short lives) override;
};
