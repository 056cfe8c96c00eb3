// options.bin as start-up reads it and the menu saves it: the refused
// files and their messages, the list and skin indexes checked against the
// catalogues, the volumes handed to the mixer, and a folder that cannot be
// written.

#include <sys/stat.h>
#include <unistd.h>

#include <SDL_mixer.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "engine/global.h"
#include "engine/options.h"
#include "engine/sfx.h"
#include "support/process_runner.h"

namespace {

// File offsets of the settings read through a catalogue.
constexpr size_t ANNOUNCER_AT = 10, MUSIC_PACK_AT = 21, MENU_GFX_AT = 24, SOUND_PACK_AT = 25,
                 GAME_GFX_AT = 33;
// The two volumes are one byte each; the skins start at SKINS_AT as one 16-bit value per slot.
constexpr size_t MUSIC_VOLUME_AT = 18, SOUND_VOLUME_AT = 19, FULLSCREEN_AT = 348, SKINS_AT = 545;

// Writes little-endian, low byte first: 1 becomes 01 00, and -1 becomes FF FF through the unsigned
// cast.
void PutI16(std::string &b, size_t at, int16_t v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}

class OptionsAtStartUp : public ::testing::Test
{
  protected:
    // PWD is pointed at a fresh temp folder, where the options read and write code looks for
    // options.bin.
    void SetUp() override
    {
        home = testsupport::MakeTempDir();
        ASSERT_FALSE(home.empty());
        oldPwd = getenv("PWD") ? getenv("PWD") : "";
        setenv("PWD", home.c_str(), 1);
        SetGameStateDefaults(game_values, 0, nullptr);
        // The catalogues are globals the tests overwrite, so their items and current index are
        // saved here.
        for (SimpleFileList *list : Lists())
            saved.push_back({list->items, list->currentIndex});
        savedMusicPack = musiclist.currentPack;
    }
    void TearDown() override
    {
        // Restores by position, relying on Lists() returning the same order as in SetUp.
        for (size_t i = 0; i < saved.size(); i++) {
            Lists()[i]->items = saved[i].items;
            Lists()[i]->currentIndex = saved[i].current;
        }
        musiclist.currentPack = savedMusicPack;
        // Frees what SetGameStateDefaults set up in SetUp.
        FreeGameStateFilterArrays(game_values);
        setenv("PWD", oldPwd.c_str(), 1);
        testsupport::RemoveTree(home);
    }

    static std::vector<SimpleFileList *> Lists()
    {
        // The order matters: the saved entries are matched to these lists by index.
        return {&announcerlist, &menugraphicspacklist, &gamegraphicspacklist, &soundpacklist};
    }

    // A valid file of the current settings, as the menu would save it.
    std::string DefaultFile()
    {
        // The team fields are copied in so the encoded file carries the current teams, not zeros.
        OptionsMenuValues menu{};
        std::memcpy(menu.teamSizes, game_values.teamSizes, sizeof(menu.teamSizes));
        std::memcpy(menu.teamMembers, game_values.teamMembers, sizeof(menu.teamMembers));
        std::vector<uint8_t> bytes = EncodeOptions(game_values, menu, OptionsListIndices{});
        return std::string(bytes.begin(), bytes.end());
    }

    // Reads the file start-up would read; what it printed.
    std::string Read(const std::string &file, bool *result = nullptr)
    {
        // Writes the file where ReadGameOptions looks for it, then captures what the read prints.
        EXPECT_TRUE(testsupport::WriteFile(home + "/options.bin", file));
        testing::internal::CaptureStdout();
        bool ok = ReadGameOptions();
        if (result)
            *result = ok;
        return testing::internal::GetCapturedStdout();
    }

    struct SavedList {
        std::vector<std::string> items;
        int32_t current;
    };
    std::vector<SavedList> saved;
    // musiclist's pack index is saved on its own, since it is not a SimpleFileList.
    int32_t savedMusicPack = 0;
    std::string home, oldPwd;
};

TEST_F(OptionsAtStartUp, RefusedFileKeepsTheDefaultsWithAClearLine)
{
    // Fullscreen and sound volume are changed from the defaults, so an accepted file would show in
    // them.
    std::string changed = DefaultFile();
    changed[FULLSCREEN_AT] = 0;
    changed[SOUND_VOLUME_AT] = 0;
    std::string newer = changed;
    PutI16(newer, 6, 1); // 1.7.1.1

    struct Case { const char *name; std::string file; const char *message; } cases[] = {
        {"version 1.7.1.1", newer, "Old options.bin detected.  Skipped reading it.\n"},
        {"cut short", changed.substr(0, 300), "options.bin is too short.  Skipped reading it.\n"},
        {"empty", "", "options.bin is too short.  Skipped reading it.\n"},
    };
    // Each refused file prints its message, returns false and leaves fullscreen and the volume of
    // 128 at their defaults.
    for (const Case &c : cases) {
        bool ok = true;
        EXPECT_EQ(Read(c.file, &ok), c.message) << c.name;
        EXPECT_FALSE(ok) << c.name;
        EXPECT_TRUE(game_values.fullscreen) << c.name;
        EXPECT_EQ(game_values.soundVolume, 128) << c.name;
    }

    // No file at all: silence.
    unlink((home + "/options.bin").c_str());
    // A missing file also returns false, but prints nothing.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ReadGameOptions());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(OptionsAtStartUp, ListIndexesPastTheEndGiveTheFirstEntry)
{
    // Three items, so stored indexes 0 to 2 are valid.
    for (SimpleFileList *list : Lists()) {
        list->items = {"data/a", "data/b", "data/c"};
        list->currentIndex = 0;
    }
    struct Target { const char *name; size_t at; SimpleFileList *list; } targets[] = {
        {"announcer", ANNOUNCER_AT, &announcerlist},
        {"menu graphics", MENU_GFX_AT, &menugraphicspacklist},
        {"sound pack", SOUND_PACK_AT, &soundpacklist},
        {"game graphics", GAME_GFX_AT, &gamegraphicspacklist},
    };
    // Stored 1 and 2 are kept; 3, 9 and 255 are past the end and become 0.
    struct Value { uint8_t stored; int32_t current; } values[] = {{1, 1}, {2, 2}, {3, 0}, {9, 0}, {255, 0}};
    for (const Target &t : targets) {
        for (const Value &v : values) {
            // Every list is reset so a change can only come from this file.
            for (SimpleFileList *list : Lists())
                list->currentIndex = 0;
            std::string file = DefaultFile();
            file[t.at] = static_cast<char>(v.stored);
            Read(file);
            // Only the targeted list may move; the others must stay at 0.
            for (const Target &other : targets)
                EXPECT_EQ(other.list->currentIndex, &other == &t ? v.current : 0)
                    << other.name << " after " << int(v.stored) << " stored for " << t.name;
        }
    }

    // An empty list keeps what it had.
    announcerlist.items.clear();
    // -1 can only survive if the read leaves an empty list untouched.
    announcerlist.currentIndex = -1;
    std::string file = DefaultFile();
    file[ANNOUNCER_AT] = 1;
    Read(file);
    EXPECT_EQ(announcerlist.currentIndex, -1);

    // The music packs follow the same rule.
    const int packs = static_cast<int>(musiclist.packs.size());
    ASSERT_GT(packs, 0);
    // With packs entries, packs-1 is the last valid index, while packs and 200 fall back to 0.
    struct Music { int stored; int current; } music[] = {{packs - 1, packs - 1}, {packs, 0}, {200, 0}};
    for (const Music &m : music) {
        musiclist.currentPack = 0;
        file = DefaultFile();
        file[MUSIC_PACK_AT] = static_cast<char>(m.stored);
        Read(file);
        EXPECT_EQ(musiclist.currentPack, m.current) << m.stored << " of " << packs;
    }
}

TEST_F(OptionsAtStartUp, SkinIndexOutsideTheListBecomesZero)
{
    const int16_t skins = static_cast<int16_t>(skinlist.skins.size());
    // At least two skins, so skins-1 is a kept index that differs from the fallback 0.
    ASSERT_GT(skins, 1);
    // -1, the count itself and 32767 lie outside the list; skins-1 is the last valid skin.
    const int16_t stored[NUM_PLAYER_SLOTS] = {-1, skins, static_cast<int16_t>(skins - 1), 32767};
    const int16_t expected[NUM_PLAYER_SLOTS] = {0, 0, static_cast<int16_t>(skins - 1), 0};
    std::string file = DefaultFile();
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        PutI16(file, SKINS_AT + 2 * p, stored[p]);
    bool ok = false;
    Read(file, &ok);
    // Bad skins are replaced, not refused, so the read still succeeds.
    EXPECT_TRUE(ok);
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        EXPECT_EQ(game_values.playerSkin[p], expected[p]) << "slot " << p;
}

TEST_F(OptionsAtStartUp, VolumesReachTheMixer)
{
    // The mixer must be open for the volume queries below to reflect what the read set.
    sfx_init();
    struct Case { uint8_t music, sound; } cases[] = {{128, 0}, {0, 128}, {64, 96}};
    for (const Case &c : cases) {
        std::string file = DefaultFile();
        file[MUSIC_VOLUME_AT] = static_cast<char>(c.music);
        file[SOUND_VOLUME_AT] = static_cast<char>(c.sound);
        Read(file);
        // A volume of -1 queries without changing; Mix_Volume(-1, -1) reports the channels'
        // average.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.music);
        EXPECT_EQ(Mix_Volume(-1, -1), c.sound);
    }
    sfx_close();
}

TEST_F(OptionsAtStartUp, UnwritableFolderSavesNothingAndSaysNothing)
{
    OptionsMenuValues menu{};
    std::memcpy(menu.teamSizes, game_values.teamSizes, sizeof(menu.teamSizes));
    std::memcpy(menu.teamMembers, game_values.teamMembers, sizeof(menu.teamMembers));

    // The old file stays whole when the new one cannot be written beside it
    // (a folder in the way of the temporary file; root ignores modes).
    const std::string old = "the user's settings";
    ASSERT_TRUE(testsupport::WriteFile(home + "/options.bin", old));
    // A folder named like the temporary file blocks writing it; the 0555 mode on the folder also
    // blocks creating files for users other than root.
    ASSERT_EQ(mkdir((home + "/options.bin.tmp").c_str(), 0755), 0);
    chmod(home.c_str(), 0555);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(WriteGameOptions(menu));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Restores write access before checking the file and before TearDown removes the tree.
    chmod(home.c_str(), 0755);
    EXPECT_EQ(testsupport::ReadFile(home + "/options.bin"), old);

    // A PWD that does not exist: nothing to read, nothing written, no line.
    setenv("PWD", (home + "/gone").c_str(), 1);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(WriteGameOptions(menu));
    EXPECT_FALSE(ReadGameOptions());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(OptionsAtStartUp, WithoutSoundTheSavedSoundSettingsStay)
{
    OptionsMenuValues menu{};
    std::memcpy(menu.teamSizes, game_values.teamSizes, sizeof(menu.teamSizes));
    std::memcpy(menu.teamMembers, game_values.teamMembers, sizeof(menu.teamMembers));
    const SoundSettings players = {true, false, 96, 40};
    SetSoundSettings(game_values, players);
    const std::string playersFile = DefaultFile();
    // The same settings at another version, which the save must not trust.
    std::string otherVersion = playersFile;
    PutI16(otherVersion, 6, 1);

    const SoundSettings silent = SilentSoundSettings(); // as a run without sound sets them
    struct Case {
        const char *what;
        bool soundAvailable;
        // A null file means no options.bin exists when the save runs.
        const std::string *file; // null: no file
        SoundSettings saved;
    } cases[] = {
        {"no sound: the file's settings", false, &playersFile, players},
        {"no sound, no file: the defaults", false, nullptr, DefaultSoundSettings()},
        {"no sound, a file of another version: the defaults", false, &otherVersion, DefaultSoundSettings()},
        {"sound: the settings of the run", true, &playersFile, silent},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = home + "/options.bin";
        // Each case starts without a file, so no case sees another case's output.
        unlink(path.c_str());
        if (c.file)
            ASSERT_TRUE(testsupport::WriteFile(path, *c.file));
        game_values.soundAvailable = c.soundAvailable;
        // The run's own sound settings are silent, as after a start without sound.
        SetSoundSettings(game_values, silent);
        game_values.fullscreen = 0; // the rest is the run's

        // Without sound, the saved sound settings come from the existing file when it is readable
        // at this version, else from the defaults; with sound, the run's silent settings are
        // written.
        ASSERT_TRUE(WriteGameOptions(menu));
        const std::string written = testsupport::ReadFile(path);
        SoundSettings got{};
        ASSERT_TRUE(DecodeSoundSettings(reinterpret_cast<const uint8_t *>(written.data()), written.size(), got));
        EXPECT_EQ(got, c.saved);
        // Fullscreen always comes from the run, whatever happens to the sound settings.
        EXPECT_EQ(written[FULLSCREEN_AT], 0);
    }
    // soundAvailable is global, so it is reset for later tests.
    game_values.soundAvailable = false;
}

} // namespace
