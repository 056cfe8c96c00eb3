/*
 * Writes a Canvas to disk, either as PNG through libpng or as an uncompressed 24-bit BMP built in
 * memory. For PNGs that should use the fewest colours, IndexColours tries a palette of at most 256
 * entries. When that fails, the picture is written as plain RGB instead. FilePtr closes the file
 * on every return, including the one after a libpng error.
 */
#include "art/image_io.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <png.h>
#include <unordered_map>
#include <vector>

namespace {

struct FileCloser {
    void operator()(FILE *f) const
    {
        if (f)
            std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// Low byte first, as the BMP header fields need.
void PutLe16(std::vector<uint8_t> &v, uint16_t x)
{
    v.push_back(static_cast<uint8_t>(x & 0xff));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

void PutLe32(std::vector<uint8_t> &v, uint32_t x)
{
    for (int i = 0; i < 4; i++)
        v.push_back(static_cast<uint8_t>((x >> (8 * i)) & 0xff));
}

constexpr size_t MAX_PALETTE = 256;

// The picture as indices into a palette of its colours in the order they
// first appear, with the key colour (magenta) always among them: a keyed
// sprite read with a palette finds its key colour there and nowhere else.
// False when more than 256 colours are needed.
bool IndexColours(const Canvas &c, std::vector<png_color> &palette, std::vector<uint8_t> &indices)
{
    // Maps a colour packed as red, green and blue bytes to its palette index, so a colour seen
    // before reuses its index.
    std::unordered_map<uint32_t, uint8_t> index;
    auto add = [&](Rgb rgb) {
        const uint32_t packed = static_cast<uint32_t>(rgb.r) << 16 | static_cast<uint32_t>(rgb.g) << 8 | rgb.b;
        const auto found = index.find(packed);
        if (found != index.end())
            return static_cast<int>(found->second);
        // A 257th distinct colour gives -1, which ends the indexing with false.
        if (palette.size() == MAX_PALETTE)
            return -1;
        const uint8_t i = static_cast<uint8_t>(palette.size());
        index.emplace(packed, i);
        palette.push_back(png_color{rgb.r, rgb.g, rgb.b});
        return static_cast<int>(i);
    };
    indices.resize(static_cast<size_t>(c.width()) * c.height());
    const std::vector<uint8_t> &px = c.bytes();
    for (size_t i = 0; i < indices.size(); i++) {
        const int at = add(Rgb(px[3 * i], px[3 * i + 1], px[3 * i + 2]));
        if (at < 0)
            return false;
        indices[i] = static_cast<uint8_t>(at);
    }
    // Magenta is added after the pixels. If it already appeared, it is found. Otherwise it takes
    // the next slot, and a picture with 256 other colours fails here and falls back to RGB.
    return add(KEY_MAGENTA) >= 0;
}

} // namespace

bool WritePng(const std::string &path, const Canvas &c, PngColours colours)
{
    std::vector<png_color> palette;
    std::vector<uint8_t> indices;
    // The && means TrueColour skips indexing entirely and leaves the palette and indices empty.
    const bool indexed = colours == PngColours::Fewest && IndexColours(c, palette, indices);

    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // libpng reports errors by jumping back here. The function then returns false, and FilePtr
    // still closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fprintf(stderr, "datagen: libpng failed on %s\n", path.c_str());
        return false;
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 9);
    // Unfiltered rows: the game reads each row as it is stored, the
    // dearest part of decoding a filtered picture.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(c.width()), static_cast<png_uint_32>(c.height()), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed)
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    // Indexed rows hold one byte per pixel and RGB rows three, both without padding, so row y
    // starts at y times rowBytes.
    const uint8_t *rows = indexed ? indices.data() : c.bytes().data();
    const size_t rowBytes = static_cast<size_t>(c.width()) * (indexed ? 1 : 3);
    for (int y = 0; y < c.height(); y++)
        png_write_row(png, const_cast<png_bytep>(rows + static_cast<size_t>(y) * rowBytes));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool WriteBmp(const std::string &path, const Canvas &c)
{
    // BMP rows are padded to a multiple of four bytes: width 5 gives 15 pixel bytes, which round
    // up to 16.
    const uint32_t rowBytes = static_cast<uint32_t>((c.width() * 3 + 3) & ~3);
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(c.height());
    // 14 bytes of file header plus 40 of info header, so the pixel data starts at offset 54.
    const uint32_t headerBytes = 14 + 40;
    std::vector<uint8_t> out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, headerBytes + pixelBytes);
    // The two reserved 16-bit fields, written together as one zero word.
    PutLe32(out, 0);
    PutLe32(out, headerBytes);
    PutLe32(out, 40); // BITMAPINFOHEADER
    PutLe32(out, static_cast<uint32_t>(c.width()));
    PutLe32(out, static_cast<uint32_t>(c.height())); // bottom-up rows
    PutLe16(out, 1);
    PutLe16(out, 24);
    PutLe32(out, 0); // no compression
    PutLe32(out, pixelBytes);
    PutLe32(out, 2835); // 72 dpi
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    // Rows go out bottom first to match the positive height, and each pixel is written as blue,
    // green, red.
    for (int y = c.height() - 1; y >= 0; y--) {
        for (int x = 0; x < c.width(); x++) {
            const Rgb p = c.get(x, y);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        // Fills from the end of the pixel bytes up to rowBytes with zeros.
        for (uint32_t pad = static_cast<uint32_t>(c.width()) * 3; pad < rowBytes; pad++)
            out.push_back(0);
    }
    FilePtr file(std::fopen(path.c_str(), "wb"));
    // A failed open and a short write both count as failure, and after a short write the file may
    // already hold part of the picture.
    if (!file || std::fwrite(out.data(), 1, out.size(), file.get()) != out.size()) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
