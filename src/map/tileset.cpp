// The tile set shared by every map: the collision type of each tile, read
// from the tile-set file, and the tile pictures at three scales.

#include <cstdio>

#include "engine/gfx_imagefile.h"
#include "engine/gfx_keycolour.h"
#include "map/map.h"
#include "map/mapio.h"

void CMap::clearTileSet()
{
    for (int i = 0; i <= TILESETSIZE; i++)
        tilesetTypes[i] = tile_passable;
    tileSrcRect.w = TILESIZE;
    tileSrcRect.h = TILESIZE;
}

void CMap::loadTileSet(const std::string &tilesetFile, const std::string imageFiles[NUM_TILESET_SCALES])
{
    clearTileSet();
    printf("loading tileset from %s", tilesetFile.c_str());

    FILE *fp = fopen(tilesetFile.c_str(), "rb");
    if (!fp) {
        printf("\n ERROR: couldn't open tileset file.\n");
        return;
    }

    MapReader in(fp);
    int32_t types[TILESETSIZE];
    in.ReadIntChunk(types, TILESETSIZE);
    fclose(fp);
    if (in.failed()) {
        // A short file is as good as no file: a half-read set would give
        // the tiles past the end a type they do not have.
        printf("\n ERROR: tileset file is too short.\n");
        return;
    }
    for (int i = 0; i < TILESETSIZE; i++)
        tilesetTypes[i] = types[i];
    tilesetTypes[TILESETSIZE] = tile_passable;
    printf("\n");

    for (int i = 0; i < NUM_TILESET_SCALES; i++) {
        const std::string &name = imageFiles[i];
        printf("loading tile set suface from %s", name.c_str());

        if (tilesetSurfaces[i]) {
            SDL_FreeSurface(tilesetSurfaces[i]);
            tilesetSurfaces[i] = nullptr;
        }

        SDL_Surface *loaded = LoadImageFile(name);
        if (!loaded) {
            printf("\n ERROR: Couldn't load %s: %s\n", name.c_str(), SDL_GetError());
            return;
        }

        if (SetExactColorKey(loaded, 255, 0, 255, SDL_SRCCOLORKEY) < 0) {
            printf("\n ERROR: Couldn't set ColorKey + RLE: %s\n", SDL_GetError());
            SDL_FreeSurface(loaded);
            return;
        }

        tilesetSurfaces[i] = SDL_DisplayFormat(loaded);
        if (!tilesetSurfaces[i]) {
            printf("\n ERROR: Couldn't convert tileset to the display's pixel format: %s\n", SDL_GetError());
            SDL_FreeSurface(loaded);
            return;
        }

        SDL_FreeSurface(loaded);
        printf("\n");
    }
}

bool CMap::saveTileSet(const std::string &tilesetFile)
{
    printf("saving tileset %s ... ", tilesetFile.c_str());
    FILE *fp = fopen(tilesetFile.c_str(), "wb");
    if (!fp) {
        printf("\n ERROR: couldn't open tileset file.\n");
        return false;
    }

    MapWriter out(fp);
    for (int i = 0; i < TILESETSIZE; i++)
        out.WriteInt(tilesetTypes[i]);
    bool ok = !out.failed();
    if (fclose(fp) != 0)
        ok = false;
    printf(ok ? "done\n" : "\n ERROR: couldn't write tileset file.\n");
    return ok;
}
