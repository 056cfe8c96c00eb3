// Translucent sprites draw the same whatever form the loader keeps them in:
// run-length encoded or not, per-pixel alpha or (for alpha 128) the display
// format with a per-surface alpha. The reference is the plain form: the
// image keyed, given the alpha and converted with a per-pixel alpha, drawn
// unencoded. Every sprite is drawn over all 65,536 16-bit pixel values.

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "engine/gfx_imagefile.h"
#include "gfx_test_util.h"
#include "support/png_files.h"

namespace {

using gfxtest::MAGENTA;
using gfxtest::RGB;

constexpr int SIDE = 256;

class TranslucencyTest : public ::testing::Test
{
  protected:
    void SetUp() override { gfxtest::EnsureVideo(); }
    void TearDown() override { blitdest = screen; }

    // 256 x 256 of varied colours with a scatter of key pixels, and the
    // given colour on the diagonal. Green is never below 4, so no other
    // colour turns into the key colour in 16 bits.
    std::string Image(const std::string &name, RGB diagonal)
    {
        SDL_Surface *img = gfxtest::MakeSurface(SIDE, SIDE, 24);
        for (int y = 0; y < SIDE; y++)
            for (int x = 0; x < SIDE; x++) {
                RGB c = {static_cast<Uint8>(x), static_cast<Uint8>(y | 4), static_cast<Uint8>((x * 7 + y * 13) & 0xff)};
                if ((x * 31 + y * 17) % 11 == 0)
                    c = MAGENTA;
                if (x == y)
                    c = diagonal;
                gfxtest::PutRGB(img, x, y, c);
            }
        return gfxtest::SaveAndFree(img, folder.File(name));
    }

    // A 16-bit target of the display format holding every pixel value once.
    static SDL_Surface *EveryValue()
    {
        SDL_Surface *s = gfxtest::MakeSurface(SIDE, SIDE, 16);
        SDL_Surface *d = SDL_DisplayFormat(s);
        SDL_FreeSurface(s);
        for (int y = 0; y < SIDE; y++) {
            auto *row = reinterpret_cast<uint16_t *>(static_cast<uint8_t *>(d->pixels) + y * d->pitch);
            for (int x = 0; x < SIDE; x++)
                row[x] = static_cast<uint16_t>(y * SIDE + x);
        }
        return d;
    }

    // An RGBA picture of varied colours and alpha levels, with magenta
    // pixels all opaque or some of them translucent.
    std::string ImageWithAlpha(const std::string &name, bool magentaTranslucent)
    {
        testsupport::PngPicture p;
        p.kind = testsupport::PngPicture::Rgba;
        p.width = p.height = SIDE;
        for (int y = 0; y < SIDE; y++)
            for (int x = 0; x < SIDE; x++) {
                const bool magenta = (x * 31 + y * 17) % 11 == 0;
                const Uint8 alpha = magenta ? (magentaTranslucent && x % 2 ? 90 : 255) : Uint8(x ^ y);
                const RGB c = magenta ? MAGENTA : RGB{Uint8(x), Uint8(y | 4), Uint8((x * 7 + y * 13) & 0xff)};
                p.pixels.insert(p.pixels.end(), {c.r, c.g, c.b, alpha});
            }
        const std::string path = folder.File(name);
        EXPECT_TRUE(testsupport::WritePngFile(path, p));
        return path;
    }

    // The plain form of the image with the given alpha, drawn at (0, 0).
    static SDL_Surface *DrawnPlainly(const std::string &path, Uint8 alpha)
    {
        SDL_Surface *img = LoadImageFile(path);
        SDL_SetColorKey(img, SDL_SRCCOLORKEY, SDL_MapRGB(img->format, MAGENTA.r, MAGENTA.g, MAGENTA.b));
        SDL_SetAlpha(img, SDL_SRCALPHA, alpha);
        SDL_Surface *converted = SDL_DisplayFormatAlpha(img);
        SDL_FreeSurface(img);
        SDL_Surface *target = EveryValue();
        SDL_BlitSurface(converted, nullptr, target, nullptr);
        SDL_FreeSurface(converted);
        return target;
    }

    // The sprite as the game loads and draws it, drawn twice (the second
    // draw is the encoded one where the sprite is encoded).
    static SDL_Surface *DrawnAsLoaded(gfxSprite &sprite, const std::string &path, Uint8 alpha)
    {
        testing::internal::CaptureStdout();
        const bool ok = sprite.init(path, MAGENTA.r, MAGENTA.g, MAGENTA.b, alpha);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ok);
        SDL_Surface *target = nullptr;
        for (int pass = 0; pass < 2; pass++) {
            SDL_FreeSurface(target);
            target = EveryValue();
            blitdest = target;
            sprite.draw(0, 0);
        }
        blitdest = screen;
        return target;
    }

    static int DifferingPixels(SDL_Surface *a, SDL_Surface *b)
    {
        int n = 0;
        for (int y = 0; y < SIDE; y++) {
            const auto *ra = reinterpret_cast<const uint16_t *>(static_cast<uint8_t *>(a->pixels) + y * a->pitch);
            const auto *rb = reinterpret_cast<const uint16_t *>(static_cast<uint8_t *>(b->pixels) + y * b->pitch);
            for (int x = 0; x < SIDE; x++)
                n += ra[x] != rb[x];
        }
        return n;
    }

    gfxtest::TempFolder folder;
};

struct AlphaCase {
    Uint8 alpha;
    RGB diagonal;
    int keptBytesPerPixel; // the form the loader keeps
};

TEST_F(TranslucencyTest, EveryLoadedFormBlendsAsThePlainPerPixelAlpha)
{
    const RGB grey = {120, 130, 140};
    const RGB nearKey = {250, 2, 252}; // the key colour in 16 bits
    const AlphaCase cases[] = {
        {64, grey, 4},   {128, grey, 2}, {160, grey, 4}, {192, grey, 4},
        {255, grey, 4},  {4, grey, 4},   {250, grey, 4}, // blended unencoded
        {128, nearKey, 4},                               // stays per-pixel: the key would swallow it
    };
    for (const AlphaCase &c : cases) {
        SCOPED_TRACE("alpha " + std::to_string(c.alpha) + ", diagonal (" + std::to_string(c.diagonal.r) + ", " +
                     std::to_string(c.diagonal.g) + ", " + std::to_string(c.diagonal.b) + ")");
        const std::string path = Image("sheet.bmp", c.diagonal);
        SDL_Surface *want = DrawnPlainly(path, c.alpha);
        gfxSprite sprite;
        SDL_Surface *got = DrawnAsLoaded(sprite, path, c.alpha);
        EXPECT_EQ(sprite.getSurface()->format->BytesPerPixel, c.keptBytesPerPixel);
        EXPECT_EQ(DifferingPixels(want, got), 0);
        SDL_FreeSurface(want);
        SDL_FreeSurface(got);
    }
}

} // namespace

namespace {

// A file with an alpha channel keeps it, whatever alpha its slot gives the
// sprite: drawn from a slot of alpha 128 and one of 64, it shows the file's
// own alpha in both, also when every magenta pixel of it is opaque (which
// once sent it down the faster path for alpha 128, without its alpha).
TEST_F(TranslucencyTest, AFileWithAnAlphaChannelShowsItsOwnAlphaInEverySlot)
{
    for (bool magentaTranslucent : {false, true}) {
        SCOPED_TRACE(magentaTranslucent ? "some magenta translucent" : "magenta opaque");
        const std::string path = ImageWithAlpha("alpha.png", magentaTranslucent);
        SDL_Surface *want = DrawnPlainly(path, 128);
        for (Uint8 alpha : {128, 64}) {
            SCOPED_TRACE("alpha " + std::to_string(alpha));
            gfxSprite sprite;
            SDL_Surface *got = DrawnAsLoaded(sprite, path, alpha);
            EXPECT_EQ(sprite.getSurface()->format->BytesPerPixel, 4);
            EXPECT_EQ(DifferingPixels(want, got), 0);
            SDL_FreeSurface(got);
        }
        SDL_FreeSurface(want);
    }
}

} // namespace
