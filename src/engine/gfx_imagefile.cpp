// Reading picture files, with the one layout SDL_image gets wrong put right.

#include "engine/gfx_imagefile.h"

#include <SDL_image.h>

namespace {

constexpr int GREY_LEVELS = 256;
constexpr Uint32 SIXTEEN_BITS = 0xFFFF;

// A 16-bit surface with a mask beyond its 16 bits is no real format: it is
// SDL_image's grey-and-alpha pixel pair, grey first in the file's order.
bool IsGreyWithAlpha(const SDL_Surface *image)
{
    const SDL_PixelFormat *f = image->format;
    return f->BitsPerPixel == 16 && !f->palette &&
           (f->Rmask > SIXTEEN_BITS || f->Gmask > SIXTEEN_BITS || f->Bmask > SIXTEEN_BITS);
}

SDL_Surface *GreyPicture(SDL_Surface *pairs)
{
    SDL_Surface *grey = SDL_CreateRGBSurface(SDL_SWSURFACE, pairs->w, pairs->h, 8, 0, 0, 0, 0);
    if (!grey)
        return nullptr;
    SDL_Color levels[GREY_LEVELS];
    for (int i = 0; i < GREY_LEVELS; i++)
        levels[i].r = levels[i].g = levels[i].b = static_cast<Uint8>(i);
    SDL_SetColors(grey, levels, 0, GREY_LEVELS);
    SDL_LockSurface(pairs);
    for (int y = 0; y < pairs->h; y++) {
        const Uint8 *from = static_cast<const Uint8 *>(pairs->pixels) + y * pairs->pitch;
        Uint8 *to = static_cast<Uint8 *>(grey->pixels) + y * grey->pitch;
        for (int x = 0; x < pairs->w; x++)
            to[x] = from[2 * x];
    }
    SDL_UnlockSurface(pairs);
    return grey;
}

} // namespace

SDL_Surface *LoadImageFile(const std::string &path)
{
    SDL_Surface *image = IMG_Load(path.c_str());
    if (!image || !IsGreyWithAlpha(image))
        return image;
    SDL_Surface *grey = GreyPicture(image);
    SDL_FreeSurface(image);
    return grey;
}
