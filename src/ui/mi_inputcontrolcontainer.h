#pragma once
// MI_InputControlContainer: the controls screen of one player packed into a
// single control. It owns an inner menu with a title bar, the "Device" list
// (the keyboard and the joysticks no other player uses), the "Game"/"Menu"
// page button, sixteen key fields (one page shown at a time) and "Back",
// and turns what that menu reports into the outer screen's codes.
//
// Everything it edits lives in game_values: the players' configurations
// and which one each player uses.

#include <cstdint>

#include "engine/input.h"
#include "ui/uicontrol.h"

class gfxSprite;
class MI_Button;
class MI_Image;
class MI_InputControlField;
class MI_SelectField;
class MI_Text;
class UI_Menu;

class MI_InputControlContainer : public UI_Control
{
  public:
    MI_InputControlContainer(gfxSprite *sprite, int16_t x, int16_t y, int16_t player);
    ~MI_InputControlContainer() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput *playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    // Rebinds the screen to another player (the page shown stays).
    void SetPlayer(int16_t player);
    // Puts the player on its keyboard (-1) or joystick configuration, with
    // the given device, and rebinds the key fields.
    void UpdateDeviceKeys(int16_t newDevice);
    // Shows the fields of the current page; "Pause"/"Exit" and
    // "Random"/"Fast Map" only for player 1 or a joystick.
    void SetVisibleInputFields();

    int16_t playerID;
    int16_t device;
    int16_t keyPage;
    UI_Menu *innerMenu;
    MI_Image *headerLeft;
    MI_Image *headerRight;
    MI_Text *titleText;
    MI_SelectField *deviceField;
    MI_Button *keyPageButton;
    MI_InputControlField *gameKeyFields[NUM_KEYS];
    MI_InputControlField *menuKeyFields[NUM_KEYS];
    MI_Button *backButton;

  private:
    // Points every key field at the slots of the configuration the player
    // uses, with that configuration's device.
    void BindKeyFields();
    void SetTitle();
    MI_InputControlField *KeyField(int keySet, int index) const;
};
