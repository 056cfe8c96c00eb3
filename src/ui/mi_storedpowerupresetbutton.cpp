#include "ui/mi_storedpowerupresetbutton.h"

#include "engine/gamestate.h"
#include "engine/gfx.h"
#include "engine/global.h"

namespace {
// The slot frame is a cell of the strip sheet; the items are 16 x 16 icons.
constexpr int16_t SLOT_FRAME_SRC_X = 188;
constexpr int16_t SLOT_FRAME_SRC_Y = 88;
constexpr int16_t SLOT_FRAME_SIZE = 24;
constexpr int16_t SLOT_ICON_SIZE = 16;
constexpr int16_t SLOTS_FROM_RIGHT = 142;
constexpr int16_t SLOT_SPACING = 30;
constexpr int16_t SLOT_FRAME_DY = 4;
constexpr int16_t SLOT_ICON_INSET = 4;
} // namespace

void MI_StoredPowerupResetButton::Draw()
{
    if (!isVisible)
        return;
    DrawButton();

    for (int i = 0; i < NUM_PLAYER_SLOTS; i++) {
        const int16_t slotX = static_cast<int16_t>(posX + width - SLOTS_FROM_RIGHT + SLOT_SPACING * i);
        const int16_t slotY = static_cast<int16_t>(posY + SLOT_FRAME_DY);
        spr_selectfield.draw(slotX, slotY, SLOT_FRAME_SRC_X, SLOT_FRAME_SRC_Y, SLOT_FRAME_SIZE, SLOT_FRAME_SIZE);

        // An empty slot (no item, or a value no icon exists for) shows the frame alone.
        const int16_t item = game_values.bonusPowerup[i];
        if (item < 0 || item >= NUM_POWERUPS)
            continue;
        spr_storedpowerupsmall.draw(static_cast<int16_t>(slotX + SLOT_ICON_INSET),
                                    static_cast<int16_t>(slotY + SLOT_ICON_INSET),
                                    static_cast<int16_t>(SLOT_ICON_SIZE * item), 0, SLOT_ICON_SIZE, SLOT_ICON_SIZE);
    }
}
