// The shade cache draws what the plain sprite draw draws, pixel for pixel,
// frame after frame, while the picture under the shade changes in places,
// the shade moves or takes another image.

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "engine/gfx_shadecache.h"
#include "gfx_test_util.h"

namespace {

using gfxtest::MAGENTA;
using gfxtest::RGB;

constexpr int TARGET_W = 320;
constexpr int TARGET_H = 240;
constexpr Uint8 SHADE_ALPHA = 64; // the score boxes' shade
constexpr int FRAMES = 6;

class ShadeCacheTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        gfxtest::EnsureVideo();
        cached = Target();
        plain = Target();
    }
    void TearDown() override
    {
        SDL_FreeSurface(cached);
        SDL_FreeSurface(plain);
        blitdest = screen;
        x_shake = y_shake = 0;
    }

    static SDL_Surface *Target()
    {
        SDL_Surface *s = gfxtest::MakeSurface(TARGET_W, TARGET_H, 16);
        SDL_Surface *d = SDL_DisplayFormat(s);
        SDL_FreeSurface(s);
        return d;
    }

    // A shade loaded as the game loads it (colour key, per-surface alpha):
    // w x h of colour a, rounded corners of the key colour, and a band of
    // colour b from row bandRow on when b differs from a.
    void LoadShade(gfxSprite &sprite, int w, int h, RGB a, RGB b, int bandRow, const std::string &name)
    {
        SDL_Surface *img = gfxtest::MakeSurface(w, h, 24);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                const int inset = y == 0 ? 3 : (y == 1 ? 1 : 0);
                const bool corner = x < inset || x >= w - inset;
                gfxtest::PutRGB(img, x, y, corner ? MAGENTA : (y >= bandRow ? b : a));
            }
        const std::string path = gfxtest::SaveAndFree(img, folder.File(name));
        testing::internal::CaptureStdout();
        const bool ok = sprite.init(path, MAGENTA.r, MAGENTA.g, MAGENTA.b, SHADE_ALPHA);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(ok);
    }

    // The same picture on both targets, rows top .. top + rows - 1: pixel
    // values from a mix of the position and the picture's number.
    void Paint(int picture, int top, int rows)
    {
        for (SDL_Surface *s : {cached, plain})
            for (int y = top; y < top + rows && y < TARGET_H; y++) {
                auto *row = reinterpret_cast<uint16_t *>(static_cast<uint8_t *>(s->pixels) + y * s->pitch);
                for (int x = 0; x < TARGET_W; x++)
                    row[x] = static_cast<uint16_t>(x * 7919 + y * 104729 + picture * 31337);
            }
    }

    void Draw(gfxShadeCache &cache, gfxSprite &shade, int16_t x, int16_t y)
    {
        blitdest = cached;
        EXPECT_TRUE(cache.draw(shade, x, y));
        blitdest = plain;
        EXPECT_TRUE(shade.draw(x, y));
        blitdest = screen;
    }

    // The first row where the two targets part, or -1.
    int FirstDifferingRow() const
    {
        for (int y = 0; y < TARGET_H; y++)
            if (std::memcmp(static_cast<uint8_t *>(cached->pixels) + y * cached->pitch,
                            static_cast<uint8_t *>(plain->pixels) + y * plain->pitch, TARGET_W * 2) != 0)
                return y;
        return -1;
    }

    gfxtest::TempFolder folder;
    SDL_Surface *cached = nullptr;
    SDL_Surface *plain = nullptr;
};

struct Scene {
    const char *name;
    bool twoColours; // a shade of two colours is blended by SDL row by row
    int16_t shakeX, shakeY;
};

TEST_F(ShadeCacheTest, SamePictureAsThePlainDrawWhileTheRowsUnderItChange)
{
    const Scene scenes[] = {
        {"one colour", false, 0, 0},
        {"two colours", true, 0, 0},
        {"one colour, shaken", false, 2, 1},
    };
    const RGB dark = {8, 8, 24};
    const RGB light = {200, 120, 40};
    for (const Scene &scene : scenes) {
        SCOPED_TRACE(scene.name);
        gfxSprite shade;
        LoadShade(shade, 90, 45, dark, scene.twoColours ? light : dark, 30, "shade.bmp");
        gfxShadeCache first, second; // one a place, as one a score box
        for (int frame = 0; frame < FRAMES; frame++) {
            // Each frame starts from the same back picture; something
            // passes under part of the first shade, and from the fourth
            // frame on the picture under the second one changes as a whole.
            Paint(0, 0, TARGET_H);
            if (frame > 0)
                Paint(frame, 20 + frame * 5, 7);
            if (frame >= 3)
                Paint(frame, 100, 45);
            x_shake = frame >= 3 ? scene.shakeX : 0;
            y_shake = frame >= 3 ? scene.shakeY : 0;
            Draw(first, shade, 30, 10);
            Draw(second, shade, 120, 100);
            ASSERT_EQ(FirstDifferingRow(), -1) << "frame " << frame;
        }
    }
}

TEST_F(ShadeCacheTest, FollowsTheShadeToAnotherPlaceAndAnotherImage)
{
    gfxSprite shade;
    LoadShade(shade, 90, 45, {8, 8, 24}, {8, 8, 24}, 45, "first.bmp");
    gfxShadeCache cache;
    for (int frame = 0; frame < 2; frame++) {
        Paint(0, 0, TARGET_H);
        Draw(cache, shade, 10, 10);
    }
    ASSERT_EQ(FirstDifferingRow(), -1);

    Paint(0, 0, TARGET_H);
    Draw(cache, shade, 40, 60); // the results slide moves the boxes
    ASSERT_EQ(FirstDifferingRow(), -1);

    // Another graphics pack: another image in the same sprite, same size,
    // over the same picture as before.
    LoadShade(shade, 90, 45, {240, 16, 16}, {240, 16, 16}, 45, "second.bmp");
    for (int frame = 0; frame < 2; frame++) {
        Paint(0, 0, TARGET_H);
        Draw(cache, shade, 40, 60);
    }
    EXPECT_EQ(FirstDifferingRow(), -1);
}

TEST_F(ShadeCacheTest, EverySixteenBitPixelUnderTheShadeBlendsAsSdlBlendsIt)
{
    gfxSprite shade;
    LoadShade(shade, 256, 240, {8, 8, 24}, {8, 8, 24}, 240, "big.bmp");
    gfxShadeCache cache;
    // 256 x 240 of the 256 x 256 values under the shade, then the rest.
    for (int part = 0; part < 2; part++) {
        for (SDL_Surface *s : {cached, plain})
            for (int y = 0; y < TARGET_H; y++) {
                auto *row = reinterpret_cast<uint16_t *>(static_cast<uint8_t *>(s->pixels) + y * s->pitch);
                for (int x = 0; x < 256; x++)
                    row[x] = static_cast<uint16_t>(((y + part * 16) & 0xff) * 256 + x);
            }
        Draw(cache, shade, 0, 0);
        ASSERT_EQ(FirstDifferingRow(), -1) << "part " << part;
    }
}

TEST_F(ShadeCacheTest, APartlyHiddenShadeIsDrawnPlainly)
{
    gfxSprite shade;
    LoadShade(shade, 90, 45, {8, 8, 24}, {8, 8, 24}, 45, "shade.bmp");
    gfxShadeCache cache;
    Paint(0, 0, TARGET_H);
    Draw(cache, shade, -20, 200); // off the left and the bottom edge
    EXPECT_EQ(FirstDifferingRow(), -1);
}

} // namespace
