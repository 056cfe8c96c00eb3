#pragma once
// Sound files for the sound file tests, well-formed or damaged on purpose,
// made on the spot: WAVs chunk by chunk, and edits of the data tree's Ogg
// Vorbis tracks.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sfx_test_wav.h"
#include "support/ogg_pages.h"

namespace soundtest {

using sfxtest::PutLE;

constexpr uint16_t PCM = 1;
constexpr uint16_t MS_ADPCM = 2;
constexpr uint16_t IMA_ADPCM = 0x11;

// The 16 bytes every fmt chunk starts with, then extra.
struct Format {
    uint16_t tag = PCM;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t blockAlign = 1;
    uint16_t bits = 8;
    std::string extra;
};

inline std::string FmtBody(const Format &f)
{
    std::string out;
    PutLE(out, f.tag, 2);
    PutLE(out, f.channels, 2);
    PutLE(out, f.rate, 4);
    PutLE(out, f.rate * f.blockAlign, 4);
    PutLE(out, f.blockAlign, 2);
    PutLE(out, f.bits, 2);
    return out + f.extra;
}

// A chunk with its pad byte when odd, unless told to leave it out.
inline std::string Chunk(const char *tag, const std::string &body, bool pad = true)
{
    std::string out = tag;
    PutLE(out, static_cast<uint32_t>(body.size()), 4);
    out += body;
    if (pad && body.size() % 2)
        out.push_back('\0');
    return out;
}

inline std::string Riff(const std::string &chunks)
{
    std::string out = "RIFF";
    PutLE(out, static_cast<uint32_t>(4 + chunks.size()), 4);
    return out + "WAVE" + chunks;
}

// bytes of a quiet 8-bit square wave.
inline std::string Square8(size_t bytes)
{
    std::string out;
    for (size_t i = 0; i < bytes; i++)
        out.push_back(static_cast<char>((i / 40) % 2 ? 136 : 120));
    return out;
}

inline std::string PcmWav(const Format &f, const std::string &samples)
{
    return Riff(Chunk("fmt ", FmtBody(f)) + Chunk("data", samples));
}

// IMA ADPCM, mono: blocks of a 4-byte header and 8 words of 8 samples.
constexpr uint16_t IMA_BLOCK = 36;
constexpr uint16_t IMA_SAMPLES_PER_BLOCK = 65;

inline Format ImaFormat()
{
    Format f;
    f.tag = IMA_ADPCM;
    f.blockAlign = IMA_BLOCK;
    f.bits = 4;
    PutLE(f.extra, 2, 2); // extension size
    PutLE(f.extra, IMA_SAMPLES_PER_BLOCK, 2);
    return f;
}

inline std::string ImaBlocks(int blocks)
{
    std::string out;
    for (int b = 0; b < blocks; b++) {
        out += std::string("\0\0\0\0", 4); // first sample, table index, spare
        out += std::string(IMA_BLOCK - 4, '\x17');
    }
    return out;
}

// MS ADPCM, mono: a 7-byte header, then two samples a byte.
constexpr uint16_t MS_BLOCK = 38;
constexpr uint16_t MS_SAMPLES_PER_BLOCK = 64;

inline Format MsFormat()
{
    static const int16_t coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
    Format f;
    f.tag = MS_ADPCM;
    f.blockAlign = MS_BLOCK;
    f.bits = 4;
    PutLE(f.extra, 32, 2); // extension size
    PutLE(f.extra, MS_SAMPLES_PER_BLOCK, 2);
    PutLE(f.extra, 7, 2);
    for (const auto &pair : coefficients) {
        PutLE(f.extra, static_cast<uint16_t>(pair[0]), 2);
        PutLE(f.extra, static_cast<uint16_t>(pair[1]), 2);
    }
    return f;
}

inline std::string MsBlocks(int blocks, uint8_t predictor = 0)
{
    std::string out;
    for (int b = 0; b < blocks; b++) {
        out.push_back(static_cast<char>(predictor));
        PutLE(out, 16, 2); // delta
        PutLE(out, 0, 4);  // two first samples
        out += std::string(MS_BLOCK - 7, '\x17');
    }
    return out;
}

// ---- Ogg ----

using testsupport::OGG_PAGE_HEADER;
constexpr size_t VORBIS_CHANNELS = 11;
constexpr size_t VORBIS_RATE = 12;

inline const uint8_t *OggBytes(const std::string &ogg, size_t at)
{
    return reinterpret_cast<const uint8_t *>(ogg.data()) + at;
}

// Gives the page of the Ogg file at offset `page` a new checksum after an
// edit.
inline void Reseal(std::string &ogg, size_t page)
{
    const size_t size = testsupport::OggPageSize(OggBytes(ogg, page), ogg.size() - page);
    testsupport::SealOggPage(reinterpret_cast<uint8_t *>(&ogg[page]), size);
}

// Where each whole page of the Ogg file starts.
inline std::vector<size_t> PageOffsets(const std::string &ogg)
{
    std::vector<size_t> offsets;
    size_t pos = 0;
    while (const size_t size = testsupport::OggPageSize(OggBytes(ogg, pos), ogg.size() - pos)) {
        offsets.push_back(pos);
        pos += size;
    }
    return offsets;
}

// The Ogg file with one byte of the page at offset `page` changed.
inline std::string WithPageByte(std::string ogg, size_t page, size_t at, uint8_t value)
{
    ogg[page + at] = static_cast<char>(value);
    Reseal(ogg, page);
    return ogg;
}

// The Ogg file with the byte at offset `at` changed and its page resealed.
inline std::string WithByteResealed(std::string ogg, size_t at, uint8_t value)
{
    size_t page = 0;
    for (size_t offset : PageOffsets(ogg))
        if (offset <= at)
            page = offset;
    ogg[at] = static_cast<char>(value);
    Reseal(ogg, page);
    return ogg;
}

// The offset of the Vorbis identification header on the file's first page.
inline size_t VorbisHeader(const std::string &ogg)
{
    return OGG_PAGE_HEADER + static_cast<uint8_t>(ogg[testsupport::OGG_SEGMENT_COUNT_AT]);
}

// The Ogg file with its first stream's channel count or rate changed.
inline std::string WithVorbisChannels(std::string ogg, uint8_t channels)
{
    ogg[VorbisHeader(ogg) + VORBIS_CHANNELS] = static_cast<char>(channels);
    Reseal(ogg, 0);
    return ogg;
}

inline std::string WithVorbisRate(std::string ogg, uint32_t rate)
{
    std::string field;
    PutLE(field, rate, 4);
    ogg.replace(VorbisHeader(ogg) + VORBIS_RATE, 4, field);
    Reseal(ogg, 0);
    return ogg;
}

} // namespace soundtest
