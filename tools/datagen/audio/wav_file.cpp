/*
 * Builds a complete mono 16-bit PCM WAVE file in memory and then writes it to disk with a single
 * fwrite. The put helpers append little-endian fields to one shared vector, so the header must be
 * emitted in exactly the RIFF order shown, with the samples after it.
 */
#include "audio/wav_file.h"

#include <cstdio>

namespace {

// Stores the low byte first, as RIFF does for every integer; for example, 0x12345678 is written as
// 78 56 34 12.
void PutU32(std::vector<uint8_t> &out, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        out.push_back(uint8_t(v >> (8 * i)));
}

void PutU16(std::vector<uint8_t> &out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

// Copies exactly four characters, leaving out the literal's terminating NUL.
void PutTag(std::vector<uint8_t> &out, const char *tag)
{
    out.insert(out.end(), tag, tag + 4);
}

constexpr uint16_t PCM_FORMAT = 1;
constexpr uint16_t CHANNELS = 1;
constexpr uint16_t BITS_PER_SAMPLE = 16;
constexpr uint32_t FMT_CHUNK_SIZE = 16;

} // namespace

bool WriteWavFile(const std::string &path, const std::vector<int16_t> &samples, uint32_t sampleRate)
{
    const uint32_t blockAlign = CHANNELS * BITS_PER_SAMPLE / 8;
    const uint32_t dataSize = uint32_t(samples.size()) * blockAlign;
    std::vector<uint8_t> bytes;
    // The header is 44 bytes: 12 for RIFF/WAVE, 24 for the fmt chunk and 8 for the data chunk
    // header.
    bytes.reserve(44 + dataSize);
    PutTag(bytes, "RIFF");
    // The RIFF size counts every byte after this field, which is the other 36 header bytes plus
    // the samples.
    PutU32(bytes, 36 + dataSize);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, FMT_CHUNK_SIZE);
    PutU16(bytes, PCM_FORMAT);
    PutU16(bytes, CHANNELS);
    PutU32(bytes, sampleRate);
    PutU32(bytes, sampleRate * blockAlign);
    PutU16(bytes, uint16_t(blockAlign));
    PutU16(bytes, BITS_PER_SAMPLE);
    PutTag(bytes, "data");
    PutU32(bytes, dataSize);
    for (int16_t s : samples)
        PutU16(bytes, uint16_t(s));

    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose runs even after a short write, and either failure makes the result false.
    return std::fclose(file) == 0 && ok;
}
