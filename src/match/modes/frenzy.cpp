/*
 * Runs Frenzy on top of Frag's scoring. Each frame of an open match, think asks CardLimit how many
 * cards may lie out, and spawns one card when fewer exist. It also forgets the card holder once he
 * has lost the power of the last spawned kind. init must run first, because it resets cardTimer
 * and sets weightSum, the modulus of SpawnCard's draw. cardKind remembers the spawned kind so that
 * HolderKeepsPower can test the holder against it.
 */
#include "match/modes/frenzy.h"

#include <cstdio>

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "match/modes/weightedpick.h"
#include "objects/modeobjects/collectables.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {

// "Limit" codes above this count players: players + code - 7.
constexpr int16_t LAST_FIXED_CARD_LIMIT = 5;
// Example: with 4 players and quantity 7 the limit is 4 + 7 - 7 = 4; quantity 8 gives 5.
constexpr int16_t PLAYER_LIMIT_OFFSET = 7;

// The card's animation: frames on the sheet and frames per step.
constexpr int16_t CARD_FRAMES = 12;
constexpr int16_t CARD_FRAME_DELAY = 8;

} // namespace

CGM_Frenzy::CGM_Frenzy()
{
    modeType = mode_frenzy;
    goal = 20;
    std::snprintf(modeName, sizeof(modeName), "%s", "Frenzy");
}

void CGM_Frenzy::init()
{
    CGameMode::init();
    cardTimer = 0;
    weightSum = WeightSum(game_values.modeOptions.frenzy.cardWeights, NUM_FRENZY_CARDS);
}

int16_t CGM_Frenzy::CardLimit()
{
    const FrenzyModeOptions &options = game_values.modeOptions.frenzy;
    if (options.quantity == 0) {
        // "Single Powerup": a new card as soon as nobody holds the last one.
        if (frenzyCardHolder)
            return 0;
        cardTimer = 0;
        return 1;
    }
    // The timer only advances while cards come in batches. With rate 3, the calls return 0, then
    // 0, then the limit, with the count restarting each time. It counts even when enough cards are
    // already out.
    if (++cardTimer < options.rate)
        return 0;
    cardTimer = 0;
    // Quantities 1 to 5 are the limit itself; larger codes scale with the number of listed
    // players.
    if (options.quantity > LAST_FIXED_CARD_LIMIT)
        return static_cast<int16_t>(list_players_cnt + options.quantity - PLAYER_LIMIT_OFFSET);
    return options.quantity;
}

void CGM_Frenzy::SpawnCard()
{
    // r lies below weightSum, and PickWeightedKind maps it to a card kind using the configured
    // weights.
    const int16_t r = static_cast<int16_t>(GameRandom() % weightSum);
    cardKind = PickWeightedKind(game_values.modeOptions.frenzy.cardWeights, NUM_FRENZY_CARDS, r);
    // The card places itself; a full container deletes it.
    objectsplayer.add(new MO_FrenzyCard(&spr_frenzycards, CARD_FRAMES, CARD_FRAME_DELAY, cardKind));
}

bool CGM_Frenzy::HolderKeepsPower(const CPlayer &holder) const
{
    const int16_t stored = game_values.storedPowerup[holder.globalID & (NUM_PLAYER_SLOTS - 1)];
    // Weapon cards are checked against the held weapon, the pow, mod and blastbolt cards against
    // the player's stored powerup, and the bomb card against walkingBomb.
    switch (cardKind) {
    case frenzycard_walkingbomb:
        return holder.walkingBomb;
    case frenzycard_fire:
        return holder.weapon == weapon_fire;
    case frenzycard_hammer:
        return holder.weapon == weapon_hammer;
    case frenzycard_feather:
        return holder.weapon == weapon_feather;
    case frenzycard_boomerang:
        return holder.weapon == weapon_boomerang;
    case frenzycard_pow:
        return stored == powerup_pow;
    case frenzycard_mod:
        return stored == powerup_mod;
    case frenzycard_blastbolt:
        return stored == powerup_blastbolt;
    default:
        return true;  // a shell card's taker keeps the role
    }
}

void CGM_Frenzy::think()
{
    if (gameOver) {
        displayplayertext();
    } else {
        const int16_t limit = CardLimit();
        if (limit > 0 && objectsplayer.countTypes(object_frenzycard) < limit)
            SpawnCard();
    }

    // This also runs after gameOver. Clearing the holder is what lets CardLimit release the next
    // card in Single Powerup mode (quantity 0).
    if (frenzyCardHolder && !HolderKeepsPower(*frenzyCardHolder))
        frenzyCardHolder = nullptr;
}
