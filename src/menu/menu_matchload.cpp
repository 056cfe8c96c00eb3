#include "menu/menu_matchload.h"

#include "match/matchstart.h"

// The menu starts a match through the match's own start steps, so the map,
// its background and its blocks are set up the same way in every road.
bool LoadMenuMatchMap(const std::string &mapPath)
{
    return LoadMatchMap(mapPath);
}
