// Stand-in until the tournament and tour standings land.

#include "match/standings.h"

void UpdateScoreBoard() {}
