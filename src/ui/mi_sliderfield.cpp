/*
 * Draws a select field as a bar of evenly spaced stops with a knob at the current item, plus the
 * current item's label, and adds a Fast Map jump to either end of the list. SendInput hands
 * ordinary input to MI_SelectField. When any player presses Fast Map, it forces noWrap for the
 * jump and calls MovePrev or MoveNext until they stop moving. Draw lays out the strip, label, bar
 * and arrows from posX/posY, valueIndent and labelIndent. StopStep spaces the stops over the room
 * between the value and label columns.
 */
#include "ui/mi_sliderfield.h"

#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/input.h"
#include "ui/menustrip.h"

namespace {
constexpr int16_t BAR_DX = 16;
constexpr int16_t BAR_DY = 10;
constexpr int16_t KNOB_DX = 14;
constexpr int16_t KNOB_DY = 8;
constexpr int16_t BAR_ROOM_MARGIN = 20;
constexpr int16_t LABEL_DX = 16;
constexpr int16_t LABEL_MARGIN = 24;

// Checks every player slot, so a Fast Map press from any controller triggers the jump.
bool AnyFastMap(const CPlayerInput *playerInput)
{
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        if (playerInput->outputControls[p].keys[menukey_fastmap].pressed)
            return true;
    return false;
}
} // namespace

MI_SliderField::MI_SliderField(gfxSprite *sprite, gfxSprite *barSprite, int16_t x, int16_t y, const char *title,
                               int16_t width, int16_t valueIndent, int16_t labelIndent)
    : MI_SelectField(sprite, x, y, title, width, valueIndent), barSprite(barSprite), labelIndent(labelIndent)
{
}

MenuCodeEnum MI_SliderField::SendInput(CPlayerInput *playerInput)
{
    if (!AnyFastMap(playerInput))
        return MI_SelectField::SendInput(playerInput);

    if (items.empty())
        return changeCode;

    // The jump runs to an end and stops there even on a wrapping field,
    // where stepping on would go round for ever.
    const bool wraps = !noWrap;
    noWrap = true;
    // Away from the first item the jump runs back to it; at the first item it runs forward to the
    // last, so repeated presses alternate between the ends. For example, with 5 items at index 3
    // the jump goes to 0, and the next press goes to 4.
    if (currentIndex != 0) {
        while (MovePrev()) {
        }
    } else {
        while (MoveNext()) {
        }
    }
    // wraps was taken as !noWrap, so this restores the field's own setting whichever it was.
    noWrap = !wraps;
    return changeCode;
}

int16_t MI_SliderField::StopStep(int room) const
{
    const int stops = static_cast<int>(items.size());
    // Integer division, so the last stop may fall a little short of `room`. For example, room 100
    // with 5 stops gives a step of 25, and room 110 with 11 stops gives 11.
    return stops > 1 ? static_cast<int16_t>(room / (stops - 1)) : 0;
}

void MI_SliderField::DrawBar(int16_t barX, int16_t barY, int16_t knobX, int16_t knobY, int16_t step)
{
    // At least one piece is drawn, so an empty or single-item field still shows the end cap.
    const int stops = items.size() > 1 ? static_cast<int>(items.size()) : 1;
    for (int i = 0; i < stops; i++) {
        const int16_t stopX = static_cast<int16_t>(barX + i * step);
        // Every stop but the last draws a bar piece `step` pixels wide from sheet column 0. The
        // last stop draws the cap. With step 25 and 5 stops, pieces sit at barX, +25, +50 and +75,
        // and the cap at +100.
        if (i + 1 < stops)
            barSprite->draw(stopX, barY, 0, 0, step, SLIDER_BAR_HEIGHT);
        else
            barSprite->draw(stopX, barY, SLIDER_CAP_SRC_X, 0, SLIDER_CAP_WIDTH, SLIDER_BAR_HEIGHT);
    }
    // An empty list puts the knob at stop 0 rather than using an index into nothing.
    const int knobStop = items.empty() ? 0 : currentIndex;
    barSprite->draw(static_cast<int16_t>(knobX + step * knobStop), knobY, SLIDER_KNOB_SRC_X, 0, SLIDER_KNOB_WIDTH,
                    SLIDER_KNOB_HEIGHT);
}

void MI_SliderField::Draw()
{
    if (!isVisible)
        return;

    const int16_t x = posX, y = posY, v = valueIndent, L = labelIndent;
    DrawFieldStrip(rowOffset);
    // The volume sliders put the label beyond the strip's end: no room, no label.
    if (const SF_ListItem *item = GetCurrentItem())
        menu_font_large.drawChopRight(x + L + LABEL_DX, y + MENU_TEXT_INSET_Y, width - L - LABEL_MARGIN,
                                      item->label.c_str());

    // The bar's room is the gap between the value and label columns less 20. For example,
    // valueIndent 100 and labelIndent 230 give room 110.
    DrawBar(static_cast<int16_t>(x + v + BAR_DX), static_cast<int16_t>(y + BAR_DY), static_cast<int16_t>(x + v + KNOB_DX),
            static_cast<int16_t>(y + KNOB_DY), StopStep(L - v - BAR_ROOM_MARGIN));
    DrawArrows();
}
