#pragma once
// Little-endian fields of sound files, read from a byte buffer whose bounds
// the caller has already checked.

#include <cstdint>
#include <cstring>

inline uint16_t SoundLE16(const uint8_t *p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t SoundLE32(const uint8_t *p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

inline uint64_t SoundLE64(const uint8_t *p)
{
    return static_cast<uint64_t>(SoundLE32(p)) | (static_cast<uint64_t>(SoundLE32(p + 4)) << 32);
}

// Whether the four bytes at p spell tag ("RIFF", "OggS"...).
inline bool SoundTagIs(const uint8_t *p, const char *tag)
{
    return std::memcmp(p, tag, 4) == 0;
}
