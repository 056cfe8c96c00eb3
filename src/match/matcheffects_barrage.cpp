// The stored Blastbolt item's barrage: for 400 frames missiles fly in from
// the sides at random heights and speeds, one every 25 to 44 frames, each
// sent on behalf of the player who used the item.

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "match/matcheffects.h"
#include "objects/enemies/hazards.h"
#include "objects/objectcontainer.h"

namespace {

constexpr int16_t BARRAGE_DELAY_MIN = 25;
constexpr int16_t BARRAGE_DELAY_SPREAD = 20;
constexpr int16_t BARRAGE_SPEED_MIN_TENTHS = 20;
constexpr int16_t BARRAGE_SPEED_SPREAD = 21;
constexpr int16_t BARRAGE_Y_RANGE = 448;

void LaunchBlastbolt(float y, float velX, int16_t player, bool homing)
{
    objectsfront.add(new OMO_Blastbolt(&spr_blastbolt, static_cast<int16_t>(y), velX, player, homing));
}

} // namespace

void UpdateBlastboltBarrages()
{
    SharedGameState &g = game_values;
    for (int16_t p = 0; p < NUM_PLAYER_SLOTS; p++) {
        if (g.blastboltBarrageFrames[p] <= 0)
            continue;
        g.blastboltBarrageFrames[p]--;
        if (--g.blastboltBarrageDelay[p] > 0)
            continue;
        // Drawn in this order: delay, speed, height, direction.
        g.blastboltBarrageDelay[p] = static_cast<int16_t>(BARRAGE_DELAY_MIN + GameRandom() % BARRAGE_DELAY_SPREAD);
        const float speed = static_cast<float>(BARRAGE_SPEED_MIN_TENTHS + GameRandom() % BARRAGE_SPEED_SPREAD) * 0.1f;
        const float y = static_cast<float>(GameRandom() % BARRAGE_Y_RANGE);
        const bool rightwards = GameRandom() % 2 == 1;
        LaunchBlastbolt(y, rightwards ? speed : -speed, p, g.blastboltBarrageHoming[p]);
        if (g.soundOn)
            sfx_blastboltsound.play();
    }
}
