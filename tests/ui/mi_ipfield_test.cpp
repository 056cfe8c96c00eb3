// The address entry field: digit ranges, cursor wrap, the published text,
// what it draws and how a frame's keys of several players act.

#include <cstring>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "menu_testkit.h"
#include "ui/mi_image.h"
#include "ui/mi_ipfield.h"

namespace {

using menutest::InkIn;
using menutest::PollInput;
using menutest::PushMenuKey;

// Tests an MI_IPField drawn from an all-black sheet. SetUp builds the field in modify mode and
// clears game_values.networkHostAddress. Keys queues menu keys for several players, polls once and
// hands that single frame to SendInput. DigitDrawn then looks for ink where one digit is drawn.
// TearDown clears the global again, since the field points it at its own buffer.
constexpr int16_t FIELD_X = 100, FIELD_Y = 200;

class IPField : public menutest::MenuArtTest
{
  protected:
    void SetUp() override
    {
        menutest::MenuArtTest::SetUp();
        // An all-black sheet: only the digits leave ink.
        sheet.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, 278, 163, 16, 0xF800, 0x07E0, 0x001F, 0));
        // Cleared before construction, so StartsAtZerosUnpublished can show that building the
        // field publishes nothing.
        game_values.networkHostAddress = nullptr;
        field = new MI_IPField(&sheet, FIELD_X, FIELD_Y);
        // Modify(true) puts the field in modify mode, so keys go straight to digit editing.
        field->Modify(true);
    }
    void TearDown() override
    {
        delete field;
        sheet.freeSurface();
        // networkHostAddress can point into the deleted field's addressText, so it must not
        // outlive the field.
        game_values.networkHostAddress = nullptr;
    }

    // Every key is pushed before the one PollInput, so all of them reach SendInput in the same
    // frame; the result is that frame's menu code.
    MenuCodeEnum Keys(std::initializer_list<std::pair<int, MenuKey>> keys)
    {
        for (const auto &k : keys)
            PushMenuKey(k.first, k.second);
        PollInput();
        return field->SendInput(&game_values.playerInput);
    }

    bool DigitDrawn(int k)
    {
        // The box is 16 by 20, 12 pixels below the field's top, at the digit's own x offset; on
        // the black sheet any ink there comes from a digit.
        return InkIn(FIELD_X + field->digitOffsetX[k], FIELD_Y + 12, 16, 20);
    }

    gfxSprite sheet;
    MI_IPField *field = nullptr;
};

TEST_F(IPField, StartsAtZerosUnpublished)
{
    EXPECT_STREQ(field->addressText, "000.000.000.000");
    EXPECT_EQ(game_values.networkHostAddress, nullptr);
    EXPECT_TRUE(field->cursorImage->isVisible) << "modify mode shows the cursor";
}

TEST_F(IPField, DigitsWrapInTheirRanges)
{
    struct Case {
        int digit, start;
        MenuKey key;
        int result;
    };
    // A part's first digit runs 0..2 and its other two 0..9, wrapping both ways: digit 0 goes from
    // 2 up to 0 and from 0 down to 2, digit 1 from 9 up to 0, and digit 5 simply steps from 4 to
    // 5.
    const Case cases[] = {
        {0, 2, menukey_up, 0}, {0, 0, menukey_down, 2}, {3, 1, menukey_up, 2}, {9, 0, menukey_down, 2},
        {1, 9, menukey_up, 0}, {11, 0, menukey_down, 9}, {5, 4, menukey_up, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.digit);
        field->selectedDigit = c.digit;
        field->digits[c.digit] = c.start;
        EXPECT_EQ(Keys({{0, c.key}}), menucode_none);
        EXPECT_EQ(field->digits[c.digit], c.result);
    }
}

TEST_F(IPField, CursorWrapsBothWays)
{
    field->selectedDigit = 11;
    Keys({{0, menukey_right}});
    EXPECT_EQ(field->selectedDigit, 0);
    // The cursor sits 22 pixels left of and 6 above its digit; digit 0's offset is 16 and digit
    // 11's is 244.
    EXPECT_EQ(field->cursorImage->posX, FIELD_X - 22 + 16);
    EXPECT_EQ(field->cursorImage->posY, FIELD_Y - 6);
    Keys({{0, menukey_left}});
    EXPECT_EQ(field->selectedDigit, 11);
    EXPECT_EQ(field->cursorImage->posX, FIELD_X - 22 + 244);
}

TEST_F(IPField, OneUpPublishesTheAddress)
{
    Keys({{0, menukey_up}});
    ASSERT_NE(game_values.networkHostAddress, nullptr);
    // The global points at the field's own buffer, so it follows later edits.
    EXPECT_EQ(game_values.networkHostAddress, field->addressText);
    EXPECT_STREQ(game_values.networkHostAddress, "100.000.000.000");
    // Up and Down in one frame leave the digit but still publish.
    field->selectedDigit = 4;
    game_values.networkHostAddress = nullptr;
    // Up then Down on digit 4 leaves it unchanged, yet the address is set again from nullptr.
    Keys({{0, menukey_up}, {0, menukey_down}});
    EXPECT_STREQ(game_values.networkHostAddress, "100.000.000.000");
}

TEST_F(IPField, LeadingZerosOfAPartAreNotDrawn)
{
    // Parts 007, 010, 100 and 000: leading zeros are hidden, but a part's last digit always shows,
    // so 000 shows one zero.
    const int digits[IP_DIGITS] = {0, 0, 7, 0, 1, 0, 1, 0, 0, 0, 0, 0};
    std::memcpy(field->digits, digits, sizeof(digits));
    field->Modify(false);
    menutest::ClearScreen();
    field->Draw();
    const bool expected[IP_DIGITS] = {false, false, true, false, true, true, true, true, true, false, false, true};
    for (int k = 0; k < IP_DIGITS; k++)
        EXPECT_EQ(DigitDrawn(k), expected[k]) << "digit " << k;
}

TEST_F(IPField, SelectOfALaterPlayerEndsTheFrameAfterEarlierKeys)
{
    // Player 0's Right still moves the cursor to digit 1 before player 3's Select ends editing
    // with menucode_control_done.
    EXPECT_EQ(Keys({{0, menukey_right}, {3, menukey_select}}), menucode_control_done);
    EXPECT_EQ(field->selectedDigit, 1);
    EXPECT_FALSE(field->isModifying);
    EXPECT_FALSE(field->cursorImage->isVisible);
}

TEST_F(IPField, CancelLeavesToo)
{
    EXPECT_EQ(Keys({{2, menukey_cancel}}), menucode_control_done);
    // Cancel from player 2 ends editing like Select, and the field then accepts modify mode again
    // and shows its cursor.
    EXPECT_EQ(field->Modify(true), menucode_modify_accepted);
    EXPECT_TRUE(field->cursorImage->isVisible);
}

} // namespace
