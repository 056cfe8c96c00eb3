// B_BounceBlock: a plain bumpable block; its bump throws up or kills what
// stands on it.

#include "engine/global.h"
#include "objects/blocks/mapblocks.h"
#include "objects/objecteffects.h"
#include "player/player_effects.h"
#include "player/player.h"

namespace {
constexpr int16_t RESTING = 0;
constexpr int16_t RISING = 1;
constexpr int16_t FALLING = 2;
}  // namespace

B_BounceBlock::B_BounceBlock(gfxSprite *sprite, int16_t x, int16_t y) : IO_Block(sprite, x, y) {}

BlockType B_BounceBlock::getBlockType()
{
    return block_bounce;
}

void B_BounceBlock::triggerBehavior()
{
    if (state != RESTING)
        return;
    state = RISING;
    StartBump(bumpedBy, 0, -1);
}

bool B_BounceBlock::hitbottom(CPlayer *player, bool useBehavior)
{
    if (!useBehavior)
        return false;
    IO_Block::hitbottom(player, true);
    ifSoundOnPlay(sfx_bump);
    bumpedBy = player;  // also while a bump is already running
    triggerBehavior();
    return false;
}

bool B_BounceBlock::isBumping()
{
    return state == RISING;
}

void B_BounceBlock::update()
{
    if (state == RESTING)
        return;

    const bool home = UpdateBump();
    if (state == RISING && velY > 0.0f)
        state = FALLING;
    if (home)
        state = RESTING;
}
