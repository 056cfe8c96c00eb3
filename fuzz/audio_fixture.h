#pragma once
// The audio device the sound fuzzers play on. SDL's disk driver writing to
// /dev/null without a delay mixes as fast as it can, so a loaded effect or
// track is really mixed (and a track decoded) while its input is the
// current one, instead of once every 46 ms as on the dummy driver.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/sfx.h"
#include "engine/sound_ogg.h"
#include "fuzz_support.h"

namespace fuzz {

inline std::atomic<int> &MixesDone()
{
    static std::atomic<int> mixes{0};
    return mixes;
}

// SDL_mixer's hook after each mixed buffer, on the audio thread.
inline void CountMix(void *, Uint8 *, int)
{
    MixesDone()++;
}

inline void StartAudio()
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    sfx_init();
    Check(sfx_isopen(), "audio device open");
    Mix_SetPostMix(CountMix, nullptr);
}

// Ogg pages carry a checksum, so nearly every change the fuzzer makes
// inside one would only ever meet the loader's refusal of a damaged page.
// Giving each whole page its right checksum lets the changes reach the
// Vorbis reader behind the check.
inline void SealOggPages(std::vector<uint8_t> &bytes)
{
    constexpr size_t HEADER = 27;
    constexpr size_t SEGMENTS = 26;
    constexpr size_t CHECKSUM = 22;
    size_t pos = 0;
    while (bytes.size() - pos >= HEADER && std::string(bytes.begin() + pos, bytes.begin() + pos + 4) == "OggS") {
        const size_t segments = bytes[pos + SEGMENTS];
        if (bytes.size() - pos < HEADER + segments)
            return;
        size_t size = HEADER + segments;
        for (size_t s = 0; s < segments; s++)
            size += bytes[pos + HEADER + s];
        if (bytes.size() - pos < size)
            return;
        for (size_t i = 0; i < 4; i++)
            bytes[pos + CHECKSUM + i] = 0;
        const uint32_t crc = OggPageChecksum(bytes.data() + pos, size);
        for (size_t i = 0; i < 4; i++)
            bytes[pos + CHECKSUM + i] = static_cast<uint8_t>(crc >> (8 * i));
        pos += size;
    }
}

// Writes the input as the file the loader reads, Ogg pages sealed.
inline std::string SoundInputFile(const std::string &name, const uint8_t *data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    SealOggPages(bytes);
    return InputFile(name, bytes.data(), bytes.size());
}

// Lets the audio thread mix a few buffers of whatever plays now.
inline void MixAFewBuffers()
{
    constexpr int BUFFERS = 3;
    constexpr int MAX_WAIT_MS = 2000;
    const int target = MixesDone() + BUFFERS;
    for (int waited = 0; MixesDone() < target && waited < MAX_WAIT_MS; waited++)
        SDL_Delay(1);
}

} // namespace fuzz
