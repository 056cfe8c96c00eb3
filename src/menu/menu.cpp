#include "menu/menu.h"

#include "engine/global.h"

Menu g_Menu;

Menu::Menu() = default;
Menu::~Menu() = default;

void Menu::CreateMenu() {}

// The menu screens are not there yet: leaving the menu ends the program.
void Menu::RunMenu()
{
    game_values.gameState = gamestate_quit;
}

void Menu::WriteGameOptions() {}
