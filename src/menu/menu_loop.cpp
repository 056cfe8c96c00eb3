// The menu loop: entering it, one frame of it, and the start of a match once
// the fade-out is complete.

#include "menu/menu.h"

#include <cstdio>

#include <SDL.h>

#include "content/contentlists.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/sfont.h"
#include "engine/sfx.h"
#include "engine/wiz.h"
#include "map/map.h"
#include "menu/menu_matchload.h"
#include "ui/mi_selectfield.h"

namespace {

constexpr uint32_t FRAME_MS = 16;
// At 16 ms per frame, the paced rate shown is 1000 / 16 = 62.5 frames per second.
constexpr float PACED_FRAME_RATE = 1000.0f / FRAME_MS;
// Used as the potential rate when a frame measures 0 ms, which avoids dividing by zero.
constexpr float RATE_WITHOUT_TIME = 1000.0f;
constexpr int16_t FADE_OPAQUE = 255;
// When a fade's next alpha passes this value, it is snapped to FADE_OPAQUE. RunFrame's equality
// test against 255 is therefore met rather than skipped over.
constexpr int16_t FADE_LAST_STEP = 254;

constexpr int16_t BANNER_X = 70, BANNER_Y = 400, BANNER_WIDTH = 484, BANNER_HEIGHT = 32;
constexpr int16_t BANNER_END_SRC_X = 496, BANNER_END_X = 554, BANNER_END_WIDTH = 16;
constexpr int16_t BANNER_TEXT_X = 320, BANNER_TEXT_Y = 405;

// The "Screen" field's values.
constexpr int16_t SCREEN_WINDOWED = 0, SCREEN_FULL = 1;

// Indexed by bannerMessage. DrawBanner only reads it for messages up to banner_no_filtered_maps.
const char *const BANNER_TEXTS[] = {"", "Error Reading Tour File!", "No Maps Meet All Filter Conditions!"};

bool AltHeld(const SDL_Event &event)
{
    return (event.key.keysym.mod & KMOD_ALT) != 0;
}

} // namespace

// When set, this is called at the start of every frame, before input is read, with the count of
// frames since the last EnterMenu.
void (*g_menuFrameHook)(int frame) = nullptr;

void Menu::RunMenu()
{
    // EnterMenu resets the per-visit state before the first frame runs.
    EnterMenu();
    while (RunFrame()) {
    }
}

void Menu::EnterMenu()
{
    // Resets the key state left over from the match before the menu reads any input.
    game_values.playerInput.ResetKeys();
    tournamentMusicPlaying = false;
    ChooseScreenAfterMatch();
    ShowScreenMode(); // the match's Alt+Enter may have changed it
    previousPotentialRate = 0.0f;
    // Restarts the count passed to g_menuFrameHook, so the first frame of each visit reports 0.
    frameIndex = 0;
}

bool Menu::RunFrame()
{
    const uint32_t frameStart = SDL_GetTicks();
    if (g_menuFrameHook)
        g_menuFrameHook(frameIndex);
    frameIndex++;
    CPlayerInput &input = game_values.playerInput;
    // Presses count only for the frame they arrive in, so the previous ones are cleared before new
    // events are read.
    input.ClearPressedKeys(keyset_menu);

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            game_values.gameState = gamestate_quit;
            // A window close saves the options first and then ends the loop.
            WriteGameOptions();
            return false;
        }
        if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP)
            WIZ_KeyboardEmulation(event.jbutton.button, event.jbutton.state);
        if (event.type == SDL_KEYDOWN) {
            const SDLKey key = event.key.keysym.sym;
            // F1 toggles the counter, but the event still goes on to input.Update.
            if (key == SDLK_F1)
                game_values.showFrameRate = !game_values.showFrameRate;
            if (AltHeld(event) && key == SDLK_F4) {
                Exit();
                return false;
            }
            if (AltHeld(event) && key == SDLK_RETURN) {
                game_values.fullscreen = !game_values.fullscreen;
                ApplyScreenMode();
                // The continue skips input.Update, so the Enter of Alt+Enter never reaches the
                // menu as a press.
                continue;
            }
        }
        input.Update(event, keyset_menu);
    }

    // Input goes to the menu only in the menu state. During a match start's fade-out, it is read
    // but ignored.
    if (game_values.gameState == gamestate_menu) {
        const MenuCodeEnum code = currentMenu->SendInput(&input);
        if (!ActOnCode(code))
            return false;
    }

    // Without a backdrop (its file and Classic's refused) the menus would
    // draw over the last frame's.
    if (!menu_backdrop.getSurface())
        SDL_FillRect(blitdest, nullptr, SDL_MapRGB(blitdest->format, 0, 0, 0));
    // The drawing order sets the layering: backdrop, menu, banner, and finally the fade shade over
    // everything.
    menu_backdrop.draw(0, 0);
    currentMenu->Update();
    currentMenu->Draw();
    DrawBanner();
    DrawFade();

    // The match starts only once the fade is fully opaque. A true result ends the loop. A false
    // one, when the map fails to load, leaves the menu running.
    if (game_values.gameState == gamestate_match_starting && game_values.fadeAlpha == FADE_OPAQUE) {
        if (StartMatch())
            return false;
    }

    // Read before the frame is shown. The refresh runs after the flip, so "Please Wait" stays on
    // screen while it works, and the flag is cleared first so it runs only once.
    const bool refreshing = refreshThumbnailsConfirmed;
    if (refreshing) {
        menu_font_large.drawCentered(BANNER_TEXT_X, BANNER_TEXT_Y, "Refreshing Map Thumbnails");
        menu_font_large.drawCentered(BANNER_TEXT_X, BANNER_TEXT_Y + 25, "Please Wait...");
    }

    const uint32_t elapsed = SDL_GetTicks() - frameStart;
    // For example, a frame that took 4 ms gives a potential rate of 1000 / 4 = 250.
    const float potentialRate = elapsed > 0 ? 1000.0f / elapsed : RATE_WITHOUT_TIME;
    if (game_values.showFrameRate) {
        const int height = menu_font_large.getFont() ? SFont_TextHeight(menu_font_large.getFont()) : 0;
        // Both Actual and Flip show the previous frame's potential rate; only Potential is this
        // frame's.
        menu_font_large.drawf(0, ARENA_HEIGHT - height, "Actual:%.1f/%.1f, Flip:%.1f, Potential:%.1f",
                              previousPotentialRate, PACED_FRAME_RATE, previousPotentialRate, potentialRate);
    }

    downscale(real_screen, screen);
    SDL_Flip(real_screen);

    // Signed: a frame that took longer than its slot waits nothing.
    const int32_t delay = static_cast<int32_t>(frameStart + FRAME_MS - SDL_GetTicks());
    // Trace: with frameStart 1000 and a reading of 1010, the wait is 6 ms. A reading of 1020 wraps
    // the unsigned sum, and the cast gives -4, so there is no wait. Any wait is capped at
    // FRAME_MS.
    if (delay > 0)
        SDL_Delay(static_cast<uint32_t>(delay > static_cast<int32_t>(FRAME_MS) ? FRAME_MS : delay));

    if (refreshing) {
        refreshThumbnailsConfirmed = false;
        RefreshThumbnails();
    }

    previousPotentialRate = potentialRate;
    return true;
}

void Menu::ApplyScreenMode()
{
    gfx_setresolution(ARENA_WIDTH, ARENA_HEIGHT, game_values.fullscreen);
    // After the resolution change, blitdest is pointed at screen again.
    blitdest = screen;
    ShowScreenMode();
}

void Menu::ShowScreenMode()
{
    // The field may not exist yet; it is only synced when it does.
    if (graphicsScreenField)
        graphicsScreenField->SetKey(game_values.fullscreen ? SCREEN_FULL : SCREEN_WINDOWED);
}

void Menu::DrawBanner()
{
    if (bannerMessage <= banner_none)
        return;
    spr_selectfield.draw(BANNER_X, BANNER_Y, 0, 0, BANNER_WIDTH, BANNER_HEIGHT);
    spr_selectfield.draw(BANNER_END_X, BANNER_Y, BANNER_END_SRC_X, 0, BANNER_END_WIDTH, BANNER_HEIGHT);
    // Only messages up to banner_no_filtered_maps draw text. Any larger message shows the bar
    // alone.
    if (bannerMessage <= banner_no_filtered_maps)
        menu_font_large.drawCentered(BANNER_TEXT_X, BANNER_TEXT_Y, BANNER_TEXTS[bannerMessage]);
    // The counter drops once per drawn frame, so a message lasts bannerFrames frames and is then
    // cleared.
    if (--bannerFrames <= 0) {
        bannerFrames = 0;
        bannerMessage = banner_none;
    }
}

void Menu::DrawFade()
{
    if (game_values.fadeStep != 0) {
        // Trace: alpha 250 with step 10 gives 260, which is stored as 255 with the step set to 0.
        // Alpha 5 with step -10 ends at 0 and is not drawn.
        const int alpha = game_values.fadeAlpha + game_values.fadeStep;
        if (alpha <= 0) {
            game_values.fadeAlpha = 0;
            game_values.fadeStep = 0;
            return;
        }
        game_values.fadeAlpha = static_cast<int16_t>(alpha > FADE_LAST_STEP ? FADE_OPAQUE : alpha);
        if (alpha > FADE_LAST_STEP)
            game_values.fadeStep = 0;
    } else if (game_values.fadeAlpha <= 0) {
        // With no step and a positive alpha, the shade keeps drawing at its current alpha.
        return;
    }
    menu_shade.setalpha(static_cast<uint8_t>(game_values.fadeAlpha));
    menu_shade.draw(0, 0);
}

bool Menu::StartMatch()
{
    // The state changes before the load, and the failure path resets it.
    game_values.gameState = gamestate_match_running;
    const std::string path = maplist.current->second->path;
    if (!LoadMenuMatchMap(path)) {
        // The menu stays usable: back to the screen the start came from.
        std::fprintf(stderr, "Could not load the map %s: no match started\n", path.c_str());
        game_values.gameState = gamestate_menu;
        game_values.fadeAlpha = 0;
        game_values.fadeStep = 0;
        // The start stopped the menu's music.
        if (game_values.musicOn)
            PlayMenuMusic();
        return false;
    }

    if (game_values.musicOn) {
        // The music is chosen from the loaded map's category and background.
        musiclist.SetRandomMusic(g_map.musicCategory, maplist.current->first.c_str(), g_map.backgroundFile);
        backgroundmusic[0].load(musiclist.GetCurrentMusic());
        backgroundmusic[0].play(game_values.playNextMusic, false);
    }
    return true;
}
