/*
 * Holds g_map, the one arena instance, and the whole-map steps that reset the cell grids, renumber
 * and reorder tile layers, and free the moving platforms. The constructor zeroes counts and
 * pointers, runs clearMap, clearTileSet and clearWarpLocks, then fills per-tile pixel offsets for
 * the 32, 16 and 8 pixel tile-set pictures, so drawing looks a tile's source position up instead
 * of dividing. convertMap and optimize both rewrite layerTiles in place. optimize reads
 * tilesetTypes, so it only sinks the right tiles once the tile types are loaded. clearPlatforms
 * frees the platform array that loadPlatforms builds.
 */
#include "map/map.h"

#include <cstring>

#include "map/movingplatform.h"

CMap g_map;

CMap::CMap()
{
    backgroundFile[0] = '\0';
    backgroundIndex = 0;
    ambientEffect = ambient_none;
    musicCategory = music_land;

    platforms = nullptr;
    platformCount = 0;

    for (int k = 0; k < NUM_SPAWN_AREA_KINDS; k++) {
        spawnAreaCount[k] = 0;
        spawnAreaTotalSize[k] = 0;
    }
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++) {
            blockGrid[c][r] = nullptr;
            // exitId is reset here and in discardLoadedMap, never in clearMap, which clears only a
            // warp cell's direction and connection.
            warpGrid[c][r].exitId = -1;
        }
    warpExitCount = 0;
    maxWarpConnection = 0;
    drawAreaCount = 0;
    for (bool &f : autoFilterFlags)
        f = false;
    for (int16_t &s : switchStates)
        s = 0;
    for (SDL_Surface *&s : tilesetSurfaces)
        s = nullptr;
    tileDstRect = {0, 0, 0, 0};

    clearMap();
    clearTileSet();
    clearWarpLocks();

    // Tile sets are 32 tiles wide: tile 37 is column 5, row 1, so its source is (160, 32) at 32
    // px, (80, 16) at 16 px and (40, 8) at 8 px.
    for (int i = 0; i < TILESETSIZE; i++) {
        int16_t col = int16_t(i % TILESET_COLUMNS);
        int16_t row = int16_t(i / TILESET_COLUMNS);
        tileSrcX8[i] = int16_t(col * 8);
        tileSrcY8[i] = int16_t(row * 8);
        tileSrcX16[i] = int16_t(col * 16);
        tileSrcY16[i] = int16_t(row * 16);
        tileSrcX32[i] = int16_t(col * 32);
        tileSrcY32[i] = int16_t(row * 32);
    }
}

CMap::~CMap()
{
    for (SDL_Surface *&s : tilesetSurfaces) {
        if (s)
            SDL_FreeSurface(s);
        s = nullptr;
    }
    // The platforms are left to clearPlatforms, like every map before this
    // one; the animation containers and block lists go with the members.
}

// Every cell becomes empty in all four layers, passable, blockless, open to both spawn kinds and
// warpless. Warp exit ids, spawn and draw areas, platforms and the background stay as they were.
void CMap::clearMap()
{
    for (int c = 0; c < MAPWIDTH; c++) {
        for (int r = 0; r < MAPHEIGHT; r++) {
            for (int l = 0; l < MAPLAYERS; l++)
                layerTiles[c][r][l] = TILESET_EMPTY;
            tileTypeGrid[c][r] = tile_passable;
            blockKindGrid[c][r] = mapblock_none;
            for (int k = 0; k < NUM_SPAWN_AREA_KINDS; k++)
                noSpawnGrid[k][c][r] = false;
            warpGrid[c][r].direction = warp_none;
            warpGrid[c][r].connection = -1;
        }
    }
    tileSrcRect.w = TILESIZE;
    tileSrcRect.h = TILESIZE;
}

// A map that already has an empty tile (960) in some layer and a cell with no block counts as
// current numbering and is left alone. Otherwise every tile 0..299 goes through g_iTileConversion,
// and 300..959 stay as they are.
void CMap::convertMap()
{
    bool anyEmptyTile = false;
    bool anyNoBlock = false;
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++) {
            for (int l = 0; l < MAPLAYERS; l++)
                if (layerTiles[c][r][l] == TILESET_EMPTY)
                    anyEmptyTile = true;
            if (blockKindGrid[c][r] == mapblock_none)
                anyNoBlock = true;
        }
    if (anyEmptyTile && anyNoBlock)
        return;

    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++)
            for (int l = 0; l < MAPLAYERS; l++) {
                int16_t t = layerTiles[c][r][l];
                if (t >= 0 && t < NUM_OLD_TILES)
                    layerTiles[c][r][l] = g_iTileConversion[t];
            }
}

// Sinks each tile that is neither passable nor one-way into the empty layers below it. For
// example, layers {960, 960, 5, 960} with tile 5 solid: k = 1 looks at layer 2, then l walks down
// through layers 1 and 0, giving {5, 960, 960, 960}. k runs upward, so a lower tile settles before
// the one above it moves.
void CMap::optimize()
{
    for (int c = 0; c < MAPWIDTH; c++) {
        for (int r = 0; r < MAPHEIGHT; r++) {
            for (int k = 0; k < MAPLAYERS - 1; k++) {
                int16_t t = layerTiles[c][r][k + 1];
                if (!IsValidTile(t))
                    continue;
                int32_t type = tilesetTypes[t];
                if (type == tile_passable || type == tile_one_way)
                    continue;
                for (int l = k; l >= 0 && layerTiles[c][r][l] == TILESET_EMPTY; l--) {
                    layerTiles[c][r][l] = layerTiles[c][r][l + 1];
                    layerTiles[c][r][l + 1] = TILESET_EMPTY;
                }
            }
        }
    }
}

// Deletes each platform, then the array. It resets pointer and count, so a second call returns at
// once.
void CMap::clearPlatforms()
{
    if (!platforms)
        return;
    for (int16_t i = 0; i < platformCount; i++)
        delete platforms[i];
    delete[] platforms;
    platforms = nullptr;
    platformCount = 0;
}
