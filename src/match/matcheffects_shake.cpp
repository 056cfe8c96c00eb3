// The killing screen shake of the POW and MOd items: the picture swings
// sideways while everything standing on the ground (POW) or in the air
// (MOd) dies, credited to the player who shook.

#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "match/gamemode.h"
#include "match/matcheffects.h"
#include "match/matchservices.h"
#include "match/score.h"
#include "objects/carried/carriedobject.h"
#include "objects/enemies/carriedcontacts.h"
#include "objects/enemies/walkingenemies.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {

constexpr int16_t SHAKE_SWING = 2;  // pixels per frame
constexpr int16_t MULTI_KILL = 2;   // kills by one shake that earn the award
constexpr int16_t AWARD_STYLE_NONE = 0;

// Which side the picture swings to next. Kept across frames and matches:
// a new shake may start by swinging left.
bool shakeleft = false;

void Swing()
{
    if (!shakeleft) {
        x_shake = static_cast<int16_t>(x_shake + SHAKE_SWING);
        if (x_shake > 1)
            shakeleft = true;
    } else {
        x_shake = static_cast<int16_t>(x_shake - SHAKE_SWING);
        if (x_shake < -1)
            shakeleft = false;
    }
}

// A kill by the shake does not count towards the shaker's kills in the air.
void CountShakeKill(CPlayer *shaker)
{
    game_values.shakeKills++;
    if (shaker->inAir)
        shaker->killsInRowInAir--;
}

bool IsShaken(const CPlayer &p)
{
    const SharedGameState &g = game_values;
    return p.globalID != g.shakePlayer && (g.friendlyFire || p.teamID != g.shakeTeam) && !p.invincible &&
           !p.shield && p.state == player_ready && p.inAir == g.shakeHitsAirborne;
}

void ShakePlayers(CPlayer *shaker)
{
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer &victim = *list_players[i];
        if (!IsShaken(victim))
            continue;
        if (shaker) {
            PlayerKilledPlayer(*shaker, victim, death_jump, kill_pow);
            CountShakeKill(shaker);
        } else {
            // The shaker has left the match: a death by the mode's self-kill rule.
            KillPlayerUncredited(victim);
        }
    }
}

bool IsShakenObject(CObject *object, IO_MovingObject **moving)
{
    if (object->getObjectType() != object_moving)
        return false;
    *moving = static_cast<IO_MovingObject *>(object);
    return (*moving)->inAir == game_values.shakeHitsAirborne;
}

// Walking enemies die only for a shaker still in the match, each worth a
// point to his team while the match is undecided.
void ShakeEnemies(CPlayer *shaker)
{
    if (!shaker)
        return;
    const CGameMode *mode = game_values.gameMode;
    for (int16_t i = 0; i < objectcollisionitems.objectCount; i++) {
        IO_MovingObject *object = nullptr;
        if (!IsShakenObject(objectcollisionitems.objects[i], &object))
            continue;
        if (object->movingObjectType != movingobject_plodkin && object->movingObjectType != movingobject_carapon)
            continue;
        auto *enemy = dynamic_cast<MO_Plodkin *>(object);
        if (!enemy)
            continue;
        if (!mode || !mode->gameOver)
            shaker->teamScore->AdjustScore(1);
        if (game_values.soundOn)
            sfx_kicksound.play();
        enemy->Die();
        CountShakeKill(shaker);
    }
}

// Shells and throw blocks lying or flying at the shaken height break, and
// so do those held by a player at that height.
void ShakeCarriedObjects()
{
    for (int16_t i = 0; i < objectsplayer.objectCount; i++) {
        IO_MovingObject *object = nullptr;
        if (!IsShakenObject(objectsplayer.objects[i], &object))
            continue;
        const MovingObjectType type = object->movingObjectType;
        if (type != movingobject_shell && type != movingobject_throwblock)
            continue;
        const auto *carried = dynamic_cast<MO_CarriedObject *>(object);
        const CPlayer *owner = carried ? carried->owner : nullptr;
        if (owner && owner->inAir != game_values.shakeHitsAirborne)
            continue;
        if (type == movingobject_shell)
            ShellDie(*object);
        else
            ThrowBlockDie(*object);
    }
}

} // namespace

void UpdateScreenShake()
{
    SharedGameState &g = game_values;
    if (g.shakeFrames <= 0) {
        x_shake = 0;
        return;
    }
    g.shakeFrames--;
    Swing();

    CPlayer *shaker = GetPlayerFromGlobalID(g.shakePlayer);
    ShakePlayers(shaker);
    ShakeEnemies(shaker);
    ShakeCarriedObjects();

    if (g.shakeKills >= MULTI_KILL && g.awardStyle != AWARD_STYLE_NONE) {
        g.shakeKills = 0;
        if (shaker)
            shaker->AddKillsInRowInAirAward();
    }
}
