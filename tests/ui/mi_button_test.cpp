// Buttons, the stored-item button and text labels: what Select returns, and
// where each piece of the strip comes from (read back through a colour-coded
// strip sheet).

#include <cstring>

#include <gtest/gtest.h>

#include "engine/sfont.h"
#include "ui/menu_testkit.h"
#include "ui/menustrip.h"
#include "ui/mi_button.h"
#include "ui/mi_storedpowerupresetbutton.h"
#include "ui/mi_text.h"

namespace {

using menutest::Probe;

constexpr int16_t X = 100, Y = 100;

using ButtonTest = menutest::MenuArtTest;

TEST_F(ButtonTest, SelectAndModifyReturnTheActionCodeAndNeverEnterModifyMode)
{
    UI_Menu menu;
    MI_Button *back = new MI_Button(&spr_selectfield, X, Y, "Back", 400, justify_center);
    MI_Button *plain = new MI_Button(&spr_selectfield, X, Y + 40, "Nothing", 400, justify_center);
    back->activateCode = menucode_back_to_main;
    menu.AddControl(back, nullptr, plain, nullptr, nullptr);
    menu.AddControl(plain, back, nullptr, nullptr, nullptr);
    menu.SetHeadControl(back);

    EXPECT_EQ(menutest::Press(menu, 0, menukey_select), menucode_back_to_main);
    EXPECT_FALSE(menu.currentIsModifying);
    EXPECT_EQ(back->Modify(false), menucode_back_to_main);
    EXPECT_FALSE(back->isModifying);
    menutest::Press(menu, 0, menukey_down);
    EXPECT_EQ(menutest::Press(menu, 0, menukey_select), menucode_none) << "a code-0 button does nothing";
    EXPECT_FALSE(menu.currentIsModifying);
}

TEST_F(ButtonTest, StripRowsAndPiecesFollowTheWidth)
{
    menutest::CodedSheet sheet(spr_selectfield, STRIP_SHEET_WIDTH, 192);
    struct Case {
        int16_t width;
        bool selected;
        int row;  // sheet row / 16 of the strip's top half
    };
    const Case cases[] = {
        {400, false, 0}, {400, true, 2}, {257, false, 0}, {256, false, 8},
        {256, true, 10}, {200, false, 8}, {200, true, 10},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(testing::Message() << "width " << t.width << (t.selected ? " selected" : ""));
        menutest::ClearScreen();
        MI_Button button(&spr_selectfield, X, Y, "", t.width, justify_left);
        button.isSelected = t.selected;
        button.Draw();
        const int h = t.width / 2;
        // Left piece from the sheet's left edge, up to x + w/2.
        EXPECT_EQ(Probe(X, Y + 2).srcX, 0);
        EXPECT_EQ(Probe(X, Y + 2).srcRow, t.row);
        EXPECT_EQ(Probe(X, Y + 20).srcRow, t.row + 1);
        EXPECT_EQ(Probe(X + h - 1, Y + 2).srcX, h - 1);
        // Right piece from there to the end, ending at the sheet's right edge.
        EXPECT_EQ(Probe(X + h, Y + 2).srcX, 512 + h - t.width);
        EXPECT_EQ(Probe(X + h, Y + 2).srcRow, t.row);
        EXPECT_EQ(Probe(X + t.width - 1, Y + 2).srcX, 511);
        EXPECT_FALSE(Probe(X + t.width, Y + 2).ink);
        EXPECT_FALSE(Probe(X, Y + 32).ink);
    }
}

TEST_F(ButtonTest, HiddenButtonDrawsNothing)
{
    MI_Button button(&spr_selectfield, X, Y, "Start", 400, justify_center);
    button.isVisible = false;
    button.Draw();
    EXPECT_FALSE(menutest::InkIn(X, Y, 400, 32));
}

TEST_F(ButtonTest, StoredItemSlotsShowEachPlayersItemOrStayEmpty)
{
    menutest::CodedSheet strips(spr_selectfield, STRIP_SHEET_WIDTH, 192);
    // The item icons come from row 0 of their sheet, the slot frame from
    // y 88 of the strip sheet (row 5), so a probe tells them apart.
    menutest::CodedSheet items(spr_storedpowerupsmall, 16 * 20, 16);
    const int16_t width = 400;
    MI_StoredPowerupResetButton button(&spr_selectfield, X, Y, "", width, justify_left);

    const int16_t stored[][NUM_PLAYER_SLOTS] = {{-1, -1, -1, -1}, {3, -1, 0, 19}};
    for (const auto &set : stored) {
        for (int i = 0; i < NUM_PLAYER_SLOTS; i++)
            game_values.bonusPowerup[i] = set[i];
        menutest::ClearScreen();
        button.Draw();
        for (int i = 0; i < NUM_PLAYER_SLOTS; i++) {
            SCOPED_TRACE(testing::Message() << "slot " << i << " item " << set[i]);
            const int frameX = X + width - 142 + 30 * i, frameY = Y + 4;
            // The frame's top left corner.
            EXPECT_EQ(Probe(frameX, frameY).srcX, 188);
            EXPECT_EQ(Probe(frameX, frameY).srcRow, 88 / 16);
            // Inside it: the item's icon, or the frame's own middle.
            const menutest::ProbeResult inside = Probe(frameX + 6, frameY + 6);
            if (set[i] < 0) {
                EXPECT_EQ(inside.srcX, 188 + 6);
                EXPECT_EQ(inside.srcRow, (88 + 6) / 16);
            } else {
                EXPECT_EQ(inside.srcX, 16 * set[i] + 2);
                EXPECT_EQ(inside.srcRow, 0);
            }
        }
    }
    for (int i = 0; i < NUM_PLAYER_SLOTS; i++)
        game_values.bonusPowerup[i] = -1;
}

// How far past its advance the last glyph of a text may draw: a glyph's
// picture reaches into the middle of the marker run after it (its outline).
int LastGlyphOverhang(const char *text)
{
    const SFontRecord *font = menu_font_large.getFont();
    const int i = (text[std::strlen(text) - 1] - '!') * 2 + 1;
    return ((font->markerEdges[i + 1] + font->markerEdges[i + 2]) >> 1) - font->markerEdges[i + 1];
}

// The columns of row band [y, y + h) that hold ink, as first and last x.
std::pair<int, int> InkSpan(int y, int h)
{
    int first = -1, last = -1;
    for (int x = 0; x < ARENA_WIDTH; x++) {
        if (menutest::InkIn(x, y, 1, h)) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

TEST_F(ButtonTest, LabelsDrawWholeCutCentredRightOrNotAtAll)
{
    const char *text = "Tournament Game Menu Title";
    const int fullWidth = SFont_TextWidth(menu_font_large.getFont(), text);
    ASSERT_GT(fullWidth, 150);
    const int over = LastGlyphOverhang(text);
    const int height = 24;
    const int16_t RIGHT_X = 560;

    struct Case {
        const char *what;
        int16_t width, justification;
        int first, lastAtMost, lastAtLeast;  // -1: no ink at all
    };
    const Case cases[] = {
        {"whole", 0, text_left, X, X + fullWidth - 1 + over, X + fullWidth - 12},
        {"cut at 100", 100, text_left, X, X + 99, X + 60},
        {"right-aligned ends at x", 0, text_right, RIGHT_X - fullWidth, RIGHT_X - 1 + over, RIGHT_X - 10},
        {"justification 3 draws nothing", 100, 3, -1, -1, -1},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.what);
        menutest::ClearScreen();
        const int16_t x = t.justification == text_right ? RIGHT_X : X;
        MI_Text label(text, x, Y, t.width, 2, t.justification);
        label.Draw();
        const auto span = InkSpan(Y, height);
        if (t.first < 0) {
            EXPECT_EQ(span.first, -1);
            continue;
        }
        EXPECT_GE(span.first, t.first);
        EXPECT_LE(span.first, t.first + 4);
        EXPECT_LE(span.second, t.lastAtMost);
        EXPECT_GE(span.second, t.lastAtLeast);
    }

    menutest::ClearScreen();
    MI_Text centred(text, X + 200, Y, 0, 2, text_center);
    centred.Draw();
    const auto span = InkSpan(Y, height);
    EXPECT_NEAR((span.first + span.second) / 2.0, X + 200, 8);
}

TEST_F(ButtonTest, LabelTextsAreNeverFormats)
{
    // As formats these would read arguments that are not there.
    const char *text = "100%s %n%d%%";
    const int width = SFont_TextWidth(menu_font_large.getFont(), text);
    ASSERT_GT(width, 0);
    const int over = LastGlyphOverhang(text);

    MI_Text label(text, X + 300, Y, 0, 2, text_right);
    label.Draw();
    auto span = InkSpan(Y, 24);
    EXPECT_GE(span.first, X + 300 - width);
    EXPECT_LE(span.first, X + 300 - width + 4);
    EXPECT_LE(span.second, X + 300 - 1 + over);

    menutest::ClearScreen();
    {
        // On a coded strip the label's ink is told apart from the strip's.
        menutest::CodedSheet strips(spr_selectfield, STRIP_SHEET_WIDTH, 192);
        MI_Button button(&spr_selectfield, 0, Y, text, 400, justify_right);
        button.Draw();
    }
    // The label ends 16 pixels before the button's right end (its last
    // glyph's outline may reach past).
    span = {-1, -1};
    for (int x = 0; x < ARENA_WIDTH; x++)
        for (int y = Y + 5; y < Y + 29; y++)
            if (!Probe(x, y).coded && Probe(x, y).ink) {
                if (span.first < 0)
                    span.first = x;
                span.second = x;
            }
    EXPECT_GE(span.first, 400 - 16 - width);
    EXPECT_LE(span.second, 400 - 16 - 1 + over);

    // The label keeps a copy of its text, and SetText replaces it.
    char changing[] = "Single Game Menu";
    MI_Text title(changing, X, Y, 0, 2, text_left);
    changing[0] = 'X';
    EXPECT_EQ(title.text, "Single Game Menu");
    title.SetText("Tournament Game Menu");
    EXPECT_EQ(title.text, "Tournament Game Menu");
}

} // namespace
