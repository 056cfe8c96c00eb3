// The pictures of the tournament scoreboard and the bonus wheel hold what
// the screens cut out of them: both row looks (a tournament row ends at 500
// pixels, a tour row goes on to its points box), the tour header bar and the
// two frames of the bonus wheel mark; score digits that fill their 16-pixel
// columns, so "11" reads as one number; a wheel selector that rings the
// icon's place and leaves it clear.

#include <algorithm>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/gfx_test_util.h"

namespace {

const std::string PACK = "data/gfx/packs/Classic/";

struct SurfaceFree {
    void operator()(SDL_Surface *s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Load(const std::string &file)
{
    return Surface(IMG_Load((PACK + file).c_str()));
}

bool IsKey(SDL_Surface *s, int x, int y)
{
    return gfxtest::GetRGB(s, x, y) == gfxtest::MAGENTA;
}

int Drawn(SDL_Surface *s, int x0, int y0, int w, int h)
{
    int n = 0;
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++)
            n += !IsKey(s, x, y);
    return n;
}

struct Cell {
    const char *what;
    int x, y, w, h;
};

TEST(ScoreboardImages, EveryCellTheScoreboardCutsHoldsAPicture)
{
    Surface sheet = Load("menu/tournament_background.png");
    ASSERT_TRUE(sheet);
    const Cell cells[] = {{"row", 0, 0, 500, 64},          {"flashing row", 0, 64, 500, 64},
                          {"points box", 500, 0, 80, 64},  {"flashing points box", 500, 64, 80, 64},
                          {"header bar", 0, 128, 372, 32}, {"bonus mark 0", 372, 128, 38, 31},
                          {"bonus mark 1", 410, 128, 38, 31}};
    for (const Cell &c : cells)
        EXPECT_GT(Drawn(sheet.get(), c.x, c.y, c.w, c.h), c.w * c.h / 3) << c.what;

    // The header is one bar across its 372 pixels.
    for (int x = 4; x < 368; x++)
        EXPECT_FALSE(IsKey(sheet.get(), x, 128 + 16)) << "header gap at x " << x;
    // A tournament shows the left 500 pixels: the row's panel ends there.
    for (int look = 0; look < 2; look++) {
        EXPECT_FALSE(IsKey(sheet.get(), 497, look * 64 + 32)) << "look " << look;
        EXPECT_EQ(Drawn(sheet.get(), 500, look * 64, 6, 64), 0) << "look " << look;
    }
    // The mark animates: its two frames differ.
    int differ = 0;
    for (int y = 128; y < 159; y++)
        for (int x = 0; x < 38; x++)
            differ += !(gfxtest::GetRGB(sheet.get(), 372 + x, y) == gfxtest::GetRGB(sheet.get(), 410 + x, y));
    EXPECT_GT(differ, 10);
}

TEST(ScoreboardImages, ScoreDigitsFillTheirColumns)
{
    Surface sheet = Load("fonts/score.png");
    ASSERT_TRUE(sheet);
    for (int row = 0; row < 2; row++)
        for (int d = 0; d < 10; d++) {
            int left = 16, right = -1;
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++)
                    if (!IsKey(sheet.get(), d * 16 + x, row * 16 + y)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            // At most two clear columns on either side: neighbours touch.
            EXPECT_LE(left, 2) << "digit " << d << " row " << row;
            EXPECT_GE(right, 13) << "digit " << d << " row " << row;
        }
}

TEST(ScoreboardImages, WheelSelectorRingsTheIconAndLeavesItClear)
{
    Surface sheet = Load("awards/award.png");
    ASSERT_TRUE(sheet);
    // The icon stands at (16, 18) of each 64 x 64 frame.
    for (int f = 0; f < 2; f++) {
        const int x0 = f * 64;
        EXPECT_EQ(Drawn(sheet.get(), x0 + 18, 20, 28, 28), 0) << "frame " << f;
        EXPECT_GT(Drawn(sheet.get(), x0 + 16, 12, 32, 4), 32) << "above, frame " << f;
        EXPECT_GT(Drawn(sheet.get(), x0 + 16, 52, 32, 4), 32) << "below, frame " << f;
        EXPECT_GT(Drawn(sheet.get(), x0 + 10, 20, 4, 28), 28) << "left, frame " << f;
        EXPECT_GT(Drawn(sheet.get(), x0 + 50, 20, 4, 28), 28) << "right, frame " << f;
    }
}

} // namespace
