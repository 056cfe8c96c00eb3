// Sprites on the headless drawing surface: loading, wrap, shake, hiding
// edges and stretching, read back as pixels of `screen`.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "gfx_test_util.h"

namespace {

using gfxtest::BLACK;
using gfxtest::RGB;

constexpr int TILE = 32;

// Source pixel (i, j) of the test image has red i * 8 and green j * 8, so a
// pixel read back from the screen tells which source pixel landed there.
RGB SourceColor(int i, int j)
{
    return RGB{static_cast<Uint8>(i * 8), static_cast<Uint8>(j * 8), 248};
}

class SpriteTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        gfxtest::EnsureVideo();
        gfxtest::Fill(screen, BLACK);
        SDL_Surface *img = gfxtest::MakeSurface(TILE, TILE, 24);
        for (int j = 0; j < TILE; j++)
            for (int i = 0; i < TILE; i++)
                gfxtest::PutRGB(img, i, j, SourceColor(i, j));
        imagePath = gfxtest::SaveAndFree(img, folder.File("tile.bmp"));

        testing::internal::CaptureStdout();
        bool ok = sprite.init(imagePath);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(ok);
    }
    void TearDown() override
    {
        x_shake = 0;
        y_shake = 0;
    }

    // Which screen columns of row `row` hold anything but the background.
    std::vector<int> LitColumns(int row)
    {
        std::vector<int> cols;
        for (int x = 0; x < ARENA_WIDTH; x++)
            if (gfxtest::GetRGB(screen, x, row) != BLACK)
                cols.push_back(x);
        return cols;
    }

    gfxtest::TempFolder folder;
    std::string imagePath;
    gfxSprite sprite;
};

std::vector<int> Span(int from, int to) // [from, to)
{
    std::vector<int> v;
    for (int x = std::max(from, 0); x < std::min(to, ARENA_WIDTH); x++)
        v.push_back(x);
    return v;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

TEST_F(SpriteTest, InitReportsProgressAndRecordsImageSize)
{
    testing::internal::CaptureStdout();
    ASSERT_TRUE(sprite.init(imagePath, 255, 0, 255));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "loading sprite " + imagePath + "...done\n");
    EXPECT_EQ(sprite.destRect.w, TILE);
    EXPECT_EQ(sprite.destRect.h, TILE);

    testing::internal::CaptureStdout();
    ASSERT_TRUE(sprite.init(imagePath, 255, 0, 255, 128));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Loading sprite " + imagePath + " ...done\n");
    EXPECT_EQ(sprite.getWidth(), TILE);
}

TEST_F(SpriteTest, MissingImageFailsInitAndLaterDrawsQuietly)
{
    const std::string missing = folder.File("nothing-here.bmp");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(sprite.init(missing));
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string head = "loading sprite " + missing + "...\n ERROR: Couldn't load " + missing + ": ";
    EXPECT_EQ(out.compare(0, head.size(), head), 0) << out;
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(sprite.surface, nullptr);

    // Every draw fails without a word: the load said why, and a line per
    // frame would flood the console.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    sprite.SetWrap(true);
    EXPECT_FALSE(sprite.draw(10, 10));
    EXPECT_FALSE(sprite.draw(10, 10, 0, 0, 8, 8));
    EXPECT_FALSE(sprite.drawStretch(0, 0, 16, 16, 0, 0, 8, 8));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(sprite.getWidth(), 0);
    sprite.setalpha(100); // nothing to change, nothing to fail
    EXPECT_TRUE(LitColumns(10).empty());
}

TEST_F(SpriteTest, ColourKeyedImageLeavesMagentaTransparent)
{
    SDL_Surface *img = gfxtest::MakeSurface(4, 1, 24);
    gfxtest::Fill(img, gfxtest::MAGENTA);
    gfxtest::PutRGB(img, 2, 0, RGB{248, 248, 248});
    const std::string path = gfxtest::SaveAndFree(img, folder.File("keyed.bmp"));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(sprite.init(path, 255, 0, 255));
    testing::internal::GetCapturedStdout();

    ASSERT_TRUE(sprite.draw(100, 50));
    EXPECT_EQ(LitColumns(50), std::vector<int>{102});
}

struct WrapCase {
    int x;
    int xShake;
    std::vector<int> lit;
};

TEST_F(SpriteTest, WrappedSpriteIsDrawnAgainAcrossTheArenaEdge)
{
    const WrapCase cases[] = {
        {620, 0, Join(Span(620, 640), Span(-20, 12))},
        {-10, 0, Join(Span(-10, 22), Span(630, 640))},
        {0, 0, Span(0, 32)},
        {608, 0, Span(608, 640)},         // the copy at -32 is wholly off screen
        {0, 5, Span(5, 37)},              // the wrap test ignores the shake
        {620, 5, Join(Span(625, 640), Span(-15, 17))},
    };
    sprite.wrap = true;
    for (const WrapCase &c : cases) {
        SCOPED_TRACE("x = " + std::to_string(c.x) + ", shake = " + std::to_string(c.xShake));
        gfxtest::Fill(screen, BLACK);
        x_shake = static_cast<int16_t>(c.xShake);
        EXPECT_TRUE(sprite.draw(static_cast<int16_t>(c.x), 100));
        EXPECT_EQ(LitColumns(110), c.lit);
        // Both draws use the same rows.
        EXPECT_TRUE(LitColumns(99).empty());
        EXPECT_TRUE(LitColumns(132).empty());
    }
}

TEST_F(SpriteTest, UnwrappedSpriteIsDrawnOnce)
{
    EXPECT_TRUE(sprite.draw(620, 100));
    EXPECT_EQ(LitColumns(100), Span(620, 640));
}

struct HideCase {
    const char *what;
    int x, y, srcX, srcY, w, h;
    int direction, value;
    int xShake, yShake;
    bool wrap;
};

// The hiding edge as a person sees it: what screen pixel (sx, sy) shows.
// Source pixel (a, b) of the drawn rectangle sits at (x + a, y + b) plus the
// shake, and at the same place 640 to the other side for the wrap copy; the
// edge decides by the unshaken, unshifted position.
bool Hidden(const HideCase &c, int px, int py)
{
    switch (c.direction) {
    case 0: return py < c.value;
    case 1: return px >= c.value;
    case 2: return py >= c.value;
    case 3: return px < c.value;
    default: return false;
    }
}

RGB Expected(const HideCase &c, int sx, int sy)
{
    std::vector<int> origins = {c.x};
    if (c.wrap && c.x + c.w >= ARENA_WIDTH)
        origins.push_back(c.x - ARENA_WIDTH);
    else if (c.wrap && c.x < 0)
        origins.push_back(c.x + ARENA_WIDTH);
    for (int ox : origins) {
        const int a = sx - c.xShake - ox;
        const int b = sy - c.yShake - c.y;
        if (a < 0 || a >= c.w || b < 0 || b >= c.h)
            continue;
        if (Hidden(c, c.x + a, c.y + b))
            continue;
        return SourceColor(c.srcX + a, c.srcY + b);
    }
    return BLACK;
}

TEST_F(SpriteTest, PartialDrawCutsAtTheHidingEdge)
{
    const HideCase cases[] = {
        {"up, ten rows hidden", 100, 100, 0, 0, 32, 32, 0, 110, 0, 0, false},
        {"up, edge at the top row hides nothing", 100, 100, 0, 0, 32, 32, 0, 100, 0, 0, false},
        {"up, wholly hidden", 100, 100, 0, 0, 32, 32, 0, 132, 0, 0, false},
        {"up with a source offset and shake", 100, 100, 4, 6, 16, 20, 0, 105, 3, 2, false},
        {"right, edge just past the image", 100, 100, 0, 0, 32, 32, 1, 132, 0, 0, false},
        {"right, edge at the left column", 100, 100, 0, 0, 32, 32, 1, 100, 0, 0, false},
        {"right, half", 100, 100, 0, 0, 32, 32, 1, 116, 0, 0, false},
        {"down, edge inside", 100, 100, 0, 0, 32, 32, 2, 120, 0, 0, false},
        {"down, wholly hidden", 100, 100, 0, 0, 32, 32, 2, 100, 0, 0, false},
        {"left, edge inside", 100, 100, 0, 0, 32, 32, 3, 110, 0, 0, false},
        {"left, wrapped near the right edge", 630, 100, 0, 0, 32, 32, 3, 635, 0, 0, true},
        {"left, wrapped with shake", 630, 100, 0, 0, 32, 32, 3, 635, 4, 0, true},
        {"down, wrapped past the left edge", -10, 100, 0, 0, 32, 32, 2, 116, 0, 0, true},
        {"no edge, wrapped", 620, 100, 2, 2, 24, 24, -1, -1, 0, 0, true},
        {"unknown direction hides nothing", 100, 100, 0, 0, 32, 32, 7, 110, 0, 0, false},
    };
    for (const HideCase &c : cases) {
        SCOPED_TRACE(c.what);
        gfxtest::Fill(screen, BLACK);
        x_shake = static_cast<int16_t>(c.xShake);
        y_shake = static_cast<int16_t>(c.yShake);
        sprite.wrap = c.wrap;
        EXPECT_TRUE(sprite.draw(c.x, c.y, c.srcX, c.srcY, c.w, c.h, c.direction, c.value));
        int wrong = 0;
        for (int sy = 90; sy < 145 && wrong < 5; sy++)
            for (int sx = 0; sx < ARENA_WIDTH && wrong < 5; sx++) {
                const RGB want = Expected(c, sx, sy);
                const RGB got = gfxtest::GetRGB(screen, sx, sy);
                if (want != got) {
                    ADD_FAILURE() << "at (" << sx << "," << sy << ") want " << want << " got " << got;
                    wrong++;
                }
            }
    }
}

TEST_F(SpriteTest, WhollyHiddenCopyIsNotDrawnButTheFirstIs)
{
    // Edge left of everything the copy would show: the copy at -10 keeps the
    // same cut, so columns 0..21 show source columns 10..31.
    sprite.wrap = true;
    EXPECT_TRUE(sprite.draw(630, 100, 0, 0, 32, 32, 3, 635));
    EXPECT_EQ(gfxtest::GetRGB(screen, 635, 100), SourceColor(5, 0));
    EXPECT_EQ(gfxtest::GetRGB(screen, 0, 100), SourceColor(10, 0));
    EXPECT_EQ(gfxtest::GetRGB(screen, 21, 100), SourceColor(31, 0));
    EXPECT_EQ(gfxtest::GetRGB(screen, 22, 100), BLACK);
}

TEST_F(SpriteTest, StretchScalesTheSourceRectangle)
{
    y_shake = 1;
    EXPECT_TRUE(sprite.drawStretch(200, 200, 32, 32, 8, 8, 16, 16));
    EXPECT_EQ(gfxtest::GetRGB(screen, 200, 201), SourceColor(8, 8));
    EXPECT_EQ(gfxtest::GetRGB(screen, 231, 232), SourceColor(23, 23));
    EXPECT_EQ(gfxtest::GetRGB(screen, 232, 233), BLACK);

    // Without a target the stretch fails with its line.
    SDL_Surface *target = blitdest;
    blitdest = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sprite.drawStretch(0, 0, 32, 32, 0, 0, 16, 16));
    blitdest = target;
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("SDL_SoftStretch error: ", 0), 0u);
}

TEST_F(SpriteTest, SetSurfaceTakesTheSizeFromTheNewImage)
{
    // A draw clips destRect; the size still comes from the image.
    ASSERT_TRUE(sprite.draw(630, 470));
    EXPECT_EQ(sprite.getWidth(), TILE);
    sprite.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, 12, 7, 16, 0, 0, 0, 0));
    EXPECT_EQ(sprite.destRect.w, 12);
    EXPECT_EQ(sprite.destRect.h, 7);
    sprite.freeSurface();
    EXPECT_EQ(sprite.surface, nullptr);
}

} // namespace
