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

constexpr size_t MAX_PICTURE_FILE_BYTES = size_t(64) << 20;
// The widest and tallest surface SDL will make, at any depth (it measures
// rows and rectangles in 16 bits).
constexpr uint32_t MAX_PICTURE_WIDTH = 16383;
constexpr uint32_t MAX_PICTURE_HEIGHT = 65535;
constexpr uint64_t MAX_PICTURE_PIXELS = uint64_t(4096) * 4096;

// Whether a picture of width x height stays within the limits (and has
// pixels at all).
constexpr bool PictureSizeAllowed(uint64_t width, uint64_t height)
{
    return width > 0 && height > 0 && width <= MAX_PICTURE_WIDTH && height <= MAX_PICTURE_HEIGHT &&
           width * height <= MAX_PICTURE_PIXELS;
}

// The reason given for a picture without pixels, whether its file says so
// or its decoder makes one.
constexpr const char *PICTURE_WITHOUT_PIXELS = "picture with no width or height";

// The reason given for a picture over the limits.
inline std::string PictureTooLarge(uint64_t width, uint64_t height)
{
    return FormattedText("picture too large (%llu x %llu)", static_cast<unsigned long long>(width),
                         static_cast<unsigned long long>(height));
}
