// Skin frames in team colours: each built frame holds nine recoloured copies
// of one sheet frame side by side, one per colour row of the scheme, so the
// player's drawing switches colours by its source x alone.

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/gfx.h"
#include "engine/gfx_bmporder.h"
#include "engine/path.h"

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

// A 24-bit pixel's value as SDL reads it from memory.
Uint32 Read24(const Uint8 *p)
{
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    return p[0] | (p[1] << 8) | (p[2] << 16);
#else
    return (p[0] << 16) | (p[1] << 8) | p[2];
#endif
}

void WritePixel(Uint8 *p, int bytesPerPixel, Uint32 v)
{
    switch (bytesPerPixel) {
    case 2: {
        const Uint16 v16 = static_cast<Uint16>(v);
        std::memcpy(p, &v16, sizeof(v16));
        break;
    }
    case 3:
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        p[0] = static_cast<Uint8>(v);
        p[1] = static_cast<Uint8>(v >> 8);
        p[2] = static_cast<Uint8>(v >> 16);
#else
        p[0] = static_cast<Uint8>(v >> 16);
        p[1] = static_cast<Uint8>(v >> 8);
        p[2] = static_cast<Uint8>(v);
#endif
        break;
    default:
        std::memcpy(p, &v, sizeof(v));
        break;
    }
}

// A colour of the sheet's format (three bytes as the sheet stores them) as a
// pixel of the work surface's format.
Uint32 ToWork(Uint32 sheetPixel, SDL_PixelFormat *sheet, SDL_PixelFormat *work)
{
    Uint8 r, g, b;
    SDL_GetRGB(sheetPixel, sheet, &r, &g, &b);
    return SDL_MapRGB(work, r, g, b);
}

void RecolorFrame(SDL_Surface *work, SDL_Surface *sheet, int frame, int scheme, int copies, bool mirror)
{
    const Uint8 *sheetPixels = static_cast<const Uint8 *>(sheet->pixels);
    Uint8 *workPixels = static_cast<Uint8 *>(work->pixels);
    const int workBytes = work->format->BytesPerPixel;

    // The replacement colours of this scheme, in the work surface's format.
    std::vector<Uint32> replacement(static_cast<size_t>(copies) * (numcolors > 0 ? numcolors : 0));
    for (int k = 0; k < copies; k++)
        for (int n = 0; n < numcolors; n++) {
            const Uint8 bytes[COLOR_BYTES] = {colorschemes[scheme][k][0][n], colorschemes[scheme][k][1][n],
                                              colorschemes[scheme][k][2][n]};
            replacement[static_cast<size_t>(k) * numcolors + n] =
                ToWork(Read24(bytes), sheet->format, work->format);
        }

    // Most pixels repeat the one before (the key colour around the figure).
    Uint32 lastSheetPixel = 0;
    Uint32 lastWorkPixel = ToWork(lastSheetPixel, sheet->format, work->format);
    for (int y = 0; y < SKIN_FRAME_SIZE; y++) {
        const Uint8 *sheetRow = sheetPixels + y * sheet->pitch;
        Uint8 *workRow = workPixels + y * work->pitch;
        for (int i = 0; i < SKIN_FRAME_SIZE; i++) {
            const Uint8 *src = sheetRow + (SKIN_FRAME_SIZE * frame + i) * SKIN_BYTES_PER_PIXEL;
            Uint8 *dst = workRow + (mirror ? SKIN_FRAME_SIZE - 1 - i : i) * workBytes;
            const size_t copyStep = static_cast<size_t>(SKIN_FRAME_SIZE) * workBytes;
            const int n = MatchKeyColor(src);
            if (n >= 0) {
                const Uint32 *colours = &replacement[static_cast<size_t>(n)];
                for (int k = 0; k < copies; k++)
                    WritePixel(dst + k * copyStep, workBytes, colours[static_cast<size_t>(k) * numcolors]);
                continue;
            }
            const Uint32 sheetPixel = Read24(src);
            if (sheetPixel != lastSheetPixel) {
                lastSheetPixel = sheetPixel;
                lastWorkPixel = ToWork(sheetPixel, sheet->format, work->format);
            }
            for (int k = 0; k < copies; k++)
                WritePixel(dst + k * copyStep, workBytes, lastWorkPixel);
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

// Loads the sheet at path; null when it is missing, cannot be read or is
// not a skin sheet. A file there that cannot be read says why (a damaged
// download would otherwise vanish from the choice without a word); a
// picture of another size is simply not a sheet.
SDL_Surface *LoadSheet(const std::string &path)
{
    SDL_Surface *sheet = LoadImageFileInBmpByteOrder(path);
    if (!sheet) {
        if (File_Exists(path))
            printf(" ERROR: Couldn't load skin %s: %s\n", path.c_str(), SDL_GetError());
        return nullptr;
    }
    if (!ValidSkinSurface(sheet)) {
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

    // The frame is recoloured straight into the display's format, so the
    // conversion below is a plain copy; each colour goes through the same
    // mapping SDL's conversion of a 24-bit picture applies. Without a video
    // mode the work surface takes the sheet's layout (and the conversion
    // fails as it always did).
    const int copies = nineRows ? NUM_COLOR_ROWS : 1;
    const SDL_Surface *display = SDL_GetVideoSurface();
    const SDL_PixelFormat *f = display ? display->format : nullptr;
    SDL_Surface *work =
        f ? SDL_CreateRGBSurface(sheet->flags, SKIN_FRAME_SIZE * copies, SKIN_FRAME_SIZE, f->BitsPerPixel, f->Rmask,
                                 f->Gmask, f->Bmask, 0)
          : SDL_CreateRGBSurface(sheet->flags, SKIN_FRAME_SIZE * copies, SKIN_FRAME_SIZE,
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
