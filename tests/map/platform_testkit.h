#pragma once
// Building moving platforms and tile-set images inside a test, without
// any map file or generated image.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <SDL.h>

#include "map/map.h"
#include "map/movingplatform.h"

namespace platformtest {

// A platform of columns x rows cells; cells lists the tiles column by
// column (cells[i * rows + j] is column i, row j), a single entry fills all.
inline MovingPlatform *MakePlatform(int16_t columns, int16_t rows, std::vector<int16_t> cells, float velocity,
                                    float startX, float startY, float endX, float endY, bool preview = false)
{
    int16_t **tiles = new int16_t *[columns];
    for (int16_t i = 0; i < columns; i++) {
        tiles[i] = new int16_t[rows];
        for (int16_t j = 0; j < rows; j++)
            tiles[i][j] = cells.size() == 1 ? cells[0] : cells[size_t(i * rows + j)];
    }
    return new MovingPlatform(tiles, columns, rows,
                              new MovingPlatformPath(velocity, startX, startY, endX, endY), true, preview);
}

// Hands the platforms to g_map (which owns them from then on).
inline void GiveToMap(std::initializer_list<MovingPlatform *> list)
{
    g_map.clearPlatforms();
    g_map.platformCount = int16_t(list.size());
    g_map.platforms = new MovingPlatform *[list.size()];
    int16_t i = 0;
    for (MovingPlatform *p : list)
        g_map.platforms[i++] = p;
}

// A tile-set image of the given tile size in the 5-6-5 format: every tile
// magenta (transparent) except the ones painted with PaintTile. 32 tiles a
// row, 32 rows (30 of tiles, then the two block icon rows).
inline SDL_Surface *MakeTileset(int tileSize)
{
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 32 * tileSize, 32 * tileSize, 16, 0xF800, 0x07E0,
                                          0x001F, 0);
    Uint32 magenta = SDL_MapRGB(s->format, 255, 0, 255);
    SDL_FillRect(s, nullptr, magenta);
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, magenta);
    return s;
}

// Paints the square of tile t (0..1023, rows 30 and 31 being the icons).
inline void PaintTile(SDL_Surface *tileset, int tileSize, int t, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Rect rect = {int16_t((t % 32) * tileSize), int16_t((t / 32) * tileSize), uint16_t(tileSize),
                     uint16_t(tileSize)};
    SDL_FillRect(tileset, &rect, SDL_MapRGB(tileset->format, r, g, b));
}

} // namespace platformtest
