// Turns one SDL event into the key states of the slots whose active
// configuration binds it. The order of the visits decides who gets an event
// when bindings overlap: slot 0's keyboard menu keys first (when slot 0 plays
// on a joystick), then slots 0 to 3.

#include <SDL.h>

#include "engine/global.h"
#include "engine/input.h"

namespace {

// One pass of an event over one configuration, writing one slot.
class Visit
{
  public:
    Visit(const int16_t *codes, COutputControl &out, bool botOwnsMovement, bool &taken)
        : codes_(codes), out_(out), botOwnsMovement_(botOwnsMovement), taken_(taken)
    {
    }

    void Keyboard(const SDL_Event &event, int16_t &lastKey);
    void Joystick(const SDL_Event &event, int device);

  private:
    // Lowest key index bound to code, or -1.
    int Match(int code) const
    {
        for (int k = 0; k < NUM_KEYS; k++)
            if (codes_[k] == code)
                return k;
        return -1;
    }

    bool MayChange(int k) const { return !(botOwnsMovement_ && k < NUM_BOT_OWNED_GAME_KEYS); }

    void Press(int k)
    {
        if (!MayChange(k))
            return;
        KeyState &key = out_.keys[k];
        if (!key.down)
            key.pressed = true;
        key.down = true;
    }

    void Release(int k)
    {
        if (MayChange(k))
            out_.keys[k].down = false;
    }

    // The first key bound to code, or -1. A match takes the event: later
    // visits ignore it.
    int Take(int code)
    {
        int k = Match(code);
        if (k >= 0)
            taken_ = true;
        return k;
    }

    void TakeAndPress(int code)
    {
        int k = Take(code);
        if (k >= 0)
            Press(k);
    }

    void TakeAndRelease(int code)
    {
        int k = Take(code);
        if (k >= 0)
            Release(k);
    }

    void MouseMotion(const SDL_MouseMotionEvent &motion);
    void Axis(int negativeCode, int positiveCode, int value);

    const int16_t *codes_;
    COutputControl &out_;
    bool botOwnsMovement_;
    bool &taken_;
};

bool MouseCodeActive(int code, const SDL_MouseMotionEvent &motion)
{
    switch (code) {
    case MOUSE_UP:
        return motion.yrel < -MOUSE_VERTICAL_DEADZONE;
    case MOUSE_DOWN:
        return motion.yrel > MOUSE_VERTICAL_DEADZONE;
    case MOUSE_LEFT:
        return motion.xrel < 0;
    case MOUSE_RIGHT:
        return motion.xrel > 0;
    default:
        break;
    }
    // A button held while moving: codes 328.. map to the bits of the button mask.
    constexpr int firstHeldButton = MOUSE_BUTTON_START + 1;
    constexpr int lastHeldButton = MOUSE_BUTTON_START + 8;
    if (code >= firstHeldButton && code <= lastHeldButton)
        return (motion.state >> (code - firstHeldButton)) & 1;
    return false;
}

void Visit::MouseMotion(const SDL_MouseMotionEvent &motion)
{
    for (int k = 0; k < NUM_KEYS; k++) {
        int code = codes_[k];
        if (code < MOUSE_UP)
            continue;
        if (MouseCodeActive(code, motion)) {
            taken_ = true;
            Press(k);
            return; // one motion event presses at most one key
        }
        if (code != MOUSE_WHEEL_UP && code != MOUSE_WHEEL_DOWN)
            Release(k);
    }
}

void Visit::Keyboard(const SDL_Event &event, int16_t &lastKey)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        lastKey = static_cast<int16_t>(event.key.keysym.sym);
        if (!taken_)
            TakeAndPress(event.key.keysym.sym);
        break;
    case SDL_KEYUP:
        if (!taken_)
            TakeAndRelease(event.key.keysym.sym);
        break;
    case SDL_MOUSEMOTION:
        if (!taken_)
            MouseMotion(event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (!taken_)
            TakeAndPress(MOUSE_BUTTON_START + event.button.button);
        break;
    case SDL_MOUSEBUTTONUP:
        if (!taken_) {
            int k = Take(MOUSE_BUTTON_START + event.button.button);
            // The wheel stays down until the frame-start clearing.
            if (k >= 0 && codes_[k] != MOUSE_WHEEL_UP && codes_[k] != MOUSE_WHEEL_DOWN)
                Release(k);
        }
        break;
    default:
        break;
    }
}

void Visit::Axis(int negativeCode, int positiveCode, int value)
{
    // Every key holding the direction follows the stick, not only the first.
    for (int k = 0; k < NUM_KEYS; k++) {
        if (codes_[k] == negativeCode) {
            if (value < -JOY_AXIS_THRESHOLD)
                Press(k);
            else
                Release(k);
        }
        if (codes_[k] == positiveCode) {
            if (value > JOY_AXIS_THRESHOLD)
                Press(k);
            else
                Release(k);
        }
    }
}

void Visit::Joystick(const SDL_Event &event, int device)
{
    switch (event.type) {
    case SDL_JOYAXISMOTION: {
        if (event.jaxis.which != device)
            return;
        struct AxisCodes { int16_t negative, positive; };
        static const AxisCodes axes[] = {
            {JOY_STICK_1_LEFT, JOY_STICK_1_RIGHT},
            {JOY_STICK_1_UP, JOY_STICK_1_DOWN},
            {JOY_STICK_2_LEFT, JOY_STICK_2_RIGHT},
            {JOY_STICK_2_UP, JOY_STICK_2_DOWN},
        };
        if (event.jaxis.axis < sizeof(axes) / sizeof(axes[0]))
            Axis(axes[event.jaxis.axis].negative, axes[event.jaxis.axis].positive, event.jaxis.value);
        break;
    }
    case SDL_JOYHATMOTION: {
        if (event.jhat.which != device)
            return;
        struct HatCode { int16_t code; Uint8 mask; };
        static const HatCode hats[] = {
            {JOY_HAT_UP, SDL_HAT_UP},
            {JOY_HAT_DOWN, SDL_HAT_DOWN},
            {JOY_HAT_LEFT, SDL_HAT_LEFT},
            {JOY_HAT_RIGHT, SDL_HAT_RIGHT},
        };
        for (int k = 0; k < NUM_KEYS; k++) {
            for (const HatCode &hat : hats) {
                if (codes_[k] != hat.code)
                    continue;
                if (event.jhat.value & hat.mask)
                    Press(k);
                else
                    Release(k);
            }
        }
        break;
    }
    case SDL_JOYBUTTONDOWN:
        if (event.jbutton.which == device && !taken_)
            TakeAndPress(JOY_BUTTON_START + event.jbutton.button);
        break;
    case SDL_JOYBUTTONUP:
        if (event.jbutton.which == device && !taken_)
            TakeAndRelease(JOY_BUTTON_START + event.jbutton.button);
        break;
    default:
        break;
    }
}

} // namespace

void CPlayerInput::Update(SDL_Event event, int16_t keySet)
{
    if (keySet != keyset_game && keySet != keyset_menu)
        return;

    bool taken = false;

    auto visit = [&](const InputConfiguration &config, int slot) {
        const bool botOwnsMovement =
            keySet == keyset_game && game_values.playerControl[slot] != playercontrol_human;
        Visit v(config.keys[keySet], outputControls[slot], botOwnsMovement, taken);
        if (config.device == inputdevice_keyboard)
            v.Keyboard(event, lastKey);
        else if (config.device >= 0)
            v.Joystick(event, config.device);
    };

    // The menus always answer slot 0's keyboard, even while slot 0 plays on
    // a joystick.
    if (keySet == keyset_menu && inputConfig[0] && inputConfig[0]->device != inputdevice_keyboard)
        visit(game_values.inputConfigurations[0][0], 0);

    for (int slot = 0; slot < NUM_PLAYER_SLOTS; slot++) {
        if (inputConfig[slot])
            visit(*inputConfig[slot], slot);
    }
}
