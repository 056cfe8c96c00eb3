// The menus' pictures of a map: a live preview at 16 pixels per tile and a
// thumbnail at 8. Each pass runs once per map, never per frame; the short
// pauses spread the work over several menu frames' worth of time.

#include <cstdio>

#include "engine/global.h"
#include "engine/gfx.h"
#include "map/map.h"

namespace {

// Pixel side of one map cell; every blit here uses it for both the source and the destination
// square.
constexpr int PREVIEW_TILE = 16;
constexpr int THUMBNAIL_TILE = 8;
// Sheet rows, in cells, of the block icons: the normal look, and a switch block whose colour is
// on. At 8 pixels, row 30 starts at y 240.
constexpr int BLOCK_ICON_ROW = 30;
constexpr int SWITCHED_ICON_ROW = 31;
constexpr int16_t FIRST_SWITCH_KIND = mapblock_onoffswitch0;
constexpr int16_t LAST_SWITCH_KIND = mapblock_switch3;
constexpr Uint32 PASS_PAUSE_MS = 10;

int CellSize(bool thumbnail)
{
    return thumbnail ? THUMBNAIL_TILE : PREVIEW_TILE;
}

SDL_Surface *ScaleTileset(const CMap &map, bool thumbnail)
{
    // Index 1 serves the 16-pixel preview and 2 the thumbnail; a null sheet makes BlitCell draw
    // nothing.
    return map.tilesetSurfaces[thumbnail ? 2 : 1];
}

// One size x size square from sheet to the cell (c, r) of target.
void BlitCell(SDL_Surface *sheet, int srcX, int srcY, SDL_Surface *target, int c, int r, int size)
{
    if (!sheet || !target)
        return;
    SDL_Rect src = {int16_t(srcX), int16_t(srcY), uint16_t(size), uint16_t(size)};
    SDL_Rect dst = {int16_t(c * size), int16_t(r * size), uint16_t(size), uint16_t(size)};
    SDL_BlitSurface(sheet, &src, target, &dst);
}

} // namespace

void CMap::drawPreview(SDL_Surface *target, int layer, bool thumbnail)
{
    if (layer < 0 || layer >= MAPLAYERS)
        return;
    SDL_Surface *sheet = ScaleTileset(*this, thumbnail);
    const int size = CellSize(thumbnail);
    // Lookup tables give each tile's corner on the sheet at the chosen scale; t is checked against
    // 0..TILESETSIZE-1 before it indexes them.
    const int16_t *srcX = thumbnail ? tileSrcX8 : tileSrcX16;
    const int16_t *srcY = thumbnail ? tileSrcY8 : tileSrcY16;

    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++) {
            int16_t t = layerTiles[c][r][layer];
            // Any tile number outside the tileset, negative ones included, draws nothing and
            // leaves that cell of the target as it was.
            if (t < 0 || t >= TILESETSIZE)
                continue;
            BlitCell(sheet, srcX[t], srcY[t], target, c, r, size);
        }
}

void CMap::drawPreviewBlocks(SDL_Surface *target, bool thumbnail)
{
    SDL_Surface *sheet = ScaleTileset(*this, thumbnail);
    const int size = CellSize(thumbnail);

    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++) {
            int16_t kind = blockKindGrid[c][r];
            if (kind < 0 || kind >= mapblock_none)
                continue;
            int row = BLOCK_ICON_ROW;
            if (kind >= FIRST_SWITCH_KIND && kind <= LAST_SWITCH_KIND) {
                // Kinds whose offsets from the first switch kind agree modulo NUM_SWITCH_COLORS
                // read the same switchStates entry.
                int colour = (kind - FIRST_SWITCH_KIND) % NUM_SWITCH_COLORS;
                // Only a state of exactly 1 selects the switched row; any other value keeps the
                // normal icon.
                if (switchStates[colour] == 1)
                    row = SWITCHED_ICON_ROW;
            }
            // The sheet column is the kind itself, so kind 3 at 16 pixels comes from x 48.
            BlitCell(sheet, kind * size, row * size, target, c, r, size);
        }
}

void CMap::preDrawPreviewBackground(SDL_Surface *target, bool thumbnail)
{
    drawPreview(target, 0, thumbnail);
    SDL_Delay(PASS_PAUSE_MS);
    drawPreview(target, 1, thumbnail);
    SDL_Delay(PASS_PAUSE_MS);
    // When frontLayerOverPlayers is set, layers 2 and 3 are left to preDrawPreviewForeground, so
    // across the two calls each layer is drawn once.
    if (!game_values.frontLayerOverPlayers) {
        drawPreview(target, 2, thumbnail);
        SDL_Delay(PASS_PAUSE_MS);
        drawPreview(target, 3, thumbnail);
        SDL_Delay(PASS_PAUSE_MS);
    }
    drawPreviewBlocks(target, thumbnail);
}

void CMap::preDrawPreviewBackground(gfxSprite *background, SDL_Surface *target, bool thumbnail)
{
    // A background that failed to load leaves the tiles on what the target
    // already holds.
    SDL_Surface *picture = background ? background->getSurface() : nullptr;
    if (picture && target) {
        const int size = CellSize(thumbnail);
        SDL_Rect src = {0, 0, uint16_t(MAP_PIXEL_WIDTH), uint16_t(MAP_PIXEL_HEIGHT)};
        SDL_Rect dst = {0, 0, uint16_t(MAPWIDTH * size), uint16_t(MAPHEIGHT * size)};
        // A failed stretch returns before any tile is drawn; only a missing picture or target
        // falls through to the tile passes.
        if (SDL_SoftStretch(picture, &src, target, &dst) < 0) {
            fprintf(stderr, "SDL_SoftStretch error: %s\n", SDL_GetError());
            return;
        }
        SDL_Delay(PASS_PAUSE_MS);
    }
    preDrawPreviewBackground(target, thumbnail);
}

void CMap::preDrawPreviewForeground(SDL_Surface *target, bool thumbnail)
{
    // Only the preview gets a see-through layer of its own: it is filled with magenta and that
    // colour is made the key, so cells that no layer covers blit as transparent.
    if (!thumbnail && target) {
        Uint32 magenta = SDL_MapRGB(target->format, 255, 0, 255);
        SDL_FillRect(target, nullptr, magenta);
        SDL_SetColorKey(target, SDL_SRCCOLORKEY, magenta);
        SDL_Delay(PASS_PAUSE_MS);
    }
    if (!game_values.frontLayerOverPlayers)
        return;
    drawPreview(target, 2, thumbnail);
    SDL_Delay(PASS_PAUSE_MS);
    drawPreview(target, 3, thumbnail);
}

void CMap::preDrawPreviewWarps(SDL_Surface *target, bool thumbnail)
{
    SDL_Surface *sheet = spr_thumbnail_warps[thumbnail ? 1 : 0].getSurface();
    const int size = CellSize(thumbnail);

    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++) {
            const Warp &w = warpGrid[c][r];
            if (w.connection == -1)
                continue;
            // Only cells of the marker sheet exist: connections 0..9, four sides.
            if (w.connection < 0 || w.connection >= NUM_WARP_CONNECTIONS || w.direction < warp_up ||
                w.direction > warp_left)
                continue;
            // The marker column is the connection and the row is the direction's value, each times
            // size: connection 3 at 8 pixels starts at x 24.
            BlitCell(sheet, w.connection * size, w.direction * size, target, c, r, size);
        }
}
