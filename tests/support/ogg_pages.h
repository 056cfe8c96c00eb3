#pragma once
// Ogg pages for the sound tests and fuzzers. Each page carries a checksum,
// so a file edited on purpose must have its pages sealed again, or the
// loader only ever refuses a damaged page and the edit never reaches the
// Vorbis reader behind that check.

#include <cstddef>
#include <cstdint>

#include "engine/sound_ogg.h"

namespace testsupport {

constexpr size_t OGG_PAGE_HEADER = 27;
constexpr size_t OGG_SEGMENT_COUNT_AT = 26;
constexpr size_t OGG_CHECKSUM_AT = 22;
constexpr size_t OGG_CHECKSUM_BYTES = 4;

// The size of the page at `page` (header, lacing values and body), or 0
// when it does not fit in the `available` bytes from there.
inline size_t OggPageSize(const uint8_t *page, size_t available)
{
    if (available < OGG_PAGE_HEADER)
        return 0;
    const size_t segments = page[OGG_SEGMENT_COUNT_AT];
    if (available < OGG_PAGE_HEADER + segments)
        return 0;
    size_t size = OGG_PAGE_HEADER + segments;
    for (size_t s = 0; s < segments; s++)
        size += page[OGG_PAGE_HEADER + s];
    return size <= available ? size : 0;
}

// Gives the whole page of `size` bytes at `page` its right checksum.
inline void SealOggPage(uint8_t *page, size_t size)
{
    for (size_t i = 0; i < OGG_CHECKSUM_BYTES; i++)
        page[OGG_CHECKSUM_AT + i] = 0;
    const uint32_t crc = OggPageChecksum(page, size);
    for (size_t i = 0; i < OGG_CHECKSUM_BYTES; i++)
        page[OGG_CHECKSUM_AT + i] = static_cast<uint8_t>(crc >> (8 * i));
}

} // namespace testsupport
