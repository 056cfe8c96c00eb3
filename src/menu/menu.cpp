#include "menu/menu.h"

#include <cstring>

#include "content/contentlists.h"
#include "engine/global.h"
#include "engine/options.h"
#include "match/gamemode.h"

Menu g_Menu;

Menu::Menu() = default;
Menu::~Menu() = default;

void Menu::CreateMenu() {}

// The menu screens are not there yet: leaving the menu saves the settings
// and ends the program, as the menu's Exit does.
void Menu::RunMenu()
{
    game_values.gameState = gamestate_quit;
    WriteGameOptions();
}

void Menu::WriteGameOptions()
{
    // Until the team screen and the goal fields exist, the teams and goals
    // come from game_values and the modes themselves.
    OptionsMenuValues values{};
    for (int i = 0; i < NUM_OPTION_GOALS; i++)
        values.goals[i] = gamemodes[i] ? gamemodes[i]->goal : 0;
    std::memcpy(values.teamSizes, game_values.teamSizes, sizeof(values.teamSizes));
    std::memcpy(values.teamMembers, game_values.teamMembers, sizeof(values.teamMembers));
    ::WriteGameOptions(values);

    maplist.WriteFilters();
    maplist.WriteMapSummaryCache();
}
