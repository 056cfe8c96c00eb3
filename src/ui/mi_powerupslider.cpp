/*
 * Builds on MI_SliderField with an empty title and a zero value indent, then moves the arrows and
 * draws the whole field itself. Draw lays the strip to the right of the 32-pixel icon, draws the
 * bar and knob through the base's DrawBar, then the value's number picture and the icon, and
 * finally the arrows.
 */
#include "ui/mi_powerupslider.h"

#include "engine/gfx_sprite.h"
#include "ui/menustrip.h"
#include "ui/mi_image.h"

namespace {
// The strip starts right of the icon; the bar and the number sit inside it.
constexpr int16_t STRIP_DX = 38;
constexpr int16_t BAR_DX = 56;
constexpr int16_t BAR_DY = 10;
constexpr int16_t KNOB_DX = 54;
constexpr int16_t KNOB_DY = 8;
constexpr int16_t BAR_ROOM_MARGIN = 100;
constexpr int16_t NUMBER_FROM_RIGHT = 34;
constexpr int16_t NUMBER_DY = 8;
constexpr int16_t LEFT_ARROW_DX = 25;
constexpr int16_t RIGHT_ARROW_FROM_RIGHT = 12;
constexpr int16_t ARROW_DY = 4;
} // namespace

MI_PowerupSlider::MI_PowerupSlider(gfxSprite *sprite, gfxSprite *barSprite, gfxSprite *iconSprite, int16_t x,
                                   int16_t y, int16_t width, int16_t iconIndex)
    : MI_SliderField(sprite, barSprite, x, y, "", width, 0, 0), iconSprite(iconSprite), iconIndex(iconIndex),
      halfWidth(static_cast<int16_t>((width - STRIP_DX) >> 1))
{
    // Both arrows are moved from where the base placed them: the left one beside the icon, the
    // right one at the field's end.
    leftArrow->posX = static_cast<int16_t>(x + LEFT_ARROW_DX);
    leftArrow->posY = static_cast<int16_t>(y + ARROW_DY);
    rightArrow->posX = static_cast<int16_t>(x + width - RIGHT_ARROW_FROM_RIGHT);
    rightArrow->posY = static_cast<int16_t>(y + ARROW_DY);
}

void MI_PowerupSlider::Draw()
{
    if (!isVisible)
        return;

    const int16_t x = posX, y = posY, w = width, h = halfWidth;
    // halfWidth splits the strip: width 301 gives (301 - 38) >> 1 = 131 for the left piece and 301
    // - 38 - 131 = 132 for the right, so an odd pixel goes to the right.
    DrawStrip(*sprite, static_cast<int16_t>(x + STRIP_DX), y, h, static_cast<int16_t>(x + STRIP_DX + h),
              static_cast<int16_t>(w - STRIP_DX - h), StripRow(isSelected, rowOffset));

    DrawBar(static_cast<int16_t>(x + BAR_DX), static_cast<int16_t>(y + BAR_DY), static_cast<int16_t>(x + KNOB_DX),
            static_cast<int16_t>(y + KNOB_DY), StopStep(w - BAR_ROOM_MARGIN));
    // The value picks its number picture: value n is read from x = SLIDER_NUMBER_SIZE * n.
    barSprite->draw(static_cast<int16_t>(x + w - NUMBER_FROM_RIGHT), static_cast<int16_t>(y + NUMBER_DY),
                    static_cast<int16_t>(SLIDER_NUMBER_SIZE * currentIndex), SLIDER_NUMBER_SRC_Y, SLIDER_NUMBER_SIZE,
                    SLIDER_NUMBER_SIZE);
    // Icon n is read from x = 32 * n on row 0, so icon 3 starts at x 96.
    iconSprite->draw(x, y, static_cast<int16_t>(POWERUP_SLIDER_ICON_SIZE * iconIndex), 0, POWERUP_SLIDER_ICON_SIZE,
                     POWERUP_SLIDER_ICON_SIZE);
    DrawArrows();
}
