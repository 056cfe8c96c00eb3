/*
 * Declares SettingsMenus, a plain aggregate that holds each settings screen's UI_Menu, its
 * controls as raw pointers that start null, its title bars and its dialogs.
 * Menu::CreateOptionsMenus fills the options, gameplay, team, graphics and sound members.
 * Menu::ActOnSettingsCode reads them back to open screens, reset sliders and put focus back when a
 * dialog closes. The two power-up maps connect storage indexed by kind with the slots on the
 * screen, so code that needs a slot converts through them.
 */
#pragma once
// The settings screens of the menu: options, gameplay, team, graphics and
// sound; item selection, item settings and weapons; the game mode rules.
// Menu derives from this, so every screen and control below is a member of
// g_Menu like the main road's.

#include <cstdint>

#include "engine/gamemodeoptions.h"
#include "engine/gamestate.h"
#include "menu/menudialog.h"
#include "menu/titlebar.h"
#include "ui/uimenu.h"

class MI_AnnouncerField;
class MI_Button;
class MI_PacksField;
class MI_PlaylistField;
class MI_PowerupSlider;
class MI_SelectField;
class MI_SliderField;
class MI_StoredPowerupResetButton;
class MI_Text;

// Where each power-up kind sits on the item selection screen: slots 0..9 are
// the left column, 10..19 the right, top to bottom. Inverse permutations.
extern const int16_t iPowerupDisplayMap[NUM_POWERUPS];  // slot of kind k
// Example: if kind 3 is drawn in slot 12, then iPowerupDisplayMap[3] is 12 and
// iPowerupPositionMap[12] is 3.
extern const int16_t iPowerupPositionMap[NUM_POWERUPS]; // kind shown in slot p

// The power-up icon of each frenzy card.
extern const int16_t g_iFrenzyCardIcons[NUM_FRENZY_CARDS];

struct SettingsMenus {
    // Filled by CreateOptionsMenus; the loop opens it for menucode_open_options.
    UI_Menu optionsMenu;
    MI_Button *optionsGameplayButton = nullptr;
    MI_Button *optionsTeamButton = nullptr;
    MI_Button *optionsItemSelectionButton = nullptr;
    MI_Button *optionsItemSettingsButton = nullptr;
    MI_Button *optionsWeaponsButton = nullptr;
    MI_Button *optionsGraphicsButton = nullptr;
    // Its activate code is menucode_none when sound is unavailable.
    MI_Button *optionsSoundButton = nullptr;
    MI_Button *optionsRefreshMapsButton = nullptr;
    MI_Button *optionsBackButton = nullptr;
    TitleBar optionsTitleBar;
    // Opened by menucode_refresh_maps and closed by its yes or no code, which returns focus to
    // optionsGameplayButton.
    MenuDialog refreshDialog{};

    UI_Menu gameplayOptionsMenu;
    MI_SelectField *gameplayRespawnField = nullptr;
    MI_SelectField *gameplayShieldField = nullptr;
    MI_SelectField *gameplayBoundsTimeField = nullptr;
    MI_SelectField *gameplayWarpLocksField = nullptr;
    MI_SelectField *gameplayBotsField = nullptr;
    MI_SelectField *gameplayFrameLimitField = nullptr;
    MI_SelectField *gameplayPointSpeedField = nullptr;
    MI_SelectField *gameplaySecretsField = nullptr;
    MI_Button *gameplayBackButton = nullptr;
    TitleBar gameplayTitleBar;

    UI_Menu teamOptionsMenu;
    MI_SelectField *teamKillsField = nullptr;
    MI_SelectField *teamColorsField = nullptr;
    MI_Button *teamOptionsBackButton = nullptr;
    TitleBar teamOptionsTitleBar;

    UI_Menu graphicsOptionsMenu;
    MI_SelectField *graphicsSpawnField = nullptr;
    MI_SelectField *graphicsAwardsField = nullptr;
    MI_SelectField *graphicsScoresField = nullptr;
    MI_SelectField *graphicsCrunchField = nullptr;
    MI_SelectField *graphicsTopLayerField = nullptr;
    MI_SelectField *graphicsCrownField = nullptr;
    // The only graphics field with a change code.
    MI_SelectField *graphicsScreenField = nullptr;
    MI_PacksField *graphicsMenuPackField = nullptr;
    MI_PacksField *graphicsGamePackField = nullptr;
    MI_Button *graphicsBackButton = nullptr;
    TitleBar graphicsTitleBar;

    UI_Menu soundOptionsMenu;
    // Also reset to 0 by ReloadSounds when a sound pack fails to load, together with
    // musicVolumeSlider.
    MI_SliderField *soundVolumeSlider = nullptr;
    MI_SliderField *musicVolumeSlider = nullptr;
    MI_SelectField *soundNextMusicField = nullptr;
    MI_AnnouncerField *soundAnnouncerField = nullptr;
    MI_PlaylistField *soundPlaylistField = nullptr;
    MI_PacksField *soundPackField = nullptr;
    MI_Button *soundBackButton = nullptr;
    TitleBar soundTitleBar;

    UI_Menu itemSelectionMenu;
    // Restore-defaults sets every entry from g_iDefaultPowerupWeights, so every kind needs a built
    // slider. Closing the dialog focuses itemWeightSliders[iPowerupPositionMap[0]], the kind shown
    // in slot 0.
    MI_PowerupSlider *itemWeightSliders[NUM_POWERUPS] = {}; // indexed by kind
    MI_Button *itemSelectionBackButton = nullptr;
    MI_Button *itemRestoreDefaultsButton = nullptr;
    TitleBar itemSelectionTitleBar;
    // Its "No" code is the one OpenDialog passes for backing out; both answers close the dialog
    // before any weights change.
    MenuDialog restoreItemsDialog{};

    UI_Menu itemSettingsMenu;
    MI_SelectField *itemStoredUseField = nullptr;
    MI_SelectField *itemSpawnField = nullptr;
    MI_SelectField *itemSwapStyleField = nullptr;
    MI_SelectField *itemBonusWheelField = nullptr;
    MI_SelectField *itemBonusItemField = nullptr;
    // Sends menucode_reset_stored_items, which sets each bonusPowerup entry to -1.
    MI_StoredPowerupResetButton *itemResetStoredButton = nullptr;
    MI_Button *itemSettingsBackButton = nullptr;
    TitleBar itemSettingsTitleBar;

    UI_Menu weaponOptionsMenu;
    MI_SelectField *fireballLifeField = nullptr;
    MI_SelectField *fireballLimitField = nullptr;
    MI_SelectField *featherJumpsField = nullptr;
    MI_SelectField *featherLimitField = nullptr;
    MI_SelectField *boomerangStyleField = nullptr;
    MI_SelectField *boomerangLifeField = nullptr;
    MI_SelectField *boomerangLimitField = nullptr;
    MI_SelectField *hammerLifeField = nullptr;
    MI_SelectField *hammerDelayField = nullptr;
    MI_SelectField *hammerPowerField = nullptr;
    MI_SelectField *hammerLimitField = nullptr;
    MI_SelectField *shellLifeField = nullptr;
    MI_SelectField *blueBlockLifeField = nullptr;
    MI_Button *weaponOptionsBackButton = nullptr;
    MI_Text *fireballText = nullptr;
    MI_Text *featherText = nullptr;
    MI_Text *boomerangText = nullptr;
    MI_Text *hammerText = nullptr;
    MI_Text *shellText = nullptr;
    MI_Text *blueBlockText = nullptr;
    TitleBar weaponOptionsTitleBar;

    // The game mode screens live in Menu::modeSettingsMenus.
    MI_SelectField *jailFreeTimerField = nullptr;
    MI_SelectField *jailTagFreeField = nullptr;
    MI_Button *jailBackButton = nullptr;
    MI_SelectField *coinsPenaltyField = nullptr;
    MI_SelectField *coinsQuantityField = nullptr;
    MI_Button *coinsBackButton = nullptr;
    MI_SelectField *stompRateField = nullptr;
    // Zero-initialised like the other slider arrays, so an entry stays null until its screen is
    // built.
    MI_PowerupSlider *stompEnemySliders[NUM_STOMP_ENEMIES] = {};
    MI_Button *stompBackButton = nullptr;
    MI_SliderField *ctfSpeedSlider = nullptr;
    MI_SelectField *ctfTouchReturnField = nullptr;
    MI_SelectField *ctfPointMoveField = nullptr;
    MI_SelectField *ctfAutoReturnField = nullptr;
    MI_SelectField *ctfNeedHomeField = nullptr;
    MI_Button *ctfBackButton = nullptr;
    MI_SelectField *chickenShowTargetField = nullptr;
    MI_Button *chickenBackButton = nullptr;
    MI_SelectField *tagTouchTagField = nullptr;
    MI_Button *tagBackButton = nullptr;
    MI_SelectField *starTimeField = nullptr;
    MI_SelectField *starTypeField = nullptr;
    MI_Button *starBackButton = nullptr;
    MI_SelectField *dominationQuantityField = nullptr;
    MI_SelectField *dominationRelocateField = nullptr;
    MI_SelectField *dominationLoseBasesField = nullptr;
    MI_SelectField *dominationMoveBasesField = nullptr;
    MI_SelectField *dominationStealBasesField = nullptr;
    MI_Button *dominationBackButton = nullptr;
    MI_Text *dominationOnDeathText = nullptr;
    MI_SelectField *kothSizeField = nullptr;
    MI_SelectField *kothRelocateField = nullptr;
    MI_Button *kothBackButton = nullptr;
    MI_SelectField *raceQuantityField = nullptr;
    MI_SelectField *raceSpeedField = nullptr;
    MI_SelectField *racePenaltyField = nullptr;
    MI_Button *raceBackButton = nullptr;
    MI_SelectField *frenzyLimitField = nullptr;
    MI_SelectField *frenzyRateField = nullptr;
    MI_SelectField *frenzyStoreShellsField = nullptr;
    MI_PowerupSlider *frenzyCardSliders[NUM_FRENZY_CARDS] = {};
    MI_Button *frenzyBackButton = nullptr;
    MI_PowerupSlider *survivalEnemySliders[NUM_SURVIVAL_ENEMIES] = {};
    MI_SelectField *survivalDensityField = nullptr;
    MI_SelectField *survivalSpeedField = nullptr;
    MI_SelectField *survivalShieldField = nullptr;
    MI_Button *survivalBackButton = nullptr;
};
