/*
 * Tests how CPlayerInput turns SDL keyboard, mouse and joystick events into per-slot key states,
 * along with frame-start clearing, mouse-use detection, default bindings, key names and joystick
 * opening. Each input test builds a fresh CPlayerInput and calls DefaultSetup, which rewrites the
 * bindings in the global game_values and points every slot's inputConfig at its keyboard
 * configuration. A case's setup lambda then edits those globals or preset key states, and each
 * event goes through Update with a key set. ExpectKeys then checks the down and pressed flags of
 * all slots. Because the bindings are global, every case must start from DefaultSetup again.
 */
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/global.h"
#include "engine/input.h"
#include "engine/keynames.h"
#include "support/sdl_events.h"

namespace {

using namespace testevents;

// ---- set-up ----

constexpr int KEYBOARD = 0;
// KEYBOARD and JOYSTICK index the second dimension of game_values.inputConfigurations and the
// first of controlkeys, so each slot owns one keyboard and one joystick configuration.
constexpr int JOYSTICK = 1;

using SlotKey = std::pair<int, int>;

// Default bindings, every slot human, every slot on its keyboard.
void DefaultSetup(CPlayerInput &input)
{
    // Rewrites both configurations of every slot, undoing any binding a previous case changed.
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        for (int d = 0; d < 2; d++) {
            InputConfiguration &config = game_values.inputConfigurations[p][d];
            // The joystick configuration's device is a joystick index, here 0 (UseJoystick changes
            // it); the keyboard one holds inputdevice_keyboard.
            config.device = d == KEYBOARD ? inputdevice_keyboard : 0;
            for (int set = 0; set < NUM_KEYSETS; set++)
                for (int k = 0; k < NUM_KEYS; k++)
                    config.keys[set][k] = controlkeys[d][set][p][k];
        }
        // All slots start human, so no decoding is skipped unless a case changes playerControl.
        game_values.playerControl[p] = playercontrol_human;
        // inputConfig points into game_values rather than holding a copy, so later writes through
        // Keys() reach the decoder without repointing.
        input.inputConfig[p] = &game_values.inputConfigurations[p][KEYBOARD];
    }
    // ResetKeys clears every key state and lastKey but keeps mouseUsed (see
    // ResetKeysKeepsMouseUseAndPointers), so mouseUsed is reset separately below.
    input.ResetKeys();
    input.mouseUsed = false;
}

// Moves a slot onto its joystick configuration, with device as the SDL joystick index whose events
// it answers to.
void UseJoystick(CPlayerInput &input, int slot, int device)
{
    game_values.inputConfigurations[slot][JOYSTICK].device = static_cast<int16_t>(device);
    // After this the slot's keyboard game keys are no longer read, as the "its arrows are dead"
    // case shows.
    input.inputConfig[slot] = &game_values.inputConfigurations[slot][JOYSTICK];
}

// Returns the writable binding row of one slot, configuration and key set; the row holds NUM_KEYS
// codes.
int16_t *Keys(int slot, int device, int16_t keySet)
{
    return game_values.inputConfigurations[slot][device].keys[keySet];
}

// Every key of every slot must be exactly as listed: a stray press in
// another slot is as much a fault as a missing one.
void ExpectKeys(const CPlayerInput &input, const std::set<SlotKey> &down, const std::set<SlotKey> &pressed,
                const std::string &context)
{
    // Both sets are looked up for every slot and key, so any key left out of them must be neither
    // down nor pressed.
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        for (int k = 0; k < NUM_KEYS; k++) {
            const KeyState &key = input.outputControls[p].keys[k];
            // count() on a std::set is 0 or 1, so the comparison turns membership into the
            // expected flag.
            EXPECT_EQ(key.down, down.count({p, k}) == 1) << context << ": slot " << p << " key " << k << " down";
            EXPECT_EQ(key.pressed, pressed.count({p, k}) == 1)
                << context << ": slot " << p << " key " << k << " pressed";
        }
    }
}

// ---- decoding ----

struct DecodeCase {
    // Used as the context text in each failure message.
    const char *name;
    int16_t keySet;
    // Runs after DefaultSetup and before the events; it can edit bindings, playerControl or preset
    // key states.
    std::function<void(CPlayerInput &)> setup;
    std::vector<SDL_Event> events;
    // down is the held state after the last event; pressed records any press during the sequence,
    // so a key pressed then released appears only in pressed.
    std::set<SlotKey> down;
    std::set<SlotKey> pressed;
};

// SDLK_a is among slot 1's default game keys (the names test lists A, D, W, S), which is why the
// overlap cases below move slot 1's Left to F1.
const SDLKey KEY_A = SDLK_a;

// Each case is a fresh input: defaults, the case's setup, its events in order, then a check of
// every slot's key states.
TEST(InputDecoding, EventsBecomeKeyStates)
{
    // For cases that need only the default bindings.
    auto nothing = [](CPlayerInput &) {};
    const std::vector<DecodeCase> cases = {
        // Keyboard.
        {"arrow key presses slot 0's Right", keyset_game, nothing, {KeyDown(SDLK_RIGHT)},
         {{0, gamekey_right}}, {{0, gamekey_right}}},
        {"key up releases but keeps this frame's press", keyset_game, nothing,
         {KeyDown(SDLK_RIGHT), KeyUp(SDLK_RIGHT)}, {}, {{0, gamekey_right}}},
        {"slot 1's letter goes to slot 1 only", keyset_game, nothing, {KeyDown(SDLK_w)},
         {{1, gamekey_jump}}, {{1, gamekey_jump}}},
        {"menu set decodes menu codes", keyset_menu, nothing, {KeyDown(SDLK_SPACE)},
         {{0, menukey_random}}, {{0, menukey_random}}},
        {"unbound key changes nothing", keyset_game, nothing, {KeyDown(SDLK_F5)}, {}, {}},
        {"same key on Jump and Use Item: only the lower index", keyset_game,
         [](CPlayerInput &) { Keys(1, KEYBOARD, keyset_game)[gamekey_useitem] = SDLK_w; },
         {KeyDown(SDLK_w)}, {{1, gamekey_jump}}, {{1, gamekey_jump}}},
        {"overlap, both human: only slot 0", keyset_game,
         [](CPlayerInput &) {
             // Slots 0 and 2 both bind KEY_A to Left; the expected states show that the lowest
             // slot takes the event and later slots never see it.
             Keys(0, KEYBOARD, keyset_game)[gamekey_left] = KEY_A;
             Keys(2, KEYBOARD, keyset_game)[gamekey_left] = KEY_A;
             // With slot 1's Left on F1, the expected states involve only slots 0 and 2.
             Keys(1, KEYBOARD, keyset_game)[gamekey_left] = SDLK_F1;
         },
         {KeyDown(KEY_A)}, {{0, gamekey_left}}, {{0, gamekey_left}}},
        {"overlap, slot 0 not playing: nobody moves", keyset_game,
         [](CPlayerInput &) {
             // Same overlap as above.
             Keys(0, KEYBOARD, keyset_game)[gamekey_left] = KEY_A;
             Keys(2, KEYBOARD, keyset_game)[gamekey_left] = KEY_A;
             Keys(1, KEYBOARD, keyset_game)[gamekey_left] = SDLK_F1;
             // Slot 0 still claims the key although it is not playing, so slot 2 gets nothing
             // either.
             game_values.playerControl[0] = playercontrol_none;
         },
         {KeyDown(KEY_A)}, {}, {}},
        {"overlap, release goes to slot 0 only", keyset_game,
         [](CPlayerInput &input) {
             // Same overlap as above.
             Keys(0, KEYBOARD, keyset_game)[gamekey_left] = KEY_A;
             Keys(2, KEYBOARD, keyset_game)[gamekey_left] = KEY_A;
             Keys(1, KEYBOARD, keyset_game)[gamekey_left] = SDLK_F1;
             // Slot 2 starts held; the key-up also goes to slot 0, so slot 2 ends still down.
             input.outputControls[2].keys[gamekey_left].down = true;
         },
         {KeyDown(KEY_A), KeyUp(KEY_A)}, {{2, gamekey_left}}, {{0, gamekey_left}}},
        {"menu set, slot 0 on a joystick: keyboard still drives slot 0", keyset_menu,
         [](CPlayerInput &input) {
             // Slot 0 moves to joystick 0, yet in the menu set its keyboard keys still decode.
             UseJoystick(input, 0, 0);
             // Slot 1's menu Up now shares SDLK_UP with slot 0; only slot 0 reacts.
             Keys(1, KEYBOARD, keyset_menu)[menukey_up] = SDLK_UP;
         },
         {KeyDown(SDLK_UP), KeyDown(SDLK_RETURN)}, {{0, menukey_up}, {0, menukey_select}},
         {{0, menukey_up}, {0, menukey_select}}},
        {"game set, slot 0 on a joystick: its arrows are dead", keyset_game,
         [](CPlayerInput &input) { UseJoystick(input, 0, 0); }, {KeyDown(SDLK_UP)}, {}, {}},

        // Mouse.
        {"motion left by one pixel", keyset_game,
         [](CPlayerInput &) { Keys(0, KEYBOARD, keyset_game)[gamekey_left] = MOUSE_LEFT; },
         {Motion(-1, 0)}, {{0, gamekey_left}}, {{0, gamekey_left}}},
        {"motion up by five pixels is not enough and releases directions", keyset_game,
         [](CPlayerInput &input) {
             // Jump on mouse up and Left on mouse left, with Left preset as held.
             Keys(0, KEYBOARD, keyset_game)[gamekey_jump] = MOUSE_UP;
             Keys(0, KEYBOARD, keyset_game)[gamekey_left] = MOUSE_LEFT;
             // A 5-pixel upward motion neither reaches the up threshold nor moves left, so it
             // releases the held Left and presses nothing.
             input.outputControls[0].keys[gamekey_left].down = true;
         },
         {Motion(0, -5)}, {}, {}},
        {"motion up by six pixels", keyset_game,
         [](CPlayerInput &) { Keys(0, KEYBOARD, keyset_game)[gamekey_jump] = MOUSE_UP; },
         {Motion(0, -6)}, {{0, gamekey_jump}}, {{0, gamekey_jump}}},
        {"motion down needs six pixels too", keyset_game,
         [](CPlayerInput &) { Keys(0, KEYBOARD, keyset_game)[gamekey_down] = MOUSE_DOWN; },
         {Motion(0, 5), Motion(3, 6)}, {{0, gamekey_down}}, {{0, gamekey_down}}},
        {"one motion presses one key; later keys keep their state", keyset_game,
         [](CPlayerInput &) {
             // Index 0 gets mouse up and index 2 gets mouse left.
             Keys(0, KEYBOARD, keyset_game)[0] = MOUSE_UP;
             // Motion(-1, 0) presses index 2. Motion(-6, -6) reaches index 0 first, presses it and
             // stops, so index 2 is not re-judged and stays down.
             Keys(0, KEYBOARD, keyset_game)[2] = MOUSE_LEFT;
         },
         {Motion(-1, 0), Motion(-6, -6)}, {{0, 0}, {0, 2}}, {{0, 0}, {0, 2}}},
        {"motion is taken by the first slot that reaches a key", keyset_game,
         [](CPlayerInput &) {
             // Both slots bind MOUSE_RIGHT; as with keys, slot 0 takes the motion and slot 1 stays
             // untouched.
             Keys(0, KEYBOARD, keyset_game)[gamekey_right] = MOUSE_RIGHT;
             Keys(1, KEYBOARD, keyset_game)[gamekey_right] = MOUSE_RIGHT;
         },
         {Motion(4, 0)}, {{0, gamekey_right}}, {{0, gamekey_right}}},
        {"wheel up stays down after its button-up and any motion", keyset_game,
         [](CPlayerInput &) { Keys(0, KEYBOARD, keyset_game)[gamekey_useitem] = MOUSE_WHEEL_UP; },
         {MouseButton(true, SDL_BUTTON_WHEELUP), MouseButton(false, SDL_BUTTON_WHEELUP), Motion(2, 0)},
         {{0, gamekey_useitem}}, {{0, gamekey_useitem}}},
        {"left mouse button down and up", keyset_game,
         [](CPlayerInput &) { Keys(0, KEYBOARD, keyset_game)[gamekey_turbo] = MOUSE_BUTTON_START + SDL_BUTTON_LEFT; },
         {MouseButton(true, SDL_BUTTON_LEFT), MouseButton(false, SDL_BUTTON_LEFT)}, {}, {{0, gamekey_turbo}}},
        {"motion with the left button held presses it", keyset_game,
         [](CPlayerInput &) { Keys(0, KEYBOARD, keyset_game)[gamekey_turbo] = MOUSE_BUTTON_START + SDL_BUTTON_LEFT; },
         {Motion(0, 0, SDL_BUTTON(SDL_BUTTON_LEFT))}, {{0, gamekey_turbo}}, {{0, gamekey_turbo}}},
        {"motion with the button up releases it", keyset_game,
         [](CPlayerInput &) { Keys(0, KEYBOARD, keyset_game)[gamekey_turbo] = MOUSE_BUTTON_START + SDL_BUTTON_LEFT; },
         {Motion(0, 0, SDL_BUTTON(SDL_BUTTON_LEFT)), Motion(0, 0, 0)}, {}, {{0, gamekey_turbo}}},

        // Joystick.
        {"stick left on the slot's joystick", keyset_game,
         [](CPlayerInput &input) { UseJoystick(input, 1, 0); },
         {Axis(0, 0, -16385)}, {{1, gamekey_left}}, {{1, gamekey_left}}},
        {"axis at the threshold releases both directions", keyset_game,
         [](CPlayerInput &input) {
             // Both horizontal keys of slot 1 start held.
             UseJoystick(input, 1, 0);
             input.outputControls[1].keys[gamekey_left].down = true;
             // A value of exactly -16384 does not count as left, so both directions are released;
             // -16385 in the case above does.
             input.outputControls[1].keys[gamekey_right].down = true;
         },
         {Axis(0, 0, -16384)}, {}, {}},
        {"axis past the threshold presses one side and releases the other", keyset_game,
         [](CPlayerInput &input) {
             // Left starts held; a positive axis past the threshold presses Right and releases
             // Left.
             UseJoystick(input, 1, 0);
             input.outputControls[1].keys[gamekey_left].down = true;
         },
         {Axis(0, 0, 16385)}, {{1, gamekey_right}}, {{1, gamekey_right}}},
        {"axis 1 positive is stick down", keyset_game, [](CPlayerInput &input) { UseJoystick(input, 1, 0); },
         {Axis(0, 1, 30000)}, {{1, gamekey_down}}, {{1, gamekey_down}}},
        {"menu set: axis 1 negative is Up", keyset_menu, [](CPlayerInput &input) { UseJoystick(input, 1, 0); },
         {Axis(0, 1, -30000)}, {{1, menukey_up}}, {{1, menukey_up}}},
        {"second stick axes", keyset_game,
         [](CPlayerInput &input) {
             // Axes 2 and 3 drive the second stick codes.
             UseJoystick(input, 1, 0);
             Keys(1, JOYSTICK, keyset_game)[gamekey_turbo] = JOY_STICK_2_LEFT;
             // Both axes get -20000, so both bound keys press.
             Keys(1, JOYSTICK, keyset_game)[gamekey_useitem] = JOY_STICK_2_UP;
         },
         {Axis(0, 2, -20000), Axis(0, 3, -20000)}, {{1, gamekey_turbo}, {1, gamekey_useitem}},
         {{1, gamekey_turbo}, {1, gamekey_useitem}}},
        {"axis 4, a ball and another joystick change nothing", keyset_game,
         [](CPlayerInput &input) { UseJoystick(input, 1, 0); },
         {Axis(0, 4, -30000), Ball(0), Axis(1, 0, -30000), Hat(1, SDL_HAT_UP), JoyButton(true, 1, 0)}, {}, {}},
        {"both slots on one joystick follow the stick; a button goes to the first", keyset_game,
         [](CPlayerInput &input) {
             // Both slots answer to joystick 0. The axis reaches both, but the button reaches only
             // slot 1, the first in order.
             UseJoystick(input, 1, 0);
             UseJoystick(input, 2, 0);
         },
         {Axis(0, 0, -30000), JoyButton(true, 0, 0)}, {{1, gamekey_left}, {2, gamekey_left}, {1, gamekey_jump}},
         {{1, gamekey_left}, {2, gamekey_left}, {1, gamekey_jump}}},
        {"joystick button down and up", keyset_game, [](CPlayerInput &input) { UseJoystick(input, 3, 2); },
         {JoyButton(true, 2, 4), JoyButton(false, 2, 4)}, {}, {{3, gamekey_exit}}},
        {"every key holding a stick code follows it", keyset_game,
         [](CPlayerInput &input) {
             // Jump and Turbo both hold JOY_STICK_1_UP. Unlike keys and buttons, every key with
             // the stick code follows the axis, not just the first.
             UseJoystick(input, 1, 0);
             Keys(1, JOYSTICK, keyset_game)[gamekey_jump] = JOY_STICK_1_UP;
             Keys(1, JOYSTICK, keyset_game)[gamekey_turbo] = JOY_STICK_1_UP;
         },
         {Axis(0, 1, -30000)}, {{1, gamekey_jump}, {1, gamekey_turbo}}, {{1, gamekey_jump}, {1, gamekey_turbo}}},
        {"hat diagonal presses two keys", keyset_menu,
         [](CPlayerInput &input) {
             // All four hat directions are bound in the menu set of slot 1's joystick
             // configuration.
             UseJoystick(input, 1, 0);
             int16_t *menu = Keys(1, JOYSTICK, keyset_menu);
             menu[menukey_up] = JOY_HAT_UP;
             menu[menukey_down] = JOY_HAT_DOWN;
             menu[menukey_left] = JOY_HAT_LEFT;
             // Hat LEFT presses Left. RIGHTUP then releases Left and presses Up and Right, so Left
             // shows only in pressed.
             menu[menukey_right] = JOY_HAT_RIGHT;
         },
         {Hat(0, SDL_HAT_LEFT), Hat(0, SDL_HAT_RIGHTUP)}, {{1, menukey_up}, {1, menukey_right}},
         {{1, menukey_up}, {1, menukey_right}, {1, menukey_left}}},

        // Bot slots keep Pause and Exit from their device.
        {"bot slot: movement skipped, Pause and Exit follow the joystick", keyset_game,
         [](CPlayerInput &input) {
             // Slot 1 is a bot on joystick 0. The axis and button 0 (Jump) are skipped, while
             // buttons 3 and 4 still set Pause and Exit.
             UseJoystick(input, 1, 0);
             game_values.playerControl[1] = playercontrol_bot;
         },
         {Axis(0, 0, -30000), JoyButton(true, 0, 0), JoyButton(true, 0, 3), JoyButton(true, 0, 4)},
         {{1, gamekey_pause}, {1, gamekey_exit}}, {{1, gamekey_pause}, {1, gamekey_exit}}},
        {"bot slot: a skipped key still takes the event", keyset_game,
         [](CPlayerInput &) {
             // Same overlap as in the human cases, with slot 0 a bot.
             Keys(0, KEYBOARD, keyset_game)[gamekey_left] = KEY_A;
             Keys(2, KEYBOARD, keyset_game)[gamekey_left] = KEY_A;
             Keys(1, KEYBOARD, keyset_game)[gamekey_left] = SDLK_F1;
             // Slot 0 takes KEY_A and drops it as a bot, so slot 2 gets nothing; Escape still sets
             // slot 0's Exit.
             game_values.playerControl[0] = playercontrol_bot;
         },
         {KeyDown(KEY_A), KeyDown(SDLK_ESCAPE)}, {{0, gamekey_exit}}, {{0, gamekey_exit}}},
        {"bot slot: menu keys are never shielded", keyset_menu,
         [](CPlayerInput &) { game_values.playerControl[0] = playercontrol_none; },
         {KeyDown(SDLK_LEFT)}, {{0, menukey_left}}, {{0, menukey_left}}},
    };

    // A new CPlayerInput per case, with DefaultSetup undoing the global edits of the previous
    // case.
    for (const DecodeCase &c : cases) {
        CPlayerInput input;
        DefaultSetup(input);
        c.setup(input);
        for (const SDL_Event &e : c.events)
            input.Update(e, c.keySet);
        ExpectKeys(input, c.down, c.pressed, c.name);
    }
}

// Key repeat must not produce a second press.
TEST(InputDecoding, HeldKeyIsNotPressedAgain)
{
    CPlayerInput input;
    DefaultSetup(input);
    input.Update(KeyDown(SDLK_LEFT), keyset_game);
    // Clears pressed but leaves down set, which is what makes the repeat below a held key.
    input.ClearPressedKeys(keyset_game);
    // Key repeat: a second key-down of a held key.
    input.Update(KeyDown(SDLK_LEFT), keyset_game);
    EXPECT_TRUE(input.outputControls[0].keys[gamekey_left].down);
    EXPECT_FALSE(input.outputControls[0].keys[gamekey_left].pressed);
}

// lastKey records the most recent key-down for anything that wants a raw key.
TEST(InputDecoding, LastKey)
{
    CPlayerInput input;
    DefaultSetup(input);

    // Any key-down sets it, bound or not, and the frame start clears it.
    input.Update(KeyDown(SDLK_F5), keyset_game);
    EXPECT_EQ(input.lastKey, SDLK_F5);
    input.Update(KeyUp(SDLK_F5), keyset_game);
    EXPECT_EQ(input.lastKey, SDLK_F5);
    // The frame-start clear resets lastKey as well as the pressed flags.
    input.ClearPressedKeys(keyset_game);
    EXPECT_EQ(input.lastKey, 0);

    // With every slot on a joystick only the menu set still sees keys.
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        UseJoystick(input, p, p);
    // With every slot on a joystick, the game set ignores the keyboard entirely, even for lastKey.
    input.Update(KeyDown(SDLK_F5), keyset_game);
    EXPECT_EQ(input.lastKey, 0);
    // The menu set still reads the keyboard, so lastKey is recorded.
    input.Update(KeyDown(SDLK_F6), keyset_menu);
    EXPECT_EQ(input.lastKey, SDLK_F6);
}

// Key-set values other than the two real sets must be dropped without touching any state.
TEST(InputDecoding, InvalidKeySetIsIgnored)
{
    CPlayerInput input;
    DefaultSetup(input);
    input.Update(KeyDown(SDLK_LEFT), 2);
    input.Update(KeyDown(SDLK_LEFT), -1);
    ExpectKeys(input, {}, {}, "invalid key set");
}

// ---- frame-start clearing and mouse use ----

TEST(InputState, CheckIfMouseUsedLooksAtActiveConfigurations)
{
    // Each case gives a binding change and whether CheckIfMouseUsed should then report mouse use.
    struct Case {
        const char *name;
        std::function<void(CPlayerInput &)> setup;
        bool expected;
    } cases[] = {
        {"defaults", [](CPlayerInput &) {}, false},
        {"left and right buttons are released by their own events",
         [](CPlayerInput &) {
             // Left and right buttons and code 333 (Mouse Button 4 in the name table) do not make
             // mouseUsed true; only codes that no event of their own releases do.
             Keys(0, KEYBOARD, keyset_game)[0] = MOUSE_BUTTON_START + SDL_BUTTON_LEFT;
             Keys(0, KEYBOARD, keyset_menu)[0] = MOUSE_BUTTON_START + SDL_BUTTON_RIGHT;
             Keys(1, KEYBOARD, keyset_game)[0] = 333;
         },
         false},
        {"wheel in slot 3's menu keys", [](CPlayerInput &) { Keys(3, KEYBOARD, keyset_menu)[7] = MOUSE_WHEEL_DOWN; }, true},
        {"direction in slot 2's game keys", [](CPlayerInput &) { Keys(2, KEYBOARD, keyset_game)[4] = MOUSE_RIGHT; }, true},
        {"mouse in an inactive keyboard configuration",
         [](CPlayerInput &input) {
             // A mouse code in the keyboard configuration of a slot moved to its joystick is
             // ignored, since only the configuration inputConfig points at is scanned.
             Keys(1, KEYBOARD, keyset_game)[0] = MOUSE_UP;
             UseJoystick(input, 1, 0);
         },
         false},
    };
    for (const Case &c : cases) {
        CPlayerInput input;
        DefaultSetup(input);
        // Starts at the opposite of the expected value, so the check must actively write mouseUsed
        // rather than keep it.
        input.mouseUsed = !c.expected;
        c.setup(input);
        input.CheckIfMouseUsed();
        EXPECT_EQ(input.mouseUsed, c.expected) << c.name;
    }
}

// Releasing transient mouse codes depends on mouseUsed, so CheckIfMouseUsed runs first.
TEST(InputState, ClearPressedKeysReleasesTransientMouseCodesOfItsSetOnly)
{
    CPlayerInput input;
    DefaultSetup(input);
    int16_t *game = Keys(0, KEYBOARD, keyset_game);
    int16_t *menu = Keys(0, KEYBOARD, keyset_menu);
    game[gamekey_useitem] = MOUSE_WHEEL_UP; // menu code at index 5: Escape
    menu[menukey_up] = MOUSE_UP;            // game code at index 0: Left arrow
    input.CheckIfMouseUsed();
    ASSERT_TRUE(input.mouseUsed);

    // Every key of slot 0 starts held and pressed.
    for (int k = 0; k < NUM_KEYS; k++)
        input.outputControls[0].keys[k] = {true, true};

    // Clearing the menu set clears all pressed flags but releases only keys whose menu binding is
    // a transient mouse code, here menukey_up.
    input.ClearPressedKeys(keyset_menu);
    for (int k = 0; k < NUM_KEYS; k++) {
        EXPECT_FALSE(input.outputControls[0].keys[k].pressed) << k;
        EXPECT_EQ(input.outputControls[0].keys[k].down, k != menukey_up) << k;
    }

    // Only the game-set clear releases the wheel bound to Use Item.
    input.ClearPressedKeys(keyset_game);
    EXPECT_FALSE(input.outputControls[0].keys[gamekey_useitem].down);
}

// Without a CheckIfMouseUsed call, mouseUsed stays false from DefaultSetup.
TEST(InputState, WithoutMouseUseTransientCodesStayDown)
{
    CPlayerInput input;
    DefaultSetup(input);
    Keys(0, KEYBOARD, keyset_game)[gamekey_useitem] = MOUSE_WHEEL_UP;
    // mouseUsed not recomputed: as after a device switch.
    input.Update(MouseButton(true, SDL_BUTTON_WHEELUP), keyset_game);
    // With mouseUsed false, the clear leaves the wheel key down; only ResetKeys releases it.
    input.ClearPressedKeys(keyset_game);
    EXPECT_TRUE(input.outputControls[0].keys[gamekey_useitem].down);
    input.ResetKeys();
    EXPECT_FALSE(input.outputControls[0].keys[gamekey_useitem].down);
}

// ResetKeys clears key states and lastKey but leaves mouseUsed and the inputConfig pointers alone.
TEST(InputState, ResetKeysKeepsMouseUseAndPointers)
{
    CPlayerInput input;
    DefaultSetup(input);
    input.mouseUsed = true;
    input.Update(KeyDown(SDLK_LEFT), keyset_game);
    input.Update(KeyDown(SDLK_w), keyset_game);
    input.ResetKeys();
    ExpectKeys(input, {}, {}, "after ResetKeys");
    EXPECT_EQ(input.lastKey, 0);
    EXPECT_TRUE(input.mouseUsed);
    EXPECT_EQ(input.inputConfig[2], &game_values.inputConfigurations[2][KEYBOARD]);
}

// ---- default keys and names ----

std::vector<std::string> Names(const int16_t *codes, const char *(*name)(int))
{
    // Maps each of the NUM_KEYS codes of one binding row through the given name function.
    std::vector<std::string> out;
    for (int k = 0; k < NUM_KEYS; k++)
        out.push_back(name(codes[k]));
    return out;
}

using Strings = std::vector<std::string>;

// Slots 1 to 3 bind only six keyboard game keys; their last two hold a code that names as
// "Unknown".
TEST(DefaultKeys, BindingsShowTheirNames)
{
    EXPECT_EQ(Names(controlkeys[KEYBOARD][keyset_game][0], KeyName),
              (Strings{"Left", "Right", "Up", "Down", "Right Control", "Right Shift", "Return", "Escape"}));
    EXPECT_EQ(Names(controlkeys[KEYBOARD][keyset_menu][0], KeyName),
              (Strings{"Up", "Down", "Left", "Right", "Return", "Escape", "Space Bar", "Left Shift"}));
    EXPECT_EQ(Names(controlkeys[KEYBOARD][keyset_game][1], KeyName),
              (Strings{"A", "D", "W", "S", "E", "Q", "Unknown", "Unknown"}));
    EXPECT_EQ(Names(controlkeys[KEYBOARD][keyset_game][2], KeyName),
              (Strings{"G", "J", "Y", "H", "U", "T", "Unknown", "Unknown"}));
    EXPECT_EQ(Names(controlkeys[KEYBOARD][keyset_menu][3], KeyName),
              (Strings{"P", ";", "L", "'", "[", "O", "Unknown", "Unknown"}));
    // Every slot has the same default joystick keys. Button n here is joystick button n-1, so the
    // Exit key, the last one, is button 4.
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        EXPECT_EQ(Names(controlkeys[JOYSTICK][keyset_game][p], JoyName),
                  (Strings{"Joystick Left", "Joystick Right", "Button 1", "Joystick Down", "Button 2", "Button 3",
                           "Button 4", "Button 5"}));
        EXPECT_EQ(Names(controlkeys[JOYSTICK][keyset_menu][p], JoyName),
                  (Strings{"Joystick Up", "Joystick Down", "Joystick Left", "Joystick Right", "Button 1",
                           "Button 2", "Button 3", "Button 4"}));
    }
    // The menu key sets of slots 1..3 mirror their game keys.
    for (int p = 1; p < NUM_PLAYER_SLOTS; p++) {
        const int16_t *game = controlkeys[KEYBOARD][keyset_game][p];
        const int16_t *menu = controlkeys[KEYBOARD][keyset_menu][p];
        EXPECT_EQ(menu[menukey_up], game[gamekey_jump]) << p;
        EXPECT_EQ(menu[menukey_down], game[gamekey_down]) << p;
        EXPECT_EQ(menu[menukey_left], game[gamekey_left]) << p;
        EXPECT_EQ(menu[menukey_right], game[gamekey_right]) << p;
        EXPECT_EQ(menu[menukey_select], game[gamekey_turbo]) << p;
        EXPECT_EQ(menu[menukey_cancel], game[gamekey_useitem]) << p;
    }
}

TEST(KeyNames, TablesAndBoundedLookups)
{
    // An empty name means a code inside the table that has no name. Codes outside the table,
    // including negatives and 340 upward, give "Unknown".
    struct Case { int code; const char *name; } keys[] = {
        {0, "Unknown"}, {7, ""}, {8, "Backspace"}, {19, "Pause"}, {27, "Escape"}, {32, "Space Bar"},
        {33, "!"}, {37, ""}, {48, "0"}, {64, "@"}, {65, ""}, {90, ""}, {91, "["}, {92, "\\"}, {96, "`"},
        {97, "A"}, {122, "Z"}, {123, ""}, {127, "Delete"}, {159, ""}, {160, "World 0"}, {255, "World 95"},
        {256, "Keypad 0"}, {265, "Keypad 9"}, {266, "Keypad ."}, {271, "Keypad Enter"}, {272, "Keypad ="},
        {276, "Left"}, {281, "Page Down"}, {282, "F1"}, {296, "F15"}, {297, ""}, {299, ""},
        {300, "Num Lock"}, {311, "Left Super"}, {322, "Undo"}, {323, "Mouse Up"}, {326, "Mouse Right"},
        {327, "Mouse Button 1"}, {328, "Left Mouse Button"}, {329, "Center Mouse Button"},
        {330, "Right Mouse Button"}, {331, "Mouse Scroll Up"}, {332, "Mouse Scroll Down"},
        {333, "Mouse Button 4"}, {339, "Mouse Button 10"},
        {-1, "Unknown"}, {340, "Unknown"}, {32767, "Unknown"}, {-32768, "Unknown"},
    };
    for (const Case &c : keys)
        EXPECT_STREQ(KeyName(c.code), c.name) << c.code;

    // JoyName codes run stick 1 (0 to 3), stick 2 (4 to 7), pad (8 to 11), then buttons from 12;
    // 30 and -1 fall outside.
    Case joys[] = {
        {0, "Joystick Up"}, {3, "Joystick Right"}, {4, "Stick 2 Up"}, {7, "Stick 2 Right"}, {8, "Pad Up"},
        {11, "Pad Right"}, {12, "Button 1"}, {29, "Button 18"}, {30, "Unknown"}, {-1, "Unknown"},
    };
    for (const Case &c : joys)
        EXPECT_STREQ(JoyName(c.code), c.name) << c.code;

    EXPECT_STREQ(GameInputName(gamekey_useitem), "Use Item");
    EXPECT_STREQ(GameInputName(gamekey_exit), "Exit");
    EXPECT_STREQ(MenuInputName(menukey_fastmap), "Fast Map");
    EXPECT_STREQ(MenuInputName(menukey_up), "Up");
    EXPECT_STREQ(GameInputName(8), "Unknown");
    EXPECT_STREQ(MenuInputName(-1), "Unknown");

    // Every entry is a real string.
    for (const char *name : Keynames)
        ASSERT_NE(name, nullptr);
}

// ---- joysticks ----

// A machine with three joysticks, the middle one refusing to open. The
// handles are only compared, never used.
char g_fakeJoystickHandles[3];

// Injected as the joystick count, so the test needs no real joysticks.
int ThreeJoysticks()
{
    return 3;
}

// Returns a distinct fake handle per index, except index 1, which fails like a joystick that
// cannot be opened.
SDL_Joystick *OpenFakeJoystick(int index)
{
    if (index == 1)
        return nullptr;
    return reinterpret_cast<SDL_Joystick *>(&g_fakeJoystickHandles[index]);
}

int NoJoystickCount()
{
    return -1; // SDL's answer when its joystick layer failed
}

// OpenJoysticks asks the injected source for the count and opens each index, storing the handles
// in the global joysticks array.
TEST(Joysticks, OneLinePerJoystickFound)
{
    SetJoystickSource(ThreeJoysticks, OpenFakeJoystick);
    testing::internal::CaptureStdout();
    OpenJoysticks();
    const std::string out = testing::internal::GetCapturedStdout();

    // A line is printed for index 1 too, although its open failed.
    EXPECT_EQ(out, "Opened joystick 0 of 3\nOpened joystick 1 of 3\nOpened joystick 2 of 3\n");
    EXPECT_EQ(joystickcount, 3);
    ASSERT_NE(joysticks, nullptr);
    EXPECT_EQ(joysticks[0], OpenFakeJoystick(0));
    // The failed open keeps its place as null, so joystick indexes still match the array.
    EXPECT_EQ(joysticks[1], nullptr); // kept, silently
    EXPECT_EQ(joysticks[2], OpenFakeJoystick(2));
    // Opening also turns on SDL joystick event delivery.
    EXPECT_EQ(SDL_JoystickEventState(SDL_QUERY), SDL_ENABLE);
    // The array is allocated with new[] and is released here, since nothing else in this test
    // frees it.
    delete[] joysticks;
    joysticks = nullptr;

    // A failed count is no joystick: no line, an empty list.
    SetJoystickSource(NoJoystickCount, OpenFakeJoystick);
    testing::internal::CaptureStdout();
    OpenJoysticks();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(joystickcount, 0);
    delete[] joysticks;
    joysticks = nullptr;

    // Removes the injected source so later tests do not call the fakes.
    SetJoystickSource(nullptr, nullptr);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

} // namespace
