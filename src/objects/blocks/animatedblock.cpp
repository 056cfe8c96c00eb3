/*
 * Makes blocks whose look comes from a sheet of four frames in a row. The constructor derives the
 * frame size from the sprite, and stepAnimation passes the stored timer, speed, frame x and sheet
 * width to StepAnimation on each update.
 */
#include "objects/blocks/animatedblock.h"

#include "engine/gfx_sprite.h"

namespace {
constexpr int16_t SHEET_COLUMNS = 4;
}  // namespace

IO_AnimatedBlock::IO_AnimatedBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                                   int16_t animationSpeed, int16_t lookRows)
    : IO_Block(sprite, x, y),
      frameCount(frameCount),
      animationSpeed(animationSpeed),
      animationWidth(static_cast<int16_t>(sprite ? sprite->getWidth() : 0))
{
    // The width is always split into four columns, whatever frameCount is. For example, a
    // 128-pixel sheet gives 32-pixel frames; with no sprite both sizes are 0.
    frameWidth = static_cast<int16_t>(animationWidth / SHEET_COLUMNS);
    frameHeight = static_cast<int16_t>((sprite ? sprite->getHeight() : 0) / lookRows);
}

void IO_AnimatedBlock::stepAnimation()
{
    StepAnimation(animationTimer, animationSpeed, frameSourceX, frameWidth, animationWidth, 0);
}
