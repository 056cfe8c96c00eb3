/*
 * Turns raw SDL events into binding codes for one key slot and writes them into the slot keyTarget
 * points at. SendInput reads events itself with SDL_WaitEvent instead of using the menu's input.
 * It feeds each event to game_values.playerInput so that state stays current, and stops at the
 * first event Decode reads as a code, a cancel or a quit. SetKey then keeps the bindings of one
 * device free of duplicates by swapping.
 */
#include "ui/mi_inputcontrolfield.h"

#include <cstdlib>

#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/input.h"
#include "engine/keynames.h"
#include "ui/menustrip.h"
#include "ui/mi_selectfield.h"

namespace {

// Stick axes in SDL order, with the codes of their two directions.
struct AxisCodes {
    int16_t negative, positive;
};
// Indexed by SDL axis number; DecodeJoystick ignores axes past the fourth.
const AxisCodes AXIS_CODES[] = {
    {JOY_STICK_1_LEFT, JOY_STICK_1_RIGHT},
    {JOY_STICK_1_UP, JOY_STICK_1_DOWN},
    {JOY_STICK_2_LEFT, JOY_STICK_2_RIGHT},
    {JOY_STICK_2_UP, JOY_STICK_2_DOWN},
};
constexpr unsigned NUM_AXES = sizeof(AXIS_CODES) / sizeof(AXIS_CODES[0]);

constexpr int16_t VALUE_MARGIN = 8;
constexpr int16_t TITLE_MARGIN = 8;

CapturedInput Code(int code)
{
    return CapturedInput{CapturedInput::code, static_cast<int16_t>(code)};
}

const CapturedInput NOTHING = {CapturedInput::none, 0};

CapturedInput DecodeKeyboard(const SDL_Event &event)
{
    switch (event.type) {
    // On the keyboard no key cancels: Escape is bound like any other key.
    case SDL_KEYDOWN:
        return Code(event.key.keysym.sym);
    case SDL_MOUSEMOTION: {
        const int dx = event.motion.xrel, dy = event.motion.yrel;
        // The larger movement wins; ties, including zero motion on both axes, give a vertical
        // direction, which is MOUSE_DOWN when dy is not negative.
        if (std::abs(dx) > std::abs(dy))
            return Code(dx < 0 ? MOUSE_LEFT : MOUSE_RIGHT);
        return Code(dy < 0 ? MOUSE_UP : MOUSE_DOWN);
    }
    case SDL_MOUSEBUTTONDOWN:
        return Code(MOUSE_BUTTON_START + event.button.button);
    default:
        return NOTHING;
    }
}

CapturedInput DecodeJoystick(const SDL_Event &event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        // Only Escape on the keyboard leaves a joystick key unchanged.
        return event.key.keysym.sym == SDLK_ESCAPE ? CapturedInput{CapturedInput::cancel, 0} : NOTHING;
    case SDL_JOYAXISMOTION:
        if (event.jaxis.axis >= NUM_AXES)
            return NOTHING;
        // Values within JOY_AXIS_THRESHOLD of the centre read as nothing, so a stick at rest does
        // not bind.
        if (event.jaxis.value < -JOY_AXIS_THRESHOLD)
            return Code(AXIS_CODES[event.jaxis.axis].negative);
        if (event.jaxis.value > JOY_AXIS_THRESHOLD)
            return Code(AXIS_CODES[event.jaxis.axis].positive);
        return NOTHING;
    case SDL_JOYHATMOTION:
        // Directions are tested in the order up, down, left, right, so a diagonal such as up-left
        // binds the up code.
        if (event.jhat.value & SDL_HAT_UP)
            return Code(JOY_HAT_UP);
        if (event.jhat.value & SDL_HAT_DOWN)
            return Code(JOY_HAT_DOWN);
        if (event.jhat.value & SDL_HAT_LEFT)
            return Code(JOY_HAT_LEFT);
        if (event.jhat.value & SDL_HAT_RIGHT)
            return Code(JOY_HAT_RIGHT);
        return NOTHING;
    case SDL_JOYBUTTONDOWN:
        return Code(JOY_BUTTON_START + event.jbutton.button);
    default:
        return NOTHING;
    }
}

} // namespace

MI_InputControlField::MI_InputControlField(gfxSprite *fieldSprite, int16_t x, int16_t y, const char *fieldTitle,
                                           int16_t fieldWidth, int16_t indent)
    : UI_Control(x, y), sprite(fieldSprite), title(fieldTitle), width(fieldWidth), valueIndent(indent),
      device(inputdevice_keyboard), keyTarget(nullptr), keySet(keyset_game), keyIndex(0), playerID(0)
{
}

MenuCodeEnum MI_InputControlField::Modify(bool modify)
{
    isModifying = modify;
    return menucode_modify_accepted;
}

CapturedInput MI_InputControlField::Decode(const SDL_Event &event, int16_t fieldDevice)
{
    // Closing the window must not be swallowed by a capture: it ends the
    // capture like a cancel, and the menu loop then sees the request.
    if (event.type == SDL_QUIT)
        return CapturedInput{CapturedInput::quit, 0};
    return fieldDevice == inputdevice_keyboard ? DecodeKeyboard(event) : DecodeJoystick(event);
}

MenuCodeEnum MI_InputControlField::SendInput(CPlayerInput *)
{
    CPlayerInput &input = game_values.playerInput;
    CapturedInput captured = NOTHING;
    SDL_Event event;
    while (captured.kind == CapturedInput::none) {
        if (!SDL_WaitEvent(&event)) {
            // The event system is gone: nothing can arrive any more.
            captured.kind = CapturedInput::cancel;
            break;
        }
        // Each event passes through the menu key set so the player input state follows what
        // happened during the wait; ResetKeys below then clears it, so the press that was just
        // bound is not read again as menu input.
        input.Update(event, keyset_menu);
        captured = Decode(event, device);
    }

    if (captured.kind == CapturedInput::code)
        SetKey(keyTarget, captured.keyCode, device);
    else if (captured.kind == CapturedInput::quit)
        SDL_PushEvent(&event);

    input.CheckIfMouseUsed();
    input.ResetKeys();
    isModifying = false;
    return menucode_control_done;
}

void MI_InputControlField::SetKey(int16_t *target, int16_t newKey, int16_t keyDevice)
{
    if (!target)
        return;
    CPlayerInput &input = game_values.playerInput;
    // Example: player 1 binds A while player 2, on the same device, holds A in the same set;
    // player 2's slot then takes player 1's previous key, and player 1's slot takes A. The field's
    // own slot, found by playerID and keyIndex, is skipped.
    for (int q = 0; q < NUM_PLAYER_SLOTS; q++) {
        InputConfiguration *config = input.inputConfig[q];
        // Only configurations in use on keyDevice take part in the swap.
        if (!config || config->device != keyDevice)
            continue;
        for (int i = 0; i < NUM_KEYS; i++) {
            if (q == playerID && i == keyIndex)
                continue;
            int16_t &slot = config->keys[keySet][i];
            if (slot == newKey) {
                slot = *target;
                *target = newKey;
                return;
            }
        }
    }
    *target = newKey;
}

void MI_InputControlField::Draw()
{
    if (!isVisible)
        return;

    const int16_t row = StripRow(isSelected, 0);
    const int16_t rightWidth = static_cast<int16_t>(width - valueIndent - FIELD_DIVIDER_HALF);
    // The strip is split at valueIndent, and a divider cell of FIELD_DIVIDER_SIZE is drawn over
    // the seam.
    DrawStrip(*sprite, posX, posY, static_cast<int16_t>(valueIndent - FIELD_DIVIDER_HALF),
              static_cast<int16_t>(posX + valueIndent + FIELD_DIVIDER_HALF), rightWidth, row);
    sprite->draw(static_cast<int16_t>(posX + valueIndent - FIELD_DIVIDER_HALF), posY, 0,
                 isSelected ? FIELD_DIVIDER_SELECTED_SRC_Y : FIELD_DIVIDER_SRC_Y, FIELD_DIVIDER_SIZE,
                 FIELD_DIVIDER_SIZE);

    menu_font_large.drawChopRight(posX + MENU_TEXT_INSET_X, posY + MENU_TEXT_INSET_Y, valueIndent - TITLE_MARGIN,
                                  title ? title : "");

    const char *value = "Unassigned";
    // While the field is armed the value reads "(Press Button)"; otherwise keyboard codes are
    // named by KeyName and codes of any other device by JoyName.
    if (keyTarget)
        value = isModifying ? "(Press Button)"
                            : (device == inputdevice_keyboard ? KeyName(*keyTarget) : JoyName(*keyTarget));
    menu_font_large.drawChopRight(posX + valueIndent + VALUE_MARGIN, posY + MENU_TEXT_INSET_Y, rightWidth, value);
}
