#include "match/playerswap.h"

bool SwapPlayers(int16_t)
{
    // The swap itself comes with the match-wide effects; until then the
    // mystery item never finds anyone to swap with.
    return false;
}
