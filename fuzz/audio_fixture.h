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
#include "fuzz_support.h"
#include "support/ogg_pages.h"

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

// Gives every whole page at the start of the input its right checksum, so
// the fuzzer's changes inside a page reach the Vorbis reader.
inline void SealOggPages(std::vector<uint8_t> &bytes)
{
    size_t pos = 0;
    while (bytes.size() - pos >= testsupport::OGG_PAGE_HEADER &&
           std::string(bytes.begin() + long(pos), bytes.begin() + long(pos) + 4) == "OggS") {
        const size_t size = testsupport::OggPageSize(bytes.data() + pos, bytes.size() - pos);
        if (size == 0)
            return;
        testsupport::SealOggPage(bytes.data() + pos, size);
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
