#pragma once
// Fields of picture and sound files, read from a byte buffer whose bounds
// the caller has already checked: little-endian (RIFF, BMP, Ogg) and
// big-endian (PNG) numbers, and four-letter tags.

#include <cstdint>
#include <cstring>

inline uint16_t LittleEndian16(const uint8_t *p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t LittleEndian32(const uint8_t *p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

inline uint64_t LittleEndian64(const uint8_t *p)
{
    return static_cast<uint64_t>(LittleEndian32(p)) | (static_cast<uint64_t>(LittleEndian32(p + 4)) << 32);
}

inline uint32_t BigEndian32(const uint8_t *p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

// Whether the four bytes at p spell tag ("RIFF", "OggS", "IHDR"...).
inline bool TagIs(const uint8_t *p, const char *tag)
{
    return std::memcmp(p, tag, 4) == 0;
}
