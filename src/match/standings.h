#pragma once
// Tournament and tour standings, recorded when a finished match is left.

// Stand-in (standings_standin.cpp) until the standings land.
void UpdateScoreBoard();
