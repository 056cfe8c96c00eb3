/*
 * Runs the start-up splash. It loads the start graphics and the logo and credits pictures, then
 * loops one frame at a time: it polls input, advances a SplashState through logo fade-in, hold and
 * fade-out, title fade-in, loading and credits, draws the frame, and paces it to about 16 ms. The
 * frame that reaches the loading phase is shown before LoadEverything loads the rest of the
 * content; after that, credits roll until a player presses a skip key. endedByError tells a false
 * result caused by a load failure apart from one caused by the user quitting.
 */
#include "content/splash.h"

#include <cstdlib>

#include <SDL.h>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/path.h"
#include "engine/sfx.h"
#include "engine/wiz.h"
#include "map/mapbackground.h"

// Credit lines, shown in the shuffled order that LoadAndSplashScreen builds.
const char *const g_szCredits[NUM_CREDITS] = {
    "Ada Voss",
    "Ada Brennan",
    "Ada Gallo",
    "Bram Okafor",
    "Bram Castell",
    "Bram Hartmann",
    "Cleo Lindqvist",
    "Cleo Duarte",
    "Cleo Ivers",
    "Dario Marlowe",
    "Dario Eriksen",
    "Dario Jovanovic",
    "Elin Tanaka",
    "Elin Fontaine",
    "Femi Voss",
    "Femi Brennan",
    "Femi Gallo",
    "Greta Okafor",
    "Greta Castell",
    "Greta Hartmann",
    "Hugo Lindqvist",
    "Hugo Duarte",
    "Hugo Ivers",
    "Ines Marlowe",
    "Ines Eriksen",
    "Ines Jovanovic",
    "Jonas Tanaka",
    "Jonas Fontaine",
    "Kaia Voss",
    "Kaia Brennan",
    "Kaia Gallo",
    "Lev Okafor",
    "Lev Castell",
    "Lev Hartmann",
    "Mira Lindqvist",
    "Mira Duarte",
    "Mira Ivers",
    "Nils Marlowe",
    "Nils Eriksen",
    "Nils Jovanovic",
    "Oona Tanaka",
    "Oona Fontaine",
    "Pavel Voss",
    "Pavel Brennan",
    "Pavel Gallo",
    "Quinn Okafor",
    "Quinn Castell",
    "Quinn Hartmann",
    "Oona Lindqvist Jr.",
    "Pavel Duarte Jr.",
    "Quinn Ivers Jr.",
    "Ada Marlowe Jr.",
    "Bram Eriksen Jr.",
    "Cleo Jovanovic Jr.",
    "Dario Tanaka Jr.",
    "Elin Fontaine Jr.",
    "Femi Voss Jr.",
    "Greta Brennan Jr.",
    "Hugo Gallo Jr.",
    "Ines Okafor Jr.",
    "Jonas Castell Jr.",
    "Kaia Hartmann Jr.",
    "Lev Lindqvist Jr.",
    "Mira Duarte Jr.",
    "Nils Ivers Jr.",
    "Oona Marlowe Jr.",
    "Pavel Eriksen Jr.",
    "Quinn Jovanovic Jr.",
    "Ada Tanaka Jr.",
    "Bram Fontaine Jr.",
    "Cleo Voss Jr.",
    "Dario Brennan Jr.",
    "Elin Gallo Jr.",
    "Femi Okafor Jr.",
    "Greta Castell Jr.",
    "Hugo Hartmann Jr.",
    "Ines Lindqvist Jr.",
    "Jonas Duarte Jr.",
    "Kaia Ivers Jr.",
    "Lev Marlowe Jr.",
    "Mira Eriksen Jr.",
    "Nils Jovanovic Jr.",
    "Oona Tanaka Jr.",
    "Pavel Fontaine Jr.",
    "Quinn Voss Jr.",
    "Ada Brennan Jr.",
    "Bram Gallo Jr.",
    "Cleo Okafor Jr.",
    "Dario Castell Jr.",
    "Elin Hartmann Jr.",
    "Femi Lindqvist Jr.",
    "Greta Duarte Jr.",
    "Hugo Ivers Jr.",
    "Ines Marlowe Jr.",
    "Jonas Eriksen Jr.",
    "Kaia Jovanovic Jr.",
    "Lev Tanaka Jr.",
    "Mira Fontaine Jr.",
    "Nils Voss Jr."
};

namespace {

constexpr int16_t FULL_ALPHA = 255;
constexpr int16_t LOGO_FADE_STEP = 4;
constexpr int16_t TITLE_FADE_STEP = 5;
constexpr int16_t LOGO_X = 195, LOGO_Y = 186;
constexpr int16_t TITLE_Y = 30;
constexpr int16_t VERSION_X = 570, VERSION_Y = 10;
constexpr int16_t CREDITS_X = 227, CREDITS_Y = 200;
constexpr int16_t LOADING_TEXT_Y = 420;
constexpr int16_t CREDIT_START_Y = 480;
constexpr float CREDIT_START_VELOCITY = -8.2f;
// A new credit line appears every 60 frames, about one second at the 16 ms frame pace.
constexpr int CREDIT_INTERVAL_FRAMES = 60;
constexpr int MENU_TRACK = 1;         // song of the pack the menu plays
constexpr int MENU_MUSIC_SLOT = 2;    // its slot in backgroundmusic
constexpr Uint32 FRAME_SLEEP_MS = 14;
constexpr Uint32 FRAME_MS = 16;
const char *const SPLASH_LOGO = "gfx/packs/menu/splash_kitehaus.png";
const char *const SPLASH_CREDITS = "gfx/packs/menu/splash_credits.png";

// Kept between calls, as the credits roll on where they were.
int creditsTimer = CREDIT_INTERVAL_FRAMES;
int creditsPosition = 0;
// Set true before the load steps so that any early return reads as an error; cleared once the
// pictures have loaded, and set again only if LoadEverything fails.
bool endedByError = false;

bool AltHeld(const SDL_Event &event)
{
    // Either Alt key counts; the loop uses this check for Alt+Enter and Alt+F4.
    return (event.key.keysym.mod & (KMOD_LALT | KMOD_RALT)) != 0;
}

bool AnyPlayerPressedSkipKey()
{
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        const KeyState *keys = game_values.playerInput.outputControls[p].keys;
        // Only select, cancel and random count as skip keys, for any player slot.
        if (keys[menukey_select].pressed || keys[menukey_cancel].pressed || keys[menukey_random].pressed)
            return true;
    }
    return false;
}

// Everything the menus and matches need, behind the "Loading..." frame.
// False when the default background is missing.
bool LoadEverything()
{
    std::string menuTrack = musiclist.GetMusic(MENU_TRACK);
    if (!menuTrack.empty())
        backgroundmusic[MENU_MUSIC_SLOT].load(menuTrack);

    CreatePlayerFrameSets();

    // Their results are ignored: only the default background can make this function fail.
    LoadMenuGraphics();
    LoadGameGraphics();

    if (!LoadListEntry(DEFAULT_MAP_BACKGROUND, CurrentPackFolder(gamegraphicspacklist), [](const std::string &path) {
            return __load_gfx(spr_backmap, path) && __load_gfx(spr_frontmap, path);
        }))
        return false;

    LoadGameSounds();
    if (!game_values.soundAvailable)
        SetSoundSettings(game_values, SilentSoundSettings());

    maplist.ReadFilters();
    // Filters must be read before they are applied to the saved filter choices.
    maplist.ApplyFilters(game_values.mapFilterEnabled);

    if (game_values.soundOn)
        sfx_coin.play();
    return true;
}

void DrawFrame(const SplashState &state, gfxSprite &logo, gfxSprite &credits, const int16_t *order)
{
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    uint8_t alpha = static_cast<uint8_t>(state.alpha);

    // The logo phases draw only the logo on black; each later phase draws the title screen at the
    // same alpha.
    if (state.phase <= splash_logo_out) {
        logo.setalpha(alpha);
        logo.draw(LOGO_X, LOGO_Y);
        return;
    }

    menu_backdrop.setalpha(alpha);
    menu_backdrop.draw(0, 0);
    menu_brx.setalpha(alpha);
    menu_brx.draw(static_cast<int16_t>(ARENA_WIDTH / 2 - menu_brx.getWidth() / 2), TITLE_Y);
    menu_version.setalpha(alpha);
    menu_version.draw(VERSION_X, VERSION_Y);
    menu_font_large.setalpha(alpha);
    credits.setalpha(alpha);
    credits.draw(CREDITS_X, CREDITS_Y);

    if (state.phase == splash_loading) {
        _load_drawmsg("Loading...");
        menu_font_large.drawCentered(ARENA_WIDTH / 2, LOADING_TEXT_Y, "Loading...");
    } else if (state.phase == splash_credits) {
        _load_drawmsg("Press Any Key To Continue");
        // Dead effects are removed first, so the update and draw loops run only over live ones.
        eyecandyfront.cleandeadobjects();
        for (int16_t i = 0; i < eyecandyfront.effectCount; i++)
            eyecandyfront.effects[i]->update();
        for (int16_t i = 0; i < eyecandyfront.effectCount; i++)
            eyecandyfront.effects[i]->draw();

        // creditsTimer starts at 60, so the first credits frame adds a line at once, because 60 +
        // 1 reaches the interval.
        if (++creditsTimer >= CREDIT_INTERVAL_FRAMES) {
            eyecandyfront.add(new EC_GravText(&menu_font_large, ARENA_WIDTH / 2, CREDIT_START_Y,
                                              g_szCredits[order[creditsPosition]], CREDIT_START_VELOCITY));
            creditsTimer = 0;
            creditsPosition = (creditsPosition + 1) % NUM_CREDITS;
        }
    }
}

void PaceFrame(Uint32 frameStart)
{
    // Unsigned subtraction stays correct when the tick counter wraps.
    Uint32 elapsed = SDL_GetTicks() - frameStart;
    if (elapsed < FRAME_SLEEP_MS)
        SDL_Delay(FRAME_SLEEP_MS - elapsed);
    // Sleeps most of the frame, then yields until 16 ms have passed; for example, 5 ms of work
    // sleeps 9 ms and then yields for about 2 ms.
    while (SDL_GetTicks() - frameStart < FRAME_MS)
        SDL_Delay(0);
}

void Finish()
{
    // Darkens the backdrop for the menus, stops load messages, drops the credit effects and clears
    // the key states that the skip press left.
    DarkenMenuBackdrop();
    g_fLoadMessages = false;
    eyecandyfront.clean();
    game_values.playerInput.ResetKeys();
}

} // namespace

bool SplashEndedByError()
{
    return endedByError;
}

bool SplashFrameStep(SplashState &s, bool keyPressed)
{
    // A skip key during the logo or title fade sets title fade-in at full alpha, so the title case
    // moves straight to loading on this same call (255 + 5 reaches 255); during loading or
    // credits, a skip key ends the splash.
    if (keyPressed) {
        if (s.phase >= splash_loading)
            return true;
        s.phase = splash_title_in;
        s.alpha = FULL_ALPHA;
    }

    switch (s.phase) {
    case splash_logo_in:
        // Fades in by 4 per frame; from 252 the next step would pass 255, so alpha is clamped to
        // 255.
        if (s.alpha + LOGO_FADE_STEP >= FULL_ALPHA) {
            s.alpha = FULL_ALPHA;
            s.phase = splash_logo_hold;
        } else {
            s.alpha += LOGO_FADE_STEP;
        }
        break;
    case splash_logo_hold:
        // holdFrames counts down from the state's initial value, and the phase ends when it
        // reaches zero.
        if (--s.holdFrames <= 0)
            s.phase = splash_logo_out;
        break;
    case splash_logo_out:
        s.alpha -= LOGO_FADE_STEP;
        // The alpha can step below zero, hence the clamp before the title starts fading in from 0.
        if (s.alpha <= 0) {
            s.alpha = 0;
            s.phase = splash_title_in;
        }
        break;
    case splash_title_in:
        if (s.alpha + TITLE_FADE_STEP >= FULL_ALPHA) {
            s.alpha = FULL_ALPHA;
            s.phase = splash_loading;
        } else {
            s.alpha += TITLE_FADE_STEP;
        }
        break;
    // The loading and credits phases change only outside this function: the loop moves loading to
    // credits after LoadEverything.
    default:
        break;
    }
    return false;
}

void ShuffleCredits(int16_t order[NUM_CREDITS])
{
    bool used[NUM_CREDITS] = {};
    for (int position = 0; position < NUM_CREDITS; position++) {
        // A collision moves on to the next unused index, wrapping around, so order becomes a
        // permutation in which every credit appears exactly once.
        int index = rand() % NUM_CREDITS;
        while (used[index])
            index = (index + 1) % NUM_CREDITS;
        order[position] = static_cast<int16_t>(index);
        used[index] = true;
    }
}

void DarkenMenuBackdrop()
{
    // A backdrop kept from an earlier load (its list stopped before it) is
    // dark already: once more would blacken it step by step.
    static uint32_t darkenedImage = 0;
    // The serial identifies the loaded image; darkening only when it differs from the last
    // darkened serial means repeat calls leave the backdrop unchanged.
    if (menu_backdrop.getSurface() && menu_shade.getSurface() && menu_backdrop.imageSerial() != darkenedImage) {
        darkenedImage = menu_backdrop.imageSerial();
        // Drawing the shade onto the backdrop's own surface darkens the backdrop itself; blitdest
        // is pointed back at the screen afterwards in every case.
        blitdest = menu_backdrop.getSurface();
        menu_shade.setalpha(static_cast<uint8_t>(GetScreenBackgroundFade()));
        menu_shade.draw(0, 0);
    }
    blitdest = screen;
}

bool LoadAndSplashScreen()
{
    // The splash screen draws with the menu fonts and title images: without
    // them there is nothing to show, so start-up ends here.
    endedByError = true;
    if (!LoadStartGraphics())
        return false;

    const std::string menuPack = CurrentPackFolder(menugraphicspacklist);
    gfxSprite logo;
    if (!LoadListEntry(SPLASH_LOGO, menuPack, [&logo](const std::string &path) { return __load_gfx(logo, path); }))
        return false;
    gfxSprite credits;
    if (!LoadListEntry(SPLASH_CREDITS, menuPack,
                       [&credits](const std::string &path) { return __load_gfxck(credits, path); }))
        return false;

    int16_t order[NUM_CREDITS];
    ShuffleCredits(order);
    // From here on, a false return means the user quit, unless LoadEverything fails.
    endedByError = false;

    SplashState state;
    SDL_Event event;
    while (true) {
        Uint32 frameStart = SDL_GetTicks();
        if (g_loadFrameHook)
            g_loadFrameHook();

        // Pressed flags are cleared each frame, so a press counts for one frame only.
        game_values.playerInput.ClearPressedKeys(keyset_menu);
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                return false;
            if (event.type == SDL_KEYDOWN && AltHeld(event)) {
                if (event.key.keysym.sym == SDLK_RETURN) {
                    game_values.fullscreen = !game_values.fullscreen;
                    // Alt+Enter toggles fullscreen; screen may change with the new mode, so
                    // blitdest is pointed at it again.
                    gfx_setresolution(ARENA_WIDTH, ARENA_HEIGHT, game_values.fullscreen != 0);
                    blitdest = screen;
                } else if (event.key.keysym.sym == SDLK_F4) {
                    return false;
                }
            }
            if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP)
                WIZ_KeyboardEmulation(event.jbutton.button, event.jbutton.state);
            game_values.playerInput.Update(event, keyset_menu);
        }

        // Skip is checked before drawing, so a skip during credits ends the splash without drawing
        // another frame.
        if (SplashFrameStep(state, AnyPlayerPressedSkipKey())) {
            Finish();
            return true;
        }

        DrawFrame(state, logo, credits, order);
        // screen is drawn at arena size and scaled into real_screen, which is the surface that
        // gets flipped.
        downscale(real_screen, screen);
        SDL_Flip(real_screen);

        if (state.phase == splash_loading) {
            // The "Loading..." frame was flipped above, so it stays on display while
            // LoadEverything runs.
            if (!LoadEverything()) {
                endedByError = true;
                return false;
            }
            // Loading runs only once; the following frames roll the credits.
            state.phase = splash_credits;
        }

        // The music-finished flag is handled here, on the main thread, once per frame.
        sfx_handlemusicfinished();
        PaceFrame(frameStart);
    }
}
