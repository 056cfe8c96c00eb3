// Parts of an encoded sheet (animation frames, tiles) are drawn from pieces
// cut out of the sheet once, and tiles can be composed into one picture: the
// picture must be what SDL draws from the sheet itself, clipped at the edges,
// wrapped across the arena, cut at a hiding edge, for keyed, per-pixel alpha
// and alpha 128 sheets alike.

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "gfx_test_util.h"

namespace {

using gfxtest::MAGENTA;
using gfxtest::RGB;

constexpr int SHEET_W = 128;
constexpr int SHEET_H = 64;

struct Part {
    int16_t srcX, srcY, w, h, x, y;
    int16_t hideDirection, hideValue;
};

const Part PARTS[] = {
    {0, 0, 32, 32, 10, 10, -1, -1},
    {32, 0, 32, 32, -10, 40, -1, -1},    // off the left edge: the wrap copy at the right
    {96, 32, 32, 32, 620, 460, -1, -1},  // off the right and bottom edges
    {64, 16, 48, 40, 200, -20, -1, -1},  // off the top, across two frames
    {32, 0, 32, 32, 300, 300, -1, -1},   // a part cut before, again
    {0, 32, 32, 32, 400, 100, 0, 110},   // cut at a hiding edge
    {0, 0, SHEET_W, SHEET_H, 100, 200, -1, -1}, // the whole sheet
};

class SheetPartsTest : public ::testing::Test
{
  protected:
    void SetUp() override { gfxtest::EnsureVideo(); }
    void TearDown() override { blitdest = screen; }

    std::string Sheet()
    {
        SDL_Surface *img = gfxtest::MakeSurface(SHEET_W, SHEET_H, 24);
        for (int y = 0; y < SHEET_H; y++)
            for (int x = 0; x < SHEET_W; x++) {
                const bool key = ((x / 3) + y) % 4 == 0; // diagonal stripes: many runs a row
                gfxtest::PutRGB(img, x, y,
                                key ? MAGENTA
                                    : RGB{static_cast<Uint8>(x * 2), static_cast<Uint8>(y * 4 + 8),
                                          static_cast<Uint8>(255 - x)});
            }
        return gfxtest::SaveAndFree(img, folder.File("sheet.bmp"));
    }

    static SDL_Surface *Target()
    {
        SDL_Surface *s = gfxtest::MakeSurface(ARENA_WIDTH, ARENA_HEIGHT, 16);
        SDL_Surface *d = SDL_DisplayFormat(s);
        SDL_FreeSurface(s);
        for (int y = 0; y < d->h; y++) {
            auto *row = reinterpret_cast<uint16_t *>(static_cast<uint8_t *>(d->pixels) + y * d->pitch);
            for (int x = 0; x < d->w; x++)
                row[x] = static_cast<uint16_t>(x * 37 + y * 101);
        }
        return d;
    }

    // The first row where the two pictures part, or -1.
    static int FirstDifferingRow(const SDL_Surface *a, const SDL_Surface *b)
    {
        for (int y = 0; y < ARENA_HEIGHT; y++)
            if (std::memcmp(static_cast<const uint8_t *>(a->pixels) + y * a->pitch,
                            static_cast<const uint8_t *>(b->pixels) + y * b->pitch, ARENA_WIDTH * 2) != 0)
                return y;
        return -1;
    }

    static bool Load(gfxSprite &sprite, const std::string &path, int alpha)
    {
        testing::internal::CaptureStdout();
        const bool ok = alpha < 0 ? sprite.init(path, MAGENTA.r, MAGENTA.g, MAGENTA.b)
                                  : sprite.init(path, MAGENTA.r, MAGENTA.g, MAGENTA.b, static_cast<Uint8>(alpha));
        testing::internal::GetCapturedStdout();
        return ok;
    }

    gfxtest::TempFolder folder;
};

// What the draw did before parts were cut: SDL blits straight from the
// sheet, the wrap copy and the hiding edge worked out as gfxSprite does.
void DrawFromSheet(SDL_Surface *sheet, SDL_Surface *target, const Part &p)
{
    gfxSprite rects;
    rects.destRect = {p.x, p.y, static_cast<Uint16>(p.w), static_cast<Uint16>(p.h)};
    rects.srcRect = {p.srcX, p.srcY, static_cast<Uint16>(p.w), static_cast<Uint16>(p.h)};
    if (rects.AdjustHiddenRects(p.x, p.y, p.srcX, p.srcY, p.w, p.h, p.hideDirection, p.hideValue))
        return;
    SDL_Rect src = rects.srcRect;
    SDL_Rect dst = rects.destRect;
    SDL_BlitSurface(sheet, &src, target, &dst);
    const int copyX = p.x + p.w > ARENA_WIDTH - 1 ? p.x - ARENA_WIDTH : (p.x < 0 ? p.x + ARENA_WIDTH : p.x);
    if (copyX == p.x || p.hideDirection >= 0)
        return;
    src = rects.srcRect;
    dst = rects.destRect;
    dst.x = static_cast<Sint16>(dst.x + copyX - p.x);
    SDL_BlitSurface(sheet, &src, target, &dst);
}

TEST_F(SheetPartsTest, PartsDrawAsFromTheSheet)
{
    const std::string path = Sheet();
    for (int alpha : {-1, 64, 128}) {
        SCOPED_TRACE("alpha " + std::to_string(alpha));
        gfxSprite sprite, reference;
        ASSERT_TRUE(Load(sprite, path, alpha));
        ASSERT_TRUE(Load(reference, path, alpha));
        sprite.SetWrap(true);
        SDL_Surface *drawn = Target();
        SDL_Surface *want = Target();
        for (int round = 0; round < 2; round++) // the second round draws from kept parts
            for (const Part &p : PARTS) {
                blitdest = drawn;
                EXPECT_TRUE(sprite.draw(p.x, p.y, p.srcX, p.srcY, p.w, p.h, p.hideDirection, p.hideValue));
                DrawFromSheet(reference.getSurface(), want, p);
            }
        EXPECT_EQ(FirstDifferingRow(drawn, want), -1);
        SDL_FreeSurface(drawn);
        SDL_FreeSurface(want);
    }
}

TEST_F(SheetPartsTest, AComposedPictureDrawsAsItsPartsOneByOne)
{
    const std::string path = Sheet();
    const SDL_Rect parts[] = {{0, 0, 32, 32}, {32, 0, 32, 32}, {96, 32, 32, 32}, {64, 16, 32, 16}};
    const SDL_Rect places[] = {{0, 0, 0, 0}, {32, 0, 0, 0}, {0, 32, 0, 0}, {40, 40, 0, 0}};
    const int16_t at[][2] = {{100, 100}, {-20, 300}, {620, 460}};
    for (int alpha : {-1, 64, 128}) {
        SCOPED_TRACE("alpha " + std::to_string(alpha));
        gfxSprite sheet, picture;
        ASSERT_TRUE(Load(sheet, path, alpha));
        ASSERT_TRUE(picture.compose(sheet, 80, 64, parts, places, 4));
        SDL_Surface *drawn = Target();
        SDL_Surface *want = Target();
        for (const auto &xy : at) {
            blitdest = drawn;
            EXPECT_TRUE(picture.draw(xy[0], xy[1]));
            blitdest = want;
            for (int i = 0; i < 4; i++)
                sheet.draw(static_cast<int16_t>(xy[0] + places[i].x), static_cast<int16_t>(xy[1] + places[i].y),
                           parts[i].x, parts[i].y, parts[i].w, parts[i].h);
        }
        EXPECT_EQ(FirstDifferingRow(drawn, want), -1);
        SDL_FreeSurface(drawn);
        SDL_FreeSurface(want);
    }
    gfxSprite sheet, picture;
    ASSERT_TRUE(Load(sheet, path, -1));
    const SDL_Rect outside[] = {{120, 0, 32, 32}};
    EXPECT_FALSE(picture.compose(sheet, 80, 64, outside, places, 1));
    EXPECT_EQ(picture.getSurface(), nullptr);
}

} // namespace
