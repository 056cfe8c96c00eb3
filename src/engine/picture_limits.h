#pragma once
// What a pack picture may be before it is decoded. A picture file names its
// own size, and a few bytes can name billions of pixels: the decoder would
// fill them all before the game could refuse the picture. The game's own
// pictures are at most a few thousand pixels wide; these limits leave room
// for big backgrounds and sheets and keep the worst case well under a second.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/formatted_text.h"

// The widest and tallest surface SDL will make, at any depth (it measures
// rows and rectangles in 16 bits).
constexpr uint32_t MAX_PICTURE_WIDTH = 16383;
constexpr uint32_t MAX_PICTURE_HEIGHT = 65535;
constexpr uint64_t MAX_PICTURE_PIXELS = uint64_t(4096) * 4096;

// A file may be as large as the largest uncompressed picture within the
// pixel limits: 32-bit pixels (rows of them need no padding) behind the
// largest headers a BMP has, its file header, a version 5 info header,
// three colour masks and a palette of 256 colours.
constexpr size_t DEEPEST_PIXEL_BYTES = 4;
constexpr size_t BMP_FILE_HEADER_BYTES = 14;
constexpr size_t BMP_LARGEST_INFO_BYTES = 124;  // the version 5 info header
constexpr size_t BMP_PALETTE_ENTRY_BYTES = 4;   // blue, green, red and a spare byte
constexpr size_t BMP_MASKS_BYTES = 3 * 4;
constexpr size_t BMP_LARGEST_PALETTE_BYTES = 256 * BMP_PALETTE_ENTRY_BYTES;
constexpr size_t MAX_PICTURE_FILE_BYTES = MAX_PICTURE_PIXELS * DEEPEST_PIXEL_BYTES + BMP_FILE_HEADER_BYTES +
                                          BMP_LARGEST_INFO_BYTES + BMP_MASKS_BYTES + BMP_LARGEST_PALETTE_BYTES;

// Whether a picture of width x height stays within the limits (and has
// pixels at all).
constexpr bool PictureSizeAllowed(uint64_t width, uint64_t height)
{
    return width > 0 && height > 0 && width <= MAX_PICTURE_WIDTH && height <= MAX_PICTURE_HEIGHT &&
           width * height <= MAX_PICTURE_PIXELS;
}

// Up to this depth a pixel is an index into the picture's palette.
constexpr int PALETTE_MAX_BITS = 8;

// The reason given for a picture without pixels, whether its file says so
// or its decoder makes one.
constexpr const char *PICTURE_WITHOUT_PIXELS = "picture with no width or height";

// The reason given for a picture over the limits.
inline std::string PictureTooLarge(uint64_t width, uint64_t height)
{
    return FormattedText("picture too large (%llu x %llu)", static_cast<unsigned long long>(width),
                         static_cast<unsigned long long>(height));
}
