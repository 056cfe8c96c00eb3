/*
 * Default behaviour for controls: updating and drawing do nothing, input is ignored, and modify
 * mode only sets the flag and is always accepted.
 */
#include "ui/uicontrol.h"

#include "engine/input.h"

UI_Control::UI_Control(int16_t x, int16_t y)
    : isSelected(false), isModifying(false), modifyWhileCurrent(false), posX(x), posY(y),
      neighbours{nullptr, nullptr, nullptr, nullptr}, isVisible(true), ownerMenu(nullptr)
{
}

void UI_Control::Update() {}

void UI_Control::Draw() {}

MenuCodeEnum UI_Control::SendInput(CPlayerInput *)
{
    return menucode_none;
}

MenuCodeEnum UI_Control::Modify(bool modify)
{
    isModifying = modify;
    return menucode_modify_accepted;
}

bool MenuPlayerUsesKeyboard(const CPlayerInput *playerInput, int player)
{
    const InputConfiguration *config = playerInput->inputConfig[player];
    // A player with no input configuration does not count as using the keyboard.
    return config && config->device == inputdevice_keyboard;
}
