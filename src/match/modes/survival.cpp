/*
 * Runs Survival's hazard spawner on top of Classic's lives and scoring. init derives a base
 * interval from the density option and the first countdown. Each think counts that timer down;
 * when it runs out, think draws a hazard kind by the weights and SpawnHazard creates the hazard
 * and returns the next countdown. Every tenth hazard shortens the base interval by one frame, down
 * to the density value. All hazards go into objectsfront with no owner, team or colour.
 */
#include "match/modes/survival.h"

#include <cstdio>

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "match/modes/weightedpick.h"
#include "objects/enemies/hazards.h"
#include "objects/objectcontainer.h"

namespace {

// Density 10 gives a base interval of 30 frames, which the speed-up can lower to 10.
constexpr int16_t INTERVAL_PER_DENSITY = 3;
// Each hazard waits its base interval shifted by -10 .. +10 frames (the
// lava ball 20 frames less).
constexpr int16_t TIMER_SPREAD = 21;
constexpr int16_t TIMER_SHIFT = 10;
// With a short base interval the lava countdown can be 0 or negative: at interval 10 it is -20 ..
// 0, and the next think's decrement still ends at 0 or below, so the next hazard comes on the very
// next frame.
constexpr int16_t LAVA_TIMER_SHIFT = 30;
// Ten hazards per one-frame shrink: from 30 down to a density of 10 takes 200 hazards.
constexpr int16_t HAZARDS_PER_SPEED_UP = 10;

// Stone blocks start at x 0 .. 590.
constexpr int16_t STONE_X_RANGE = 591;
constexpr int16_t STONE_SPEED_SPREAD = 20;  // tenths added to speed / 2
constexpr int16_t LAVA_X_RANGE = 608;
constexpr float LAVA_BASE_SPEED = -8.0f;
constexpr int16_t LAVA_SPEED_STEPS = 9;  // half-pixel steps up to -12.0
constexpr int16_t FIRE_SPEED_MIN_TENTHS = 20;
constexpr int16_t FIRE_SPEED_SPREAD = 21;
constexpr float FIRE_START_LEFT_OF_ARENA = -54.0f;  // moving right
constexpr float FIRE_START_RIGHT_OF_ARENA = 694.0f; // moving left
// Fire starts at y 0 .. 447.
constexpr int16_t FIRE_Y_RANGE = 448;

// The hazards of this mode are nobody's: no owner, team or colour.
constexpr int16_t NOBODY = -1;

void AddStoneBlock(float x, float speed)
{
    objectsfront.add(new OMO_Crushlock(&spr_crushlock, static_cast<int16_t>(x), speed));
}

void AddLavaBall(float x, float speed)
{
    objectsfront.add(new OMO_Fizzlet(&spr_fizzlet, static_cast<int16_t>(x), speed, NOBODY, NOBODY, NOBODY));
}

void AddFire(float x, float y, float speed)
{
    objectsfront.add(new OMO_DrakhornFire(&spr_drakhornfire, static_cast<int16_t>(x), static_cast<int16_t>(y), speed,
                                          0.0f, NOBODY, NOBODY, NOBODY));
}

} // namespace

CGM_Survival::CGM_Survival()
{
    modeType = mode_survival;
    goal = 20;
    std::snprintf(modeName, sizeof(modeName), "%s", "Survival");
}

void CGM_Survival::init()
{
    CGM_Classic::init();
    spawnInterval = static_cast<int16_t>(INTERVAL_PER_DENSITY * game_values.modeOptions.survival.density);
    // The first hazard comes 10 frames before to 10 frames after the base interval.
    spawnTimer = static_cast<int16_t>(spawnInterval - TIMER_SHIFT + GameRandom() % TIMER_SPREAD);
    spawnCount = 0;
    weightSum = WeightSum(game_values.modeOptions.survival.enemyWeights, NUM_SURVIVAL_ENEMIES);
}

void CGM_Survival::think()
{
    if (gameOver) {
        displayplayertext();
        return;
    }
    // Decrement first: a timer of 1 spawns on this frame, and 0 or below spawns too.
    if (--spawnTimer > 0)
        return;

    const SurvivalModeOptions &options = game_values.modeOptions.survival;
    // The tenth spawn resets the count and shrinks the interval, never below the density option.
    if (++spawnCount >= HAZARDS_PER_SPEED_UP) {
        spawnCount = 0;
        if (spawnInterval > options.density)
            spawnInterval--;
    }
    // weightSum comes from init, so r lies in 0 .. weightSum - 1 of the weights as they were then.
    const int16_t r = static_cast<int16_t>(GameRandom() % weightSum);
    // With every weight 0 the pick falls back to the stone block.
    hazardKind = PickWeightedKind(options.enemyWeights, NUM_SURVIVAL_ENEMIES, r);
    spawnTimer = SpawnHazard();
}

int16_t CGM_Survival::SpawnHazard()
{
    const SurvivalModeOptions &options = game_values.modeOptions.survival;
    if (hazardKind == survivalhazard_lavaball) {
        const float x = static_cast<float>(GameRandom() % LAVA_X_RANGE);
        // Steps 0 .. 8 give speeds -8.0, -8.5, ... down to -12.0.
        const float speed = LAVA_BASE_SPEED - 0.5f * static_cast<float>(GameRandom() % LAVA_SPEED_STEPS);
        AddLavaBall(x, speed);
        return static_cast<int16_t>(spawnInterval - LAVA_TIMER_SHIFT + GameRandom() % TIMER_SPREAD);
    }
    if (hazardKind == survivalhazard_fire) {
        // Tenths 20 .. 40 give 2.0 .. 4.0 pixels a frame; a coin flip sets the direction.
        float speed = static_cast<float>(GameRandom() % FIRE_SPEED_SPREAD + FIRE_SPEED_MIN_TENTHS) * 0.1f;
        if (GameRandom() % 2 == 0)
            speed = -speed;
        // A negative speed moves left, so that fire starts beyond the right edge.
        const float x = speed < 0.0f ? FIRE_START_RIGHT_OF_ARENA : FIRE_START_LEFT_OF_ARENA;
        const float y = static_cast<float>(GameRandom() % FIRE_Y_RANGE);
        AddFire(x, y, speed);
    } else {
        const float x = static_cast<float>(GameRandom() % STONE_X_RANGE);
        // Speed option 4 gives 2.0 plus 0.0 .. 1.9.
        const float speed =
            static_cast<float>(options.speed) * 0.5f + static_cast<float>(GameRandom() % STONE_SPEED_SPREAD) * 0.1f;
        AddStoneBlock(x, speed);
    }
    // Stone blocks and fire share the -10 .. +10 countdown around the base interval.
    return static_cast<int16_t>(spawnInterval - TIMER_SHIFT + GameRandom() % TIMER_SPREAD);
}
