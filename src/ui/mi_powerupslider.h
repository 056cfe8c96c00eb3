#pragma once
// MI_PowerupSlider: a weight slider (0 to 10) without title or label: an
// icon at its left, the bar, and the value as a number picture at its
// right. The item, frenzy, stomp and survival weight screens use it.

#include "ui/mi_sliderfield.h"

class MI_PowerupSlider : public MI_SliderField
{
  public:
    MI_PowerupSlider(gfxSprite *sprite, gfxSprite *barSprite, gfxSprite *iconSprite, int16_t x, int16_t y,
                     int16_t width, int16_t iconIndex);

    void Draw() override;

    gfxSprite *iconSprite;
    int16_t iconIndex;
    int16_t halfWidth;
};

constexpr int16_t POWERUP_SLIDER_ICON_SIZE = 32;
