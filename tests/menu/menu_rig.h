#pragma once
// Drives the real program in this process: the whole start-up (GameMain),
// the splash skipped with Return, then the real menu loop through the
// menu's frame hook. Each frame runs the current step; a step that returns
// true is done and the next one runs in the next frame, one that returns
// false runs again (waiting for something). A step runs at the start of its
// frame: the keys it pushes are acted on in that frame, and what it looks at
// is the state the previous frame left. After the last step the window is
// closed (which saves the settings and ends the program).
// Tests run it inside loadingtest::DataCopy, so saves land in a private
// copy of the data tree and its home folder.

#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/startup.h"
#include "content/loaders.h"
#include "content/loading_testkit.h"
#include "engine/global.h"
#include "match/framehook.h"
#include "match/gamemode.h"
#include "menu/menu.h"

namespace menurig {

using Step = std::function<bool()>;

struct Script {
    std::vector<Step> steps;
    size_t next = 0;
    int menuEntries = 0; // calls of RunMenu seen (frame 0 of each)
    int frames = 0;      // menu frames seen
    bool closeWhenDone = true;
    int matchEntries = 0;                // calls of RunGame seen
    std::function<void()> onMatchStart;  // runs on the first frame of each match
};

inline Script *&CurrentScript()
{
    static Script *script = nullptr;
    return script;
}

// A press and its release.
inline void PushKeyEvent(SDLKey sym, SDLMod mod = KMOD_NONE)
{
    loadingtest::PushKey(sym, mod);
}

inline void MenuHook(int frame)
{
    Script *script = CurrentScript();
    if (!script) {
        loadingtest::PushQuit();
        return;
    }
    if (frame == 0)
        script->menuEntries++;
    script->frames++;
    if (script->next < script->steps.size()) {
        if (script->steps[script->next]())
            script->next++;
        return;
    }
    if (script->closeWhenDone)
        loadingtest::PushQuit();
}

// The match's first frames show its start-up fade; once it is over the
// hook declares the match over and presses Pause, which ends it, so a
// scripted menu road comes back to the menu after each match it starts.
constexpr uint32_t MATCH_FADE_FRAMES = 32;

inline void MatchHook(uint32_t frame)
{
    Script *script = CurrentScript();
    if (frame == 0 && script) {
        script->matchEntries++;
        if (script->onMatchStart)
            script->onMatchStart();
    }
    if (frame == MATCH_FADE_FRAMES + 2 && game_values.gameMode)
        game_values.gameMode->gameOver = true;
    if (frame == MATCH_FADE_FRAMES + 4)
        PushKeyEvent(SDLK_RETURN);
}

// Runs in every splash frame when set: after options.bin was read, before
// the menus are built, so tests can put stored settings in place.
inline std::function<void()> &BeforeMenus()
{
    static std::function<void()> action;
    return action;
}

inline void SkipSplash()
{
    if (BeforeMenus())
        BeforeMenus()();
    PushKeyEvent(SDLK_RETURN);
}

// Runs the program with the script; returns GameMain's status.
// Afterwards the hook closes the window at once, as the test main's does.
inline int RunGameWith(Script &script)
{
    CurrentScript() = &script;
    g_loadFrameHook = SkipSplash;
    g_menuFrameHook = MenuHook;
    g_matchFrameHook = MatchHook;
    const int status = GameMain();
    g_matchFrameHook = nullptr;
    g_loadFrameHook = nullptr;
    CurrentScript() = nullptr;
    return status;
}

// The same, with settings stored before the menus are built.
inline int RunGameWith(Script &script, std::function<void()> beforeMenus)
{
    BeforeMenus() = std::move(beforeMenus);
    const int status = RunGameWith(script);
    BeforeMenus() = nullptr;
    return status;
}

// Step builders.
inline Step Key(SDLKey sym, SDLMod mod = KMOD_NONE)
{
    return [sym, mod] {
        PushKeyEvent(sym, mod);
        return true;
    };
}
inline Step Idle()
{
    return [] { return true; };
}
// Runs once, then the script goes on.
inline Step Do(std::function<void()> action)
{
    return [action] {
        action();
        return true;
    };
}

inline void Add(Script &script, int count, const Step &step)
{
    for (int i = 0; i < count; i++)
        script.steps.push_back(step);
}

// Every menu screen the walks check, named for their failure messages: the
// fixed screens and one settings screen per game mode.
struct MenuScreen {
    std::string name;
    UI_Menu *menu;
};

inline std::vector<MenuScreen> EveryMenuScreen()
{
    Menu &m = g_Menu;
    std::vector<MenuScreen> screens = {{"main", &m.mainMenu},
                                       {"player controls", &m.playerControlsMenu},
                                       {"input controls", &m.inputControlsMenu},
                                       {"options", &m.optionsMenu},
                                       {"gameplay", &m.gameplayOptionsMenu},
                                       {"team options", &m.teamOptionsMenu},
                                       {"graphics", &m.graphicsOptionsMenu},
                                       {"sound", &m.soundOptionsMenu},
                                       {"item selection", &m.itemSelectionMenu},
                                       {"item settings", &m.itemSettingsMenu},
                                       {"weapons", &m.weaponOptionsMenu},
                                       {"match setup", &m.matchSetupMenu},
                                       {"map browser", &m.mapBrowserMenu},
                                       {"tour stop", &m.tourStopMenu},
                                       {"team select", &m.teamSelectMenu},
                                       {"scoreboard", &m.tournamentScoreboardMenu},
                                       {"bonus wheel", &m.bonusWheelMenu}};
    for (int mode = 0; mode < NUM_GAME_MODES; mode++)
        screens.push_back({std::string("mode ") + gamemodes[mode]->modeName, &m.modeSettingsMenus[mode]});
    return screens;
}

} // namespace menurig
