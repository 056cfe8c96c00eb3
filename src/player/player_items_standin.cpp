// Stand-in for the player's power-ups, weapons and stored items until they
// land: the steps `move` calls for them do nothing yet, and the one use
// counter the feather's jumps spend is kept.

#include "engine/global.h"
#include "engine/sfx.h"
#include "player/player.h"
#include "player/player_effects.h"

void CPlayer::updateItemRing() {}

void CPlayer::updateStarTimer() {}

void CPlayer::updateUseItemKey() {}

void CPlayer::updateTurboKey() {}

void CPlayer::DecreaseProjectileLimit()
{
    if (--projectileLimit <= 0) {
        weapon = weapon_none;
        projectileLimit = 0;
        ifSoundOnPlay(sfx_powerdown);
    }
}
