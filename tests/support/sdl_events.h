/*
 * Builds zero-initialised SDL 1.2 events with the type and state fields filled as SDL fills them,
 * for pushing into the queue or handing to input code. KeyUp starts from KeyDown and changes only
 * type and state, so both carry the same key symbol.
 */
#pragma once
// SDL events as the platform delivers them, for tests that feed input code
// directly or through the event queue.

#include <SDL.h>

namespace testevents {

inline SDL_Event KeyDown(int sym)
{
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    // sym is taken as an int and cast, so callers can pass plain key codes.
    e.key.keysym.sym = static_cast<SDLKey>(sym);
    return e;
}

inline SDL_Event KeyUp(int sym)
{
    SDL_Event e = KeyDown(sym);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    return e;
}

inline SDL_Event Motion(int xrel, int yrel, Uint8 buttons = 0)
{
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    // Relative motion is narrowed to Sint16, so values outside its range wrap.
    e.motion.xrel = static_cast<Sint16>(xrel);
    e.motion.yrel = static_cast<Sint16>(yrel);
    e.motion.state = buttons;
    return e;
}

inline SDL_Event MouseButton(bool down, int button)
{
    SDL_Event e = {};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

inline SDL_Event Axis(int which, int axis, int value)
{
    SDL_Event e = {};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.which = static_cast<Uint8>(which);
    e.jaxis.axis = static_cast<Uint8>(axis);
    e.jaxis.value = static_cast<Sint16>(value);
    return e;
}

inline SDL_Event Hat(int which, int value)
{
    SDL_Event e = {};
    e.type = SDL_JOYHATMOTION;
    e.jhat.which = static_cast<Uint8>(which);
    // The hat value is the SDL_HAT_ direction bitmask, narrowed to one byte.
    e.jhat.value = static_cast<Uint8>(value);
    return e;
}

inline SDL_Event JoyButton(bool down, int which, int button)
{
    SDL_Event e = {};
    e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.which = static_cast<Uint8>(which);
    e.jbutton.button = static_cast<Uint8>(button);
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

inline SDL_Event Ball(int which)
{
    SDL_Event e = {};
    e.type = SDL_JOYBALLMOTION;
    e.jball.which = static_cast<Uint8>(which);
    // Only xrel is set, to -100; yrel and the ball index stay 0.
    e.jball.xrel = -100;
    return e;
}

inline SDL_Event Quit()
{
    SDL_Event e = {};
    e.type = SDL_QUIT;
    return e;
}

} // namespace testevents
