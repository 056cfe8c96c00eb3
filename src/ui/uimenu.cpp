/*
 * Keeps a screen's controls in the order they were added, updating and drawing each of them every
 * frame, then the screen's effects. Input goes into the current control while currentIsModifying
 * is set, and to neighbour navigation otherwise. The current control changes either by a reset (to
 * the head or the saved control: the old one leaves modify mode and the effects are cleared) or by
 * a navigation step (the old one is only deselected). Every control added is deleted with the
 * menu.
 */
#include "ui/uimenu.h"

#include <cstddef>

#include "engine/input.h"

UI_Menu::UI_Menu()
    : currentControl(nullptr), savedControl(nullptr), cancelCode(menucode_none),
      currentIsModifying(false), headControl(nullptr)
{
}

UI_Menu::~UI_Menu()
{
    // Deletes every control, both kinds alike; neighbour links are only pointers into this same
    // list and are never deleted through.
    for (UI_Control *control : controls)
        delete control;
    controls.clear();
    eyecandy.clean();
}

void UI_Menu::AddControl(UI_Control *control, UI_Control *up, UI_Control *down, UI_Control *left,
                         UI_Control *right)
{
    control->ownerMenu = this;
    control->neighbours[nav_up] = up;
    control->neighbours[nav_down] = down;
    control->neighbours[nav_left] = left;
    control->neighbours[nav_right] = right;
    controls.push_back(control);
}

void UI_Menu::AddNonControl(UI_Control *control)
{
    control->ownerMenu = this;
    controls.push_back(control);
}

void UI_Menu::SetHeadControl(UI_Control *control)
{
    headControl = control;
    ResetMenu();
}

void UI_Menu::ResetMenu()
{
    MakeCurrentByReset(headControl);
}

void UI_Menu::RememberCurrent()
{
    // Only the pointer is kept; RestoreCurrent then runs a reset to it, so the control comes back
    // out of modify mode unless its modifyWhileCurrent puts it back in.
    savedControl = currentControl;
}

void UI_Menu::RestoreCurrent()
{
    MakeCurrentByReset(savedControl);
}

// The old current control is taken out of modify mode: a reset means the
// screen is opened afresh.
void UI_Menu::MakeCurrentByReset(UI_Control *control)
{
    if (currentControl) {
        currentControl->Modify(false);
        currentControl->isSelected = false;
    }
    // With a null target the screen has no current control afterwards, and SendInput then returns
    // menucode_none.
    currentControl = nullptr;
    if (control)
        EnterCurrent(control);
    else
        currentIsModifying = false;
    eyecandy.clean();
}

void UI_Menu::EnterCurrent(UI_Control *control)
{
    currentControl = control;
    control->isSelected = true;
    if (control->modifyWhileCurrent)
        control->Modify(true);
    // Follows the control's own flag, so a control whose Modify(true) leaves isModifying false
    // stays in navigation.
    currentIsModifying = control->isModifying;
}

void UI_Menu::MoveNextControl(int16_t direction)
{
    if (!currentControl || direction < 0 || direction >= NUM_NAV_DIRECTIONS)
        return;

    // Pass over hidden controls, but never walk a chain of hidden controls
    // that loops back on itself forever: each control is met at most once
    // (a screen holds every control it links to).
    UI_Control *candidate = currentControl->neighbours[direction];
    std::size_t visited = 0;
    while (candidate && !candidate->isVisible) {
        // Counts the hidden controls passed: two hidden controls that link to each other would
        // bring the count to 3, more than the 2 controls of such a screen, and the step is dropped
        // with the current control unchanged.
        if (++visited > controls.size())
            return;
        candidate = candidate->neighbours[direction];
    }
    if (!candidate)
        return;

    currentControl->isSelected = false;
    EnterCurrent(candidate);
}

MenuCodeEnum UI_Menu::SendInput(CPlayerInput *playerInput)
{
    // A screen without a current control has nothing to route input to.
    if (!currentControl)
        return menucode_none;

    if (currentIsModifying) {
        MenuCodeEnum code = currentControl->SendInput(playerInput);
        if (code != menucode_control_done)
            return code;
        currentIsModifying = false;
        // For a control that enters modify mode just by becoming current, leaving it means leaving
        // the screen, so the cancel code is returned; any other control just returns to
        // navigation.
        return currentControl->modifyWhileCurrent ? cancelCode : menucode_none;
    }

    static const int16_t stepKeys[NUM_NAV_DIRECTIONS] = {menukey_up, menukey_down, menukey_left,
                                                         menukey_right};
    // Every pressed direction of every counted player steps once, so one frame can move several
    // times.
    for (int player = 0; player < NUM_PLAYER_SLOTS; player++) {
        if (player > 0 && MenuPlayerUsesKeyboard(playerInput, player))
            continue;

        const KeyState *keys = playerInput->outputControls[player].keys;
        for (int16_t direction = 0; direction < NUM_NAV_DIRECTIONS; direction++) {
            if (keys[stepKeys[direction]].pressed)
                MoveNextControl(direction);
        }

        // The first counted player who presses Select ends the frame: later players' keys are not
        // read.
        if (keys[menukey_select].pressed) {
            MenuCodeEnum code = currentControl->Modify(true);
            if (code == menucode_modify_accepted) {
                currentIsModifying = true;
                return menucode_none;
            }
            // Any code other than these two, such as a button's activate code, goes to the caller
            // with the modify state left unchanged.
            if (code == menucode_control_done) {
                currentIsModifying = false;
                return menucode_none;
            }
            return code;
        }
        if (keys[menukey_cancel].pressed)
            return cancelCode;
    }
    return menucode_none;
}

void UI_Menu::Update()
{
    for (UI_Control *control : controls)
        control->Update();

    // Dead effects are removed before the rest update, and Draw walks the same array.
    eyecandy.cleandeadobjects();
    for (int16_t i = 0; i < eyecandy.effectCount; i++)
        eyecandy.effects[i]->update();
}

void UI_Menu::Draw()
{
    for (UI_Control *control : controls)
        control->Draw();

    for (int16_t i = 0; i < eyecandy.effectCount; i++)
        eyecandy.effects[i]->draw();
}
