// Writes the picture variants: PNGs through libpng into memory, BMPs byte
// by byte.

#include "support/picture_files.h"

#include <png.h>
#include <zlib.h>

#include <cstring>

namespace testsupport {

namespace {

// 13 by 7 pixels, so rows end part-way through a byte or a 4-byte word. For example, 13 one-bit
// pixels take 2 PNG bytes and one 4-byte BMP row.
constexpr int WIDTH = 13; // odd, so rows need padding in every layout
constexpr int HEIGHT = 7;
// The PNG signature that PngChunks skips before it reads the first chunk's length.
constexpr size_t SIGNATURE_SIZE = 8;

// Big-endian, as PNG chunk fields and the colour profile header store numbers; the BMP helpers
// below write little-endian.
void PutBig32(Bytes &out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

void PutLittle16(Bytes &out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void PutLittle32(Bytes &out, uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(uint8_t(v >> shift));
}

// ---- PNG ----

struct PngLayout {
    const char *name;
    int colourType;
    int bitDepth;
    bool interlaced = false;
    enum Transparency { NONE, KEY, ONE_CLEAR_ENTRY, TRANSLUCENT_ENTRIES } transparency = NONE;
    bool ancillary = false; // text, compressed text, profile, physical size
};

// Samples per pixel for each PNG colour type. Palette and grey fall to 1, so a palette pixel is a
// single index.
int Channels(int colourType)
{
    switch (colourType) {
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    default: return 1;
    }
}

// A sample for channel c of pixel (x, y) within the bit depth: every level
// is used somewhere and neighbours differ.
unsigned Sample(int x, int y, int c, int bitDepth)
{
    const unsigned levels = 1u << bitDepth;
    // For example, pixel (1, 0), channel 0 gives 37 % 16 = 5 at 4 bits and 37 at 8 bits; channel 1
    // adds 59, giving 96 at 8 bits.
    return (unsigned(x) * 37u + unsigned(y) * 101u + unsigned(c) * 59u + unsigned(x * y) * 13u) % levels;
}

// libpng's write callback. The io pointer given to png_set_write_fn is the output vector, so each
// block libpng emits is appended and the finished file builds up in memory.
void AppendToVector(png_structp png, png_bytep data, png_size_t size)
{
    Bytes *out = static_cast<Bytes *>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// AppendToVector buffers nothing, so libpng's flush request has nothing to do.
void NoFlush(png_structp)
{
}

// A colour profile with a well-formed header and no tags: enough for the
// readers to parse (and warn about).
Bytes ColourProfile()
{
    // The ICC header is 128 bytes and the empty tag table adds a 4-byte count, so the stated size
    // matches the bytes returned.
    constexpr uint32_t PROFILE_SIZE = 132;
    Bytes p;
    PutBig32(p, PROFILE_SIZE);
    PutBig32(p, 0);          // preferred module
    PutBig32(p, 0x02100000); // version 2.1
    // Device class, data colour space and connection space, filling bytes 12 to 23.
    for (const char *tag : {"mntr", "RGB ", "XYZ "})
        p.insert(p.end(), tag, tag + 4);
    p.resize(36, 0); // date
    // The profile signature sits at byte 36, straight after the 12-byte date.
    p.insert(p.end(), {'a', 'c', 's', 'p'});
    // Zeros up to byte 68, where the illuminant's three numbers start.
    p.resize(68, 0);
    PutBig32(p, 0x0000F6D6); // the white point of the profile connection space
    PutBig32(p, 0x00010000);
    PutBig32(p, 0x0000D32D);
    // Pads to the end of the 128-byte header; the tag count follows.
    p.resize(128, 0);
    PutBig32(p, 0); // no tags
    return p;
}

Bytes Compressed(const Bytes &data)
{
    // compressBound gives zlib's worst-case size; compress lowers size to what it wrote, and the
    // resize trims the vector to that.
    uLongf size = compressBound(uLong(data.size()));
    Bytes out(size);
    compress(out.data(), &size, data.data(), uLong(data.size()));
    out.resize(size);
    return out;
}

Bytes AncillaryChunks()
{
    // tEXt holds a keyword, a zero, then the uncompressed text.
    Bytes text = {'T', 'i', 't', 'l', 'e', 0};
    const char *title = "a test picture";
    text.insert(text.end(), title, title + std::strlen(title));

    // zTXt holds a keyword, a zero and the compression-method byte 0 (zlib), then the compressed
    // text.
    Bytes compressedText = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
    const char *comment = "saved by the loader tests, compressed";
    const Bytes comp = Compressed(Bytes(comment, comment + std::strlen(comment)));
    compressedText.insert(compressedText.end(), comp.begin(), comp.end());

    // iCCP holds a profile name, a zero, method 0, then the zlib-compressed profile.
    Bytes profile = {'t', 'e', 's', 't', 0, 0};
    const Bytes packed = Compressed(ColourProfile());
    profile.insert(profile.end(), packed.begin(), packed.end());

    Bytes physical;
    PutBig32(physical, 2835); // 72 dots an inch, in dots a metre
    PutBig32(physical, 2835);
    // Unit byte 1 means the two counts are per metre.
    physical.push_back(1);

    Bytes out;
    // PngChunk gives each chunk its length, type and CRC; the four are joined in order so WritePng
    // inserts them in one go.
    for (const auto &chunk : {PngChunk("tEXt", text), PngChunk("zTXt", compressedText), PngChunk("iCCP", profile),
                              PngChunk("pHYs", physical)})
        out.insert(out.end(), chunk.begin(), chunk.end());
    return out;
}

Bytes WritePng(const PngLayout &layout)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by longjmp back to here. The partial output is dropped and an empty
    // file returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return Bytes();
    }
    // Output goes into out through AppendToVector instead of to a file.
    png_set_write_fn(png, &out, AppendToVector, NoFlush);
    png_set_IHDR(png, info, WIDTH, HEIGHT, layout.bitDepth, layout.colourType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);

    const bool palette = layout.colourType == PNG_COLOR_TYPE_PALETTE;
    // One entry per index the bit depth allows: 2, 4, 16 or 256.
    const int entries = palette ? 1 << layout.bitDepth : 0;
    png_color colours[256];
    for (int i = 0; i < entries; i++)
        colours[i] = png_color{png_byte(i * 47), png_byte(255 - i * 29), png_byte(i * 83 + 5)};
    if (palette) {
        colours[entries - 1] = png_color{255, 0, 255}; // magenta, as packs key it
        png_set_PLTE(png, info, colours, entries);
    }

    png_byte alpha[256];
    png_color_16 key = {};
    const unsigned maxLevel = (1u << layout.bitDepth) - 1;
    switch (layout.transparency) {
    case PngLayout::NONE:
        break;
    // The key is pixel (1, 0)'s own samples, so that pixel and any equal to it turn clear: grey4
    // keys level 5, and rgb8 and rgb16 key (37, 96, 155). Grey types use gray; RGB types use red,
    // green and blue.
    case PngLayout::KEY:
        key.red = png_uint_16(Sample(1, 0, 0, layout.bitDepth));
        key.green = png_uint_16(Sample(1, 0, 1, layout.bitDepth));
        key.blue = png_uint_16(Sample(1, 0, 2, layout.bitDepth));
        key.gray = png_uint_16(Sample(1, 0, 0, layout.bitDepth) & maxLevel);
        png_set_tRNS(png, info, nullptr, 0, &key);
        break;
    // Every entry is opaque except entry 1.
    case PngLayout::ONE_CLEAR_ENTRY:
        for (int i = 0; i < entries; i++)
            alpha[i] = 255;
        alpha[1] = 0;
        png_set_tRNS(png, info, alpha, entries, nullptr);
        break;
    // At 4 bits, entry i gets 255 - 17i, running from 255 down to 0 at entry 15.
    case PngLayout::TRANSLUCENT_ENTRIES:
        for (int i = 0; i < entries; i++)
            alpha[i] = png_byte(255 - i * 17);
        png_set_tRNS(png, info, alpha, entries, nullptr);
        break;
    }
    // Writes the signature and the header chunks set above, before any rows.
    png_write_info(png, info);

    const int channels = Channels(layout.colourType);
    // Rows packed to whole bytes: grey1 takes 13 bits, so 2 bytes; palette8 takes 13 bytes; rgb16
    // takes 13 × 3 × 16 bits, so 78 bytes.
    const size_t rowBytes = (size_t(WIDTH) * channels * layout.bitDepth + 7) / 8;
    std::vector<Bytes> rows(HEIGHT, Bytes(rowBytes, 0));
    for (int y = 0; y < HEIGHT; y++)
        for (int x = 0; x < WIDTH; x++)
            for (int c = 0; c < channels; c++) {
                // A palette pixel is an index, kept below entries so it names a palette colour.
                const unsigned v = palette ? Sample(x, y, 0, layout.bitDepth) % unsigned(entries)
                                           : Sample(x, y, c, layout.bitDepth);
                // Bit offset of this sample in its row. For example, grey2 pixel 5 starts at bit
                // 10, in byte 1.
                const size_t bit = (size_t(x) * channels + c) * layout.bitDepth;
                if (layout.bitDepth == 16) {
                    rows[y][bit / 8] = uint8_t(v >> 8);
                    // 16-bit samples are stored high byte first. The low byte is v × 7 cut to 8
                    // bits: v = 37 gives bytes 0 and 3.
                    rows[y][bit / 8 + 1] = uint8_t(v * 7);
                } else {
                    // Smaller depths pack from the high bit down, leftmost pixel first. grey2
                    // pixel 5 lands in byte 1 shifted left by 8 - 2 - 2 = 4.
                    rows[y][bit / 8] |= uint8_t(v << (8 - layout.bitDepth - bit % 8));
                }
            }
    // png_write_image takes one pointer per row; rows outlives the call.
    std::vector<png_bytep> pointers;
    for (Bytes &row : rows)
        pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    // Once the write struct is gone, out holds the whole file, IEND included.
    png_destroy_write_struct(&png, &info);

    if (layout.ancillary) {
        const Bytes extra = AncillaryChunks();
        // The four chunks go right after IHDR, ahead of PLTE and IDAT, which is where PNG requires
        // iCCP and pHYs to be. IHDR's end comes from PngChunks.
        const size_t afterHeader = PngChunks(out).front().end;
        out.insert(out.begin() + long(afterHeader), extra.begin(), extra.end());
    }
    return out;
}

// ---- BMP ----

struct BmpLayout {
    const char *name;
    uint32_t infoSize; // 12 (OS/2), 40, 108, 124
    int bits;
    enum Encoding { PLAIN, RLE, RLE_ESCAPES, FIELDS } encoding = PLAIN;
    bool topDown = false;
};

// 'BM', the file size, 4 reserved bytes and the pixel offset make up these 14 bytes.
constexpr size_t FILE_HEADER_SIZE = 14;
constexpr uint32_t LARGEST_INFO_SIZE = 124; // version 5
// Compression codes written in the info header; 0 means none.
constexpr uint32_t BITFIELDS = 3;
constexpr uint32_t RLE8 = 1;
constexpr uint32_t RLE4 = 2;

// A palette index below 2 to the power bits: pixel (x, y)'s channel-0 sample.
uint8_t Index(int x, int y, int bits)
{
    return uint8_t(Sample(x, y, 0, bits));
}

Bytes PlainRows(const BmpLayout &layout)
{
    // Rows are padded to 4 bytes: bmp1's 13 bits take 4 bytes, and bmp24's 39 bytes take 40.
    const size_t rowBytes = (size_t(WIDTH) * layout.bits + 31) / 32 * 4;
    Bytes pixels;
    for (int r = 0; r < HEIGHT; r++) {
        // Stored row r is picture row HEIGHT-1-r unless the file is top down. y counts from the
        // top either way, so both orders hold the same picture.
        const int y = layout.topDown ? r : HEIGHT - 1 - r;
        Bytes row(rowBytes, 0);
        for (int x = 0; x < WIDTH; x++) {
            const size_t bit = size_t(x) * layout.bits;
            if (layout.bits < 8) {
                // Below 8 bits, indexes pack from the high bit down, as in the PNGs.
                row[bit / 8] |= uint8_t(Index(x, y, layout.bits) << (8 - layout.bits - bit % 8));
                continue;
            }
            // At 16, 24 and 32 bits, byte b of a pixel is its 8-bit sample for channel b.
            for (int b = 0; b < layout.bits / 8; b++)
                row[bit / 8 + b] = uint8_t(Sample(x, y, b, 8));
        }
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
}

// Runs of equal pixels and literal stretches, as paint programs encode.
Bytes RleRows(const BmpLayout &layout)
{
    Bytes out;
    for (int r = 0; r < HEIGHT; r++) {
        // Written bottom up, as the run-length layouts listed below are not top down.
        const int y = HEIGHT - 1 - r;
        if (layout.bits == 8) {
            // Columns 0 to 2 all take column 0's index here.
            out.insert(out.end(), {3, Index(0, y, 8)}); // a run of three
            out.insert(out.end(), {0, WIDTH - 3});      // then the rest as literals
            for (int x = 3; x < WIDTH; x++)
                out.push_back(Index(x, y, 8));
            // Absolute data must end on an even byte. The 10 literals at this width need no pad.
            if ((WIDTH - 3) % 2)
                out.push_back(0);
        } else {
            // At 4 bits a run repeats a pixel pair, so the 5 pixels alternate the indexes of
            // columns 0 and 1, ending on column 0's.
            const uint8_t pair = uint8_t((Index(0, y, 4) << 4) | Index(1, y, 4));
            out.insert(out.end(), {5, pair});
            out.insert(out.end(), {0, WIDTH - 5});
            // The eight literal pixels fit two to a byte, in 4 bytes, so the pad test below finds
            // an even count.
            for (int x = 5; x < WIDTH; x += 2)
                out.push_back(uint8_t((Index(x, y, 4) << 4) | (x + 1 < WIDTH ? Index(x + 1, y, 4) : 0)));
            if (((WIDTH - 5 + 1) / 2) % 2)
                out.push_back(0);
        }
        out.insert(out.end(), {0, 0}); // end of row
    }
    out.insert(out.end(), {0, 1}); // end of picture
    return out;
}

// Run-length items, pixel values taken from the row (counted from the
// bottom) and column where they are drawn.
struct RunWriter {
    // 8 or 4. At 4 bits a byte holds two pixels.
    int bits;
    Bytes out;

    // Pixel x goes in the high nibble and pixel x + 1 in the low nibble.
    uint8_t Pair(int x, int row) const
    {
        return uint8_t((Index(x, row, 4) << 4) | Index(x + 1, row, 4));
    }
    // count pixels from one byte. At 4 bits the pixels alternate between the pair's two values.
    void Run(int x, int row, int count)
    {
        out.insert(out.end(), {uint8_t(count), bits == 8 ? Index(x, row, 8) : Pair(x, row)});
    }
    // Escape 0 with a count of at least 3, then the pixels, padded to an even byte count.
    // Absolute(0, 0, 5) writes 5 bytes plus a pad at 8 bits, and 3 plus a pad at 4 bits.
    void Absolute(int x, int row, int count)
    {
        out.insert(out.end(), {0, uint8_t(count)});
        size_t bytes = 0;
        for (int i = 0; i < count; i += bits == 8 ? 1 : 2, bytes++)
            out.push_back(bits == 8 ? Index(x + i, row, 8) : Pair(x + i, row));
        if (bytes % 2)
            out.push_back(0);
    }
    // Escape 0, 2 moves right and up from the current pixel, writing nothing for the pixels it
    // skips.
    void Delta(int right, int up) { out.insert(out.end(), {0, 2, uint8_t(right), uint8_t(up)}); }
    void EndOfLine() { out.insert(out.end(), {0, 0}); }
    void EndOfPicture() { out.insert(out.end(), {0, 1}); }
};

// The other escapes paint programs write: absolute runs that need a pad
// byte, moves right and up that leave pixels and whole rows blank, and a
// last row ended by the end of picture alone.
Bytes RleEscapes(const BmpLayout &layout)
{
    RunWriter w{layout.bits, {}};
    // Row 0 is 5 absolute pixels plus a run of 8, making 13. Row 1 skips 4 and draws 3 up to
    // column 7. The move then blanks row 1's last 6 and row 2's first 9 pixels. Row 5 is full, and
    // row 6 is 1 + 7 + 5 pixels.
    w.Absolute(0, 0, 5);
    w.Run(5, 0, WIDTH - 5);
    w.EndOfLine();
    w.Delta(4, 0);
    w.Absolute(4, 1, 3);
    w.Delta(2, 1); // to column 9 of row 2
    w.Run(9, 2, WIDTH - 9);
    w.EndOfLine();
    w.Delta(0, 2); // rows 3 and 4 left blank
    w.Run(0, 5, WIDTH);
    w.EndOfLine();
    // The last row gets no end of line; EndOfPicture closes it.
    w.Run(0, 6, 1);
    w.Absolute(1, 6, 7);
    w.Run(8, 6, WIDTH - 8);
    w.EndOfPicture();
    return w.out;
}

Bytes PixelsOf(const BmpLayout &layout)
{
    switch (layout.encoding) {
    case BmpLayout::RLE: return RleRows(layout);
    case BmpLayout::RLE_ESCAPES: return RleEscapes(layout);
    // PLAIN and FIELDS share the plain rows; only the header tells them apart.
    default: return PlainRows(layout);
    }
}

bool IsRunLength(const BmpLayout &layout)
{
    return layout.encoding == BmpLayout::RLE || layout.encoding == BmpLayout::RLE_ESCAPES;
}

// The file around the pixels of a picture of width x height.
Bytes BmpAround(const BmpLayout &layout, int width, int height, const Bytes &pixels)
{
    Bytes info;
    // Up to 8 bits there is a palette of 2, 16 or 256 entries; deeper pixels have none.
    const bool palette = layout.bits <= 8;
    const int entries = palette ? 1 << layout.bits : 0;
    // BITFIELDS for FIELDS. For run-length, RLE8 at 8 bits and RLE4 for any other depth. Otherwise
    // 0, no compression.
    const uint32_t compression = layout.encoding == BmpLayout::FIELDS ? BITFIELDS
                                 : IsRunLength(layout)                 ? (layout.bits == 8 ? RLE8 : RLE4)
                                                                       : 0;
    PutLittle32(info, layout.infoSize);
    // The 12-byte OS/2 header holds width, height, planes and bits as 16-bit numbers and has no
    // compression field.
    if (layout.infoSize == 12) {
        PutLittle16(info, uint32_t(width));
        PutLittle16(info, uint32_t(height));
        PutLittle16(info, 1);
        PutLittle16(info, uint32_t(layout.bits));
    } else {
        PutLittle32(info, uint32_t(width));
        // A negative height marks rows stored top down.
        PutLittle32(info, layout.topDown ? uint32_t(-height) : uint32_t(height));
        PutLittle16(info, 1);
        PutLittle16(info, uint32_t(layout.bits));
        PutLittle32(info, compression);
        PutLittle32(info, uint32_t(pixels.size()));
        // 2835 dots a metre each way, as in the PNG pHYs chunk.
        PutLittle32(info, 2835);
        PutLittle32(info, 2835);
        PutLittle32(info, 0); // every palette entry used
        PutLittle32(info, 0);
        // Headers of 108 and 124 bytes carry the masks themselves, alpha included. The resize
        // zero-fills all that follows the colour space type.
        if (layout.infoSize > 40) {
            // Colour masks, then a colour space: what version 4 headers hold.
            for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u})
                PutLittle32(info, mask);
            // The colour space type, its four bytes in file order.
            info.insert(info.end(), {'B', 'G', 'R', 's'});
            info.resize(layout.infoSize, 0);
        }
    }
    // A 40-byte header has no mask fields, so BITFIELDS needs three masks straight after it: 5-6-5
    // at 16 bits, 8-8-8 at 32.
    if (layout.encoding == BmpLayout::FIELDS && layout.infoSize == 40) {
        const bool sixteen = layout.bits == 16;
        for (uint32_t mask : {sixteen ? 0xF800u : 0xFF0000u, sixteen ? 0x07E0u : 0xFF00u, sixteen ? 0x001Fu : 0xFFu})
            PutLittle32(info, mask);
    }
    // Entries are blue, green, red with the same formulas as WritePng's colours, without its
    // magenta. OS/2 entries are 3 bytes; the others are 4 with a zero.
    for (int i = 0; i < entries; i++) {
        info.insert(info.end(), {uint8_t(i * 83 + 5), uint8_t(255 - i * 29), uint8_t(i * 47)});
        if (layout.infoSize != 12)
            info.push_back(0);
    }

    Bytes out = {'B', 'M'};
    // Pixels start after the file header, info header, masks and palette: bmp8 gives 14 + 40 +
    // 1024 = 1078.
    const uint32_t offset = uint32_t(FILE_HEADER_SIZE + info.size());
    PutLittle32(out, uint32_t(offset + pixels.size()));
    PutLittle32(out, 0);
    PutLittle32(out, offset);
    out.insert(out.end(), info.begin(), info.end());
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

Bytes WriteBmp(const BmpLayout &layout)
{
    return BmpAround(layout, WIDTH, HEIGHT, PixelsOf(layout));
}

} // namespace

Bytes RunLengthBmp(int width, int height, int bits, const Bytes &runs)
{
    // A negative height selects top down. BmpAround gets the magnitude and writes the sign back.
    // Any bits other than 8 give RLE4.
    const BmpLayout layout = {"", 40, bits, BmpLayout::RLE, height < 0};
    return BmpAround(layout, width, height < 0 ? -height : height, runs);
}

Bytes Bmp32WithLargestHeader(int width, int height, const Bytes &pixels)
{
    // The masks sit in the version 5 header. 32 bits means no palette, and not being top down
    // keeps the rows bottom up as given.
    const BmpLayout layout = {"", LARGEST_INFO_SIZE, 32, BmpLayout::FIELDS};
    return BmpAround(layout, width, height, pixels);
}

Bytes RunLengthBmpWithPaddedRows(int width, int height, int bits)
{
    constexpr int ROW_ALIGN = 4;
    constexpr int MAX_RUN = 255;
    // Width rounded up to a multiple of 4, e.g. 5 becomes 8.
    const int padded = (width + ROW_ALIGN - 1) / ROW_ALIGN * ROW_ALIGN;
    Bytes runs;
    for (int row = 0; row < height; row++) {
        // Three pixels alike at a time, so that runs of several and the
        // padding's zeros joined to a last run of zeros both occur.
        Bytes pixels(size_t(padded), 0);
        for (int x = 0; x < width; x++)
            pixels[size_t(x)] = Index(x / 3, row, bits);
        // For width 5 at 4 bits, row 0 holds 0, 0, 0, 5, 5 and three pad zeros. That gives runs
        // (3, 0x00), (2, 0x55), (3, 0x00).
        for (size_t x = 0; x < pixels.size();) {
            size_t count = 1;
            // Runs stop at 255, the largest count a byte holds.
            while (x + count < pixels.size() && count < MAX_RUN && pixels[x + count] == pixels[x])
                count++;
            // At 4 bits both nibbles hold the pixel, so a run of any length repeats that one
            // value.
            const uint8_t value = bits == 8 ? pixels[x] : uint8_t(pixels[x] << 4 | pixels[x]);
            runs.insert(runs.end(), {uint8_t(count), value});
            x += count;
        }
        runs.insert(runs.end(), {0, 0}); // end of line, after the last row too
    }
    runs.insert(runs.end(), {0, 1});
    return RunLengthBmp(width, height, bits, runs);
}

Bytes PngChunk(const char *type, const Bytes &data)
{
    Bytes out;
    PutBig32(out, uint32_t(data.size()));
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and data, not the length.
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(type), 4);
    crc = crc32(crc, data.data(), uInt(data.size()));
    PutBig32(out, uint32_t(crc));
    return out;
}

std::vector<PngChunkPlace> PngChunks(const Bytes &png)
{
    std::vector<PngChunkPlace> chunks;
    // Each chunk has 12 bytes of length, type and CRC around its data; the walk starts after the
    // signature.
    size_t at = SIGNATURE_SIZE;
    // Stops once fewer than 12 bytes remain. A stated length that runs past the data still lists
    // the chunk, with end beyond png.size(), and ends the walk.
    while (at + 12 <= png.size()) {
        const uint32_t length = (uint32_t(png[at]) << 24) | (uint32_t(png[at + 1]) << 16) |
                                (uint32_t(png[at + 2]) << 8) | uint32_t(png[at + 3]);
        const size_t end = at + 12 + length;
        chunks.push_back({at, end, std::string(png.begin() + long(at) + 4, png.begin() + long(at) + 8)});
        at = end;
    }
    return chunks;
}

std::vector<PictureFile> WellFormedPngs()
{
    using L = PngLayout;
    // Fields left out default to not interlaced, no transparency and no ancillary chunks.
    const PngLayout layouts[] = {
        {"grey1", PNG_COLOR_TYPE_GRAY, 1},
        {"grey2", PNG_COLOR_TYPE_GRAY, 2},
        {"grey4", PNG_COLOR_TYPE_GRAY, 4},
        {"grey8", PNG_COLOR_TYPE_GRAY, 8},
        {"grey16", PNG_COLOR_TYPE_GRAY, 16},
        {"grey8_key", PNG_COLOR_TYPE_GRAY, 8, false, L::KEY},
        {"grey4_key", PNG_COLOR_TYPE_GRAY, 4, false, L::KEY},
        {"greyalpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"greyalpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"rgb8", PNG_COLOR_TYPE_RGB, 8},
        {"rgb16", PNG_COLOR_TYPE_RGB, 16},
        {"rgb8_key", PNG_COLOR_TYPE_RGB, 8, false, L::KEY},
        {"rgb16_key", PNG_COLOR_TYPE_RGB, 16, false, L::KEY},
        {"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"palette1", PNG_COLOR_TYPE_PALETTE, 1},
        {"palette2", PNG_COLOR_TYPE_PALETTE, 2},
        {"palette4", PNG_COLOR_TYPE_PALETTE, 4},
        {"palette8", PNG_COLOR_TYPE_PALETTE, 8},
        {"palette8_clear_entry", PNG_COLOR_TYPE_PALETTE, 8, false, L::ONE_CLEAR_ENTRY},
        {"palette4_translucent", PNG_COLOR_TYPE_PALETTE, 4, false, L::TRANSLUCENT_ENTRIES},
        {"grey4_interlaced", PNG_COLOR_TYPE_GRAY, 4, true},
        {"rgb16_interlaced", PNG_COLOR_TYPE_RGB, 16, true},
        {"rgba8_interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
        {"palette2_interlaced", PNG_COLOR_TYPE_PALETTE, 2, true},
        {"rgb8_chunks", PNG_COLOR_TYPE_RGB, 8, false, L::NONE, true},
        {"palette8_key_chunks", PNG_COLOR_TYPE_PALETTE, 8, false, L::ONE_CLEAR_ENTRY, true},
        {"greyalpha8_interlaced_chunks", PNG_COLOR_TYPE_GRAY_ALPHA, 8, true, L::NONE, true},
    };
    std::vector<PictureFile> files;
    for (const PngLayout &layout : layouts)
        files.push_back({std::string(layout.name) + ".png", WritePng(layout)});
    return files;
}

std::vector<PictureFile> WellFormedBmps()
{
    using L = BmpLayout;
    // Fields left out default to PLAIN, bottom up.
    const BmpLayout layouts[] = {
        {"bmp1", 40, 1},
        {"bmp4", 40, 4},
        {"bmp8", 40, 8},
        {"bmp16", 40, 16},
        {"bmp24", 40, 24},
        {"bmp32", 40, 32},
        {"bmp8_topdown", 40, 8, L::PLAIN, true},
        {"bmp24_topdown", 40, 24, L::PLAIN, true},
        {"bmp8_rle", 40, 8, L::RLE},
        {"bmp4_rle", 40, 4, L::RLE},
        {"bmp8_rle_escapes", 40, 8, L::RLE_ESCAPES},
        {"bmp4_rle_escapes", 40, 4, L::RLE_ESCAPES},
        {"bmp16_bitfields", 40, 16, L::FIELDS},
        {"bmp32_bitfields", 40, 32, L::FIELDS},
        {"bmp32_v4", 108, 32, L::FIELDS},
        {"bmp8_os2", 12, 8},
        {"bmp24_os2", 12, 24},
    };
    std::vector<PictureFile> files;
    for (const BmpLayout &layout : layouts)
        files.push_back({std::string(layout.name) + ".bmp", WriteBmp(layout)});
    return files;
}

} // namespace testsupport
