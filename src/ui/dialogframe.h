#pragma once
// Dialog frames drawn from four pieces of menu_dialog: the body from the
// sheet's top left, the right edge from x 496, the bottom edge from y 464
// and the corner, the edges 16 pixels thick. A frame of any size up to the
// sheet's shows all four rounded corners.

#include <cstdint>

constexpr int16_t DIALOG_EDGE = 16;

// A frame covering width x height pixels from (x, y).
void DrawDialogFrame(int16_t x, int16_t y, int16_t width, int16_t height);
