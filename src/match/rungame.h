#pragma once
// One match (or the boss encounter), frame by frame, on the current mode.
void RunGame();
