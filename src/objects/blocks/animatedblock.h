#pragma once
// The map blocks drawn from a sheet of four frames side by side that they
// step through: the item, breakable, note, flip and throw blocks.

#include <cstdint>

#include "objects/object.h"

class IO_AnimatedBlock : public IO_Block
{
  public:
    // A frame is a quarter of the sheet's width and its height divided by
    // lookRows (the sheets with a second look keep it below the first).
    // The box stays the whole sheet until the block narrows it.
    IO_AnimatedBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, int16_t animationSpeed,
                     int16_t lookRows = 1);

    int16_t frameCount;
    int16_t animationSpeed;
    int16_t frameSourceX = 0;
    int16_t animationTimer = 0;
    int16_t animationWidth; // the sheet's width

  protected:
    // One update of the animation: the next frame every animationSpeed
    // updates, the first again after the last.
    void stepAnimation();
};
