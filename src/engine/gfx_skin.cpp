// Skin frames in team colours: each built frame holds nine recoloured copies
// of one sheet frame side by side, one per colour row of the scheme, so the
// player's drawing switches colours by its source x alone.

#include <cstdio>

#include <SDL_image.h>

#include "engine/gfx.h"

namespace {

constexpr int SKIN_BYTES_PER_PIXEL = SKIN_SHEET_BPP / 8;
constexpr int MIRRORED_FRAMES = 4; // standing, running, jumping, skidding
constexpr int DEAD_FRAME = 4;
constexpr int SQUASHED_FRAME = 5;
constexpr int DEAD_SLOT = 8;
constexpr int SQUASHED_SLOT = 9;
constexpr int MENU_STANDING_SLOT = 0;
constexpr int MENU_RUNNING_SLOT = 2;

// Index of the first key colour equal to the pixel's bytes, or -1.
int MatchKeyColor(const Uint8 *pixel)
{
    for (int n = 0; n < numcolors; n++) {
        if (pixel[0] == colorcodes[0][n] && pixel[1] == colorcodes[1][n] && pixel[2] == colorcodes[2][n])
            return n;
    }
    return -1;
}

void RecolorFrame(SDL_Surface *work, SDL_Surface *sheet, int frame, int scheme, int copies, bool mirror)
{
    const Uint8 *sheetPixels = static_cast<const Uint8 *>(sheet->pixels);
    Uint8 *workPixels = static_cast<Uint8 *>(work->pixels);

    for (int y = 0; y < SKIN_FRAME_SIZE; y++) {
        const Uint8 *sheetRow = sheetPixels + y * sheet->pitch;
        Uint8 *workRow = workPixels + y * work->pitch;
        for (int i = 0; i < SKIN_FRAME_SIZE; i++) {
            const Uint8 *src = sheetRow + (SKIN_FRAME_SIZE * frame + i) * SKIN_BYTES_PER_PIXEL;
            const int column = mirror ? SKIN_FRAME_SIZE - 1 - i : i;
            const int n = MatchKeyColor(src);
            for (int k = 0; k < copies; k++) {
                Uint8 *dst = workRow + (SKIN_FRAME_SIZE * k + column) * SKIN_BYTES_PER_PIXEL;
                for (int b = 0; b < COLOR_BYTES; b++)
                    dst[b] = n >= 0 ? colorschemes[scheme][k][b][n] : src[b];
            }
        }
    }
}

// Builds one frame and hands it to the slot's sprite.
bool BuildSlot(gfxSprite *slot, SDL_Surface *sheet, int16_t frame, uint8_t keyR, uint8_t keyG,
               uint8_t keyB, int16_t scheme, bool mirror)
{
    SDL_Surface *built = gfx_createskinsurface(sheet, frame, keyR, keyG, keyB, scheme, true, mirror);
    if (!built)
        return false;
    slot->setSurface(built);
    return true;
}

// Loads the sheet at path; null (and no message) when it is missing or not
// a skin sheet.
SDL_Surface *LoadSheet(const std::string &path)
{
    SDL_Surface *sheet = IMG_Load(path.c_str());
    if (sheet && !ValidSkinSurface(sheet)) {
        SDL_FreeSurface(sheet);
        return nullptr;
    }
    return sheet;
}

bool SlotsPresent(gfxSprite **frames, const int *slots, int count)
{
    if (!frames)
        return false;
    for (int s = 0; s < count; s++)
        if (!frames[slots[s]])
            return false;
    return true;
}

bool FailBuild(SDL_Surface *sheet, const std::string &path)
{
    printf("\n ERROR: Couldn't create menu skin from %s: %s\n", path.c_str(), SDL_GetError());
    SDL_FreeSurface(sheet);
    return false;
}

} // namespace

bool ValidSkinSurface(SDL_Surface *skin)
{
    return skin && skin->w == SKIN_SHEET_WIDTH && skin->h == SKIN_FRAME_SIZE &&
           skin->format->BitsPerPixel == SKIN_SHEET_BPP;
}

SDL_Surface *gfx_createskinsurface(SDL_Surface *sheet, int16_t frame, uint8_t keyR, uint8_t keyG,
                                   uint8_t keyB, int16_t scheme, bool nineRows, bool mirror)
{
    // Reading the sheet as 24-bit frames and the tables by scheme needs
    // both in range.
    if (!ValidSkinSurface(sheet) || frame < 0 || frame >= SKIN_FRAMES || scheme < 0 ||
        scheme >= NUM_COLOR_SCHEMES) {
        SDL_SetError("not a skin sheet frame in a colour scheme");
        return nullptr;
    }

    const int copies = nineRows ? NUM_COLOR_ROWS : 1;
    SDL_Surface *work = SDL_CreateRGBSurface(sheet->flags, SKIN_FRAME_SIZE * copies, SKIN_FRAME_SIZE,
                                             sheet->format->BitsPerPixel, 0, 0, 0, 0);
    if (!work)
        return nullptr;

    const bool lockWork = SDL_MUSTLOCK(work);
    const bool lockSheet = SDL_MUSTLOCK(sheet);
    if (lockWork)
        SDL_LockSurface(work);
    if (lockSheet)
        SDL_LockSurface(sheet);

    RecolorFrame(work, sheet, frame, scheme, copies, mirror);

    if (lockSheet)
        SDL_UnlockSurface(sheet);
    if (lockWork)
        SDL_UnlockSurface(work);

    // Run-length encoded, as the loaded sprites (gfx_sprite.cpp): players and
    // score-box icons are drawn a frame at a time from it every frame.
    if (SDL_SetColorKey(work, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(work->format, keyR, keyG, keyB)) < 0) {
        printf("\n ERROR: Couldn't set ColorKey + RLE for new skin surface: %s\n", SDL_GetError());
        SDL_FreeSurface(work);
        return nullptr;
    }

    SDL_Surface *converted = SDL_DisplayFormat(work);
    SDL_FreeSurface(work);
    if (!converted) {
        printf("\n ERROR: Couldn't create new surface using SDL_DisplayFormat(): %s\n", SDL_GetError());
        return nullptr;
    }
    return converted;
}

bool gfx_createfullskin(gfxSprite **frames, const std::string &path, uint8_t keyR, uint8_t keyG,
                        uint8_t keyB, int16_t scheme)
{
    static const int ALL_SLOTS[SKIN_SLOTS] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (!SlotsPresent(frames, ALL_SLOTS, SKIN_SLOTS))
        return false;

    SDL_Surface *sheet = LoadSheet(path);
    if (!sheet)
        return false;

    for (int16_t f = 0; f < MIRRORED_FRAMES; f++) {
        if (!BuildSlot(frames[2 * f], sheet, f, keyR, keyG, keyB, scheme, false) ||
            !BuildSlot(frames[2 * f + 1], sheet, f, keyR, keyG, keyB, scheme, true))
            return FailBuild(sheet, path);
    }
    if (!BuildSlot(frames[DEAD_SLOT], sheet, DEAD_FRAME, keyR, keyG, keyB, scheme, false) ||
        !BuildSlot(frames[SQUASHED_SLOT], sheet, SQUASHED_FRAME, keyR, keyG, keyB, scheme, false))
        return FailBuild(sheet, path);

    SDL_FreeSurface(sheet);
    return true;
}

bool gfx_createmenuskin(gfxSprite **frames, const std::string &path, uint8_t keyR, uint8_t keyG,
                        uint8_t keyB, int16_t scheme)
{
    static const int MENU_SLOTS[] = {MENU_STANDING_SLOT, MENU_RUNNING_SLOT};
    if (!SlotsPresent(frames, MENU_SLOTS, 2))
        return false;

    SDL_Surface *sheet = LoadSheet(path);
    if (!sheet)
        return false;

    if (!BuildSlot(frames[MENU_STANDING_SLOT], sheet, 0, keyR, keyG, keyB, scheme, false) ||
        !BuildSlot(frames[MENU_RUNNING_SLOT], sheet, 1, keyR, keyG, keyB, scheme, false))
        return FailBuild(sheet, path);

    SDL_FreeSurface(sheet);
    return true;
}
