// B_FlipBlock: bumped from below it spins for 240 frames, letting everything
// through; a sliding shell or a thrown block shatters it.

#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/blocks/mapblocks.h"
#include "objects/objecteffects.h"
#include "player/player_effects.h"
#include "player/player.h"

namespace {
constexpr int16_t SOLID = 0;
constexpr int16_t FLIPPING = 1;
constexpr int16_t SPIN_FRAMES = 4;
constexpr int16_t SPIN_SPEED = 10;  // a frame step every 10 updates
constexpr int16_t FLIP_FRAMES = 240;
}  // namespace

B_FlipBlock::B_FlipBlock(gfxSprite *sprite, int16_t x, int16_t y)
    : IO_AnimatedBlock(sprite, x, y, SPIN_FRAMES, SPIN_SPEED), flipTimer(0)
{
    boxWidth = frameWidth;
    boxHeight = frameHeight;
}

BlockType B_FlipBlock::getBlockType()
{
    return block_flip;
}

bool B_FlipBlock::isTransparent()
{
    return state == FLIPPING;
}

bool B_FlipBlock::collide(CPlayer *player, short direction, bool useBehavior)
{
    // A contact counts only when the player was wholly on the side he comes
    // from at the start of the frame, so one standing inside the cell when
    // it turns solid again is not pushed out.
    if (direction == collision_down && player->prevY + PLAYER_BOX_HEIGHT <= homeY)
        return hittop(player, useBehavior);
    if (direction == collision_up && player->prevY >= homeY + frameHeight)
        return hitbottom(player, useBehavior);
    if (direction == collision_right && player->prevX + PLAYER_BOX_WIDTH <= homeX)
        return hitleft(player, useBehavior);
    if (direction == collision_left && player->prevX >= homeX + frameWidth)
        return hitright(player, useBehavior);
    return true;
}

bool B_FlipBlock::hittop(CPlayer *player, bool useBehavior)
{
    if (!useBehavior || state == FLIPPING)
        return true;
    IO_Block::hittop(player, true);
    return false;
}

bool B_FlipBlock::hitright(CPlayer *player, bool useBehavior)
{
    if (!useBehavior || state == FLIPPING)
        return true;
    IO_Block::hitright(player, true);
    return false;
}

bool B_FlipBlock::hitleft(CPlayer *player, bool useBehavior)
{
    if (!useBehavior || state == FLIPPING)
        return true;
    IO_Block::hitleft(player, true);
    return false;
}

bool B_FlipBlock::hitbottom(CPlayer *player, bool useBehavior)
{
    if (!useBehavior || state == FLIPPING)
        return true;
    IO_Block::hitbottom(player, true);
    triggerBehavior();
    return false;
}

bool B_FlipBlock::hittop(IO_MovingObject *object)
{
    if (state == FLIPPING)
        return true;
    return IO_Block::hittop(object);
}

bool B_FlipBlock::hitbottom(IO_MovingObject *object)
{
    if (state == FLIPPING)
        return true;
    return IO_Block::hitbottom(object);
}

bool B_FlipBlock::shatterBy(IO_MovingObject *object)
{
    const int32_t kind = object->movingObjectType;
    if ((kind == movingobject_shell && object->state == 1) || kind == movingobject_throwblock) {
        AddBlockPieces(&spr_brokenflipblock, posX, posY);
        ifSoundOnPlay(sfx_breakblock);
        RemoveBlockFromMap(this);
        return true;
    }
    // A resting shell stays; any other object carries on.
    return kind != movingobject_shell;
}

bool B_FlipBlock::hitleft(IO_MovingObject *object)
{
    if (state == FLIPPING)
        return true;
    IO_Block::hitleft(object);
    return shatterBy(object);
}

bool B_FlipBlock::hitright(IO_MovingObject *object)
{
    if (state == FLIPPING)
        return true;
    IO_Block::hitright(object);
    return shatterBy(object);
}

void B_FlipBlock::triggerBehavior()
{
    if (state != SOLID)
        return;
    frameSourceX = frameWidth;
    state = FLIPPING;
}

void B_FlipBlock::update()
{
    if (state != FLIPPING)
        return;

    stepAnimation();
    if (++flipTimer >= FLIP_FRAMES) {
        state = SOLID;
        frameSourceX = animationTimer = flipTimer = 0;
    }
}

void B_FlipBlock::draw()
{
    sprite->draw(posX, posY, frameSourceX, 0, frameWidth, frameHeight);
}
