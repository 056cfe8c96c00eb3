// Pictures whose file carries its own transparency (a palette entry or a
// tRNS colour made transparent, an alpha channel), as players' tools save
// them, through the three sprite loaders. Each is drawn over two fills: a
// pixel that keeps the fill is transparent.
// - The plain loader shows every pixel in the colour the file stores for
//   it, whatever the file says is transparent.
// - The keyed loaders make exactly the magenta pixels transparent: none at
//   all in a palette without magenta, never the palette's nearest colour.

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/loaders.h"
#include "engine/gfx.h"
#include "engine/gfx_test_util.h"
#include "support/png_files.h"

namespace {

using testsupport::PngColour;
using testsupport::PngPicture;

constexpr int SIDE = 24;
constexpr int SQUARE_FROM = 8, SQUARE_TO = 16; // the magenta square

const PngColour MAGENTA = {255, 0, 255};
const PngColour RED = {200, 40, 40};
const PngColour BLUE = {40, 40, 200};
const PngColour PALE = {230, 230, 230};
const PngColour SKY = {60, 140, 220};
// Nearer magenta than any other colour of its palette, but not magenta.
const PngColour PURPLE = {123, 0, 123};
// A tRNS colour, and one that falls on it in the display's 16 bits.
const PngColour RUST = {200, 100, 48};
const PngColour RUST_TOO = {203, 102, 55};
// Far from every colour above, so even a half-translucent pixel leaves them.
const PngColour FILLS[] = {{16, 200, 8}, {248, 200, 8}};

bool Same(PngColour a, PngColour b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Which of `count` colours (or indices) pixel (x, y) takes: bands of
// diagonals, with a square in the middle for the last one.
int Pattern(int x, int y, int count, bool square)
{
    if (square && x >= SQUARE_FROM && x < SQUARE_TO && y >= SQUARE_FROM && y < SQUARE_TO)
        return count - 1;
    return ((x + y) / 3) % (square ? count - 1 : count);
}

PngPicture WithPalette(std::vector<PngColour> palette, std::vector<uint8_t> alpha, bool square)
{
    PngPicture p;
    p.kind = PngPicture::Palette;
    p.width = p.height = SIDE;
    for (int y = 0; y < SIDE; y++)
        for (int x = 0; x < SIDE; x++)
            p.pixels.push_back(uint8_t(Pattern(x, y, int(palette.size()), square)));
    p.palette = palette;
    p.paletteAlpha = alpha;
    return p;
}

PngPicture RgbWithKey()
{
    const PngColour colours[] = {RUST, RUST_TOO, SKY, PURPLE, MAGENTA};
    PngPicture p;
    p.kind = PngPicture::Rgb;
    p.width = p.height = SIDE;
    for (int y = 0; y < SIDE; y++)
        for (int x = 0; x < SIDE; x++) {
            const PngColour &c = colours[Pattern(x, y, 5, true)];
            p.pixels.insert(p.pixels.end(), {c.r, c.g, c.b});
        }
    p.hasTransparentColour = true;
    p.transparentColour = RUST;
    return p;
}

PngPicture GreyWithKey()
{
    const uint8_t levels[] = {128, 130, 30, 250};
    PngPicture p;
    p.kind = PngPicture::Grey;
    p.width = p.height = SIDE;
    for (int y = 0; y < SIDE; y++)
        for (int x = 0; x < SIDE; x++)
            p.pixels.push_back(levels[Pattern(x, y, 4, false)]);
    p.hasTransparentColour = true;
    p.transparentColour = {128, 128, 128};
    return p;
}

PngPicture WithAlphaChannel()
{
    const uint8_t rgba[][4] = {{200, 40, 40, 0}, {40, 40, 200, 255}, {230, 230, 230, 128}, {255, 0, 255, 255}};
    PngPicture p;
    p.kind = PngPicture::Rgba;
    p.width = p.height = SIDE;
    for (int y = 0; y < SIDE; y++)
        for (int x = 0; x < SIDE; x++) {
            const uint8_t *c = rgba[Pattern(x, y, 4, true)];
            p.pixels.insert(p.pixels.end(), c, c + 4);
        }
    return p;
}

struct FileRow {
    const char *name;
    PngPicture picture;
    bool hasAlphaChannel;
};

std::vector<FileRow> Files()
{
    return {
        {"palette with a transparent entry", WithPalette({SKY, RED, BLUE, MAGENTA}, {0}, true), false},
        {"RGB with a tRNS colour", RgbWithKey(), false},
        {"grey with a tRNS level", GreyWithKey(), false},
        {"RGB with an alpha channel", WithAlphaChannel(), true},
        {"palette without magenta", WithPalette({RED, BLUE, PALE, PURPLE}, {}, false), false},
        {"palette with a magenta square", WithPalette({RED, PURPLE, PALE, MAGENTA}, {}, true), false},
    };
}

enum class Loads { Opaque, Keyed, KeyedTranslucent };

struct LoaderRow {
    const char *name;
    Loads loads;
    bool (*load)(gfxSprite &, const std::string &);
};

const LoaderRow LOADERS[] = {
    {"__load_gfx", Loads::Opaque, [](gfxSprite &s, const std::string &p) { return __load_gfx(s, p); }},
    {"__load_gfxck", Loads::Keyed, [](gfxSprite &s, const std::string &p) { return __load_gfxck(s, p); }},
    // Half alpha keeps the display format, other alphas take a per-pixel one.
    {"__load_gfxa 128", Loads::KeyedTranslucent,
     [](gfxSprite &s, const std::string &p) { return __load_gfxa(s, p, 128); }},
    {"__load_gfxa 96", Loads::KeyedTranslucent,
     [](gfxSprite &s, const std::string &p) { return __load_gfxa(s, p, 96); }},
};

Uint16 ScreenPixel(int x, int y)
{
    return static_cast<const Uint16 *>(screen->pixels)[y * (screen->pitch / 2) + x];
}

Uint16 InDisplay(PngColour c)
{
    return static_cast<Uint16>(SDL_MapRGB(screen->format, c.r, c.g, c.b));
}

// The sprite drawn over each fill, pixel by pixel.
std::vector<std::vector<Uint16>> DrawnOverFills(gfxSprite &sprite)
{
    std::vector<std::vector<Uint16>> drawn;
    for (const PngColour &fill : FILLS) {
        SDL_FillRect(screen, nullptr, InDisplay(fill));
        EXPECT_TRUE(sprite.draw(0, 0));
        std::vector<Uint16> pixels;
        for (int y = 0; y < SIDE; y++)
            for (int x = 0; x < SIDE; x++)
                pixels.push_back(ScreenPixel(x, y));
        drawn.push_back(pixels);
    }
    return drawn;
}

} // namespace

TEST(FileTransparency, PlainLoadsAreOpaqueAndKeyedLoadsKeyExactlyMagenta)
{
    gfxtest::EnsureVideo();
    gfxtest::TempFolder folder;

    for (const FileRow &file : Files()) {
        const std::string path = folder.File("picture.png");
        ASSERT_TRUE(testsupport::WritePngFile(path, file.picture)) << file.name;
        for (const LoaderRow &loader : LOADERS) {
            if (loader.loads != Loads::Opaque && file.hasAlphaChannel)
                continue;
            SCOPED_TRACE(testing::Message() << file.name << ", " << loader.name);
            gfxSprite sprite;
            testing::internal::CaptureStdout();
            const bool loaded = loader.load(sprite, path);
            testing::internal::GetCapturedStdout();
            ASSERT_TRUE(loaded);

            const auto drawn = DrawnOverFills(sprite);
            int wrong = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < SIDE; y++)
                for (int x = 0; x < SIDE; x++) {
                    const size_t i = size_t(y) * SIDE + x;
                    const PngColour stored = file.picture.StoredColour(x, y);
                    const bool keepsFill = drawn[0][i] == InDisplay(FILLS[0]) && drawn[1][i] == InDisplay(FILLS[1]);
                    const bool showsStored = drawn[0][i] == InDisplay(stored) && drawn[1][i] == InDisplay(stored);
                    const bool magenta = Same(stored, MAGENTA) && loader.loads != Loads::Opaque;
                    const bool right = loader.loads == Loads::KeyedTranslucent ? keepsFill == magenta
                                                                               : (magenta ? keepsFill : showsStored);
                    if (!right && wrong++ == 0) {
                        firstX = x;
                        firstY = y;
                    }
                }
            EXPECT_EQ(wrong, 0) << "of " << SIDE * SIDE << " pixels are wrong, the first at (" << firstX << ", "
                                << firstY << ")";
        }
    }
}
