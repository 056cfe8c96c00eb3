/*
 * Prepares a match in a fixed order: skins first, then the map, whose load must come before the
 * background, the two pre-drawn pictures and the blocks, since each of those reads g_map.
 * PrepareMatch chains the two steps and reports only whether the map file was read.
 */
#include "match/matchstart.h"

#include <cstdio>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "map/map.h"
#include "map/mapbackground.h"
#include "match/matchservices.h"

void LoadMatchSkins()
{
    for (int16_t p = 0; p < NUM_PLAYER_SLOTS; p++) {
        // A slot whose control value is zero or below is not playing, and its frames are left
        // untouched.
        if (game_values.playerControl[p] <= 0)
            continue;
        if (!game_values.randomSkin[p]) {
            LoadFullSkin(spr_player[p], game_values.playerSkin[p], game_values.playerColor[p]);
            continue;
        }
        // Only a skin that loaded is kept: with none the chosen index stays.
        const int32_t skin = skinlist.GetRandomLoadableIndex(
            [p](int16_t s) { return LoadFullSkin(spr_player[p], s, game_values.playerColor[p]); });
        if (skin >= 0)
            game_values.playerSkin[p] = static_cast<int16_t>(skin);
        else
            std::printf("No skin could be loaded for player %d\n", p + 1);
    }
}

bool LoadMatchBackground()
{
    return LoadMapBackground(spr_background, g_map.backgroundFile);
}

bool LoadMatchMap(const std::string &mapPath)
{
    // The later steps run even when the map file could not be read, and the background's own
    // result is dropped, so only this value is returned.
    const bool loaded = g_map.loadMap(mapPath, read_full);
    LoadMatchBackground();
    g_map.predrawbackground(spr_background, spr_backmap);
    g_map.predrawforeground(spr_frontmap);
    LoadMapObjects();
    return loaded;
}

bool PrepareMatch(const std::string &mapPath)
{
    LoadMatchSkins();
    return LoadMatchMap(mapPath);
}
