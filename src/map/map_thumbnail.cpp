// Map thumbnails: a 160 x 120 bitmap of the map in g_map, with its moving
// platforms at the start of their paths and an arrow along each track, so
// that the menus can show many maps without loading them.

#include <cstdio>
#include <string>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/global.h"
#include "engine/gfx.h"
#include "engine/gfx_imagefile.h"
#include "engine/path.h"
#include "map/map.h"
#include "map/mapbackground.h"
#include "map/movingplatform.h"

namespace {

constexpr int THUMBNAIL_WIDTH = 160;
constexpr int THUMBNAIL_HEIGHT = 120;
constexpr int THUMBNAIL_BPP = 16;
constexpr Uint32 RED_MASK_565 = 0xF800;
constexpr Uint32 GREEN_MASK_565 = 0x07E0;
constexpr Uint32 BLUE_MASK_565 = 0x001F;

constexpr int THUMBNAIL_TILE = 8;
// Platform paths of a preview map are in 16-pixel tiles.
constexpr int PREVIEW_TILE = 16;

// Source x of the pieces of the platform arrow sheet (all at source y 0).
constexpr int16_t ARROW_TOP_END = 0;
constexpr int16_t ARROW_BOTTOM_END = 8;
constexpr int16_t ARROW_LEFT_END = 16;
constexpr int16_t ARROW_RIGHT_END = 24;
constexpr int16_t ARROW_VERTICAL_MIDDLE = 32;
constexpr int16_t ARROW_HORIZONTAL_MIDDLE = 40;

const char *const CLASSIC_PACK_DIR = "gfx/packs/Classic";

void DrawArrowPiece(int16_t piece, int x, int y)
{
    if (!spr_thumbnail_platformarrows.getSurface())
        return;
    spr_thumbnail_platformarrows.draw(int16_t(x), int16_t(y), piece, 0, THUMBNAIL_TILE, THUMBNAIL_TILE, -1, -1);
}

// The picture at path when it loads and covers the arena, else null.
SDL_Surface *LoadArenaPicture(const std::string &path)
{
    SDL_Surface *image = LoadImageFile(path);
    if (image && !BackgroundCoversArena(*image, path)) {
        SDL_FreeSurface(image);
        return nullptr;
    }
    return image;
}

// The map's background by the rule of the match and the preview
// (mapbackground.h), else the pack's default one; null when neither will do.
SDL_Surface *LoadBackground(const char *backgroundFile, bool fromClassicPack)
{
    const std::string pack =
        fromClassicPack ? convertPath(CLASSIC_PACK_DIR) : CurrentPackFolder(gamegraphicspacklist);
    SDL_Surface *image = nullptr;
    auto load = [&image](const std::string &path) {
        image = LoadArenaPicture(path);
        return image != nullptr;
    };
    if (LoadMapBackgroundWith(backgroundFile, pack, load, load))
        return image;
    printf("ERROR: Couldn't load thumbnail background %s: %s\n", backgroundFile, SDL_GetError());
    return nullptr;
}

// Stretches the background over the whole picture. False when the
// thumbnail must not be written: without its background a thumbnail would
// stay wrong, since the menus only make the ones that are missing.
bool DrawBackground(SDL_Surface *picture, SDL_Surface *image)
{
    if (!image)
        return false;

    SDL_Surface *converted = SDL_DisplayFormat(image);
    SDL_FreeSurface(image);
    if (!converted) {
        printf("ERROR: Couldn't convert thumbnail background to diplay pixel format: %s\n", SDL_GetError());
        return false;
    }

    SDL_Rect src = {0, 0, uint16_t(MAP_PIXEL_WIDTH), uint16_t(MAP_PIXEL_HEIGHT)};
    SDL_Rect dst = {0, 0, uint16_t(THUMBNAIL_WIDTH), uint16_t(THUMBNAIL_HEIGHT)};
    bool stretched = SDL_SoftStretch(converted, &src, picture, &dst) >= 0;
    if (!stretched)
        fprintf(stderr, "SDL_SoftStretch error: %s\n", SDL_GetError());
    SDL_FreeSurface(converted);
    return stretched;
}

} // namespace

bool CMap::saveThumbnail(const std::string &file, bool fromClassicPack)
{
    Uint32 flags = screen ? screen->flags : SDL_SWSURFACE;
    SDL_Surface *picture = SDL_CreateRGBSurface(flags, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, THUMBNAIL_BPP,
                                                RED_MASK_565, GREEN_MASK_565, BLUE_MASK_565, 0);
    if (!picture) {
        printf("ERROR: Couldn't create map thumbnail %s: %s\n", file.c_str(), SDL_GetError());
        return false;
    }

    if (!DrawBackground(picture, LoadBackground(backgroundFile, fromClassicPack))) {
        SDL_FreeSurface(picture);
        return false;
    }

    preDrawPreviewBackground(picture, true);
    drawThumbnailPlatforms(picture);
    preDrawPreviewForeground(picture, true);
    preDrawPreviewWarps(picture, true);

    bool written = false;
    if (SDL_RWops *out = SDL_RWFromFile(file.c_str(), "wb"))
        written = SDL_SaveBMP_RW(picture, out, 1) == 0;
    if (!written)
        printf("ERROR: Couldn't write map thumbnail %s: %s\n", file.c_str(), SDL_GetError());

    SDL_FreeSurface(picture);
    return written;
}

void CMap::drawThumbnailPlatforms(SDL_Surface *target)
{
    blitdest = target;

    SDL_Surface *sheet = tilesetSurfaces[2];
    for (int16_t p = 0; p < platformCount; p++) {
        const MovingPlatform *platform = platforms[p];
        const MovingPlatformPath *path = platform->path;
        int left = (int16_t(path->startX) - platform->halfWidth) / PREVIEW_TILE;
        int top = (int16_t(path->startY) - platform->halfHeight) / PREVIEW_TILE;

        for (int i = 0; i < platform->tileColumns; i++)
            for (int j = 0; j < platform->tileRows; j++) {
                int16_t t = platform->tiles[i][j];
                if (!sheet || t < 0 || t >= TILESETSIZE)
                    continue;
                SDL_Rect src = {int16_t((t % TILESET_COLUMNS) * THUMBNAIL_TILE),
                                int16_t((t / TILESET_COLUMNS) * THUMBNAIL_TILE), THUMBNAIL_TILE, THUMBNAIL_TILE};
                SDL_Rect dst = {int16_t((left + i) * THUMBNAIL_TILE), int16_t((top + j) * THUMBNAIL_TILE),
                                THUMBNAIL_TILE, THUMBNAIL_TILE};
                SDL_BlitSurface(sheet, &src, target, &dst);
            }
    }

    for (int16_t p = 0; p < platformCount; p++) {
        const MovingPlatform *platform = platforms[p];
        const MovingPlatformPath *path = platform->path;
        int startColumn = (int16_t(path->startX) - platform->halfWidth) / PREVIEW_TILE;
        int startRow = (int16_t(path->startY) - platform->halfHeight) / PREVIEW_TILE;
        int endColumn = (int16_t(path->endX) - platform->halfWidth) / PREVIEW_TILE;

        if (startColumn != endColumn) {
            int low = startColumn < endColumn ? startColumn : endColumn;
            int high = startColumn < endColumn ? endColumn : startColumn;
            // Centres the arrow on the platform's rows at the path start.
            int y = ((platform->pixelHeight - PREVIEW_TILE) >> 2) + startRow * THUMBNAIL_TILE;
            for (int k = low + 1; k <= high + platform->tileColumns - 2; k++)
                DrawArrowPiece(ARROW_HORIZONTAL_MIDDLE, k * THUMBNAIL_TILE, y);
            DrawArrowPiece(ARROW_LEFT_END, low * THUMBNAIL_TILE, y);
            DrawArrowPiece(ARROW_RIGHT_END, (high + platform->tileColumns - 1) * THUMBNAIL_TILE, y);
        } else {
            int endRow = (int16_t(path->endY) - platform->halfHeight) / PREVIEW_TILE;
            int low = startRow < endRow ? startRow : endRow;
            int high = startRow < endRow ? endRow : startRow;
            int x = ((platform->pixelWidth - PREVIEW_TILE) >> 2) + startColumn * THUMBNAIL_TILE;
            for (int k = low + 1; k <= high + platform->tileRows - 2; k++)
                DrawArrowPiece(ARROW_VERTICAL_MIDDLE, x, k * THUMBNAIL_TILE);
            DrawArrowPiece(ARROW_TOP_END, x, low * THUMBNAIL_TILE);
            DrawArrowPiece(ARROW_BOTTOM_END, x, (high + platform->tileRows - 1) * THUMBNAIL_TILE);
        }
    }

    blitdest = screen;
}
