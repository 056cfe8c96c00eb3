// The main road as a player walks it, in the real program: "Start" on the
// main menu, both players ready on the team screen, "Continue", "Start" on
// the match setup, the fade-out, and the menu handing over a loaded match.

#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "content/loading_testkit.h"
#include "engine/gfx.h"
#include "engine/options.h"
#include "engine/sfx.h"
#include "map/map.h"
#include "match/gamemode.h"
#include "menu/menu_rig.h"
#include "support/process_runner.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_teamselect.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

constexpr size_t FULLSCREEN_OFFSET = 348;
constexpr size_t GOALS_OFFSET = 349;
constexpr size_t TEAM_SIZES_OFFSET = GOALS_OFFSET + 2 * NUM_GAME_MODES + 2 * 20 + 90;
constexpr size_t SKINS_OFFSET = TEAM_SIZES_OFFSET + 2 * NUM_TEAMS + 2 * NUM_TEAMS * MAX_TEAM_MEMBERS;
// The fade lasts 31 frames; the first is the one in which "Start" is chosen.
constexpr int FADE_FRAMES_AFTER_START = 30;

int16_t Int16At(const std::string &bytes, size_t at)
{
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

bool SameMapAsFile(const std::string &path)
{
    std::unique_ptr<CMap> reference(new CMap());
    if (!reference->loadMap(path, read_full))
        return false;
    return std::memcmp(reference->layerTiles, g_map.layerTiles, sizeof(g_map.layerTiles)) == 0 &&
           std::memcmp(reference->tileTypeGrid, g_map.tileTypeGrid, sizeof(g_map.tileTypeGrid)) == 0 &&
           std::memcmp(reference->spawnAreaCount, g_map.spawnAreaCount, sizeof(g_map.spawnAreaCount)) == 0 &&
           reference->musicCategory == g_map.musicCategory &&
           std::strcmp(reference->backgroundFile, g_map.backgroundFile) == 0;
}

bool HasInk(SDL_Surface *surface)
{
    SDL_LockSurface(surface);
    bool ink = false;
    for (int y = 0; y < surface->h && !ink; y++) {
        const uint8_t *row = static_cast<const uint8_t *>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w * surface->format->BytesPerPixel && !ink; x++)
            ink = row[x] != 0;
    }
    SDL_UnlockSurface(surface);
    return ink;
}

struct Seen {
    int fadeFrames = 0;
    bool fadeKeptScreen = true;
    bool handedOver = false;
    bool mapLoaded = false;
    bool musicLoaded = false;
    bool backOnSetup = false;
    bool lastShownFrameHasInk = false;
    int16_t teamSizes[NUM_TEAMS] = {};
    int16_t teamMembers[NUM_TEAMS][MAX_TEAM_MEMBERS] = {};
    int16_t goals[NUM_GAME_MODES] = {};
    int16_t skinsBefore[NUM_PLAYER_SLOTS] = {};
    std::string savedAtStart;
};

Seen seen;
Script script;
SharedGameState scratchState; // zeroed: a global

// The program's end deletes the modes but keeps the boss mode.
void FreeModes()
{
    DeleteGameModes();
    delete bossgamemode;
    bossgamemode = nullptr;
}

// A settings file as a player who chose a window would have saved it.
void WriteWindowedSettings()
{
    SetGameStateDefaults(scratchState, static_cast<int>(filterslist.items.size()), nullptr);
    scratchState.fullscreen = 0;
    CreateGameModes();
    OptionsMenuValues menu{};
    for (int i = 0; i < NUM_GAME_MODES; i++)
        menu.goals[i] = gamemodes[i]->goal;
    std::memcpy(menu.teamSizes, scratchState.teamSizes, sizeof(menu.teamSizes));
    std::memcpy(menu.teamMembers, scratchState.teamMembers, sizeof(menu.teamMembers));
    FreeModes();
    OptionsListIndices lists{};
    ASSERT_TRUE(WriteOptionsFileBytes(OptionsFilePath(), EncodeOptions(scratchState, menu, lists)));
}

TEST(MenuMatchStartInCopy, MainRoadToAMatch)
{
    SKIP_UNLESS_IN_DATA_COPY();
    WriteWindowedSettings();
    script.steps.push_back(Do([] {
        EXPECT_EQ(g_Menu.currentMenu, &g_Menu.mainMenu);
        EXPECT_FALSE(game_values.fullscreen);
        PushKeyEvent(SDLK_RETURN); // "Start"
    }));
    script.steps.push_back(Do([] {
        EXPECT_EQ(g_Menu.currentMenu, &g_Menu.teamSelectMenu);
        PushKeyEvent(SDLK_RETURN); // player 1 ready
        PushKeyEvent(SDLK_e);      // player 2 ready
    }));
    script.steps.push_back(Do([] {
        EXPECT_EQ(g_Menu.currentMenu, &g_Menu.teamSelectMenu);
        PushKeyEvent(SDLK_RETURN); // "Continue"
    }));
    script.steps.push_back(Do([] {
        EXPECT_EQ(g_Menu.currentMenu, &g_Menu.matchSetupMenu);
        std::memcpy(seen.teamSizes, g_Menu.teamSelect->teamSizes, sizeof(seen.teamSizes));
        std::memcpy(seen.teamMembers, g_Menu.teamSelect->teamMembers, sizeof(seen.teamMembers));
        for (int i = 0; i < NUM_GAME_MODES; i++)
            seen.goals[i] = g_Menu.setupGoalFields[i]->GetShortValue();
        std::memcpy(seen.skinsBefore, game_values.playerSkin, sizeof(seen.skinsBefore));
        // A goal changed outside the fields is not what gets saved.
        gamemodes[1]->goal = 77;
        PushKeyEvent(SDLK_RETURN); // "Start"
    }));
    // What the match is handed on its first frame, before it draws anything.
    script.onMatchStart = [] {
        seen.mapLoaded = SameMapAsFile(maplist.current->second->path);
        seen.musicLoaded = backgroundmusic[0].loaded;
        // The fully dark frame was never shown.
        seen.lastShownFrameHasInk = HasInk(real_screen);
        seen.savedAtStart = testsupport::ReadFile(std::string(getenv("PWD")) + "/options.bin");
    };
    // The fade: Select and Cancel change nothing until the match is handed over.
    script.steps.push_back([] {
        if (script.menuEntries > 1) {
            seen.handedOver = script.matchEntries == 1;
            seen.backOnSetup = g_Menu.currentMenu == &g_Menu.matchSetupMenu;
            return true;
        }
        EXPECT_EQ(game_values.gameState, gamestate_match_starting);
        seen.fadeFrames++;
        seen.fadeKeptScreen = seen.fadeKeptScreen && g_Menu.currentMenu == &g_Menu.matchSetupMenu;
        PushKeyEvent(SDLK_RETURN);
        PushKeyEvent(SDLK_ESCAPE);
        return seen.fadeFrames > 2 * FADE_FRAMES_AFTER_START; // never: the hand-over ends it
    });

    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_TRUE(seen.handedOver);
    EXPECT_EQ(seen.fadeFrames, FADE_FRAMES_AFTER_START);
    EXPECT_TRUE(seen.fadeKeptScreen);
    EXPECT_TRUE(seen.mapLoaded);
    EXPECT_TRUE(seen.musicLoaded);
    EXPECT_TRUE(seen.backOnSetup);
    EXPECT_TRUE(seen.lastShownFrameHasInk);

    // What the start saved.
    const std::string &bytes = seen.savedAtStart;
    ASSERT_EQ(bytes.size(), OPTIONS_FILE_SIZE);
    EXPECT_EQ(bytes[FULLSCREEN_OFFSET], 0);
    for (int i = 0; i < NUM_GAME_MODES; i++)
        EXPECT_EQ(Int16At(bytes, GOALS_OFFSET + 2 * i), seen.goals[i]) << "mode " << i;
    for (int t = 0; t < NUM_TEAMS; t++) {
        EXPECT_EQ(Int16At(bytes, TEAM_SIZES_OFFSET + 2 * t), seen.teamSizes[t]);
        for (int m = 0; m < MAX_TEAM_MEMBERS; m++)
            EXPECT_EQ(Int16At(bytes, TEAM_SIZES_OFFSET + 2 * NUM_TEAMS + 2 * (t * MAX_TEAM_MEMBERS + m)),
                      seen.teamMembers[t][m]);
    }

    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        EXPECT_EQ(Int16At(bytes, SKINS_OFFSET + 2 * p), seen.skinsBefore[p]) << "player " << p;

    // Reread by the start-up reader.
    std::vector<uint8_t> raw(bytes.begin(), bytes.end());
    SharedGameState &reread = scratchState;
    SetGameStateDefaults(reread, static_cast<int>(filterslist.items.size()), nullptr);
    OptionsListIndices lists{};
    FreeModes();
    CreateGameModes(); // the program's were deleted at its end
    EXPECT_EQ(DecodeOptions(raw.data(), raw.size(), reread, gamemodes, joystickcount, lists), OptionsReadResult::ok);
    EXPECT_EQ(std::memcmp(reread.teamSizes, seen.teamSizes, sizeof(seen.teamSizes)), 0);
    for (int i = 0; i < NUM_GAME_MODES; i++)
        EXPECT_EQ(gamemodes[i]->goal, seen.goals[i]);
    FreeModes();
    FreeGameStateFilterArrays(reread);
    EXPECT_EQ(reread.fullscreen, 0);
}

TEST(MenuMatchStart, MainRoadToAMatch)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    testsupport::ProcessResult r = copy.Run("MenuMatchStartInCopy.MainRoadToAMatch");
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
}

} // namespace
