/*
 * Sums weights and maps a draw onto a kind by running sums.
 */
#include "match/modes/weightedpick.h"

int16_t WeightSum(const int16_t *weights, int16_t count)
{
    int16_t sum = 0;
    for (int16_t kind = 0; kind < count; kind++)
        sum = static_cast<int16_t>(sum + weights[kind]);
    return sum > 0 ? sum : 1;
}

int16_t PickWeightedKind(const int16_t *weights, int16_t count, int16_t r)
{
    int16_t sum = 0;
    for (int16_t kind = 0; kind < count; kind++) {
        // Weights 3, 0, 2: sum 5; r = 3 passes 3 and 3, then 5 gives kind 2.
        sum = static_cast<int16_t>(sum + weights[kind]);
        if (r < sum)
            return kind;
    }
    return 0;
}
