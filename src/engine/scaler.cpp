// Halving the 640 x 480 drawing surface into the 320 x 240 video surface by
// plain decimation: the top-left pixel of each 2 x 2 block, no filtering.

#include "engine/gfx.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int SRC_WIDTH = ARENA_WIDTH;
constexpr int DST_WIDTH = VIDEO_WIDTH;
constexpr int DST_HEIGHT = VIDEO_HEIGHT;
constexpr int BYTES_PER_PIXEL = 2;
constexpr int SRC_PITCH = SRC_WIDTH * BYTES_PER_PIXEL;
constexpr int DST_PITCH = DST_WIDTH * BYTES_PER_PIXEL;

#if defined(__SSE2__)
// Eight pixels kept out of sixteen a step: pmaddwd with the word pair
// (1, 0) turns each 32-bit pair of pixels into its first pixel,
// sign-extended (the second is multiplied by 0), and packssdw packs those
// back into 16 bits unchanged. Four steps a round (a row is ten rounds), so
// the loop costs little beside them: under one instruction a pixel kept.
constexpr int PIXELS_PER_STEP = 8;
constexpr int PIXELS_PER_ROUND = 4 * PIXELS_PER_STEP;
static_assert(DST_WIDTH % PIXELS_PER_ROUND == 0, "whole rounds a row");

inline void HalveStep(uint16_t *__restrict dst, const uint16_t *__restrict src, __m128i firstOfPair)
{
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + PIXELS_PER_STEP));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst),
                     _mm_packs_epi32(_mm_madd_epi16(a, firstOfPair), _mm_madd_epi16(b, firstOfPair)));
}

inline void HalveRow(uint16_t *__restrict dst, const uint16_t *__restrict src)
{
    const __m128i firstOfPair = _mm_set1_epi32(1);
    for (int c = 0; c < DST_WIDTH; c += PIXELS_PER_ROUND) {
        HalveStep(dst + c, src + 2 * c, firstOfPair);
        HalveStep(dst + c + PIXELS_PER_STEP, src + 2 * (c + PIXELS_PER_STEP), firstOfPair);
        HalveStep(dst + c + 2 * PIXELS_PER_STEP, src + 2 * (c + 2 * PIXELS_PER_STEP), firstOfPair);
        HalveStep(dst + c + 3 * PIXELS_PER_STEP, src + 2 * (c + 3 * PIXELS_PER_STEP), firstOfPair);
    }
}
#else
// Elsewhere (the handheld) the loop is written for the vectoriser: the two
// buffers never overlap (restrict) and rows have a fixed length (see the
// per-file flags in CMakeLists.txt).
inline void HalveRow(uint16_t *__restrict dst, const uint16_t *__restrict src)
{
    for (int c = 0; c < DST_WIDTH; c++)
        dst[c] = src[2 * c];
}
#endif

// Unpadded rows on both sides: the drawing surface and the video surface
// as created in a window.
void HalveFixedPitch(uint16_t *__restrict dst, const uint16_t *__restrict src)
{
    for (int r = 0; r < DST_HEIGHT; r++)
        HalveRow(dst + r * DST_WIDTH, src + 2 * r * SRC_WIDTH);
}

void HalveFrame(uint8_t *dst, int dstPitch, const uint8_t *src, int srcPitch)
{
    if (dstPitch == DST_PITCH && srcPitch == SRC_PITCH) {
        HalveFixedPitch(reinterpret_cast<uint16_t *>(dst), reinterpret_cast<const uint16_t *>(src));
        return;
    }
    for (int r = 0; r < DST_HEIGHT; r++)
        HalveRow(reinterpret_cast<uint16_t *>(dst + r * dstPitch),
                 reinterpret_cast<const uint16_t *>(src + 2 * r * srcPitch));
}

} // namespace

void downscale(uint32_t *dst, const uint32_t *src)
{
    HalveFrame(reinterpret_cast<uint8_t *>(dst), DST_WIDTH * BYTES_PER_PIXEL,
               reinterpret_cast<const uint8_t *>(src), SRC_WIDTH * BYTES_PER_PIXEL);
}

void downscale(SDL_Surface *dst, SDL_Surface *src)
{
    if (!dst || !src)
        return;
    // Both surfaces must hold 16-bit pixels and be large enough for the copy.
    if (dst->format->BytesPerPixel != BYTES_PER_PIXEL || src->format->BytesPerPixel != BYTES_PER_PIXEL ||
        dst->w < DST_WIDTH || dst->h < DST_HEIGHT || src->w < 2 * DST_WIDTH || src->h < 2 * DST_HEIGHT)
        return;

    const bool lockDst = SDL_MUSTLOCK(dst);
    const bool lockSrc = SDL_MUSTLOCK(src);
    if (lockDst && SDL_LockSurface(dst) < 0)
        return;
    if (lockSrc && SDL_LockSurface(src) < 0) {
        if (lockDst)
            SDL_UnlockSurface(dst);
        return;
    }

    HalveFrame(static_cast<uint8_t *>(dst->pixels), dst->pitch,
               static_cast<const uint8_t *>(src->pixels), src->pitch);

    if (lockSrc)
        SDL_UnlockSurface(src);
    if (lockDst)
        SDL_UnlockSurface(dst);
}
