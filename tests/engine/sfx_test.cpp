/*
 * Exercises the engine's sound effect and music wrappers against a real SDL_mixer that must have
 * an audio device open. Before each test the fixture loads two sfxSound objects from a generated
 * long WAV and swaps the engine clock for FakeClock, so tests set g_now to decide whether a second
 * play() restarts the sound on a new channel. The tests compare the shared g_PlayingSoundChannels
 * table, which maps each mixer channel to the sound started on it, with each sound's channel and
 * playCount as channels finish, are halted or are taken over. Music tests check that a track's end
 * is reported once by sfx_handlemusicfinished on the calling thread, and not at all once the track
 * was replaced. Stdout is captured around loads because loading prints progress and failure lines.
 */
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/sfx.h"
#include "engine/sfx_test_wav.h"
#include "support/process_runner.h"

namespace {

// Time the engine reads while FakeClock is installed; SetUp starts it at 1000 and tests set it
// directly to place play() calls a known number of milliseconds apart.
uint32_t g_now = 0;

// Installed through sfx_setclock in SetUp so the repeat guard reads g_now instead of real time;
// TearDown passes nullptr after each test.
uint32_t FakeClock()
{
    return g_now;
}

// Mix_Playing(-1) counts every mixer channel now playing, which is how RepeatGuard tells a restart
// (2) from a held-back replay (1).
int PlayingChannels()
{
    return Mix_Playing(-1);
}

class Sound : public ::testing::Test
{
  protected:
    // sfx_init's result is not asserted here, so the Mix_QuerySpec check is what stops the suite
    // when no device opened.
    static void SetUpTestSuite()
    {
        dir_ = testsupport::MakeTempDir();
        ASSERT_FALSE(dir_.empty());
        // Long enough never to end by itself while a test runs.
        ASSERT_TRUE(sfxtest::WriteWav(dir_ + "/long.wav", 20000));
        // At 60 ms this sample ends quickly enough for the audio-thread tests to wait for its
        // natural end within their 3 s limit.
        ASSERT_TRUE(sfxtest::WriteWav(dir_ + "/short.wav", 60));
        // Text under a .wav name, so the parse-failure message can be checked apart from the
        // missing-file one.
        ASSERT_TRUE(testsupport::WriteFile(dir_ + "/noise.wav", "this is no sound file"));
        sfx_init();
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0) << "the dummy audio device did not open";
        EXPECT_EQ(rate, 44100);
        EXPECT_EQ(channels, 2);
        // Passing -1 only queries the channel count; AllChannelsBusy depends on the mixer having
        // exactly NUM_SOUND_CHANNELS channels to fill.
        EXPECT_EQ(Mix_AllocateChannels(-1), NUM_SOUND_CHANNELS);
    }

    static void TearDownTestSuite()
    {
        sfx_close();
        testsupport::RemoveTree(dir_);
    }

    // Loads happen per test because several tests reset or reload sound_; their progress output is
    // captured and thrown away.
    void SetUp() override
    {
        sfx_setclock(FakeClock);
        g_now = 1000;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(sound_.init(dir_ + "/long.wav"));
        ASSERT_TRUE(other_.init(dir_ + "/long.wav"));
        testing::internal::GetCapturedStdout();
    }

    void TearDown() override
    {
        // Stopping everything first empties the channel table before reset drops the chunks, so no
        // entry still names a fixture sound when the next test starts.
        sfx_stopallsounds();
        sound_.reset();
        other_.reset();
        sfx_setclock(nullptr);
    }

    static std::string dir_;
    // Both load the same long sample so they can hold channels side by side for a whole test.
    sfxSound sound_;
    sfxSound other_;
};

std::string Sound::dir_;

// Pins the empty state other tests compare against: channel -1 means no channel and playCount 0
// means no counted start.
TEST_F(Sound, NewObjectsAreEmpty)
{
    sfxSound s;
    EXPECT_EQ(s.chunk, nullptr);
    EXPECT_EQ(s.channel, -1);
    EXPECT_FALSE(s.paused);
    EXPECT_FALSE(s.ready);
    EXPECT_EQ(s.startTicks, 0u);
    EXPECT_EQ(s.playCount, 0);
    EXPECT_FALSE(s.isplaying());

    sfxMusic m;
    EXPECT_EQ(m.music, nullptr);
    EXPECT_FALSE(m.paused);
    EXPECT_FALSE(m.loaded);
}

TEST_F(Sound, LoadPrintsAndFailsCleanly)
{
    sfxSound s;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(s.init(dir_ + "/short.wav"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "load " + dir_ + "/short.wav...\n");
    EXPECT_TRUE(s.ready);
    EXPECT_NE(s.chunk, nullptr);

    const struct {
        const char *name;
        const char *reason;
    } bad_files[] = {{"/missing.wav", "No such file or directory"}, {"/noise.wav", "not a WAV or OGG sound"}};
    // Each bad file must print the load line and then a failure line with path and reason, and
    // must leave no chunk even though the sound was ready before.
    for (const auto &bad_file : bad_files) {
        const char *bad = bad_file.name;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(s.init(dir_ + bad));
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "load " + dir_ + bad + "...\n failed! " + dir_ + bad + ": " + bad_file.reason + "\n");
        EXPECT_FALSE(s.ready) << bad;
        EXPECT_EQ(s.chunk, nullptr) << bad;
        // Nothing loaded: playing starts nothing.
        EXPECT_EQ(s.play(), -1);
    }
}

// The cases set the guard window: a replay 40 ms after the start is held back and one at 41 ms
// restarts. Across the wrap the unsigned gap is 0x10 - 0xFFFFFFF0 = 32 ms, inside the window; a
// clock that went back must not restart either.
TEST_F(Sound, RepeatGuard)
{
    // When the second play comes, relative to the first start.
    struct Case {
        const char *name;
        uint32_t first;
        uint32_t second;
        bool restarts;
    } cases[] = {
        {"same tick", 1000, 1000, false},
        {"40 ms later", 1000, 1040, false},
        {"41 ms later", 1000, 1041, true},
        {"across the clock's wrap", 0xFFFFFFF0u, 0x10u, false},
        {"clock went back", 5000, 1000, false},
    };
    // A held-back replay returns the same channel and leaves playCount, startTicks and the playing
    // count unchanged; a restart plays on a second channel while the first keeps going.
    for (const Case &c : cases) {
        // Clears channels left from the previous case so each case starts with nothing playing.
        sfx_stopallsounds();
        g_now = c.first;
        int first = sound_.play();
        ASSERT_GE(first, 0) << c.name;
        EXPECT_EQ(sound_.startTicks, c.first);
        g_now = c.second;
        int second = sound_.play();
        ASSERT_GE(second, 0) << c.name;
        EXPECT_EQ(second != first, c.restarts) << c.name;
        EXPECT_EQ(sound_.playCount, c.restarts ? 2 : 1) << c.name;
        EXPECT_EQ(PlayingChannels(), c.restarts ? 2 : 1) << c.name;
        EXPECT_EQ(sound_.channel, second) << c.name;
        EXPECT_EQ(sound_.startTicks, c.restarts ? c.second : c.first) << c.name;
    }
}

TEST_F(Sound, ChannelBookkeepingAsChannelsFinish)
{
    int first = sound_.play();
    // 41 ms passes the repeat guard, so the second play takes a second channel.
    g_now += 41;
    int second = sound_.play();
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    ASSERT_NE(first, second);
    EXPECT_EQ(g_PlayingSoundChannels[first], &sound_);
    EXPECT_EQ(g_PlayingSoundChannels[second], &sound_);

    // Halting runs the channel-finished hook on this thread.
    Mix_HaltChannel(second);
    EXPECT_EQ(g_PlayingSoundChannels[second], nullptr);
    EXPECT_EQ(sound_.playCount, 1);
    EXPECT_EQ(sound_.channel, second); // still the latest start's channel

    // Another sound takes the free channel; the first sound's channel now
    // reports that one.
    int taken = other_.play();
    EXPECT_EQ(taken, second);
    EXPECT_TRUE(sound_.isplaying());

    // Ending the last counted start brings playCount to 0 and clears sound_.channel, while
    // other_'s table entry stays.
    Mix_HaltChannel(first);
    EXPECT_EQ(sound_.playCount, 0);
    EXPECT_EQ(sound_.channel, -1);
    EXPECT_FALSE(sound_.isplaying());
    EXPECT_EQ(g_PlayingSoundChannels[taken], &other_);
}

// Calls the channel-finished hook by hand: each call lowers playCount and empties the entry, and
// only finishing the channel the sound records resets its channel to -1.
TEST_F(Sound, SoundFinishedCalledDirectly)
{
    sfxSound s;
    s.channel = 3;
    s.playCount = 2;
    // Channel 3 stands for the latest start and 5 for an older one, so finishing 5 first leaves
    // channel at 3.
    g_PlayingSoundChannels[3] = &s;
    g_PlayingSoundChannels[5] = &s;

    soundfinished(5);
    EXPECT_EQ(s.playCount, 1);
    EXPECT_EQ(s.channel, 3);
    EXPECT_EQ(g_PlayingSoundChannels[5], nullptr);

    soundfinished(3);
    EXPECT_EQ(s.playCount, 0);
    EXPECT_EQ(s.channel, -1);
    EXPECT_EQ(g_PlayingSoundChannels[3], nullptr);

    testing::internal::CaptureStdout();
    soundfinished(3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Error: SoundFinished() tried to clear a channel that was already cleared!\n");

    // A channel the table does not have is ignored.
    testing::internal::CaptureStdout();
    soundfinished(-1);
    soundfinished(NUM_SOUND_CHANNELS);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Sound, UnclearedChannelIsTakenOver)
{
    // The mixer's first free channel still names another sound.
    g_PlayingSoundChannels[0] = &other_;
    testing::internal::CaptureStdout();
    // With nothing playing the mixer picks channel 0, finds the stale entry, prints the error and
    // overwrites it.
    int channel = sound_.play();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: Sound was played on channel that was not cleared!\n");
    EXPECT_EQ(channel, 0);
    EXPECT_EQ(g_PlayingSoundChannels[0], &sound_);
}

TEST_F(Sound, AllChannelsBusy)
{
    // One sound per mixer channel, each borrowing sound_'s chunk, so their plays fill every
    // channel.
    sfxSound sounds[NUM_SOUND_CHANNELS];
    for (sfxSound &s : sounds) {
        s.chunk = sound_.chunk; // shared sample, freed by sound_ only
        ASSERT_GE(s.play(), 0);
    }
    EXPECT_EQ(sound_.play(), -1);
    EXPECT_EQ(sound_.channel, -1);
    EXPECT_EQ(sound_.playCount, 0); // a start without a channel does not count
    EXPECT_EQ(sound_.playloop(-1), -1);
    EXPECT_EQ(sound_.playCount, 0);

    // A channel frees up: the sound starts there, and once that start has
    // finished and another sound has taken the channel, the sound holds none.
    const int freed = 3;
    Mix_HaltChannel(freed);
    // Moves the clock 100 ms so the repeat guard cannot hold back this play.
    g_now += 100;
    ASSERT_EQ(sound_.play(), freed);
    EXPECT_EQ(sound_.playCount, 1);
    Mix_HaltChannel(freed);
    EXPECT_EQ(sound_.channel, -1);
    EXPECT_EQ(sound_.playCount, 0);
    ASSERT_EQ(other_.play(), freed);
    EXPECT_FALSE(sound_.isplaying());
    sound_.stop(); // must not halt the other sound
    EXPECT_EQ(Mix_Playing(freed), 1);
    EXPECT_EQ(g_PlayingSoundChannels[freed], &other_);

    sfx_stopallsounds();
    for (sfxSound &s : sounds) {
        EXPECT_EQ(s.channel, -1);
        // Drops the borrowed pointer so sound_ is left as the only holder of the shared sample.
        s.chunk = nullptr;
    }
}

TEST_F(Sound, StopForms)
{
    // Without a channel: nothing at all.
    sound_.playCount = 3;
    sound_.stop();
    EXPECT_EQ(sound_.playCount, 3);
    sound_.playCount = 0;

    // 100 ms apart, so both plays start and each gets its own channel.
    int first = sound_.play();
    g_now += 100;
    int second = sound_.play();
    ASSERT_NE(first, second);
    sound_.stop();
    EXPECT_EQ(sound_.channel, -1);
    // playCount reads 0 after stop even though the earlier start is still playing.
    EXPECT_EQ(sound_.playCount, 0);
    EXPECT_EQ(Mix_Playing(second), 0);
    EXPECT_EQ(g_PlayingSoundChannels[second], nullptr);
    // Only the latest start is halted.
    EXPECT_EQ(Mix_Playing(first), 1);
    EXPECT_EQ(g_PlayingSoundChannels[first], &sound_);

    // Stopping everything empties the whole table.
    other_.playloop(-1);
    sfx_stopallsounds();
    EXPECT_EQ(PlayingChannels(), 0);
    for (sfxSound *entry : g_PlayingSoundChannels)
        EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(other_.channel, -1);
}

// paused flips on each call; whether one channel or all of them pause depends on whether the sound
// holds a channel.
TEST_F(Sound, PauseForms)
{
    int channel = other_.play();
    ASSERT_GE(channel, 0);

    // A sound without a channel pauses and resumes every channel.
    sound_.sfx_pause();
    EXPECT_TRUE(sound_.paused);
    EXPECT_EQ(Mix_Paused(channel), 1);
    sound_.sfx_pause();
    EXPECT_FALSE(sound_.paused);
    EXPECT_EQ(Mix_Paused(channel), 0);

    // A sound with a channel pauses only its own.
    int own = sound_.play();
    sound_.sfx_pause();
    EXPECT_EQ(Mix_Paused(own), 1);
    EXPECT_EQ(Mix_Paused(channel), 0);
    sound_.sfx_pause();
    EXPECT_EQ(Mix_Paused(own), 0);
}

TEST_F(Sound, PlayLoopAndReset)
{
    g_now = 5000;
    int channel = sound_.playloop(2);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(sound_.channel, channel);
    EXPECT_EQ(sound_.playCount, 1);
    EXPECT_EQ(sound_.startTicks, 0u); // looping starts leave the guard alone
    EXPECT_EQ(g_PlayingSoundChannels[channel], &sound_);

    sound_.reset();
    EXPECT_EQ(sound_.chunk, nullptr);
    EXPECT_FALSE(sound_.ready);
    EXPECT_EQ(sound_.channel, -1);
    // Unlike stop, reset halts and clears the channel but leaves playCount at 1.
    EXPECT_EQ(sound_.playCount, 1);
    EXPECT_EQ(g_PlayingSoundChannels[channel], nullptr);
    EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(Sound, ReloadClearsTheSoundsChannel)
{
    int channel = sound_.play();
    ASSERT_GE(channel, 0);
    testing::internal::CaptureStdout();
    // Loading over a playing sound halts its channel and clears its bookkeeping before the new
    // sample replaces the old one.
    ASSERT_TRUE(sound_.init(dir_ + "/short.wav"));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(sound_.channel, -1);
    EXPECT_EQ(sound_.playCount, 0);
    EXPECT_EQ(g_PlayingSoundChannels[channel], nullptr);
    EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(Sound, ChannelFinishingOnTheAudioThread)
{
    sfxSound s;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(s.init(dir_ + "/short.wav"));
    testing::internal::GetCapturedStdout();
    int channel = s.play();
    ASSERT_GE(channel, 0);
    // Polls up to about 3 s for the 60 ms sample to end; the finished hook then runs on the audio
    // thread rather than from a halt here.
    for (int waited = 0; waited < 3000 && s.channel != -1; waited += 10)
        SDL_Delay(10);
    // Keeps the audio callback out while reading the fields it writes.
    SDL_LockAudio();
    EXPECT_EQ(s.channel, -1);
    EXPECT_EQ(s.playCount, 0);
    EXPECT_EQ(g_PlayingSoundChannels[channel], nullptr);
    SDL_UnlockAudio();
    s.reset();
}

// ---- music ----

TEST_F(Sound, MusicLoadFailure)
{
    sfxMusic m;
    const std::string path = dir_ + "/missing.ogg";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m.load(path));
    std::string out = testing::internal::GetCapturedStdout();
    // Music failures print "Error Loading Music:" with the mixer's reason, in place of the "
    // failed!" line sounds print.
    EXPECT_EQ(out, "load " + path + "...\nError Loading Music: " + path + ": No such file or directory\n");
    EXPECT_EQ(m.music, nullptr);
    EXPECT_FALSE(m.loaded);
    m.play(false, false); // nothing loaded: nothing plays
    EXPECT_FALSE(m.isplaying());
}

TEST_F(Sound, MusicFinishedRunsOnTheProgramThread)
{
    sfxMusic m;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(m.load(dir_ + "/short.wav"));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(m.loaded);
    sfx_handlemusicfinished(); // forget any earlier end

    m.play(true, false);
    // fResumeMusic follows play's second argument: false here, true in the later play(false,
    // true).
    EXPECT_FALSE(fResumeMusic);
    bool handled = false;
    // The end is polled from this thread; the loop stops at the first true report or after 3 s.
    for (int waited = 0; waited < 3000 && !handled; waited += 10) {
        SDL_Delay(10);
        handled = sfx_handlemusicfinished();
    }
    EXPECT_TRUE(handled);
    EXPECT_FALSE(m.isplaying());
    EXPECT_FALSE(sfx_handlemusicfinished()); // handled once per end

    m.play(false, true);
    EXPECT_TRUE(fResumeMusic);
    EXPECT_TRUE(m.isplaying());
    m.sfx_pause();
    EXPECT_TRUE(m.paused);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    m.sfx_pause();
    EXPECT_FALSE(m.paused);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    m.stop();
    EXPECT_FALSE(m.isplaying());
    m.reset();
    EXPECT_FALSE(m.loaded);
    EXPECT_EQ(m.music, nullptr);
}

TEST_F(Sound, EndOfAReplacedTrackIsNotHandled)
{
    sfxMusic ending;
    sfxMusic next;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(ending.load(dir_ + "/short.wav"));
    ASSERT_TRUE(next.load(dir_ + "/long.wav"));
    testing::internal::GetCapturedStdout();

    // Each way of replacing the track: start another, load one, stop.
    enum { start_next, load_next, stop_music };
    // In each case the track ends and is replaced before the poll, so sfx_handlemusicfinished must
    // report nothing for an end that belongs to a track no longer current.
    for (int how : {start_next, load_next, stop_music}) {
        sfx_handlemusicfinished(); // forget any earlier end
        ending.play(true, false);
        // Waits up to 3 s for the 60 ms track to end on its own.
        for (int waited = 0; waited < 3000 && ending.isplaying(); waited += 10)
            SDL_Delay(10);
        ASSERT_FALSE(ending.isplaying()) << how;
        // The track has ended; before the frame polls, the game moves on.
        if (how == start_next) {
            next.play(false, false);
        } else if (how == load_next) {
            testing::internal::CaptureStdout();
            ASSERT_TRUE(next.load(dir_ + "/long.wav"));
            testing::internal::GetCapturedStdout();
        } else {
            next.stop();
        }
        EXPECT_FALSE(sfx_handlemusicfinished()) << how;
        // Stops next so the following case starts with no music playing.
        next.stop();
    }
    ending.reset();
    next.reset();
}

TEST_F(Sound, Volumes)
{
    sfx_setsoundvolume(64);
    // Sound volume must reach every channel; Mix_Volume with -1 reads a channel's volume without
    // changing it.
    for (int c = 0; c < NUM_SOUND_CHANNELS; c++)
        EXPECT_EQ(Mix_Volume(c, -1), 64) << c;
    sfx_setmusicvolume(32);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    // Restores full volume so later tests in the suite do not run quieter.
    sfx_setsoundvolume(MIX_MAX_VOLUME);
    sfx_setmusicvolume(MIX_MAX_VOLUME);
}

} // namespace
