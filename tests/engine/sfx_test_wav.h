#pragma once
// Tiny sound files made on the spot for the sound tests.

#include <cstdint>
#include <string>

#include "support/process_runner.h"

namespace sfxtest {

inline void PutLE(std::string &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; i++)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An 8-bit mono PCM WAV file of a quiet square wave lasting `ms` milliseconds.
inline bool WriteWav(const std::string &path, int ms)
{
    const uint32_t rate = 22050;
    const uint32_t samples = rate * static_cast<uint32_t>(ms) / 1000;
    std::string wav = "RIFF";
    PutLE(wav, 36 + samples, 4);
    wav += "WAVEfmt ";
    PutLE(wav, 16, 4);   // format chunk size
    PutLE(wav, 1, 2);    // PCM
    PutLE(wav, 1, 2);    // mono
    PutLE(wav, rate, 4);
    PutLE(wav, rate, 4); // bytes per second
    PutLE(wav, 1, 2);    // block align
    PutLE(wav, 8, 2);    // bits per sample
    wav += "data";
    PutLE(wav, samples, 4);
    for (uint32_t i = 0; i < samples; i++)
        wav.push_back(static_cast<char>((i / 50) % 2 ? 136 : 120));
    return testsupport::WriteFile(path, wav);
}

} // namespace sfxtest
