// The sound file check on its own: each rule that keeps a file away from
// what SDL's and SDL_mixer's readers cannot take, and what the mixer is
// handed when a file passes.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sound_file_check.h"
#include "engine/sound_test_files.h"
#include "support/process_runner.h"

namespace {

using namespace soundtest;

// The device rate the check is given unless a case names another one.
constexpr uint32_t OUR_DEVICE_RATE = 44100;
// Byte offsets within an Ogg page header: header-type flags at 5 and the 64-bit granule position
// at 6. 0x02 is the beginning-of-stream flag.
constexpr size_t OGG_FLAGS = 5;
constexpr size_t OGG_GRANULE = 6;
constexpr uint8_t OGG_FIRST_PAGE = 0x02;

// The check takes raw bytes, so test files written as strings are copied into a vector.
std::vector<uint8_t> Bytes(const std::string &s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The check's reason, or "" when the file passes.
std::string Verdict(const std::string &file, SoundUse use, uint32_t deviceRate = OUR_DEVICE_RATE)
{
    // On a pass, the check must hand back non-empty bytes. On a refusal, it must leave the bytes
    // empty and give a reason, so a refused file never reaches the mixer in part.
    CheckedSound sound;
    std::string reason;
    if (CheckSoundBytes(Bytes(file), use, deviceRate, sound, reason)) {
        EXPECT_FALSE(sound.bytes.empty());
        return "";
    }
    EXPECT_TRUE(sound.bytes.empty());
    EXPECT_FALSE(reason.empty());
    return reason;
}

// Writes the 64-bit granule little-endian as two 32-bit halves, low half first. For example, -2
// becomes 0xFFFFFFFE then 0xFFFFFFFF. The page is then resealed after the edit.
std::string WithGranule(std::string ogg, size_t page, int64_t granule)
{
    std::string field;
    PutLE(field, static_cast<uint32_t>(uint64_t(granule)), 4);
    PutLE(field, static_cast<uint32_t>(uint64_t(granule) >> 32), 4);
    ogg.replace(page + OGG_GRANULE, 8, field);
    Reseal(ogg, page);
    return ogg;
}

// Returns a copy with one 16-bit member changed through a member pointer, so edits chain, for
// example With(With(Format(), &Format::channels, 2), &Format::bits, 16).
Format With(Format f, uint16_t Format::*field, uint16_t value)
{
    f.*field = value;
    return f;
}

TEST(SoundCheck, WavRules)
{
    Format ima = ImaFormat();
    Format ms = MsFormat();
    Format stereo16 = With(With(Format(), &Format::channels, 2), &Format::bits, 16);
    Format imaNoExtension = ima;
    imaNoExtension.extra.clear();
    Format msNoCoefficients = ms;
    msNoCoefficients.extra.resize(4); // extension size, samples per block
    Format msSixCoefficients = ms;
    // Byte 4 of the MS extension is set to 6, which makes the six-coefficient case.
    msSixCoefficients.extra[4] = 6;
    Format imaBadBlock = ima;
    // The samples-per-block field is set one below what the IMA block holds, and two above for MS,
    // so the size mismatch is caught both ways.
    imaBadBlock.extra[2] = IMA_SAMPLES_PER_BLOCK - 1;
    Format msBadBlock = ms;
    msBadBlock.extra[2] = MS_SAMPLES_PER_BLOCK + 2;
    Format at1000Hz;
    at1000Hz.rate = 1000;
    const std::string pcm = Square8(100);
    // A valid fmt chunk, reused by the cases that build their RIFF chunk by chunk.
    const std::string fmt = Chunk("fmt ", FmtBody(Format()));

    const struct {
        const char *name;
        std::string file;
        SoundUse use;
        uint32_t deviceRate;
        std::string reason; // "" for a file that passes
    } cases[] = {
        {"plain", PcmWav(Format(), pcm), SoundUse::effect, OUR_DEVICE_RATE, ""},
        {"24 bits", PcmWav(With(Format(), &Format::bits, 24), pcm), SoundUse::effect, OUR_DEVICE_RATE,
         "24-bit WAV: 8 or 16 bits only"},
        {"extensible", PcmWav(With(Format(), &Format::tag, 0xFFFE), pcm), SoundUse::effect, OUR_DEVICE_RATE,
         "WAV encoding 0xfffe: PCM or ADPCM only"},
        {"extensible track", PcmWav(With(Format(), &Format::tag, 0xFFFE), pcm), SoundUse::music, OUR_DEVICE_RATE,
         "WAV encoding 0xfffe: PCM only"},
        {"IMA track", PcmWav(ima, ImaBlocks(2)), SoundUse::music, OUR_DEVICE_RATE, "ADPCM WAV: music is PCM only"},
        {"8-bit ADPCM", PcmWav(With(ima, &Format::bits, 8), ImaBlocks(2)), SoundUse::effect, OUR_DEVICE_RATE,
         "8-bit ADPCM WAV: 4 bits only"},
        {"IMA without samples per block", PcmWav(imaNoExtension, ImaBlocks(2)), SoundUse::effect, OUR_DEVICE_RATE,
         "ADPCM WAV fmt chunk too short"},
        {"MS without its coefficients", PcmWav(msNoCoefficients, MsBlocks(2)), SoundUse::effect, OUR_DEVICE_RATE,
         "ADPCM WAV fmt chunk too short"},
        {"MS with 6 coefficients", PcmWav(msSixCoefficients, MsBlocks(2)), SoundUse::effect, OUR_DEVICE_RATE,
         "MS ADPCM WAV with 6 coefficients: 7 only"},
        {"IMA block longer than its samples", PcmWav(imaBadBlock, ImaBlocks(2)), SoundUse::effect, OUR_DEVICE_RATE,
         "ADPCM WAV with 64 samples per block of 36 bytes"},
        {"MS block shorter than its samples", PcmWav(msBadBlock, MsBlocks(2)), SoundUse::effect, OUR_DEVICE_RATE,
         "ADPCM WAV with 66 samples per block of 38 bytes"},
        {"MS predictor out of the table", PcmWav(ms, MsBlocks(1) + MsBlocks(1, 7)), SoundUse::effect, OUR_DEVICE_RATE,
         "MS ADPCM WAV with a bad predictor"},
        {"ADPCM data shorter than a block", PcmWav(ima, ImaBlocks(1).substr(0, 30)), SoundUse::effect,
         OUR_DEVICE_RATE, "WAV without samples"},
        {"empty data", PcmWav(Format(), ""), SoundUse::music, OUR_DEVICE_RATE, "WAV without samples"},
        {"less than a stereo frame", PcmWav(stereo16, "abc"), SoundUse::effect, OUR_DEVICE_RATE,
         "WAV without samples"},
        {"two fmt chunks", Riff(fmt + fmt + Chunk("data", pcm)), SoundUse::effect, OUR_DEVICE_RATE,
         "WAV with two fmt chunks"},
        {"odd chunk without its pad byte", Riff(Chunk("LIST", "INFOx", false) + fmt + Chunk("data", pcm)),
         SoundUse::effect, OUR_DEVICE_RATE, "truncated WAV"},
        {"last chunk without its pad byte", Riff(fmt + Chunk("data", Square8(101), false)), SoundUse::music,
         OUR_DEVICE_RATE, ""},
        {"half a chunk header at the end", Riff(fmt + Chunk("data", pcm) + "LIS"), SoundUse::effect, OUR_DEVICE_RATE,
         "truncated WAV"},
        {"tag after the RIFF form", PcmWav(Format(), pcm) + "ID3\x03 tag after the form", SoundUse::effect,
         OUR_DEVICE_RATE, ""},
        {"slowest rate, our device", PcmWav(at1000Hz, pcm), SoundUse::effect, OUR_DEVICE_RATE, ""},
        {"slowest rate, a 192 kHz device", PcmWav(at1000Hz, pcm), SoundUse::effect, 192000,
         "WAV at 1000 Hz: too far from the device's 192000 Hz"},
        {"an effect of 61 seconds", PcmWav(at1000Hz, Square8(61000)), SoundUse::effect, OUR_DEVICE_RATE,
         "WAV effect over 60 seconds"},
        {"a track of 61 seconds", PcmWav(at1000Hz, Square8(61000)), SoundUse::music, OUR_DEVICE_RATE, ""},
    };
    // The same file can get different verdicts: the 61-second file is refused as an effect but
    // passes as music, and the 1000 Hz file passes on our device but not on a 192 kHz one.
    for (const auto &c : cases)
        EXPECT_EQ(Verdict(c.file, c.use, c.deviceRate), c.reason) << c.name;
}

TEST(SoundCheck, MixerGetsOnlyFmtAndData)
{
    // An odd LIST chunk with its pad byte first, an odd fmt chunk (one
    // spare byte) and an odd data chunk at the end without its pad byte.
    Format f;
    // A one-byte extra makes the fmt body odd, so the rebuilt file must add its pad byte.
    f.extra = "x";
    const std::string fmtBody = FmtBody(f);
    const std::string samples = Square8(101);
    const std::string file =
        Riff(Chunk("LIST", "INFOx") + Chunk("fmt ", fmtBody) + Chunk("fact", "abcd") + Chunk("data", samples, false));

    CheckedSound sound;
    std::string reason;
    ASSERT_TRUE(CheckSoundBytes(Bytes(file), SoundUse::effect, OUR_DEVICE_RATE, sound, reason)) << reason;
    EXPECT_EQ(sound.kind, SoundKind::wav);
    std::string expected = "RIFF";
    // 4 for WAVE, plus 8 for the fmt header, 18 for the fmt chunk, 8 for the data header, and 102
    // for 101 samples and their pad: 140.
    PutLE(expected, 4 + 8 + 18 + 8 + 102, 4);
    expected += "WAVEfmt ";
    PutLE(expected, 18, 4);
    expected += fmtBody + std::string(1, '\0') + "data";
    // The data keeps its size: its pad byte must not become a sample.
    PutLE(expected, 101, 4);
    // A pad byte is appended after the odd data, so the rebuilt chunk ends on an even boundary as
    // RIFF requires. The LIST and fact chunks are dropped.
    expected += samples + std::string(1, '\0');
    EXPECT_EQ(std::string(sound.bytes.begin(), sound.bytes.end()), expected);
}

TEST(SoundCheck, OggRules)
{
    const std::string ogg = testsupport::ReadFile("data/music/Brawlbit/Special/victory.ogg");
    ASSERT_GT(ogg.size(), 1000u);
    // Offsets of each page's start; the last one is the target of the per-page damage cases.
    const std::vector<size_t> pages = PageOffsets(ogg);
    ASSERT_GE(pages.size(), 3u);
    const size_t last = pages.back();
    std::string notVorbis = ogg;
    // Changing one byte of the Vorbis header stops the stream from identifying as Vorbis. The
    // first page is then resealed.
    notVorbis[VorbisHeader(ogg) + 6] = 'z';
    Reseal(notVorbis, 0);

    const struct {
        const char *name;
        std::string file;
        SoundUse use;
        std::string reason;
    } cases[] = {
        {"ours as a track", ogg, SoundUse::music, ""},
        {"ours as an effect", ogg, SoundUse::effect, ""},
        {"two of ours chained", ogg + ogg, SoundUse::music, ""},
        {"a stream that is not Vorbis", notVorbis, SoundUse::music, "OGG stream that is not Vorbis"},
        {"first page does not start a stream", WithPageByte(ogg, 0, OGG_FLAGS, 0), SoundUse::music,
         "OGG that does not start a stream"},
        {"OGG at 12 MHz", WithVorbisRate(ogg, 12000000), SoundUse::music,
         "OGG at 12000000 Hz: rates from 1000 to 384000 Hz"},
        {"page of another version", WithPageByte(ogg, last, 4, 1), SoundUse::music, "damaged OGG page"},
        {"a later page that starts a stream", WithPageByte(ogg, last, OGG_FLAGS, OGG_FIRST_PAGE), SoundUse::music,
         "OGG stream that is not Vorbis"},
        {"sample position below -1", WithGranule(ogg, last, -2), SoundUse::music, "damaged OGG page"},
        {"an effect whose last page says an hour", WithGranule(ogg, last, int64_t(3600) * 22050), SoundUse::effect,
         "OGG effect over 60 seconds"},
        {"a track whose last page says an hour", WithGranule(ogg, last, int64_t(3600) * 22050), SoundUse::music, ""},
        {"an effect whose last page says 2^62", WithGranule(ogg, last, int64_t(1) << 62), SoundUse::effect,
         "OGG effect over 60 seconds"},
        {"bytes after the last page", ogg + "TAG", SoundUse::music, "truncated OGG"},
        {"a page after the last page that is not one", ogg + std::string(40, 'x'), SoundUse::music,
         "damaged OGG page"},
        {"only the first page's header", ogg.substr(0, 27), SoundUse::music, "truncated OGG"},
        {"four bytes", "OggS", SoundUse::music, "truncated OGG"},
        {"only the first page", ogg.substr(0, pages[1]), SoundUse::music, "OGG stream without its Vorbis headers"},
    };
    // A granule of -1 is left alone, since it marks a page where no packet ends; -2 is the first
    // damaged value. The hour-long granule changes only the effect verdict, which shows that
    // length is judged from the last page's granule.
    for (const auto &c : cases)
        EXPECT_EQ(Verdict(c.file, c.use), c.reason) << c.name;
}

} // namespace
