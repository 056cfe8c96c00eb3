// Without an audio device the game runs silent: loads fail with their
// messages and nothing else reports or breaks.

#include <cstdlib>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/sfx.h"
#include "engine/sfx_test_wav.h"
#include "support/process_runner.h"

namespace {

TEST(SilentSound, EverythingWorksWithoutAnAudioDevice)
{
    const std::string dir = testsupport::MakeTempDir();
    ASSERT_FALSE(dir.empty());
    ASSERT_TRUE(sfxtest::WriteWav(dir + "/beep.wav", 100));

    setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    EXPECT_TRUE(sfx_init());
    ASSERT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "an audio device opened after all";

    testing::internal::CaptureStdout();
    sfxSound sound;
    EXPECT_FALSE(sound.init(dir + "/beep.wav"));
    EXPECT_EQ(sound.play(), -1);
    EXPECT_EQ(sound.playloop(-1), -1);
    EXPECT_FALSE(sound.isplaying());
    sound.stop();
    sound.sfx_pause();
    sound.sfx_pause();
    sound.reset();
    sfx_setsoundvolume(64);
    sfx_setmusicvolume(64);
    sfx_stopallsounds();

    sfxMusic music;
    bool loaded = music.load(dir + "/beep.wav");
    if (loaded) {
        // A music stream may open without a device; it must not play.
        music.play(true, false);
        music.sfx_pause();
        music.sfx_pause();
        music.stop();
        music.reset();
    }
    EXPECT_FALSE(music.isplaying());
    EXPECT_FALSE(sfx_handlemusicfinished());
    const std::string out = testing::internal::GetCapturedStdout();

    // The file passes its check; the mixer without a device refuses it.
    EXPECT_EQ(out.find("load " + dir + "/beep.wav...\n failed! " + dir + "/beep.wav: Audio device hasn't been opened\n"),
              0u)
        << out;
    EXPECT_EQ(out.find("Error: "), std::string::npos) << out;
    for (sfxSound *entry : g_PlayingSoundChannels)
        EXPECT_EQ(entry, nullptr);

    sfx_close();
    testsupport::RemoveTree(dir);
}

} // namespace
