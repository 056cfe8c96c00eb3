// Menu::CreateMenu: the main menu, the controls screens, the match setup
// with its filter list and exit dialog, the map browser and the team screen.
// The tour stop, scoreboard and wheel screens: menu_create_tournament.cpp.
// The settings screens stay empty until they are built.

#include "menu/menu.h"

#include <string>

#include "content/contentlists.h"
#include "engine/gfx.h"
#include "engine/path.h"
#include "match/gamemode.h"
#include "menu/menu_build.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"
#include "ui/mi_imageselectfield.h"
#include "ui/mi_inputcontrolcontainer.h"
#include "ui/mi_mapbrowser.h"
#include "ui/mi_mapfield.h"
#include "ui/mi_mapfilterscroll.h"
#include "ui/mi_playerselect.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_teamselect.h"
#include "ui/mi_text.h"

namespace {

// Keys for mainMatchField: 1 is a single game, 2 to 10 are the tournaments, and tour i of tourlist
// gets 11 + i, so the third tour (i = 2) gets key 13.
constexpr int16_t MAIN_X = 120, MAIN_WIDTH = 400, MAIN_LABEL_COLUMN = 140;
constexpr int16_t MAIN_START_Y = 180, MAIN_PLAYERS_Y = 220, MAIN_MATCH_Y = 292, MAIN_OPTIONS_Y = 332,
                  MAIN_CONTROLS_Y = 372, MAIN_EXIT_Y = 412;
constexpr int16_t LOGO_Y = 30, LOGO_WIDTH = 372, LOGO_HEIGHT = 140, SCREEN_CENTRE_X = 320;
constexpr int16_t VERSION_X = 570, VERSION_Y = 10, VERSION_WIDTH = 58, VERSION_HEIGHT = 32;
constexpr int16_t SINGLE_GAME_MATCH = 1, FIRST_TOURNAMENT_MATCH = 2, LAST_TOURNAMENT_MATCH = 10;
constexpr int16_t FIRST_TOUR_MATCH = 11;

// Player buttons sit 40 pixels apart, at y 140, 180, 220 and 260.
constexpr int16_t PLAYER_BUTTONS_Y = 140, PLAYER_BUTTONS_STEP = 40;
constexpr int16_t INPUT_CONTAINER_X = 94, INPUT_CONTAINER_Y = 10;

constexpr int16_t SETUP_X = 70, SETUP_WIDTH = 500, SETUP_LABEL_COLUMN = 120;
constexpr int16_t SETUP_START_Y = 45, SETUP_MODE_Y = 85, SETUP_GOAL_Y = 125, SETUP_MAP_Y = 165;
// Goal fields are narrower than the other rows: 70 + 352 ends at 422, which leaves room for the
// side buttons at 430. Those end at 570, like the 500-wide rows.
constexpr int16_t SETUP_GOAL_WIDTH = 352;
constexpr int16_t SETUP_SIDE_X = 430, SETUP_SIDE_WIDTH = 140, SETUP_FILTERS_Y = 205, SETUP_THUMBS_Y = 245;
constexpr int16_t MODE_ICON_SIZE = 16;
constexpr int16_t FILTER_LIST_X = 120, FILTER_LIST_Y = 72, FILTER_LIST_WIDTH = 400, FILTER_LIST_ROWS = 9;
constexpr int16_t FILTER_ICON_X = 530, FILTER_ICON_Y = 213, FILTER_ICON_SRC_Y = 48, FILTER_ICON_SIZE = 16;

constexpr int16_t TEAM_BACKGROUND_X = 112, TEAM_BACKGROUND_Y = 96;

MI_Button *MenuButton(int16_t x, int16_t y, const char *label, int16_t width, MenuCodeEnum code,
                      int16_t justification = justify_left)
{
    MI_Button *button = new MI_Button(&spr_selectfield, x, y, label, width, justification);
    button->activateCode = code;
    return button;
}

} // namespace

// Builds every screen once and opens on the main menu; MatchTypeChanged has to come after
// CreateMatchSetupMenu because it uses the goal fields and the setup title.
void Menu::CreateMenu()
{
    currentMenu = &mainMenu;
    CreateMainMenu();
    CreateControlsMenus();
    CreateMatchSetupMenu();
    CreateTeamSelectMenu();
    CreateTourStopMenu();
    CreateScoreboardMenu();
    CreateBonusWheelMenu();
    CreateOptionsMenus();
    CreateItemMenus();
    CreateModeSettingsMenus();
    // The screens open on the match type set before they were built, as if
    // it had just been chosen: a single game keeps every stored goal (one
    // stored as "Unlimited" stays chosen, and the next save keeps it); a
    // tournament hides "Unlimited" and has its own title.
    MatchTypeChanged();
}

void Menu::CreateMainMenu()
{
    mainStartButton = MenuButton(MAIN_X, MAIN_START_Y, "Start", MAIN_WIDTH, menucode_open_team_select);
    mainPlayersSelect =
        new MI_PlayerSelect(&menu_player_select, MAIN_X, MAIN_PLAYERS_Y, "Players", MAIN_WIDTH, MAIN_LABEL_COLUMN);

    mainMatchField = new MI_SelectField(&spr_selectfield, MAIN_X, MAIN_MATCH_Y, "Match", MAIN_WIDTH,
                                        MAIN_LABEL_COLUMN);
    // Only "Single Game" has false as the fourth argument; every tournament and tour entry has
    // true, and the field also writes game_values.tournament through boolTarget.
    mainMatchField->Add("Single Game", SINGLE_GAME_MATCH, "", false, false);
    for (int16_t n = FIRST_TOURNAMENT_MATCH; n <= LAST_TOURNAMENT_MATCH; n++)
        mainMatchField->Add("Tournament " + std::to_string(n), n, "", true, false);
    // Tour names are as long as their file names; the field cuts them when drawn.
    for (size_t i = 0; i < tourlist.items.size(); i++)
        mainMatchField->Add(GetNameFromFileName(tourlist.items[i]) + " Tour",
                            static_cast<int16_t>(FIRST_TOUR_MATCH + i), "", true, false);
    // The field is tied to matchType and tournament, and its change code makes ActOnCode call
    // MatchTypeChanged.
    mainMatchField->shortTarget = &game_values.matchType;
    mainMatchField->boolTarget = &game_values.tournament;
    mainMatchField->changeCode = menucode_match_type_changed;
    // Opens on the stored match type.
    mainMatchField->SetKey(game_values.matchType);

    mainOptionsButton = MenuButton(MAIN_X, MAIN_OPTIONS_Y, "Options", MAIN_WIDTH, menucode_open_options);
    mainControlsButton = MenuButton(MAIN_X, MAIN_CONTROLS_Y, "Controls", MAIN_WIDTH, menucode_open_controls);
    mainExitButton = MenuButton(MAIN_X, MAIN_EXIT_Y, "Exit", MAIN_WIDTH, menucode_exit);

    // Centred on x 320 by the sprite's own width: a 372-wide logo starts at 320 - 186 = 134.
    mainLogoImage = new MI_Image(&menu_brx, static_cast<int16_t>(SCREEN_CENTRE_X - (menu_brx.getWidth() >> 1)),
                                 LOGO_Y, 0, 0, LOGO_WIDTH, LOGO_HEIGHT, 1, 1, 0);
    mainVersionImage =
        new MI_Image(&menu_version, VERSION_X, VERSION_Y, 0, 0, VERSION_WIDTH, VERSION_HEIGHT, 1, 1, 0);

    // A closed vertical ring.
    mainMenu.AddControl(mainStartButton, mainExitButton, mainPlayersSelect, nullptr, nullptr);
    mainMenu.AddControl(mainPlayersSelect, mainStartButton, mainMatchField, nullptr, nullptr);
    mainMenu.AddControl(mainMatchField, mainPlayersSelect, mainOptionsButton, nullptr, nullptr);
    mainMenu.AddControl(mainOptionsButton, mainMatchField, mainControlsButton, nullptr, nullptr);
    mainMenu.AddControl(mainControlsButton, mainOptionsButton, mainExitButton, nullptr, nullptr);
    mainMenu.AddControl(mainExitButton, mainControlsButton, mainStartButton, nullptr, nullptr);
    mainMenu.AddNonControl(mainLogoImage);
    mainMenu.AddNonControl(mainVersionImage);
    mainMenu.SetHeadControl(mainStartButton);
    // Cancelling on the main menu sends menucode_exit, the one code for which ActOnCode returns
    // false.
    mainMenu.cancelCode = menucode_exit;
}

void Menu::CreateControlsMenus()
{
    static const char *const PLAYER_LABELS[NUM_PLAYER_CONTROL_BUTTONS] = {"Player 1", "Player 2", "Player 3",
                                                                         "Player 4"};
    // Codes are made by adding i, which matches the subtraction in ActOnCode.
    for (int i = 0; i < NUM_PLAYER_CONTROL_BUTTONS; i++)
        playerControlsButtons[i] =
            MenuButton(MAIN_X, static_cast<int16_t>(PLAYER_BUTTONS_Y + PLAYER_BUTTONS_STEP * i), PLAYER_LABELS[i],
                       MAIN_WIDTH, static_cast<MenuCodeEnum>(menucode_player1_controls + i), justify_center);
    playerControlsBackButton = CreateBackButton();
    playerControlsBackButton->activateCode = menucode_back_to_main;

    const int last = NUM_PLAYER_CONTROL_BUTTONS - 1;
    // Builds a vertical ring through "Back", and every player button goes Right to "Back".
    // AddControl takes the control, then its Up, Down, Left and Right neighbours.
    for (int i = 0; i <= last; i++)
        playerControlsMenu.AddControl(playerControlsButtons[i],
                                      i == 0 ? playerControlsBackButton : playerControlsButtons[i - 1],
                                      i == last ? playerControlsBackButton : playerControlsButtons[i + 1], nullptr,
                                      playerControlsBackButton);
    // "Back" goes Left to the first player, unlike the option screens.
    playerControlsMenu.AddControl(playerControlsBackButton, playerControlsButtons[last], playerControlsButtons[0],
                                  playerControlsButtons[0], nullptr);
    TitleBar bar = AddTitleBar(playerControlsMenu, "Player Controls Menu");
    playerControlsHeaderLeft = bar.left;
    playerControlsHeaderRight = bar.right;
    playerControlsTitle = bar.title;
    playerControlsMenu.SetHeadControl(playerControlsButtons[0]);
    playerControlsMenu.cancelCode = menucode_back_to_main;

    inputControlsContainer = new MI_InputControlContainer(&menu_plain_field, INPUT_CONTAINER_X, INPUT_CONTAINER_Y, 0);
    inputControlsContainer->modifyWhileCurrent = true;
    inputControlsMenu.AddControl(inputControlsContainer, nullptr, nullptr, nullptr, nullptr);
    inputControlsMenu.SetHeadControl(inputControlsContainer);
    // Cancel goes back to the player list through ReturnToMenu, which does not reset it.
    inputControlsMenu.cancelCode = menucode_controls_done;
}

void Menu::CreateMatchSetupMenu()
{
    setupStartButton = MenuButton(SETUP_X, SETUP_START_Y, "Start", SETUP_WIDTH, menucode_start_match);

    setupModeField = new MI_ImageSelectField(&spr_selectfield, &menu_mode_small, SETUP_X, SETUP_MODE_Y, "Mode",
                                             SETUP_WIDTH, SETUP_LABEL_COLUMN, MODE_ICON_SIZE, MODE_ICON_SIZE);
    // Every mode gets an entry, with an empty name when it has no object, so each entry's key
    // equals its index into gamemodes.
    for (int16_t k = 0; k < NUM_GAME_MODES; k++)
        setupModeField->Add(gamemodes[k] ? gamemodes[k]->modeName : "", k, "", false, false);
    // currentgamemode is what ChooseScreenAfterMatch uses to restore the mode after a match.
    setupModeField->shortTarget = &currentgamemode;
    setupModeField->changeCode = menucode_mode_changed;
    // Starts on mode 0, whose goal field is also the only one made visible below.
    setupModeField->SetKey(0);

    // One goal field per mode, all in the same place; ShowModeFields keeps only one visible. A
    // mode with no object gets an empty field with no target.
    for (int k = 0; k < NUM_GAME_MODES; k++) {
        CGameMode *mode = gamemodes[k];
        MI_SelectField *field = new MI_SelectField(&spr_selectfield, SETUP_X, SETUP_GOAL_Y,
                                                   mode ? mode->goalName : "", SETUP_GOAL_WIDTH, SETUP_LABEL_COLUMN);
        if (mode) {
            for (const GoalOption &option : mode->goalOptions)
                field->Add(option.label, option.value, "", false, false);
            // The field is tied to the mode's goal and opens on its stored value.
            field->shortTarget = &mode->goal;
            field->SetKey(mode->goal);
        }
        field->isVisible = k == 0;
        setupGoalFields[k] = field;
    }

    setupSettingsButton =
        MenuButton(SETUP_SIDE_X, SETUP_GOAL_Y, "Settings", SETUP_SIDE_WIDTH, menucode_open_mode_settings);
    setupMapField =
        new MI_MapField(&spr_selectfield, SETUP_X, SETUP_MAP_Y, "Map", SETUP_WIDTH, SETUP_LABEL_COLUMN, true);
    setupFiltersButton =
        MenuButton(SETUP_SIDE_X, SETUP_FILTERS_Y, "Filters", SETUP_SIDE_WIDTH, menucode_open_filters);
    setupThumbsButton =
        MenuButton(SETUP_SIDE_X, SETUP_THUMBS_Y, "Thumbs", SETUP_SIDE_WIDTH, menucode_open_thumbnails);

    setupFilterList = new MI_MapFilterScroll(&menu_plain_field, FILTER_LIST_X, FILTER_LIST_Y, FILTER_LIST_WIDTH,
                                             FILTER_LIST_ROWS);
    // Auto filters come first. File filter i takes its icon from index NUM_AUTO_FILTERS + i, so
    // list rows and the icon array share one index, and it gets 0 when mapFilterIcons is null.
    for (int i = 0; i < NUM_AUTO_FILTERS; i++)
        setupFilterList->Add(g_szAutoFilterNames[i], g_iAutoFilterIcons[i]);
    for (size_t i = 0; i < filterslist.items.size(); i++) {
        const int16_t icon = game_values.mapFilterIcons ? game_values.mapFilterIcons[NUM_AUTO_FILTERS + i] : 0;
        setupFilterList->Add(GetNameFromFileName(filterslist.items[i]), icon);
    }
    setupFilterList->modifyWhileCurrent = true;
    // Hidden until OpenFilterList shows it and makes it the head.
    setupFilterList->isVisible = false;

    const int lastGoal = NUM_GAME_MODES - 1;
    // Start goes Up to Thumbs, which closes the column into a ring.
    matchSetupMenu.AddControl(setupStartButton, setupThumbsButton, setupModeField, nullptr, nullptr);
    matchSetupMenu.AddControl(setupModeField, setupStartButton, setupGoalFields[0], nullptr, nullptr);
    // Each goal field goes Up and Left to the field before it (the first goes Up to the mode field
    // and has no Left), Down to the next one (the last goes to the map field), and Right to
    // Settings.
    for (int k = 0; k <= lastGoal; k++)
        matchSetupMenu.AddControl(setupGoalFields[k], k == 0 ? static_cast<UI_Control *>(setupModeField)
                                                             : setupGoalFields[k - 1],
                                  k == lastGoal ? static_cast<UI_Control *>(setupMapField) : setupGoalFields[k + 1],
                                  k == 0 ? nullptr : setupGoalFields[k - 1], setupSettingsButton);
    // Left from Settings lands on the last goal field.
    matchSetupMenu.AddControl(setupSettingsButton, setupModeField, setupMapField, setupGoalFields[lastGoal],
                              nullptr);
    matchSetupMenu.AddControl(setupMapField, setupGoalFields[lastGoal], setupFiltersButton, nullptr, nullptr);
    matchSetupMenu.AddControl(setupFiltersButton, setupMapField, setupThumbsButton, nullptr, nullptr);
    matchSetupMenu.AddControl(setupThumbsButton, setupFiltersButton, setupStartButton, nullptr, nullptr);
    // No neighbours: the list is reached only as head control while it is open.
    matchSetupMenu.AddControl(setupFilterList, nullptr, nullptr, nullptr, nullptr);

    // MatchTypeChanged replaces this title with the text for the chosen match type.
    TitleBar bar = AddTitleBar(matchSetupMenu, "Single Game Menu");
    setupHeaderLeft = bar.left;
    setupHeaderRight = bar.right;
    setupTitle = bar.title;

    // The frame and text lines are added now; the buttons follow at the end, after the filter
    // icon.
    exitTournamentDialog = CreateDialog(matchSetupMenu, "Exit", "Tournament", menucode_exit_tournament_yes,
                                        menucode_exit_tournament_no);
    setupFilterIcon = new MI_Image(&menu_map_filter, FILTER_ICON_X, FILTER_ICON_Y, 0, FILTER_ICON_SRC_Y,
                                   FILTER_ICON_SIZE, FILTER_ICON_SIZE, 1, 1, 0);
    setupFilterIcon->isVisible = false;
    matchSetupMenu.AddNonControl(setupFilterIcon);
    AddDialogButtons(matchSetupMenu, exitTournamentDialog);

    matchSetupMenu.SetHeadControl(setupStartButton);
    matchSetupMenu.cancelCode = menucode_leave_match_setup;

    // Gives TeamsReady a name to look up before any map has been picked.
    chosenMapName = setupMapField->mapName;

    mapBrowser = new MI_MapBrowser();
    mapBrowser->modifyWhileCurrent = true;
    mapBrowserMenu.AddControl(mapBrowser, nullptr, nullptr, nullptr, nullptr);
    mapBrowserMenu.SetHeadControl(mapBrowser);
    // Cancel leaves through menucode_map_browser_done, which reloads the map field and returns to
    // match setup.
    mapBrowserMenu.cancelCode = menucode_map_browser_done;
}

// Reached through the main menu's Start button, whose code resets the team select first; cancel
// goes back to the main menu.
void Menu::CreateTeamSelectMenu()
{
    teamSelect = new MI_TeamSelect(&spr_player_select_background, TEAM_BACKGROUND_X, TEAM_BACKGROUND_Y);
    teamSelect->modifyWhileCurrent = true;
    teamSelectMenu.AddControl(teamSelect, nullptr, nullptr, nullptr, nullptr);
    TitleBar bar = AddTitleBar(teamSelectMenu, "Team and Character Selection");
    teamSelectHeaderLeft = bar.left;
    teamSelectHeaderRight = bar.right;
    teamSelectTitle = bar.title;
    teamSelectMenu.SetHeadControl(teamSelect);
    teamSelectMenu.cancelCode = menucode_back_to_main;
}
