// What the hidden inputs change in the world beyond the player: the map's
// throw blocks turn red, a spring or a spike comes out.

#include "player/player_secrets_objects.h"

#include "engine/global.h"
#include "objects/blocks/liftswitchblocks.h"
#include "objects/carried/spring.h"
#include "objects/objectcontainer.h"

void TurnThrowBlocksRed()
{
    for (int16_t i = 0; i < objectblocks.objectCount; i++) {
        IO_Block *block = static_cast<IO_Block *>(objectblocks.objects[i]);
        if (block->getBlockType() == block_throw)
            static_cast<B_ThrowBlock *>(block)->SetType(true);
    }
}

void AddSecretSpring()
{
    // A full container deletes it: the input then only sounds.
    objectsplayer.add(new CO_Spring(&spr_spring));
}

void AddSecretSpike()
{
    objectsplayer.add(new CO_Spike(&spr_spike));
}
