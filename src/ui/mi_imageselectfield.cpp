/*
 * Draws a select field whose value area shows an icon cell from iconSprite followed by the current
 * item's label, with the field's arrows drawn last, on top.
 */
#include "ui/mi_imageselectfield.h"

#include "engine/gfx.h"
#include "engine/global.h"
#include "ui/menustrip.h"
#include "ui/mi_image.h"

namespace {
constexpr int16_t ICON_DX = 8;
constexpr int16_t LABEL_GAP = 10;
constexpr int16_t LABEL_MARGIN = 24;
} // namespace

MI_ImageSelectField::MI_ImageSelectField(gfxSprite *sprite, gfxSprite *iconSprite, int16_t x, int16_t y,
                                         const char *title, int16_t width, int16_t valueIndent, int16_t iconHeight,
                                         int16_t iconWidth)
    : MI_SelectField(sprite, x, y, title, width, valueIndent), iconSprite(iconSprite), iconWidth(iconWidth),
      iconHeight(iconHeight)
{
}

void MI_ImageSelectField::Draw()
{
    if (!isVisible)
        return;

    // This field keeps the wide rows at any width.
    DrawFieldStrip(0);
    // Without a current item only the strip and the arrows are drawn.
    if (const SF_ListItem *item = GetCurrentItem()) {
        const int16_t x = posX, y = posY, v = valueIndent;
        menu_font_large.drawChopRight(x + v + iconWidth + LABEL_GAP, y + MENU_TEXT_INSET_Y, width - v - LABEL_MARGIN,
                                      item->label.c_str());
        // The icon's source x is iconWidth times shortValue, in row 0: with 16-pixel icons, value
        // 3 reads from x 48.
        iconSprite->draw(static_cast<int16_t>(x + v + ICON_DX),
                         static_cast<int16_t>(y + (STRIP_HEIGHT >> 1) - (iconHeight >> 1)),
                         static_cast<int16_t>(iconWidth * item->shortValue), 0, iconWidth, iconHeight);
    }
    rightArrow->Draw();
    leftArrow->Draw();
}
