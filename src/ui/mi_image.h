#pragma once
// MI_Image: a picture from a sprite sheet (title bars, logos, dialog frames,
// icons, the arrows of the select fields). It can run through animation
// frames laid out row by row on the sheet, pulse (grow and shrink by up to
// 10 pixels on every side) and swirl in on a shrinking circle. Its owner
// sets the source, pulse and swirl fields directly.

#include <cstdint>

#include "ui/uicontrol.h"

class gfxSprite;

class MI_Image : public UI_Control
{
  public:
    // A still picture passes 1, 1, 0 for the last three.
    MI_Image(gfxSprite *sprite, int16_t x, int16_t y, int16_t srcX, int16_t srcY, int16_t width,
             int16_t height, int16_t framesAcross, int16_t framesDown, int16_t frameTime);

    // Animates only while visible.
    void Update() override;
    void Draw() override;

    gfxSprite *sprite;
    int16_t framesAcross, framesDown;
    int16_t startSrcX, startSrcY;
    int16_t width, height;
    int16_t frameTime;
    int16_t animationTimer;
    int16_t srcX, srcY;

    bool isPulsing;
    int16_t pulseSize;
    int16_t pulseTimer;
    bool pulseGrowing;

    bool isSwirling;
    float swirlRadius;
    float swirlAngle;
    float swirlRadiusStep;
    float swirlAngleStep;
};

// Growth per side at the top of a pulse, and updates per pulse step.
constexpr int16_t IMAGE_PULSE_MAX = 10;
constexpr int16_t IMAGE_PULSE_STEP_TIME = 3;
