// B_DonutBlock: shakes while stood on and falls away after 51 frames in a
// row; a super POW makes it fall at once. It never comes back.

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/blocks/mapblocks.h"

namespace {
constexpr int16_t STOOD_ON = 1;
constexpr int16_t FALL_AFTER_FRAMES = 51;
constexpr int16_t SHAKE_DELAY = 2;
constexpr int16_t SHAKE_OFFSET = 2;
}  // namespace

B_DonutBlock::B_DonutBlock(gfxSprite *sprite, int16_t x, int16_t y)
    : IO_Block(sprite, x, y), standFrames(0), shakeOffsetX(0), shakeTimer(0)
{
}

BlockType B_DonutBlock::getBlockType()
{
    return block_donut;
}

bool B_DonutBlock::hittop(CPlayer *player, bool useBehavior)
{
    if (useBehavior) {
        IO_Block::hittop(player, true);
        state = STOOD_ON;
    }
    return false;
}

void B_DonutBlock::triggerBehavior()
{
    eyecandyfront.add(new EC_FallingObject(&spr_donutblock, posX, posY, 0.0f, 0, 0, 0, 0));
    RemoveBlockFromMap(this);
}

void B_DonutBlock::update()
{
    // Each frame's landing sets state 1 before the block's update runs.
    if (state == 0) {
        standFrames = shakeOffsetX = shakeTimer = 0;
        return;
    }

    if (++shakeTimer == SHAKE_DELAY) {
        shakeTimer = 0;
        shakeOffsetX = shakeOffsetX == SHAKE_OFFSET ? -SHAKE_OFFSET : SHAKE_OFFSET;
    }
    if (++standFrames == FALL_AFTER_FRAMES)
        triggerBehavior();
    state = 0;
}

void B_DonutBlock::draw()
{
    sprite->draw(posX + shakeOffsetX, posY);
}
