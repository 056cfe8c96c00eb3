// The settings screens in the real program, reached with keys from the main
// menu as a user would: the options buttons and their links, the switches,
// volumes, packs, stored items, the restore and refresh dialogs, and the
// game mode screens from the match setup.

#include <dirent.h>
#include <sys/stat.h>
#include <utime.h>

#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "content/loading_testkit.h"
#include "engine/gfx.h"
#include "engine/path.h"
#include "engine/sfx.h"
#include "menu/menu_rig.h"
#include "support/process_runner.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"
#include "ui/mi_imageselectfield.h"
#include "ui/mi_packsfield.h"
#include "ui/mi_powerupslider.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_sliderfield.h"
#include "ui/mi_storedpowerupresetbutton.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

Script script;

Menu &M()
{
    return g_Menu;
}

UI_Control *Current()
{
    return M().currentMenu->currentControl;
}

void Then(std::function<void()> action)
{
    script.steps.push_back(Do(std::move(action)));
}

void Keys(SDLKey key, int times = 1)
{
    for (int i = 0; i < times; i++)
        script.steps.push_back(Key(key));
}

// Main menu: "Start", "Players", "Match", "Options".
void OpenOptions()
{
    Keys(SDLK_DOWN, 3);
    Keys(SDLK_RETURN);
    Then([] {
        ASSERT_EQ(M().currentMenu, &M().optionsMenu);
        ASSERT_EQ(Current(), M().optionsGameplayButton);
    });
}

// From "Gameplay": the option button `index` (0 "Gameplay" .. 7 "Refresh Maps").
void OpenOptionScreen(int index)
{
    Keys(SDLK_DOWN, index);
    Keys(SDLK_RETURN);
}

// From "Start" on the main menu: the team screen, both players ready, the
// match setup.
void WalkToMatchSetup()
{
    Keys(SDLK_RETURN);
    Then([] {
        PushKeyEvent(SDLK_RETURN);
        PushKeyEvent(SDLK_e);
    });
    Keys(SDLK_RETURN);
    Then([] { ASSERT_EQ(M().currentMenu, &M().matchSetupMenu); });
}

// ---- Options buttons, their links and the switches ----

SDL_Surface *RecordMode(int w, int h, int bpp, Uint32 flags);
Uint32 lastModeFlags;
SDL_Surface *RecordMode(int w, int h, int bpp, Uint32 flags)
{
    lastModeFlags = flags;
    return SDL_SetVideoMode(w, h, bpp, flags);
}

TEST(SettingsActionsInCopy, OptionLinksAndSwitches)
{
    SKIP_UNLESS_IN_DATA_COPY();
    gfx_setvideomodesetter(RecordMode);
    OpenOptions();
    // Up on "Gameplay" reaches "Back"; Left on "Back" reaches "Refresh Maps".
    Keys(SDLK_UP);
    Then([] {
        EXPECT_EQ(Current(), M().optionsBackButton);
        PushKeyEvent(SDLK_LEFT);
    });
    Then([] {
        EXPECT_EQ(Current(), M().optionsRefreshMapsButton);
        PushKeyEvent(SDLK_DOWN); // "Back"
    });
    Keys(SDLK_DOWN); // "Gameplay"
    // Right on every option button reaches "Back".
    for (int i = 0; i < 8; i++) {
        Keys(SDLK_DOWN, i);
        Keys(SDLK_RIGHT);
        Then([i] {
            EXPECT_EQ(Current(), M().optionsBackButton) << "button " << i;
            PushKeyEvent(SDLK_DOWN);
        });
    }

    // Each switch flips on Select without entering modify mode.
    struct Switch {
        int button;     // option button of its screen
        int downs;      // from the screen's head
        std::function<MI_SelectField *()> field;
        std::function<bool()> value;
    };
    static const std::vector<Switch> switches = {
        {0, 7, [] { return M().gameplaySecretsField; }, [] { return game_values.secretsEnabled; }},
        {1, 0, [] { return M().teamKillsField; }, [] { return game_values.friendlyFire; }},
        {1, 1, [] { return M().teamColorsField; }, [] { return game_values.teamColors; }},
        {5, 3, [] { return M().graphicsCrunchField; }, [] { return game_values.screenCrunch; }},
        {5, 4, [] { return M().graphicsTopLayerField; }, [] { return game_values.frontLayerOverPlayers; }},
        {5, 5, [] { return M().graphicsCrownField; }, [] { return game_values.showCrown; }},
        {5, 6, [] { return M().graphicsScreenField; }, [] { return game_values.fullscreen != 0; }},
        {6, 2, [] { return M().soundNextMusicField; }, [] { return game_values.playNextMusic; }},
    };
    static bool before;
    for (const Switch &s : switches) {
        OpenOptionScreen(s.button);
        Keys(SDLK_DOWN, s.downs);
        Then([s] {
            ASSERT_EQ(Current(), s.field());
            before = s.value();
            PushKeyEvent(SDLK_RETURN);
        });
        Then([s] {
            EXPECT_NE(s.value(), before) << s.field()->title;
            EXPECT_FALSE(M().currentMenu->currentIsModifying) << s.field()->title;
            EXPECT_FALSE(s.field()->isModifying) << s.field()->title;
            if (s.field() == M().graphicsScreenField) {
                // The window follows at once.
                EXPECT_EQ((lastModeFlags & SDL_FULLSCREEN) != 0, game_values.fullscreen != 0);
                EXPECT_EQ(blitdest, screen);
                EXPECT_EQ(game_values.fullscreen, game_values.fullscreen ? 1 : 0);
            }
            PushKeyEvent(SDLK_ESCAPE); // back to the options
        });
        Then([s] {
            EXPECT_EQ(M().currentMenu, &M().optionsMenu);
            // Returned to, not reset: the button that opened the screen.
            EXPECT_EQ(Current(), M().optionsMenu.controls.front() == M().optionsGameplayButton
                                     ? *std::next(M().optionsMenu.controls.begin(), s.button)
                                     : nullptr);
        });
        Keys(SDLK_UP, s.button); // "Gameplay" again
    }
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Full screen refused: "Screen" shows the mode in effect ----

bool refuseFullScreen = true;
SDL_Surface *FullScreenWhenAllowed(int w, int h, int bpp, Uint32 flags)
{
    if ((flags & SDL_FULLSCREEN) && refuseFullScreen)
        return nullptr;
    return SDL_SetVideoMode(w, h, bpp, flags);
}

std::string ScreenLabel()
{
    return M().graphicsScreenField->GetCurrentItem()->label;
}

TEST(SettingsActionsInCopy, ScreenFieldShowsTheModeInEffect)
{
    SKIP_UNLESS_IN_DATA_COPY();
    gfx_setvideomodesetter(FullScreenWhenAllowed);
    OpenOptions();
    OpenOptionScreen(5);
    Keys(SDLK_DOWN, 6);
    Then([] {
        ASSERT_EQ(Current(), M().graphicsScreenField);
        // Start-up asked for full screen (the default) and kept the window.
        EXPECT_EQ(game_values.fullscreen, 0);
        EXPECT_EQ(ScreenLabel(), "Windowed");
        PushKeyEvent(SDLK_RETURN); // "Fullscreen", refused
    });
    Then([] {
        EXPECT_EQ(game_values.fullscreen, 0);
        EXPECT_EQ(ScreenLabel(), "Windowed");
        refuseFullScreen = false;
        PushKeyEvent(SDLK_RETURN, KMOD_LALT);
    });
    Then([] {
        EXPECT_EQ(game_values.fullscreen, 1);
        EXPECT_EQ(ScreenLabel(), "Fullscreen");
        PushKeyEvent(SDLK_ESCAPE); // the options
    });
    Keys(SDLK_ESCAPE); // the main menu, on "Options"
    Keys(SDLK_UP, 3);  // "Start"
    WalkToMatchSetup();
    Then([] {
        // Alt+Enter in the match goes back to a window.
        script.onMatchStart = [] { PushKeyEvent(SDLK_RETURN, KMOD_LALT); };
        PushKeyEvent(SDLK_RETURN); // "Start"
    });
    script.steps.push_back([] { return script.matchEntries == 1; });
    Then([] {
        EXPECT_EQ(game_values.fullscreen, 0);
        EXPECT_EQ(ScreenLabel(), "Windowed");
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Volumes ----

TEST(SettingsActionsInCopy, Volumes)
{
    SKIP_UNLESS_IN_DATA_COPY();
    static uint32_t coinStart;
    OpenOptions();
    OpenOptionScreen(6);
    Then([] {
        ASSERT_EQ(M().currentMenu, &M().soundOptionsMenu);
        ASSERT_TRUE(game_values.soundAvailable);
        EXPECT_EQ(Current(), M().soundVolumeSlider);
        // Start from "2" on both sliders.
        game_values.soundVolume = 32;
        game_values.musicVolume = 32;
        M().soundVolumeSlider->SetKey(32);
        M().musicVolumeSlider->SetKey(32);
        PushKeyEvent(SDLK_RETURN);
    });
    Then([] {
        coinStart = sfx_coin.startTicks;
        SDL_Delay(SOUND_REPEAT_GUARD_MS + 10);
        PushKeyEvent(SDLK_LEFT); // "1": heard at once
    });
    Then([] {
        EXPECT_EQ(game_values.soundVolume, 16);
        EXPECT_TRUE(game_values.soundOn);
        EXPECT_EQ(Mix_Volume(-1, -1), 16);
        EXPECT_NE(sfx_coin.startTicks, coinStart);
        coinStart = sfx_coin.startTicks;
        SDL_Delay(SOUND_REPEAT_GUARD_MS + 10);
        PushKeyEvent(SDLK_LEFT); // "Off"
    });
    Then([] {
        EXPECT_EQ(game_values.soundVolume, 0);
        EXPECT_FALSE(game_values.soundOn);
        EXPECT_EQ(Mix_Volume(-1, -1), 0);
        EXPECT_EQ(sfx_coin.startTicks, coinStart); // silent
        PushKeyEvent(SDLK_LEFT);                   // stops at "Off"
    });
    Then([] {
        EXPECT_EQ(M().soundVolumeSlider->GetCurrentItem()->label, "Off");
        PushKeyEvent(SDLK_RETURN);
    });
    Keys(SDLK_DOWN);
    Keys(SDLK_RETURN); // "Music", changing
    Then([] {
        EXPECT_TRUE(game_values.musicOn);
        EXPECT_TRUE(Mix_PlayingMusic());
        PushKeyEvent(SDLK_LEFT);
    });
    Keys(SDLK_LEFT); // "Off"
    Then([] {
        EXPECT_EQ(game_values.musicVolume, 0);
        EXPECT_FALSE(game_values.musicOn);
        EXPECT_FALSE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_VolumeMusic(-1), 0);
        PushKeyEvent(SDLK_RIGHT); // raising it restarts the menu track
    });
    Then([] {
        EXPECT_EQ(game_values.musicVolume, 16);
        EXPECT_TRUE(game_values.musicOn);
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_VolumeMusic(-1), 16);
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Packs ----

// Start-up takes the first pack the folder lists, in no fixed order: these
// tests start from a named pack, chosen before anything is loaded.
void StartWith(SimpleFileList &list, const std::string &name)
{
    for (size_t i = 0; i < list.items.size(); i++)
        if (GetNameFromFileName(list.items[i]) == name)
            list.currentIndex = static_cast<int32_t>(i);
}

void StartWithClassic(SimpleFileList &list)
{
    StartWith(list, "Classic");
}

// A pack chosen in the menu loads at once; a refused file of it must not
// freeze the menu waiting for a key with nothing on screen to say why.
// Installed as the load hook, this counts the rounds of any such wait (and
// ends it, so a regression fails instead of hanging).
int waitRounds = 0;
void CountWaitRound()
{
    waitRounds++;
    PushKeyEvent(SDLK_a);
}

// The console of the whole run, for the lines of the refused files.
std::string RunGameCapturingConsole(std::function<void()> beforeMenus, int &status)
{
    testing::internal::CaptureStdout();
    status = RunGameWith(script, std::move(beforeMenus));
    return testing::internal::GetCapturedStdout();
}

constexpr Uint8 SECOND_RED = 200, SECOND_GREEN = 40, SECOND_BLUE = 160;
constexpr int PROBE_X = 20, PROBE_Y = 300;

Uint32 PixelAt(SDL_Surface *surface, int x, int y)
{
    SDL_LockSurface(surface);
    const Uint8 *row = static_cast<const Uint8 *>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    switch (surface->format->BytesPerPixel) {
    case 2:
        value = reinterpret_cast<const Uint16 *>(row)[x];
        break;
    case 4:
        value = reinterpret_cast<const Uint32 *>(row)[x];
        break;
    default:
        value = row[x * surface->format->BytesPerPixel];
    }
    SDL_UnlockSurface(surface);
    return value;
}

// The Second pack's backdrop darkened once by the shade at alpha 72.
Uint32 ExpectedDarkenedBackdrop()
{
    SDL_Surface *backdrop = menu_backdrop.getSurface();
    SDL_Surface *plain = SDL_ConvertSurface(backdrop, backdrop->format, backdrop->flags);
    SDL_FillRect(plain, nullptr, SDL_MapRGB(plain->format, SECOND_RED, SECOND_GREEN, SECOND_BLUE));
    SDL_Surface *shade = menu_shade.getSurface();
    SDL_SetAlpha(shade, SDL_SRCALPHA, static_cast<Uint8>(GetScreenBackgroundFade()));
    SDL_BlitSurface(shade, nullptr, plain, nullptr);
    const Uint32 value = PixelAt(plain, PROBE_X, PROBE_Y);
    SDL_FreeSurface(plain);
    return value;
}

Uint32 ScreenAt(int x, int y)
{
    return PixelAt(screen, x, y);
}

// The Second pack holds its own backdrop and two sheets, and a damaged
// version picture and item block: each of those gives way to Classic's
// copy, without a wait, and the pack's other files still apply.
TEST(SettingsActionsInCopy, GraphicsPacksApplyAtOnce)
{
    SKIP_UNLESS_IN_DATA_COPY();
    OpenOptions();
    OpenOptionScreen(5);
    Keys(SDLK_DOWN, 7); // "Menu Gfx"
    Keys(SDLK_RETURN);
    Then([] {
        ASSERT_EQ(Current(), M().graphicsMenuPackField);
        ASSERT_EQ(menugraphicspacklist.items.size(), 2u);
        g_loadFrameHook = CountWaitRound;
        PushKeyEvent(SDLK_RIGHT); // "Second"
    });
    Then([] {
        EXPECT_EQ(GetNameFromFileName(menugraphicspacklist.items[menugraphicspacklist.currentIndex]), "Second");
        EXPECT_EQ(waitRounds, 0);
        // Its backdrop, darkened once; the rest of the menu from Classic.
        EXPECT_EQ(PixelAt(menu_backdrop.getSurface(), PROBE_X, PROBE_Y), ExpectedDarkenedBackdrop());
        EXPECT_NE(menu_plain_field.getSurface(), nullptr);
        EXPECT_NE(spr_selectfield.getSurface(), nullptr);
        EXPECT_NE(menu_version.getSurface(), nullptr) << "Classic's copy of the damaged picture";
        EXPECT_EQ(blitdest, screen);
    });
    Then([] {
        // The frame after the change shows the new backdrop.
        EXPECT_EQ(ScreenAt(PROBE_X, PROBE_Y), ExpectedDarkenedBackdrop());
        PushKeyEvent(SDLK_RETURN);
    });
    Keys(SDLK_DOWN);
    Keys(SDLK_RETURN); // "Game Gfx"
    Then([] {
        ASSERT_EQ(Current(), M().graphicsGamePackField);
        PushKeyEvent(SDLK_RIGHT);
    });
    Then([] {
        EXPECT_EQ(waitRounds, 0);
        EXPECT_NE(spr_powerupblock.getSurface(), nullptr) << "Classic's copy of the damaged picture";
        // The game sheets the Second pack has are its own, now, also the
        // one it loads after the damaged picture.
        for (gfxSprite *sheet : {&menu_stomp, &spr_abovearrows}) {
            SDL_Surface *image = sheet->getSurface();
            ASSERT_NE(image, nullptr);
            Uint8 r, g, b;
            SDL_GetRGB(PixelAt(image, 1, 1), image->format, &r, &g, &b);
            // The sheet is kept in 16 bits: each channel within a step of 8.
            EXPECT_NEAR(r, SECOND_RED, 8);
            EXPECT_NEAR(g, SECOND_GREEN, 8);
            EXPECT_NEAR(b, SECOND_BLUE, 8);
        }
    });
    // A backdrop no copy could give (Classic's own refused): the menus are
    // drawn on black, not over the last frame.
    Then([] {
        menu_backdrop.freeSurface();
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
    });
    Then([] { EXPECT_EQ(ScreenAt(PROBE_X, PROBE_Y), SDL_MapRGB(screen->format, 0, 0, 0)); });
    int status = -1;
    const std::string out = RunGameCapturingConsole(
        [] {
            StartWithClassic(menugraphicspacklist);
            StartWithClassic(gamegraphicspacklist);
        },
        status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(script.next, script.steps.size());
    loadingtest::ExpectRefusedThenClassic(out, "data/gfx/packs/Second/menu/menu_version.png");
    loadingtest::ExpectRefusedThenClassic(out, "data/gfx/packs/Second/blocks/powerupblock.png");
}

// Opens "Sfx Pack" with sound and music on, and steps to the other of its
// two packs, counting the rounds of any wait for a key.
void StepToTheOtherSoundPack()
{
    OpenOptions();
    OpenOptionScreen(6);
    Keys(SDLK_DOWN, 5); // "Sfx Pack"
    Keys(SDLK_RETURN);
    Then([] {
        ASSERT_EQ(Current(), M().soundPackField);
        ASSERT_EQ(soundpacklist.items.size(), 2u);
        ASSERT_TRUE(game_values.soundAvailable);
        ASSERT_TRUE(Mix_PlayingMusic());
        g_loadFrameHook = CountWaitRound;
        PushKeyEvent(SDLK_RIGHT);
    });
}

// Zbroken's coin sound is damaged and its jump sound its own: Classic's coin
// sound stands in, and sound stays on.
TEST(SettingsActionsInCopy, ASoundPackWithADamagedFileKeepsSound)
{
    SKIP_UNLESS_IN_DATA_COPY();
    StepToTheOtherSoundPack(); // Zbroken
    Then([] {
        EXPECT_EQ(GetNameFromFileName(soundpacklist.items[soundpacklist.currentIndex]), "Zbroken");
        EXPECT_EQ(waitRounds, 0);
        EXPECT_TRUE(game_values.soundAvailable);
        EXPECT_TRUE(game_values.soundOn);
        EXPECT_TRUE(game_values.musicOn);
        EXPECT_NE(sfx_coin.chunk, nullptr);
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_EQ(M().soundVolumeSlider->GetCurrentItem()->label, "Max");
    });
    int status = -1;
    const std::string out = RunGameCapturingConsole([] { StartWithClassic(soundpacklist); }, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(script.next, script.steps.size());
    loadingtest::ExpectRefusedThenClassic(out, "data/sfx/packs/Zbroken/coin.wav");
    EXPECT_NE(out.find("load data/sfx/packs/Zbroken/jump.wav..."), std::string::npos) << out;
}

// Classic's own coin sound is damaged; the game starts on Agood, which has
// a sound one. Choosing Classic leaves no copy to stand in: sound goes off,
// and the menu goes on without a wait.
TEST(SettingsActionsInCopy, ASoundPackThatFailsSilencesEverything)
{
    SKIP_UNLESS_IN_DATA_COPY();
    StepToTheOtherSoundPack(); // Classic
    Then([] {
        EXPECT_EQ(waitRounds, 0);
        EXPECT_FALSE(game_values.soundAvailable);
        EXPECT_EQ(game_values.soundVolume, 0);
        EXPECT_EQ(game_values.musicVolume, 0);
        EXPECT_FALSE(game_values.soundOn);
        EXPECT_FALSE(game_values.musicOn);
        EXPECT_EQ(Mix_Volume(-1, -1), 0);
        EXPECT_EQ(Mix_VolumeMusic(-1), 0);
        EXPECT_FALSE(Mix_PlayingMusic());
        EXPECT_EQ(M().soundVolumeSlider->GetCurrentItem()->label, "Off");
        EXPECT_EQ(M().musicVolumeSlider->GetCurrentItem()->label, "Off");
    });
    EXPECT_EQ(RunGameWith(script, [] { StartWith(soundpacklist, "Agood"); }), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(SettingsActionsInCopy, WithoutSoundsTheSoundButtonIsDisabled)
{
    SKIP_UNLESS_IN_DATA_COPY();
    OpenOptions();
    Then([] {
        EXPECT_FALSE(game_values.soundAvailable);
        EXPECT_EQ(M().optionsSoundButton->sprite, &spr_selectfielddisabled);
        EXPECT_EQ(M().optionsGraphicsButton->sprite, &spr_selectfield);
        EXPECT_NE(spr_selectfielddisabled.getSurface(), spr_selectfield.getSurface());
        PushKeyEvent(SDLK_DOWN);
    });
    Keys(SDLK_DOWN, 5);
    Then([] {
        ASSERT_EQ(Current(), M().optionsSoundButton);
        PushKeyEvent(SDLK_RETURN);
    });
    Then([] {
        EXPECT_EQ(M().currentMenu, &M().optionsMenu);
        EXPECT_EQ(Current(), M().optionsSoundButton);
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Stored items and item weights ----

TEST(SettingsActionsInCopy, ResetStoredItems)
{
    SKIP_UNLESS_IN_DATA_COPY();
    static std::vector<Uint32> slotsBefore;
    OpenOptions();
    OpenOptionScreen(3);
    Keys(SDLK_UP, 2); // "Reset Stored Items" (Up from the head is "Back")
    Then([] {
        ASSERT_EQ(Current(), M().itemResetStoredButton);
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            game_values.bonusPowerup[p] = static_cast<int16_t>(3 + 4 * p);
    });
    auto slotPixels = [] {
        std::vector<Uint32> pixels;
        const MI_StoredPowerupResetButton *b = M().itemResetStoredButton;
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            for (int dy = 4; dy < 20; dy += 3)
                for (int dx = 4; dx < 20; dx += 3)
                    pixels.push_back(PixelAt(screen, b->posX + b->width - 142 + 30 * p + dx, b->posY + 4 + dy));
        return pixels;
    };
    Then([slotPixels] {
        slotsBefore = slotPixels();
        PushKeyEvent(SDLK_RETURN);
    });
    script.steps.push_back(Idle());
    Then([slotPixels] {
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
            EXPECT_EQ(game_values.bonusPowerup[p], -1) << p;
        // The four slots now draw alike (empty), unlike before.
        const std::vector<Uint32> after = slotPixels();
        const size_t perSlot = after.size() / NUM_PLAYER_SLOTS;
        for (int p = 1; p < NUM_PLAYER_SLOTS; p++)
            EXPECT_TRUE(std::equal(after.begin(), after.begin() + perSlot, after.begin() + perSlot * p)) << p;
        EXPECT_NE(after, slotsBefore);
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

TEST(SettingsActionsInCopy, RestoreDefaultsDialog)
{
    SKIP_UNLESS_IN_DATA_COPY();
    OpenOptions();
    OpenOptionScreen(2);
    Then([] {
        ASSERT_EQ(M().currentMenu, &M().itemSelectionMenu);
        EXPECT_EQ(Current(), M().itemWeightSliders[1]);
        // Every weight away from its default.
        for (int k = 0; k < NUM_POWERUPS; k++) {
            game_values.powerupWeights[k] = static_cast<int16_t>(g_iDefaultPowerupWeights[k] == 7 ? 2 : 7);
            M().itemWeightSliders[k]->SetKey(game_values.powerupWeights[k]);
        }
        PushKeyEvent(SDLK_UP); // "Back"
    });
    Keys(SDLK_LEFT); // "Restore Defaults"
    Keys(SDLK_RETURN);
    Then([] {
        EXPECT_TRUE(M().restoreItemsDialog.frame->isVisible);
        EXPECT_EQ(Current(), M().restoreItemsDialog.noButton);
        EXPECT_EQ(M().itemSelectionMenu.cancelCode, menucode_restore_defaults_no);
        PushKeyEvent(SDLK_ESCAPE); // Cancel means "No"
    });
    Then([] {
        EXPECT_FALSE(M().restoreItemsDialog.frame->isVisible);
        EXPECT_EQ(Current(), M().itemRestoreDefaultsButton);
        EXPECT_EQ(M().itemSelectionMenu.cancelCode, menucode_back_to_options);
        EXPECT_EQ(game_values.powerupWeights[1], g_iDefaultPowerupWeights[1] == 7 ? 2 : 7);
        PushKeyEvent(SDLK_RETURN);
    });
    Keys(SDLK_RETURN); // "No"
    Then([] {
        EXPECT_EQ(Current(), M().itemRestoreDefaultsButton);
        EXPECT_EQ(game_values.powerupWeights[1], g_iDefaultPowerupWeights[1] == 7 ? 2 : 7);
        PushKeyEvent(SDLK_RETURN);
    });
    Keys(SDLK_LEFT);
    Keys(SDLK_RETURN); // "Yes"
    Then([] {
        EXPECT_FALSE(M().restoreItemsDialog.yesButton->isVisible);
        EXPECT_EQ(Current(), M().itemRestoreDefaultsButton);
        EXPECT_EQ(M().itemSelectionMenu.headControl, M().itemWeightSliders[1]);
        for (int k = 0; k < NUM_POWERUPS; k++) {
            EXPECT_EQ(game_values.powerupWeights[k], g_iDefaultPowerupWeights[k]) << k;
            EXPECT_EQ(M().itemWeightSliders[k]->GetShortValue(), g_iDefaultPowerupWeights[k]) << k;
        }
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Refreshing the thumbnails ----

constexpr time_t OLD_TIME = 1000000000;
const char *const TRUNCATED_MAP = "zz_truncated.map";

std::string CachePath(const std::string &name)
{
    return convertPath("maps/cache/" + name + ".bmp");
}

time_t ModifiedAt(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mtime : 0;
}

TEST(SettingsActionsInCopy, RefreshMapsDialogRebuildsEveryThumbnail)
{
    SKIP_UNLESS_IN_DATA_COPY();
    static std::vector<Uint32> quietRegion;
    static time_t startedAt;
    OpenOptions();
    auto messageRegion = [] {
        std::vector<Uint32> pixels;
        for (int y = 405; y < 450; y += 2)
            for (int x = 200; x < 440; x += 2)
                pixels.push_back(PixelAt(screen, x, y));
        return pixels;
    };
    Keys(SDLK_UP);
    Keys(SDLK_LEFT); // "Refresh Maps"
    Keys(SDLK_RETURN);
    Then([] {
        EXPECT_TRUE(M().refreshDialog.frame->isVisible);
        EXPECT_EQ(Current(), M().refreshDialog.noButton);
        EXPECT_EQ(M().optionsMenu.cancelCode, menucode_refresh_maps_no);
        PushKeyEvent(SDLK_ESCAPE);
    });
    Then([messageRegion] {
        EXPECT_FALSE(M().refreshDialog.frame->isVisible);
        EXPECT_EQ(Current(), M().optionsRefreshMapsButton);
        EXPECT_EQ(M().optionsMenu.cancelCode, menucode_back_to_main);
        quietRegion = messageRegion();
        // Every cached picture made long ago.
        for (const auto &entry : maplist.maps) {
            const std::string path = CachePath(GetNameFromFileName(entry.second->path));
            struct utimbuf times = {OLD_TIME, OLD_TIME};
            utime(path.c_str(), &times);
        }
        startedAt = std::time(nullptr);
        ASSERT_TRUE(Mix_PlayingMusic());
        PushKeyEvent(SDLK_RETURN);
    });
    Keys(SDLK_LEFT);
    Keys(SDLK_RETURN); // "Yes"
    Then([messageRegion] {
        // The confirming frame showed the wait message, then rebuilt.
        EXPECT_NE(messageRegion(), quietRegion);
        EXPECT_FALSE(M().refreshDialog.frame->isVisible);
        EXPECT_EQ(Current(), M().optionsRefreshMapsButton);
        size_t rewritten = 0, readable = 0;
        for (const auto &entry : maplist.maps) {
            const std::string name = GetNameFromFileName(entry.second->path);
            const bool truncated = entry.second->path.find(TRUNCATED_MAP) != std::string::npos;
            readable += truncated ? 0 : 1;
            if (ModifiedAt(CachePath(name)) >= startedAt)
                rewritten++;
            if (truncated)
                EXPECT_EQ(ModifiedAt(CachePath(name)), 0) << "no thumbnail for a map that cannot be read";
        }
        EXPECT_EQ(rewritten, readable);
        EXPECT_GT(readable, 1u);
        // Paused for the rebuild and resumed afterwards.
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_FALSE(Mix_PausedMusic());
        EXPECT_FALSE(backgroundmusic[2].paused);
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Game mode screens from the match setup ----

TEST(SettingsActionsInCopy, ModeSettingsOpenAndReturnToTheMatchSetup)
{
    SKIP_UNLESS_IN_DATA_COPY();
    WalkToMatchSetup();
    Then([] {
        M().setupModeField->SetKey(2);
        PushKeyEvent(SDLK_DOWN);
    });
    Keys(SDLK_RETURN);
    Keys(SDLK_RIGHT); // mode 3, jail
    Keys(SDLK_RETURN);
    Keys(SDLK_DOWN);
    Keys(SDLK_RIGHT); // "Settings"
    Then([] {
        ASSERT_EQ(Current(), M().setupSettingsButton);
        PushKeyEvent(SDLK_RETURN);
    });
    Then([] {
        EXPECT_EQ(M().currentMenu, &M().modeSettingsMenus[3]);
        EXPECT_EQ(Current(), M().jailFreeTimerField);
        PushKeyEvent(SDLK_UP); // "Back"
    });
    Keys(SDLK_RETURN);
    Then([] {
        EXPECT_EQ(M().currentMenu, &M().matchSetupMenu);
        EXPECT_EQ(Current(), M().setupSettingsButton);
        PushKeyEvent(SDLK_RETURN);
    });
    Keys(SDLK_ESCAPE); // Cancel leaves a mode screen too
    Then([] {
        EXPECT_EQ(M().currentMenu, &M().matchSetupMenu);
        EXPECT_EQ(Current(), M().setupSettingsButton);
    });
    EXPECT_EQ(RunGameWith(script), 0);
    EXPECT_EQ(script.next, script.steps.size());
}

// ---- Outer tests ----

enum Fixture { plain, second_gfx_pack, damaged_sound_pack, damaged_classic_sound, missing_sound, truncated_map };

// The first bytes of a picture, as a broken download leaves it.
constexpr size_t CUT_PICTURE_BYTES = 100;

struct Scenario {
    const char *name;
    Fixture fixture;
};

class SettingsActions : public testing::TestWithParam<Scenario>
{
};

// A 640 x 480 picture of one colour, saved under a .png name (the loader
// reads it by its content).
bool WriteSolidPicture(const std::string &path, int w, int h)
{
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    if (!s)
        return false;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, SECOND_RED, SECOND_GREEN, SECOND_BLUE));
    const bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

TEST_P(SettingsActions, InTheRealProgram)
{
    DataCopy copy;
    ASSERT_TRUE(copy.ok);
    switch (GetParam().fixture) {
    case second_gfx_pack: {
        ASSERT_TRUE(copy.MakeDir("gfx/packs/Second"));
        ASSERT_TRUE(copy.MakeDir("gfx/packs/Second/menu"));
        ASSERT_TRUE(copy.MakeDir("gfx/packs/Second/modeobjects"));
        ASSERT_TRUE(WriteSolidPicture(copy.Data("gfx/packs/Second/menu/menu_background.png"), 640, 480));
        SDL_Surface *stomp = IMG_Load(copy.Data("gfx/packs/Classic/modeobjects/menu_stomp.png").c_str());
        ASSERT_NE(stomp, nullptr);
        ASSERT_TRUE(WriteSolidPicture(copy.Data("gfx/packs/Second/modeobjects/menu_stomp.png"), stomp->w, stomp->h));
        SDL_FreeSurface(stomp);
        ASSERT_TRUE(copy.MakeDir("gfx/packs/Second/eyecandy"));
        SDL_Surface *arrows = IMG_Load(copy.Data("gfx/packs/Classic/eyecandy/abovearrows.png").c_str());
        ASSERT_NE(arrows, nullptr);
        ASSERT_TRUE(WriteSolidPicture(copy.Data("gfx/packs/Second/eyecandy/abovearrows.png"), arrows->w, arrows->h));
        SDL_FreeSurface(arrows);
        ASSERT_TRUE(copy.MakeDir("gfx/packs/Second/blocks"));
        for (const char *file : {"menu/menu_version.png", "blocks/powerupblock.png"})
            ASSERT_TRUE(testsupport::WriteFile(
                copy.Data(std::string("gfx/packs/Second/") + file),
                testsupport::ReadFile(copy.Data(std::string("gfx/packs/Classic/") + file)).substr(0, CUT_PICTURE_BYTES)));
        break;
    }
    case damaged_sound_pack:
        ASSERT_TRUE(copy.MakeDir("sfx/packs/Zbroken"));
        ASSERT_TRUE(testsupport::WriteFile(copy.Data("sfx/packs/Zbroken/coin.wav"), "not a sound"));
        ASSERT_TRUE(copy.CopyFile("sfx/packs/Classic/jump.wav", "sfx/packs/Zbroken/jump.wav"));
        break;
    case damaged_classic_sound:
        ASSERT_TRUE(copy.MakeDir("sfx/packs/Agood"));
        ASSERT_TRUE(copy.CopyFile("sfx/packs/Classic/coin.wav", "sfx/packs/Agood/coin.wav"));
        ASSERT_TRUE(testsupport::WriteFile(copy.Data("sfx/packs/Classic/coin.wav"), "not a sound"));
        break;
    case missing_sound:
        ASSERT_TRUE(copy.Remove("sfx/packs/Classic/coin.wav"));
        break;
    case truncated_map: {
        // The first bytes of a real map: it cannot be read.
        std::string from;
        if (DIR *maps = opendir(copy.Data("maps").c_str())) {
            while (dirent *entry = readdir(maps)) {
                const std::string name = entry->d_name;
                if (from.empty() && name.size() > 4 && name.compare(name.size() - 4, 4, ".map") == 0)
                    from = name;
            }
            closedir(maps);
        }
        const std::string bytes = testsupport::ReadFile(copy.Data("maps/" + from));
        ASSERT_GT(bytes.size(), 40u);
        ASSERT_TRUE(testsupport::WriteFile(copy.Data(std::string("maps/") + TRUNCATED_MAP), bytes.substr(0, 40)));
        break;
    }
    case plain:
        break;
    }
    testsupport::ProcessResult r = copy.Run(std::string("SettingsActionsInCopy.") + GetParam().name);
    EXPECT_TRUE(InnerTestPassed(r)) << r.out << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, SettingsActions,
    testing::Values(Scenario{"OptionLinksAndSwitches", plain}, Scenario{"ScreenFieldShowsTheModeInEffect", plain},
                    Scenario{"Volumes", plain},
                    Scenario{"GraphicsPacksApplyAtOnce", second_gfx_pack},
                    Scenario{"ASoundPackWithADamagedFileKeepsSound", damaged_sound_pack},
                    Scenario{"ASoundPackThatFailsSilencesEverything", damaged_classic_sound},
                    Scenario{"WithoutSoundsTheSoundButtonIsDisabled", missing_sound},
                    Scenario{"ResetStoredItems", plain}, Scenario{"RestoreDefaultsDialog", plain},
                    Scenario{"RefreshMapsDialogRebuildsEveryThumbnail", truncated_map},
                    Scenario{"ModeSettingsOpenAndReturnToTheMatchSetup", plain}),
    [](const testing::TestParamInfo<Scenario> &info) { return std::string(info.param.name); });

} // namespace
