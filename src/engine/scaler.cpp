// Halving the 640 x 480 drawing surface into the 320 x 240 video surface by
// plain decimation: the top-left pixel of each 2 x 2 block, no filtering.

#include "engine/gfx.h"

namespace {

constexpr int SRC_WIDTH = ARENA_WIDTH;
constexpr int DST_WIDTH = VIDEO_WIDTH;
constexpr int DST_HEIGHT = VIDEO_HEIGHT;
constexpr int BYTES_PER_PIXEL = 2;
constexpr int SRC_PITCH = SRC_WIDTH * BYTES_PER_PIXEL;
constexpr int DST_PITCH = DST_WIDTH * BYTES_PER_PIXEL;

// The halving runs every frame, so it is written for the vectoriser: the
// two buffers never overlap (restrict) and, in the common case, rows have
// fixed lengths, which lets the compiler turn each row into a few shuffles
// of 16-byte blocks (see the per-file flags in CMakeLists.txt).
inline void HalveRow(uint16_t *__restrict dst, const uint16_t *__restrict src)
{
    for (int c = 0; c < DST_WIDTH; c++)
        dst[c] = src[2 * c];
}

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
