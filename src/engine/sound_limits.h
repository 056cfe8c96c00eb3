#pragma once
// What a sound effect or music track may be before SDL or SDL_mixer sees it.
//
// Both libraries trust what a file says about itself. The worst of it is the
// audio converter: SDL_BuildAudioCVT fills a table of 10 filters (the last
// one a null end mark) with up to 2 format filters (sign, 8 <-> 16 bits, or
// byte order), up to 2 channel filters (mono to stereo, then to 4 or 6
// channels should a device open with those) and one filter per doubling or
// halving of the rate, and never checks the table's end. So at most 5 rate
// steps are safe, and the rate range below keeps every file within 5 steps
// of the 44,100 Hz the game asks for (1,000 Hz is 5 doublings below it,
// 384,000 Hz 3 halvings above it). A device that opened at another rate is
// covered by counting the steps to its own rate as well.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/formatted_text.h"

// Effects are decoded whole into memory; tracks are streamed.
constexpr size_t MAX_EFFECT_FILE_BYTES = size_t(64) << 20;
constexpr size_t MAX_MUSIC_FILE_BYTES = size_t(256) << 20;

constexpr uint32_t MIN_SOUND_RATE = 1000;
constexpr uint32_t MAX_SOUND_RATE = 384000;
constexpr int MAX_CONVERTER_RATE_STEPS = 5;

// SDL_mixer converts an effect in one buffer whose size it computes in an
// int (bytes times the converter's growth, up to 2 x 2 x 32); a minute at
// any allowed rate stays far below that and below what memory allows. The
// game's longest effect lasts a few seconds.
constexpr uint32_t MAX_EFFECT_SECONDS = 60;

enum class SoundUse { effect, music };

// The rate steps SDL_BuildAudioCVT takes between two rates: doublings of the
// lower rate while the double stays at or below the higher one, compared in
// hundreds of Hz as SDL does.
constexpr int ConverterRateSteps(uint64_t rate, uint64_t deviceRate)
{
    if (rate / 100 == deviceRate / 100)
        return 0;
    uint64_t lo = rate < deviceRate ? rate : deviceRate;
    const uint64_t hi = rate < deviceRate ? deviceRate : rate;
    if (lo == 0)
        return MAX_CONVERTER_RATE_STEPS + 1;
    int steps = 0;
    while ((lo * 2) / 100 <= hi / 100 && steps <= MAX_CONVERTER_RATE_STEPS) {
        lo *= 2;
        steps++;
    }
    return steps;
}

// Why a sound of this kind ("WAV", "OGG") at this rate cannot be played on
// a device at deviceRate; empty when it can.
inline std::string RateRefusal(const char *kind, uint32_t rate, uint32_t deviceRate)
{
    if (rate < MIN_SOUND_RATE || rate > MAX_SOUND_RATE)
        return FormattedText("%s at %lu Hz: rates from %lu to %lu Hz", kind, static_cast<unsigned long>(rate),
                             static_cast<unsigned long>(MIN_SOUND_RATE), static_cast<unsigned long>(MAX_SOUND_RATE));
    if (ConverterRateSteps(rate, deviceRate) > MAX_CONVERTER_RATE_STEPS)
        return FormattedText("%s at %lu Hz: too far from the device's %lu Hz", kind, static_cast<unsigned long>(rate),
                             static_cast<unsigned long>(deviceRate));
    return std::string();
}

// Why a sound with this many channels cannot be played; empty when it can.
// SDL_mixer sizes and masks its buffers for mono and stereo only.
inline std::string ChannelRefusal(const char *kind, uint32_t channels)
{
    if (channels == 1 || channels == 2)
        return std::string();
    return FormattedText("%s with %lu channels: mono or stereo only", kind, static_cast<unsigned long>(channels));
}

// Why an effect of this many sample frames at this rate is too long; empty
// when it is not.
inline std::string LengthRefusal(const char *kind, uint64_t frames, uint32_t rate)
{
    if (frames <= uint64_t(MAX_EFFECT_SECONDS) * rate)
        return std::string();
    return FormattedText("%s effect over %lu seconds", kind, static_cast<unsigned long>(MAX_EFFECT_SECONDS));
}
