#pragma once
// Frenzy: Frag Limit with frenzy cards thrown into the arena, each giving
// its taker a power. The mode keeps a number of cards out, one more every
// `rate` frames, or a single card whenever nobody holds the last one's
// power.

#include <cstdint>

#include "match/modes/frag.h"
#include "objects/modeobjects/collectables.h"  // the card kinds

class CGM_Frenzy : public CGM_Frag
{
  public:
    CGM_Frenzy();

    void init() override;
    void think() override;

    int16_t cardTimer = 0;  // frames since a card was last due
    int16_t cardKind = 0;   // kind of the card spawned last
    int16_t weightSum = 1;  // of the card weights, 1 when all are 0

  private:
    // How many cards should lie out now; 0 when none is due this frame.
    int16_t CardLimit();
    void SpawnCard();
    // Whether the holder still has the power of the last card's kind.
    bool HolderKeepsPower(const CPlayer &holder) const;
};
