// What the menu loop does with the code the shown screen returns, and the
// return to the menu after a match.

#include "menu/menu.h"

#include <cstdio>
#include <string>

#include "content/contentlists.h"
#include "engine/gfx.h"
#include "engine/path.h"
#include "engine/sfx.h"
#include "map/map.h"
#include "match/gamemode.h"
#include "menu/menu_build.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"
#include "ui/mi_imageselectfield.h"
#include "ui/mi_inputcontrolcontainer.h"
#include "ui/mi_mapbrowser.h"
#include "ui/mi_mapfield.h"
#include "ui/mi_mapfilterscroll.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_teamselect.h"
#include "ui/mi_text.h"
#include "ui/mi_tourstop.h"

namespace {

// Key of the "Unlimited" entry in the goal fields; MatchTypeChanged hides it while a tournament is
// chosen.
constexpr int16_t UNLIMITED_GOAL = -1;
// Indices into backgroundmusic: PlayMenuMusic picks between them by tournamentMusicPlaying, and
// RefreshThumbnails calls sfx_pause on the plain menu track before and after its loop.
constexpr int MENU_MUSIC = 2;
constexpr int TOURNAMENT_MENU_MUSIC = 3;

// Modes whose settings screen exists show "Settings".
constexpr bool MODE_HAS_SETTINGS[NUM_GAME_MODES] = {false, false, false, true,  true, true,  false, true, true,
                                                    true,  true,  true,  true,  true, false, true,  true};

} // namespace

// Selects the screen and calls ResetMenu on it; ReturnToMenu below skips that call, so a screen
// left for a sub-screen (the player list, match setup after the map browser) is shown again
// without a reset.
void Menu::OpenMenu(UI_Menu &menu)
{
    currentMenu = &menu;
    menu.ResetMenu();
}

void Menu::ReturnToMenu(UI_Menu &menu)
{
    currentMenu = &menu;
}

// Shows a dialog inside an open screen. RememberCurrent runs before the head moves to "No" and is
// paired with RestoreCurrent in CloseDialog. The cancel code is swapped for as long as the dialog
// is up.
void Menu::OpenDialog(UI_Menu &menu, MenuDialog &dialog, MenuCodeEnum cancelWhileOpen)
{
    ShowDialog(dialog, true);
    menu.RememberCurrent();
    menu.SetHeadControl(dialog.noButton);
    menu.cancelCode = cancelWhileOpen;
    menu.ResetMenu();
}

// OpenDialog saves neither the head nor the cancel code, so callers pass the values the screen was
// built with: tourStopPanel or setupStartButton, and menucode_leave_match_setup.
void Menu::CloseDialog(UI_Menu &menu, MenuDialog &dialog, UI_Control *head, MenuCodeEnum cancelAfter)
{
    ShowDialog(dialog, false);
    menu.SetHeadControl(head);
    menu.cancelCode = cancelAfter;
    menu.RestoreCurrent();
}

void Menu::ChooseScreenAfterMatch()
{
    // Bonus wheel, standings or the screen the match started from.
    RefreshStandingsAfterMatch(game_values.gameMode ? game_values.gameMode->winningTeam : -1);
    // Whatever mode was just played, the mode chosen in match setup comes back: currentgamemode is
    // the mode field's target.
    game_values.gameMode = gamemodes[currentgamemode];
    // Sets the flag PlayMenuMusic reads, so the next call picks the tournament track.
    if (game_values.tournament)
        tournamentMusicPlaying = true;
    // No menu music starts while a tournament winner is set (tournamentWinner 0 or more).
    if (game_values.musicOn && game_values.tournamentWinner < 0)
        PlayMenuMusic();
    // Only these two screens make the map field reload its map on return.
    if (currentMenu == &matchSetupMenu || currentMenu == &tournamentScoreboardMenu)
        setupMapField->LoadCurrentMap();
}

void Menu::PlayMenuMusic()
{
    backgroundmusic[tournamentMusicPlaying ? TOURNAMENT_MENU_MUSIC : MENU_MUSIC].play(false, false);
}

// Returns false only for menucode_exit, after Exit(); every other code returns true. Codes go to
// ActOnSettingsCode first and reach the switch only when it does not report them handled.
bool Menu::ActOnCode(MenuCodeEnum code)
{
    if (ActOnSettingsCode(code))
        return true;
    switch (code) {
    case menucode_start_match:
        StartGame();
        break;
    case menucode_exit:
        Exit();
        return false;
    case menucode_open_controls:
        OpenMenu(playerControlsMenu);
        break;
    case menucode_controls_done:
        ReturnToMenu(playerControlsMenu);
        break;
    case menucode_player1_controls:
    case menucode_player2_controls:
    case menucode_player3_controls:
    case menucode_player4_controls:
        // The four codes are consecutive (CreateControlsMenus makes them as
        // menucode_player1_controls + i), so Player 3 gives player index 2.
        inputControlsContainer->SetPlayer(static_cast<int16_t>(code - menucode_player1_controls));
        OpenMenu(inputControlsMenu);
        break;
    case menucode_back_to_main:
        bannerMessage = banner_none;
        bannerFrames = 0;
        ReturnToMenu(mainMenu);
        break;
    case menucode_screen_mode_changed:
        ApplyScreenMode();
        break;
    case menucode_mode_changed:
        ShowModeFields(setupModeField->GetShortValue());
        break;
    case menucode_teams_ready:
        TeamsReady();
        break;
    case menucode_open_team_select:
        teamSelect->Reset();
        OpenMenu(teamSelectMenu);
        break;
    case menucode_leave_match_setup:
        LeaveMatchSetup();
        break;
    case menucode_match_type_changed:
        MatchTypeChanged();
        break;
    case menucode_bonus_wheel_continue:
        BonusWheelContinue();
        break;
    case menucode_scoreboard_next:
        ScoreboardNext();
        break;
    case menucode_start_tour_stop:
        StartTourStop();
        break;
    case menucode_exit_tour_yes:
    case menucode_exit_tour_no:
        // Both answers close the dialog first; only "Yes" then resets the tournament back to the
        // main menu.
        CloseDialog(tourStopMenu, exitTourDialog, tourStopPanel, menucode_leave_match_setup);
        if (code == menucode_exit_tour_yes)
            ResetTournamentBackToMainMenu();
        break;
    case menucode_exit_tournament_yes:
    case menucode_exit_tournament_no:
        CloseDialog(matchSetupMenu, exitTournamentDialog, setupStartButton, menucode_leave_match_setup);
        if (code == menucode_exit_tournament_yes)
            ResetTournamentBackToMainMenu();
        break;
    case menucode_map_changed:
        // During a tour chosenMapName is left alone, so TeamsReady later looks up the last map
        // picked outside a tour.
        if (!game_values.tour)
            chosenMapName = setupMapField->mapName;
        break;
    case menucode_filters_done:
        FiltersDone();
        break;
    case menucode_open_filters:
        OpenFilterList();
        break;
    case menucode_edit_filter_maps:
        mapBrowser->Reset(mapbrowser_edit_filter);
        OpenMenu(mapBrowserMenu);
        break;
    case menucode_map_browser_done:
        // The order matters: mapName is read only after LoadCurrentMap has run.
        setupMapField->LoadCurrentMap();
        ReturnToMenu(matchSetupMenu);
        chosenMapName = setupMapField->mapName;
        break;
    case menucode_open_thumbnails:
        mapBrowser->Reset(mapbrowser_pick_map);
        OpenMenu(mapBrowserMenu);
        break;
    default:
        // The settings screens are not built yet: their codes do nothing.
        break;
    }
    return true;
}

// Out-of-range modes are ignored. All goal fields share one position, so only the mode's own field
// is shown. For example, mode 3 shows goal field 3, and because MODE_HAS_SETTINGS[3] is true it
// also shows the Settings button.
void Menu::ShowModeFields(int16_t mode)
{
    if (mode < 0 || mode >= NUM_GAME_MODES)
        return;
    setupSettingsButton->isVisible = MODE_HAS_SETTINGS[mode];
    for (int k = 0; k < NUM_GAME_MODES; k++)
        setupGoalFields[k]->isVisible = k == mode;
    game_values.gameMode = gamemodes[mode];
}

// Covers every goal field, visible or not, so a later change of mode needs no further update; the
// title follows the same flag.
void Menu::MatchTypeChanged()
{
    for (MI_SelectField *field : setupGoalFields) {
        if (game_values.tournament)
            field->HideItem(UNLIMITED_GOAL, true);
        else
            field->SetItemHidden(UNLIMITED_GOAL, false);
    }
    setupTitle->SetText(game_values.tournament ? "Tournament Game Menu" : "Single Game Menu");
}

// A tour is checked before a tournament, and each of those asks for confirmation; a single game
// goes straight back to team selection.
void Menu::LeaveMatchSetup()
{
    if (game_values.tour)
        OpenDialog(tourStopMenu, exitTourDialog, menucode_none);
    else if (game_values.tournament)
        OpenDialog(matchSetupMenu, exitTournamentDialog, menucode_none);
    else
        OpenMenu(teamSelectMenu);
}

// Runs when team selection is done. tour is cleared before PrepareTournament and read after it,
// and a false result from PrepareTournament leaves the current screen as it is.
void Menu::TeamsReady()
{
    score_cnt = teamSelect->OrganizeTeams();
    bannerFrames = 0;
    game_values.tour = false;
    bannerMessage = banner_none;

    if (!PrepareTournament())
        return;
    if (game_values.tour) {
        OpenMenu(tourStopMenu);
        return;
    }

    // Looks up the remembered map name in the list before the field loads from it.
    maplist.findexact(chosenMapName);
    setupMapField->LoadCurrentMap();
    const int16_t mode = setupModeField->GetShortValue();
    game_values.gameMode = gamemodes[mode];
    // Copies each goal field's value into its mode; modes without an object are skipped.
    for (int i = 0; i < NUM_GAME_MODES; i++)
        if (gamemodes[i])
            gamemodes[i]->goal = setupGoalFields[i]->GetShortValue();
    setupSettingsButton->isVisible = MODE_HAS_SETTINGS[mode];
    OpenMenu(matchSetupMenu);
}

// Follows the same steps as OpenDialog, with the filter list as head; the list is made visible
// before ResetMenu runs, and CloseFilterList undoes it.
void Menu::OpenFilterList()
{
    setupFilterList->isVisible = true;
    matchSetupMenu.RememberCurrent();
    matchSetupMenu.SetHeadControl(setupFilterList);
    matchSetupMenu.cancelCode = menucode_none;
    matchSetupMenu.ResetMenu();
}

// Puts back the head and cancel code that CreateMatchSetupMenu set.
void Menu::CloseFilterList()
{
    setupFilterList->isVisible = false;
    matchSetupMenu.SetHeadControl(setupStartButton);
    matchSetupMenu.cancelCode = menucode_leave_match_setup;
    matchSetupMenu.RestoreCurrent();
}

// If the current map is outside the filtered set, the banner shows for BANNER_FRAMES frames and
// the list stays open. Otherwise the map is reloaded and its name remembered, the list closes, and
// the filter icon shows only while filtering is active.
void Menu::FiltersDone()
{
    maplist.ApplyFilters(game_values.mapFilterEnabled);
    if (!maplist.MapInFilteredSet()) {
        bannerMessage = banner_no_filtered_maps;
        bannerFrames = BANNER_FRAMES;
        return;
    }
    setupMapField->LoadCurrentMap();
    chosenMapName = setupMapField->mapName;
    CloseFilterList();
    bannerMessage = banner_none;
    setupFilterIcon->isVisible = game_values.mapFilterActive;
}

// Rebuilds every map's thumbnail. For a map whose name from GetNameFromFileName is "castle", the
// file written is maps/cache/castle.bmp after convertPath.
void Menu::RefreshThumbnails()
{
    backgroundmusic[MENU_MUSIC].sfx_pause();
    maplist.ReloadMapAutoFilters();
    MapList::Position map = maplist.GetIteratorAt(0, false);
    // The loop stops at whichever comes first, the map count or the list's end.
    for (size_t i = 0; i < maplist.maps.size() && map != maplist.maps.end(); i++, ++map) {
        const std::string thumbnail = "maps/cache/" + GetNameFromFileName(map->second->path) + ".bmp";
        // A map that cannot be read gets no thumbnail (never the picture
        // of the map read before it); one that cannot be written is
        // reported by the writer. Either way the next map follows.
        if (g_map.loadMap(map->second->path, read_preview))
            g_map.saveThumbnail(convertPath(thumbnail), false);
        else
            std::printf("Could not read the map %s: no thumbnail made\n", map->second->path.c_str());
    }
    backgroundmusic[MENU_MUSIC].sfx_pause();
}
