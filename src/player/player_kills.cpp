// How a player dies: killed by another player who is credited, or by the
// map, a hazard or an enemy with nobody to credit.

#include "engine/global.h"
#include "engine/sfx.h"
#include "match/gamemode.h"
#include "player/player.h"
#include "player/player_effects.h"

void PlayerKilledPlayer(CPlayer &killer, CPlayer &victim, int16_t deathStyle, killstyle style)
{
    // Dead, spawning, removed and warping players cannot be killed.
    if (victim.state != player_ready)
        return;

    CGameMode *mode = game_values.gameMode;

    // The walking bomb passes to its killer.
    if (victim.walkingBomb) {
        victim.deathLook = deathlook_fusekin;
        killer.walkingBomb = true;
        AddPlayerPuff(int16_t(killer.posX - PLAYER_FRAME_OFFSET_X), int16_t(killer.posY - PLAYER_FRAME_OFFSET_Y));
        ifSoundOnPlay(sfx_transform);
    }

    if (mode && mode->chickenPlayer == &killer && style != kill_pow)
        ifSoundOnPlay(sfx_chicken);
    else if (deathStyle != death_jump)
        ifSoundOnPlay(sfx_mip);
    else
        ifSoundOnPlay(sfx_deathsound);

    // Team kills (with friendly fire) earn no streak.
    if (killer.teamID != victim.teamID)
        AddAwardKill(&killer, &victim, style);

    victim.DeathAwards();

    const int16_t removed = mode ? mode->playerkilledplayer(killer, victim) : 0;
    if (removed == 0)
        victim.die(deathStyle, false);
}

void KillPlayerUncredited(CPlayer &victim)
{
    victim.DeathAwards();
    CGameMode *mode = game_values.gameMode;
    const int16_t removed = mode ? mode->playerkilledself(victim) : 0;
    if (removed == 0)
        victim.die(death_jump, false);
    ifSoundOnPlay(sfx_deathsound);
}

void CPlayer::KillPlayerMapHazard()
{
    // A player swapped into danger a moment ago was put there by the swapper.
    if (swapCredit)
        PlayerKilledPlayer(*swapCredit, *this, death_jump, kill_bounce);
    else
        KillPlayerUncredited(*this);
}
