#include "engine/picture_bmp.h"

#include <SDL_image.h>

#include <cstdlib>

#include "engine/file_fields.h"
#include "engine/formatted_text.h"
#include "engine/picture_bmp_rle.h"
#include "engine/picture_limits.h"

namespace {

constexpr size_t FILE_HEADER_SIZE = BMP_FILE_HEADER_BYTES;
constexpr size_t PIXEL_OFFSET_AT = 10;
constexpr size_t INFO_SIZE_BYTES = 4;

// The info header sizes in use: the old OS/2 core header with 16-bit sizes
// and 3-byte palette entries, and the Windows headers from version 3 on.
constexpr uint32_t CORE_HEADER_SIZE = 12;
constexpr uint32_t INFO_HEADER_SIZES[] = {40, 52, 56, 64, 108, BMP_LARGEST_INFO_BYTES};
constexpr size_t CORE_PALETTE_ENTRY = 3;

// Where the fields lie in the info header: 16-bit in the core header,
// 32-bit (the bit count 16-bit) in the others.
constexpr size_t CORE_WIDTH_AT = 4, CORE_HEIGHT_AT = 6, CORE_BITS_AT = 10;
constexpr size_t WIDTH_AT = 4, HEIGHT_AT = 8, BITS_AT = 14, COMPRESSION_AT = 16, COLOURS_USED_AT = 32;
// Pixel rows are padded to whole 32-bit words.
constexpr uint64_t ROW_ALIGN_BITS = 32;
constexpr uint64_t ROW_ALIGN_BYTES = 4;

enum Compression : uint32_t { PLAIN = 0, RLE8 = 1, RLE4 = 2, BITFIELDS = 3 };

bool IsInfoHeaderSize(uint32_t size)
{
    for (uint32_t known : INFO_HEADER_SIZES)
        if (size == known)
            return true;
    return size == CORE_HEADER_SIZE;
}

bool IsBitCount(uint32_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool CompressionFits(uint32_t compression, uint32_t bits)
{
    switch (compression) {
    case PLAIN:
        return true;
    case RLE8:
        return bits == 8;
    case RLE4:
        return bits == 4;
    case BITFIELDS:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

struct BmpHeader {
    uint32_t pixelOffset = 0;
    uint32_t infoSize = 0;
    int64_t width = 0;
    int64_t height = 0; // negative: rows stored top down
    uint32_t bits = 0;
    uint32_t compression = PLAIN;
    uint32_t coloursUsed = 0;
};

BmpHeader ReadHeader(const uint8_t *bytes)
{
    BmpHeader h;
    h.pixelOffset = LittleEndian32(bytes + PIXEL_OFFSET_AT);
    const uint8_t *info = bytes + FILE_HEADER_SIZE;
    h.infoSize = LittleEndian32(info);
    if (h.infoSize == CORE_HEADER_SIZE) {
        h.width = LittleEndian16(info + CORE_WIDTH_AT);
        h.height = LittleEndian16(info + CORE_HEIGHT_AT);
        h.bits = LittleEndian16(info + CORE_BITS_AT);
        return h;
    }
    h.width = int32_t(LittleEndian32(info + WIDTH_AT));
    h.height = int32_t(LittleEndian32(info + HEIGHT_AT));
    h.bits = LittleEndian16(info + BITS_AT);
    h.compression = LittleEndian32(info + COMPRESSION_AT);
    h.coloursUsed = LittleEndian32(info + COLOURS_USED_AT);
    return h;
}

bool IsRunLength(uint32_t compression)
{
    return compression == RLE8 || compression == RLE4;
}

// Empty when everything the decoder reads lies inside the file and the
// picture is one it can make; else why not.
std::string CheckStructure(const uint8_t *bytes, size_t size)
{
    if (size < FILE_HEADER_SIZE + INFO_SIZE_BYTES)
        return "truncated BMP";
    const uint32_t infoSize = LittleEndian32(bytes + FILE_HEADER_SIZE);
    if (!IsInfoHeaderSize(infoSize))
        return FormattedText("damaged BMP: a header of %lu bytes", static_cast<unsigned long>(infoSize));
    if (size < FILE_HEADER_SIZE + infoSize)
        return "truncated BMP";
    const BmpHeader h = ReadHeader(bytes);
    if (h.width < 0)
        return "damaged BMP: a negative width";
    const uint64_t width = uint64_t(h.width);
    const uint64_t height = uint64_t(std::llabs(h.height));
    if (width == 0 || height == 0)
        return PICTURE_WITHOUT_PIXELS;
    if (!PictureSizeAllowed(width, height))
        return PictureTooLarge(width, height);
    if (!IsBitCount(h.bits))
        return FormattedText("damaged BMP: %lu bits a pixel", static_cast<unsigned long>(h.bits));
    if (!CompressionFits(h.compression, h.bits))
        return "unsupported BMP compression";
    // Run-length pixels are defined bottom up only, and the decoder reads
    // them bottom up whatever the header says: the picture would come out
    // upside down.
    if (IsRunLength(h.compression) && h.height < 0)
        return "damaged BMP: run-length pixels stored top down";

    uint64_t paletteEnd = FILE_HEADER_SIZE + infoSize;
    if (h.bits <= PALETTE_MAX_BITS) {
        const uint64_t capacity = uint64_t(1) << h.bits;
        if (h.coloursUsed > capacity)
            return FormattedText("damaged BMP: %lu palette colours", static_cast<unsigned long>(h.coloursUsed));
        const uint64_t colours = h.coloursUsed ? h.coloursUsed : capacity;
        paletteEnd += colours * (infoSize == CORE_HEADER_SIZE ? CORE_PALETTE_ENTRY : BMP_PALETTE_ENTRY_BYTES);
        if (paletteEnd > size)
            return "truncated BMP";
    }
    if (h.pixelOffset >= size)
        return "truncated BMP: the pixels lie past the end";
    if (h.compression == PLAIN || h.compression == BITFIELDS) {
        const uint64_t rowBytes = (width * h.bits + ROW_ALIGN_BITS - 1) / ROW_ALIGN_BITS * ROW_ALIGN_BYTES;
        if (h.pixelOffset + rowBytes * height > size)
            return "truncated BMP";
    }
    if (IsRunLength(h.compression)) {
        const RunLengthPicture picture = {width, height, h.compression == RLE4};
        return CheckRunLengths(bytes + h.pixelOffset, size - h.pixelOffset, picture);
    }
    return std::string();
}

} // namespace

bool LooksLikeBmp(const uint8_t *bytes, size_t size)
{
    return size >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

SDL_Surface *ReadBmpPicture(const uint8_t *bytes, size_t size, std::string &reason)
{
    if (!LooksLikeBmp(bytes, size)) {
        reason = "not a BMP picture";
        return nullptr;
    }
    reason = CheckStructure(bytes, size);
    if (!reason.empty())
        return nullptr;
    // The whole file, as the image library reads it: its decoder stops at
    // the end mark, and it fills the palette of a picture of 8 bits or
    // fewer up to 256 colours from the bytes that follow the named ones.
    SDL_RWops *source = SDL_RWFromConstMem(bytes, int(size));
    SDL_Surface *picture = source ? IMG_LoadBMP_RW(source) : nullptr;
    if (source)
        SDL_RWclose(source);
    if (!picture)
        reason = std::string("damaged BMP: ") + IMG_GetError();
    return picture;
}
