#pragma once
// Tournament and tour standings, recorded when a finished match is left.
//
// A tour match with a winning team gives every team its place at the stop,
// sums the tour points ((3 - place) x the stop's points over the stops
// played), ranks the teams and moves on to the next stop; after the last
// stop the team with the most points wins the tour (-2: a tie at the top).
// In a tournament the single best-scoring team gains a win, recorded with
// the mode it was won in (18 for the boss), until one team has the number
// of wins the match type asks for.

#include <cstdint>

// Called by the match only while a tournament or tour runs.
void UpdateScoreBoard();

// The mode number a boss match is recorded with.
constexpr int16_t BOSS_GAME_RESULT = 18;
