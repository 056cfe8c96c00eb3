// A run that cannot play sound (no audio device, a sound effect the pack
// holds damaged) switches sound and music off for that run only: leaving
// from the menu keeps the sound settings options.bin held, and the next
// start with working audio plays at those volumes.

#include <sys/stat.h>

#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/loading_testkit.h"
#include "engine/global.h"
#include "engine/options.h"
#include "engine/sound_test_files.h"
#include "menu/menu_rig.h"
#include "support/process_runner.h"

namespace {

using loadingtest::DataCopy;
using loadingtest::InnerTestPassed;
using namespace menurig;

// The audio driver the run inside the copy uses (the test main forces the
// dummy one before any test starts).
const char *const AUDIO_DRIVER_ENV = "SOUND_SETTINGS_AUDIO_DRIVER";

} // namespace

// Inside the copy: start, leave from the menu at once, and say what the
// run had for sound.
TEST(SoundSettingsInCopy, StartAndLeaveFromTheMenu)
{
    SKIP_UNLESS_IN_DATA_COPY();
    if (const char *driver = getenv(AUDIO_DRIVER_ENV))
        setenv("SDL_AUDIODRIVER", driver, 1);
    Script script;
    int mixerSound = -1, mixerMusic = -1;
    script.steps.push_back(Do([&] {
        if (!Mix_QuerySpec(nullptr, nullptr, nullptr))
            return; // no mixer to ask
        mixerSound = Mix_Volume(-1, -1);
        mixerMusic = Mix_VolumeMusic(-1);
    }));
    const int status = RunGameWith(script);
    printf("\nSEEN status=%d available=%d sound=%d music=%d volumes=%d,%d mixer=%d,%d\n", status,
           game_values.soundAvailable ? 1 : 0, game_values.soundOn ? 1 : 0, game_values.musicOn ? 1 : 0,
           game_values.soundVolume, game_values.musicVolume, mixerSound, mixerMusic);
    fflush(stdout);
}

namespace {

struct Seen {
    int status = -1, available = -1, sound = -1, music = -1, soundVolume = -1, musicVolume = -1,
        mixerSound = -1, mixerMusic = -1;
};

Seen ReadSeen(const std::string &out)
{
    Seen s;
    const std::string::size_type at = out.rfind("\nSEEN ");
    if (at != std::string::npos)
        sscanf(out.c_str() + at, "\nSEEN status=%d available=%d sound=%d music=%d volumes=%d,%d mixer=%d,%d",
               &s.status, &s.available, &s.sound, &s.music, &s.soundVolume, &s.musicVolume, &s.mixerSound,
               &s.mixerMusic);
    return s;
}

// What the player had set: sound on, music off, both volumes below full.
constexpr SoundSettings PLAYERS_SOUND = {true, false, 96, 40};

std::vector<uint8_t> PlayersOptionsFile()
{
    SharedGameState state{};
    SetGameStateDefaults(state, 0, nullptr);
    SetSoundSettings(state, PLAYERS_SOUND);
    OptionsMenuValues menu{};
    SetDefaultTeams(menu.teamSizes, menu.teamMembers);
    std::vector<uint8_t> file = EncodeOptions(state, menu, OptionsListIndices{});
    FreeGameStateFilterArrays(state);
    return file;
}

ino_t Inode(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

struct SilentStart {
    std::string what;
    std::vector<std::string> env;
    std::function<void(DataCopy &)> damage;
};

TEST(SoundSettings, KeptThroughAStartThatCannotPlaySound)
{
    const std::vector<SilentStart> starts = {
        {"no audio device", {std::string(AUDIO_DRIVER_ENV) + "=no_such_audio_driver"}, [](DataCopy &) {}},
        {"a damaged sound effect",
         {},
         [](DataCopy &copy) {
             const std::string wav = soundtest::PcmWav(soundtest::Format(), soundtest::Square8(400));
             ASSERT_TRUE(testsupport::WriteFile(copy.Data("sfx/packs/Classic/jump.wav"),
                                                wav.substr(0, wav.size() - 150)));
         }},
    };
    const std::vector<uint8_t> stored = PlayersOptionsFile();
    for (const SilentStart &start : starts) {
        SCOPED_TRACE(start.what);
        DataCopy copy;
        ASSERT_TRUE(copy.ok);
        const std::string jump = testsupport::ReadFile(copy.Data("sfx/packs/Classic/jump.wav"));
        const std::string options = copy.home + "/options.bin";
        ASSERT_TRUE(testsupport::WriteFile(options, std::string(stored.begin(), stored.end())));
        const ino_t before = Inode(options);
        start.damage(copy);

        const testsupport::ProcessResult silent = copy.Run("SoundSettingsInCopy.StartAndLeaveFromTheMenu", start.env);
        ASSERT_TRUE(InnerTestPassed(silent)) << silent.out << silent.err;
        const Seen off = ReadSeen(silent.out);
        EXPECT_EQ(off.status, 0);
        EXPECT_EQ(off.available, 0);
        EXPECT_EQ(off.sound, 0) << "this run is silent";
        EXPECT_EQ(off.music, 0);
        EXPECT_EQ(off.soundVolume, 0);
        EXPECT_EQ(off.musicVolume, 0);

        // The menu saved on leaving (a new file took the old one's place),
        // and the sound settings in it are the player's.
        EXPECT_NE(Inode(options), before) << "the menu did not save";
        const std::string saved = testsupport::ReadFile(options);
        SoundSettings kept{};
        ASSERT_TRUE(DecodeSoundSettings(reinterpret_cast<const uint8_t *>(saved.data()), saved.size(), kept));
        EXPECT_EQ(kept, PLAYERS_SOUND);

        // Audio back (the effect mended): the next start sounds as the
        // player left it.
        ASSERT_TRUE(testsupport::WriteFile(copy.Data("sfx/packs/Classic/jump.wav"), jump));
        const testsupport::ProcessResult mended = copy.Run("SoundSettingsInCopy.StartAndLeaveFromTheMenu");
        ASSERT_TRUE(InnerTestPassed(mended)) << mended.out << mended.err;
        const Seen on = ReadSeen(mended.out);
        EXPECT_EQ(on.available, 1);
        EXPECT_EQ(on.sound, 1);
        EXPECT_EQ(on.music, 0);
        EXPECT_EQ(on.soundVolume, PLAYERS_SOUND.soundVolume);
        EXPECT_EQ(on.musicVolume, PLAYERS_SOUND.musicVolume);
        EXPECT_EQ(on.mixerSound, PLAYERS_SOUND.soundVolume);
        EXPECT_EQ(on.mixerMusic, PLAYERS_SOUND.musicVolume);
    }
}

} // namespace
