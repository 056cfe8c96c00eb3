#pragma once
// PNG files of the kinds players' tools save, for tests of the loaders: a
// palette with or without transparent entries, grey or RGB with a tRNS
// colour, RGB with an alpha channel. The game's own data tool writes none
// of these transparency forms.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct PngColour {
    uint8_t r, g, b;
};

struct PngPicture {
    enum Kind { Palette, Grey, Rgb, Rgba };
    Kind kind = Rgb;
    int width = 0, height = 0;
    // Row by row: one index (Palette) or grey level (Grey), or 3 (Rgb) or
    // 4 (Rgba) bytes a pixel.
    std::vector<uint8_t> pixels;
    std::vector<PngColour> palette;
    // Palette: the alpha of the first entries (a tRNS chunk), none if empty.
    std::vector<uint8_t> paletteAlpha;
    // Grey and Rgb: the colour a tRNS chunk makes transparent (grey level in r).
    bool hasTransparentColour = false;
    PngColour transparentColour = {0, 0, 0};

    // The colour the file stores for pixel (x, y), transparent or not.
    PngColour StoredColour(int x, int y) const;
};

bool WritePngFile(const std::string &path, const PngPicture &picture);

} // namespace testsupport
