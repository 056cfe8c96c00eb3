/*
 * Picks a strip row from the control's width and highlight and draws the two pieces: a 200-wide
 * control's row is 128, or 160 when selected.
 */
#include "ui/menustrip.h"

#include "engine/gfx_sprite.h"

uint16_t StripRowOffset(int16_t width)
{
    return width <= STRIP_NARROW_MAX_WIDTH ? STRIP_NARROW_ROWS : 0;
}

int16_t StripRow(bool selected, uint16_t rowOffset)
{
    return static_cast<int16_t>((selected ? STRIP_SELECTED_ROW : 0) + rowOffset);
}

void DrawStrip(gfxSprite &sheet, int16_t x, int16_t y, int16_t leftWidth, int16_t rightX,
               int16_t rightWidth, int16_t row)
{
    sheet.draw(x, y, 0, row, leftWidth, STRIP_HEIGHT);
    // The right piece starts rightWidth before the sheet's end, so a 40-wide piece reads x 472 to
    // 511.
    sheet.draw(rightX, y, static_cast<int16_t>(STRIP_SHEET_WIDTH - rightWidth), row, rightWidth, STRIP_HEIGHT);
}
