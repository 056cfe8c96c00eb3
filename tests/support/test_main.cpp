// Entry of every test binary: headless SDL whatever the environment says.
#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "menu/menu.h"

namespace {

// A test that runs the whole program and reaches the menu without a script
// of its own closes the window on the menu's first frame, as a player
// leaving at once would (the menu saves and the program ends).
void CloseTheMenu(int)
{
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

} // namespace

int main(int argc, char **argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    g_menuFrameHook = CloseTheMenu;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
