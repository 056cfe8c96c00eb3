#include "menu/menu_matchload.h"

#include "engine/global.h"
#include "map/map.h"

// STAND-IN until the match loop's shared match start is in: then this body
// becomes `return LoadMatchMap(mapPath);` (match/matchstart.h), which also
// loads the map's background and builds its blocks (LoadMapObjects).
bool LoadMenuMatchMap(const std::string &mapPath)
{
    if (!g_map.loadMap(mapPath, read_full))
        return false;
    g_map.predrawbackground(spr_background, spr_backmap);
    g_map.predrawforeground(spr_frontmap);
    return true;
}
