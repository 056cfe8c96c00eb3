#pragma once
// Reading a picture file into a surface, in the colours the file stores.

#include <string>

#include <SDL.h>

// IMG_Load, except for a grey PNG with a tRNS level: SDL_image hands that
// back as 16-bit pixels of grey and alpha under masks no 16-bit format has,
// which would show as reds and greens. It comes back as the 8-bit grey
// picture it is, without a key (no loader keeps a file's transparency).
// Null when the file cannot be read, with the error in SDL_GetError.
SDL_Surface *LoadImageFile(const std::string &path);
