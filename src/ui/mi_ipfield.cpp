/*
 * Edits a dotted address as twelve single digits, three per part, drawn at fixed offsets with a
 * blinking cursor image over the selected digit. While modifying, left and right move the cursor
 * with wrap-around, and up and down change the digit within its range. Each change rebuilds the
 * text and hands it to game_values.networkHostAddress. Select or cancel leaves the field.
 */
#include "ui/mi_ipfield.h"

#include <cstdio>
#include <cstring>

#include "engine/gfx_font.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "engine/input.h"
#include "ui/mi_image.h"

namespace {

// Pixel offsets of the digits from the field's left edge; the wider step after every third digit
// separates the parts.
constexpr int16_t DIGIT_OFFSETS_X[IP_DIGITS] = {16, 34, 52, 80, 98, 116, 144, 162, 180, 208, 226, 244};
constexpr int DIGITS_PER_PART = 3;
constexpr int32_t FIRST_DIGIT_MAX = 2;
constexpr int32_t DIGIT_MAX = 9;
constexpr int16_t CURSOR_DX = -22, CURSOR_DY = -6;
constexpr int16_t CURSOR_FRAMES = 4, CURSOR_FRAME_TIME = 8;
constexpr int16_t DIGIT_DY = 12;

} // namespace

MI_IPField::MI_IPField(gfxSprite *sprite, int16_t x, int16_t y)
    : UI_Control(x, y), sprite(sprite), selectedDigit(0), digits{}, addressText{}, digitOffsetX{},
      cursorImage(nullptr)
{
    std::memcpy(digitOffsetX, DIGIT_OFFSETS_X, sizeof(digitOffsetX));
    // The cursor cycles through 4 frames across, changing every 8 updates, and starts over the
    // first digit; it stays hidden until Modify(true).
    cursorImage = new MI_Image(sprite, static_cast<int16_t>(x + DIGIT_OFFSETS_X[0] + CURSOR_DX),
                               static_cast<int16_t>(y + CURSOR_DY), 0, IP_CURSOR_SRC_Y, IP_CURSOR_WIDTH,
                               IP_CURSOR_HEIGHT, CURSOR_FRAMES, 1, CURSOR_FRAME_TIME);
    cursorImage->isVisible = false;
    // The text reads as all zeros from the start, not as an empty address.
    GetValue();
}

MI_IPField::~MI_IPField()
{
    delete cursorImage;
}

void MI_IPField::Update()
{
    cursorImage->Update();
}

void MI_IPField::Draw()
{
    if (!isVisible)
        return;
    sprite->draw(posX, posY, 0, isSelected ? IP_FIELD_HEIGHT : 0, IP_FIELD_WIDTH, IP_FIELD_HEIGHT);
    cursorImage->Draw();
    // Each part without its leading zeros.
    for (int k = 0; k < IP_DIGITS; k++) {
        const int inPart = k % DIGITS_PER_PART;
        const int first = k - inPart;
        bool shown = true;
        // Leading zeros are hidden within each part: 0,0,7 shows only the 7, 0,5,0 shows 50, and
        // 0,0,0 shows a single 0, because the last digit of a part is always drawn.
        if (inPart == 0)
            shown = digits[k] != 0;
        else if (inPart == 1)
            shown = digits[first] != 0 || digits[k] != 0;
        if (shown)
            menu_font_large.drawf(posX + digitOffsetX[k], posY + DIGIT_DY, "%i", digits[k]);
    }
}

MenuCodeEnum MI_IPField::SendInput(CPlayerInput *playerInput)
{
    // The keys of every player slot are read, so any player can edit; a Select or Cancel from any
    // slot ends editing at once, and the remaining slots are skipped.
    for (int player = 0; player < NUM_PLAYER_SLOTS; player++) {
        const KeyState *keys = playerInput->outputControls[player].keys;
        if (keys[menukey_right].pressed) {
            if (++selectedDigit >= IP_DIGITS)
                selectedDigit = 0;
            MoveImage();
        }
        if (keys[menukey_left].pressed) {
            if (--selectedDigit < 0)
                selectedDigit = IP_DIGITS - 1;
            MoveImage();
        }
        if (keys[menukey_up].pressed) {
            digits[selectedDigit]++;
            AssignHostAddress();
        }
        if (keys[menukey_down].pressed) {
            digits[selectedDigit]--;
            AssignHostAddress();
        }
        if (keys[menukey_select].pressed || keys[menukey_cancel].pressed) {
            isModifying = false;
            cursorImage->isVisible = false;
            return menucode_control_done;
        }
    }
    return menucode_none;
}

MenuCodeEnum MI_IPField::Modify(bool modify)
{
    isModifying = modify;
    cursorImage->isVisible = modify;
    return menucode_modify_accepted;
}

void MI_IPField::MoveImage()
{
    cursorImage->posX = static_cast<int16_t>(posX + CURSOR_DX + digitOffsetX[selectedDigit]);
    cursorImage->posY = static_cast<int16_t>(posY + CURSOR_DY);
}

const char *MI_IPField::GetValue()
{
    std::snprintf(addressText, sizeof(addressText), "%d%d%d.%d%d%d.%d%d%d.%d%d%d", digits[0], digits[1],
                  digits[2], digits[3], digits[4], digits[5], digits[6], digits[7], digits[8], digits[9],
                  digits[10], digits[11]);
    return addressText;
}

void MI_IPField::AssignHostAddress()
{
    // The first digit of a part runs from 0 to 2 and the others from 0 to 9, with wrap-around: on
    // a first digit, up from 2 gives 0 and down from 0 gives 2.
    const int32_t top = selectedDigit % DIGITS_PER_PART == 0 ? FIRST_DIGIT_MAX : DIGIT_MAX;
    int32_t &digit = digits[selectedDigit];
    if (digit > top)
        digit = 0;
    else if (digit < 0)
        digit = top;
    GetValue();
    game_values.networkHostAddress = addressText;
}
