#pragma once
// UI_Control: the base of every menu widget. A control sits at a place on
// the 640 x 480 menu surface, links to up to four neighbours that a screen's
// navigation follows, and may have a modify mode in which it, not the
// screen, takes the players' keys.

#include <cstdint>

#include "ui/menucodes.h"

class CPlayerInput;
class UI_Menu;

// Index into UI_Control::neighbours, and the direction of a navigation step.
enum NavDirection : int16_t { nav_up = 0, nav_down = 1, nav_left = 2, nav_right = 3 };
constexpr int NUM_NAV_DIRECTIONS = 4;

class UI_Control
{
  public:
    UI_Control(int16_t x, int16_t y);
    virtual ~UI_Control() = default;

    UI_Control(const UI_Control &) = delete;
    UI_Control &operator=(const UI_Control &) = delete;

    // Once per frame, whether shown or not.
    virtual void Update();
    // Controls that can be hidden draw nothing while isVisible is false.
    virtual void Draw();
    // One frame of input while in modify mode; menucode_control_done when
    // the control leaves modify mode.
    virtual MenuCodeEnum SendInput(CPlayerInput *playerInput);
    // true: Select was pressed on the control (or it became current with
    // modifyWhileCurrent); false: the screen was reset away from it.
    virtual MenuCodeEnum Modify(bool modify);

    bool isSelected;
    bool isModifying;
    bool modifyWhileCurrent;
    int16_t posX, posY;
    UI_Control *neighbours[NUM_NAV_DIRECTIONS];
    bool isVisible;
    UI_Menu *ownerMenu;
};

// In menus only player 0 may use the keyboard: the others count only on a
// joystick (except inside a control in modify mode, which reads everyone).
bool MenuPlayerUsesKeyboard(const CPlayerInput *playerInput, int player);
