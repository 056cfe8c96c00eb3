#pragma once
// MI_IPField: a network address of four parts, three decimal digits each,
// edited one digit at a time. In modify mode Left and Right move the cursor
// (wrapping from the last digit to the first), Up and Down change the digit
// under it (the first digit of a part runs 0..2, the others 0..9, both
// wrapping) and publish the address as text through
// game_values.networkHostAddress; Select or Cancel leave. Every player's
// keys count, all of a frame's keys act, and the first Select or Cancel
// ends the frame. No screen uses it yet.

#include <cstdint>

#include "ui/uicontrol.h"

class gfxSprite;
class MI_Image;

constexpr int IP_DIGITS = 12;
constexpr int IP_TEXT_SIZE = 16; // "000.000.000.000" and its terminating zero

class MI_IPField : public UI_Control
{
  public:
    MI_IPField(gfxSprite *sprite, int16_t x, int16_t y);
    ~MI_IPField() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    // Puts the cursor over the selected digit.
    void MoveImage();
    // The address as text ("%d%d%d.%d%d%d.%d%d%d.%d%d%d"); not published.
    const char *GetValue();
    // Wraps the selected digit into its range, rewrites the text and makes
    // game_values.networkHostAddress point at it.
    void AssignHostAddress();

    gfxSprite *sprite;
    int32_t selectedDigit;
    int32_t digits[IP_DIGITS];
    char addressText[IP_TEXT_SIZE];
    int16_t digitOffsetX[IP_DIGITS];
    MI_Image *cursorImage;
};

// The field's look (normal at row 0, highlighted at row 51) and the cursor
// frames below them.
constexpr int16_t IP_FIELD_WIDTH = 278;
constexpr int16_t IP_FIELD_HEIGHT = 51;
constexpr int16_t IP_CURSOR_SRC_Y = 102;
constexpr int16_t IP_CURSOR_WIDTH = 60;
constexpr int16_t IP_CURSOR_HEIGHT = 61;
