#pragma once
// Shared set-up of the carried-object tests: the sheets the classes size
// their frames from, players placed for a side contact or a landing, and
// counting effects by their sprite.

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "objects/objects_testkit.h"
#include "objects/player_testkit.h"

namespace objtest {

inline void MakeCarriedSheets()
{
    MakeSheet(spr_shell, 128, 128);
    MakeSheet(spr_shelldead, 128, 32);
    MakeSheet(spr_shellbounce, 128, 32);
    MakeSheet(spr_blueblock, 128, 64);
    MakeSheet(spr_brokenblueblock, 32, 32);
    MakeSheet(spr_spring, 128, 32);
    MakeSheet(spr_spike, 128, 32);
    MakeSheet(spr_bomb, 140, 190);
    MakeSheet(spr_boomerang, 128, 256);
    MakeSheet(spr_explosion, 384, 128);
    MakeSheet(spr_fireballexplosion, 96, 32);
    MakeSheet(spr_burnup, 160, 32);
    MakeSheet(spr_awardsouls, 192, 16);
    MakeSheet(spr_fusekinsmoke, 128, 32);
}

// The player touches the object from a side: his bottom has been below its
// top since the last frame.
inline void AtSide(CPlayer &player, const CObject &object, int16_t x)
{
    player.posX = x;
    player.exactX = x;
    player.posY = object.posY;
    player.exactY = player.posY;
    player.prevY = player.posY;
}

// The player comes down on the object's top this frame.
inline void Landing(CPlayer &player, const CObject &object)
{
    player.posX = object.posX;
    player.exactX = player.posX;
    player.prevY = static_cast<float>(object.posY - 30);
    player.posY = static_cast<int16_t>(object.posY - 24);
    player.exactY = player.posY;
    player.velY = 4.0f;
}

inline int CountEffects(CEyecandyContainer &container, const gfxSprite &sprite)
{
    int count = 0;
    for (int i = 0; i < container.effectCount; i++) {
        if (auto *f = dynamic_cast<EC_FallingObject *>(container.effects[i]))
            count += f->sprite == &sprite;
        else if (auto *s = dynamic_cast<EC_SingleAnimation *>(container.effects[i]))
            count += s->sprite == &sprite;
    }
    return count;
}

// Faces the player one way, with no key held.
inline void Face(CPlayer &player, bool right)
{
    player.velX = 0.0f;
    player.pose = right ? pose_standright : pose_standleft;
}

}  // namespace objtest
