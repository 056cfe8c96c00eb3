/*
 * Edits game_values.playerControl in place through a strip with one icon per player slot. The
 * constructor spaces the icons across the value part and creates the animated selector, which it
 * owns and keeps hidden until Modify shows it. SendInput moves currentSlot and calls
 * SetImagePosition so the selector follows, while StepKind rewrites that slot's control value.
 * Draw reads playerControl every frame, so a step shows at once.
 */
#include "ui/mi_playerselect.h"

#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/input.h"
#include "ui/menustrip.h"
#include "ui/mi_image.h"

namespace {

// Strip rows of the sheet: plain at 0, highlighted 64 lower.
constexpr int16_t STRIP_ROW_SELECTED = 64;
constexpr int16_t DIVIDER_SRC_Y = 128;
constexpr int16_t DIVIDER_SELECTED_SRC_Y = 192;
constexpr int16_t DIVIDER_WIDTH = 32;
constexpr int16_t DIVIDER_HALF = 16;

constexpr int16_t SELECTOR_SRC_X = 32;
constexpr int16_t SELECTOR_SRC_Y = 128;
constexpr int16_t SELECTOR_SIZE = 78;
constexpr int16_t SELECTOR_FRAMES = 4;
constexpr int16_t SELECTOR_FRAME_TIME = 8;
// The selector's 78 x 78 frame is centred on the 34 x 32 icon.
constexpr int16_t SELECTOR_DX = -22;
// -22 is (78 - 34) / 2, and -7 is the icon's 16-pixel drop less (78 - 32) / 2 = 23, so the frame
// centres on the icon in both directions.
constexpr int16_t SELECTOR_DY = -7;

constexpr int16_t ICON_SRC_X = 32;
constexpr int16_t ICON_SRC_Y = 206;
constexpr int16_t ICON_DY = 16;

constexpr int16_t TITLE_DY = 20;
constexpr int16_t TITLE_MARGIN = 8;

// Four icons over the value part with five equal gaps.
constexpr int16_t SLOT_GAPS = NUM_PLAYER_SLOTS + 1;

// The kind a slot shows and steps from; a damaged value counts as off.
int16_t SlotKind(int16_t control)
{
    return PlayerSlotActive(control) ? control : static_cast<int16_t>(playercontrol_none);
}

int ActiveSlots()
{
    int active = 0;
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        if (PlayerSlotActive(game_values.playerControl[p]))
            active++;
    return active;
}

} // namespace

MI_PlayerSelect::MI_PlayerSelect(gfxSprite *fieldSprite, int16_t x, int16_t y, const char *fieldTitle,
                                 int16_t fieldWidth, int16_t indent)
    : UI_Control(x, y), sprite(fieldSprite), title(fieldTitle), width(fieldWidth), valueIndent(indent),
      currentSlot(0)
{
    // Integer division leaves any remainder at the right: width 400 and indent 120 give (400 - 120
    // - 136) / 5 = 28, so the icons start at 148, 210, 272 and 334, and the last ends 32 pixels
    // short of the edge.
    const int16_t gap =
        static_cast<int16_t>((width - valueIndent - NUM_PLAYER_SLOTS * PLAYER_SELECT_ICON_WIDTH) / SLOT_GAPS);
    for (int k = 0; k < NUM_PLAYER_SLOTS; k++)
        slotOffsets[k] = static_cast<int16_t>(valueIndent + gap + k * (gap + PLAYER_SELECT_ICON_WIDTH));

    selector = new MI_Image(sprite, 0, 0, SELECTOR_SRC_X, SELECTOR_SRC_Y, SELECTOR_SIZE, SELECTOR_SIZE,
                            SELECTOR_FRAMES, 1, SELECTOR_FRAME_TIME);
    selector->isVisible = false;
    SetImagePosition();
}

MI_PlayerSelect::~MI_PlayerSelect()
{
    delete selector;
}

void MI_PlayerSelect::SetImagePosition()
{
    selector->posX = static_cast<int16_t>(posX + slotOffsets[currentSlot] + SELECTOR_DX);
    selector->posY = static_cast<int16_t>(posY + SELECTOR_DY);
}

MenuCodeEnum MI_PlayerSelect::Modify(bool modify)
{
    selector->isVisible = modify;
    isModifying = modify;
    return menucode_modify_accepted;
}

void MI_PlayerSelect::StepKind(int16_t direction)
{
    int16_t &control = game_values.playerControl[currentSlot];
    const int16_t kinds = playercontrol_bot + 1;
    // Adding kinds keeps the sum non-negative, so stepping back from kind 0 wraps to kinds - 1
    // rather than giving a negative remainder.
    int16_t kind = static_cast<int16_t>((SlotKind(control) + direction + kinds) % kinds);
    control = kind;
    // ActiveSlots runs after the write, so it already counts this slot as off; with fewer than two
    // active slots left, the write is replaced.
    if (kind == playercontrol_none && ActiveSlots() < 2)
        control = direction < 0 ? playercontrol_bot : playercontrol_human;
}

MenuCodeEnum MI_PlayerSelect::SendInput(CPlayerInput *playerInput)
{
    // Every player's keys are read in slot order; moves from several players in one frame all
    // apply, and the first Select or Cancel ends modify mode.
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        const KeyState *keys = playerInput->outputControls[p].keys;

        if (keys[menukey_right].pressed) {
            // Slot moves wrap both ways: Right from the last slot goes to 0, and Left from 0 goes
            // to the last.
            currentSlot = static_cast<int16_t>((currentSlot + 1) % NUM_PLAYER_SLOTS);
            SetImagePosition();
        }
        if (keys[menukey_left].pressed) {
            currentSlot = static_cast<int16_t>((currentSlot + NUM_PLAYER_SLOTS - 1) % NUM_PLAYER_SLOTS);
            SetImagePosition();
        }
        if (keys[menukey_up].pressed)
            StepKind(-1);
        if (keys[menukey_down].pressed)
            StepKind(+1);

        if (keys[menukey_select].pressed || keys[menukey_cancel].pressed) {
            selector->isVisible = false;
            isModifying = false;
            return menucode_control_done;
        }
    }
    return menucode_none;
}

void MI_PlayerSelect::Update()
{
    selector->Update();
}

void MI_PlayerSelect::Draw()
{
    if (!isVisible)
        return;

    // The three pieces make the strip exactly width wide: (valueIndent - 16) + 32 + (width -
    // valueIndent - 16).
    const int16_t row = isSelected ? STRIP_ROW_SELECTED : 0;
    const int16_t rightWidth = static_cast<int16_t>(width - valueIndent - DIVIDER_HALF);
    sprite->draw(posX, posY, 0, row, static_cast<int16_t>(valueIndent - DIVIDER_HALF), PLAYER_SELECT_HEIGHT);
    sprite->draw(static_cast<int16_t>(posX + valueIndent - DIVIDER_HALF), posY, 0,
                 isSelected ? DIVIDER_SELECTED_SRC_Y : DIVIDER_SRC_Y, DIVIDER_WIDTH, PLAYER_SELECT_HEIGHT);
    // The value part is read from the sheet's right end, so the strip's closing edge appears
    // whatever the field's width.
    sprite->draw(static_cast<int16_t>(posX + valueIndent + DIVIDER_HALF), posY,
                 static_cast<int16_t>(STRIP_SHEET_WIDTH - rightWidth), row, rightWidth, PLAYER_SELECT_HEIGHT);

    menu_font_large.drawChopRight(posX + MENU_TEXT_INSET_X, posY + TITLE_DY, valueIndent - TITLE_MARGIN,
                                  title ? title : "");

    selector->Draw();

    for (int k = 0; k < NUM_PLAYER_SLOTS; k++) {
        const int16_t kind = SlotKind(game_values.playerControl[k]);
        // Kind k is read from x = 32 + 34 * k on row 206.
        sprite->draw(static_cast<int16_t>(posX + slotOffsets[k]), static_cast<int16_t>(posY + ICON_DY),
                     static_cast<int16_t>(ICON_SRC_X + PLAYER_SELECT_ICON_WIDTH * kind), ICON_SRC_Y,
                     PLAYER_SELECT_ICON_WIDTH, PLAYER_SELECT_ICON_HEIGHT);
    }
}
