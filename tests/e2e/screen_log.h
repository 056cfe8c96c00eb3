#pragma once
// The inside half of the real-window tests: the program runs in a child
// process in an X window, driven only by key presses from xdotool; these
// hooks merely watch. Whenever what the player sees changes (splash, credits,
// a menu screen, its focused control, a field's value, a match starting,
// running, decided) one line of "key=value" words is appended to a log file,
// which the outside half waits on before its next key or screenshot. They
// push no events.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/startup.h"
#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/options.h"
#include "match/framehook.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "menu/menu.h"
#include "ui/mi_bonuswheel.h"
#include "ui/mi_playerselect.h"
#include "ui/mi_teamselect.h"

namespace screenlog {

// The match frame at which the log says the match is well under way.
constexpr uint32_t RUNNING_FRAME = 300;
constexpr int16_t HARDEST_BOTS = 4;

inline std::string &LogPath()
{
    static std::string path;
    return path;
}

inline std::string &LastLine()
{
    static std::string line;
    return line;
}

inline void Note(const std::string &line)
{
    if (line == LastLine())
        return;
    LastLine() = line;
    if (FILE *file = std::fopen(LogPath().c_str(), "a")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

inline const char *ScreenName(const UI_Menu *menu)
{
    const struct {
        const UI_Menu *menu;
        const char *name;
    } screens[] = {{&g_Menu.mainMenu, "main"},
                   {&g_Menu.teamSelectMenu, "teams"},
                   {&g_Menu.matchSetupMenu, "setup"},
                   {&g_Menu.tourStopMenu, "tourstop"},
                   {&g_Menu.tournamentScoreboardMenu, "scoreboard"},
                   {&g_Menu.bonusWheelMenu, "wheel"},
                   {&g_Menu.mapBrowserMenu, "maps"},
                   {&g_Menu.playerControlsMenu, "controls"}};
    for (const auto &s : screens)
        if (s.menu == menu)
            return s.name;
    return "other";
}

inline int FocusIndex(const UI_Menu *menu)
{
    int index = 0;
    for (const UI_Control *control : menu->controls) {
        if (control == menu->currentControl)
            return index;
        index++;
    }
    return -1;
}

inline void WatchSplash()
{
    // The arrows are among the last images loaded: once there, the credits show.
    Note(spr_abovearrows.getSurface() ? "credits" : "splash");
}

inline void WatchMenu(int)
{
    const Menu &m = g_Menu;
    const SharedGameState &g = game_values;
    std::string line = std::string("menu=") + ScreenName(m.currentMenu);
    line += " focus=" + std::to_string(FocusIndex(m.currentMenu));
    line += " modify=" + std::to_string(m.currentMenu->currentIsModifying ? 1 : 0);
    line += " slot=" + std::to_string(m.mainPlayersSelect->currentSlot);
    line += " players=";
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        line += std::to_string(g.playerControl[p]);
    line += " ready=";
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        line += m.teamSelect->playerReady[p] ? '1' : '0';
    line += " type=" + std::to_string(g.matchType) + " tour=" + std::to_string(g.tour ? 1 : 0);
    line += " mode=" + std::to_string(currentgamemode);
    line += " state=" + std::to_string(g.gameState);
    line += " stop=" + std::to_string(g.tourStopCurrent);
    line += " winner=" + std::to_string(g.tournamentWinner);
    line += " wheel=" + std::string(m.bonusWheel->hasStopped ? "stopped" : "turning");
    Note(line);
}

inline void WatchMatch(uint32_t frame)
{
    const CGameMode *mode = game_values.gameMode;
    if (!mode)
        return;
    std::string line = std::string("match=") + (mode->gameOver ? "over" : frame >= RUNNING_FRAME ? "running" : "start");
    line += " mode=" + std::string(mode->modeName) + " goal=" + std::to_string(mode->goal);
    line += " points=";
    for (int t = 0; t < score_cnt; t++)
        line += (t ? "," : "") + std::to_string(score[t]->points);
    if (mode->gameOver)
        line += " team=" + std::to_string(mode->winningTeam);
    Note(line);
}

// Installs the watchers; the log starts empty.
inline void Install(const std::string &path)
{
    LogPath() = path;
    std::remove(path.c_str());
    g_loadFrameHook = WatchSplash;
    g_menuFrameHook = WatchMenu;
    g_matchFrameHook = WatchMatch;
}

// Settings as a player who chose a window, the hardest bots, the smallest
// goal of every mode and these players (none, human, bot per slot) would
// have saved them; every other value is the default.
inline void WriteStartSettings(const int16_t (&players)[NUM_PLAYER_SLOTS])
{
    static SharedGameState state; // large: not on the stack
    SetGameStateDefaults(state, static_cast<int>(filterslist.items.size()), nullptr);
    state.fullscreen = 0;
    // The hardest bots finish a match soonest.
    state.botDifficulty = HARDEST_BOTS;
    std::memcpy(state.playerControl, players, sizeof(players));
    CreateGameModes();
    OptionsMenuValues menu{};
    for (int i = 0; i < NUM_GAME_MODES; i++)
        menu.goals[i] = gamemodes[i]->goalOptions[0].value;
    std::memcpy(menu.teamSizes, state.teamSizes, sizeof(menu.teamSizes));
    std::memcpy(menu.teamMembers, state.teamMembers, sizeof(menu.teamMembers));
    DeleteGameModes();
    delete bossgamemode;
    bossgamemode = nullptr;
    OptionsListIndices lists{};
    ASSERT_TRUE(WriteOptionsFileBytes(OptionsFilePath(), EncodeOptions(state, menu, lists)));
    FreeGameStateFilterArrays(state);
}

// Runs the whole program in the window of the outside half's X server;
// GameMain's status.
inline int RunInWindow()
{
    // The test main asks for the dummy drivers; this half shows a real window.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    Install(std::string(getenv("PWD")) + "/screens.log");
    const int status = GameMain();
    g_loadFrameHook = nullptr;
    g_menuFrameHook = nullptr;
    g_matchFrameHook = nullptr;
    return status;
}

// The whole inside half of a test: the settings, then the program.
inline void PlayInWindow(const int16_t (&players)[NUM_PLAYER_SLOTS])
{
    WriteStartSettings(players);
    EXPECT_EQ(RunInWindow(), 0);
}

// The players of the tournament, tour and close tests: the keyboard and a bot.
constexpr int16_t KEYBOARD_AND_BOT[NUM_PLAYER_SLOTS] = {playercontrol_human, playercontrol_bot,
                                                        playercontrol_none, playercontrol_none};

} // namespace screenlog
