#pragma once
// A match loop driven by a test's script: the per-frame hook runs the
// script, counts the frames and pushes a quit in the cap's frame, so no
// scripted match can run on; keys are tapped into the event queue for the
// frame to read.

#include <cstdint>
#include <functional>

#include <SDL.h>

#include "support/sdl_events.h"

namespace testsupport {

struct MatchScript {
    std::function<void(uint32_t)> script;
    uint32_t frames = 0;  // frames run so far
    uint32_t cap = 400;   // a quit is pushed in this frame
};

inline MatchScript &Script()
{
    static MatchScript script;
    return script;
}

// The match loop's per-frame hook.
inline void ScriptedFrame(uint32_t frame)
{
    MatchScript &s = Script();
    s.frames = frame + 1;
    if (s.script)
        s.script(frame);
    if (frame + 1 >= s.cap) {
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

// A key pressed and released, with the modifiers held.
inline void TapKey(SDLKey key, SDLMod mod = KMOD_NONE)
{
    for (SDL_Event e : {testevents::KeyDown(key), testevents::KeyUp(key)}) {
        e.key.type = e.type;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
}

} // namespace testsupport
