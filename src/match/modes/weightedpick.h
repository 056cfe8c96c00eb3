#pragma once
// The weighted pick of the modes that throw things into the arena (Frenzy's
// cards, Survival's hazards).

#include <cstdint>

// Sum of the weights, 1 when all are 0 (a draw modulo it stays defined).
int16_t WeightSum(const int16_t *weights, int16_t count);
// The kind a draw r (0 <= r < WeightSum) lands on: the first kind whose
// running sum of weights exceeds r. With all weights 0 nothing exceeds r
// and the first kind is taken.
int16_t PickWeightedKind(const int16_t *weights, int16_t count, int16_t r);
