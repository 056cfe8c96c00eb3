// Sliders (the Fast Map jump, bar stops, knob, number, end arrows) and the
// icon select field, read back through colour-coded sheets.

#include <gtest/gtest.h>

#include "ui/menu_testkit.h"
#include "ui/menustrip.h"
#include "ui/mi_imageselectfield.h"
#include "ui/mi_powerupslider.h"
#include "ui/mi_sliderfield.h"

namespace {

using menutest::Press;
using menutest::Probe;

// Sizes of the coded bar sheet, so that Probe can map each drawn bar, cap or knob pixel back to
// its source x.
constexpr int16_t SLIDER_SHEET_WIDTH = 176, SLIDER_SHEET_HEIGHT = 32;

using SliderTest = menutest::MenuArtTest;

// The volume slider as the sound screen builds it: nine stops, Off .. Max.
MI_SliderField *MakeVolumeSlider(int16_t *target)
{
    // The knob checks in the drawing test build on this x of 120, y of 100 and value offset of
    // 150: the first stop sits at 120 + 150 + 16.
    MI_SliderField *slider = new MI_SliderField(&spr_selectfield, &menu_slider_bar, 120, 100, "Sound", 400, 150, 384);
    const char *labels[] = {"Off", "1", "2", "3", "4", "5", "6", "7", "Max"};
    // Stop values go up by 16, so index 0 ("Off") holds 0, index 7 holds 112 and index 8 ("Max")
    // holds 128. The Fast Map test reads these numbers back through the target.
    for (int i = 0; i < 9; i++)
        slider->Add(labels[i], static_cast<int16_t>(16 * i), "", false, false);
    // Each move writes the value of the new current item into this target. The tests read the
    // volume from it.
    slider->shortTarget = target;
    // With noWrap set, Right at Max returns menucode_none and the index does not change.
    slider->noWrap = true;
    slider->changeCode = menucode_sound_volume_changed;
    return slider;
}

TEST_F(SliderTest, FastMapJumpsToOffThenToMax)
{
    int16_t volume = -1;
    UI_Menu menu;
    MI_SliderField *slider = MakeVolumeSlider(&volume);
    menu.AddControl(slider, nullptr, nullptr, nullptr, nullptr);
    menu.SetHeadControl(slider);
    // Picks the item whose value is 64, which is index 4, so the first Fast Map starts from the
    // middle of the bar.
    slider->SetKey(64);
    // Select puts the field into modifying mode. The assertion checks this before any Fast Map is
    // sent.
    Press(menu, 0, menukey_select);
    ASSERT_TRUE(slider->isModifying);

    // From index 4, Fast Map goes to index 0 (value 0). From index 0 it goes to the last stop,
    // index 8 (value 128).
    EXPECT_EQ(Press(menu, 0, menukey_fastmap), menucode_sound_volume_changed);
    EXPECT_EQ(slider->currentIndex, 0);
    EXPECT_EQ(volume, 0);
    EXPECT_EQ(Press(menu, 0, menukey_fastmap), menucode_sound_volume_changed);
    EXPECT_EQ(slider->currentIndex, 8);
    EXPECT_EQ(volume, 128);
    // Without Fast Map it steps like any field; at the end it stays.
    EXPECT_EQ(Press(menu, 0, menukey_right), menucode_none);
    EXPECT_EQ(Press(menu, 0, menukey_left), menucode_sound_volume_changed);
    EXPECT_EQ(volume, 112);
    // A joystick player's Fast Map counts too.
    menutest::SetMenuPlayers(1u << 2);
    EXPECT_EQ(Press(menu, 2, menukey_fastmap), menucode_sound_volume_changed);
    EXPECT_EQ(volume, 0);
}

TEST_F(SliderTest, FastMapEdgeCases)
{
    int16_t volume = -1;
    CPlayerInput &input = game_values.playerInput;
    // Sets only player 1's Fast Map for one SendInput call, and clears the keys both before and
    // after. No press can leak into the next case.
    auto fastMap = [&](MI_SliderField &s) {
        input.ResetKeys();
        input.outputControls[1].keys[menukey_fastmap].pressed = true;
        MenuCodeEnum code = s.SendInput(&input);
        input.ResetKeys();
        return code;
    };
    {
        SCOPED_TRACE("first item hidden, index 1 current: stays, still reports");
        std::unique_ptr<MI_SliderField> s(MakeVolumeSlider(&volume));
        // With the first item hidden, Fast Map can't land on index 0. The index stays at 1 and the
        // target is not written, so it keeps -1, yet the change code is still returned.
        s->items[0]->isHidden = true;
        s->SetIndex(1);
        volume = -1;
        EXPECT_EQ(fastMap(*s), menucode_sound_volume_changed);
        EXPECT_EQ(s->currentIndex, 1);
        EXPECT_EQ(volume, -1);
    }
    {
        SCOPED_TRACE("an empty slider reports");
        // A slider with no items still returns its changeCode for Fast Map.
        MI_SliderField s(&spr_selectfield, &menu_slider_bar, 0, 0, "", 400, 150, 384);
        s.changeCode = menucode_music_volume_changed;
        EXPECT_EQ(fastMap(s), menucode_music_volume_changed);
    }
    {
        SCOPED_TRACE("a wrapping slider still stops at the end");
        std::unique_ptr<MI_SliderField> s(MakeVolumeSlider(&volume));
        // Even when wrapping is allowed, Fast Map from index 5 goes to 0 and then to 8. It leaves
        // noWrap as it was.
        s->noWrap = false;
        s->SetIndex(5);
        EXPECT_EQ(fastMap(*s), menucode_sound_volume_changed);
        EXPECT_EQ(s->currentIndex, 0);
        EXPECT_EQ(fastMap(*s), menucode_sound_volume_changed);
        EXPECT_EQ(s->currentIndex, 8);
        EXPECT_FALSE(s->noWrap);
    }
}

TEST_F(SliderTest, VolumeSliderStopsLie26Apart)
{
    menutest::CodedSheet strips(spr_selectfield, STRIP_SHEET_WIDTH, 192);
    menutest::CodedSheet bar(menu_slider_bar, SLIDER_SHEET_WIDTH, SLIDER_SHEET_HEIGHT);
    int16_t volume = 0;
    std::unique_ptr<MI_SliderField> s(MakeVolumeSlider(&volume));
    s->SetIndex(3);
    s->Draw();
    // The bar is drawn 10 below the field's top. The knob is 14 right of the first stop: 120 + 150
    // + 14 + 26 × 3 = 362.
    const int y = 100 + 10;
    const int knobX = 120 + 150 + 14 + 26 * 3;
    auto underKnob = [&](int px) { return px >= knobX && px < knobX + SLIDER_KNOB_WIDTH; };
    for (int i = 0; i < 8; i++) {
        // Each stop is a 26-pixel bar piece starting at 286 = 120 + 150 + 16. Its first and last
        // columns come from source x 0 and 25. Pixels covered by the knob are skipped.
        for (int dx : {0, 25}) {
            const int px = 286 + 26 * i + dx;
            if (!underKnob(px))
                EXPECT_EQ(Probe(px, y + 12).srcX, dx) << "stop " << i;
        }
    }
    // The end cap starts at the ninth stop, 286 + 26 × 8 = 494, and is copied column for column.
    EXPECT_EQ(Probe(494, y).srcX, SLIDER_CAP_SRC_X);
    EXPECT_EQ(Probe(497, y).srcX, SLIDER_CAP_SRC_X + 3);
    // Knob at x + v + 14 + 26 x 3, 8 below the top.
    EXPECT_EQ(Probe(120 + 150 + 14 + 78, 108).srcX, SLIDER_KNOB_SRC_X);
    EXPECT_EQ(Probe(120 + 150 + 14 + 78 + 7, 123).srcX, SLIDER_KNOB_SRC_X + 7);
}

TEST_F(SliderTest, ASliderOfFewerThanTwoItemsDrawsItsCapAndKnobAtTheFirstStop)
{
    menutest::CodedSheet strips(spr_selectfield, STRIP_SHEET_WIDTH, 192);
    menutest::CodedSheet bar(menu_slider_bar, SLIDER_SHEET_WIDTH, SLIDER_SHEET_HEIGHT);
    for (int items : {0, 1}) {
        SCOPED_TRACE(items);
        menutest::ClearScreen();
        MI_SliderField s(&spr_selectfield, &menu_slider_bar, 100, 100, "", 400, 150, 384);
        for (int i = 0; i < items; i++)
            s.Add("only", 0, "", false, false);
        s.Draw();
        // The knob sits on the first stop, over the end cap.
        EXPECT_EQ(Probe(100 + 150 + 14, 100 + 8).srcX, SLIDER_KNOB_SRC_X);
        EXPECT_EQ(Probe(100 + 150 + 16 + 3, 100 + 22).srcX, SLIDER_KNOB_SRC_X + 5);

        MI_PowerupSlider weights(&spr_selectfield, &menu_slider_bar, &spr_storedpoweruplarge, 100, 200, 400, 0);
        for (int i = 0; i < items; i++)
            weights.Add("0", 0, "", false, false);
        weights.Draw();
        // On the weight slider the first stop's knob sits 54 right of the field.
        EXPECT_EQ(Probe(100 + 54, 200 + 8).srcX, SLIDER_KNOB_SRC_X);
    }
}

TEST_F(SliderTest, WeightSliderKnobNumberAndStrip)
{
    menutest::CodedSheet strips(spr_selectfield, STRIP_SHEET_WIDTH, 192);
    menutest::CodedSheet bar(menu_slider_bar, SLIDER_SHEET_WIDTH, SLIDER_SHEET_HEIGHT);
    menutest::CodedSheet icons(spr_storedpoweruplarge, 32 * 20, 32);
    struct Case {
        int16_t width;
        int step, row;
    };
    // Expected stop spacing and strip source row for each width: 30 and row 0 for 400, 14 and row
    // 8 for 245. Eleven items give ten gaps.
    const Case cases[] = {{400, 30, 0}, {245, 14, 8}};
    const int16_t x = 60, y = 150;
    for (const Case &t : cases) {
        for (int index : {0, 10}) {
            SCOPED_TRACE(testing::Message() << "width " << t.width << " at " << index);
            menutest::ClearScreen();
            MI_PowerupSlider s(&spr_selectfield, &menu_slider_bar, &spr_storedpoweruplarge, x, y, t.width, 7);
            for (int i = 0; i <= 10; i++)
                s.Add(std::to_string(i), static_cast<int16_t>(i), "", false, false);
            s.noWrap = true;
            s.SetIndex(static_cast<uint16_t>(index));
            s.Draw();
            EXPECT_EQ(Probe(x + 54 + t.step * index, y + 8).srcX, SLIDER_KNOB_SRC_X);
            EXPECT_EQ(Probe(x + 54 + t.step * index, y + 23).srcX, SLIDER_KNOB_SRC_X);
            // The number is drawn 34 left of the right edge. Its source cell is 16 × index on row
            // 1, so index 10 reads from x 160.
            const menutest::ProbeResult number = Probe(x + t.width - 34, y + 8);
            EXPECT_EQ(number.srcX, 16 * index);
            EXPECT_EQ(number.srcRow, 1);
            // Icon 7 of the 32-wide icon sheet is drawn at the field's origin.
            EXPECT_EQ(Probe(x, y).srcX, 32 * 7) << "the icon";
            // The strip right of the icon is split at half its width. The left half starts at
            // source x 0. The right half is taken so that the last pixel reads 511. For width 400,
            // h is 181 and the midpoint reads 550 + 181 − 400 = 331.
            const int h = (t.width - 38) >> 1;
            EXPECT_EQ(Probe(x + 38, y + 1).srcX, 0);
            EXPECT_EQ(Probe(x + 38, y + 1).srcRow, t.row);
            EXPECT_EQ(Probe(x + 38 + h, y + 1).srcX, 550 + h - t.width);
            EXPECT_EQ(Probe(x + t.width - 1, y + 1).srcX, 511);
            // The stops: bar pieces s wide from x + 56, the cap at the last.
            EXPECT_EQ(Probe(x + 56 + t.step * 5 + 1, y + 21).srcX, 1);
            // At the last stop the cap shows through. When index is 10, the knob (from x + 54)
            // covers it, and column x + 57 is knob column 3.
            EXPECT_EQ(Probe(x + 56 + t.step * 10 + 1, y + 21).srcX, index == 10 ? SLIDER_KNOB_SRC_X + 3 : SLIDER_CAP_SRC_X + 1);
        }
    }
}

TEST_F(SliderTest, NoRightArrowAtTheLastStopTheIconFieldDrawsBoth)
{
    menutest::CodedSheet strips(spr_selectfield, STRIP_SHEET_WIDTH, 192);
    menutest::CodedSheet bar(menu_slider_bar, SLIDER_SHEET_WIDTH, SLIDER_SHEET_HEIGHT);
    // Arrows come from source x 32, on the 16-high row that holds source y. The left arrow's y of
    // 64 is row 4 and the right arrow's 88 is row 5.
    auto arrowAt = [](int x, int y, int srcY) {
        const menutest::ProbeResult p = Probe(x, y);
        return p.srcX == 32 && p.srcRow == srcY / 16;
    };
    const int16_t x = 60, y = 150, w = 400;
    MI_PowerupSlider s(&spr_selectfield, &menu_slider_bar, &spr_storedpoweruplarge, x, y, w, 0);
    for (int i = 0; i <= 10; i++)
        s.Add(std::to_string(i), static_cast<int16_t>(i), "", false, false);
    s.noWrap = true;
    s.Modify(true);
    const struct { uint16_t index; bool left, right; } rows[] = {{0, false, true}, {5, true, true}, {10, true, false}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.index);
        s.SetIndex(r.index);
        menutest::ClearScreen();
        s.Draw();
        // A noWrap slider hides the left arrow at index 0 and the right arrow at index 10.
        EXPECT_EQ(arrowAt(x + 25, y + 4, 64), r.left);
        EXPECT_EQ(arrowAt(x + w - 12, y + 4, 88), r.right);
    }

    MI_ImageSelectField mode(&spr_selectfield, &menu_mode_small, 70, 250, "Mode", 500, 120, 16, 16);
    for (int i = 0; i < 3; i++)
        mode.Add("m", static_cast<int16_t>(i), "", false, false);
    mode.noWrap = true;
    mode.Modify(true);
    for (uint16_t index : {0, 2}) {
        mode.SetIndex(index);
        menutest::ClearScreen();
        mode.Draw();
        // The icon field draws both arrows, at x + v − 26 and x + w − 16, even at either end with
        // noWrap set.
        EXPECT_TRUE(arrowAt(70 + 120 - 26, 254, 64)) << index;
        EXPECT_TRUE(arrowAt(70 + 500 - 16, 254, 88)) << index;
    }
}

TEST_F(SliderTest, IconFieldDrawsTheCellOfTheValueOnWideRowsAtAnyWidth)
{
    menutest::CodedSheet strips(spr_selectfield, STRIP_SHEET_WIDTH, 192);
    menutest::CodedSheet icons(menu_mode_small, 16 * 18, 16);
    const int16_t x = 70, y = 250, v = 120;
    for (int16_t width : {500, 200}) {
        for (bool selected : {false, true}) {
            SCOPED_TRACE(testing::Message() << "width " << width << (selected ? " selected" : ""));
            menutest::ClearScreen();
            MI_ImageSelectField field(&spr_selectfield, &menu_mode_small, x, y, "", width, v, 16, 16);
            for (int i = 0; i < 17; i++)
                field.Add("", static_cast<int16_t>(i), "", false, false);
            // Selects value 5. Its icon is cell 5 of the 16-wide sheet on row 0, drawn 8 right of
            // v and 8 below the top.
            field.SetKey(5);
            field.isSelected = selected;
            field.Draw();
            const menutest::ProbeResult icon = Probe(x + v + 8, y + 16 - 8);
            EXPECT_EQ(icon.srcX, 5 * 16);
            EXPECT_EQ(icon.srcRow, 0);
            EXPECT_EQ(Probe(x + v + 8 + 15, y + 16 + 7).srcX, 5 * 16 + 15);
            // The strip comes from row 2 when the field is selected and from row 0 otherwise.
            EXPECT_EQ(Probe(x, y + 1).srcRow, selected ? 2 : 0);
            // The strip part right of the icon is placed so its source x is 528 + v − width. For
            // width 500 that is 148, and for width 200 it is 448.
            EXPECT_EQ(Probe(x + v + 16, y + 1).srcX, 528 + v - width);
        }
    }
}

} // namespace
