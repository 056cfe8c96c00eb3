/*
 * Sets up the map's drifting clouds or ghosts in eyecandyfront, keeps the skid sound in step with
 * playerSkidding, and ends the clock item's slow-down once its frames run out. Every ambient value
 * comes from GameRandom, with speeds drawn in tenths of a pixel, and speeds inside the slow band
 * are replaced by a fixed speed. The clock and skid steps only read and reset members of
 * game_values that other code sets, starting or stopping their sound to match.
 */
#include "match/matcheffects.h"

#include "engine/eyecandy_effects.h"
#include "engine/gamerandom.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "map/map.h"

namespace {

// clockFrames is raised before the test, so a clock that set it to 0 ends on the call that makes
// it 581.
constexpr int16_t CLOCK_LAST_FRAME = 580;  // the slow-down lasts 581 frames

constexpr int NUM_CLOUDS = 4;
constexpr int NUM_GHOSTS = 12;
constexpr int NUM_CLOUD_IMAGES = 2;
constexpr int NUM_GHOST_IMAGES = 3;
// Cloud 1 drifts at -2.0 .. 2.0, cloud 0 at -2.5 .. 2.5, ghosts likewise.
constexpr int16_t CLOUD1_SPEED_RANGE = 41, CLOUD1_SPEED_SHIFT = 20;
constexpr int16_t CLOUD0_SPEED_RANGE = 51, CLOUD0_SPEED_SHIFT = 25;
constexpr int16_t GHOST_SPEED_RANGE = 51, GHOST_SPEED_SHIFT = 25;
constexpr float SLOWEST_DRIFT = 0.5f;
constexpr float SLOW_CLOUD_SPEED = 1.0f;
constexpr float SLOW_GHOST_SPEED = -1.0f;
constexpr int16_t AMBIENT_X_RANGE = 640;
constexpr int16_t AMBIENT_Y_RANGE = 100;
constexpr int16_t GHOST_FRAME_DELAY = 8;
constexpr int16_t GHOST_FRAMES = 2;

// Turns a draw in tenths into pixels per frame, for example -20 into -2.0 and 3 into 0.3.
float Tenths(int value)
{
    return static_cast<float>(value) * 0.1f;
}

void AddClouds()
{
    for (int i = 0; i < NUM_CLOUDS; i++) {
        // Each cloud takes exactly four draws, in the order image, speed, x, y.
        const int c = GameRandom() % NUM_CLOUD_IMAGES;
        const int v = c == 1 ? GameRandom() % CLOUD1_SPEED_RANGE - CLOUD1_SPEED_SHIFT
                             : GameRandom() % CLOUD0_SPEED_RANGE - CLOUD0_SPEED_SHIFT;
        const float speed = AmbientCloudSpeed(static_cast<int16_t>(v));
        const float x = static_cast<float>(GameRandom() % AMBIENT_X_RANGE);
        const float y = static_cast<float>(GameRandom() % AMBIENT_Y_RANGE);
        eyecandyfront.add(new EC_Cloud(&spr_clouds[c], x, y, speed));
    }
}

void AddGhosts()
{
    for (int i = 0; i < NUM_GHOSTS; i++) {
        const int g = GameRandom() % NUM_GHOST_IMAGES;
        float speed = Tenths(GameRandom() % GHOST_SPEED_RANGE - GHOST_SPEED_SHIFT);
        // A ghost whose speed lands in the slow band takes five draws instead of four.
        if (IsAmbientTooSlow(speed)) {
            GameRandom();  // drawn and not used, as the game always has
            speed = SLOW_GHOST_SPEED;
        }
        const float x = static_cast<float>(GameRandom() % AMBIENT_X_RANGE);
        const float y = static_cast<float>(GameRandom() % AMBIENT_Y_RANGE);
        eyecandyfront.add(new EC_Ghost(&spr_ghosts[g], x, y, speed, GHOST_FRAME_DELAY, GHOST_FRAMES));
    }
}

} // namespace

bool IsAmbientTooSlow(float speed)
{
    // Both bounds are strict, so exactly 0.5 or -0.5 still counts as a drift; 0.3 is too slow.
    return speed > -SLOWEST_DRIFT && speed < SLOWEST_DRIFT;
}

float AmbientCloudSpeed(int16_t tenths)
{
    const float speed = Tenths(tenths);
    // With tenths 3 this gives 1.0, and with tenths -5 it keeps -0.5.
    return IsAmbientTooSlow(speed) ? SLOW_CLOUD_SPEED : speed;
}

void AddAmbientEffects()
{
    if (g_map.ambientEffect == ambient_clouds)
        AddClouds();
    else if (g_map.ambientEffect == ambient_ghosts)
        AddGhosts();
}

void PlaySkidSound()
{
    if (!game_values.soundOn)
        return;
    if (game_values.playerSkidding) {
        // Starting the sound only when it is silent keeps a skid lasting many frames from
        // restarting it each frame.
        if (!sfx_skid.isplaying())
            sfx_skid.play();
    } else if (sfx_skid.isplaying()) {
        sfx_skid.stop();
    }
}

void UpdateClockEffect()
{
    SharedGameState &g = game_values;
    // A clockTeam of -1 means no clock is running, and the slow-down music is then stopped if it
    // still plays.
    if (g.clockTeam == -1) {
        if (g.soundOn && sfx_slowdownmusic.isplaying())
            sfx_slowdownmusic.stop();
        return;
    }
    if (g.soundOn && !sfx_slowdownmusic.isplaying())
        sfx_slowdownmusic.play();
    if (++g.clockFrames > CLOCK_LAST_FRAME) {
        g.clockTeam = -1;
        g.clockFrames = 0;
        g.clockFreeze = false;
    }
}
