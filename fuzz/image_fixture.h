#pragma once
// The headless display the image fuzzers draw on, and small images they
// make for the parts of a reader that the input does not supply.

#include <cstdint>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "engine/gfx.h"
#include "fuzz_support.h"

namespace fuzz {

// SDL's dummy video driver: the same display formats as a window, no window.
inline void StartDisplay()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Check(gfx_init(640, 480, false), "headless display");
    blitdest = screen;
}

// A 24-bit image of w x h whose pixels step through the colour cube, saved
// as a bitmap in the scratch folder; returns its path.
inline std::string SaveStepImage(const std::string &name, int w, int h)
{
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF, 0xFF00, 0xFF0000, 0);
    Check(s != nullptr, "step image made");
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint8_t *p = static_cast<uint8_t *>(s->pixels) + y * s->pitch + x * 3;
            p[0] = uint8_t(x * 37 + y * 11);
            p[1] = uint8_t(x * 5 + y * 53);
            p[2] = uint8_t((x + y) & 1 ? 255 : x * 13);
        }
    const std::string path = ScratchDir() + "/" + name;
    Check(SDL_SaveBMP(s, path.c_str()) == 0, "step image saved");
    SDL_FreeSurface(s);
    return path;
}

// Builds every frame of a skin from the sheet at path with the loaded
// palette; the result is freed again. Returns whether the build succeeded.
inline bool BuildSkin(const std::string &path)
{
    gfxSprite sprites[SKIN_SLOTS];
    gfxSprite *frames[SKIN_SLOTS];
    for (int i = 0; i < SKIN_SLOTS; i++)
        frames[i] = &sprites[i];
    bool ok = true;
    for (int16_t scheme = 0; scheme < NUM_COLOR_SCHEMES && ok; scheme++)
        ok = gfx_createfullskin(frames, path, 255, 0, 255, scheme) &&
             gfx_createmenuskin(frames, path, 255, 0, 255, scheme);
    for (gfxSprite &s : sprites)
        s.freeSurface();
    return ok;
}

} // namespace fuzz
