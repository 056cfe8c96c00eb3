// maprender: draws what the game draws of its maps, for a person to look at.
//
//   maprender OUTDIR [MAP]
//
// Run from the folder that holds the data tree ("data/"). Writes the
// thumbnail of every ".map" file in "data/maps/" to OUTDIR/<name>.bmp, and a
// full-size render of one map (MAP, a file name in "data/maps/", else the
// first map in name order) with its moving platforms and animated tiles to
// OUTDIR/<name>_full.bmp. Every picture is drawn from the "Classic" pack's
// art, backgrounds included. Exits non-zero when a picture could not be
// written.

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/global.h"
#include "engine/gfx.h"
#include "engine/path.h"
#include "map/map.h"
#include "map/mapbackground.h"

namespace {

const char *const PACK = "gfx/packs/Classic";
constexpr int PLATFORM_FRAMES = 30;  // how far the platforms travel before the picture

std::string PackPath(const std::string &p)
{
    return convertPath(p, convertPath(PACK));
}

std::vector<std::string> MapFiles()
{
    std::vector<std::string> names;
    std::string dir = convertPath("maps");
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".map") == 0)
                names.push_back(n);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string BaseName(const std::string &file)
{
    return file.substr(0, file.size() - 4);
}

void LoadPictures()
{
    const std::string tileImages[NUM_TILESET_SCALES] = {PackPath("gfx/packs/tileset.png"),
                                                        PackPath("gfx/packs/tileset_medium.png"),
                                                        PackPath("gfx/packs/tileset_small.png")};
    g_map.loadTileSet(convertPath("maps/tileset.tls"), tileImages);

    struct {
        gfxSprite *sprite;
        const char *file;
    } keyed[] = {{&spr_maplava, "gfx/packs/map/lava.png"},
                 {&spr_mapwater, "gfx/packs/map/water.png"},
                 {&spr_mapwaterfall, "gfx/packs/map/waterfall.png"},
                 {&spr_maplamp, "gfx/packs/map/lamp.png"},
                 {&spr_thumbnail_warps[0], "gfx/packs/menu/menu_warp_preview.png"},
                 {&spr_thumbnail_warps[1], "gfx/packs/menu/menu_warp_thumbnail.png"}};
    for (auto &k : keyed)
        k.sprite->init(PackPath(k.file), 255, 0, 255);
    spr_thumbnail_platformarrows.init(PackPath("gfx/packs/menu/menu_platform_arrows.png"), 255, 0, 255, 128);
}

SDL_Surface *ArenaSurface()
{
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, ARENA_WIDTH, ARENA_HEIGHT, VIDEO_BPP, 0xF800, 0x07E0,
                                          0x001F, 0);
    return s;
}

// The match picture of the map in g_map: background and back layers, back
// animations, platforms, then the front layer and its animations.
bool RenderFull(const std::string &out)
{
    // The game's own rule: a background the map names that is no picture
    // gives the default one.
    if (!LoadMapBackground(spr_background, g_map.backgroundFile, convertPath(PACK)))
        spr_background.setSurface(ArenaSurface());
    spr_backmap.setSurface(ArenaSurface());
    spr_frontmap.setSurface(ArenaSurface());

    g_map.clearAnimations();
    g_map.predrawbackground(spr_background, spr_backmap);
    g_map.predrawforeground(spr_frontmap);
    for (int i = 0; i < PLATFORM_FRAMES; i++) {
        g_map.update();
        g_map.updatePlatforms();
    }

    blitdest = screen;
    spr_backmap.draw(0, 0);
    g_map.drawbackanimations();
    g_map.drawPlatforms();
    if (game_values.frontLayerOverPlayers) {
        g_map.drawfrontlayer();
        g_map.drawfrontanimations();
    }
    g_map.clearAnimations();

    if (SDL_SaveBMP(screen, out.c_str()) < 0) {
        printf("ERROR: Couldn't write %s: %s\n", out.c_str(), SDL_GetError());
        return false;
    }
    printf("wrote %s\n", out.c_str());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        fprintf(stderr, "usage: maprender OUTDIR [MAP]\n");
        return 2;
    }
    const std::string outDir = argv[1];
    setenv("SDL_VIDEODRIVER", "dummy", 0);

    if (!gfx_init(ARENA_WIDTH, ARENA_HEIGHT, false))
        return 1;
    blitdest = screen;
    game_values.frontLayerOverPlayers = true;
    LoadPictures();

    std::vector<std::string> maps = MapFiles();
    if (maps.empty()) {
        printf("ERROR: no maps in %s\n", convertPath("maps").c_str());
        return 1;
    }

    int failures = 0;
    for (const std::string &m : maps) {
        g_map.loadMap(convertPath("maps/" + m), read_preview);
        std::string out = outDir + "/" + BaseName(m) + ".bmp";
        // From the pack the full picture and the tile images come from.
        if (g_map.saveThumbnail(out, true))
            printf("wrote %s\n", out.c_str());
        else
            failures++;
    }

    std::string chosen = argc == 3 ? argv[2] : maps.front();
    if (std::find(maps.begin(), maps.end(), chosen) == maps.end()) {
        printf("ERROR: no map %s in %s\n", chosen.c_str(), convertPath("maps").c_str());
        failures++;
    } else {
        g_map.loadMap(convertPath("maps/" + chosen), read_full);
        if (!RenderFull(outDir + "/" + BaseName(chosen) + "_full.bmp"))
            failures++;
    }

    g_map.clearPlatforms();
    return failures ? 1 : 0;
}
