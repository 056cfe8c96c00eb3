/*
 * Holds a copy of a label and draws it in one of the two menu fonts. A left-justified text with
 * width 0 is drawn whole; otherwise justification picks a width-cut, centred or right-aligned
 * draw. SetText replaces the copy, turning null into an empty string.
 */
#include "ui/mi_text.h"

#include "engine/gfx.h"
#include "engine/global.h"

MI_Text::MI_Text(const char *text, int16_t x, int16_t y, int16_t width, int16_t large, int16_t justification)
    : UI_Control(x, y), width(width), justification(justification),
      font(large ? &menu_font_large : &menu_font_small)
{
    SetText(text);
}

void MI_Text::SetText(const char *newText)
{
    text = newText ? newText : "";
}

void MI_Text::Draw()
{
    if (!isVisible)
        return;

    // Only this case draws the text uncut; any other justification value outside the three draws
    // nothing.
    if (width == 0 && justification == text_left) {
        font->draw(posX, posY, text);
        return;
    }
    // The text is never a format: a label may hold a '%'.
    switch (justification) {
    case text_left: font->drawChopRight(posX, posY, width, text.c_str()); break;
    case text_center: font->drawCentered(posX, posY, text.c_str()); break;
    case text_right: font->drawRightJustified(posX, posY, "%s", text.c_str()); break;
    default: break;
    }
}
