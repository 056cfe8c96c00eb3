// Pre-drawing the tile layers of a match into the back and front pictures,
// and copying the front picture's tiles over the players each frame.

#include "engine/eyecandy.h"
#include "engine/global.h"
#include "engine/gfx.h"
#include "map/map.h"
#include "map/tileanimations.h"

namespace {
constexpr int FRONT_LAYER_FIRST = 2;
constexpr int FRONT_LAYER_LAST = 3;
}

void CMap::draw(SDL_Surface *target, int layer, bool front)
{
    if (layer < 0 || layer >= MAPLAYERS)
        return;

    SDL_Surface *tiles = tilesetSurfaces[0];
    CEyecandyContainer &animations = front ? frontAnimations : backAnimations;

    tileDstRect.x = 0;
    for (int c = 0; c < MAPWIDTH; c++) {
        tileDstRect.y = -TILESIZE;
        for (int r = 0; r < MAPHEIGHT; r++) {
            tileDstRect.y = int16_t(tileDstRect.y + TILESIZE);
            int16_t t = layerTiles[c][r][layer];
            if (t < 0 || t >= TILESETSIZE)
                continue;

            tileSrcRect.x = tileSrcX32[t];
            tileSrcRect.y = tileSrcY32[t];
            tileSrcRect.w = TILESIZE;
            tileSrcRect.h = TILESIZE;

            if (CEyecandy *animation = CreateTileAnimation(t, tileDstRect.x, tileDstRect.y)) {
                animations.add(animation);
                continue;
            }
            if (tiles && target) {
                // The blit shrinks the destination rectangle when it clips.
                SDL_Rect dst = tileDstRect;
                SDL_BlitSurface(tiles, &tileSrcRect, target, &dst);
            }
        }
        tileDstRect.x = int16_t(tileDstRect.x + TILESIZE);
    }

    tileDstRect = {0, 0, uint16_t(MAP_PIXEL_WIDTH), uint16_t(MAP_PIXEL_HEIGHT)};
}

void CMap::predrawbackground(gfxSprite &background, gfxSprite &target)
{
    SDL_Surface *picture = target.getSurface();
    if (picture) {
        // From black, never from the last map: where no background covers
        // the picture (none loaded, a hole in one) the tiles go on black.
        SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 0, 0, 0));
        if (background.getSurface()) {
            SDL_Rect dst = {0, 0, uint16_t(MAP_PIXEL_WIDTH), uint16_t(MAP_PIXEL_HEIGHT)};
            SDL_BlitSurface(background.getSurface(), nullptr, picture, &dst);
        }
    }

    draw(picture, 0, false);
    draw(picture, 1, false);
    if (!game_values.frontLayerOverPlayers) {
        draw(picture, FRONT_LAYER_FIRST, false);
        draw(picture, FRONT_LAYER_LAST, false);
    }
}

void CMap::predrawforeground(gfxSprite &target)
{
    SDL_Surface *picture = target.getSurface();
    if (picture) {
        Uint32 magenta = SDL_MapRGB(picture->format, 255, 0, 255);
        SDL_FillRect(picture, nullptr, magenta);
        SDL_SetColorKey(picture, SDL_SRCCOLORKEY, magenta);
    }

    draw(picture, FRONT_LAYER_FIRST, true);
    draw(picture, FRONT_LAYER_LAST, true);
}

void CMap::drawfrontlayer()
{
    if (!spr_frontmap.getSurface())
        return;
    int16_t count = drawAreaCount < MAX_DRAW_AREAS ? drawAreaCount : int16_t(MAX_DRAW_AREAS);
    for (int16_t i = 0; i < count; i++) {
        const SDL_Rect &area = drawAreas[i];
        spr_frontmap.draw(area.x, area.y, area.x, area.y, int16_t(area.w), int16_t(area.h), -1, -1);
    }
}
