// The screen graph: navigation over hidden controls, who may drive a screen,
// the order of keys within a frame, modify mode and resets. Keys arrive as
// SDL events through the menu test rig.

#include <gtest/gtest.h>

#include "ui/menu_testkit.h"

namespace {

using menutest::Press;

// A control that records what the screen asks of it.
class ProbeControl : public UI_Control
{
  public:
    // Starts at (0, 0); no position matters to the menu logic under test.
    ProbeControl() : UI_Control(0, 0) {}

    void Update() override { updates++; }
    // Select leaves modify mode and reports done. Every other key answers reportWhileModifying, so
    // a test can see that input reached the control.
    MenuCodeEnum SendInput(CPlayerInput *input) override
    {
        inputs++;
        if (input->outputControls[0].keys[menukey_select].pressed) {
            isModifying = false;
            return menucode_control_done;
        }
        return reportWhileModifying;
    }
    // Counts both directions. Without a modify mode it returns selectCode and skips the base
    // class, so isModifying stays false.
    MenuCodeEnum Modify(bool modify) override
    {
        (modify ? modifyOn : modifyOff)++;
        if (!hasModifyMode)
            return selectCode;
        return UI_Control::Modify(modify);
    }

    // hasModifyMode chooses between the base Modify and returning selectCode.
    bool hasModifyMode = false;
    MenuCodeEnum selectCode = menucode_none;
    MenuCodeEnum reportWhileModifying = menucode_none;
    int updates = 0, inputs = 0, modifyOn = 0, modifyOff = 0;
};

// Counts update calls into an int owned by the test. That int must outlive the effect.
class CountedEffect : public CEyecandy
{
  public:
    explicit CountedEffect(int &updates) : updates_(updates) {}
    void update() override { updates_++; }
    void draw() override {}

  private:
    int &updates_;
};

// A column of controls linked both ways, top to bottom; the first is head.
struct Column {
    // Control i links up to i - 1 and down to i + 1. The ends and every left and right link are
    // null.
    explicit Column(int n)
    {
        for (int i = 0; i < n; i++)
            c.push_back(new ProbeControl);
        for (int i = 0; i < n; i++)
            menu.AddControl(c[i], i > 0 ? c[i - 1] : nullptr, i + 1 < n ? c[i + 1] : nullptr, nullptr,
                            nullptr);
        menu.SetHeadControl(c[0]);
        // The code Cancel returns when nothing else answers.
        menu.cancelCode = menucode_back_to_main;
    }
    UI_Menu menu;
    std::vector<ProbeControl *> c;
};

class UiMenu : public testing::Test
{
  protected:
    void SetUp() override
    {
        menutest::EnsureMenuVideo();
        menutest::SetMenuPlayers();
    }
};

TEST_F(UiMenu, NavigationOverHiddenControls)
{
    struct Case {
        const char *what;
        std::vector<bool> visible;
        int start;
        MenuKey key;
        int expected;
    };
    const Case cases[] = {
        {"Up with a null link stays", {true, true, true}, 0, menukey_up, 0},
        {"Down passes a hidden middle", {true, false, true}, 0, menukey_down, 2},
        {"only hidden controls below: no move", {true, false, false}, 0, menukey_down, 0},
        {"Up passes a hidden middle", {true, false, true}, 2, menukey_up, 0},
        {"Left with no links stays", {true, true, true}, 1, menukey_left, 1},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.what);
        Column col(3);
        for (int i = 0; i < 3; i++)
            col.c[i]->isVisible = t.visible[i];
        // ResetMenu makes the head current, so setting the head here picks the start control.
        col.menu.headControl = col.c[t.start];
        col.menu.ResetMenu();
        // A move alone answers no code.
        EXPECT_EQ(Press(col.menu, 0, t.key), menucode_none);
        EXPECT_EQ(col.menu.currentControl, col.c[t.expected]);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(col.c[i]->isSelected, i == t.expected) << "control " << i;
        // Hidden controls still run their Update every frame.
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(col.c[i]->updates, 1);
    }
}

TEST_F(UiMenu, ALoopOfHiddenControlsEndsTheStep)
{
    Column col(3);
    col.c[1]->isVisible = false;
    col.c[2]->isVisible = false;
    // The two hidden controls point down at each other. The step must give up and stay on control
    // 0 instead of looping forever.
    col.c[2]->neighbours[nav_down] = col.c[1]; // hidden 1 -> hidden 2 -> hidden 1 ...
    col.menu.MoveNextControl(nav_down);
    EXPECT_EQ(col.menu.currentControl, col.c[0]);
    EXPECT_TRUE(col.c[0]->isSelected);
}

TEST_F(UiMenu, UpThenDownInOneFrameStepsFromTheNewControl)
{
    Column col(3);
    // From the middle: Up reaches the top, whose Down link skips to the
    // bottom. Down first would have come back up to the middle.
    col.c[0]->neighbours[nav_down] = col.c[2];
    col.menu.headControl = col.c[1];
    col.menu.ResetMenu();
    // Keys in one frame are handled in order. Up takes control 1 to control 0, and Down then
    // follows control 0's new link to control 2.
    Press(col.menu, {{0, menukey_up}, {0, menukey_down}});
    EXPECT_EQ(col.menu.currentControl, col.c[2]);
}

TEST_F(UiMenu, SelectBeatsCancelAndTheFirstPlayerBeatsLaterOnes)
{
    // Players 1 to 3 are on joysticks, so all four players may drive the screen.
    menutest::SetMenuPlayers(0b1110);
    Column col(2);
    col.c[0]->selectCode = menucode_open_options;
    // Select wins over Cancel whatever their order in the frame and whichever player sends it.
    EXPECT_EQ(Press(col.menu, {{0, menukey_select}, {0, menukey_cancel}}), menucode_open_options);
    EXPECT_EQ(Press(col.menu, {{2, menukey_cancel}, {0, menukey_select}}), menucode_open_options);
    EXPECT_EQ(Press(col.menu, {{1, menukey_select}, {3, menukey_cancel}}), menucode_open_options);
    // Cancel alone returns the screen's cancel code.
    EXPECT_EQ(Press(col.menu, 3, menukey_cancel), menucode_back_to_main);
    // One player's move and a later player's Select share a frame.
    EXPECT_EQ(Press(col.menu, {{0, menukey_down}, {1, menukey_select}}), menucode_none);
    EXPECT_EQ(col.menu.currentControl, col.c[1]);
}

TEST_F(UiMenu, OnlyTheFirstPlayerDrivesMenusFromTheKeyboard)
{
    for (int p = 1; p < NUM_PLAYER_SLOTS; p++) {
        for (bool joystick : {false, true}) {
            SCOPED_TRACE(testing::Message() << "player " << p << (joystick ? " joystick" : " keyboard"));
            // The mask puts only player p on a joystick. Without one, that player's keys are
            // ignored.
            menutest::SetMenuPlayers(joystick ? 1u << p : 0u);
            Column col(2);
            col.c[1]->selectCode = menucode_exit;
            Press(col.menu, p, menukey_down);
            EXPECT_EQ(col.menu.currentControl, col.c[joystick ? 1 : 0]);
            col.menu.headControl = col.c[1];
            col.menu.ResetMenu();
            EXPECT_EQ(Press(col.menu, p, menukey_select), joystick ? menucode_exit : menucode_none);
            EXPECT_EQ(Press(col.menu, p, menukey_cancel), joystick ? menucode_back_to_main : menucode_none);
        }
    }
}

TEST_F(UiMenu, SelectEntersModifyModeAndDoneLeavesIt)
{
    Column col(2);
    col.c[0]->hasModifyMode = true;
    col.c[0]->reportWhileModifying = menucode_mode_changed;
    // Entering modify mode answers no code.
    EXPECT_EQ(Press(col.menu, 0, menukey_select), menucode_none);
    EXPECT_TRUE(col.menu.currentIsModifying);
    EXPECT_TRUE(col.c[0]->isModifying);
    // Input now goes to the control, not the graph.
    EXPECT_EQ(Press(col.menu, 0, menukey_down), menucode_mode_changed);
    EXPECT_EQ(col.menu.currentControl, col.c[0]);
    EXPECT_EQ(col.c[0]->inputs, 1);
    EXPECT_EQ(Press(col.menu, 0, menukey_select), menucode_none);
    EXPECT_FALSE(col.menu.currentIsModifying);
    // A code-0 control: Select gives 0 and stays out of modify mode.
    Press(col.menu, 0, menukey_down);
    EXPECT_EQ(Press(col.menu, 0, menukey_select), menucode_none);
    EXPECT_FALSE(col.menu.currentIsModifying);
}

TEST_F(UiMenu, ModifyWhileCurrentControlReachedByNavigation)
{
    Column col(2);
    col.c[1]->hasModifyMode = true;
    // Reaching this control by navigation turns modify mode on, and does so exactly once.
    col.c[1]->modifyWhileCurrent = true;
    Press(col.menu, 0, menukey_down);
    EXPECT_TRUE(col.c[1]->isModifying);
    EXPECT_TRUE(col.menu.currentIsModifying);
    EXPECT_EQ(col.c[1]->modifyOn, 1);
    // The next frame's keys go to the control; its done gives the cancel code.
    EXPECT_EQ(Press(col.menu, 0, menukey_up), menucode_none);
    EXPECT_EQ(col.menu.currentControl, col.c[1]);
    // A done from a control that was in modify mode while current answers the screen's cancel
    // code.
    EXPECT_EQ(Press(col.menu, 0, menukey_select), menucode_back_to_main);
    EXPECT_FALSE(col.c[1]->isModifying);
    EXPECT_FALSE(col.menu.currentIsModifying);
}

TEST_F(UiMenu, ResetLeavesModifyModeAndClearsEffectsANavigationStepKeepsThem)
{
    Column col(2);
    int effectUpdates = 0;
    col.c[0]->hasModifyMode = true;
    // The menu's eyecandy list takes the effect; effectCount shows whether it is still there.
    col.menu.eyecandy.add(new CountedEffect(effectUpdates));
    Press(col.menu, 0, menukey_down);
    EXPECT_EQ(col.menu.eyecandy.effectCount, 1) << "a navigation step keeps the effects";
    EXPECT_EQ(effectUpdates, 1);
    // Control 0 was not modifying when left, so no Modify(false) is called.
    EXPECT_EQ(col.c[0]->modifyOff, 0) << "navigation does not call Modify(false)";

    Press(col.menu, 0, menukey_up);
    Press(col.menu, 0, menukey_select);
    ASSERT_TRUE(col.c[0]->isModifying);
    // ResetMenu calls Modify(false) on the control in modify mode, drops every effect and
    // reselects the head.
    col.menu.ResetMenu();
    EXPECT_EQ(col.c[0]->modifyOff, 1);
    EXPECT_FALSE(col.c[0]->isModifying);
    EXPECT_FALSE(col.menu.currentIsModifying);
    EXPECT_EQ(col.menu.eyecandy.effectCount, 0);
    EXPECT_EQ(col.menu.currentControl, col.c[0]);
    EXPECT_TRUE(col.c[0]->isSelected);
}

TEST_F(UiMenu, RememberAndRestoreCurrent)
{
    Column col(3);
    Press(col.menu, 0, menukey_down);
    // The remembered control survives ResetMenu, and RestoreCurrent moves the selection back to
    // it.
    col.menu.RememberCurrent();
    col.menu.ResetMenu();
    EXPECT_EQ(col.menu.currentControl, col.c[0]);
    col.menu.RestoreCurrent();
    EXPECT_EQ(col.menu.currentControl, col.c[1]);
    EXPECT_TRUE(col.c[1]->isSelected);
    EXPECT_FALSE(col.c[0]->isSelected);
}

TEST_F(UiMenu, AScreenWithoutCurrentControlTakesNoInput)
{
    // No head is set, so there is no current control and every key is ignored.
    UI_Menu menu;
    ProbeControl *c = new ProbeControl;
    menu.AddControl(c, nullptr, nullptr, nullptr, nullptr);
    menu.cancelCode = menucode_exit;
    EXPECT_EQ(Press(menu, {{0, menukey_select}, {0, menukey_cancel}, {0, menukey_down}}), menucode_none);
    EXPECT_EQ(menu.currentControl, nullptr);
    EXPECT_EQ(c->modifyOn, 0);
    // AddControl alone sets the control's owner.
    EXPECT_EQ(c->ownerMenu, &menu);
}

TEST_F(UiMenu, UpdateDropsDeadEffectsBeforeUpdatingTheRest)
{
    UI_Menu menu;
    int live = 0, dying = 0;
    menu.eyecandy.add(new CountedEffect(dying));
    menu.eyecandy.add(new CountedEffect(live));
    // Dead effects are removed before the others are updated, so the dying one is never updated.
    menu.eyecandy.effects[0]->dead = true;
    menu.Update();
    EXPECT_EQ(menu.eyecandy.effectCount, 1);
    EXPECT_EQ(dying, 0);
    EXPECT_EQ(live, 1);
}

} // namespace
