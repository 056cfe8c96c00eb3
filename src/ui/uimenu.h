#pragma once
// UI_Menu: one menu screen. It owns its controls, keeps the current one,
// routes each frame of menu input either through the graph of neighbour
// links (move, select, cancel) or into the control being modified, and
// holds the screen effects its controls add.
//
// A screen is "reset" when it is opened (its head control becomes current
// and its effects are cleared) and merely shown again when the menu returns
// to it (current control and modify state kept).

#include <list>

#include "engine/eyecandy.h"
#include "ui/menucodes.h"
#include "ui/uicontrol.h"

class UI_Menu
{
  public:
    UI_Menu();
    ~UI_Menu();

    UI_Menu(const UI_Menu &) = delete;
    UI_Menu &operator=(const UI_Menu &) = delete;

    // Takes ownership. Links are one-way: set both directions where wanted.
    void AddControl(UI_Control *control, UI_Control *up, UI_Control *down, UI_Control *left,
                    UI_Control *right);
    // Takes ownership; updated and drawn but never current.
    void AddNonControl(UI_Control *control);

    void SetHeadControl(UI_Control *control);
    void ResetMenu();
    void RememberCurrent();
    void RestoreCurrent();

    // One navigation step (NavDirection); hidden controls are passed over.
    void MoveNextControl(int16_t direction);

    MenuCodeEnum SendInput(CPlayerInput *playerInput);
    void Update();
    void Draw();

    std::list<UI_Control *> controls;
    UI_Control *currentControl;
    UI_Control *savedControl;
    MenuCodeEnum cancelCode;
    bool currentIsModifying;
    UI_Control *headControl;
    CEyecandyContainer eyecandy;

  private:
    void MakeCurrentByReset(UI_Control *control);
    void EnterCurrent(UI_Control *control);
};
