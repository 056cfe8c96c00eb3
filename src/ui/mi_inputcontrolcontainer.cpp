/*
 * Builds one player's controls screen as an inner UI_Menu and forwards input, updates and drawing
 * to it. The key fields point straight at the key slots of the configuration
 * game_values.playerInput uses for the player, so edits land there without any save step here.
 * Changing the device or the player swaps that configuration, rebinds every field through
 * BindKeyFields and then reapplies visibility through SetVisibleInputFields. The container itself
 * handles only the back, page and device codes and passes every other code through.
 */
#include "ui/mi_inputcontrolcontainer.h"

#include <cstdio>

#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/keynames.h"
#include "ui/joystickdirectory.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"
#include "ui/mi_inputcontrolfield.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_text.h"
#include "ui/uimenu.h"

namespace {

constexpr int16_t TITLE_X = 320;
constexpr int16_t TITLE_Y = 5;
constexpr int16_t HEADER_HALF_WIDTH = 320;
constexpr int16_t HEADER_HEIGHT = 32;
constexpr int16_t HEADER_RIGHT_SRC_X = 192;

constexpr int16_t FIELD_DX = 16;
constexpr int16_t FIELD_WIDTH = 420;
constexpr int16_t FIELD_VALUE_INDENT = 150;
constexpr int16_t DEVICE_DY = 38;
constexpr int16_t PAGE_BUTTON_DX = 336;
constexpr int16_t PAGE_BUTTON_DY = 84;
constexpr int16_t PAGE_BUTTON_WIDTH = 100;
constexpr int16_t KEY_ROWS_DY = 118;
constexpr int16_t KEY_ROW_HEIGHT = 34;

// "Back" sits at a fixed place whatever the container's position.
constexpr int16_t BACK_X = 544;
constexpr int16_t BACK_Y = 432;
constexpr int16_t BACK_WIDTH = 80;

// Keys past these are only for player 1 on the keyboard: the other
// keyboard players share one keyboard, and only player 1 pauses, leaves or
// uses the menu's extra keys from it.
constexpr int KEYBOARD_SHARED_KEYS = 6;

constexpr const char *TITLE_FORMAT = "Player %d Controls";
constexpr int TITLE_BUFFER = 32;

const char *const PAGE_NAMES[NUM_KEYSETS] = {"Game", "Menu"};

} // namespace

MI_InputControlContainer::MI_InputControlContainer(gfxSprite *sprite, int16_t x, int16_t y, int16_t player)
    : UI_Control(x, y), playerID(player), keyPage(keyset_game)
{
    const InputConfiguration *config = game_values.playerInput.inputConfig[player];
    // A player with no configuration yet is shown on the keyboard.
    device = config ? config->device : static_cast<int16_t>(inputdevice_keyboard);

    titleText = new MI_Text("", TITLE_X, TITLE_Y, 0, 2, 1);
    SetTitle();
    headerLeft = new MI_Image(sprite, 0, 0, 0, 0, HEADER_HALF_WIDTH, HEADER_HEIGHT, 1, 1, 0);
    headerRight =
        new MI_Image(sprite, HEADER_HALF_WIDTH, 0, HEADER_RIGHT_SRC_X, 0, HEADER_HALF_WIDTH, HEADER_HEIGHT, 1, 1, 0);

    deviceField = new MI_SelectField(sprite, static_cast<int16_t>(x + FIELD_DX), static_cast<int16_t>(y + DEVICE_DY),
                                     "Device", FIELD_WIDTH, FIELD_VALUE_INDENT);
    deviceField->changeCode = menucode_input_device_changed;

    keyPageButton = new MI_Button(sprite, static_cast<int16_t>(x + PAGE_BUTTON_DX),
                                  static_cast<int16_t>(y + PAGE_BUTTON_DY), PAGE_NAMES[keyset_game], PAGE_BUTTON_WIDTH,
                                  1);
    keyPageButton->activateCode = menucode_toggle_input_page;

    for (int i = 0; i < NUM_KEYS; i++) {
        // A game field and a menu field of the same index share one row, and only the page shown
        // makes one of them visible; rows start 118 below the container and step by 34, so index 3
        // sits at y + 220.
        const int16_t rowY = static_cast<int16_t>(y + KEY_ROWS_DY + KEY_ROW_HEIGHT * i);
        gameKeyFields[i] = new MI_InputControlField(sprite, static_cast<int16_t>(x + FIELD_DX), rowY,
                                                    GameInputName(i), FIELD_WIDTH, FIELD_VALUE_INDENT);
        menuKeyFields[i] = new MI_InputControlField(sprite, static_cast<int16_t>(x + FIELD_DX), rowY,
                                                    MenuInputName(i), FIELD_WIDTH, FIELD_VALUE_INDENT);
        gameKeyFields[i]->keySet = keyset_game;
        menuKeyFields[i]->keySet = keyset_menu;
        gameKeyFields[i]->keyIndex = menuKeyFields[i]->keyIndex = static_cast<int16_t>(i);
    }
    BindKeyFields();

    backButton = new MI_Button(&spr_selectfield, BACK_X, BACK_Y, "Back", BACK_WIDTH, 1);
    backButton->activateCode = menucode_controls_done;

    deviceField->Add("Keyboard", inputdevice_keyboard, "", false, false);
    // count is checked before it is called; with no joystick directory the list holds only the
    // keyboard. Joystick j is stored under key j.
    const int16_t joysticks = g_joystickDirectory.count ? g_joystickDirectory.count() : 0;
    for (int16_t j = 0; j < joysticks; j++)
        deviceField->Add(JoystickLabel(j), j, "", false, false);
    // A device index the list does not hold, such as one past the joysticks found, falls back to
    // the keyboard in both the list and device.
    if (!deviceField->SetKey(device)) {
        device = inputdevice_keyboard;
        deviceField->SetKey(inputdevice_keyboard);
    }

    innerMenu = new UI_Menu();
    innerMenu->cancelCode = menucode_input_back;
    innerMenu->AddNonControl(headerLeft);
    innerMenu->AddNonControl(headerRight);
    innerMenu->AddNonControl(titleText);
    // The neighbours given here chain deviceField, keyPageButton, the game fields, the menu fields
    // and backButton into a ring, with backButton in the last neighbour slot of every control
    // except itself.
    innerMenu->AddControl(deviceField, backButton, keyPageButton, nullptr, backButton);
    innerMenu->AddControl(keyPageButton, deviceField, gameKeyFields[0], nullptr, backButton);
    // The last game field leads on to the first menu field, so the chain runs through both pages
    // whichever one is shown.
    for (int i = 0; i < NUM_KEYS; i++) {
        UI_Control *up = i == 0 ? static_cast<UI_Control *>(keyPageButton) : gameKeyFields[i - 1];
        UI_Control *down = i + 1 == NUM_KEYS ? menuKeyFields[0] : gameKeyFields[i + 1];
        innerMenu->AddControl(gameKeyFields[i], up, down, nullptr, backButton);
    }
    for (int i = 0; i < NUM_KEYS; i++) {
        UI_Control *up = i == 0 ? gameKeyFields[NUM_KEYS - 1] : menuKeyFields[i - 1];
        UI_Control *down = i + 1 == NUM_KEYS ? static_cast<UI_Control *>(backButton) : menuKeyFields[i + 1];
        innerMenu->AddControl(menuKeyFields[i], up, down, nullptr, backButton);
    }
    innerMenu->AddControl(backButton, menuKeyFields[NUM_KEYS - 1], deviceField, deviceField, nullptr);
    innerMenu->SetHeadControl(deviceField);

    SetVisibleInputFields();
}

MI_InputControlContainer::~MI_InputControlContainer()
{
    delete innerMenu;
}

MI_InputControlField *MI_InputControlContainer::KeyField(int keySet, int index) const
{
    // Any set other than keyset_game gives the menu field.
    return keySet == keyset_game ? gameKeyFields[index] : menuKeyFields[index];
}

void MI_InputControlContainer::SetTitle()
{
    char title[TITLE_BUFFER];
    // Player IDs count from 0, so playerID 0 reads "Player 1 Controls".
    snprintf(title, sizeof(title), TITLE_FORMAT, playerID + 1);
    titleText->SetText(title);
}

void MI_InputControlContainer::BindKeyFields()
{
    InputConfiguration *config = game_values.playerInput.inputConfig[playerID];
    for (int set = 0; set < NUM_KEYSETS; set++) {
        for (int i = 0; i < NUM_KEYS; i++) {
            MI_InputControlField *field = KeyField(set, i);
            field->playerID = playerID;
            // Without a configuration, a field gets the container's device and no target, and its
            // Draw then shows "Unassigned".
            field->device = config ? config->device : device;
            field->keyTarget = config ? &config->keys[set][i] : nullptr;
        }
    }
}

void MI_InputControlContainer::SetVisibleInputFields()
{
    // The device is read from the list rather than from device, so visibility matches what the
    // list shows.
    const bool keyboard = deviceField->GetShortValue() == inputdevice_keyboard;
    for (int set = 0; set < NUM_KEYSETS; set++) {
        for (int i = 0; i < NUM_KEYS; i++) {
            const bool pageShown = keyPage == set;
            // For player 2 on the keyboard, keys 0 to 5 of the page stay visible and the rest are
            // hidden; on a joystick, or for player 1, every key of the page is shown.
            const bool keyOffered = !keyboard || playerID == 0 || i < KEYBOARD_SHARED_KEYS;
            KeyField(set, i)->isVisible = pageShown && keyOffered;
        }
    }
}

void MI_InputControlContainer::SetPlayer(int16_t player)
{
    // Items hidden for the previous player are shown again first, and then each device another
    // player uses is hidden. The device >= 0 test leaves the keyboard in every player's list.
    deviceField->HideAllItems(false);
    for (int q = 0; q < NUM_PLAYER_SLOTS; q++) {
        const InputConfiguration *other = game_values.playerInput.inputConfig[q];
        if (q != player && other && other->device >= 0)
            deviceField->HideItem(other->device, true);
    }

    playerID = player;
    const InputConfiguration *config = game_values.playerInput.inputConfig[player];
    device = config ? config->device : static_cast<int16_t>(inputdevice_keyboard);
    deviceField->SetKey(device);

    BindKeyFields();
    SetVisibleInputFields();
    SetTitle();
    innerMenu->ResetMenu();
}

void MI_InputControlContainer::UpdateDeviceKeys(int16_t newDevice)
{
    // Slot 0 of a player's configurations is the keyboard one and slot 1 the joystick one, so
    // moving from one joystick to another reuses the same configuration with only its device
    // changed.
    InputConfiguration &config =
        game_values.inputConfigurations[playerID][newDevice == inputdevice_keyboard ? 0 : 1];
    config.device = newDevice;
    game_values.playerInput.inputConfig[playerID] = &config;
    BindKeyFields();
    SetVisibleInputFields();
}

MenuCodeEnum MI_InputControlContainer::SendInput(CPlayerInput *playerInput)
{
    const MenuCodeEnum result = innerMenu->SendInput(playerInput);
    switch (result) {
    // The inner menu's cancel code ends this control's modify mode and becomes the outer screen's
    // done code.
    case menucode_input_back:
        isModifying = false;
        return menucode_control_done;
    case menucode_toggle_input_page:
        // Flips the page and renames the button after the page now shown.
        keyPage = keyPage == keyset_game ? keyset_menu : keyset_game;
        keyPageButton->SetName(PAGE_NAMES[keyPage]);
        SetVisibleInputFields();
        return menucode_none;
    case menucode_input_device_changed:
        UpdateDeviceKeys(deviceField->GetShortValue());
        // The key that moved the list must not act again on the new device.
        playerInput->ResetKeys();
        return menucode_none;
    default:
        return result;
    }
}

MenuCodeEnum MI_InputControlContainer::Modify(bool modify)
{
    // Modify always accepts; while modifying, input reaches the inner menu through SendInput.
    isModifying = modify;
    return menucode_modify_accepted;
}

void MI_InputControlContainer::Update()
{
    innerMenu->Update();
}

void MI_InputControlContainer::Draw()
{
    // Update reaches the inner menu even while hidden; Draw does so only when visible.
    if (isVisible)
        innerMenu->Draw();
}
