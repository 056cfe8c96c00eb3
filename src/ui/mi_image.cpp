/*
 * Draws one cell of a sprite sheet at the control's place. On each visible Update it advances
 * three independent effects: frame animation across and then down the sheet, a pulse that
 * stretches the cell, and a swirl that offsets it on a shrinking circle. Draw only reads the state
 * Update leaves, so the effects move only as fast as Update is called.
 */
#include "ui/mi_image.h"

#include <cmath>

#include "engine/gfx_sprite.h"

MI_Image::MI_Image(gfxSprite *sprite, int16_t x, int16_t y, int16_t srcX, int16_t srcY, int16_t width,
                   int16_t height, int16_t framesAcross, int16_t framesDown, int16_t frameTime)
    : UI_Control(x, y), sprite(sprite), framesAcross(framesAcross), framesDown(framesDown),
      startSrcX(srcX), startSrcY(srcY), width(width), height(height), frameTime(frameTime),
      animationTimer(0), srcX(srcX), srcY(srcY), isPulsing(false), pulseSize(0), pulseTimer(0),
      pulseGrowing(true), isSwirling(false), swirlRadius(0.0f), swirlAngle(0.0f),
      swirlRadiusStep(0.0f), swirlAngleStep(0.0f)
{
}

void MI_Image::Update()
{
    if (!isVisible)
        return;

    // With frameTime 0 the picture never animates. With 4 frames across and 1 down, srcX steps
    // through start, +w, +2w and +3w and then wraps; srcY moves one row and at once returns to the
    // start row.
    if (frameTime > 0 && ++animationTimer >= frameTime) {
        animationTimer = 0;
        srcX = static_cast<int16_t>(srcX + width);
        if (srcX >= startSrcX + width * framesAcross) {
            srcX = startSrcX;
            srcY = static_cast<int16_t>(srcY + height);
            if (srcY >= startSrcY + height * framesDown)
                srcY = startSrcY;
        }
    }

    // pulseSize rises by one pixel every 3 updates up to 10, then falls back to 0, so a full pulse
    // takes 60 updates.
    if (isPulsing && ++pulseTimer >= IMAGE_PULSE_STEP_TIME) {
        pulseTimer = 0;
        if (pulseGrowing) {
            if (++pulseSize >= IMAGE_PULSE_MAX)
                pulseGrowing = false;
        } else if (--pulseSize <= 0) {
            pulseGrowing = true;
        }
    }

    if (isSwirling) {
        // The angle advances only while the radius is still positive; once the radius reaches zero
        // the swirl ends and Draw puts the picture exactly at posX, posY.
        swirlRadius -= swirlRadiusStep;
        if (swirlRadius <= 0.0f)
            isSwirling = false;
        else
            swirlAngle += swirlAngleStep;
    }
}

void MI_Image::Draw()
{
    if (!isVisible)
        return;

    int16_t dx = 0, dy = 0;
    if (isSwirling) {
        // The offset is truncated toward zero, so a radius below one pixel already draws at the
        // resting place.
        dx = static_cast<int16_t>(static_cast<double>(swirlRadius) * std::cos(static_cast<double>(swirlAngle)));
        dy = static_cast<int16_t>(static_cast<double>(swirlRadius) * std::sin(static_cast<double>(swirlAngle)));
    }

    const int16_t x = static_cast<int16_t>(posX + dx), y = static_cast<int16_t>(posY + dy);
    if (isPulsing)
        sprite->drawStretch(static_cast<int16_t>(x - pulseSize), static_cast<int16_t>(y - pulseSize),
                            static_cast<int16_t>(width + 2 * pulseSize), static_cast<int16_t>(height + 2 * pulseSize),
                            srcX, srcY, width, height);
    else
        sprite->draw(x, y, srcX, srcY, width, height);
}
