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

constexpr int16_t OPTIONS_X = 120, OPTIONS_FIRST_Y = 80, OPTIONS_STEP_Y = 40, OPTIONS_WIDTH = 400;
constexpr int16_t GAMEPLAY_LABEL_COLUMN = 180;
constexpr int16_t TEAM_LABEL_COLUMN = 150;
constexpr int16_t GRAPHICS_LABEL_COLUMN = 150;
constexpr int16_t SOUND_LABEL_COLUMN = 150;
constexpr int16_t VOLUME_LABEL_INDENT = 384;

const Choice RESPAWN_CHOICES[] = {
    {"Instant", 0},       {"0.5 Seconds", 1},  {"1.0 Seconds", 2},  {"1.5 Seconds", 3},  {"2.0 Seconds", 4},
    {"2.5 Seconds", 5},   {"3.0 Seconds", 6},  {"3.5 Seconds", 7},  {"4.0 Seconds", 8},  {"4.5 Seconds", 9},
    {"5.0 Seconds", 10},  {"5.5 Seconds", 11}, {"6.0 Seconds", 12}, {"6.5 Seconds", 13}, {"7.0 Seconds", 14},
    {"7.5 Seconds", 15},  {"8.0 Seconds", 16}, {"8.5 Seconds", 17}, {"9.0 Seconds", 18}, {"9.5 Seconds", 19},
    {"10.0 Seconds", 20}};
const Choice SHIELD_CHOICES[] = {{"None", 0},          {"0.5 Seconds", 31},  {"1.0 Seconds", 62},
                                 {"1.5 Seconds", 93},  {"2.0 Seconds", 124}, {"2.5 Seconds", 155},
                                 {"3.0 Seconds", 186}, {"3.5 Seconds", 217}, {"4.0 Seconds", 248},
                                 {"4.5 Seconds", 279}, {"5.0 Seconds", 310}};
const Choice BOUNDS_TIME_CHOICES[] = {{"Infinite", 0},  {"1 Second", 1},   {"2 Seconds", 2}, {"3 Seconds", 3},
                                      {"4 Seconds", 4}, {"5 Seconds", 5},  {"6 Seconds", 6}, {"7 Seconds", 7},
                                      {"8 Seconds", 8}, {"9 Seconds", 9}, {"10 Seconds", 10}};
const Choice WARP_LOCK_CHOICES[] = {{"Off", 0},         {"1 Second", 62},   {"2 Seconds", 124}, {"3 Seconds", 186},
                                    {"4 Seconds", 248}, {"5 Seconds", 310}, {"6 Seconds", 372}, {"7 Seconds", 434},
                                    {"8 Seconds", 496}, {"9 Seconds", 558}, {"10 Seconds", 620}};
const Choice BOT_CHOICES[] = {{"Very Easy", 0}, {"Easy", 1}, {"Moderate", 2}, {"Hard", 3}, {"Very Hard", 4}};
const Choice FRAME_LIMIT_CHOICES[] = {
    {"10 FPS", 100}, {"15 FPS", 67},  {"20 FPS", 50},  {"25 FPS", 40},  {"30 FPS", 33},
    {"35 FPS", 28},  {"40 FPS", 25},  {"45 FPS", 22},  {"50 FPS", 20},  {"55 FPS", 18},
    {"62 FPS (Normal)", 16},          {"66 FPS", 15},  {"71 FPS", 14},  {"77 FPS", 13},
    {"83 FPS", 12},  {"90 FPS", 11},  {"100 FPS", 10}, {"111 FPS", 9},  {"125 FPS", 8},
    {"142 FPS", 7},  {"166 FPS", 6},  {"200 FPS", 5},  {"250 FPS", 4},  {"333 FPS", 3},
    {"500 FPS", 2},  {"No Limit", 0}};
const Choice POINT_SPEED_CHOICES[] = {
    {"Very Slow", 60}, {"Slow", 40}, {"Moderate", 20}, {"Fast", 10}, {"Very Fast", 5}};

const Choice SPAWN_CHOICES[] = {{"Instant", 0}, {"Door", 1}, {"Swirl", 2}};
const Choice AWARD_CHOICES[] = {{"None", 0}, {"Fireworks", 1}, {"Spiral", 2},
                                {"Ring", 3}, {"Souls", 4},     {"Text", 5}};
const Choice SCORE_CHOICES[] = {{"Top", 0}, {"Bottom", 1}, {"Corners", 2}};

const Choice VOLUME_CHOICES[] = {{"Off", 0}, {"1", 16}, {"2", 32},  {"3", 48},  {"4", 64},
                                 {"5", 80},  {"6", 96}, {"7", 112}, {"Max", 128}};

MI_Button *OptionsButton(int index, const char *label, MenuCodeEnum code)
{
    MI_Button *button = new MI_Button(&spr_selectfield, OPTIONS_X,
                                      static_cast<int16_t>(OPTIONS_FIRST_Y + OPTIONS_STEP_Y * index), label,
                                      OPTIONS_WIDTH, justify_center);
    button->activateCode = code;
    return button;
}

MI_Button *BackButton(MenuCodeEnum code)
{
    MI_Button *back = CreateBackButton();
    back->activateCode = code;
    return back;
}

MI_SliderField *VolumeSlider(int16_t y, const char *title, int16_t *volume, MenuCodeEnum code)
{
    MI_SliderField *slider = new MI_SliderField(&spr_selectfield, &menu_slider_bar, SETTINGS_FIELD_X, y, title,
                                                SETTINGS_FIELD_WIDTH, SOUND_LABEL_COLUMN, VOLUME_LABEL_INDENT);
    for (const Choice &choice : VOLUME_CHOICES)
        slider->Add(choice.label, choice.value, "", false, false);
    slider->noWrap = true;
    slider->shortTarget = volume;
    slider->changeCode = code;
    slider->SetKey(*volume);
    return slider;
}

} // namespace

void Menu::CreateOptionsMenus()
{
    // "Options Menu": the eight buttons in a column above "Back".
    optionsGameplayButton = OptionsButton(0, "Gameplay", menucode_open_gameplay_options);
    optionsTeamButton = OptionsButton(1, "Team", menucode_open_team_options);
    optionsItemSelectionButton = OptionsButton(2, "Item Selection", menucode_open_item_selection);
    optionsItemSettingsButton = OptionsButton(3, "Item Settings", menucode_open_item_settings);
    optionsWeaponsButton = OptionsButton(4, "Weapons & Projectiles", menucode_open_weapon_options);
    optionsGraphicsButton = OptionsButton(5, "Graphics", menucode_open_graphics_options);
    // Without sounds the sound screen cannot be opened, for the whole run.
    optionsSoundButton = OptionsButton(6, "Sound", game_values.soundAvailable ? menucode_open_sound_options
                                                                               : menucode_none);
    if (!game_values.soundAvailable)
        optionsSoundButton->sprite = &spr_selectfielddisabled;
    optionsRefreshMapsButton = OptionsButton(7, "Refresh Maps", menucode_refresh_maps);
    optionsBackButton = BackButton(menucode_back_to_main);
    AddListNavigation(optionsMenu,
                      {optionsGameplayButton, optionsTeamButton, optionsItemSelectionButton, optionsItemSettingsButton,
                       optionsWeaponsButton, optionsGraphicsButton, optionsSoundButton, optionsRefreshMapsButton},
                      optionsBackButton);
    TitleBar bar = AddTitleBar(optionsMenu, "Options Menu");
    optionsHeaderLeft = bar.left;
    optionsHeaderRight = bar.right;
    optionsTitle = bar.title;
    refreshDialog = CreateDialog(optionsMenu, "Are You", "Sure?", menucode_refresh_maps_yes, menucode_refresh_maps_no);
    AddDialogButtons(optionsMenu, refreshDialog);
    FinishScreen(optionsMenu, optionsGameplayButton, menucode_back_to_main);

    // "Gameplay Options Menu".
    const int16_t g = GAMEPLAY_LABEL_COLUMN;
    gameplayRespawnField = StandardField(80, "Respawn", g, RESPAWN_CHOICES, &game_values.respawnDelay);
    gameplayShieldField = StandardField(120, "Shield", g, SHIELD_CHOICES, &game_values.shieldTime);
    gameplayBoundsTimeField =
        StandardField(160, "Bounds Time", g, BOUNDS_TIME_CHOICES, &game_values.outOfBoundsTime);
    gameplayWarpLocksField = StandardField(200, "Warp Locks", g, WARP_LOCK_CHOICES, &game_values.warpLockTime);
    gameplayBotsField = StandardField(240, "Bots", g, BOT_CHOICES, &game_values.botDifficulty);
    gameplayFrameLimitField = StandardField(280, "Frame Limit", g, FRAME_LIMIT_CHOICES, &game_values.frameDelayMs);
    gameplayPointSpeedField = StandardField(320, "Point Speed", g, POINT_SPEED_CHOICES, &game_values.pointSpeed);
    gameplaySecretsField = SwitchField(360, "Secrets", g, &game_values.secretsEnabled);
    gameplayBackButton = BackButton(menucode_back_to_options);
    AddListNavigation(gameplayOptionsMenu,
                      {gameplayRespawnField, gameplayShieldField, gameplayBoundsTimeField, gameplayWarpLocksField,
                       gameplayBotsField, gameplayFrameLimitField, gameplayPointSpeedField, gameplaySecretsField},
                      gameplayBackButton);
    bar = AddTitleBar(gameplayOptionsMenu, "Gameplay Options Menu");
    gameplayHeaderLeft = bar.left;
    gameplayHeaderRight = bar.right;
    gameplayTitle = bar.title;
    FinishScreen(gameplayOptionsMenu, gameplayRespawnField, menucode_back_to_options);

    // "Team Options Menu".
    teamKillsField = SwitchField(200, "Kills", TEAM_LABEL_COLUMN, &game_values.friendlyFire);
    teamColorsField = SwitchField(240, "Colors", TEAM_LABEL_COLUMN, &game_values.teamColors);
    teamOptionsBackButton = BackButton(menucode_back_to_options);
    AddListNavigation(teamOptionsMenu, {teamKillsField, teamColorsField}, teamOptionsBackButton);
    bar = AddTitleBar(teamOptionsMenu, "Team Options Menu");
    teamOptionsHeaderLeft = bar.left;
    teamOptionsHeaderRight = bar.right;
    teamOptionsTitle = bar.title;
    FinishScreen(teamOptionsMenu, teamKillsField, menucode_back_to_options);

    // "Graphics Options Menu".
    const int16_t c = GRAPHICS_LABEL_COLUMN;
    graphicsSpawnField = StandardField(60, "Spawn", c, SPAWN_CHOICES, &game_values.spawnStyle);
    graphicsAwardsField = StandardField(100, "Awards", c, AWARD_CHOICES, &game_values.awardStyle);
    graphicsScoresField = StandardField(140, "Scores", c, SCORE_CHOICES, &game_values.scoreBoxPosition);
    graphicsCrunchField = SwitchField(180, "Crunch", c, &game_values.screenCrunch);
    graphicsTopLayerField =
        SwitchField(220, "Top Layer", c, &game_values.frontLayerOverPlayers, "Background", "Foreground");
    graphicsCrownField = SwitchField(260, "Crown", c, &game_values.showCrown);
    graphicsScreenField = SwitchField(300, "Screen", c, &game_values.fullscreen, "Windowed", "Fullscreen");
    graphicsScreenField->changeCode = menucode_screen_mode_changed;
    graphicsMenuPackField = new MI_PacksField(&spr_selectfield, SETTINGS_FIELD_X, 340, "Menu Gfx",
                                              SETTINGS_FIELD_WIDTH, c, &menugraphicspacklist,
                                              menucode_menu_graphics_pack_changed);
    graphicsGamePackField = new MI_PacksField(&spr_selectfield, SETTINGS_FIELD_X, 380, "Game Gfx",
                                              SETTINGS_FIELD_WIDTH, c, &gamegraphicspacklist,
                                              menucode_game_graphics_pack_changed);
    graphicsBackButton = BackButton(menucode_back_to_options);
    AddListNavigation(graphicsOptionsMenu,
                      {graphicsSpawnField, graphicsAwardsField, graphicsScoresField, graphicsCrunchField,
                       graphicsTopLayerField, graphicsCrownField, graphicsScreenField, graphicsMenuPackField,
                       graphicsGamePackField},
                      graphicsBackButton);
    bar = AddTitleBar(graphicsOptionsMenu, "Graphics Options Menu");
    graphicsHeaderLeft = bar.left;
    graphicsHeaderRight = bar.right;
    graphicsTitle = bar.title;
    FinishScreen(graphicsOptionsMenu, graphicsSpawnField, menucode_back_to_options);

    // "Sound Options Menu".
    soundVolumeSlider = VolumeSlider(120, "Sound", &game_values.soundVolume, menucode_sound_volume_changed);
    musicVolumeSlider = VolumeSlider(160, "Music", &game_values.musicVolume, menucode_music_volume_changed);
    soundNextMusicField = SwitchField(200, "Next Music", SOUND_LABEL_COLUMN, &game_values.playNextMusic);
    soundAnnouncerField = new MI_AnnouncerField(&spr_selectfield, SETTINGS_FIELD_X, 240, "Announcer",
                                                SETTINGS_FIELD_WIDTH, SOUND_LABEL_COLUMN, &announcerlist);
    soundPlaylistField = new MI_PlaylistField(&spr_selectfield, SETTINGS_FIELD_X, 280, "Playlist",
                                              SETTINGS_FIELD_WIDTH, SOUND_LABEL_COLUMN);
    soundPackField = new MI_PacksField(&spr_selectfield, SETTINGS_FIELD_X, 320, "Sfx Pack", SETTINGS_FIELD_WIDTH,
                                       SOUND_LABEL_COLUMN, &soundpacklist, menucode_sound_pack_changed);
    soundBackButton = BackButton(menucode_back_to_options);
    AddListNavigation(soundOptionsMenu,
                      {soundVolumeSlider, musicVolumeSlider, soundNextMusicField, soundAnnouncerField,
                       soundPlaylistField, soundPackField},
                      soundBackButton);
    bar = AddTitleBar(soundOptionsMenu, "Sound Options Menu");
    soundHeaderLeft = bar.left;
    soundHeaderRight = bar.right;
    soundTitle = bar.title;
    FinishScreen(soundOptionsMenu, soundVolumeSlider, menucode_back_to_options);
}
