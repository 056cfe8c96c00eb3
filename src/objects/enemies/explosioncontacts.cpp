// The explosion's contacts with enemies, hazards, carried objects and the boss.

#include "objects/enemies/explosioncontacts.h"

#include "engine/global.h"
#include "match/matchservices.h"
#include "objects/enemies/carriedcontacts.h"
#include "objects/enemies/enemyrules.h"
#include "objects/enemies/hazards.h"
#include "objects/enemies/thudmaw.h"
#include "objects/enemies/walkingenemies.h"
#include "objects/projectiles/projectiles.h"
#include "player/player_effects.h"

namespace {

// The owner of the blast, found now, gets the enemy in Stomp mode.
void CreditBlastOwner(const OMO_Explosion &blast, killstyle style)
{
    // When enemy kills do not score, or no player is found for the blast's ownerID, the kill goes
    // uncredited.
    if (!EnemyKillsScore())
        return;
    if (CPlayer *owner = GetPlayerFromGlobalID(blast.ownerID))
        CreditEnemyKill(*owner, style);
}

} // namespace

void ExplosionHitsObject(OMO_Explosion &blast, IO_MovingObject &object)
{
    // A second blast in the same frame finds it gone and credits nothing.
    if (object.dead)
        return;

    // Kinds not listed are left untouched by the blast.
    switch (object.movingObjectType) {
    case movingobject_plodkin:
    case movingobject_carapon: {
        // The turtle kind is also handled through MO_Plodkin. If the cast fails, the object is
        // left alone.
        auto *enemy = dynamic_cast<MO_Plodkin *>(&object);
        if (!enemy)
            return;
        // The object is marked dead before crediting, so the check above stops any later blast in
        // the same frame.
        enemy->dead = true;
        CreditBlastOwner(blast, enemy->killStyle);
        ifSoundOnPlay(sfx_kicksound);
        enemy->Die();
        // A blast kill never counts as a hammer kill, so it ends the streak.
        game_values.hammerKillStreak = 0;
        return;
    }
    case movingobject_finflap: {
        auto *fish = dynamic_cast<OMO_Finflap *>(&object);
        if (!fish)
            return;
        fish->dead = true;
        CreditBlastOwner(blast, kill_finflap);
        ifSoundOnPlay(sfx_kicksound);
        fish->Die();
        game_values.hammerKillStreak = 0;
        return;
    }
    case movingobject_blastbolt:
        // A missile hit by the blast falls without credit to anyone.
        if (auto *missile = dynamic_cast<OMO_Blastbolt *>(&object)) {
            ifSoundOnPlay(sfx_kicksound);
            missile->Die();
        }
        return;
    case movingobject_shell:
        ShellDie(object);
        return;
    case movingobject_throwblock:
        ThrowBlockDie(object);
        return;
    case movingobject_thudmaw:
        // The boss is hurt for the blast's owner, and Damage ignores an owner of -1.
        if (auto *boss = dynamic_cast<MO_Thudmaw *>(&object))
            boss->Damage(blast.ownerID);
        return;
    default:
        return;
    }
}
