#include "engine/gamerandom.h"

#include <cstdlib>

namespace {

// A 64-bit linear congruential generator (Knuth's MMIX constants); its high
// bits are well mixed, and its whole state is one number, so a seed fully
// decides the sequence on every platform.
constexpr uint64_t LCG_MULTIPLIER = 6364136223846793005ULL;
constexpr uint64_t LCG_INCREMENT = 1442695040888963407ULL;
constexpr int OUTPUT_SHIFT = 33; // keeps the top 31 bits

static_assert(RAND_MAX >= 0x7fff, "rand()'s contract guarantees at least 15 bits");

uint64_t g_state = 1;
uint64_t g_draws = 0;

} // namespace

void SeedGameRandom(uint32_t seed)
{
    g_state = seed;
    g_draws = 0;
}

int GameRandom()
{
    g_state = g_state * LCG_MULTIPLIER + LCG_INCREMENT;
    g_draws++;
    const uint64_t bits = g_state >> OUTPUT_SHIFT;
    return static_cast<int>(bits % (static_cast<uint64_t>(RAND_MAX) + 1));
}

uint64_t GameRandomDraws()
{
    return g_draws;
}
