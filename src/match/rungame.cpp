#include "match/rungame.h"

#include "engine/global.h"

// Matches are not playable yet: hand control back to the menu.
void RunGame()
{
    game_values.gameState = gamestate_menu;
}
