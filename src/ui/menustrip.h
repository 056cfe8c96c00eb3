#pragma once
// The strips that buttons and fields are drawn from. A strip sheet is 512
// pixels wide: a control of any width up to that is drawn as a left piece
// from the sheet's left edge and a right piece ending at its right edge, so
// both rounded ends show. The highlighted look lies one row (32 pixels)
// lower; controls 256 pixels wide or less use the narrow rows 128 lower.

#include <cstdint>

class gfxSprite;

constexpr int16_t STRIP_SHEET_WIDTH = 512;
constexpr int16_t STRIP_HEIGHT = 32;
constexpr int16_t STRIP_SELECTED_ROW = 32;
constexpr int16_t STRIP_NARROW_ROWS = 128;
constexpr int16_t STRIP_NARROW_MAX_WIDTH = 256;

// Where menu texts sit inside a strip.
constexpr int16_t MENU_TEXT_INSET_X = 16;
constexpr int16_t MENU_TEXT_INSET_Y = 5;

// 128 for a narrow control, else 0.
uint16_t StripRowOffset(int16_t width);
// The sheet row of a control's strip: highlighted while it is current.
int16_t StripRow(bool selected, uint16_t rowOffset);
// The left piece (leftWidth wide) at x and the right piece (rightWidth wide,
// ending at the sheet's right edge) at rightX, both from sheet row `row`.
void DrawStrip(gfxSprite &sheet, int16_t x, int16_t y, int16_t leftWidth, int16_t rightX,
               int16_t rightWidth, int16_t row);
