#include "engine/picture_bmp_rle.h"

namespace {

// The data is two-byte items: a run (a pixel count, then the index to draw,
// or for 4 bits the two to alternate) or, after a zero count, an escape.
constexpr size_t ITEM_BYTES = 2;
constexpr uint8_t ESCAPE = 0;
constexpr uint8_t END_OF_LINE = 0;
constexpr uint8_t END_OF_PICTURE = 1;
constexpr uint8_t DELTA = 2; // then how far right and how far up
constexpr size_t DELTA_BYTES = 2;
// Any other escape is an absolute run of that many pixels given one by one,
// padded to a whole 16-bit word.
constexpr size_t ABSOLUTE_ALIGN = 2;
constexpr size_t FOUR_BIT_PIXELS_A_BYTE = 2;
// The decoder makes one byte a pixel of 4-bit pictures too, and its
// surfaces pad each row to whole 32-bit words. Paint programs fill that
// padding with runs (ImageMagick encodes each row padded with pixels), and
// the decoder draws them there, out of sight.
constexpr uint64_t ROW_ALIGN_PIXELS = 4;

const char *const NO_END = "truncated BMP: run-length data without its end mark";
const char *const PAST_ROW = "damaged BMP: a run past the end of a row";
const char *const PAST_LAST_ROW = "damaged BMP: a run past the last row";
const char *const MOVE_PAST = "damaged BMP: a move past the edge of the picture";

// The picture as the decoder stores it: its width counts each row's padding.
RunLengthPicture Stored(const RunLengthPicture &picture)
{
    RunLengthPicture stored = picture;
    stored.width = (picture.width + ROW_ALIGN_PIXELS - 1) / ROW_ALIGN_PIXELS * ROW_ALIGN_PIXELS;
    return stored;
}

// Where the next pixel goes. It may stand just past a row's padding or just
// above the last row, where nothing more can be drawn, but no further: the
// decoder steps its row pointer along, inside its surface or not, and a
// pixel past a row's padding lands in the row below.
struct Position {
    uint64_t x = 0;
    uint64_t row = 0;
};

const char *Draw(Position &at, uint64_t pixels, const RunLengthPicture &stored)
{
    if (at.row >= stored.height)
        return PAST_LAST_ROW;
    if (pixels > stored.width - at.x)
        return PAST_ROW;
    at.x += pixels;
    return nullptr;
}

const char *Move(Position &at, uint64_t right, uint64_t up, const RunLengthPicture &stored)
{
    at.x += right;
    at.row += up;
    return at.x > stored.width || at.row > stored.height ? MOVE_PAST : nullptr;
}

} // namespace

std::string CheckRunLengths(const uint8_t *data, size_t size, const RunLengthPicture &picture)
{
    // Every step is a few sums however long its run: the walk costs the
    // file's bytes, never its pixels.
    const RunLengthPicture stored = Stored(picture);
    Position at;
    size_t next = 0;
    const char *refusal = nullptr;
    while (!refusal) {
        if (size - next < ITEM_BYTES)
            return NO_END;
        const uint8_t count = data[next];
        const uint8_t code = data[next + 1];
        next += ITEM_BYTES;
        if (count != ESCAPE) {
            refusal = Draw(at, count, stored);
            continue;
        }
        switch (code) {
        case END_OF_LINE:
            at.x = 0;
            refusal = Move(at, 0, 1, stored);
            break;
        case END_OF_PICTURE:
            return std::string();
        case DELTA:
            if (size - next < DELTA_BYTES)
                return NO_END;
            refusal = Move(at, data[next], data[next + 1], stored);
            next += DELTA_BYTES;
            break;
        default: {
            const size_t bytes = stored.fourBits ? (code + 1) / FOUR_BIT_PIXELS_A_BYTE : code;
            const size_t padded = (bytes + ABSOLUTE_ALIGN - 1) / ABSOLUTE_ALIGN * ABSOLUTE_ALIGN;
            if (size - next < padded)
                return NO_END;
            refusal = Draw(at, code, stored);
            next += padded;
        }
        }
    }
    return refusal;
}
