#pragma once
// A line of text made printf's way, for the reasons the file checks give
// ("damaged BMP: 32769 bits a pixel", "8-bit WAV: 8 or 16 bits only").

#include <string>

// The text format makes of the values; the compiler checks them against it.
std::string FormattedText(const char *format, ...) __attribute__((format(printf, 1, 2)));
