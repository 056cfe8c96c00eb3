// Survival: Classic's lives plus hazards on a timer that shrinks with every
// tenth hazard down to the density.

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "engine/gamerandom.h"
#include "match/match_testkit.h"
#include "match/modes/survival.h"
#include "objects/enemies/hazards.h"
#include "objects/objectcontainer.h"

namespace {

class Survival : public ::testing::Test
{
  protected:
    // density sets the floor the spawn interval shrinks to, and speed 4 scales the hazard
    // velocities. A goal of 3 gives each team 3 lives.
    void Start(int16_t density, std::array<int16_t, 3> weights)
    {
        SurvivalModeOptions &o = game_values.modeOptions.survival;
        o.density = density;
        o.speed = 4;
        for (int k = 0; k < 3; k++)
            o.enemyWeights[k] = weights[k];
        mode.goal = 3;
        mode.init();
    }
    // Thinks until the next hazard; the frames it took.
    int NextHazard()
    {
        int frames = 0;
        for (;;) {
            const int16_t timer = mode.spawnTimer;
            mode.think();
            frames++;
            if (timer <= 1 || frames > 1000)
                return frames;
        }
    }

    CGM_Survival mode;
    matchtest::MatchSetup setup{{0, 1}, &mode};
};

// Across seeds 1 to 200, with the interval at 60, the first hazard comes after 50 to 70 frames,
// which is the interval plus or minus 10.
TEST_F(Survival, StartsWithClassicLivesAndTheFirstHazardAfter50To70Frames)
{
    int16_t low = 1000, high = 0;
    for (uint32_t seed = 1; seed <= 200; seed++) {
        SeedGameRandom(seed);
        Start(20, {1, 1, 1});
        EXPECT_EQ(score[0]->points, 3);
        EXPECT_EQ(mode.spawnInterval, 60);
        const int frames = NextHazard();
        low = std::min<int16_t>(low, static_cast<int16_t>(frames));
        high = std::max<int16_t>(high, static_cast<int16_t>(frames));
    }
    EXPECT_EQ(low, 50);
    EXPECT_EQ(high, 70);
}

// The interval is max(density, 60 - hazards / 10). After 25 hazards it is 58; from 400 hazards on
// it stays at 20.
TEST_F(Survival, TheIntervalShrinksEveryTenHazardsDownToTheDensity)
{
    SeedGameRandom(7);
    Start(20, {1, 0, 0});
    NextHazard();
    for (int hazards = 1; hazards < 500; hazards++) {
        EXPECT_EQ(mode.spawnInterval, std::max(20, 60 - hazards / 10)) << "after " << hazards << " hazards";
        EXPECT_EQ(mode.hazardKind, survivalhazard_stoneblock) << "weights 1, 0, 0 give only stone blocks";
        const int frames = NextHazard();
        ASSERT_GE(frames, 1);
    }
}

// All-zero weights become a weightSum of 1, and only stone blocks fall.
TEST_F(Survival, AllWeightsZeroDropStoneBlocks)
{
    SeedGameRandom(3);
    Start(10, {0, 0, 0});
    EXPECT_EQ(mode.weightSum, 1);
    for (int h = 0; h < 30; h++) {
        NextHazard();
        EXPECT_EQ(mode.hazardKind, survivalhazard_stoneblock);
    }
}

// Once gameOver is set, 500 thinks leave spawnTimer where it was, so no hazard comes.
TEST_F(Survival, NoHazardsAfterTheMatchIsDecided)
{
    SeedGameRandom(3);
    Start(10, {1, 1, 1});
    mode.gameOver = true;
    const int16_t timer = mode.spawnTimer;
    for (int i = 0; i < 500; i++)
        mode.think();
    EXPECT_EQ(mode.spawnTimer, timer);
}

TEST_F(Survival, EachHazardStartsWithinItsRanges)
{
    SeedGameRandom(11);
    const std::array<int16_t, 3> only[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int kind = 0; kind < 3; kind++) {
        Start(20, only[kind]);
        bool left = false, right = false;
        for (int h = 0; h < 40; h++) {
            // Cleared before each hazard so the only object is the new one.
            objectsfront.clean();
            NextHazard();
            ASSERT_EQ(objectsfront.objectCount, 1) << "kind " << kind;
            CObject *o = objectsfront.objects[0];
            if (kind == survivalhazard_stoneblock) {
                auto *stone = dynamic_cast<OMO_Crushlock *>(o);
                ASSERT_NE(stone, nullptr);
                EXPECT_GE(stone->posX, 0);
                EXPECT_LE(stone->posX, 590);
                EXPECT_GE(stone->velY, 2.0f - 0.01f) << "speed 4 x 0.5 and up";
                EXPECT_LE(stone->velY, 3.9f + 0.01f);
            } else if (kind == 1) {
                auto *lava = dynamic_cast<OMO_Fizzlet *>(o);
                ASSERT_NE(lava, nullptr);
                EXPECT_LE(lava->posX, 607);
                EXPECT_LE(lava->velY, -8.0f);
                EXPECT_GE(lava->velY, -12.0f);
                EXPECT_EQ(lava->ownerID, -1) << "nobody's hazard";
            } else {
                auto *fire = dynamic_cast<OMO_DrakhornFire *>(o);
                ASSERT_NE(fire, nullptr);
                // Fire moving left enters at 694 and fire moving right at -54. Over 40 draws with
                // seed 11 both directions appear.
                EXPECT_EQ(fire->posX, fire->velX < 0 ? 694 : -54) << "enters from the side it comes from";
                const float speed = fire->velX < 0 ? -fire->velX : fire->velX;
                EXPECT_GE(speed, 2.0f - 0.01f);
                EXPECT_LE(speed, 4.0f + 0.01f);
                EXPECT_EQ(fire->ownerID, -1);
                left |= fire->velX < 0;
                right |= fire->velX > 0;
            }
        }
        if (kind == 2)
            EXPECT_TRUE(left && right);
    }
    // No hazard objects are left for the next test.
    objectsfront.clean();
}

} // namespace
