// The generated sound pack: all 43 effects under their exact names, as
// 16-bit PCM WAV files the mixer loads, with lengths that fit their use,
// and the preview strip next to the data.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "content/loaders.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "support/process_runner.h"

using testsupport::ReadFile;

namespace {

// Ends with a separator, so effect names are appended directly.
const std::string PACK = "data/sfx/packs/Classic/";

// Valid is set only when both a fmt chunk and a data chunk were found. Problem names the first
// check that failed.
struct WavInfo {
    bool valid = false;
    std::string problem;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    uint32_t dataBytes = 0;
    // Divides the data size by the bytes per second. For example, 22050 Hz mono 16-bit is 44100
    // bytes per second, so 22050 data bytes give 0.5 s. The result is 0 when any factor is zero,
    // which avoids a division by zero.
    double seconds() const { return rate && channels && bits ? double(dataBytes) / (rate * channels * bits / 8) : 0; }
};

// Little-endian read of four bytes; the caller must keep at + 4 within the string.
uint32_t U32(const std::string &b, size_t at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(const std::string &b, size_t at)
{
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// Walks the RIFF chunks; every size must stay inside the file.
WavInfo ReadWavInfo(const std::string &path)
{
    WavInfo info;
    const std::string b = ReadFile(path);
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        info.problem = "not a RIFF/WAVE file";
        return info;
    }
    // The RIFF size counts every byte after the first eight, so it must equal the file size minus
    // 8.
    if (U32(b, 4) + 8 != b.size()) {
        info.problem = "RIFF size does not match the file";
        return info;
    }
    bool haveFormat = false, haveData = false;
    // The loop continues only while a whole 8-byte chunk header fits.
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = U32(b, at + 4);
        if (at + 8 + size > b.size()) {
            info.problem = "chunk runs past the end";
            return info;
        }
        // A size of at least 16 guarantees that the format, channels, rate and bits-per-sample
        // fields at offsets 8 to 23 exist. A later fmt chunk overwrites an earlier one.
        if (b.compare(at, 4, "fmt ") == 0 && size >= 16) {
            info.format = U16(b, at + 8);
            info.channels = U16(b, at + 10);
            info.rate = U32(b, at + 12);
            info.bits = U16(b, at + 22);
            haveFormat = true;
        } else if (b.compare(at, 4, "data") == 0) {
            info.dataBytes = size;
            haveData = true;
        }
        // An odd-sized chunk is followed by one pad byte. For example, a size of 5 advances 14
        // bytes.
        at += 8 + size + (size & 1);
    }
    info.valid = haveFormat && haveData;
    if (!info.valid)
        info.problem = "missing fmt or data chunk";
    return info;
}

// Every effect the game loads, with the span of lengths that suits it.
struct Expected {
    const char *file;
    double minSeconds;
    double maxSeconds;
};

constexpr double SHORT = 1.0; // most effects are well under a second

// Both bounds are inclusive, since the test checks them with GE and LE.
const Expected EFFECTS[] = {
    {"mip.wav", 0.02, SHORT},          {"death.wav", 0.5, 2.0},
    {"jump.wav", 0.05, SHORT},         {"skid.wav", 0.05, SHORT},
    {"capejump.wav", 0.05, SHORT},     {"invincible.wav", 8.0, 10.0},
    {"1up.wav", 0.2, 1.5},             {"sprout.wav", 0.1, SHORT},
    {"collectpowerup.wav", 0.1, SHORT}, {"feather.wav", 0.1, SHORT},
    {"storeitem.wav", 0.05, SHORT},    {"breakblock.wav", 0.1, SHORT},
    {"bump.wav", 0.03, SHORT},         {"coin.wav", 0.1, SHORT},
    {"fireball.wav", 0.03, SHORT},     {"springjump.wav", 0.1, SHORT},
    {"timewarning.wav", 2.0, 5.0},     {"hit.wav", 0.03, SHORT},
    {"chicken.wav", 0.1, SHORT},       {"transform.wav", 0.2, 1.5},
    {"raptle.wav", 0.1, SHORT},        {"pause.wav", 0.05, SHORT},
    {"fusekin.wav", 0.1, SHORT},       {"dcoin.wav", 0.1, SHORT},
    {"cannon.wav", 0.1, SHORT},        {"burnup.wav", 0.1, SHORT},
    {"warp.wav", 0.2, SHORT},          {"thunder.wav", 0.5, 2.5},
    {"clock.wav", 8.0, 10.0},          {"storedpowerup.wav", 0.1, SHORT},
    {"kick.wav", 0.03, SHORT},         {"race.wav", 0.1, SHORT},
    {"blastbolt.wav", 0.05, SHORT},    {"boomerang.wav", 0.1, SHORT},
    {"spit.wav", 0.05, SHORT},         {"starwarning.wav", 0.2, 1.5},
    {"powerdown.wav", 0.2, SHORT},     {"switchpress.wav", 0.05, SHORT},
    {"superspring.wav", 0.2, 1.5},     {"secret.wav", 0.3, 2.0},
    {"drakhornlaugh.wav", 0.3, 2.0},   {"gameover.wav", 1.0, 4.0},
    {"stun.wav", 0.1, SHORT},
};

TEST(SoundPack, EveryEffectIsMonoSixteenBitPcmOfAFittingLength)
{
    // Guards the table, so a missing or extra entry fails here.
    ASSERT_EQ(sizeof(EFFECTS) / sizeof(EFFECTS[0]), 43u);
    for (const Expected &e : EFFECTS) {
        SCOPED_TRACE(e.file);
        const WavInfo info = ReadWavInfo(PACK + e.file);
        ASSERT_TRUE(info.valid) << info.problem;
        // Format tag 1 is uncompressed PCM.
        EXPECT_EQ(info.format, 1);
        EXPECT_EQ(info.bits, 16);
        EXPECT_EQ(info.channels, 1);
        EXPECT_GE(info.rate, 11025u);
        EXPECT_GE(info.seconds(), e.minSeconds);
        EXPECT_LE(info.seconds(), e.maxSeconds);
    }
}

TEST(SoundPack, NoEffectIsSilentOrTheSameAsAnother)
{
    std::vector<std::string> seen;
    for (const Expected &e : EFFECTS) {
        SCOPED_TRACE(e.file);
        const std::string bytes = ReadFile(PACK + e.file);
        // Samples are read from offset 44, the canonical WAV header size, two bytes at a time.
        ASSERT_GT(bytes.size(), 44u);
        bool sound = false;
        // The loop stops at the first sample whose magnitude exceeds 1000.
        for (size_t i = 44; i + 1 < bytes.size() && !sound; i += 2)
            sound = std::abs(int16_t(U16(bytes, i))) > 1000;
        EXPECT_TRUE(sound) << "silent";
        // Compares the whole file byte for byte against every earlier effect.
        for (const std::string &other : seen)
            EXPECT_NE(bytes, other);
        seen.push_back(bytes);
    }
}

TEST(SoundPack, TheMixerLoadsEveryEffect)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // Opens the mixer at 22050 Hz stereo 16-bit, the output format the loaded chunks are converted
    // to.
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const Expected &e : EFFECTS) {
        Mix_Chunk *chunk = Mix_LoadWAV((PACK + e.file).c_str());
        EXPECT_NE(chunk, nullptr) << e.file << ": " << Mix_GetError();
        // Only chunks that loaded are freed.
        if (chunk)
            Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
}

TEST(SoundPack, TheGameLoadsTheWholeSetAtStartUp)
{
    // sfx_init must come before LoadGameSounds, and sfx_close releases the sound system
    // afterwards.
    sfx_init();
    EXPECT_TRUE(LoadGameSounds());
    EXPECT_TRUE(game_values.soundAvailable);
    sfx_close();
}

TEST(SoundPack, PreviewStripPlaysEveryEffectInARow)
{
    double total = 0;
    for (const Expected &e : EFFECTS)
        total += ReadWavInfo(PACK + e.file).seconds();
    const WavInfo strip = ReadWavInfo("preview/sound_effects.wav");
    ASSERT_TRUE(strip.valid) << strip.problem;
    EXPECT_GT(strip.seconds(), total);
    // The strip must be longer than all effects played back to back, but by less than one second
    // per effect, so the gaps between effects average under a second.
    EXPECT_LT(strip.seconds(), total + 43 * 1.0);
}

} // namespace
