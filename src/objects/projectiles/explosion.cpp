// OMO_Explosion: stands still for 48 frames whatever its animation length,
// killing players of other teams for its owner.

#include "engine/global.h"
#include "match/gamemode.h"
#include "match/matchservices.h"
#include "objects/enemies/explosioncontacts.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"

namespace {
// The explosion lasts 48 updates, counted by age, whatever its frameCount and animationSpeed.
constexpr int16_t EXPLOSION_FRAMES = 48;
}

OMO_Explosion::OMO_Explosion(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                             int16_t animationSpeed, int16_t ownerID, int16_t ownerTeamID)
    : IO_OverMapObject(sprite, x, y, frameCount, animationSpeed),
      ownerID(ownerID),
      ownerTeamID(ownerTeamID),
      age(0)
{
    state = 1;
    objectType = object_explosion;
}

void OMO_Explosion::update()
{
    IO_OverMapObject::update();
    // age starts at 0, so the 48th update marks it dead.
    if (++age >= EXPLOSION_FRAMES)
        dead = true;
}

bool OMO_Explosion::collide(CPlayer *player)
{
    // The owner, unharmed teammates without friendly fire, and starred or shielded players pass.
    // The blast stays live either way, so it can still kill others.
    if (player->globalID == ownerID)
        return false;
    if (!game_values.friendlyFire && player->teamID == ownerTeamID)
        return false;
    if (player->invincible || player->shield)
        return false;

    // With the owner still in the match the kill is credited. Otherwise the victim gets his death
    // awards, and dies only when the mode's playerkilledself returns 0.
    if (CPlayer *owner = GetPlayerFromGlobalID(ownerID)) {
        PlayerKilledPlayer(*owner, *player, death_jump, kill_explosion);
    } else {
        // Unlike the other uncredited deaths, the blast makes no death sound.
        player->DeathAwards();
        if (game_values.gameMode->playerkilledself(*player) == 0)
            player->die(death_jump, false);
    }
    return true;
}

void OMO_Explosion::collide(IO_MovingObject *object)
{
    ExplosionHitsObject(*this, *object);
}
