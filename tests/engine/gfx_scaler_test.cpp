// Halving the drawing surface into the video surface.

#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx.h"
#include "gfx_test_util.h"

namespace {

// A distinct value for every source pixel, so only the right one matches.
uint16_t Pattern(int x, int y)
{
    // For (2,1) this gives 2*7 + 131 + 1 = 146; the +1 keeps pixel (0,0) from matching the
    // zero-filled destination.
    return static_cast<uint16_t>(x * 7 + y * 131 + 1);
}

TEST(Downscale, KeepsTheTopLeftPixelOfEachBlock)
{
    std::vector<uint16_t> src(ARENA_WIDTH * ARENA_HEIGHT);
    for (int y = 0; y < ARENA_HEIGHT; y++)
        for (int x = 0; x < ARENA_WIDTH; x++)
            src[y * ARENA_WIDTH + x] = Pattern(x, y);
    std::vector<uint16_t> dst(VIDEO_WIDTH * VIDEO_HEIGHT, 0);

    // This overload gets only two word pointers, so both buffers are packed rows: ARENA_WIDTH
    // pixels per source row and VIDEO_WIDTH per destination row.
    downscale(reinterpret_cast<uint32_t *>(dst.data()), reinterpret_cast<const uint32_t *>(src.data()));

    // Destination (c,r) must take source (2c,2r); e.g. (1,1) must hold Pattern(2,2) = 14 + 262 + 1
    // = 277.
    for (int r = 0; r < VIDEO_HEIGHT; r++)
        for (int c = 0; c < VIDEO_WIDTH; c++)
            ASSERT_EQ(dst[r * VIDEO_WIDTH + c], Pattern(2 * c, 2 * r)) << "at " << c << "," << r;
}

TEST(Downscale, StepsRowsByEachSurfacesPitch)
{
    // Padded rows, as a full-screen hardware surface may have.
    const int srcPitch = ARENA_WIDTH * 2 + 24;
    // The extra 24 and 40 bytes make each pitch differ from width times two, so stepping rows by
    // width would land on the wrong pixels.
    const int dstPitch = VIDEO_WIDTH * 2 + 40;
    // The 0xAB and 0xCD fills mark the padding, so any write into it shows as a changed byte.
    std::vector<uint8_t> srcBytes(srcPitch * ARENA_HEIGHT, 0xAB);
    std::vector<uint8_t> dstBytes(dstPitch * VIDEO_HEIGHT, 0xCD);
    for (int y = 0; y < ARENA_HEIGHT; y++)
        for (int x = 0; x < ARENA_WIDTH; x++)
            reinterpret_cast<uint16_t *>(srcBytes.data() + y * srcPitch)[x] = Pattern(x, y);

    // The surface wraps the vector's bytes in place with 5-6-5 masks; freeing it leaves the
    // vector's memory to the vector.
    SDL_Surface *src = SDL_CreateRGBSurfaceFrom(srcBytes.data(), ARENA_WIDTH, ARENA_HEIGHT, 16, srcPitch,
                                                0xF800, 0x07E0, 0x001F, 0);
    SDL_Surface *dst = SDL_CreateRGBSurfaceFrom(dstBytes.data(), VIDEO_WIDTH, VIDEO_HEIGHT, 16, dstPitch,
                                                0xF800, 0x07E0, 0x001F, 0);
    ASSERT_TRUE(src && dst);
    // The surface overload must step each row by the surface's own pitch.
    downscale(dst, src);

    for (int r = 0; r < VIDEO_HEIGHT; r++) {
        const uint8_t *row = dstBytes.data() + r * dstPitch;
        for (int c = 0; c < VIDEO_WIDTH; c++)
            ASSERT_EQ(reinterpret_cast<const uint16_t *>(row)[c], Pattern(2 * c, 2 * r)) << c << "," << r;
        // The padding stays untouched.
        for (int b = VIDEO_WIDTH * 2; b < dstPitch; b++)
            ASSERT_EQ(row[b], 0xCD);
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

TEST(Downscale, HalvesTheDrawingSurfaceIntoTheVideoSurface)
{
    gfxtest::EnsureVideo();
    // These checks pin the setup the halving relies on: a 16-bit drawing surface of arena width
    // and a video surface of exactly the halved size.
    ASSERT_EQ(screen->w, ARENA_WIDTH);
    ASSERT_EQ(screen->format->BitsPerPixel, 16);
    ASSERT_EQ(real_screen->w, VIDEO_WIDTH);
    ASSERT_EQ(real_screen->h, VIDEO_HEIGHT);

    gfxtest::Fill(screen, gfxtest::BLACK);
    // A lone pixel in a block's top-left survives; one elsewhere does not.
    gfxtest::PutRGB(screen, 10, 20, gfxtest::RGB{248, 0, 0});
    // (10,20) is a block's top-left and maps to (5,10); (13,21) lies in the block starting at
    // (12,20), which maps to (6,10), so that pixel must stay black.
    gfxtest::PutRGB(screen, 13, 21, gfxtest::RGB{0, 252, 0});
    downscale(real_screen, screen);
    EXPECT_EQ(gfxtest::GetRGB(real_screen, 5, 10), (gfxtest::RGB{248, 0, 0}));
    EXPECT_EQ(gfxtest::GetRGB(real_screen, 6, 10), gfxtest::BLACK);
}

} // namespace
