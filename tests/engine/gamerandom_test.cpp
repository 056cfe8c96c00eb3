/*
 * Checks that the game's random source replays one sequence per seed and a different one for
 * another seed, keeps every value within rand's range with even residues modulo 6, and counts
 * draws only since the latest seeding.
 */
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gamerandom.h"

namespace {

// Reseeds before drawing, so the result depends only on seed and n, whatever earlier tests left in
// the shared generator.
std::vector<int> Draw(uint32_t seed, int n)
{
    SeedGameRandom(seed);
    std::vector<int> values;
    for (int i = 0; i < n; i++)
        values.push_back(GameRandom());
    return values;
}

} // namespace

TEST(GameRandom, OneSeedOneSequenceAnotherSeedAnother)
{
    EXPECT_EQ(Draw(17, 200), Draw(17, 200));
    EXPECT_NE(Draw(17, 200), Draw(18, 200));
}

TEST(GameRandom, KeepsRandsRangeAndSpreadsSmallModuli)
{
    SeedGameRandom(5);
    int counts[6] = {};
    for (int i = 0; i < 60000; i++) {
        int r = GameRandom();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, RAND_MAX);
        counts[r % 6]++;
    }
    // Each face within 5% of its share: low bits are as good as high ones.
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 500);
}

TEST(GameRandom, CountsDrawsFromTheLastSeeding)
{
    SeedGameRandom(1);
    EXPECT_EQ(GameRandomDraws(), 0u);
    GameRandom();
    GameRandom();
    EXPECT_EQ(GameRandomDraws(), 2u);
    // Reseeding with the same seed still brings the count back to zero.
    SeedGameRandom(1);
    EXPECT_EQ(GameRandomDraws(), 0u);
}
