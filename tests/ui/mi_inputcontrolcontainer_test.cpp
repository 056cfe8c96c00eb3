// The controls screen of one player: the device list, the two key pages,
// which fields show, and what the screen reports.

#include <string>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "engine/gfx_test_util.h"
#include "player_testkit.h"
#include "ui/joystickdirectory.h"
#include "ui/mi_button.h"
#include "ui/mi_inputcontrolcontainer.h"
#include "ui/mi_inputcontrolfield.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_text.h"
#include "ui/uimenu.h"

namespace {

using playertest::Press;

// The device value the list and key fields use for the keyboard; joysticks are their index from 0.
constexpr int16_t KEYBOARD = inputdevice_keyboard;

// Two joysticks, the second without a name.
int16_t TwoJoysticks()
{
    // Directory count function for the fake joystick directory installed in SetUp.
    return 2;
}

const char *PadNames(int16_t index)
{
    // Only joystick 0 has a name; joystick 1 returns null, which the device list shows as
    // "Joystick 2".
    return index == 0 ? "Pad A" : nullptr;
}

// Each test gets a container for player 1 built against a fake directory of two joysticks, with
// every player on the keyboard.
class InputControls : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        gfxtest::EnsureVideo();
        playertest::KeyboardPlayers();
        // The global directory is swapped for the fake one and restored in TearDown so other tests
        // see the real one.
        saved = g_joystickDirectory;
        g_joystickDirectory = {TwoJoysticks, PadNames};
        container = new MI_InputControlContainer(&menu_plain_field, 94, 10, 0);
        // Lets the container go into modify mode as soon as it is current, so SendInput reaches
        // its inner menu.
        container->modifyWhileCurrent = true;
    }
    void TearDown() override
    {
        delete container;
        g_joystickDirectory = saved;
    }

    // One frame of the container in modify mode, with one key pressed.
    MenuCodeEnum Send(int player, MenuKey key)
    {
        // Releasing every key first makes the given key the only one held in this frame.
        playertest::ReleaseAll();
        Press(player, key);
        return container->SendInput(&game_values.playerInput);
    }

    // Labels of the device list's items that are offered (not hidden).
    std::vector<std::string> Offered() const
    {
        std::vector<std::string> labels;
        // Items of devices that may not be chosen stay in the list but are hidden, so the hidden
        // flag is what tells which ones are offered.
        for (const SF_ListItem *item : container->deviceField->items)
            if (!item->isHidden)
                labels.push_back(item->label);
        return labels;
    }

    // Moves the device list to the item of that device as a player would:
    // Select on the list, Right until it shows the device, Select.
    void ChooseDevice(int16_t device)
    {
        // ResetMenu is expected to put the device list first, which the Select below relies on.
        container->innerMenu->ResetMenu();
        ASSERT_EQ(container->innerMenu->currentControl, container->deviceField);
        Send(0, menukey_select);
        ASSERT_TRUE(container->deviceField->isModifying);
        // The bound of four stops the loop if the device never comes up; the assertion after it
        // then fails the test.
        for (int i = 0; i < 4 && container->deviceField->GetShortValue() != device; i++)
            Send(0, menukey_right);
        ASSERT_EQ(container->deviceField->GetShortValue(), device);
        // The second Select confirms the shown device and leaves the list.
        Send(0, menukey_select);
    }

    JoystickDirectory saved{};
    MI_InputControlContainer *container = nullptr;
};

TEST_F(InputControls, DeviceListNamesEveryJoystick)
{
    using L = std::vector<std::string>;
    // The keyboard comes first, then joysticks in index order.
    EXPECT_EQ(Offered(), (L{"Keyboard", "Pad A", "Joystick 2"}));
    EXPECT_EQ(container->deviceField->GetShortValue(), KEYBOARD);
    EXPECT_EQ(container->titleText->text, "Player 1 Controls");
}

TEST_F(InputControls, AnotherPlayersJoystickIsNotOffered)
{
    using L = std::vector<std::string>;
    // Player 2 takes joystick 1; SetPlayer rebuilds the list, so player 1 no longer sees "Joystick
    // 2".
    playertest::UseJoystick(1, 1);
    container->SetPlayer(0);
    EXPECT_EQ(Offered(), (L{"Keyboard", "Pad A"}));

    playertest::UseJoystick(2, 0);
    container->SetPlayer(0);
    EXPECT_EQ(Offered(), (L{"Keyboard"})) << "with every joystick taken only the keyboard remains";

    // Player 2 sees its own joystick; several players share the keyboard.
    container->SetPlayer(1);
    EXPECT_EQ(Offered(), (L{"Keyboard", "Joystick 2"}));
    // Joystick index 1, the one player 2 uses.
    EXPECT_EQ(container->deviceField->GetShortValue(), 1);
    EXPECT_EQ(container->titleText->text, "Player 2 Controls");
}

TEST_F(InputControls, VisibilityTable)
{
    // Eight combinations of device, shown page and player; per the expectation below, only fields
    // of the shown page are visible, and a keyboard player other than the first also loses keys 6
    // and up.
    for (int16_t device : {KEYBOARD, int16_t(0)})
        for (int16_t page : {int16_t(keyset_game), int16_t(keyset_menu)})
            for (int16_t player : {int16_t(0), int16_t(3)}) {
                // Every combination starts from all-keyboard players, as UseJoystick from the
                // previous one would otherwise remain.
                playertest::KeyboardPlayers();
                if (device != KEYBOARD)
                    playertest::UseJoystick(player, device);
                container->keyPage = page;
                container->SetPlayer(player);
                for (int set = 0; set < NUM_KEYSETS; set++)
                    for (int i = 0; i < NUM_KEYS; i++) {
                        MI_InputControlField *f =
                            set == keyset_game ? container->gameKeyFields[i] : container->menuKeyFields[i];
                        // Worked case: keyboard, game page, player 4 gives game keys 0 to 5
                        // visible, game keys 6 and up hidden, and every menu key hidden; on a
                        // joystick the same player sees every game key.
                        const bool expected =
                            set == page && !(device == KEYBOARD && player > 0 && i >= 6);
                        EXPECT_EQ(f->isVisible, expected) << "device " << device << ", page " << page << ", player "
                                                          << player << ", set " << set << ", key " << i;
                    }
            }
}

TEST_F(InputControls, KeyFieldsFollowThePlayersConfiguration)
{
    playertest::UseJoystick(2, 1);
    container->SetPlayer(2);
    // Each player has a keyboard configuration at index 0 and a joystick one at index 1; the
    // fields must point straight into the latter's key arrays.
    InputConfiguration &joy = game_values.inputConfigurations[2][1];
    for (int i = 0; i < NUM_KEYS; i++) {
        EXPECT_EQ(container->gameKeyFields[i]->keyTarget, &joy.keys[keyset_game][i]);
        EXPECT_EQ(container->menuKeyFields[i]->keyTarget, &joy.keys[keyset_menu][i]);
        EXPECT_EQ(container->gameKeyFields[i]->device, 1);
        EXPECT_EQ(container->menuKeyFields[i]->playerID, 2);
        EXPECT_EQ(container->menuKeyFields[i]->keyIndex, i);
        EXPECT_EQ(container->menuKeyFields[i]->keySet, keyset_menu);
    }
}

TEST_F(InputControls, KeyboardToJoystickAndBackRestoresBothKeySets)
{
    // Choosing a device moves playerInput's pointer between these two stored sets instead of
    // copying keys, so each set keeps its own jump key.
    InputConfiguration &keyboard = game_values.inputConfigurations[0][0];
    InputConfiguration &joystick = game_values.inputConfigurations[0][1];
    keyboard.keys[keyset_game][gamekey_jump] = 'k';
    joystick.keys[keyset_game][gamekey_jump] = JOY_BUTTON_START + 4;
    container->SetPlayer(0);

    ChooseDevice(0);
    EXPECT_EQ(game_values.playerInput.inputConfig[0], &joystick);
    // The joystick set records which joystick was picked.
    EXPECT_EQ(joystick.device, 0);
    EXPECT_EQ(container->gameKeyFields[gamekey_jump]->keyTarget, &joystick.keys[keyset_game][gamekey_jump]);
    EXPECT_EQ(container->gameKeyFields[gamekey_jump]->device, 0);
    EXPECT_TRUE(container->gameKeyFields[gamekey_pause]->isVisible);

    ChooseDevice(KEYBOARD);
    EXPECT_EQ(game_values.playerInput.inputConfig[0], &keyboard);
    EXPECT_EQ(keyboard.keys[keyset_game][gamekey_jump], 'k');
    EXPECT_EQ(joystick.keys[keyset_game][gamekey_jump], JOY_BUTTON_START + 4);
    EXPECT_EQ(container->gameKeyFields[gamekey_jump]->keyTarget, &keyboard.keys[keyset_game][gamekey_jump]);
    EXPECT_EQ(container->gameKeyFields[gamekey_jump]->device, KEYBOARD);

    // Moving between joysticks keeps the joystick keys.
    ChooseDevice(1);
    // Only the joystick number changes; the keys stay with the set.
    EXPECT_EQ(joystick.device, 1);
    EXPECT_EQ(joystick.keys[keyset_game][gamekey_jump], JOY_BUTTON_START + 4);
}

TEST_F(InputControls, PageButtonTogglesAndItsLabelSurvivesSetPlayer)
{
    container->SetPlayer(0);
    // One Down from the device list reaches the page button.
    container->innerMenu->MoveNextControl(nav_down);
    ASSERT_EQ(container->innerMenu->currentControl, container->keyPageButton);
    // The page button reports no code; it toggles the page, renames itself and switches which key
    // fields show.
    EXPECT_EQ(Send(0, menukey_select), menucode_none);
    EXPECT_EQ(container->keyPage, keyset_menu);
    EXPECT_STREQ(container->keyPageButton->name, "Menu");
    EXPECT_TRUE(container->menuKeyFields[0]->isVisible);
    EXPECT_FALSE(container->gameKeyFields[0]->isVisible);

    // SetPlayer keeps the chosen page and label but puts the inner menu back on the device list.
    container->SetPlayer(1);
    EXPECT_STREQ(container->keyPageButton->name, "Menu");
    EXPECT_EQ(container->keyPage, keyset_menu);
    EXPECT_TRUE(container->menuKeyFields[0]->isVisible);
    EXPECT_EQ(container->innerMenu->currentControl, container->deviceField);

    // Down from the page button skips the hidden game page.
    container->innerMenu->MoveNextControl(nav_down);
    // With the game page hidden, navigation skips its fields and lands on the first menu key.
    container->innerMenu->MoveNextControl(nav_down);
    EXPECT_EQ(container->innerMenu->currentControl, container->menuKeyFields[0]);

    container->innerMenu->ResetMenu();
    container->innerMenu->MoveNextControl(nav_down);
    // A second Select from the button flips back to the game page.
    Send(0, menukey_select);
    EXPECT_STREQ(container->keyPageButton->name, "Game");
    EXPECT_EQ(container->keyPage, keyset_game);
}

TEST_F(InputControls, BackAndCancel)
{
    container->SetPlayer(0);
    container->Modify(true);
    // Up from the device list reaches the back button, which ends the screen; Cancel instead only
    // leaves the container's modify mode.
    container->innerMenu->MoveNextControl(nav_up);
    ASSERT_EQ(container->innerMenu->currentControl, container->backButton);
    EXPECT_EQ(Send(0, menukey_select), menucode_controls_done);

    container->innerMenu->ResetMenu();
    EXPECT_EQ(Send(0, menukey_cancel), menucode_control_done);
    EXPECT_FALSE(container->isModifying);

    // In the outer screen, both ways end in the screen's code 11.
    UI_Menu screen;
    MI_InputControlContainer *inScreen = new MI_InputControlContainer(&menu_plain_field, 94, 10, 0);
    inScreen->modifyWhileCurrent = true;
    screen.AddControl(inScreen, nullptr, nullptr, nullptr, nullptr);
    screen.cancelCode = menucode_controls_done;
    screen.SetHeadControl(inScreen);
    inScreen->SetPlayer(0);
    // With modifyWhileCurrent set, becoming head control puts the container straight into modify
    // mode.
    ASSERT_TRUE(inScreen->isModifying);
    playertest::ReleaseAll();
    Press(0, menukey_cancel);
    EXPECT_EQ(screen.SendInput(&game_values.playerInput), menucode_controls_done);
}

} // namespace
