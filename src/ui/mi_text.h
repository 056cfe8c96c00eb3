#pragma once
// MI_Text: a text label (screen titles, dialog texts) in the large or small
// menu font, drawn whole, cut to a width, centred or right-aligned. It owns
// a copy of its text.

#include <cstdint>
#include <string>

#include "ui/uicontrol.h"

class gfxFont;

enum TextJustification : int16_t { text_left = 0, text_center = 1, text_right = 2 };

class MI_Text : public UI_Control
{
  public:
    // `large` not 0: menu_font_large, else menu_font_small.
    MI_Text(const char *text, int16_t x, int16_t y, int16_t width, int16_t large, int16_t justification);

    void Draw() override;
    void SetText(const char *newText);

    std::string text;
    int16_t width;
    int16_t justification;
    gfxFont *font;
};
