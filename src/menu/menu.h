#pragma once
// The menu system: every menu screen and the menu loop.

class Menu
{
  public:
    Menu();
    ~Menu();

    void CreateMenu();
    void RunMenu();
    void WriteGameOptions();
};

extern Menu g_Menu;
