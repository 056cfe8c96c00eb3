// A gallery screen of every kind of control this folder holds, drawn with
// the real menu art: headless (every control, drawn without the backdrop,
// must show its whole strip), and in a real window under Xvfb, where a
// screenshot of the 320 x 240 window and the 640 x 480 drawing surface are
// saved under <build>/screenshots for a person to look at. Both run in a
// private copy of the data tree.

#include <gtest/gtest.h>

#include "content/loading_testkit.h"
#include "match/gamemode.h"
#include "ui/menu_shots.h"
#include "ui/menu_testkit.h"
#include "ui/menustrip.h"
#include "ui/mi_button.h"
#include "ui/mi_imageselectfield.h"
#include "ui/mi_powerupslider.h"
#include "ui/mi_sliderfield.h"
#include "ui/mi_storedpowerupresetbutton.h"
#include "ui/mi_text.h"

namespace {

struct Gallery {
    Gallery()
    {
        menu.AddNonControl(new MI_Text("Menu Controls", 320, 12, 0, 2, text_center));

        start = new MI_Button(&spr_selectfield, 120, 50, "Start", 400, justify_center);
        back = new MI_Button(&spr_selectfield, 120, 88, "Back", 195, justify_center);
        next = new MI_Button(&spr_selectfield, 325, 88, "Next", 195, justify_center);

        onOff = new MI_SelectField(&spr_selectfield, 120, 126, "Crown", 400, 180);
        onOff->Add("Off", 0, "", false, false);
        onOff->Add("On", 1, "", true, false);
        onOff->advanceOnSelect = true;
        onOff->SetKey(1);

        respawn = new MI_SelectField(&spr_selectfield, 120, 164, "Respawn", 400, 180);
        for (int i = 0; i <= 6; i++)
            respawn->Add(std::to_string(i) + (i == 1 ? " Second" : " Seconds"), static_cast<int16_t>(i), "", false,
                         false);
        respawn->SetKey(3);

        volume = new MI_SliderField(&spr_selectfield, &menu_slider_bar, 120, 202, "Sound", 400, 150, 384);
        const char *stops[] = {"Off", "1", "2", "3", "4", "5", "6", "7", "Max"};
        for (int i = 0; i < 9; i++)
            volume->Add(stops[i], static_cast<int16_t>(16 * i), "", false, false);
        volume->noWrap = true;
        volume->SetKey(80);

        weight = new MI_PowerupSlider(&spr_selectfield, &menu_slider_bar, &spr_storedpoweruplarge, 120, 240, 400, 3);
        for (int i = 0; i <= 10; i++)
            weight->Add(std::to_string(i), static_cast<int16_t>(i), "", false, false);
        weight->noWrap = true;
        weight->SetKey(7);

        mode = new MI_ImageSelectField(&spr_selectfield, &menu_mode_small, 120, 278, "Mode", 400, 120, 16, 16);
        for (int i = 0; i < NUM_GAME_MODES; i++)
            mode->Add(gamemodes[i] ? gamemodes[i]->modeName : "Mode", static_cast<int16_t>(i), "", false, false);
        mode->SetKey(5);

        stored = new MI_StoredPowerupResetButton(&spr_selectfield, 120, 316, "Reset Stored Items", 400, justify_left);
        stored->activateCode = menucode_reset_stored_items;

        UI_Control *column[] = {start, back, onOff, respawn, volume, weight, mode, stored};
        const int count = sizeof(column) / sizeof(column[0]);
        for (int i = 0; i < count; i++) {
            UI_Control *right = column[i] == back ? next : nullptr;
            menu.AddControl(column[i], i > 0 ? column[i - 1] : nullptr, i + 1 < count ? column[i + 1] : nullptr,
                            nullptr, right);
        }
        menu.AddControl(next, nullptr, onOff, back, nullptr);
        menu.SetHeadControl(start);
    }

    // Drawn on a cleared screen, every control shows its whole strip: both
    // rounded ends and an unbroken edge between them, at every width.
    void ExpectWholeStrips() const
    {
        for (const UI_Control *c : menu.controls) {
            if (dynamic_cast<const MI_Text *>(c))
                continue;
            int16_t x = c->posX, w = c == back || c == next ? 195 : 400;
            if (c == weight) { // the strip starts right of the icon
                x = static_cast<int16_t>(x + WEIGHT_ICON_ROOM);
                w = static_cast<int16_t>(w - WEIGHT_ICON_ROOM);
            }
            EXPECT_EQ(menutest::StripFault(x, c->posY, w, STRIP_HEIGHT), "")
                << "control at " << c->posX << ", " << c->posY;
        }
    }

    static constexpr int16_t WEIGHT_ICON_ROOM = 38;

    UI_Menu menu;
    MI_Button *start, *back, *next;
    MI_SelectField *onOff, *respawn;
    MI_SliderField *volume;
    MI_PowerupSlider *weight;
    MI_ImageSelectField *mode;
    MI_StoredPowerupResetButton *stored;
};

void DrawWithBackdrop(UI_Menu &menu)
{
    menu_backdrop.draw(0, 0);
    menu.Draw();
}

TEST(MenuGallery, InDataCopy)
{
    SKIP_UNLESS_IN_DATA_COPY();
    menushots::UseWindowIfAsked();

    menutest::LoadMenuArt();
    menutest::SetMenuPlayers();
    testing::internal::CaptureStdout();
    CreateGameModes();
    testing::internal::GetCapturedStdout();
    const int16_t storedItems[NUM_PLAYER_SLOTS] = {2, -1, 9, -1};
    for (int i = 0; i < NUM_PLAYER_SLOTS; i++)
        game_values.bonusPowerup[i] = storedItems[i];

    Gallery g;  // copies the mode names
    DeleteGameModes();
    // Down to "Respawn" (Right from "Back" visits "Next"), into modify mode.
    using menutest::Press;
    Press(g.menu, 0, menukey_down);
    Press(g.menu, 0, menukey_right);
    EXPECT_EQ(g.menu.currentControl, g.next);
    Press(g.menu, 0, menukey_down);
    EXPECT_EQ(g.menu.currentControl, g.onOff);
    Press(g.menu, 0, menukey_down);
    EXPECT_EQ(Press(g.menu, 0, menukey_select), menucode_none);
    ASSERT_TRUE(g.respawn->isModifying);
    EXPECT_EQ(Press(g.menu, 0, menukey_right), menucode_none);
    EXPECT_EQ(g.respawn->currentIndex, 4);
    for (int i = 0; i < 12; i++)
        menutest::RunFrame(g.menu);

    menutest::ClearScreen();
    g.menu.Draw();
    g.ExpectWholeStrips();
    DrawWithBackdrop(g.menu);

    menushots::Shoot("menu_gallery");
}

TEST(MenuGallery, DrawsEveryControlHeadless)
{
    if (loadingtest::InDataCopy())
        GTEST_SKIP();
    menushots::RunHeadless("MenuGallery.InDataCopy");
}

TEST(MenuGallery, RealWindowScreenshots)
{
    if (loadingtest::InDataCopy())
        GTEST_SKIP();
    menushots::RunInWindow("MenuGallery.InDataCopy", {"menu_gallery"});
}

} // namespace
