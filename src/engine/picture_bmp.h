#pragma once
// BMP pictures: the headers, the palette and the pixel rows (or runs) are
// checked against the file's size and the picture before the image
// library's BMP decoder, the one the game has always used, decodes the
// checked bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include <SDL.h>

// Whether bytes begin as a BMP file does ("BM").
bool LooksLikeBmp(const uint8_t *bytes, size_t size);

// The picture in bytes, or null with the reason in a few words ("truncated
// BMP", "damaged BMP: 32769 bits a pixel").
SDL_Surface *ReadBmpPicture(const uint8_t *bytes, size_t size, std::string &reason);
