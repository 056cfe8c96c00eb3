// Writes the test PNG files with libpng, 8 bits a channel.

#include "support/png_files.h"

#include <cstdio>

#include <png.h>

namespace testsupport {

namespace {

// Bytes per pixel in PngPicture::pixels. Palette and Grey store one byte, an index or a grey
// level.
int ChannelsOf(PngPicture::Kind kind)
{
    switch (kind) {
    case PngPicture::Rgb: return 3;
    case PngPicture::Rgba: return 4;
    default: return 1;
    }
}

// The PNG colour type for each kind; every kind is written at 8 bits a channel.
int ColourTypeOf(PngPicture::Kind kind)
{
    switch (kind) {
    case PngPicture::Palette: return PNG_COLOR_TYPE_PALETTE;
    case PngPicture::Grey: return PNG_COLOR_TYPE_GRAY;
    case PngPicture::Rgba: return PNG_COLOR_TYPE_RGB_ALPHA;
    default: return PNG_COLOR_TYPE_RGB;
    }
}

} // namespace

PngColour PngPicture::StoredColour(int x, int y) const
{
    // Rows of width pixels are packed with no padding: pixel (2, 1) of a 4-wide Rgb picture starts
    // at (1 × 4 + 2) × 3 = 18.
    const uint8_t *p = &pixels[(static_cast<size_t>(y) * width + x) * ChannelsOf(kind)];
    switch (kind) {
    // Palette looks its index up, Grey repeats its level in all three, and Rgb and Rgba give the
    // first three bytes, so alpha is not returned.
    case Palette: return palette[p[0]];
    case Grey: return PngColour{p[0], p[0], p[0]};
    default: return PngColour{p[0], p[1], p[2]};
    }
}

bool WritePngFile(const std::string &path, const PngPicture &picture)
{
    // Returns false when the file won't open, libpng can't be set up or reports an error, or
    // closing fails; the file is closed on every path.
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by longjmp back to this setjmp.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 ColourTypeOf(picture.kind), PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);

    std::vector<png_color> palette;
    for (const PngColour &c : picture.palette)
        palette.push_back(png_color{c.r, c.g, c.b});
    // PLTE only for Palette pictures; other kinds' palette entries go unwritten.
    if (picture.kind == PngPicture::Palette)
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));

    std::vector<png_byte> alpha(picture.paletteAlpha.begin(), picture.paletteAlpha.end());
    png_color_16 key = {};
    key.red = picture.transparentColour.r;
    key.green = picture.transparentColour.g;
    key.blue = picture.transparentColour.b;
    key.gray = picture.transparentColour.r;
    // Palette alpha comes first. A colour-key tRNS is written only when that branch is not taken
    // and hasTransparentColour is set.
    if (picture.kind == PngPicture::Palette && !alpha.empty())
        png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
    else if (picture.hasTransparentColour)
        png_set_tRNS(png, info, nullptr, 0, &key);

    png_write_info(png, info);
    const size_t rowBytes = static_cast<size_t>(picture.width) * ChannelsOf(picture.kind);
    // pixels must hold height rows of rowBytes each.
    for (int y = 0; y < picture.height; y++)
        png_write_row(png, const_cast<png_bytep>(&picture.pixels[y * rowBytes]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The result of fclose counts, so a failed final flush fails the write.
    return std::fclose(file) == 0;
}

} // namespace testsupport
