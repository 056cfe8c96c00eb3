#pragma once
// The menu system: every menu screen, the control pointers the menu loop
// acts on, and the loop itself. One frame of the loop is a callable step
// (EnterMenu, then RunFrame until it returns false), so tests drive the
// real menu frame by frame; RunMenu is exactly that.

#include <cstdint>

#include "engine/global.h"
#include "menu/menu_settings.h"
#include "ui/menucodes.h"
#include "ui/uimenu.h"

class MI_Button;
class MI_Image;
class MI_ImageSelectField;
class MI_InputControlContainer;
class MI_MapBrowser;
class MI_MapField;
class MI_MapFilterScroll;
class MI_PlayerSelect;
class MI_SelectField;
class MI_TeamSelect;
class MI_Text;
class MI_BonusWheel;
class MI_TournamentScoreboard;
class MI_TourStop;

constexpr int NUM_PLAYER_CONTROL_BUTTONS = 4;
constexpr int16_t BANNER_FRAMES = 120;

enum BannerMessage : int32_t {
    banner_none = 0,
    banner_tour_error = 1,     // "Error Reading Tour File!"
    banner_no_filtered_maps = 2 // "No Maps Meet All Filter Conditions!"
};

class Menu : public SettingsMenus
{
  public:
    Menu();
    ~Menu();

    Menu(const Menu &) = delete;
    Menu &operator=(const Menu &) = delete;

    void CreateMenu();

    // The whole loop: returns with gameState 3 (quit) or 2 (a match starts).
    void RunMenu();
    // Entering the loop: keys reset, the screen after a match chosen, music.
    void EnterMenu();
    // One frame; false when the loop ends (quit, or the match is loaded).
    bool RunFrame();

    void StartGame();
    int Exit();
    void ResetTournamentBackToMainMenu();
    // Saves options.bin, the edited filter files and the map summary cache.
    // True when options.bin was written.
    int WriteGameOptions();

    // What the loop does with one code from the shown screen; false when the
    // loop must return at once (Exit).
    bool ActOnCode(MenuCodeEnum code);

    UI_Menu *currentMenu;

    UI_Menu mainMenu;
    MI_Button *mainStartButton;
    MI_PlayerSelect *mainPlayersSelect;
    MI_SelectField *mainMatchField;
    MI_Button *mainOptionsButton;
    MI_Button *mainControlsButton;
    MI_Button *mainExitButton;
    MI_Image *mainLogoImage;
    MI_Image *mainVersionImage;

    UI_Menu playerControlsMenu;
    MI_Button *playerControlsButtons[NUM_PLAYER_CONTROL_BUTTONS];
    MI_Button *playerControlsBackButton;
    MI_Image *playerControlsHeaderLeft;
    MI_Image *playerControlsHeaderRight;
    MI_Text *playerControlsTitle;

    UI_Menu inputControlsMenu;
    MI_InputControlContainer *inputControlsContainer;

    // The settings screens are the members of SettingsMenus.

    UI_Menu matchSetupMenu;
    MI_Button *setupStartButton;
    MI_ImageSelectField *setupModeField;
    MI_SelectField *setupGoalFields[NUM_GAME_MODES];
    MI_Button *setupSettingsButton;
    MI_MapField *setupMapField;
    MI_Button *setupFiltersButton;
    MI_Button *setupThumbsButton;
    MI_MapFilterScroll *setupFilterList;
    MI_Image *setupHeaderLeft;
    MI_Image *setupHeaderRight;
    MI_Text *setupTitle;
    MenuDialog exitTournamentDialog;
    MI_Image *setupFilterIcon;

    UI_Menu mapBrowserMenu;
    MI_MapBrowser *mapBrowser;

    UI_Menu tourStopMenu;
    MI_TourStop *tourStopPanel;
    MenuDialog exitTourDialog;

    UI_Menu modeSettingsMenus[NUM_GAME_MODES];

    UI_Menu teamSelectMenu;
    MI_TeamSelect *teamSelect;
    MI_Image *teamSelectHeaderLeft;
    MI_Image *teamSelectHeaderRight;
    MI_Text *teamSelectTitle;

    UI_Menu tournamentScoreboardMenu;
    MI_TournamentScoreboard *tournamentScoreboard;
    MI_Image *scoreboardTitleImage;
    MI_Button *scoreboardNextButton;

    UI_Menu bonusWheelMenu;
    MI_BonusWheel *bonusWheel;

    // Reads the tour file the match type names into game_values.tourStops
    // and shows its first stop; false (no stops) when it names no file, the
    // file cannot be opened or holds no stop.
    bool ReadTourFile();

    int32_t bannerMessage;
    int16_t bannerFrames;
    bool tournamentMusicPlaying;
    const char *chosenMapName;

  private:
    void CreateMainMenu();
    void CreateControlsMenus();
    void CreateMatchSetupMenu();
    void CreateTeamSelectMenu();
    void CreateTourStopMenu();
    void CreateScoreboardMenu();
    void CreateBonusWheelMenu();
    // The settings screens (options, items and weapons, game mode rules).
    void CreateOptionsMenus();
    void CreateItemMenus();
    void CreateModeSettingsMenus();
    void CreateFrenzySettingsMenu();
    // The codes of the settings screens; false for any other code.
    bool ActOnSettingsCode(MenuCodeEnum code);

    void OpenMenu(UI_Menu &menu);
    void ReturnToMenu(UI_Menu &menu);
    void OpenDialog(UI_Menu &menu, MenuDialog &dialog, MenuCodeEnum cancelWhileOpen);
    void CloseDialog(UI_Menu &menu, MenuDialog &dialog, UI_Control *head, MenuCodeEnum cancelAfter);

    void ChooseScreenAfterMatch();
    // Loops the track the menu plays: the between-games track while the
    // tournament music is on, else the menu track.
    void PlayMenuMusic();
    void ShowModeFields(int16_t mode);
    // Goal fields and title for a single game or a tournament, when the
    // menus are built and when "Match" changes: a tournament hides the
    // "Unlimited" goal, moving a field off it; a single game shows it
    // without moving any field (a goal just read as "Unlimited" must show
    // and save as stored).
    void MatchTypeChanged();
    void TeamsReady();
    void LeaveMatchSetup();
    void FiltersDone();
    void OpenFilterList();
    void CloseFilterList();

    // Tournaments and tours.
    // Builds the scoreboard (and reads the tour); false when the tour file
    // fails (banner shown, tour cleared).
    bool PrepareTournament();
    void RefreshStandingsAfterMatch(int16_t matchWinner);
    bool LastTourStopHasWheel() const;
    bool WheelDueAfterMatch() const;
    void ScoreboardNext();
    void BonusWheelContinue();
    void StartTourStop();

    void DrawBanner();
    void DrawFade();
    // Sets the video mode game_values.fullscreen asks for; full screen may
    // be refused, and the "Screen" field then shows the window kept.
    void ApplyScreenMode();
    // The "Screen" field shows the mode in effect.
    void ShowScreenMode();
    // The fade is complete: load the map and its music. False (and back in
    // the menu) when the map cannot be loaded.
    bool StartMatch();
    // Rebuilds every map's thumbnail (after "Refresh Maps" was confirmed).
    void RefreshThumbnails();

    bool refreshThumbnailsConfirmed;

    float previousPotentialRate;
    int frameIndex;
};

extern Menu g_Menu;

// Called at the start of every menu frame with the frame's index since the
// loop was entered (0 first); null in the game. Tests and tools push their
// key presses and look at the menu through it.
extern void (*g_menuFrameHook)(int frame);
