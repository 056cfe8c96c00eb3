#pragma once
// Helpers for the screen effect tests: sheets whose every pixel names its
// own source position, and a drawing target to read back what was drawn.

#include <cstdint>
#include <memory>
#include <utility>

#include <SDL.h>

#include "engine/gfx.h"

namespace eyecandy_testkit {

constexpr Uint32 RMASK = 0x00FF0000, GMASK = 0x0000FF00, BMASK = 0x000000FF;

inline SDL_Surface *MakeSurface(int w, int h)
{
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, RMASK, GMASK, BMASK, 0);
}

inline Uint32 &PixelAt(SDL_Surface *s, int x, int y)
{
    return reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch)[x];
}

// A sheet of w x h whose pixel (x, y) holds a code of x and y, never 0.
inline std::unique_ptr<gfxSprite> CodedSheet(int w, int h)
{
    auto sprite = std::make_unique<gfxSprite>();
    if (w > 0 && h > 0) {
        SDL_Surface *s = MakeSurface(w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                PixelAt(s, x, y) = ((static_cast<Uint32>(x) << 12) | static_cast<Uint32>(y)) + 1;
        sprite->setSurface(s);
    }
    return sprite;
}

// An arena-sized target that blitdest points at while it lives.
class Target
{
  public:
    Target() : surface_(MakeSurface(ARENA_WIDTH, ARENA_HEIGHT)), saved_(blitdest)
    {
        SDL_FillRect(surface_, nullptr, 0);
        blitdest = surface_;
    }
    ~Target()
    {
        blitdest = saved_;
        SDL_FreeSurface(surface_);
    }
    Target(const Target &) = delete;
    Target &operator=(const Target &) = delete;

    void clear() { SDL_FillRect(surface_, nullptr, 0); }

    // The sheet position drawn at (x, y), or (-1, -1) where nothing was drawn.
    std::pair<int, int> sourceAt(int x, int y) const
    {
        Uint32 v = PixelAt(surface_, x, y);
        if (v == 0)
            return {-1, -1};
        v -= 1;
        return {static_cast<int>(v >> 12), static_cast<int>(v & 0xFFF)};
    }
    Uint32 raw(int x, int y) const { return PixelAt(surface_, x, y); }

  private:
    SDL_Surface *surface_;
    SDL_Surface *saved_;
};

}  // namespace eyecandy_testkit
