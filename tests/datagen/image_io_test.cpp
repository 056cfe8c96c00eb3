// The data tool's PNG writer: pictures of few colours (the key colour
// counted in) get a palette, others 24-bit RGB, and either way the game reads
// back exactly the canvas's pixels.

#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "art/canvas.h"
#include "art/image_io.h"
#include "support/process_runner.h"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface *s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A w x h picture of `colours` distinct colours (none of them the key),
// with a band of key pixels at the top when keyed.
Canvas Picture(int w, int h, int colours, bool keyed)
{
    Canvas c(w, h, Rgb(0, 0, 0));
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const int i = (y * w + x) % colours;
            c.set(x, y, Rgb(i & 0xff, (i >> 8) * 40 + 7, 200 - (i % 50)));
        }
    if (keyed)
        c.fillRect(0, 0, w, 2, KEY_MAGENTA);
    return c;
}

struct Case {
    const char *name;
    int colours;
    bool keyed;
    PngColours mode;
    int bitsPerPixel; // as the game reads it back
};

TEST(ImageIo, PngHoldsTheCanvasPixelsWithAPaletteWhereItCan)
{
    const std::string dir = testsupport::MakeTempDir();
    ASSERT_FALSE(dir.empty());
    const Case cases[] = {
        {"few colours with the key", 30, true, PngColours::Fewest, 8},
        {"few colours, no key pixel", 30, false, PngColours::Fewest, 8},
        {"255 colours and the key", 255, true, PngColours::Fewest, 8},
        {"255 colours, room left for the key", 255, false, PngColours::Fewest, 8},
        {"256 colours leave no room for the key", 256, false, PngColours::Fewest, 24},
        {"many colours", 1000, true, PngColours::Fewest, 24},
        {"true colour asked for", 30, true, PngColours::TrueColour, 24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Canvas canvas = Picture(64, 40, c.colours, c.keyed);
        const std::string path = dir + "/picture.png";
        ASSERT_TRUE(WritePng(path, canvas, c.mode));
        Surface s(IMG_Load(path.c_str()));
        ASSERT_TRUE(s) << IMG_GetError();
        EXPECT_EQ(s->format->BitsPerPixel, c.bitsPerPixel);
        int differing = 0;
        for (int y = 0; y < canvas.height(); y++)
            for (int x = 0; x < canvas.width(); x++) {
                const Uint8 *p = static_cast<const Uint8 *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
                Uint32 v = 0;
                for (int b = 0; b < s->format->BytesPerPixel; b++)
                    v |= static_cast<Uint32>(p[b]) << (8 * b);
                Uint8 r, g, b;
                SDL_GetRGB(v, s->format, &r, &g, &b);
                differing += Rgb(r, g, b) != canvas.get(x, y);
            }
        EXPECT_EQ(differing, 0);
        if (s->format->palette) {
            bool key = false;
            for (int i = 0; i < s->format->palette->ncolors; i++) {
                const SDL_Color &k = s->format->palette->colors[i];
                key = key || Rgb(k.r, k.g, k.b) == KEY_MAGENTA;
            }
            EXPECT_TRUE(key) << "the key colour is missing from the palette";
        }
    }
    testsupport::RemoveTree(dir);
}

} // namespace
