#pragma once
// Frenzy: Frag Limit with frenzy cards thrown into the arena, each giving
// its taker a power. The mode keeps a number of cards out, one more every
// `rate` frames, or a single card whenever nobody holds the last one's
// power.

#include <cstdint>

#include "match/modes/frag.h"

// Card kinds, as indexed by the card weights.
enum FrenzyCardKind : int16_t {
    frenzycard_walkingbomb = 0,
    frenzycard_fire = 1,
    frenzycard_hammer = 2,
    frenzycard_feather = 3,
    frenzycard_boomerang = 4,
    frenzycard_pow = 5,
    frenzycard_mod = 6,
    frenzycard_blastbolt = 7,
    frenzycard_shell0 = 8,
    frenzycard_shell3 = 11
};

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
