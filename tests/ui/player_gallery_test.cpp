// The player, team and input controls on screens of their own, drawn with
// the real art: headless (the pictures that matter leave ink), and in a
// real window under Xvfb, with screenshots for a person to look at.

#include <gtest/gtest.h>

#include "player_testkit.h"
#include "ui/menu_shots.h"
#include "ui/menu_testkit.h"
#include "ui/mi_inputcontrolcontainer.h"
#include "ui/mi_inputcontrolfield.h"
#include "ui/mi_playerselect.h"
#include "ui/mi_teamselect.h"

namespace {

const std::vector<std::string> SHOTS = {"team_select", "team_select_ready", "player_select", "input_controls"};

// On black, for the probes; the screenshots get the backdrop too.
void Show(UI_Menu &menu, bool backdrop = false)
{
    menutest::ClearScreen();
    if (backdrop)
        menu_backdrop.draw(0, 0);
    menu.Draw();
}

void ShowAndShoot(UI_Menu &menu, const char *name)
{
    Show(menu, true);
    menushots::Shoot(name);
}

// The pixels of the "Continue" plate's place on the team screen at (112, 96).
std::vector<Uint16> PlateArea()
{
    std::vector<Uint16> pixels;
    for (int y = 96 + 224; y < 96 + 224 + 32; y++)
        for (int x = 112 + 108; x < 112 + 308; x++)
            pixels.push_back(menutest::ScreenPixel16(x, y));
    return pixels;
}

TEST(PlayerGallery, InDataCopy)
{
    SKIP_UNLESS_IN_DATA_COPY();
    menushots::UseWindowIfAsked();
    menutest::LoadMenuArt();
    menutest::SetMenuPlayers();
    playertest::EnsureSkinSupport();
    using menutest::Press;

    // Two humans, two bots, team colours, a random skin, one player ready.
    const int16_t kinds[NUM_PLAYER_SLOTS] = {playercontrol_human, playercontrol_human, playercontrol_bot,
                                             playercontrol_bot};
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        game_values.playerControl[p] = kinds[p];
        game_values.playerSkin[p] = static_cast<int16_t>(p);
        game_values.randomSkin[p] = p == 1;
    }
    game_values.teamColors = true;
    SetDefaultTeams(game_values.teamSizes, game_values.teamMembers);
    {
        UI_Menu teamScreen;
        MI_TeamSelect *teams = new MI_TeamSelect(&spr_player_select_background, 112, 96);
        teams->modifyWhileCurrent = true;
        teamScreen.AddControl(teams, nullptr, nullptr, nullptr, nullptr);
        teamScreen.cancelCode = menucode_back_to_main;
        teams->Reset();
        teamScreen.SetHeadControl(teams);
        EXPECT_EQ(Press(teamScreen, 0, menukey_right), menucode_none);
        EXPECT_EQ(Press(teamScreen, 0, menukey_select), menucode_none);
        for (int i = 0; i < 13; i++)
            menutest::RunFrame(teamScreen);
        Show(teamScreen);
        EXPECT_TRUE(menutest::InkIn(64 - 48, 368, 128, 96)) << "player 1's panel";
        const std::vector<Uint16> withoutPlate = PlateArea();
        ShowAndShoot(teamScreen, "team_select");

        // Player 2 on a joystick, so its Select counts for finishing.
        menutest::SetMenuPlayers(1u << 1);
        EXPECT_EQ(Press(teamScreen, 1, menukey_select), menucode_none);
        Show(teamScreen);
        EXPECT_TRUE(teams->allReady);
        EXPECT_NE(PlateArea(), withoutPlate) << "the Continue plate";
        ShowAndShoot(teamScreen, "team_select_ready");
        EXPECT_EQ(Press(teamScreen, 1, menukey_select), menucode_teams_ready);
    }

    menutest::SetMenuPlayers();
    {
        UI_Menu mainScreen;
        MI_PlayerSelect *players = new MI_PlayerSelect(&menu_player_select, 120, 220, "Players", 400, 140);
        mainScreen.AddControl(players, nullptr, nullptr, nullptr, nullptr);
        mainScreen.SetHeadControl(players);
        Press(mainScreen, 0, menukey_select);
        ASSERT_TRUE(players->isModifying);
        Press(mainScreen, 0, menukey_right);
        Press(mainScreen, 0, menukey_right);
        Press(mainScreen, 0, menukey_up);
        EXPECT_EQ(game_values.playerControl[2], playercontrol_human);
        Show(mainScreen);
        EXPECT_TRUE(menutest::InkIn(120 + 280 - 22, 220 - 7, 78, 7)) << "the selector over slot 3";
        ShowAndShoot(mainScreen, "player_select");
    }

    {
        UI_Menu controlsScreen;
        MI_InputControlContainer *controls = new MI_InputControlContainer(&menu_plain_field, 94, 10, 0);
        controls->modifyWhileCurrent = true;
        controlsScreen.AddControl(controls, nullptr, nullptr, nullptr, nullptr);
        controlsScreen.cancelCode = menucode_controls_done;
        controls->SetPlayer(2);
        controlsScreen.ResetMenu();
        controlsScreen.SetHeadControl(controls);
        Press(controlsScreen, 0, menukey_down);
        EXPECT_EQ(Press(controlsScreen, 0, menukey_select), menucode_none);
        ASSERT_EQ(controls->keyPage, keyset_menu);
        int shown = 0;
        for (MI_InputControlField *f : controls->menuKeyFields)
            shown += f->isVisible;
        EXPECT_EQ(shown, 6);
        // Down to "Select" and armed as Select on it would (the capture
        // itself waits for a key in the next frame).
        for (int i = 0; i <= menukey_select; i++)
            Press(controlsScreen, 0, menukey_down);
        ASSERT_EQ(controls->innerMenu->currentControl, controls->menuKeyFields[menukey_select]);
        controls->menuKeyFields[menukey_select]->Modify(true);
        Show(controlsScreen);
        EXPECT_TRUE(menutest::InkIn(110, 128 + 34 * 4, 420, 32));
        EXPECT_FALSE(menutest::InkIn(110 + 300, 128 + 34 * 7 + 4, 100, 24)) << "no eighth field";
        ShowAndShoot(controlsScreen, "input_controls");
    }
}

TEST(PlayerGallery, DrawsHeadless)
{
    if (loadingtest::InDataCopy())
        GTEST_SKIP();
    menushots::RunHeadless("PlayerGallery.InDataCopy");
}

TEST(PlayerGallery, RealWindowScreenshots)
{
    if (loadingtest::InDataCopy())
        GTEST_SKIP();
    menushots::RunInWindow("PlayerGallery.InDataCopy", SHOTS);
}

} // namespace
