#pragma once
// Frame arithmetic shared by the effects. A sprite without an image (or no
// sprite at all) measures 0 x 0, and frame counts from callers may be 0, so
// nothing here divides by zero.

#include <cstdint>

#include "engine/gfx_sprite.h"

namespace eyecandy_sheet {

inline int16_t Width(const gfxSprite *sprite)
{
    return sprite ? static_cast<int16_t>(sprite->getWidth()) : 0;
}

inline int16_t Height(const gfxSprite *sprite)
{
    return sprite ? static_cast<int16_t>(sprite->getHeight()) : 0;
}

// Width of one of `count` frames that fill `sheetWidth`. A count below 1
// counts as one frame; a sheet narrower than its frame count still steps by
// one pixel so that a strip measured against the sheet width comes to an end.
inline int16_t FrameWidth(int16_t sheetWidth, int16_t count)
{
    if (count < 1)
        count = 1;
    int16_t w = static_cast<int16_t>(sheetWidth / count);
    if (w == 0 && sheetWidth > 0)
        w = 1;
    return w;
}

// Float positions become whole pixels by truncation toward zero.
inline int16_t Pixel(float v)
{
    return static_cast<int16_t>(v);
}

}  // namespace eyecandy_sheet
