// B_BreakableBlock: shatters when bumped from below, hit by a sliding shell
// or a thrown block, or set off by a super POW; gone two frames later.

#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/blocks/mapblocks.h"
#include "objects/objecteffects.h"
#include "player/player_effects.h"
#include "player/player.h"

namespace {
// States run INTACT, then BREAKING, then BROKEN, with each change taking one update.
constexpr int16_t INTACT = 0;
constexpr int16_t BREAKING = 1;
constexpr int16_t BROKEN = 2;
}  // namespace

B_BreakableBlock::B_BreakableBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                                   int16_t animationSpeed)
    : IO_AnimatedBlock(sprite, x, y, frameCount, animationSpeed)
{
}

BlockType B_BreakableBlock::getBlockType()
{
    return block_breakable;
}

void B_BreakableBlock::triggerBehavior()
{
    // Only an intact block breaks, so repeated hits add the pieces and sound only once.
    if (state != INTACT)
        return;
    AddBlockPieces(&spr_brokenyellowblock, posX, posY);
    state = BREAKING;
    ifSoundOnPlay(sfx_breakblock);
}

void B_BreakableBlock::update()
{
    // The block is removed on the second update after it breaks. While BROKEN, the removal runs on
    // each further update.
    if (state == BREAKING) {
        state = BROKEN;
    } else if (state == BROKEN) {
        RemoveBlockFromMap(this);
        bumpedBy = nullptr;
    }

    stepAnimation();
}

void B_BreakableBlock::draw()
{
    // Once broken, nothing is drawn; the falling pieces carry the look.
    if (state == INTACT)
        sprite->draw(posX, posY, frameSourceX, 0, frameWidth, frameHeight);
}

bool B_BreakableBlock::hitbottom(CPlayer *player, bool useBehavior)
{
    if (!useBehavior || state != INTACT)
        return false;
    // The break comes first, then the head bump, so bumpedBy is set only after triggerBehavior.
    triggerBehavior();
    IO_Block::hitbottom(player, true);
    bumpedBy = player;
    return false;
}

bool B_BreakableBlock::isBumping()
{
    // Reporting a bump in both broken states makes IO_Block::hittop throw up or kill whoever
    // stands on the block during those two updates.
    return state == BREAKING || state == BROKEN;
}

bool B_BreakableBlock::sideHit(IO_MovingObject *object)
{
    const int32_t kind = object->movingObjectType;
    // Only a shell in state 1 or a thrown block breaks the block and gets true; any other object
    // gets false after being pushed out.
    if ((kind == movingobject_shell && object->state == 1) || kind == movingobject_throwblock) {
        triggerBehavior();
        return true;
    }
    return false;
}

bool B_BreakableBlock::hitleft(IO_MovingObject *object)
{
    // A broken block neither pushes nor reflects objects from the side.
    if (state != INTACT)
        return false;
    IO_Block::hitleft(object);
    return sideHit(object);
}

bool B_BreakableBlock::hitright(IO_MovingObject *object)
{
    if (state != INTACT)
        return false;
    IO_Block::hitright(object);
    return sideHit(object);
}
