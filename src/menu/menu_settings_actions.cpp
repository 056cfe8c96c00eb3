// What the menu loop does with the codes of the settings screens: opening
// and leaving them, the restore and refresh dialogs, and the settings that
// apply at once (volumes, packs, stored items).

#include "menu/menu.h"

#include "content/loaders.h"
#include "content/splash.h"
#include "engine/gfx.h"
#include "engine/sfx.h"
#include "menu/menu_build.h"
#include "ui/mi_button.h"
#include "ui/mi_powerupslider.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_sliderfield.h"

namespace {

constexpr int MENU_MUSIC = 2;
constexpr int16_t NO_STORED_ITEM = -1;

void ApplySoundVolume()
{
    game_values.soundOn = game_values.soundVolume > 0;
    sfx_setsoundvolume(game_values.soundVolume);
    if (game_values.soundOn)
        sfx_coin.play();
}

void ApplyMusicVolume()
{
    sfx_setmusicvolume(game_values.musicVolume);
    if (game_values.musicVolume == 0)
        backgroundmusic[MENU_MUSIC].stop();
    else if (!game_values.musicOn)
        backgroundmusic[MENU_MUSIC].play(false, false);
    game_values.musicOn = game_values.musicVolume > 0;
}

void ReloadMenuGraphics()
{
    LoadStartGraphics();
    LoadMenuGraphics();
    DarkenMenuBackdrop();
}

// A pack that fails to load leaves the game silent; the mixer, the menu
// music and both volume sliders are made to agree with that. The next save
// still stores the sound settings the file held before (silence is this
// run's only), and the rest as the screen shows it.
void ReloadSounds(MI_SliderField *soundSlider, MI_SliderField *musicSlider)
{
    LoadGameSounds();
    if (game_values.soundAvailable)
        return;
    SetSoundSettings(game_values, SilentSoundSettings());
    sfx_setsoundvolume(0);
    sfx_setmusicvolume(0);
    backgroundmusic[MENU_MUSIC].stop();
    soundSlider->SetKey(0);
    musicSlider->SetKey(0);
}

} // namespace

bool Menu::ActOnSettingsCode(MenuCodeEnum code)
{
    switch (code) {
    case menucode_open_options:
        OpenMenu(optionsMenu);
        break;
    case menucode_sound_volume_changed:
        ApplySoundVolume();
        break;
    case menucode_music_volume_changed:
        ApplyMusicVolume();
        break;
    case menucode_open_mode_settings:
        for (int i = 0; i < NUM_GAME_MODES; i++) {
            if (setupGoalFields[i] && setupGoalFields[i]->isVisible) {
                OpenMenu(modeSettingsMenus[i]);
                break;
            }
        }
        break;
    case menucode_mode_settings_back:
        ReturnToMenu(matchSetupMenu);
        break;
    case menucode_open_item_selection:
        OpenMenu(itemSelectionMenu);
        break;
    case menucode_back_to_options:
        ReturnToMenu(optionsMenu);
        break;
    case menucode_restore_defaults:
        OpenDialog(itemSelectionMenu, restoreItemsDialog, menucode_restore_defaults_no);
        break;
    case menucode_open_graphics_options:
        OpenMenu(graphicsOptionsMenu);
        break;
    case menucode_open_sound_options:
        OpenMenu(soundOptionsMenu);
        break;
    case menucode_open_gameplay_options:
        OpenMenu(gameplayOptionsMenu);
        break;
    case menucode_open_team_options:
        OpenMenu(teamOptionsMenu);
        break;
    case menucode_menu_graphics_pack_changed:
        ReloadMenuGraphics();
        break;
    case menucode_game_graphics_pack_changed:
        gfx_loadpalette();
        LoadGameGraphics();
        break;
    case menucode_sound_pack_changed:
        ReloadSounds(soundVolumeSlider, musicVolumeSlider);
        break;
    case menucode_open_weapon_options:
        OpenMenu(weaponOptionsMenu);
        break;
    case menucode_open_item_settings:
        OpenMenu(itemSettingsMenu);
        break;
    case menucode_restore_defaults_yes:
    case menucode_restore_defaults_no:
        CloseDialog(itemSelectionMenu, restoreItemsDialog, itemWeightSliders[iPowerupPositionMap[0]],
                    menucode_back_to_options);
        if (code == menucode_restore_defaults_yes) {
            for (int kind = 0; kind < NUM_POWERUPS; kind++) {
                itemWeightSliders[kind]->SetKey(g_iDefaultPowerupWeights[kind]);
                game_values.powerupWeights[kind] = g_iDefaultPowerupWeights[kind];
            }
        }
        break;
    case menucode_reset_stored_items:
        for (int16_t &item : game_values.bonusPowerup)
            item = NO_STORED_ITEM;
        break;
    case menucode_refresh_maps:
        OpenDialog(optionsMenu, refreshDialog, menucode_refresh_maps_no);
        break;
    case menucode_refresh_maps_yes:
    case menucode_refresh_maps_no:
        CloseDialog(optionsMenu, refreshDialog, optionsGameplayButton, menucode_back_to_main);
        // The rebuild runs after this frame, which shows the wait message.
        if (code == menucode_refresh_maps_yes)
            refreshThumbnailsConfirmed = true;
        break;
    default:
        return false;
    }
    return true;
}
