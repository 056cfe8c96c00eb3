/*
 * Runs the whole program in one fixed order. GameMain first opens video and gives up without it,
 * then opens sound, joysticks and the window. It builds scores, defaults and game modes before the
 * options are read, and applies fullscreen only after them. The loading screen may end the run
 * early with its own cleanup; otherwise the state loop switches between menu and match on
 * game_values.gameState until it is quit, and Shutdown frees what start-up made.
 */
#include "app/startup.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <SDL.h>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "content/splash.h"
#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/options.h"
#include "engine/sfx.h"
#include "match/gamemode.h"
#include "match/matchmusic.h"
#include "match/rungame.h"
#include "match/score.h"
#include "menu/menu.h"
#include "menu/tourfile.h"

namespace {

const char *const RULE_LINE =
    "-------------------------------------------------------------------------------";
const char *const WINDOW_ICON_TITLE = "brx.ico";

void PrintBanner()
{
    puts(RULE_LINE);
    printf(" %s %s\n", GAME_NAME, GAME_VERSION);
    puts(RULE_LINE);
    puts("\n---------------- startup ----------------");
}

void SetUpWindow()
{
    // The buffer holds 64 bytes; snprintf cuts a longer name and version short instead of writing
    // past it.
    char caption[64];
    std::snprintf(caption, sizeof(caption), "%s %s", GAME_NAME, GAME_VERSION);
    SDL_WM_SetCaption(caption, WINDOW_ICON_TITLE);
    SDL_ShowCursor(SDL_DISABLE);
}

void CreateScores()
{
    // Each team gets one CScore on the heap; Shutdown deletes every one and nulls its slot.
    for (int16_t team = 0; team < NUM_TEAMS; team++)
        score[team] = new CScore(team);
}

void SelectFirstListEntries()
{
    // Only lists that found entries are moved to their first; an empty list keeps whatever index
    // its constructor gave it.
    SimpleFileList *lists[] = {&announcerlist, &menugraphicspacklist, &gamegraphicspacklist, &soundpacklist};
    for (SimpleFileList *list : lists)
        if (!list->items.empty())
            list->currentIndex = 0;
    musiclist.currentPack = 0;
}

void RunStateLoop()
{
    // The menu always runs once before the loop, so the loop starts from whatever state that run
    // left.
    g_Menu.RunMenu();
    while (game_values.gameState != gamestate_quit) {
        switch (game_values.gameState) {
        case gamestate_menu:
            g_Menu.RunMenu();
            break;
        // Both match states go to RunGame, which leaves the next state in gameState.
        case gamestate_match_starting:
        case gamestate_match_running:
            RunGame();
            break;
        default:
            // Only the loops store into gameState, and only 0..3.
            game_values.gameState = gamestate_quit;
            break;
        }
    }
}

void Shutdown()
{
    puts("\n---------------- shutdown ----------------");
    DeleteGameModes();
    sfx_close();
    gfx_close();

    FreePlayerFrameSets();
    for (int i = 0; i < NUM_TEAMS; i++) {
        delete score[i];
        score[i] = nullptr;
    }
    FreeGameStateFilterArrays(game_values);
    FreeTourStops(game_values.tourStops);
}

} // namespace

int GameMain()
{
    PrintBanner();

    // Nothing can be drawn without the video surfaces: stop here.
    if (!gfx_init(ARENA_WIDTH, ARENA_HEIGHT, false))
        return EXIT_FAILURE;
    // Drawing goes to the screen surface until the fullscreen step below points blitdest at screen
    // again.
    blitdest = screen;

    sfx_init(); // without an audio device the game runs silent
    UseMixerMusicDevice();
    OpenJoysticks();
    SetUpWindow();

    puts("\n---------------- loading ----------------");

    CreateScores();

    // The filter count comes from the filter files scanned before main, one flag per filter.
    SetGameStateDefaults(game_values, static_cast<int>(filterslist.items.size()), nullptr);
    SelectFirstListEntries();
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        respawn[p] = 0;
        projectiles[p] = 0;
    }

    CreateGameModes();
    // The first created mode is the default, so CreateGameModes must run before this line.
    game_values.gameMode = gamemodes[0];

    ReadGameOptions();

    if (game_values.fullscreen) {
        gfx_setresolution(ARENA_WIDTH, ARENA_HEIGHT, true);
        // screen is read again after the resolution change, so blitdest follows the surface
        // gfx_setresolution left.
        blitdest = screen;
    }
    gfx_loadpalette();
    game_values.playerInput.CheckIfMouseUsed();

    // Both the C generator and the game generator take the same time value, so two starts in one
    // second share their seeds.
    srand(static_cast<unsigned>(time(nullptr)));
    SeedGameRandom(static_cast<uint32_t>(time(nullptr)));

    if (!LoadAndSplashScreen()) {
        puts("\n---------------- EXIT DURING LOADING ----------------\n");
        // On this path only sound and video are closed; the rest of Shutdown does not run.
        sfx_close();
        gfx_close();
        // Leaving by choice is a normal end; a missing start image is not.
        return SplashEndedByError() ? EXIT_FAILURE : 0;
    }

    puts("\n---------------- ready, steady, go! ----------------");

    g_Menu.CreateMenu();
    RunStateLoop();

    Shutdown();
    return 0;
}
