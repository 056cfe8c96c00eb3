#pragma once
// Team-coloured pictures read in one byte order. The team palette and the
// skin sheets are compared and copied as stored bytes, so a sheet saved as
// PNG (red first in memory) must meet a palette saved as BMP (blue first)
// in the same order, or its team colours come out wrong.

#include <string>

#include <SDL.h>

// As LoadImageFile, but a 24-bit picture comes back with its pixels in a
// 24-bit BMP's byte order, whatever its file. Pictures of other depths come
// back as they are.
SDL_Surface *LoadImageFileInBmpByteOrder(const std::string &path);
