// Who sent a shot, a lava ball or a bomb, as the bots read it: a bot does
// not run from what it sent itself.

#include "objects/carried/bomb.h"
#include "objects/enemies/hazards.h"
#include "objects/projectiles/projectiles.h"
#include "player/ai/botobjectfacts.h"

namespace {
constexpr int16_t NOBODY = -1;
}  // namespace

int16_t BotObjectOwner(CObject &object)
{
    // Fireballs, big fireballs, hammers, sledge hammers and boomerangs.
    if (auto *shot = dynamic_cast<MO_Projectile *>(&object))
        return shot->ownerID;
    if (auto *ball = dynamic_cast<OMO_Fizzlet *>(&object))
        return ball->ownerID;
    if (auto *bomb = dynamic_cast<CO_Bomb *>(&object))
        return bomb->ownerID;
    return NOBODY;
}
