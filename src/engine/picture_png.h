#pragma once
// PNG pictures: the file's chunks are checked against its size, then the
// image is decoded from those bytes alone, into the surface layouts the
// image library has always given the game (so a well-formed file loads as
// it always did), without a word on the console.

#include <cstddef>
#include <cstdint>
#include <string>

#include <SDL.h>

// Whether bytes begin with the PNG signature.
bool LooksLikePng(const uint8_t *bytes, size_t size);

// The picture in bytes, or null with the reason in a few words ("truncated
// PNG", "damaged PNG: IDAT: CRC error").
SDL_Surface *ReadPngPicture(const uint8_t *bytes, size_t size, std::string &reason);
