// The select field: stepping with and without wrap over hidden items, what
// each step writes into the targets, the On/Off switch, the disabled field,
// the random choice, and where the strip's pieces come from.

#include <cstdlib>

#include <gtest/gtest.h>

#include "ui/menu_testkit.h"
#include "ui/menustrip.h"
#include "ui/mi_image.h"
#include "ui/mi_selectfield.h"

namespace {

using menutest::Press;
using menutest::Probe;

// V is the field's fourth number; the strip tests find the divider at V - 16 and the left arrow at
// V - 26.
constexpr int16_t X = 100, Y = 100, W = 400, V = 150;
// No item has this value (items are 10 + i), so a target still holding it was never written.
constexpr int16_t UNSET = -99;

// A screen holding one field with targets. Items are given as a string of
// letters, a lower-case letter being hidden: "PqR". Item i has the value
// 10 + i, the string value "s" + its letter, and the bool value i % 2.
struct FieldScreen {
    // Lower case marks hidden items; the field becomes the screen's head control, with
    // mode_changed as its change code and back_to_main as the screen's Cancel code.
    explicit FieldScreen(const char *spec, bool noWrap = false)
    {
        field = new MI_SelectField(&spr_selectfield, X, Y, "Field", W, V);
        for (int i = 0; spec[i]; i++) {
            const char letter = static_cast<char>(toupper(spec[i]));
            field->Add(std::string(1, letter), static_cast<int16_t>(10 + i), std::string("s") + letter, i % 2,
                       islower(spec[i]) != 0);
        }
        field->shortTarget = &shortValue;
        field->stringTarget = &stringValue;
        field->boolTarget = &boolValue;
        field->noWrap = noWrap;
        field->changeCode = menucode_mode_changed;
        menu.AddControl(field, nullptr, nullptr, nullptr, nullptr);
        menu.SetHeadControl(field);
        menu.cancelCode = menucode_back_to_main;
    }

    void ExpectTargetsOf(int index) const
    {
        EXPECT_EQ(shortValue, 10 + index);
        EXPECT_EQ(stringValue, "s" + field->items[index]->label);
        EXPECT_EQ(boolValue, index % 2 != 0);
    }
    // boolValue is left out because its reset value, false, equals every even item's bool, so it
    // cannot show whether a write happened.
    void ExpectTargetsUnwritten() const
    {
        EXPECT_EQ(shortValue, UNSET);
        EXPECT_EQ(stringValue, "unset");
    }
    void ResetTargets()
    {
        shortValue = UNSET;
        stringValue = "unset";
        boolValue = false;
    }

    UI_Menu menu;
    MI_SelectField *field;
    int16_t shortValue = UNSET;
    std::string stringValue = "unset";
    bool boolValue = false;
};

using SelectFieldTest = menutest::MenuArtTest;

// Each case enters modify mode with Select, clears the targets, pushes its keys into one frame and
// checks the code, index and targets; the field must still be modifying afterwards. Hidden items
// are passed over, noWrap stops at the ends, and with two players stepping, the lower-numbered
// player's step wins.
TEST_F(SelectFieldTest, StepsInModifyMode)
{
    struct Case {
        const char *what;
        const char *items;
        bool noWrap;
        uint16_t start;
        std::vector<std::pair<int, MenuKey>> keys;  // one frame
        MenuCodeEnum code;
        int index;    // current item afterwards
        bool writes;  // the targets now hold that item's values
    };
    const Case cases[] = {
        {"Right at the last wraps to the first", "PQR", false, 2, {{0, menukey_right}}, menucode_mode_changed, 0, true},
        {"Right at the last of noWrap stays", "PQR", true, 2, {{0, menukey_right}}, menucode_none, 2, false},
        {"Left at the first wraps to the last", "PQR", false, 0, {{0, menukey_left}}, menucode_mode_changed, 2, true},
        {"Left at the first of noWrap stays", "PQR", true, 0, {{0, menukey_left}}, menucode_none, 0, false},
        {"Down steps like Right", "PQR", false, 0, {{0, menukey_down}}, menucode_mode_changed, 1, true},
        {"Up steps like Left", "PQR", false, 1, {{0, menukey_up}}, menucode_mode_changed, 0, true},
        {"Right passes a hidden Q", "PqR", false, 0, {{0, menukey_right}}, menucode_mode_changed, 2, true},
        {"Left passes a hidden Q", "PqR", true, 2, {{0, menukey_left}}, menucode_mode_changed, 0, true},
        {"Q and R hidden: Right stays", "Pqr", false, 0, {{0, menukey_right}}, menucode_none, 0, false},
        {"Right and Left at the end of noWrap step back one", "PQR", true, 2,
         {{0, menukey_right}, {0, menukey_left}}, menucode_mode_changed, 1, true},
        {"player 3's key moves it, even on the keyboard", "PQR", false, 0, {{3, menukey_right}},
         menucode_mode_changed, 1, true},
        {"the first player's step wins", "PQR", false, 1, {{2, menukey_left}, {0, menukey_right}},
         menucode_mode_changed, 2, true},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.what);
        FieldScreen s(t.items, t.noWrap);
        ASSERT_TRUE(s.field->SetIndex(t.start));
        ASSERT_EQ(Press(s.menu, 0, menukey_select), menucode_none);
        ASSERT_TRUE(s.field->isModifying);
        s.ResetTargets();
        for (const auto &k : t.keys)
            menutest::PushMenuKey(k.first, k.second);
        EXPECT_EQ(menutest::RunFrame(s.menu), t.code);
        EXPECT_EQ(s.field->currentIndex, t.index);
        if (t.writes)
            s.ExpectTargetsOf(t.index);
        else
            s.ExpectTargetsUnwritten();
        EXPECT_TRUE(s.field->isModifying);
    }
}

// Right steps to item 1; the ending key leaves modify mode, writes item 1's values into the
// targets again and returns no code, and a later Cancel reaches the screen and gives back_to_main.
TEST_F(SelectFieldTest, CancelAndSelectEndModifyModeKeepingTheSteppedValue)
{
    for (MenuKey end : {menukey_cancel, menukey_select}) {
        FieldScreen s("PQR");
        s.field->SetKey(10);
        Press(s.menu, 0, menukey_select);
        ASSERT_TRUE(s.field->leftArrow->isVisible);
        EXPECT_EQ(Press(s.menu, 0, menukey_right), menucode_mode_changed);
        s.ResetTargets();
        EXPECT_EQ(Press(s.menu, 0, end), menucode_none) << "the screen consumes the done";
        EXPECT_FALSE(s.field->isModifying);
        EXPECT_FALSE(s.menu.currentIsModifying);
        EXPECT_FALSE(s.field->leftArrow->isVisible);
        EXPECT_FALSE(s.field->rightArrow->isVisible);
        EXPECT_EQ(s.field->currentIndex, 1);
        s.ExpectTargetsOf(1);
        // Back on the graph: Cancel now leaves the screen.
        EXPECT_EQ(Press(s.menu, 0, menukey_cancel), menucode_back_to_main);
    }
}

// "pQQ" plus Z gives values 10, 11, 12 and 12, so SetKey(12) picks index 2, the first match.
// Hidden item 0 can be chosen, a missing value or index 4 past the end is refused without moving,
// and only SetValues writes the targets.
TEST_F(SelectFieldTest, AddSetKeyAndSetIndexNeverWriteTheTargets)
{
    FieldScreen s("pQQ");
    EXPECT_EQ(s.field->currentIndex, 0) << "the first item stays current even when hidden";
    s.field->Add("Z", 12, "sZ", true, false);  // a second item of value 12
    EXPECT_EQ(s.field->currentIndex, 0);
    EXPECT_TRUE(s.field->SetKey(12));
    EXPECT_EQ(s.field->currentIndex, 2) << "the first match";
    EXPECT_TRUE(s.field->SetKey(10)) << "hidden items can be chosen";
    EXPECT_EQ(s.field->currentIndex, 0);
    EXPECT_TRUE(s.field->SetKey(11));
    EXPECT_FALSE(s.field->SetKey(77));
    EXPECT_EQ(s.field->currentIndex, 1);
    EXPECT_FALSE(s.field->SetIndex(4));
    EXPECT_TRUE(s.field->SetIndex(3));
    EXPECT_EQ(s.field->currentIndex, 3);
    s.ExpectTargetsUnwritten();
    s.field->SetValues();
    EXPECT_EQ(s.shortValue, 12);
    EXPECT_EQ(s.stringValue, "sZ");
}

// HideItem changes the flag and, when it was the current item, steps off it as a move would,
// writing the new item's values. A noWrap field at its last item goes back one; with no other
// visible item the index stays and nothing is written.
TEST_F(SelectFieldTest, HidingTheCurrentItemMovesOffIt)
{
    {
        SCOPED_TRACE("last item of a noWrap field: back to the previous one");
        FieldScreen s("PQR", true);
        s.field->SetIndex(2);
        EXPECT_TRUE(s.field->HideItem(12, true));
        EXPECT_EQ(s.field->currentIndex, 1);
        EXPECT_TRUE(s.field->items[2]->isHidden);
        s.ExpectTargetsOf(1);
    }
    {
        SCOPED_TRACE("showing the current item moves off it too");
        FieldScreen s("PQR");
        EXPECT_TRUE(s.field->HideItem(10, false));
        EXPECT_EQ(s.field->currentIndex, 1);
        EXPECT_FALSE(s.field->items[0]->isHidden);
    }
    {
        SCOPED_TRACE("every other item hidden: stays, and becomes hidden");
        FieldScreen s("pQr");
        s.field->SetIndex(1);
        EXPECT_TRUE(s.field->HideItem(11, true));
        EXPECT_EQ(s.field->currentIndex, 1);
        EXPECT_TRUE(s.field->items[1]->isHidden);
        s.ExpectTargetsUnwritten();
    }
    {
        SCOPED_TRACE("an item not current, and a value not there");
        FieldScreen s("PQR");
        EXPECT_TRUE(s.field->HideItem(12, true));
        EXPECT_EQ(s.field->currentIndex, 0);
        EXPECT_FALSE(s.field->HideItem(55, true));
        s.field->HideAllItems(true);
        for (SF_ListItem *item : s.field->items)
            EXPECT_TRUE(item->isHidden);
        EXPECT_EQ(s.field->currentIndex, 0);
    }
}

// With advanceOnSelect, Select steps at once without entering modify mode, lands on hidden item 1
// and wraps from last to first despite noWrap; an empty field still reports mode_changed but
// writes nothing.
TEST_F(SelectFieldTest, AnOnOffSwitchStepsOnSelectEvenOntoAHiddenItem)
{
    FieldScreen s("Pq");
    s.field->advanceOnSelect = true;
    s.field->noWrap = true;
    EXPECT_EQ(Press(s.menu, 0, menukey_select), menucode_mode_changed);
    EXPECT_EQ(s.field->currentIndex, 1);
    s.ExpectTargetsOf(1);
    EXPECT_FALSE(s.field->isModifying);
    EXPECT_FALSE(s.menu.currentIsModifying);
    EXPECT_EQ(Press(s.menu, 0, menukey_select), menucode_mode_changed) << "from the last back to the first";
    EXPECT_EQ(s.field->currentIndex, 0);

    FieldScreen empty("");
    empty.field->advanceOnSelect = true;
    EXPECT_EQ(Press(empty.menu, 0, menukey_select), menucode_mode_changed);
    empty.ExpectTargetsUnwritten();
}

// Modify(true) on a disabled field returns control_done at once, so Select never enters modify
// mode and Right cannot step it.
TEST_F(SelectFieldTest, ADisabledFieldRefusesSelect)
{
    FieldScreen s("PQR");
    s.field->isDisabled = true;
    EXPECT_EQ(s.field->Modify(true), menucode_control_done);
    EXPECT_EQ(Press(s.menu, 0, menukey_select), menucode_none);
    EXPECT_FALSE(s.field->isModifying);
    EXPECT_FALSE(s.menu.currentIsModifying);
    EXPECT_FALSE(s.field->leftArrow->isVisible);
    EXPECT_EQ(Press(s.menu, 0, menukey_right), menucode_none);
    EXPECT_EQ(s.field->currentIndex, 0);
}

// In "PqR" from index 0 the only other visible item is 2, so every seed must land there; with no
// other visible item, or a single item, MoveRandom returns false.
TEST_F(SelectFieldTest, RandomPicksAnotherVisibleItem)
{
    for (unsigned seed = 1; seed <= 40; seed++) {
        srand(seed);
        FieldScreen s("PqR");
        EXPECT_TRUE(s.field->MoveRandom());
        EXPECT_EQ(s.field->currentIndex, 2) << "seed " << seed;
        s.ExpectTargetsOf(2);
    }
    FieldScreen one("pQr");
    one.field->SetIndex(1);
    EXPECT_FALSE(one.field->MoveRandom());
    FieldScreen single("P");
    EXPECT_FALSE(single.field->MoveRandom());

    // The Random key in modify mode.
    srand(7);
    FieldScreen s("PQRST");
    Press(s.menu, 0, menukey_select);
    EXPECT_EQ(Press(s.menu, 0, menukey_random), menucode_mode_changed);
    EXPECT_NE(s.field->currentIndex, 0);
}

// The constructor cuts the title at SELECTFIELD_TITLE_MAX characters, while SetTitle keeps a
// 63-character title whole.
TEST_F(SelectFieldTest, ALongTitleIsCut)
{
    const std::string longTitle(100, 'T');
    MI_SelectField field(&spr_selectfield, X, Y, longTitle.c_str(), W, V);
    EXPECT_EQ(std::string(field.title), std::string(SELECTFIELD_TITLE_MAX, 'T'));
    field.SetTitle("Respawn");
    EXPECT_STREQ(field.title, "Respawn");
    field.SetTitle(std::string(63, 'x').c_str());
    EXPECT_EQ(std::string(field.title).size(), 63u);
}

// Probe gives the sheet column and 16-pixel row a screen pixel came from. The left part copies
// columns 0 to v - 17, the 32-wide divider takes two rows from column 0, and the right part starts
// at 528 + v - w so it ends at column 511 on the field's last pixel: for w 400, v 100 that is 228
// to 511, 284 columns.
TEST_F(SelectFieldTest, StripDividerAndRightPart)
{
    menutest::CodedSheet sheet(spr_selectfield, STRIP_SHEET_WIDTH, 192);
    struct Case {
        int16_t width;
        bool selected;
        int row, dividerRow;
    };
    // Width 400 reads rows 0 and 2, width 256 rows 8 and 10; selection moves the divider from row
    // 4 to 6.
    const Case cases[] = {{400, false, 0, 4}, {400, true, 2, 6}, {256, false, 8, 4}, {256, true, 10, 6}};
    for (const Case &t : cases) {
        SCOPED_TRACE(testing::Message() << "width " << t.width << (t.selected ? " selected" : ""));
        menutest::ClearScreen();
        const int16_t v = 100;
        MI_SelectField field(&spr_selectfield, X, Y, "", t.width, v);
        field.isSelected = t.selected;
        field.Draw();
        EXPECT_EQ(Probe(X, Y + 1).srcX, 0);
        EXPECT_EQ(Probe(X, Y + 1).srcRow, t.row);
        EXPECT_EQ(Probe(X + v - 17, Y + 1).srcX, v - 17);
        // The divider, with no narrow offset.
        EXPECT_EQ(Probe(X + v - 16, Y + 1).srcX, 0);
        EXPECT_EQ(Probe(X + v - 16, Y + 1).srcRow, t.dividerRow);
        EXPECT_EQ(Probe(X + v + 15, Y + 17).srcX, 31);
        EXPECT_EQ(Probe(X + v + 15, Y + 17).srcRow, t.dividerRow + 1);
        // The right part, from 528 + v - w to the sheet's end.
        EXPECT_EQ(Probe(X + v + 16, Y + 1).srcX, 528 + v - t.width);
        EXPECT_EQ(Probe(X + v + 16, Y + 1).srcRow, t.row);
        EXPECT_EQ(Probe(X + t.width - 1, Y + 1).srcX, 511);
        EXPECT_FALSE(Probe(X + t.width, Y + 1).ink);
    }
}

TEST_F(SelectFieldTest, ArrowsShowInModifyModeExceptAtTheEndsOfANoWrapField)
{
    menutest::CodedSheet sheet(spr_selectfield, STRIP_SHEET_WIDTH, 192);
    const int leftX = X + V - 26, rightX = X + W - 16, arrowY = Y + 4;
    // An arrow counts as shown when the probed pixel comes from its own sheet cell at column 32.
    auto leftShown = [&] { return Probe(leftX, arrowY).srcRow == 64 / 16 && Probe(leftX, arrowY).srcX == 32; };
    auto rightShown = [&] { return Probe(rightX, arrowY).srcRow == 88 / 16 && Probe(rightX, arrowY).srcX == 32; };

    FieldScreen s("PQR", true);
    menutest::ClearScreen();
    s.menu.Draw();
    EXPECT_FALSE(leftShown());
    EXPECT_FALSE(rightShown());

    const struct { uint16_t index; bool left, right; } rows[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    Press(s.menu, 0, menukey_select);
    for (const auto &r : rows) {
        SCOPED_TRACE(r.index);
        s.field->SetIndex(r.index);
        // Forcing both arrows to column 32 keeps the probes matching whatever animation frame they
        // had reached.
        s.field->leftArrow->srcX = s.field->rightArrow->srcX = 32;  // the first frame
        menutest::ClearScreen();
        s.menu.Draw();
        EXPECT_EQ(leftShown(), r.left);
        EXPECT_EQ(rightShown(), r.right);
    }

    // A reset away from the field leaves modify mode and hides them.
    s.menu.ResetMenu();
    EXPECT_FALSE(s.field->isModifying);
    EXPECT_FALSE(s.field->leftArrow->isVisible);
}

} // namespace
