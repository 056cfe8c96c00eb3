/*
 * Fills a GameModeOptions block with the values a fresh start uses. The block is first zeroed
 * whole, and only the non-zero defaults are then written mode by mode. Any field or array slot not
 * named here, such as most frenzy card weights, ends up 0. A few explicit zero assignments restate
 * what the zeroing already gave.
 */
#include "engine/gamemodeoptions.h"

#include <cstring>

namespace {
constexpr int16_t JAIL_TIME_FREE_DEFAULT = 1240;
constexpr int16_t STOMP_RATE_DEFAULT = 90;
constexpr int16_t CTF_AUTO_RETURN_DEFAULT = 1240;
constexpr int16_t STAR_TIME_DEFAULT = 30;
constexpr int16_t DOMINATION_RELOCATION_DEFAULT = 1240;
constexpr int16_t DOMINATION_QUANTITY_DEFAULT = 13; // players + 1 bases
constexpr int16_t KOTH_AREA_SIZE_DEFAULT = 3;
constexpr int16_t KOTH_RELOCATION_DEFAULT = 1240;
constexpr int16_t RACE_QUANTITY_DEFAULT = 4;
constexpr int16_t RACE_SPEED_DEFAULT = 4;
constexpr int16_t FRENZY_QUANTITY_DEFAULT = 6; // one card fewer than players
constexpr int16_t FRENZY_RATE_DEFAULT = 186;
constexpr int16_t SURVIVAL_DENSITY_DEFAULT = 20;
constexpr int16_t SURVIVAL_SPEED_DEFAULT = 4;
} // namespace

void SetGameModeOptionDefaults(GameModeOptions &o)
{
    // Zeroing first also clears the pad bytes. Because options.bin stores the block raw, this
    // keeps the saved bytes fully determined.
    std::memset(&o, 0, sizeof(o));

    o.jail.tagFree = 1;
    o.jail.timeFree = JAIL_TIME_FREE_DEFAULT;

    o.coins.penalty = 0;
    o.coins.quantity = 1;

    o.stomp.rate = STOMP_RATE_DEFAULT;
    // Only the three stomp enemy slots exist, and each gets a weight here.
    o.stomp.enemyWeights[0] = 1;
    o.stomp.enemyWeights[1] = 1;
    o.stomp.enemyWeights[2] = 2;

    o.captureTheFlag.baseSpeed = 0;
    o.captureTheFlag.touchReturn = 0;
    o.captureTheFlag.pointMove = 1;
    o.captureTheFlag.autoReturn = CTF_AUTO_RETURN_DEFAULT;
    o.captureTheFlag.homeScore = 0;

    o.chicken.showTarget = 1;
    o.tag.tagOnTouch = 1;

    o.star.time = STAR_TIME_DEFAULT;
    o.star.shine = 0;

    o.domination.loseOnDeath = 1;
    o.domination.stealOnDeath = 0;
    o.domination.relocateOnDeath = 0;
    o.domination.relocationFrequency = DOMINATION_RELOCATION_DEFAULT;
    o.domination.quantity = DOMINATION_QUANTITY_DEFAULT;

    o.kingOfTheHill.areaSize = KOTH_AREA_SIZE_DEFAULT;
    o.kingOfTheHill.relocationFrequency = KOTH_RELOCATION_DEFAULT;

    o.race.quantity = RACE_QUANTITY_DEFAULT;
    o.race.speed = RACE_SPEED_DEFAULT;
    // Stored as int16_t, which matches the enum's underlying type.
    o.race.penalty = racepenalty_all_goals;

    o.frenzy.quantity = FRENZY_QUANTITY_DEFAULT;
    o.frenzy.rate = FRENZY_RATE_DEFAULT;
    o.frenzy.storedShells = 1;
    // Of the 12 card weights, only indices 1 and 2 become 1. Index 0 and indices 3 to 11 stay 0
    // from the zeroing.
    o.frenzy.cardWeights[1] = 1;
    o.frenzy.cardWeights[2] = 1;

    // Slots 1 and 2 were already 0; only slot 0 gets a weight.
    o.survival.enemyWeights[0] = 1;
    o.survival.enemyWeights[1] = 0;
    o.survival.enemyWeights[2] = 0;
    o.survival.density = SURVIVAL_DENSITY_DEFAULT;
    o.survival.speed = SURVIVAL_SPEED_DEFAULT;
    o.survival.shield = 1;
}
