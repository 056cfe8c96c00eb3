#include "engine/gfx_bmporder.h"

#include "engine/gfx_imagefile.h"

namespace {

constexpr int TRUE_COLOUR_BITS = 24;

// The colour masks of a 24-bit BMP as SDL reads its pixels: blue is the
// first byte in memory on every machine.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
constexpr Uint32 BMP24_RED_MASK = 0x00FF0000, BMP24_GREEN_MASK = 0x0000FF00, BMP24_BLUE_MASK = 0x000000FF;
#else
constexpr Uint32 BMP24_RED_MASK = 0x000000FF, BMP24_GREEN_MASK = 0x0000FF00, BMP24_BLUE_MASK = 0x00FF0000;
#endif

bool InBmpByteOrder(const SDL_PixelFormat *f)
{
    return f->Rmask == BMP24_RED_MASK && f->Gmask == BMP24_GREEN_MASK && f->Bmask == BMP24_BLUE_MASK;
}

} // namespace

SDL_Surface *LoadImageFileInBmpByteOrder(const std::string &path)
{
    SDL_Surface *picture = LoadImageFile(path);
    if (!picture || picture->format->BitsPerPixel != TRUE_COLOUR_BITS || InBmpByteOrder(picture->format))
        return picture;

    SDL_Surface *reordered = SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w, picture->h, TRUE_COLOUR_BITS,
                                                  BMP24_RED_MASK, BMP24_GREEN_MASK, BMP24_BLUE_MASK, 0);
    // Every pixel is copied: a colour the file marks transparent is a
    // colour like any other here.
    SDL_SetColorKey(picture, 0, 0);
    SDL_SetAlpha(picture, 0, SDL_ALPHA_OPAQUE);
    const bool copied = reordered && SDL_BlitSurface(picture, nullptr, reordered, nullptr) == 0;
    SDL_FreeSurface(picture);
    if (!copied) {
        SDL_FreeSurface(reordered);
        return nullptr;
    }
    return reordered;
}
