#include "engine/picture_png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/file_fields.h"
#include "engine/picture_limits.h"

namespace {

constexpr uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t CHUNK_OVERHEAD = 12; // length, type and CRC around the data
constexpr size_t CHUNK_TYPE_AT = 4;
constexpr size_t CHUNK_DATA_AT = 8;
constexpr uint32_t MAX_CHUNK_LENGTH = 0x7FFFFFFF;
constexpr uint32_t HEADER_LENGTH = 13;
constexpr int GREY_LEVELS = 256;
constexpr int RGBA_CHANNELS = 4;
constexpr size_t MESSAGE_SIZE = 160;

bool ChunkIs(const uint8_t *chunk, const char *type)
{
    return TagIs(chunk + CHUNK_TYPE_AT, type);
}

// The size of the picture's chunks from the signature to the end of IEND,
// each one inside the file, with the picture's size from its header; 0
// with the reason when they are not. libpng itself would read on past the
// end of a cut file, and the image library handed it the same bytes again
// and again, warning about each, for ever.
size_t CheckChunks(const uint8_t *bytes, size_t size, uint32_t &width, uint32_t &height, std::string &reason)
{
    size_t at = sizeof(PNG_SIGNATURE);
    bool sawImageData = false;
    for (bool first = true;; first = false) {
        if (size - at < CHUNK_OVERHEAD) {
            reason = "truncated PNG";
            return 0;
        }
        const uint8_t *chunk = bytes + at;
        const uint32_t length = BigEndian32(chunk);
        if (length > MAX_CHUNK_LENGTH) {
            reason = "damaged PNG: a chunk length out of range";
            return 0;
        }
        if (length > size - at - CHUNK_OVERHEAD) {
            reason = "truncated PNG";
            return 0;
        }
        if (first) {
            if (!ChunkIs(chunk, "IHDR") || length != HEADER_LENGTH) {
                reason = "damaged PNG: no header";
                return 0;
            }
            width = BigEndian32(chunk + CHUNK_DATA_AT);
            height = BigEndian32(chunk + CHUNK_DATA_AT + 4);
        }
        sawImageData = sawImageData || ChunkIs(chunk, "IDAT");
        at += CHUNK_OVERHEAD + length;
        if (ChunkIs(chunk, "IEND"))
            break;
    }
    if (!sawImageData) {
        reason = "damaged PNG: no image data";
        return 0;
    }
    return at;
}

// libpng reads through this from the checked bytes; a read past them is a
// decoding error, never a short read.
struct MemoryReader {
    const uint8_t *bytes;
    size_t size;
    size_t at;
    char message[MESSAGE_SIZE];
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    MemoryReader *reader = static_cast<MemoryReader *>(png_get_io_ptr(png));
    if (count > reader->size - reader->at)
        png_error(png, "read past the end of the file");
    std::memcpy(out, reader->bytes + reader->at, count);
    reader->at += count;
}

void KeepError(png_structp png, png_const_charp message)
{
    MemoryReader *reader = static_cast<MemoryReader *>(png_get_error_ptr(png));
    std::snprintf(reader->message, sizeof(reader->message), "%s", message);
    png_longjmp(png, 1);
}

// What libpng warns about (a bad CRC in a text chunk, an odd colour
// profile) does not stop the picture, and a line for each would flood the
// console.
void IgnoreWarning(png_structp, png_const_charp)
{
}

// The layout the image library gives a PNG: 8 bits a channel; palettes and
// grey as 8-bit palette pictures; RGB(A) bytes in file order.
void MasksFor(int colourType, int channels, Uint32 &r, Uint32 &g, Uint32 &b, Uint32 &a)
{
    r = g = b = a = 0;
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        return;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    r = 0x000000FF;
    g = 0x0000FF00;
    b = 0x00FF0000;
    a = channels == RGBA_CHANNELS ? 0xFF000000 : 0;
#else
    const int shift = channels == RGBA_CHANNELS ? 0 : 8;
    r = 0xFF000000 >> shift;
    g = 0x00FF0000 >> shift;
    b = 0x0000FF00 >> shift;
    a = 0x000000FF >> shift;
#endif
}

// A palette with exactly one fully transparent entry and every other one
// opaque becomes a colour key; any other transparency becomes an alpha
// channel. -1: no key.
int PaletteKey(png_structp png, png_infop info)
{
    png_bytep alpha = nullptr;
    int count = 0;
    png_color_16p colour = nullptr;
    png_get_tRNS(png, info, &alpha, &count, &colour);
    constexpr png_byte OPAQUE = 255;
    int key = -1;
    for (int i = 0; i < count; i++) {
        const bool firstTransparent = alpha[i] == 0 && key < 0;
        if (!firstTransparent && alpha[i] != OPAQUE) {
            png_set_expand(png);
            return -1;
        }
        if (firstTransparent)
            key = i;
    }
    return key;
}

void TakePalette(png_structp png, png_infop info, int colourType, SDL_Surface *surface)
{
    SDL_Palette *palette = surface->format->palette;
    if (!palette)
        return;
    if (colourType == PNG_COLOR_TYPE_GRAY) {
        palette->ncolors = GREY_LEVELS;
        for (int i = 0; i < GREY_LEVELS; i++)
            palette->colors[i].r = palette->colors[i].g = palette->colors[i].b = Uint8(i);
        return;
    }
    png_colorp entries = nullptr;
    int count = 0;
    if (!png_get_PLTE(png, info, &entries, &count) || count <= 0)
        return;
    palette->ncolors = count;
    for (int i = 0; i < count; i++) {
        palette->colors[i].r = entries[i].red;
        palette->colors[i].g = entries[i].green;
        palette->colors[i].b = entries[i].blue;
    }
}

// Nothing with a destructor lives in this frame: libpng leaves it by
// longjmp on an error.
SDL_Surface *Decode(MemoryReader &reader, std::string &reason)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, KeepError, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(png ? &png : nullptr, nullptr, nullptr);
        reason = "out of memory";
        return nullptr;
    }
    SDL_Surface *volatile surface = nullptr;
    png_bytep *volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        delete[] rows;
        SDL_FreeSurface(surface);
        reason = std::string("damaged PNG: ") + reader.message;
        return nullptr;
    }
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_read_info(png, info);
    const int fileColourType = png_get_color_type(png, info);

    png_set_strip_16(png);
    png_set_packing(png);
    int key = -1;
    Uint8 keyR = 0, keyG = 0, keyB = 0;
    // Grey stays a grey palette picture, with or without a tRNS level: no
    // loader keeps a file's transparency, and the image library turned such
    // a file into pixel pairs under masks no format has.
    if (fileColourType == PNG_COLOR_TYPE_GRAY)
        png_set_expand_gray_1_2_4_to_8(png);
    else if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        if (fileColourType == PNG_COLOR_TYPE_PALETTE) {
            key = PaletteKey(png, info);
        } else {
            png_bytep alpha = nullptr;
            int count = 0;
            png_color_16p colour = nullptr;
            png_get_tRNS(png, info, &alpha, &count, &colour);
            if (colour) {
                key = 0;
                keyR = Uint8(colour->red);
                keyG = Uint8(colour->green);
                keyB = Uint8(colour->blue);
            }
        }
    }
    if (fileColourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colourType = png_get_color_type(png, info);
    const int channels = png_get_channels(png, info);
    Uint32 r, g, b, a;
    MasksFor(colourType, channels, r, g, b, a);
    surface = SDL_CreateRGBSurface(SDL_SWSURFACE, int(width), int(height), png_get_bit_depth(png, info) * channels,
                                   r, g, b, a);
    if (!surface)
        png_error(png, "out of memory");
    if (key >= 0)
        SDL_SetColorKey(surface, SDL_SRCCOLORKEY,
                        colourType == PNG_COLOR_TYPE_PALETTE ? Uint32(key)
                                                             : SDL_MapRGB(surface->format, keyR, keyG, keyB));
    rows = new png_bytep[height];
    for (png_uint_32 y = 0; y < height; y++)
        rows[y] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
    png_read_image(png, rows);
    TakePalette(png, info, fileColourType, surface);

    png_destroy_read_struct(&png, &info, nullptr);
    delete[] rows;
    return surface;
}

} // namespace

bool LooksLikePng(const uint8_t *bytes, size_t size)
{
    return size >= sizeof(PNG_SIGNATURE) && std::memcmp(bytes, PNG_SIGNATURE, sizeof(PNG_SIGNATURE)) == 0;
}

SDL_Surface *ReadPngPicture(const uint8_t *bytes, size_t size, std::string &reason)
{
    if (!LooksLikePng(bytes, size)) {
        reason = "not a PNG picture";
        return nullptr;
    }
    uint32_t width = 0, height = 0;
    const size_t end = CheckChunks(bytes, size, width, height, reason);
    if (end == 0)
        return nullptr;
    if (width == 0 || height == 0) {
        reason = PICTURE_WITHOUT_PIXELS;
        return nullptr;
    }
    if (!PictureSizeAllowed(width, height)) {
        reason = PictureTooLarge(width, height);
        return nullptr;
    }
    MemoryReader reader = {bytes, end, 0, {}};
    return Decode(reader, reason);
}
