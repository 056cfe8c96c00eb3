#pragma once
// Writers for the two image formats the game reads: PNG without alpha
// (libpng, no time stamp, so the bytes only depend on the pixels) and 24-bit
// uncompressed BMP (skins and the palette, whose bytes the recolouring
// compares directly).

#include <string>

#include "art/canvas.h"

// How a PNG stores its colours. Fewest: a picture of at most 256 colours
// (the key colour, magenta, counted in) is written with a palette of 8-bit
// indices, which the game decodes and converts to the display's format far
// faster than 24-bit pixels; any other picture as 24-bit RGB. TrueColour:
// always 24-bit RGB (the fonts, which the game keeps in their own format).
// Either way the rows are stored unfiltered, and the pixels are the canvas's.
enum class PngColours { Fewest, TrueColour };

bool WritePng(const std::string &path, const Canvas &c, PngColours colours = PngColours::Fewest);
bool WriteBmp(const std::string &path, const Canvas &c);
