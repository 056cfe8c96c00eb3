#include "engine/sound_wav.h"

#include <algorithm>

#include "engine/file_fields.h"
#include "engine/formatted_text.h"

namespace {

constexpr size_t CHUNK_HEADER_BYTES = 8; // tag, size
constexpr size_t CHUNK_SIZE_OFFSET = 4;
constexpr size_t WAVE_TAG_OFFSET = CHUNK_HEADER_BYTES; // the RIFF form is a chunk whose body starts "WAVE"
constexpr size_t RIFF_HEADER_BYTES = WAVE_TAG_OFFSET + 4;

constexpr uint16_t WAVE_PCM = 0x0001;
constexpr uint16_t WAVE_MS_ADPCM = 0x0002;
constexpr uint16_t WAVE_IMA_ADPCM = 0x0011;

// SDL and SDL_mixer cast the fmt chunk to a 16-byte record. For ADPCM, SDL
// then reads on past a 2-byte extension size: the samples per block (IMA),
// and for MS ADPCM also the coefficient count and 7 coefficient pairs.
constexpr uint32_t MIN_FMT_BYTES = 16;
constexpr uint32_t IMA_FMT_BYTES = 20;
constexpr uint32_t MS_FMT_BYTES = 50;
constexpr size_t FMT_CHANNELS = 2;
constexpr size_t FMT_RATE = 4;
constexpr size_t FMT_BLOCK_ALIGN = 12;
constexpr size_t FMT_BITS = 14;
constexpr size_t FMT_SAMPLES_PER_BLOCK = 18;
constexpr size_t FMT_MS_COEFFICIENT_COUNT = 20;
constexpr uint16_t MS_COEFFICIENTS = 7;

constexpr uint16_t ADPCM_BITS = 4;
// An MS ADPCM block starts with, per channel, a predictor (1 byte), a delta
// and two samples (2 bytes each); two samples then share each byte.
constexpr uint32_t MS_HEADER_BYTES = 7;
constexpr uint32_t MS_HEADER_SAMPLES = 2;
// An IMA ADPCM block starts with, per channel, a sample, a table index and
// a spare byte; then words of 4 bytes per channel hold 8 samples each.
constexpr uint32_t IMA_HEADER_BYTES = 4;
constexpr uint32_t IMA_HEADER_SAMPLES = 1;
constexpr uint32_t IMA_WORD_BYTES = 4;
constexpr uint32_t IMA_WORD_SAMPLES = 8;

struct Chunk {
    size_t body = 0; // offset of the chunk's bytes in the file
    uint32_t size = 0;
    bool found = false;
};

struct WavFormat {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
    uint16_t samplesPerBlock = 0;
};

// Walks the chunks of the RIFF form (which ends at the file's end when its
// size says more). Every chunk must fit with its pad byte; only the very last
// may lack its pad byte, as some writers leave it out.
std::string FindChunks(const uint8_t *data, size_t size, Chunk &fmt, Chunk &pcm)
{
    const uint64_t formEnd = std::min<uint64_t>(CHUNK_HEADER_BYTES + uint64_t(LittleEndian32(data + CHUNK_SIZE_OFFSET)), size);
    uint64_t pos = RIFF_HEADER_BYTES;
    while (pos < formEnd) {
        if (formEnd - pos < CHUNK_HEADER_BYTES)
            return "truncated WAV";
        const uint8_t *header = data + pos;
        const uint64_t body = pos + CHUNK_HEADER_BYTES;
        const uint32_t length = LittleEndian32(header + CHUNK_SIZE_OFFSET);
        if (body + length > formEnd)
            return "truncated WAV";
        const uint64_t next = body + length + (length & 1);
        if (TagIs(header, "fmt ")) {
            if (fmt.found)
                return "WAV with two fmt chunks";
            fmt = {static_cast<size_t>(body), length, true};
        } else if (TagIs(header, "data") && !pcm.found) {
            pcm = {static_cast<size_t>(body), length, true};
        }
        pos = next;
    }
    if (!fmt.found)
        return "WAV without a fmt chunk";
    if (!pcm.found)
        return "WAV without a data chunk";
    if (pcm.body < fmt.body)
        return "WAV with its data before its fmt chunk";
    return std::string();
}

// The block layout the ADPCM decoders assume: they walk each block as its
// samples per block say and size their output as whole blocks times that,
// so both numbers must describe the same block.
std::string CheckAdpcmBlock(const WavFormat &f)
{
    const uint32_t channels = f.channels;
    const uint32_t spb = f.samplesPerBlock;
    bool fits = false;
    if (f.tag == WAVE_MS_ADPCM) {
        fits = spb >= MS_HEADER_SAMPLES && (spb - MS_HEADER_SAMPLES) * channels % 2 == 0 &&
               f.blockAlign == MS_HEADER_BYTES * channels + (spb - MS_HEADER_SAMPLES) * channels / 2;
    } else {
        fits = spb >= IMA_HEADER_SAMPLES && (spb - IMA_HEADER_SAMPLES) % IMA_WORD_SAMPLES == 0 &&
               f.blockAlign ==
                   IMA_HEADER_BYTES * channels + (spb - IMA_HEADER_SAMPLES) / IMA_WORD_SAMPLES * IMA_WORD_BYTES * channels;
    }
    if (!fits)
        return FormattedText("ADPCM WAV with %lu samples per block of %lu bytes", static_cast<unsigned long>(spb),
                             static_cast<unsigned long>(f.blockAlign));
    return std::string();
}

std::string ReadFormat(const uint8_t *fmt, uint32_t length, SoundUse use, uint32_t deviceRate, WavFormat &f)
{
    if (length < MIN_FMT_BYTES)
        return "WAV fmt chunk too short";
    f.tag = LittleEndian16(fmt);
    f.channels = LittleEndian16(fmt + FMT_CHANNELS);
    f.rate = LittleEndian32(fmt + FMT_RATE);
    f.blockAlign = LittleEndian16(fmt + FMT_BLOCK_ALIGN);
    f.bits = LittleEndian16(fmt + FMT_BITS);

    std::string reason = ChannelRefusal("WAV", f.channels);
    if (reason.empty())
        reason = RateRefusal("WAV", f.rate, deviceRate);
    if (!reason.empty())
        return reason;

    if (f.tag == WAVE_PCM) {
        if (f.bits != 8 && f.bits != 16)
            return FormattedText("%lu-bit WAV: 8 or 16 bits only", static_cast<unsigned long>(f.bits));
        return std::string();
    }
    const bool adpcm = f.tag == WAVE_MS_ADPCM || f.tag == WAVE_IMA_ADPCM;
    if (!adpcm)
        return FormattedText(use == SoundUse::music ? "WAV encoding 0x%04lx: PCM only"
                                                    : "WAV encoding 0x%04lx: PCM or ADPCM only",
                             static_cast<unsigned long>(f.tag));
    if (use == SoundUse::music)
        return "ADPCM WAV: music is PCM only";
    if (f.bits != ADPCM_BITS)
        return FormattedText("%lu-bit ADPCM WAV: 4 bits only", static_cast<unsigned long>(f.bits));
    if (f.blockAlign == 0)
        return "ADPCM WAV with block align 0";
    if (length < (f.tag == WAVE_MS_ADPCM ? MS_FMT_BYTES : IMA_FMT_BYTES))
        return "ADPCM WAV fmt chunk too short";
    f.samplesPerBlock = LittleEndian16(fmt + FMT_SAMPLES_PER_BLOCK);
    if (f.tag == WAVE_MS_ADPCM && LittleEndian16(fmt + FMT_MS_COEFFICIENT_COUNT) != MS_COEFFICIENTS)
        return FormattedText("MS ADPCM WAV with %lu coefficients: 7 only",
                             static_cast<unsigned long>(LittleEndian16(fmt + FMT_MS_COEFFICIENT_COUNT)));
    return CheckAdpcmBlock(f);
}

// Sample frames in the data, as the decoders will produce them: whole
// frames for PCM, whole blocks for ADPCM.
uint64_t FramesIn(const WavFormat &f, uint32_t dataBytes)
{
    if (f.tag == WAVE_PCM)
        return dataBytes / (uint32_t(f.channels) * (f.bits / 8));
    return uint64_t(dataBytes / f.blockAlign) * f.samplesPerBlock;
}

// The first byte of each channel's block header picks a coefficient pair.
std::string CheckMsPredictors(const WavFormat &f, const uint8_t *pcm, uint32_t dataBytes)
{
    for (uint64_t block = 0; block + f.blockAlign <= dataBytes; block += f.blockAlign)
        for (uint32_t c = 0; c < f.channels; c++)
            if (pcm[block + c] >= MS_COEFFICIENTS)
                return "MS ADPCM WAV with a bad predictor";
    return std::string();
}

void PutTag(std::vector<uint8_t> &out, const char *tag)
{
    out.insert(out.end(), tag, tag + 4);
}

void PutLE32(std::vector<uint8_t> &out, uint32_t value)
{
    for (int i = 0; i < 4; i++)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The chunk and, when odd, its zero pad byte. A chunk that others follow
// (fmt) is given the pad byte in its size as well, so that readers that skip
// pad bytes and readers that do not agree on where the next chunk starts;
// the last chunk (data) keeps its size, as its pad byte is no sample.
void PutChunk(std::vector<uint8_t> &out, const char *tag, const uint8_t *body, uint32_t length, bool padInSize)
{
    PutTag(out, tag);
    const bool odd = length & 1;
    PutLE32(out, length + (odd && padInSize ? 1 : 0));
    out.insert(out.end(), body, body + length);
    if (odd)
        out.push_back(0);
}

} // namespace

bool LooksLikeWav(const uint8_t *data, size_t size)
{
    return size >= RIFF_HEADER_BYTES && TagIs(data, "RIFF") && TagIs(data + WAVE_TAG_OFFSET, "WAVE");
}

bool CheckWav(const uint8_t *data, size_t size, SoundUse use, uint32_t deviceRate, std::vector<uint8_t> &plain,
              std::string &reason)
{
    plain.clear();
    if (!LooksLikeWav(data, size)) {
        reason = "not a WAV sound";
        return false;
    }
    Chunk fmt, pcm;
    reason = FindChunks(data, size, fmt, pcm);
    WavFormat f;
    if (reason.empty())
        reason = ReadFormat(data + fmt.body, fmt.size, use, deviceRate, f);
    if (!reason.empty())
        return false;

    const uint64_t frames = FramesIn(f, pcm.size);
    if (frames == 0)
        reason = "WAV without samples";
    else if (f.tag == WAVE_MS_ADPCM)
        reason = CheckMsPredictors(f, data + pcm.body, pcm.size);
    if (reason.empty() && use == SoundUse::effect)
        reason = LengthRefusal("WAV", frames, f.rate);
    if (!reason.empty())
        return false;

    const uint32_t fmtBytes = fmt.size + (fmt.size & 1);
    const uint32_t pcmBytes = pcm.size + (pcm.size & 1);
    const uint32_t formSize = 4 + uint32_t(CHUNK_HEADER_BYTES) * 2 + fmtBytes + pcmBytes;
    plain.reserve(CHUNK_HEADER_BYTES + formSize);
    PutTag(plain, "RIFF");
    PutLE32(plain, formSize);
    PutTag(plain, "WAVE");
    PutChunk(plain, "fmt ", data + fmt.body, fmt.size, true);
    PutChunk(plain, "data", data + pcm.body, pcm.size, false);
    return true;
}
