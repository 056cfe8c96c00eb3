#pragma once
// MI_ImageSelectField: a select field that draws, beside the label, an icon
// chosen by the current item's shortValue (one cell per value, side by side
// in one row of the icon sheet): the match setup "Mode" field.

#include "ui/mi_selectfield.h"

class MI_ImageSelectField : public MI_SelectField
{
  public:
    // Note the order: icon height before icon width.
    MI_ImageSelectField(gfxSprite *sprite, gfxSprite *iconSprite, int16_t x, int16_t y, const char *title,
                        int16_t width, int16_t valueIndent, int16_t iconHeight, int16_t iconWidth);

    void Draw() override;

    gfxSprite *iconSprite;
    int16_t iconWidth;
    int16_t iconHeight;
};
