// Damaged sound and music files through the game's two loaders: each is
// refused at once with one line that says why, and nothing of it reaches
// SDL or SDL_mixer. Well-formed files load as they always did.

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/sfx.h"
#include "engine/sound_test_files.h"
#include "support/process_runner.h"

namespace {

using namespace soundtest;

// A track of the data tree (the tests run where it is).
const char *const OUR_TRACK = "data/music/Brawlbit/Special/victory.ogg";
// Refusals read a few bytes; a second is generous even under sanitizers.
constexpr long REFUSAL_MS = 1000;

long MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

class SoundFiles : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        dir_ = testsupport::MakeTempDir();
        ASSERT_FALSE(dir_.empty());
        sfx_init();
        ASSERT_TRUE(sfx_isopen()) << "the dummy audio device did not open";
    }

    static void TearDownTestSuite()
    {
        sfx_close();
        testsupport::RemoveTree(dir_);
    }

    static std::string Write(const std::string &name, const std::string &bytes)
    {
        const std::string path = dir_ + "/" + name;
        EXPECT_TRUE(testsupport::WriteFile(path, bytes)) << path;
        return path;
    }

    static std::string dir_;
};

std::string SoundFiles::dir_;

TEST_F(SoundFiles, DamagedFilesAreRefusedByBothLoadersWithOneLine)
{
    const std::string ogg = testsupport::ReadFile(OUR_TRACK);
    ASSERT_GT(ogg.size(), 1000u);
    Format at50Hz;
    at50Hz.rate = 50;
    Format at12MHz;
    at12MHz.rate = 12000000;
    Format noChannels;
    noChannels.channels = 0;
    Format sixChannels;
    sixChannels.channels = 6;
    Format imaAlign0 = ImaFormat();
    imaAlign0.blockAlign = 0;
    Format msAlign0 = MsFormat();
    msAlign0.blockAlign = 0;
    std::string pastTheEnd = PcmWav(Format(), Square8(100));
    pastTheEnd.resize(pastTheEnd.size() - 60);
    std::string damagedOgg = ogg;
    damagedOgg.back() ^= 0x55;
    // A seed of the sound fuzzers with one byte of a codebook changed: the
    // Vorbis library fails to set up its decoder, then, tried again on the
    // next read, divides by zero.
    const std::string seed = testsupport::ReadFile(std::string(BRAWLBIT_SOURCE_DIR) + "/fuzz/corpus/music/short_mono.ogg");
    ASSERT_EQ(seed.size(), 3901u);
    const std::string brokenCodebook = WithByteResealed(seed, 1874, 0x30);

    const std::string adpcmMusic = "ADPCM WAV: music is PCM only";
    const std::string notOurs = "not a WAV or OGG sound";
    struct Case {
        const char *name;
        std::string bytes;
        std::string effectReason;
        std::string musicReason; // empty: the same
    } cases[] = {
        {"past_the_end.wav", pastTheEnd, "truncated WAV", ""},
        {"short_fmt.wav", Riff(Chunk("fmt ", FmtBody(Format()).substr(0, 12)) + Chunk("data", Square8(100))),
         "WAV fmt chunk too short", ""},
        {"at_50_hz.wav", PcmWav(at50Hz, Square8(100)), "WAV at 50 Hz: rates from 1000 to 384000 Hz", ""},
        {"at_12_mhz.wav", PcmWav(at12MHz, Square8(100)), "WAV at 12000000 Hz: rates from 1000 to 384000 Hz", ""},
        {"no_channels.wav", PcmWav(noChannels, Square8(100)), "WAV with 0 channels: mono or stereo only", ""},
        {"six_channels.wav", PcmWav(sixChannels, Square8(120)), "WAV with 6 channels: mono or stereo only", ""},
        {"ima_align_0.wav", PcmWav(imaAlign0, ImaBlocks(2)), "ADPCM WAV with block align 0", adpcmMusic},
        {"ms_align_0.wav", PcmWav(msAlign0, MsBlocks(2)), "ADPCM WAV with block align 0", adpcmMusic},
        {"no_data.wav", Riff(Chunk("fmt ", FmtBody(Format()))), "WAV without a data chunk", ""},
        {"no_data_odd_list.wav", Riff(Chunk("fmt ", FmtBody(Format())) + Chunk("LIST", "INFOx")),
         "WAV without a data chunk", ""},
        {"no_fmt.wav", Riff(Chunk("LIST", "INFO") + Chunk("data", Square8(100))), "WAV without a fmt chunk", ""},
        {"data_first.wav", Riff(Chunk("data", Square8(100)) + Chunk("fmt ", FmtBody(Format()))),
         "WAV with its data before its fmt chunk", ""},
        {"mp3_frame.wav", std::string("\xFF\xFB\x90\x64", 4) + std::string(413, '\0'), notOurs, ""},
        {"id3_mp3.wav", std::string("ID3\x03\0\0\0\0\0\0", 10) + "\xFF\xFB\x90\x64", notOurs, ""},
        {"aiff.wav", std::string("FORM\0\0\0\x20" "AIFFCOMM", 16) + std::string(32, '\0'), notOurs, ""},
        {"flac.wav", std::string("fLaC\0\0\0\x22", 8) + std::string(34, '\0'), notOurs, ""},
        {"empty.wav", "", notOurs, ""},
        {"cut_track.ogg", ogg.substr(0, ogg.size() - 100), "truncated OGG", ""},
        {"damaged_track.ogg", damagedOgg, "damaged OGG page", ""},
        {"six_channel_track.ogg", WithVorbisChannels(ogg, 6), "OGG with 6 channels: mono or stereo only", ""},
        {"chained_track.ogg", ogg + WithVorbisRate(ogg, 50), "OGG at 50 Hz: rates from 1000 to 384000 Hz", ""},
        {"ogg_named.wav", WithVorbisChannels(ogg, 0), "OGG with 0 channels: mono or stereo only", ""},
        {"broken_codebook.ogg", brokenCodebook, "OGG with a damaged Vorbis setup", ""},
    };

    for (const Case &c : cases) {
        const std::string path = Write(c.name, c.bytes);
        const std::string musicReason = c.musicReason.empty() ? c.effectReason : c.musicReason;

        sfxSound effect;
        testing::internal::CaptureStdout();
        auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(effect.init(path)) << c.name;
        EXPECT_LT(MillisecondsSince(start), REFUSAL_MS) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "load " + path + "...\n failed! " + path + ": " + c.effectReason + "\n");
        EXPECT_EQ(effect.chunk, nullptr) << c.name;
        EXPECT_EQ(effect.play(), -1) << c.name;

        sfxMusic music;
        testing::internal::CaptureStdout();
        start = std::chrono::steady_clock::now();
        EXPECT_FALSE(music.load(path)) << c.name;
        EXPECT_LT(MillisecondsSince(start), REFUSAL_MS) << c.name;
        // Playing the refused track (as the match music does once) starts
        // nothing and says nothing more.
        music.play(false, false);
        EXPECT_FALSE(music.isplaying()) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "load " + path + "...\nError Loading Music: " + path + ": " + musicReason + "\n");
        EXPECT_EQ(music.music, nullptr) << c.name;
        EXPECT_FALSE(music.loaded) << c.name;
    }
}

TEST_F(SoundFiles, NamedPipeIsRefusedWithoutWaitingForAWriter)
{
    const std::string path = dir_ + "/pipe.wav";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
    sfxSound effect;
    sfxMusic music;
    testing::internal::CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(effect.init(path));
    EXPECT_FALSE(music.load(path));
    EXPECT_LT(MillisecondsSince(start), REFUSAL_MS);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "load " + path + "...\n failed! " + path + ": not a regular file\nload " +
                                                          path + "...\nError Loading Music: " + path +
                                                          ": not a regular file\n");
}

// A well-formed WAV whose odd-sized LIST chunk is followed by its pad byte
// sent the mixer's music reader seeking for ever; the track must play.
TEST_F(SoundFiles, WavTrackWithAPaddedOddChunkPlays)
{
    const std::string wav = Riff(Chunk("LIST", "INFOISFT\x03\0\0\0abc", true) + Chunk("fmt ", FmtBody(Format())) +
                                 Chunk("data", Square8(22050)));
    const std::string path = Write("padded_list.wav", wav);

    sfxMusic music;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(music.load(path));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "load " + path + "...\n");
    music.play(true, false);
    SDL_Delay(200); // the dummy device mixes on its own thread meanwhile
    EXPECT_TRUE(music.isplaying());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    music.stop();
    music.reset();
    EXPECT_EQ(music.music, nullptr);

    sfxSound effect;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(effect.init(path));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "load " + path + "...\n");
    ASSERT_NE(effect.chunk, nullptr);
    // 22050 mono 8-bit samples at 22050 Hz: a second of 16-bit stereo at 44100 Hz.
    EXPECT_EQ(effect.chunk->alen, 44100u * 4);
    effect.reset();
}

TEST_F(SoundFiles, EveryKindOfWavEffectLoadsAndPlays)
{
    Format stereo16;
    stereo16.channels = 2;
    stereo16.bits = 16;
    stereo16.blockAlign = 4;
    stereo16.rate = 44100;
    const struct {
        const char *name;
        std::string bytes;
    } cases[] = {
        {"mono8.wav", PcmWav(Format(), Square8(2205))},
        {"stereo16.wav", PcmWav(stereo16, Square8(4410 * 4))},
        {"ima.wav", PcmWav(ImaFormat(), ImaBlocks(4))},
        {"ms.wav", PcmWav(MsFormat(), MsBlocks(4))},
        // An odd tail shorter than a block, whose first byte is no
        // predictor: the decoder must never take its pad byte for the
        // block's last.
        {"ms_odd_tail.wav", PcmWav(MsFormat(), MsBlocks(2) + std::string(MS_BLOCK - 1, '\x7f'))},
        // The slowest and fastest rates, a missing pad byte at the end.
        {"slow.wav", PcmWav([] { Format f; f.rate = 1000; return f; }(), Square8(101))},
        {"fast.wav", Riff(Chunk("fmt ", FmtBody([] { Format f; f.rate = 384000; return f; }())) +
                          Chunk("data", Square8(3841), false))},
    };
    for (const auto &c : cases) {
        const std::string path = Write(c.name, c.bytes);
        sfxSound effect;
        testing::internal::CaptureStdout();
        EXPECT_TRUE(effect.init(path)) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "load " + path + "...\n");
        ASSERT_NE(effect.chunk, nullptr) << c.name;
        EXPECT_GT(effect.chunk->alen, 0u) << c.name;
        EXPECT_GE(effect.play(), 0) << c.name;
        sfx_stopallsounds();
        effect.reset();
    }
}

// Our own files load exactly as when the mixer read them from the file.
TEST_F(SoundFiles, OurSoundsLoadAsBefore)
{
    const std::vector<std::string> wavs = testsupport::FilesBelow("data", ".wav");
    const std::vector<std::string> oggs = testsupport::FilesBelow("data", ".ogg");
    EXPECT_GE(wavs.size(), 50u);
    EXPECT_GE(oggs.size(), 15u);

    for (const std::string &path : wavs) {
        Mix_Chunk *before = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        ASSERT_NE(before, nullptr) << path << ": " << SDL_GetError();
        sfxSound effect;
        testing::internal::CaptureStdout();
        EXPECT_TRUE(effect.init(path)) << path;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "load " + path + "...\n");
        ASSERT_NE(effect.chunk, nullptr) << path;
        ASSERT_EQ(effect.chunk->alen, before->alen) << path;
        EXPECT_EQ(std::memcmp(effect.chunk->abuf, before->abuf, before->alen), 0) << path;
        effect.reset();
        Mix_FreeChunk(before);
    }

    for (const std::string &path : oggs) {
        sfxMusic music;
        testing::internal::CaptureStdout();
        EXPECT_TRUE(music.load(path)) << path;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "load " + path + "...\n");
        music.play(false, false);
        EXPECT_TRUE(music.isplaying()) << path;
        music.stop();
        music.reset();
    }
}

} // namespace
