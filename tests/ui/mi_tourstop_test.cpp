// The tour stop panel: what each field shows for a stop, relabelling for
// another mode, one item per field however often it is refreshed, and
// Select answering the start of the stop.

#include <vector>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "engine/global.h"
#include "match/gamemode.h"
#include "menu/tourstop.h"
#include "menu_testkit.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"
#include "ui/mi_imageselectfield.h"
#include "ui/mi_mapfield.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_text.h"
#include "ui/mi_tourstop.h"
#include "ui/uimenu.h"

namespace {

// Two stops, each read as map, mode index, goal, points, a flag and a title. The panel is the
// screen's only control and its head, and ResetMenu makes it current.
class TourStopPanel : public menutest::MenuArtTest
{
  protected:
    void SetUp() override
    {
        menutest::MenuArtTest::SetUp();
        CreateGameModes();
        stops = {{"Skyway", 1, 20, 5, false, "Opening"}, {"Haunt", 4, 7, 2, true, "Tour Stop 2"}};
        game_values.tourStops.clear();
        // Pointers into stops are taken after it is filled, and the vector is never resized
        // afterwards.
        for (TourStop &stop : stops)
            game_values.tourStops.push_back(&stop);
        game_values.tourStopCount = 2;
        panel = new MI_TourStop(70, 45);
        screenMenu.AddControl(panel, nullptr, nullptr, nullptr, nullptr);
        screenMenu.SetHeadControl(panel);
        screenMenu.ResetMenu();
    }
    // Clears the stop pointers, which point into this fixture. The game modes and bossgamemode are
    // deleted too, and bossgamemode is nulled so no later test sees a dangling pointer.
    void TearDown() override
    {
        game_values.tourStops.clear();
        DeleteGameModes();
        delete bossgamemode;
        bossgamemode = nullptr;
    }

    UI_Menu screenMenu;
    MI_TourStop *panel = nullptr;
    std::vector<TourStop> stops;
};

TEST_F(TourStopPanel, TitleBeforeAnyRefresh)
{
    // Before any Refresh, the title is the default text and the goal field has no items.
    EXPECT_EQ(panel->titleText->text, "Tour Stop");
    EXPECT_EQ(panel->goalField->GetItemCount(), 0u);
}

TEST_F(TourStopPanel, ShowsTheStop)
{
    panel->Refresh(0);
    EXPECT_EQ(panel->titleText->text, "Opening");
    // The mode field shows the name of the stop's mode and holds its index as its value.
    EXPECT_EQ(panel->modeField->GetCurrentItem()->label, gamemodes[1]->modeName);
    EXPECT_EQ(panel->modeField->GetShortValue(), 1);
    EXPECT_EQ(panel->goalField->GetCurrentItem()->label, "20");
    // The goal field's title is the mode's own goal name.
    EXPECT_STREQ(panel->goalField->title, gamemodes[1]->goalName);
    EXPECT_EQ(panel->pointsField->GetCurrentItem()->label, "5");
    EXPECT_STREQ(panel->mapField->mapName, "Skyway");
    // Refresh also points the global map list at the stop's map.
    EXPECT_EQ(maplist.current->first, "Skyway");
    screenMenu.Update();
    screenMenu.Draw();
}

TEST_F(TourStopPanel, AnotherModeRelabelsAndFieldsKeepOneItem)
{
    // Switching between stops several times must not pile up items in the fields.
    for (int i = 0; i < 3; i++) {
        panel->Refresh(0);
        panel->Refresh(1);
    }
    EXPECT_STREQ(panel->goalField->title, gamemodes[4]->goalName);
    // The two modes' goal names differ, so the relabel can be seen.
    EXPECT_STRNE(gamemodes[4]->goalName, gamemodes[1]->goalName);
    EXPECT_EQ(panel->modeField->GetItemCount(), 1u);
    EXPECT_EQ(panel->goalField->GetItemCount(), 1u);
    EXPECT_EQ(panel->pointsField->GetItemCount(), 1u);
    EXPECT_EQ(panel->goalField->GetCurrentItem()->label, "7");
    EXPECT_EQ(panel->titleText->text, "Tour Stop 2");
}

TEST_F(TourStopPanel, SelectStartsTheStopAndArrowsDoNothing)
{
    panel->Refresh(0);
    for (MenuKey key : {menukey_left, menukey_right, menukey_up, menukey_down})
        EXPECT_EQ(menutest::Press(screenMenu, 0, key), menucode_none);
    EXPECT_EQ(screenMenu.currentControl, panel);
    EXPECT_EQ(menutest::Press(screenMenu, 0, menukey_select), menucode_start_tour_stop);
    // Select keeps answering the start code and never puts the panel or its fields into modify
    // mode.
    EXPECT_EQ(menutest::Press(screenMenu, 0, menukey_select), menucode_start_tour_stop);
    EXPECT_FALSE(screenMenu.currentIsModifying);
    EXPECT_FALSE(panel->goalField->isModifying);
    EXPECT_FALSE(panel->goalField->leftArrow->isVisible);
    EXPECT_FALSE(panel->modeField->rightArrow->isVisible);
    EXPECT_TRUE(panel->startButton->isSelected);
}

} // namespace
