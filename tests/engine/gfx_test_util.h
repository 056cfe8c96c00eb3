#pragma once
// Helpers shared by the video tests: a headless video mode, images made in
// memory and saved as BMP files, and pixel reads in plain RGB.

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "support/process_runner.h"

namespace gfxtest {

struct RGB {
    Uint8 r, g, b;
    bool operator==(const RGB &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const RGB &o) const { return !(*this == o); }
};

inline std::ostream &operator<<(std::ostream &os, const RGB &c)
{
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}

// Components that survive a trip through a 5-6-5 pixel unchanged.
constexpr RGB BLACK = {0, 0, 0};
constexpr RGB MAGENTA = {255, 0, 255};

// Opens the headless video mode once per test binary and points the draw
// target at the drawing surface.
inline void EnsureVideo()
{
    if (!screen) {
        testing::internal::CaptureStdout();
        bool ok = gfx_init(ARENA_WIDTH, ARENA_HEIGHT, false);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(ok) << SDL_GetError();
    }
    blitdest = screen;
    x_shake = 0;
    y_shake = 0;
}

inline RGB GetRGB(SDL_Surface *s, int x, int y)
{
    if (SDL_MUSTLOCK(s))
        SDL_LockSurface(s);
    const Uint8 *p = static_cast<const Uint8 *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 v = 0;
    switch (s->format->BytesPerPixel) {
    case 1: v = *p; break;
    case 2: v = *reinterpret_cast<const Uint16 *>(p); break;
    case 3: v = p[0] | (p[1] << 8) | (p[2] << 16); break;
    default: v = *reinterpret_cast<const Uint32 *>(p); break;
    }
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
    // The stored bits alone, without SDL widening 5-bit red to 0..255, so a
    // colour written as a multiple of 8 (green of 4) reads back unchanged.
    const SDL_PixelFormat *f = s->format;
    if (f->palette) {
        const SDL_Color &pc = f->palette->colors[v];
        return RGB{pc.r, pc.g, pc.b};
    }
    return RGB{static_cast<Uint8>(((v & f->Rmask) >> f->Rshift) << f->Rloss),
               static_cast<Uint8>(((v & f->Gmask) >> f->Gshift) << f->Gloss),
               static_cast<Uint8>(((v & f->Bmask) >> f->Bshift) << f->Bloss)};
}

// Every pixel of a surface, row by row.
inline std::vector<RGB> AllPixels(SDL_Surface *s)
{
    std::vector<RGB> pixels;
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            pixels.push_back(GetRGB(s, x, y));
    return pixels;
}

inline void PutRGB(SDL_Surface *s, int x, int y, RGB c)
{
    SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

inline void Fill(SDL_Surface *s, RGB c)
{
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

// A software surface in the byte order of a BMP file of that depth.
inline SDL_Surface *MakeSurface(int w, int h, int bpp)
{
    if (bpp == 32)
        return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    if (bpp == 16)
        return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0xFF00, 0xFF, 0);
}

// A temporary folder for the test's image files, removed at the end.
class TempFolder
{
  public:
    TempFolder() : path_(testsupport::MakeTempDir()) {}
    ~TempFolder() { testsupport::RemoveTree(path_); }
    std::string File(const std::string &name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Saves and frees the surface; returns the path.
inline std::string SaveAndFree(SDL_Surface *s, const std::string &path)
{
    EXPECT_EQ(SDL_SaveBMP(s, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
    return path;
}

} // namespace gfxtest
