#pragma once
// Picture files of every layout a paint program may save, as bytes: PNGs of
// each colour type and bit depth, interlaced, with transparency and with the
// ancillary chunks tools write (text, compressed text, colour profile,
// physical size); BMPs of every bit depth, run-length encoded, top down and
// with the old OS/2 header. The loader tests compare how each loads, and
// the same files seed the picture fuzzers. Also the pieces the damaged-file
// tests cut them at.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<uint8_t>;

struct PictureFile {
    std::string name; // a file name saying what it holds, e.g. "rgb16_interlaced.png"
    Bytes bytes;
};

// PNG files of every colour type and depth, each small and of odd size.
std::vector<PictureFile> WellFormedPngs();
// BMP files of every bit depth and encoding the game's image reader takes.
std::vector<PictureFile> WellFormedBmps();
// A run-length encoded BMP (bits 8 or 4) of width x height, top down when
// height is negative, around the given run-length data.
Bytes RunLengthBmp(int width, int height, int bits, const Bytes &runs);
// A 32-bit BMP with colour masks in the largest info header (version 5),
// around the pixel rows given bottom up.
Bytes Bmp32WithLargestHeader(int width, int height, const Bytes &pixels);
// A run-length BMP whose rows are encoded as ImageMagick encodes them: each
// row's pixels and then zeros up to a whole 32-bit word of pixels, all in
// runs, so that the last run of a row reaches past the picture's width
// whenever the width is not a multiple of 4.
Bytes RunLengthBmpWithPaddedRows(int width, int height, int bits);

// A PNG chunk as it stands in a file: length, type, data, CRC.
Bytes PngChunk(const char *type, const Bytes &data);
// Where each chunk of a PNG starts (after the signature), with its type.
struct PngChunkPlace {
    size_t at;
    size_t end; // one past its CRC
    std::string type;
};
std::vector<PngChunkPlace> PngChunks(const Bytes &png);

// The bytes as a string, for WriteFile (process_runner.h).
inline std::string AsString(const Bytes &bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace testsupport
