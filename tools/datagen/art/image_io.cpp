#include "art/image_io.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <png.h>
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

} // namespace

bool WritePng(const std::string &path, const Canvas &c)
{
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
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fprintf(stderr, "datagen: libpng failed on %s\n", path.c_str());
        return false;
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(c.width()), static_cast<png_uint_32>(c.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::vector<uint8_t> &px = c.bytes();
    for (int y = 0; y < c.height(); y++)
        png_write_row(png, const_cast<png_bytep>(px.data() + static_cast<size_t>(y) * c.width() * 3));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool WriteBmp(const std::string &path, const Canvas &c)
{
    const uint32_t rowBytes = static_cast<uint32_t>((c.width() * 3 + 3) & ~3);
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(c.height());
    const uint32_t headerBytes = 14 + 40;
    std::vector<uint8_t> out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, headerBytes + pixelBytes);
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
    for (int y = c.height() - 1; y >= 0; y--) {
        for (int x = 0; x < c.width(); x++) {
            const Rgb p = c.get(x, y);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        for (uint32_t pad = static_cast<uint32_t>(c.width()) * 3; pad < rowBytes; pad++)
            out.push_back(0);
    }
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file || std::fwrite(out.data(), 1, out.size(), file.get()) != out.size()) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
