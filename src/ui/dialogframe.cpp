/*
 * Draws a dialog frame of any size from four source pieces of menu_dialog, so the right and bottom
 * edges always come from the sheet's border. For width 200 the body takes 184 pixels from the
 * sheet's left and the right edge takes 16 pixels from x 496, drawn at x + 184.
 */
#include "ui/dialogframe.h"

#include "engine/gfx.h"
#include "engine/global.h"

namespace {

constexpr int16_t RIGHT_EDGE_SRC_X = 496;
constexpr int16_t BOTTOM_EDGE_SRC_Y = 464;

} // namespace

void DrawDialogFrame(int16_t x, int16_t y, int16_t width, int16_t height)
{
    const int16_t bodyWidth = static_cast<int16_t>(width - DIALOG_EDGE);
    const int16_t bodyHeight = static_cast<int16_t>(height - DIALOG_EDGE);
    const int16_t right = static_cast<int16_t>(x + bodyWidth);
    const int16_t bottom = static_cast<int16_t>(y + bodyHeight);
    menu_dialog.draw(x, y, 0, 0, bodyWidth, bodyHeight);
    menu_dialog.draw(right, y, RIGHT_EDGE_SRC_X, 0, DIALOG_EDGE, bodyHeight);
    menu_dialog.draw(x, bottom, 0, BOTTOM_EDGE_SRC_Y, bodyWidth, DIALOG_EDGE);
    menu_dialog.draw(right, bottom, RIGHT_EDGE_SRC_X, BOTTOM_EDGE_SRC_Y, DIALOG_EDGE, DIALOG_EDGE);
}
