#pragma once
// The audio device the sound fuzzers play on. SDL's disk driver writing to
// /dev/null without a delay mixes as fast as it can, so a loaded effect or
// track is really mixed (and a track decoded) while its input is the
// current one, instead of once every 46 ms as on the dummy driver.

#include <atomic>
#include <cstdlib>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/sfx.h"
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
