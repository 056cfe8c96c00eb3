#pragma once
// Writers for the two image formats the game reads: 24-bit RGB PNG without
// alpha (libpng, no time stamp, so the bytes only depend on the pixels) and
// 24-bit uncompressed BMP (skins and the palette, whose bytes the recolouring
// compares directly).

#include <string>

#include "art/canvas.h"

bool WritePng(const std::string &path, const Canvas &c);
bool WriteBmp(const std::string &path, const Canvas &c);
