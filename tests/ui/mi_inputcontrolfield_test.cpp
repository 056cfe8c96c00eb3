// One key field of the controls screen: what a captured event binds, and
// how a new key swaps with the slot that held it.

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/global.h"
#include "engine/gfx_test_util.h"
#include "engine/keynames.h"
#include "player_testkit.h"
#include "support/sdl_events.h"
#include "ui/mi_inputcontrolfield.h"

namespace {

constexpr int16_t KEYBOARD = inputdevice_keyboard;
// Sentinel for cases whose capture must leave the bound key as it was.
constexpr int16_t UNCHANGED = -999;

using namespace testevents;

// Pressed keys and buttons: the only ones a capture takes.
SDL_Event Key(int sym)
{
    return KeyDown(sym);
}

SDL_Event MouseButton(int button)
{
    return testevents::MouseButton(true, button);
}

SDL_Event JoyButton(int which, int button)
{
    return testevents::JoyButton(true, which, button);
}

void Drain()
{
    // Empties the SDL event queue so events left by one case or test cannot be captured by the
    // next.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}

class InputControlField : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        gfxtest::EnsureVideo();
        playertest::KeyboardPlayers();
        Drain();
    }
    void TearDown() override { Drain(); }
};

// Must be called after players are configured, as it reads the player's current configuration
// pointer and copies its device into the field.
void BindField(MI_InputControlField &f, int16_t player, int16_t keySet, int16_t keyIndex)
{
    InputConfiguration *config = game_values.playerInput.inputConfig[player];
    f.playerID = player;
    f.keySet = keySet;
    f.keyIndex = keyIndex;
    f.device = config->device;
    f.keyTarget = &config->keys[keySet][keyIndex];
}

TEST_F(InputControlField, CaptureDecodingTable)
{
    // One SendInput is expected to read queued events until it takes one, skipping those that do
    // not fit the device; the rest of the table pins the rules, e.g. mouse motion binds by its
    // larger axis with ties going vertical, and an axis value must pass 16384 in size to count.
    struct Case {
        const char *name;
        int16_t device;
        std::vector<SDL_Event> events;
        int16_t expected; // UNCHANGED: the capture ends without a change
    } cases[] = {
        {"keyboard takes Escape", KEYBOARD, {Key(SDLK_ESCAPE)}, SDLK_ESCAPE},
        {"keyboard takes Return", KEYBOARD, {Key(SDLK_RETURN)}, SDLK_RETURN},
        {"key releases are ignored", KEYBOARD, {KeyUp(SDLK_a), Key(SDLK_b)}, SDLK_b},
        {"still mouse reads as down", KEYBOARD, {Motion(0, 0)}, MOUSE_DOWN},
        {"mostly left", KEYBOARD, {Motion(-5, 2)}, MOUSE_LEFT},
        {"equal sizes are vertical", KEYBOARD, {Motion(4, -4)}, MOUSE_UP},
        {"mostly right", KEYBOARD, {Motion(3, 1)}, MOUSE_RIGHT},
        {"right mouse button", KEYBOARD, {MouseButton(3)}, 330},
        {"keyboard ignores joysticks", KEYBOARD, {JoyButton(0, 1), Axis(0, 0, 30000), Hat(0, SDL_HAT_UP), Key(SDLK_x)}, SDLK_x},
        {"joystick: Escape cancels", 0, {Key(SDLK_ESCAPE)}, UNCHANGED},
        {"joystick ignores other keys", 0, {Key(SDLK_a), Key(SDLK_RETURN), JoyButton(0, 2)}, JOY_BUTTON_START + 2},
        {"axis at the threshold is ignored", 0, {Axis(0, 1, -16384), Axis(0, 1, -16385)}, JOY_STICK_1_UP},
        {"axis 1 down", 0, {Axis(0, 1, 16385)}, JOY_STICK_1_DOWN},
        {"axis 0 left", 0, {Axis(0, 0, -20000)}, JOY_STICK_1_LEFT},
        {"axis 2 right", 0, {Axis(0, 2, 20000)}, JOY_STICK_2_RIGHT},
        {"axis 3 up", 0, {Axis(0, 3, -20000)}, JOY_STICK_2_UP},
        {"axis 4 is ignored", 0, {Axis(0, 4, -30000), JoyButton(0, 0)}, JOY_BUTTON_START},
        {"hat up-left", 0, {Hat(0, SDL_HAT_LEFTUP)}, JOY_HAT_UP},
        {"hat down-right", 0, {Hat(0, SDL_HAT_RIGHTDOWN)}, JOY_HAT_DOWN},
        {"hat left", 0, {Hat(0, SDL_HAT_CENTERED), Hat(0, SDL_HAT_LEFT)}, JOY_HAT_LEFT},
        {"button 2", 0, {JoyButton(0, 2)}, JOY_BUTTON_START + 2},
        {"any joystick's action counts", 0, {JoyButton(3, 5)}, JOY_BUTTON_START + 5},
        {"joystick ignores the mouse", 0, {Motion(9, 0), MouseButton(1), Hat(1, SDL_HAT_RIGHT)}, JOY_HAT_RIGHT},
    };
    for (const Case &c : cases) {
        playertest::KeyboardPlayers();
        if (c.device != KEYBOARD)
            playertest::UseJoystick(1, c.device);
        MI_InputControlField field(&spr_selectfield, 110, 128, "Jump", 420, 150);
        BindField(field, 1, keyset_game, gamekey_jump);
        // Remembered for the case where Escape on a joystick ends the capture without binding.
        const int16_t before = *field.keyTarget;
        field.Modify(true);
        for (SDL_Event e : c.events)
            ASSERT_EQ(SDL_PushEvent(&e), 0) << c.name;

        // Every case, taken or cancelled, must end the capture with menucode_control_done and
        // leave modify mode.
        EXPECT_EQ(field.SendInput(&game_values.playerInput), menucode_control_done) << c.name;
        EXPECT_FALSE(field.isModifying) << c.name;
        EXPECT_EQ(*field.keyTarget, c.expected == UNCHANGED ? before : c.expected) << c.name;
        // After a capture no key of the first output control may still read as down.
        for (int k = 0; k < NUM_KEYS; k++)
            EXPECT_FALSE(game_values.playerInput.outputControls[0].keys[k].down) << c.name << ": keys are reset";
        // Clears any events the capture did not consume before the next case.
        Drain();
    }
}

TEST_F(InputControlField, WindowCloseEndsTheCaptureAndStaysQueued)
{
    for (int16_t device : {KEYBOARD, int16_t(0)}) {
        playertest::KeyboardPlayers();
        if (device != KEYBOARD)
            playertest::UseJoystick(0, device);
        MI_InputControlField field(&spr_selectfield, 110, 128, "Jump", 420, 150);
        BindField(field, 0, keyset_game, gamekey_jump);
        const int16_t before = *field.keyTarget;
        field.Modify(true);
        // The z key behind the quit request must not be bound.
        SDL_Event quit = Quit(), after = Key(SDLK_z);
        SDL_PushEvent(&quit);
        SDL_PushEvent(&after);

        EXPECT_EQ(field.SendInput(&game_values.playerInput), menucode_control_done);
        EXPECT_EQ(*field.keyTarget, before) << device;
        EXPECT_FALSE(field.isModifying);

        // The request is back in the queue for the menu loop (behind what
        // was already waiting).
        bool quitQueued = false;
        SDL_Event e;
        // The whole queue is read, since the quit request may have been queued after the z key.
        while (SDL_PollEvent(&e))
            quitQueued = quitQueued || e.type == SDL_QUIT;
        EXPECT_TRUE(quitQueued) << device;
    }
}

TEST_F(InputControlField, SetKeySwapTable)
{
    struct Slot {
        int16_t player, keySet, key;
    };
    struct Case {
        const char *name;
        Slot field;
        // The holder gets the field's old key only when it is a slot of a configuration in use on
        // the same device and the same key set as the field.
        Slot holder;         // the slot that held the new key beforehand
        bool swapped;        // whether it received the field's old key
    } cases[] = {
        {"across keyboard players", {0, keyset_game, gamekey_jump}, {1, keyset_game, gamekey_left}, true},
        {"within one player", {2, keyset_game, gamekey_jump}, {2, keyset_game, gamekey_turbo}, true},
        {"a game key may also be a menu key", {0, keyset_game, gamekey_jump}, {0, keyset_menu, menukey_up}, false},
        {"a hidden key of a later keyboard player takes part", {0, keyset_game, gamekey_left}, {3, keyset_game, gamekey_exit}, true},
    };
    for (const Case &c : cases) {
        playertest::KeyboardPlayers();
        InputConfiguration *fieldConfig = game_values.playerInput.inputConfig[c.field.player];
        InputConfiguration *holderConfig = game_values.playerInput.inputConfig[c.holder.player];
        int16_t &target = fieldConfig->keys[c.field.keySet][c.field.key];
        int16_t &holder = holderConfig->keys[c.holder.keySet][c.holder.key];
        // 300 is used only as a code shared by field and holder.
        const int16_t newKey = 300, oldKey = target;
        holder = newKey;

        MI_InputControlField field(&spr_selectfield, 0, 0, "Key", 420, 150);
        BindField(field, c.field.player, c.field.keySet, c.field.key);
        field.SetKey(&target, newKey, KEYBOARD);

        EXPECT_EQ(target, newKey) << c.name;
        EXPECT_EQ(holder, c.swapped ? oldKey : newKey) << c.name;
    }
}

TEST_F(InputControlField, SetKeySearchesOnlyConfigurationsInUseOnTheDevice)
{
    // Player 2's stored keyboard set is not in use (it plays on joystick 0),
    // and player 3 uses joystick 0 too, with a joystick code equal in value.
    playertest::UseJoystick(1, 0);
    // Player 2 keeps its keyboard set stored but unused, and player 3's joystick set holds the
    // same value on another device; neither may swap.
    playertest::UseJoystick(2, 1);
    const int16_t newKey = 300;
    game_values.inputConfigurations[1][0].keys[keyset_game][gamekey_left] = newKey;
    game_values.inputConfigurations[2][1].keys[keyset_game][gamekey_left] = newKey;
    int16_t &target = game_values.inputConfigurations[0][0].keys[keyset_game][gamekey_jump];
    const int16_t old = target;

    MI_InputControlField field(&spr_selectfield, 0, 0, "Jump", 420, 150);
    BindField(field, 0, keyset_game, gamekey_jump);
    field.SetKey(&target, newKey, KEYBOARD);
    EXPECT_EQ(target, newKey);
    EXPECT_EQ(game_values.inputConfigurations[1][0].keys[keyset_game][gamekey_left], newKey);
    EXPECT_EQ(game_values.inputConfigurations[2][1].keys[keyset_game][gamekey_left], newKey);

    // Only the first holder swaps; the field's own slot is never a holder.
    playertest::KeyboardPlayers();
    game_values.inputConfigurations[1][0].keys[keyset_game][gamekey_down] = newKey;
    game_values.inputConfigurations[2][0].keys[keyset_game][gamekey_down] = newKey;
    target = newKey;
    // With the field already holding the key, a swap would hand back the same value, so holders
    // still read newKey.
    field.SetKey(&target, newKey, KEYBOARD);
    EXPECT_EQ(target, newKey);
    EXPECT_EQ(game_values.inputConfigurations[1][0].keys[keyset_game][gamekey_down], newKey);
    target = old;
    field.SetKey(&target, newKey, KEYBOARD);
    // Only the first holder found, player 2's keyboard set, takes the old key; player 3's keeps
    // newKey.
    EXPECT_EQ(game_values.inputConfigurations[1][0].keys[keyset_game][gamekey_down], old);
    EXPECT_EQ(game_values.inputConfigurations[2][0].keys[keyset_game][gamekey_down], newKey);
}

TEST(KeyNames, CodesBeyondTheTablesShowUnknown)
{
    // Codes past the name tables read "Unknown"; button names count from 1, so JOY_BUTTON_START +
    // 17 is "Button 18", the last named.
    EXPECT_STREQ(KeyName(MOUSE_BUTTON_START + 13), "Unknown");
    EXPECT_STREQ(JoyName(JOY_BUTTON_START + 18), "Unknown");
    EXPECT_STREQ(JoyName(JOY_BUTTON_START + 17), "Button 18");
}

} // namespace
