// "Options Menu" and the gameplay, team, graphics and sound screens it
// leads to. Every field writes its setting as soon as its choice changes.

#include "menu/menu.h"

#include "content/contentlists.h"
#include "menu/menu_build.h"
#include "menu/settings_build.h"
#include "ui/mi_button.h"
#include "ui/mi_packsfield.h"
#include "ui/mi_playlistfield.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_sliderfield.h"

namespace {

// Row of the first "Options Menu" button; that column is built with label column 0.
constexpr int16_t OPTIONS_FIRST_Y = 80;
// Each screen's first row and label column.
constexpr int16_t GAMEPLAY_FIRST_Y = 80, GAMEPLAY_LABEL_COLUMN = 180;
// Team starts lower than the other screens because it has only two fields.
constexpr int16_t TEAM_FIRST_Y = 200, TEAM_LABEL_COLUMN = 150;
// Graphics starts highest because its column is the longest: seven fields, two pack fields, then
// Back.
constexpr int16_t GRAPHICS_FIRST_Y = 60, GRAPHICS_LABEL_COLUMN = 150;
constexpr int16_t SOUND_FIRST_Y = 120, SOUND_LABEL_COLUMN = 150;
// Passed to ChoiceSlider beside the label column, for both volume sliders only.
constexpr int16_t VOLUME_LABEL_INDENT = 384;

// Each stored value is the number of half seconds, so "3.5 Seconds" stores 7 and "10.0 Seconds"
// stores 20.
const Choice RESPAWN_CHOICES[] = {
    {"Instant", 0},       {"0.5 Seconds", 1},  {"1.0 Seconds", 2},  {"1.5 Seconds", 3},  {"2.0 Seconds", 4},
    {"2.5 Seconds", 5},   {"3.0 Seconds", 6},  {"3.5 Seconds", 7},  {"4.0 Seconds", 8},  {"4.5 Seconds", 9},
    {"5.0 Seconds", 10},  {"5.5 Seconds", 11}, {"6.0 Seconds", 12}, {"6.5 Seconds", 13}, {"7.0 Seconds", 14},
    {"7.5 Seconds", 15},  {"8.0 Seconds", 16}, {"8.5 Seconds", 17}, {"9.0 Seconds", 18}, {"9.5 Seconds", 19},
    {"10.0 Seconds", 20}};
// Each half second adds 31 to the stored value, so "2.0 Seconds" stores 124 and "5.0 Seconds"
// stores 310; "None" stores 0.
const Choice SHIELD_CHOICES[] = {{"None", 0},          {"0.5 Seconds", 31},  {"1.0 Seconds", 62},
                                 {"1.5 Seconds", 93},  {"2.0 Seconds", 124}, {"2.5 Seconds", 155},
                                 {"3.0 Seconds", 186}, {"3.5 Seconds", 217}, {"4.0 Seconds", 248},
                                 {"4.5 Seconds", 279}, {"5.0 Seconds", 310}};
// The stored value equals the seconds, and 0 means "Infinite" rather than no time at all.
const Choice BOUNDS_TIME_CHOICES[] = {{"Infinite", 0},  {"1 Second", 1},   {"2 Seconds", 2}, {"3 Seconds", 3},
                                      {"4 Seconds", 4}, {"5 Seconds", 5},  {"6 Seconds", 6}, {"7 Seconds", 7},
                                      {"8 Seconds", 8}, {"9 Seconds", 9}, {"10 Seconds", 10}};
// One second adds 62, the same step as the shield list's two half seconds; "Off" stores 0.
const Choice WARP_LOCK_CHOICES[] = {{"Off", 0},         {"1 Second", 62},   {"2 Seconds", 124}, {"3 Seconds", 186},
                                    {"4 Seconds", 248}, {"5 Seconds", 310}, {"6 Seconds", 372}, {"7 Seconds", 434},
                                    {"8 Seconds", 496}, {"9 Seconds", 558}, {"10 Seconds", 620}};
// Stored as 0 to 4 in the order listed.
const Choice BOT_CHOICES[] = {{"Very Easy", 0}, {"Easy", 1}, {"Moderate", 2}, {"Hard", 3}, {"Very Hard", 4}};
// The stored value goes into frameDelayMs, and each label is about 1000 divided by it: 16 gives
// 62.5, shown as "62 FPS", and 3 gives 333. "No Limit" stores 0, and it comes last even though it
// has the smallest value.
const Choice FRAME_LIMIT_CHOICES[] = {
    {"10 FPS", 100}, {"15 FPS", 67},  {"20 FPS", 50},  {"25 FPS", 40},  {"30 FPS", 33},
    {"35 FPS", 28},  {"40 FPS", 25},  {"45 FPS", 22},  {"50 FPS", 20},  {"55 FPS", 18},
    {"62 FPS (Normal)", 16},          {"66 FPS", 15},  {"71 FPS", 14},  {"77 FPS", 13},
    {"83 FPS", 12},  {"90 FPS", 11},  {"100 FPS", 10}, {"111 FPS", 9},  {"125 FPS", 8},
    {"142 FPS", 7},  {"166 FPS", 6},  {"200 FPS", 5},  {"250 FPS", 4},  {"333 FPS", 3},
    {"500 FPS", 2},  {"No Limit", 0}};
// A larger value is slower: "Very Slow" stores 60 and "Very Fast" stores 5.
const Choice POINT_SPEED_CHOICES[] = {
    {"Very Slow", 60}, {"Slow", 40}, {"Moderate", 20}, {"Fast", 10}, {"Very Fast", 5}};

const Choice SPAWN_CHOICES[] = {{"Instant", 0}, {"Door", 1}, {"Swirl", 2}};
const Choice AWARD_CHOICES[] = {{"None", 0}, {"Fireworks", 1}, {"Spiral", 2},
                                {"Ring", 3}, {"Souls", 4},     {"Text", 5}};
const Choice SCORE_CHOICES[] = {{"Top", 0}, {"Bottom", 1}, {"Corners", 2}};

// Nine steps of 16, from "Off" at 0 to "Max" at 128. ApplySoundVolume and ApplyMusicVolume treat 0
// as turning sound or music off.
const Choice VOLUME_CHOICES[] = {{"Off", 0}, {"1", 16}, {"2", 32},  {"3", 48},  {"4", 64},
                                 {"5", 80},  {"6", 96}, {"7", 112}, {"Max", 128}};

// A button of "Options Menu", as wide as a standard field, placed as the
// next row of the column.
MI_Button *OptionsButton(SettingsColumn &column, const char *label, MenuCodeEnum code)
{
    // The row is read from column.y() before column.add, so the button sits at the row that add
    // then takes.
    MI_Button *button = new MI_Button(&spr_selectfield, SETTINGS_FIELD_X, column.y(), label, SETTINGS_FIELD_WIDTH,
                                      justify_center);
    // Activating the button hands this code to the menu loop; Menu::ActOnSettingsCode maps most of
    // them to OpenMenu.
    button->activateCode = code;
    return column.add(button);
}

// Builds a choice slider over VOLUME_CHOICES that writes into *volume. Setting changeCode makes
// the menu loop act on every step: ApplySoundVolume or ApplyMusicVolume push the new value to the
// mixer right away.
MI_SliderField *VolumeSlider(int16_t y, const char *title, int16_t *volume, MenuCodeEnum code)
{
    MI_SliderField *slider = ChoiceSlider(y, title, SOUND_LABEL_COLUMN, VOLUME_LABEL_INDENT, VOLUME_CHOICES, volume);
    slider->changeCode = code;
    return slider;
}

} // namespace

// Builds five screens in one pass, each from a SettingsColumn that adds fields at its running row.
// finish then attaches the column's items, the Back button and the title bar to the screen's
// UI_Menu. Every field points straight into game_values, and Back buttons send the
// menucode_back_to_* codes that ActOnSettingsCode answers.
void Menu::CreateOptionsMenus()
{
    // "Options Menu": the eight buttons in a column above "Back".
    SettingsColumn options(OPTIONS_FIRST_Y, 0);
    // Button order is row order, top to bottom; moving a line moves the button.
    optionsGameplayButton = OptionsButton(options, "Gameplay", menucode_open_gameplay_options);
    optionsTeamButton = OptionsButton(options, "Team", menucode_open_team_options);
    optionsItemSelectionButton = OptionsButton(options, "Item Selection", menucode_open_item_selection);
    optionsItemSettingsButton = OptionsButton(options, "Item Settings", menucode_open_item_settings);
    optionsWeaponsButton = OptionsButton(options, "Weapons & Projectiles", menucode_open_weapon_options);
    optionsGraphicsButton = OptionsButton(options, "Graphics", menucode_open_graphics_options);
    // Without sounds the sound screen cannot be opened, for the whole run.
    optionsSoundButton = OptionsButton(options, "Sound", game_values.soundAvailable ? menucode_open_sound_options
                                                                                     : menucode_none);
    // Only the look changes; the menucode_none code above is what keeps the button from opening
    // anything.
    if (!game_values.soundAvailable)
        optionsSoundButton->sprite = &spr_selectfielddisabled;
    // Opens the "Are You Sure?" dialog built below instead of refreshing straight away.
    optionsRefreshMapsButton = OptionsButton(options, "Refresh Maps", menucode_refresh_maps);
    // Back is not placed through the column; finish receives it separately.
    optionsBackButton = BackButton(menucode_back_to_main);
    // The title bar is returned by value and stored in SettingsMenus.
    optionsTitleBar = options.finish(optionsMenu, optionsBackButton, "Options Menu");
    // Yes and No both close the dialog with focus on the Gameplay button; only Yes sets
    // refreshThumbnailsConfirmed.
    refreshDialog = CreateDialog(optionsMenu, "Are You", "Sure?", menucode_refresh_maps_yes, menucode_refresh_maps_no);
    // The dialog's buttons go into optionsMenu after finish, so they are added once the column is
    // complete.
    AddDialogButtons(optionsMenu, refreshDialog);

    // "Gameplay Options Menu".
    SettingsColumn gameplay(GAMEPLAY_FIRST_Y, GAMEPLAY_LABEL_COLUMN);
    // Each field starts on the choice whose value matches the current game_values entry.
    gameplayRespawnField = gameplay.field("Respawn", RESPAWN_CHOICES, &game_values.respawnDelay);
    gameplayShieldField = gameplay.field("Shield", SHIELD_CHOICES, &game_values.shieldTime);
    gameplayBoundsTimeField = gameplay.field("Bounds Time", BOUNDS_TIME_CHOICES, &game_values.outOfBoundsTime);
    gameplayWarpLocksField = gameplay.field("Warp Locks", WARP_LOCK_CHOICES, &game_values.warpLockTime);
    gameplayBotsField = gameplay.field("Bots", BOT_CHOICES, &game_values.botDifficulty);
    // Writes milliseconds per frame, not a frame rate.
    gameplayFrameLimitField = gameplay.field("Frame Limit", FRAME_LIMIT_CHOICES, &game_values.frameDelayMs);
    gameplayPointSpeedField = gameplay.field("Point Speed", POINT_SPEED_CHOICES, &game_values.pointSpeed);
    // onOff gives a two-choice MI_SelectField, which is why secrets share the select-field member
    // type.
    gameplaySecretsField = gameplay.onOff("Secrets", &game_values.secretsEnabled);
    gameplayBackButton = BackButton(menucode_back_to_options);
    gameplayTitleBar = gameplay.finish(gameplayOptionsMenu, gameplayBackButton, "Gameplay Options Menu");

    // "Team Options Menu".
    SettingsColumn team(TEAM_FIRST_Y, TEAM_LABEL_COLUMN);
    // friendlyFire is shown under the label "Kills".
    teamKillsField = team.onOff("Kills", &game_values.friendlyFire);
    teamColorsField = team.onOff("Colors", &game_values.teamColors);
    teamOptionsBackButton = BackButton(menucode_back_to_options);
    teamOptionsTitleBar = team.finish(teamOptionsMenu, teamOptionsBackButton, "Team Options Menu");

    // "Graphics Options Menu".
    SettingsColumn graphics(GRAPHICS_FIRST_Y, GRAPHICS_LABEL_COLUMN);
    graphicsSpawnField = graphics.field("Spawn", SPAWN_CHOICES, &game_values.spawnStyle);
    graphicsAwardsField = graphics.field("Awards", AWARD_CHOICES, &game_values.awardStyle);
    graphicsScoresField = graphics.field("Scores", SCORE_CHOICES, &game_values.scoreBoxPosition);
    graphicsCrunchField = graphics.onOff("Crunch", &game_values.screenCrunch);
    // The two extra labels replace the default on/off words, in the same order as the Screen
    // field's "Windowed", "Fullscreen" below.
    graphicsTopLayerField = graphics.onOff("Top Layer", &game_values.frontLayerOverPlayers, "Background", "Foreground");
    graphicsCrownField = graphics.onOff("Crown", &game_values.showCrown);
    graphicsScreenField = graphics.onOff("Screen", &game_values.fullscreen, "Windowed", "Fullscreen");
    // Unlike the other graphics fields, a change here also sends a code to the menu loop, so the
    // screen mode can be applied and not only stored.
    graphicsScreenField->changeCode = menucode_screen_mode_changed;
    // Pack fields are built by hand at graphics.y() with the column's label column. A change sends
    // menucode_menu_graphics_pack_changed, which reloads the start and menu graphics and darkens
    // the backdrop again.
    graphicsMenuPackField = graphics.add(new MI_PacksField(&spr_selectfield, SETTINGS_FIELD_X, graphics.y(), "Menu Gfx",
                                                           SETTINGS_FIELD_WIDTH, graphics.labelColumn(),
                                                           &menugraphicspacklist, menucode_menu_graphics_pack_changed));
    // A change reloads the palette before LoadGameGraphics.
    graphicsGamePackField = graphics.add(new MI_PacksField(&spr_selectfield, SETTINGS_FIELD_X, graphics.y(), "Game Gfx",
                                                           SETTINGS_FIELD_WIDTH, graphics.labelColumn(),
                                                           &gamegraphicspacklist, menucode_game_graphics_pack_changed));
    graphicsBackButton = BackButton(menucode_back_to_options);
    graphicsTitleBar = graphics.finish(graphicsOptionsMenu, graphicsBackButton, "Graphics Options Menu");

    // "Sound Options Menu".
    SettingsColumn sound(SOUND_FIRST_Y, SOUND_LABEL_COLUMN);
    // sound.y() is read when the slider is built and only then added, so both sliders must be
    // built and added in this order.
    soundVolumeSlider =
        sound.add(VolumeSlider(sound.y(), "Sound", &game_values.soundVolume, menucode_sound_volume_changed));
    musicVolumeSlider =
        sound.add(VolumeSlider(sound.y(), "Music", &game_values.musicVolume, menucode_music_volume_changed));
    soundNextMusicField = sound.onOff("Next Music", &game_values.playNextMusic);
    // Only the choice in announcerlist changes here; StartGame's LoadAnnouncer loads the files
    // when a match starts, and only if the index differs from the one already loaded.
    soundAnnouncerField = sound.add(new MI_AnnouncerField(&spr_selectfield, SETTINGS_FIELD_X, sound.y(), "Announcer",
                                                          SETTINGS_FIELD_WIDTH, sound.labelColumn(), &announcerlist));
    // Takes no list and no change code, unlike the pack fields around it.
    soundPlaylistField = sound.add(new MI_PlaylistField(&spr_selectfield, SETTINGS_FIELD_X, sound.y(), "Playlist",
                                                        SETTINGS_FIELD_WIDTH, sound.labelColumn()));
    // If the new pack fails to load, ReloadSounds sets both sliders above back to 0 so they agree
    // with the silent mixer.
    soundPackField = sound.add(new MI_PacksField(&spr_selectfield, SETTINGS_FIELD_X, sound.y(), "Sfx Pack",
                                                 SETTINGS_FIELD_WIDTH, sound.labelColumn(), &soundpacklist,
                                                 menucode_sound_pack_changed));
    soundBackButton = BackButton(menucode_back_to_options);
    soundTitleBar = sound.finish(soundOptionsMenu, soundBackButton, "Sound Options Menu");
}
