// The tile set shared by every map: the collision type of each tile, read
// from the tile-set file, and the tile pictures at three scales.

#include <cstdio>

#include "engine/gfx_imagefile.h"
#include "engine/gfx_keycolour.h"
#include "map/map.h"
#include "map/mapio.h"

void CMap::clearTileSet()
{
    // Index TILESETSIZE lies one past the entries the file holds; it is reset here too and stays
    // passable.
    for (int i = 0; i <= TILESETSIZE; i++)
        tilesetTypes[i] = tile_passable;
    tileSrcRect.w = TILESIZE;
    tileSrcRect.h = TILESIZE;
}

bool CMap::loadTileTypes(const std::string &tilesetFile)
{
    // Clearing first means that any failure below leaves every tile passable.
    clearTileSet();
    printf("loading tileset from %s", tilesetFile.c_str());

    FILE *fp = fopen(tilesetFile.c_str(), "rb");
    if (!fp) {
        printf("\n ERROR: couldn't open tileset file.\n");
        return false;
    }

    MapReader in(fp);
    int32_t types[TILESETSIZE];
    // Reading into a local array means the map's types change only once the whole set has been
    // read.
    in.ReadIntChunk(types, TILESETSIZE);
    fclose(fp);
    if (in.failed()) {
        // A short file is as good as no file: a half-read set would give
        // the tiles past the end a type they do not have.
        printf("\n ERROR: tileset file is too short.\n");
        return false;
    }
    for (int i = 0; i < TILESETSIZE; i++)
        tilesetTypes[i] = types[i];
    tilesetTypes[TILESETSIZE] = tile_passable;
    printf("\n");
    return true;
}

bool CMap::loadTileSetImage(int scale, const std::string &name)
{
    if (scale < 0 || scale >= NUM_TILESET_SCALES)
        return false;
    printf("loading tile set suface from %s", name.c_str());

    // The old surface is freed first, so on any failure below this scale's slot is null.
    if (tilesetSurfaces[scale]) {
        SDL_FreeSurface(tilesetSurfaces[scale]);
        tilesetSurfaces[scale] = nullptr;
    }

    SDL_Surface *loaded = LoadImageFile(name);
    if (!loaded) {
        printf("\n ERROR: Couldn't load %s: %s\n", name.c_str(), SDL_GetError());
        return false;
    }

    // Pixels of this colour are left out when the tiles are blitted.
    if (SetExactColorKey(loaded, 255, 0, 255, SDL_SRCCOLORKEY) < 0) {
        printf("\n ERROR: Couldn't set ColorKey + RLE: %s\n", SDL_GetError());
        SDL_FreeSurface(loaded);
        return false;
    }

    // The converted copy is kept and the loaded surface is freed, whether or not the conversion
    // worked.
    tilesetSurfaces[scale] = SDL_DisplayFormat(loaded);
    SDL_FreeSurface(loaded);
    if (!tilesetSurfaces[scale]) {
        printf("\n ERROR: Couldn't convert tileset to the display's pixel format: %s\n", SDL_GetError());
        return false;
    }
    printf("\n");
    return true;
}

// Stops at the first failure: no images are tried when the types fail to load, and scales after a
// failed one keep whatever surface they already had.
void CMap::loadTileSet(const std::string &tilesetFile, const std::string imageFiles[NUM_TILESET_SCALES])
{
    if (!loadTileTypes(tilesetFile))
        return;
    for (int i = 0; i < NUM_TILESET_SCALES; i++)
        if (!loadTileSetImage(i, imageFiles[i]))
            return;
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
    // Only the file's entries are written, not the extra passable slot.
    for (int i = 0; i < TILESETSIZE; i++)
        out.WriteInt(tilesetTypes[i]);
    bool ok = !out.failed();
    // Closing flushes buffered writes, so a failed close also counts as a failed save.
    if (fclose(fp) != 0)
        ok = false;
    printf(ok ? "done\n" : "\n ERROR: couldn't write tileset file.\n");
    return ok;
}
