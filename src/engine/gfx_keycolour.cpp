// Colour keys of loaded pictures: exact keys, no key from the file, and
// whether a key survives the display's format.

#include "engine/gfx_keycolour.h"

#include <cstring>

namespace {

// Reads one pixel value with memcpy, so unaligned addresses are fine. Three-byte pixels are put
// together in SDL's byte order so the value compares directly with the colour key. Any other width
// is read as four bytes; the caller admits only 2 to 4.
Uint32 ReadPixel(const Uint8 *p, int bytesPerPixel)
{
    switch (bytesPerPixel) {
    case 2: {
        Uint16 v;
        std::memcpy(&v, p, sizeof(v));
        return v;
    }
    case 3:
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        return p[0] | (p[1] << 8) | (p[2] << 16);
#else
        return (p[0] << 16) | (p[1] << 8) | p[2];
#endif
    default: {
        Uint32 v;
        std::memcpy(&v, p, sizeof(v));
        return v;
    }
    }
}

} // namespace

// The key is mapped to the display's format once, and every other colour is compared with that
// mapping. For a palette image its entries are checked rather than its pixels, so an unused entry
// that collides with the key also gives false.
bool KeyColourStaysApart(SDL_Surface *image)
{
    const SDL_Surface *display = SDL_GetVideoSurface();
    if (!display || !(image->flags & SDL_SRCCOLORKEY))
        return false;
    const SDL_PixelFormat *f = image->format;
    Uint8 r, g, b;
    SDL_GetRGB(f->colorkey, const_cast<SDL_PixelFormat *>(f), &r, &g, &b);
    const Uint32 displayKey = SDL_MapRGB(display->format, r, g, b);
    auto fallsOnKey = [&](Uint32 pixel) {
        if (pixel == f->colorkey)
            return false;
        SDL_GetRGB(pixel, const_cast<SDL_PixelFormat *>(f), &r, &g, &b);
        return SDL_MapRGB(display->format, r, g, b) == displayKey;
    };
    if (f->palette) {
        for (int i = 0; i < f->palette->ncolors; i++)
            if (fallsOnKey(static_cast<Uint32>(i)))
                return false;
        return true;
    }
    // Unpalettized 1-byte pictures, and pictures that cannot be locked, count as not apart.
    if (f->BytesPerPixel < 2 || f->BytesPerPixel > 4 || SDL_LockSurface(image) < 0)
        return false;
    bool apart = true;
    // Starting at the key means key pixels are never tested, and a run of equal pixels is tested
    // only once.
    Uint32 checked = f->colorkey; // pixels mostly repeat the one before
    for (int y = 0; y < image->h && apart; y++) {
        const Uint8 *row = static_cast<const Uint8 *>(image->pixels) + y * image->pitch;
        for (int x = 0; x < image->w && apart; x++) {
            const Uint32 pixel = ReadPixel(row + x * f->BytesPerPixel, f->BytesPerPixel);
            if (pixel != checked) {
                apart = !fallsOnKey(pixel);
                checked = pixel;
            }
        }
    }
    SDL_UnlockSurface(image);
    return apart;
}

// A direct-colour image is keyed on SDL_MapRGB of the colour. For a palette image the first entry
// equal to (r, g, b) wins when entries repeat.
int SetExactColorKey(SDL_Surface *image, Uint8 r, Uint8 g, Uint8 b, Uint32 flags)
{
    const SDL_Palette *palette = image->format->palette;
    if (!palette)
        return SDL_SetColorKey(image, flags, SDL_MapRGB(image->format, r, g, b));
    for (int i = 0; i < palette->ncolors; i++) {
        const SDL_Color &c = palette->colors[i];
        if (c.r == r && c.g == g && c.b == b)
            return SDL_SetColorKey(image, flags, static_cast<Uint32>(i));
    }
    // No entry matches: any key the image had is dropped, and SDL_SetColorKey's result is
    // returned.
    return SDL_SetColorKey(image, 0, 0);
}

void DropOwnTransparency(SDL_Surface *image)
{
    SDL_SetColorKey(image, 0, 0);
    SDL_SetAlpha(image, 0, SDL_ALPHA_OPAQUE);
}
