/*
 * Draws and drives the value-field look that several fields share, through helpers that keep no
 * state of their own. CreateFieldArrows cuts both animated arrows from the field's sheet and
 * places them on either side of the value; SetFieldModifying shows or hides them along with modify
 * mode, UpdateFieldArrows animates them, and DrawValueField draws the strip, then the title and
 * the value, then the arrows. The caller owns the arrows and passes the same geometry to every
 * call.
 */
#include "ui/valuefield.h"

#include "engine/gfx.h"
#include "engine/global.h"
#include "ui/menustrip.h"
#include "ui/mi_image.h"
#include "ui/mi_selectfield.h"

namespace {

// The arrows: four frames side by side, a new one every 8 updates.
constexpr int16_t ARROW_SRC_X = 32;
constexpr int16_t LEFT_ARROW_SRC_Y = 64;
constexpr int16_t RIGHT_ARROW_SRC_Y = 88;
constexpr int16_t ARROW_FRAMES = 4;
constexpr int16_t ARROW_FRAME_TIME = 8;
// The right arrow starts 16 pixels before the field's right end.
constexpr int16_t RIGHT_ARROW_FROM_RIGHT = 16;

// The value starts past the divider and keeps clear of the strip's end.
constexpr int16_t VALUE_TEXT_DX = 8;
constexpr int16_t VALUE_TEXT_MARGIN = 24;
constexpr int16_t TITLE_TEXT_MARGIN = 8;

} // namespace

void CreateFieldArrows(gfxSprite *sheet, int16_t x, int16_t y, int16_t width, int16_t valueIndent,
                       MI_Image *&leftArrow, MI_Image *&rightArrow)
{
    // The left arrow ends exactly at the value indent, just left of where the value starts.
    const int16_t arrowY = static_cast<int16_t>(y + FIELD_ARROW_DY);
    leftArrow = new MI_Image(sheet, static_cast<int16_t>(x + valueIndent - FIELD_ARROW_WIDTH), arrowY, ARROW_SRC_X,
                             LEFT_ARROW_SRC_Y, FIELD_ARROW_WIDTH, FIELD_ARROW_HEIGHT, ARROW_FRAMES, 1, ARROW_FRAME_TIME);
    rightArrow = new MI_Image(sheet, static_cast<int16_t>(x + width - RIGHT_ARROW_FROM_RIGHT), arrowY, ARROW_SRC_X,
                              RIGHT_ARROW_SRC_Y, FIELD_ARROW_WIDTH, FIELD_ARROW_HEIGHT, ARROW_FRAMES, 1, ARROW_FRAME_TIME);
    leftArrow->isVisible = false;
    rightArrow->isVisible = false;
}

void DrawValueFieldStrip(gfxSprite &sheet, int16_t x, int16_t y, int16_t width, int16_t valueIndent, bool selected)
{
    // The strip is given the width to the left of the divider, the x where its part after the
    // divider starts, and the width of that part: for width 500, indent 120 and a half divider of
    // h, the left part is 120 - h wide and the right part starts at x + 120 + h and is 500 - 120 -
    // h wide.
    DrawStrip(sheet, x, y, static_cast<int16_t>(valueIndent - FIELD_DIVIDER_HALF),
              static_cast<int16_t>(x + valueIndent + FIELD_DIVIDER_HALF),
              static_cast<int16_t>(width - valueIndent - FIELD_DIVIDER_HALF), StripRow(selected, 0));
    // Drawn after the strip and centred on the value indent, so the divider covers the seam
    // between the two parts.
    sheet.draw(static_cast<int16_t>(x + valueIndent - FIELD_DIVIDER_HALF), y, 0,
               selected ? FIELD_DIVIDER_SELECTED_SRC_Y : FIELD_DIVIDER_SRC_Y, FIELD_DIVIDER_SIZE, FIELD_DIVIDER_SIZE);
}

void DrawValueFieldTexts(int16_t x, int16_t y, int16_t width, int16_t valueIndent, const char *title,
                         const char *value)
{
    // The title is cut to valueIndent - 8 pixels; the value starts 8 pixels past the indent and is
    // cut to width - valueIndent - 24, so for width 500 and indent 120 it gets 356 pixels starting
    // at x + 128.
    if (title)
        menu_font_large.drawChopRight(x + MENU_TEXT_INSET_X, y + MENU_TEXT_INSET_Y, valueIndent - TITLE_TEXT_MARGIN,
                                      title);
    if (value)
        menu_font_large.drawChopRight(x + valueIndent + VALUE_TEXT_DX, y + MENU_TEXT_INSET_Y,
                                      width - valueIndent - VALUE_TEXT_MARGIN, value);
}

void SetFieldModifying(UI_Control &field, MI_Image *leftArrow, MI_Image *rightArrow, bool modify)
{
    leftArrow->isVisible = modify;
    rightArrow->isVisible = modify;
    // Only the flags change; the arrows' animation is not restarted.
    field.isModifying = modify;
}

void UpdateFieldArrows(MI_Image *leftArrow, MI_Image *rightArrow)
{
    rightArrow->Update();
    leftArrow->Update();
}

void DrawValueField(gfxSprite &sheet, int16_t x, int16_t y, int16_t width, int16_t valueIndent, bool selected,
                    const char *title, const char *value, MI_Image *leftArrow, MI_Image *rightArrow)
{
    DrawValueFieldStrip(sheet, x, y, width, valueIndent, selected);
    DrawValueFieldTexts(x, y, width, valueIndent, title, value);
    // The arrows are drawn last so they lie over the value strip.
    leftArrow->Draw();
    rightArrow->Draw();
}
