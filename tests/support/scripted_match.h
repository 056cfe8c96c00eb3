#pragma once
// A match loop driven by a test's script: the per-frame hook runs the
// script, counts the frames and pushes a quit in the cap's frame, so no
// scripted match can run on; keys are tapped into the event queue for the
// frame to read.

#include <cstdint>
#include <functional>

#include <SDL.h>

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "match/framehook.h"
#include "match/gamemode.h"
#include "match/matchstart.h"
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

// A scripted match ready for RunGame on `map`: sound off, no frame delay,
// no tournament; one player a team in each slot with a control (an empty
// slot has playercontrol_none), colours and skins by slot, every bonus item
// `bonus`; the first menu mode with `goal`; the script cleared, its cap
// set and its hook installed; the game's random source seeded.
inline bool StartScriptedMatch(const char *map, const int16_t (&controls)[NUM_PLAYER_SLOTS], int16_t bonus,
                               int16_t goal, uint32_t cap, uint32_t seed)
{
    SharedGameState &g = game_values;
    g.soundOn = false;
    g.musicOn = false;
    g.frameDelayMs = 0;
    g.tournament = false;
    g.keepBonusPowerup = false;
    score_cnt = 0;
    for (int16_t p = 0; p < NUM_PLAYER_SLOTS; p++) {
        g.playerControl[p] = controls[p];
        g.playerColor[p] = p;
        g.randomSkin[p] = 0;
        g.playerSkin[p] = 0;
        g.bonusPowerup[p] = bonus;
        g.teamSizes[p] = controls[p] != playercontrol_none ? 1 : 0;
        g.teamMembers[p][0] = p;
        if (controls[p] != playercontrol_none)
            score_cnt++;
    }
    g.gameMode = gamemodes[0];
    g.gameMode->goal = goal;
    const bool prepared = PrepareMatch(map);
    g.gameState = gamestate_match_running;
    Script() = MatchScript();
    Script().cap = cap;
    g_matchFrameHook = ScriptedFrame;
    SeedGameRandom(seed);
    return prepared;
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
