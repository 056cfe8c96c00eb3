// Music packs: the definition file, the category folders, validation, and
// the song choice for a match.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/content_fixture.h"
#include "content/musiclist.h"
#include "map/map.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Four special tracks, then one song for each required category.
const char *const MINIMAL_DEFINITION =
    "# specials\n"
    "s/results.ogg\ns/menu.ogg\ns/break.ogg\ns/win.ogg\n"
    "[land]\nland/a.ogg\n"
    "[underground]\nunder/a.ogg\n"
    "[underwater]\nwater/a.ogg\n"
    "[castle]\ncastle/a.ogg\n";

// Pack writes a pack folder under music/ and Load constructs a MusicEntry over it with stdout
// captured into printed. Category turns a category's song indexes back into paths relative to the
// pack, so tests can compare lists of short names.
class MusicPacks : public contenttest::ScratchFolder
{
  protected:
    // A pack folder below music/ with its definition file (none when null)
    // and the given song files; returns the pack path (no trailing "/").
    std::string Pack(const std::string &name, const char *definition, const std::vector<std::string> &songFiles)
    {
        // Dir's result ends in a slash. Dropping it matches the MusicEntry paths, which join the
        // pack and the song with a single slash.
        std::string path = Dir("music/" + name);
        path.pop_back();
        // A null definition writes no Music.txt; this is how the open error is produced.
        if (definition)
            File("music/" + name + "/Music.txt", definition);
        for (const std::string &song : songFiles)
            File("music/" + name + "/" + song);
        return path;
    }

    std::vector<std::string> MinimalSongs()
    {
        return {"s/results.ogg", "s/menu.ogg", "s/break.ogg", "s/win.ogg",
                "land/a.ogg",    "under/a.ogg", "water/a.ogg", "castle/a.ogg"};
    }

    // Loads a pack, keeping what it printed.
    std::unique_ptr<MusicEntry> Load(const std::string &packPath)
    {
        // Each CaptureStdout must be paired with GetCapturedStdout before the next capture starts,
        // so this capture covers only the constructor.
        CaptureStdout();
        std::unique_ptr<MusicEntry> entry(new MusicEntry(packPath));
        printed = GetCapturedStdout();
        return entry;
    }

    // categorySongs[c] holds indexes into songs, and categorySongCount[c] says how many of them
    // are used. Cutting pack.size() + 1 characters turns pack + "/land/a.ogg" into "land/a.ogg".
    std::vector<std::string> Category(const MusicEntry &e, int c, const std::string &pack)
    {
        std::vector<std::string> songs;
        for (int i = 0; i < e.categorySongCount[c]; i++)
            songs.push_back(e.songs[e.categorySongs[c][i]].substr(pack.size() + 1));
        return songs;
    }

    std::string printed;
};

// The following lines are skipped: comments, blank lines, lines starting with a space or a tab,
// and listed files that do not exist. A trailing \r is cut. Because missing.ogg is dropped, it
// takes no special slot and break.ogg becomes track 2. Headers match in any case but must be
// exact, so the header line with a trailing blank leaves under/a.ogg in Land.
TEST_F(MusicPacks, DefinitionFileFillsSpecialTracksCategoriesAndDefaults)
{
    std::string pack = Pack("Classic",
                            "# comment\n"
                            " indented/line.ogg\n"
                            "\ts/tab.ogg\n"
                            "\n"
                            "s/results.ogg\r\ns/menu.ogg\r\n"
                            "missing.ogg\n"
                            "s/break.ogg\ns/win.ogg\n"
                            "s/extra.ogg\n"                 // a fifth song before any header: ignored
                            "[LAND]\nland/a.ogg\nland/b.ogg\n"
                            "[underground] \nunder/a.ogg\n" // not a header: still Land
                            "[underground]\nunder/a.ogg\nunder/a.ogg\n"
                            "[unknown]\nunder/b.ogg\n"      // unknown header: still Underground
                            "[underwater]\nwater/a.ogg\n"
                            "[castle]\r\ncastle/a.ogg\r\n",
                            {"s/results.ogg", "s/menu.ogg", "s/break.ogg", "s/win.ogg", "s/extra.ogg", "s/tab.ogg",
                             "land/a.ogg", "land/b.ogg", "under/a.ogg", "under/b.ogg", "water/a.ogg",
                             "castle/a.ogg"});
    auto e = Load(pack);
    ASSERT_FALSE(e->hasError) << printed;
    EXPECT_EQ(printed, "");
    EXPECT_EQ(e->name, "Classic");
    ASSERT_GE(e->songs.size(), 4u);
    EXPECT_EQ(e->songs[0], pack + "/s/results.ogg");
    EXPECT_EQ(e->songs[1], pack + "/s/menu.ogg");
    EXPECT_EQ(e->songs[2], pack + "/s/break.ogg");
    EXPECT_EQ(e->songs[3], pack + "/s/win.ogg");

    EXPECT_EQ(Category(*e, music_land, pack), (std::vector<std::string>{"land/a.ogg", "land/b.ogg", "under/a.ogg"}));
    // The same file listed twice takes two song indexes.
    EXPECT_EQ(Category(*e, music_underground, pack),
              (std::vector<std::string>{"under/a.ogg", "under/a.ogg", "under/b.ogg"}));
    // Four specials, three Land, three Underground, one Underwater and one Castle make twelve; the
    // borrowing categories below add no songs.
    EXPECT_EQ(e->songs.size(), 4u + 3 + 3 + 1 + 1);

    // Empty optional categories borrow from a required one.
    struct Default { int category; int from; } defaults[] = {
        {music_platforms, music_land}, {music_ghost, music_underground}, {music_bonus, music_underwater},
        {music_battle, music_castle}, {music_desert, music_land}, {music_clouds, music_land},
        {music_snow, music_land}};
    for (const Default &d : defaults)
        EXPECT_EQ(Category(*e, d.category, pack), Category(*e, d.from, pack)) << d.category;
    // There is no [maps] or [backgrounds] section, so both override flags stay clear.
    EXPECT_FALSE(e->usesMapOverrides);
    EXPECT_FALSE(e->usesBackgroundOverrides);
}

// Each broken pack sets hasError and prints one line. A missing Music.txt is an error even with a
// Land folder song present. A file of only comments, with no folders, has no songs. When both Land
// and Castle are missing, only Land is named.
TEST_F(MusicPacks, BrokenPacksSayWhy)
{
    struct Case {
        const char *name;
        const char *definition;
        std::vector<std::string> files;
        std::string message; // after the pack path
    } cases[] = {
        {"NoDefinition", nullptr, {"Land/a.ogg"}, "/Music.txt"},
        {"OnlyComments", "# nothing here\n\n", {}, ""},
        {"NoLandNoCastle", "s/1.ogg\ns/2.ogg\ns/3.ogg\ns/4.ogg\n[underground]\nu.ogg\n[underwater]\nw.ogg\n",
         {"s/1.ogg", "s/2.ogg", "s/3.ogg", "s/4.ogg", "u.ogg", "w.ogg"}, ""},
    };
    const std::string expected[] = {
        "Error: Could not open: " + root + "/music/NoDefinition/Music.txt\n",
        "Error: No songs found in: " + root + "/music/OnlyComments\n",
        "Error: Missing track definition for music category: Land\n",
    };
    int i = 0;
    for (const Case &c : cases) {
        std::string pack = Pack(c.name, c.definition, c.files);
        auto e = Load(pack);
        EXPECT_TRUE(e->hasError) << c.name;
        EXPECT_EQ(printed, expected[i++]) << c.name;
    }
}

TEST_F(MusicPacks, CategoryHoldsAtMost64Songs)
{
    std::string definition = "s/1.ogg\ns/2.ogg\ns/3.ogg\ns/4.ogg\n[land]\n";
    std::vector<std::string> files = {"s/1.ogg", "s/2.ogg", "s/3.ogg", "s/4.ogg", "Land/folder.ogg",
                                      "under/a.ogg", "water/a.ogg", "castle/a.ogg"};
    for (int i = 0; i < 70; i++) {
        definition += "land/" + std::to_string(i) + ".ogg\n";
        files.push_back("land/" + std::to_string(i) + ".ogg");
    }
    definition += "[underground]\nunder/a.ogg\n[underwater]\nwater/a.ogg\n[castle]\ncastle/a.ogg\n";
    std::string pack = Pack("Big", definition.c_str(), files);
    auto e = Load(pack);
    ASSERT_FALSE(e->hasError) << printed;
    ASSERT_EQ(e->categorySongCount[music_land], MAX_CATEGORY_SONGS);
    EXPECT_EQ(Category(*e, music_land, pack).back(), "land/63.ogg");
    // Neither the ignored lines nor the full Land folder added a song.
    EXPECT_EQ(e->songs.size(), 4u + 64 + 3);
}

// Folder songs come from folders named Land, Underground and so on. With only two special tracks
// listed, Land/only.ogg and Underground/u.ogg take indexes 2 and 3 while still counting in their
// categories, giving six songs in all.
TEST_F(MusicPacks, FolderSongsFillCategoriesAndMissingSpecialTracks)
{
    // Only two special tracks in the file: the first folder songs become
    // tracks 2 and 3 and stay in their category.
    std::string pack = Pack("Folders", "s/1.ogg\ns/2.ogg\n",
                            {"s/1.ogg", "s/2.ogg", "Land/only.ogg", "Underground/u.ogg", "Underwater/w.ogg",
                             "Castle/c.ogg", "Snow/s.OGG", "Ghost/notes.txt"});
    auto e = Load(pack);
    ASSERT_FALSE(e->hasError) << printed;
    ASSERT_EQ(e->songs.size(), 6u);
    EXPECT_EQ(e->songs[2], pack + "/Land/only.ogg");
    EXPECT_EQ(e->songs[3], pack + "/Underground/u.ogg");
    EXPECT_EQ(Category(*e, music_land, pack), std::vector<std::string>{"Land/only.ogg"});
    EXPECT_EQ(Category(*e, music_underground, pack), std::vector<std::string>{"Underground/u.ogg"});
    // Snow's file has the wrong case and Ghost has no song: both borrow.
    EXPECT_EQ(Category(*e, music_snow, pack), Category(*e, music_land, pack));
    EXPECT_EQ(Category(*e, music_ghost, pack), Category(*e, music_underground, pack));
}

// Each [maps] line is a key followed by its songs. Empty fields and missing files are skipped, and
// a repeated key appends, so Castle ends with o/1, o/2 and o/3. A key whose songs all fail keeps
// an empty entry, as Nothing and Spaced show. The [backgrounds] line sets its own flag.
TEST_F(MusicPacks, OverrideLines)
{
    std::string definition = std::string(MINIMAL_DEFINITION) +
                             "[maps]\n"
                             "Castle,,o/1.ogg,o/missing.ogg,o/2.ogg\n"
                             "Nothing,o/none.ogg\n"
                             "Castle,o/3.ogg\n"
                             "Spaced, o/1.ogg\n" // fields are not trimmed
                             "[backgrounds]\n"
                             "Land_Classic.png,o/bg.ogg\n";
    std::vector<std::string> files = MinimalSongs();
    for (const char *f : {"o/1.ogg", "o/2.ogg", "o/3.ogg", "o/bg.ogg"})
        files.push_back(f);
    std::string pack = Pack("Overrides", definition.c_str(), files);
    auto e = Load(pack);
    ASSERT_FALSE(e->hasError) << printed;
    ASSERT_EQ(e->mapOverrides.count("Castle"), 1u);
    std::vector<std::string> castle;
    for (int32_t index : e->mapOverrides["Castle"]->songIndexes)
        castle.push_back(e->songs[index].substr(pack.size() + 1));
    EXPECT_EQ(castle, (std::vector<std::string>{"o/1.ogg", "o/2.ogg", "o/3.ogg"}));
    ASSERT_EQ(e->mapOverrides.count("Nothing"), 1u);
    EXPECT_TRUE(e->mapOverrides["Nothing"]->songIndexes.empty());
    EXPECT_TRUE(e->mapOverrides["Spaced"]->songIndexes.empty());
    EXPECT_TRUE(e->usesMapOverrides);
    EXPECT_TRUE(e->usesBackgroundOverrides);
    // Override songs belong to no category.
    EXPECT_EQ(e->categorySongCount[music_land], 1);
}

// The pack name keeps only the part of Dotted.Pack before the dot. The Castle entry is stored
// although no song was found for it, and usesMapOverrides stays clear.
TEST_F(MusicPacks, EmptyOverrideLeavesTheFlagClear)
{
    std::string definition = std::string(MINIMAL_DEFINITION) + "[maps]\nCastle,o/missing.ogg\n";
    std::string pack = Pack("Dotted.Pack", definition.c_str(), MinimalSongs());
    auto e = Load(pack);
    ASSERT_FALSE(e->hasError) << printed;
    EXPECT_EQ(e->name, "Dotted");
    EXPECT_EQ(e->mapOverrides.count("Castle"), 1u);
    EXPECT_FALSE(e->usesMapOverrides);
}

// Broken is reported and left out, while the stray file is passed over silently. prev from pack 0
// wraps to 1, and next wraps back. GetMusic with -1, or with one past the last index, returns the
// last song of the current pack. No song is current until a Set call.
TEST_F(MusicPacks, ListKeepsGoodPacksAndSteps)
{
    Pack("A", MINIMAL_DEFINITION, MinimalSongs());
    Pack("Broken", "# no songs\n", {});
    Pack("B", MINIMAL_DEFINITION, MinimalSongs());
    File("music/stray.txt");
    CaptureStdout();
    MusicList list(root + "/music/");
    printed = GetCapturedStdout();
    EXPECT_EQ(printed, "Error: No songs found in: " + root + "/music/Broken\n");
    ASSERT_EQ(list.packs.size(), 2u);
    EXPECT_EQ(list.currentPack, 0);
    list.prev();
    EXPECT_EQ(list.currentPack, 1);
    list.next();
    EXPECT_EQ(list.currentPack, 0);
    list.next();
    list.next();
    EXPECT_EQ(list.currentPack, 0);

    const std::string last = list.packs[0]->songs.back();
    EXPECT_EQ(list.GetMusic(-1), last);
    EXPECT_EQ(list.GetMusic(static_cast<int>(list.packs[0]->songs.size())), last);
    EXPECT_EQ(list.GetMusic(1), list.packs[0]->songs[1]);
    EXPECT_EQ(list.GetCurrentMusic(), "");
}

// When no pack is usable, each pack's own error comes first and the empty-folder message ends the
// output, followed by the exit with EXIT_FAILURE. A missing folder prints only that last message.
TEST_F(MusicPacks, NoUsablePackEndsTheProgram)
{
    Pack("One", nullptr, {});
    Pack("Two", "# empty\n", {});
    contenttest::ChildResult r = contenttest::RunInChild([&] { MusicList list(root + "/music/"); });
    EXPECT_EQ(r.exitStatus, EXIT_FAILURE);
    EXPECT_NE(r.out.find("Error: Could not open: " + root + "/music/One/Music.txt\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Error: No songs found in: " + root + "/music/Two\n"), std::string::npos) << r.out;
    const std::string tail = "ERROR: Empty Music directory!\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);

    contenttest::ChildResult none = contenttest::RunInChild([&] { MusicList list(root + "/absent/"); });
    EXPECT_EQ(none.exitStatus, EXIT_FAILURE);
    EXPECT_EQ(none.out, tail);
}

// ---- the song choice ----

class MusicChoice : public MusicPacks
{
  protected:
    // Songs are numbered in definition order: the specials take 0 to 3 and l/0 to l/7 take 4 to
    // 11, so l/0 is the fifth song used by the fallback cases. Castle overrides with three songs,
    // Empty names only a missing file, and Land_Classic.png has two background songs.
    void SetUp() override
    {
        MusicPacks::SetUp();
        std::string definition =
            "s/0.ogg\ns/1.ogg\ns/2.ogg\ns/3.ogg\n"
            "[land]\nl/0.ogg\nl/1.ogg\nl/2.ogg\nl/3.ogg\nl/4.ogg\nl/5.ogg\nl/6.ogg\nl/7.ogg\n"
            "[underground]\nu/0.ogg\n"
            "[underwater]\nw/0.ogg\nw/1.ogg\n"
            "[castle]\nc/0.ogg\n"
            "[maps]\nCastle,m/0.ogg,m/1.ogg,m/2.ogg\nEmpty,m/missing.ogg\n"
            "[backgrounds]\nLand_Classic.png,b/0.ogg,b/1.ogg\n";
        std::vector<std::string> files;
        for (const char *f : {"s/0.ogg", "s/1.ogg", "s/2.ogg", "s/3.ogg", "u/0.ogg", "w/0.ogg", "w/1.ogg",
                              "c/0.ogg", "m/0.ogg", "m/1.ogg", "m/2.ogg", "b/0.ogg", "b/1.ogg"})
            files.push_back(f);
        for (int i = 0; i < 8; i++)
            files.push_back("l/" + std::to_string(i) + ".ogg");
        pack = Pack("Choice", definition.c_str(), files);
        entry = Load(pack);
        // A fatal failure here makes gtest skip the test body, so no test runs against a broken
        // pack.
        ASSERT_FALSE(entry->hasError) << printed;
    }

    std::string Next(int category, const char *key, const char *background)
    {
        return entry->GetNextMusic(category, key, background).substr(pack.size() + 1);
    }

    std::string pack;
    std::unique_ptr<MusicEntry> entry;
};

// The counter starts at 0 and GetNextMusic moves it before reading, so the Castle override plays
// m/1 first and wraps from m/2 to m/0. The map override also wins over the background list given
// in the same call.
TEST_F(MusicChoice, NextAdvancesBeforeReading)
{
    const char *want[] = {"m/1.ogg", "m/2.ogg", "m/0.ogg", "m/1.ogg"};
    for (const char *song : want)
        EXPECT_EQ(Next(music_land, "Castle", "Land_Classic.png"), song);
}

TEST_F(MusicChoice, OverridesFallThroughInOrder)
{
    struct Case { int category; const char *key; const char *background; const char *song; } cases[] = {
        // An override without songs counts as absent: the background's list.
        {music_land, "Empty", "Land_Classic.png", "b/1.ogg"},
        {music_land, "Nowhere", "Land_Classic.png", "b/0.ogg"},
        // Keys differ in case: no override, the category (counter 0 -> 1).
        {music_underwater, "castle", "land_classic.png", "w/1.ogg"},
        {music_underwater, "", "", "w/0.ogg"},
        // One song: always that one, and the counter stays 0.
        {music_underground, "", "", "u/0.ogg"},
        {music_underground, "", "", "u/0.ogg"},
        // Outside the categories: the fifth song of the pack.
        {MUSIC_CATEGORY_COUNT, "", "", "l/0.ogg"},
        {-1, "", "", "l/0.ogg"},
    };
    // All cases share one counter. b/1 takes it to 1 and b/0 wraps it to 0. w/1 and w/0 repeat
    // that over Underwater's two songs. The out-of-range categories leave it at 0.
    for (const Case &c : cases)
        EXPECT_EQ(Next(c.category, c.key, c.background), c.song) << c.key << " " << c.category;
    EXPECT_EQ(entry->songCounter, 0);
}

TEST_F(MusicChoice, MapOfAnUnknownCategoryPlaysTheFifthSong)
{
    // The category travels from the map file to the choice unchanged.
    std::unique_ptr<CMap> written(new CMap);
    // Saving and loading keep MUSIC_CATEGORY_COUNT unchanged, and two calls in a row both give
    // l/0, so this case does not step through songs.
    written->musicCategory = MUSIC_CATEGORY_COUNT;
    const std::string path = root + "/eleven.map";
    CaptureStdout();
    ASSERT_TRUE(written->saveMap(path));
    std::unique_ptr<CMap> read(new CMap);
    ASSERT_TRUE(read->loadMap(path, read_full));
    GetCapturedStdout();
    read->clearPlatforms();
    EXPECT_EQ(read->musicCategory, MUSIC_CATEGORY_COUNT);
    EXPECT_EQ(Next(read->musicCategory, "", ""), "l/0.ogg");
    EXPECT_EQ(Next(read->musicCategory, "", ""), "l/0.ogg");
}

TEST_F(MusicChoice, RandomSetsThePositionNextContinuesFrom)
{
    // Find a seed whose first draw lands on position 5 of the 8 Land songs.
    unsigned seed = 1;
    // The search mirrors a single rand() % 8 draw over the eight Land songs, so the test relies on
    // GetRandomMusic taking exactly that one draw to land on l/5. Next then moves the counter to 6
    // for l/6. On Underwater it becomes 7, past the two songs, and restarts at 0.
    for (;; seed++) {
        srand(seed);
        if (rand() % 8 == 5)
            break;
    }
    srand(seed);
    EXPECT_EQ(entry->GetRandomMusic(music_land, "", ""), pack + "/l/5.ogg");
    EXPECT_EQ(entry->songCounter, 5);
    EXPECT_EQ(Next(music_land, "", ""), "l/6.ogg");
    // The shared counter: another list continues after it, or starts over.
    EXPECT_EQ(Next(music_underwater, "", ""), "w/0.ogg");

    // With the Castle override, the drawn counter indexes that override's songs. The empty
    // override again falls back to the background songs, and category 42 afterwards gets the fifth
    // song.
    for (unsigned s = 1; s < 30; s++) {
        srand(s);
        std::string song = entry->GetRandomMusic(music_land, "Castle", "Land_Classic.png");
        EXPECT_EQ(song.substr(pack.size() + 1, 2), "m/") << song;
        EXPECT_EQ(song, entry->songs[entry->mapOverrides["Castle"]->songIndexes[entry->songCounter]]);
        song = entry->GetRandomMusic(music_land, "Empty", "Land_Classic.png");
        EXPECT_EQ(song.substr(pack.size() + 1, 2), "b/") << song;
    }
    EXPECT_EQ(entry->GetRandomMusic(42, "", ""), pack + "/l/0.ogg");
}

// Folders alone can make a pack valid. With only four songs there is no fifth, so an out-of-range
// category gets song 0 from both next and random.
TEST_F(MusicPacks, FallbackSongOfAFourSongPackIsTheFirst)
{
    // Four songs in all: one per required category, found in the folders.
    std::string pack = Pack("Tiny", "# folders only\n",
                            {"Land/l.ogg", "Underground/u.ogg", "Underwater/w.ogg", "Castle/c.ogg"});
    auto e = Load(pack);
    ASSERT_FALSE(e->hasError) << printed;
    ASSERT_EQ(e->songs.size(), 4u);
    EXPECT_EQ(e->GetNextMusic(-1, "", ""), e->songs[0]);
    EXPECT_EQ(e->GetRandomMusic(MUSIC_CATEGORY_COUNT, "", ""), e->songs[0]);
}

TEST_F(MusicPacks, ListChoiceGoesToCurrentSong)
{
    Pack("A", MINIMAL_DEFINITION, MinimalSongs());
    CaptureStdout();
    MusicList list(root + "/music/");
    GetCapturedStdout();
    // Each category has one song, so both Set calls land on it. With only pack A loaded, an index
    // of 7 still plays A's song.
    list.SetNextMusic(music_castle, "", "");
    EXPECT_EQ(list.GetCurrentMusic(), root + "/music/A/castle/a.ogg");
    list.SetRandomMusic(music_land, "", "");
    EXPECT_EQ(list.GetCurrentMusic(), root + "/music/A/land/a.ogg");
    // A pack index from an old options.bin does not reach past the packs.
    list.currentPack = 7;
    list.SetNextMusic(music_underground, "", "");
    EXPECT_EQ(list.GetCurrentMusic(), root + "/music/A/under/a.ogg");
}

} // namespace
