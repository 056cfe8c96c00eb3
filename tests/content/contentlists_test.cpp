// The global catalogues, built before main from the data folder of the
// working folder.

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/content_fixture.h"
#include "content/contentlists.h"
#include "content/loading_testkit.h"

namespace {

using testsupport::ProcessOptions;
using testsupport::ProcessResult;

// Runs in the test binary's normal working folder, whose generated data tree the global catalogues
// were built from before main started.
TEST(ContentLists, BuiltFromTheGeneratedData)
{
    // Asserted rather than expected, because the checks below dereference maps.begin().
    ASSERT_FALSE(maplist.maps.empty());
    // The filter files were listed before the maps were made.
    for (const auto &entry : maplist.maps)
        EXPECT_EQ(entry.second->filterFlags.size(), NUM_AUTO_FILTERS + filterslist.items.size()) << entry.first;
    // rfind with a start position of 0 can only match at the very start, so it returns 0 exactly
    // when the path begins with "data/maps/".
    EXPECT_EQ(maplist.maps.begin()->second->path.rfind("data/maps/", 0), 0u);

    ASSERT_FALSE(musiclist.packs.empty());
    EXPECT_EQ(musiclist.currentPack, 0);

    // Casts to the common SimpleFileList base let the three differently typed lists share one
    // initializer list.
    for (const SimpleFileList *packs : {static_cast<const SimpleFileList *>(&menugraphicspacklist),
                                        static_cast<const SimpleFileList *>(&gamegraphicspacklist),
                                        static_cast<const SimpleFileList *>(&soundpacklist)}) {
        // Checked before the items: a pack list can report a current name even when its folder
        // scan found nothing.
        ASSERT_NE(packs->currentName(), nullptr);
        EXPECT_FALSE(packs->items.empty());
    }
    // The two graphics pack lists are independent.
    menugraphicspacklist.next();
    // Stepping the menu list must leave the game list's index where it was.
    EXPECT_EQ(gamegraphicspacklist.currentIndex, 0);
    // Puts the menu choice back to 0, so later tests in this process see the same state as at
    // startup.
    menugraphicspacklist.SetCurrent(0);

    // Each item ends in the ".txt" suffix it was chosen by, so it has at least four characters and
    // substr cannot start before the beginning.
    for (const SimpleFileList *files : {static_cast<const SimpleFileList *>(&filterslist),
                                        static_cast<const SimpleFileList *>(&announcerlist),
                                        static_cast<const SimpleFileList *>(&tourlist)})
        for (const std::string &item : files->items)
            EXPECT_EQ(item.substr(item.size() - 4), ".txt");
}

// With two graphics packs, choosing one for the menus leaves the game's
// choice alone and the other way round: two lists, not one under two names.
TEST(ContentLists, GraphicsPackListsAreIndependent)
{
    loadingtest::DataCopy copy;
    // The copy of the data tree could not be made, so the inner test would have nothing to run in.
    ASSERT_TRUE(copy.ok);
    // A second pack folder next to Classic gives the copy exactly two graphics packs.
    ASSERT_TRUE(copy.MakeDir("gfx/packs/Second"));
    // Runs only the inner test below, in the copy, whose catalogues are built from the copy's
    // data.
    const ProcessResult r = copy.Run("ContentListsInCopy.GraphicsPackListsAreIndependent");
    EXPECT_TRUE(loadingtest::InnerTestPassed(r)) << r.out << r.err;
}

TEST(ContentListsInCopy, GraphicsPackListsAreIndependent)
{
    SKIP_UNLESS_IN_DATA_COPY();
    // Classic and Second.
    ASSERT_EQ(menugraphicspacklist.items.size(), 2u);
    // Both lists scan the same folder, so they hold the same entries.
    EXPECT_EQ(gamegraphicspacklist.items, menugraphicspacklist.items);
    ASSERT_EQ(menugraphicspacklist.currentIndex, 0);
    ASSERT_EQ(gamegraphicspacklist.currentIndex, 0);

    menugraphicspacklist.next();
    EXPECT_EQ(menugraphicspacklist.currentIndex, 1);
    EXPECT_EQ(gamegraphicspacklist.currentIndex, 0);
    // Moves the game list to 1 while the menu list is at 1, then moves the menu list back, so the
    // two indexes end up different.
    gamegraphicspacklist.SetCurrent(1);
    menugraphicspacklist.prev();
    EXPECT_EQ(menugraphicspacklist.currentIndex, 0);
    EXPECT_EQ(gamegraphicspacklist.currentIndex, 1);
    // Different indexes over the same items must give different names.
    EXPECT_STRNE(menugraphicspacklist.currentName(), gamegraphicspacklist.currentName());
}

// Runs this test binary again in a folder of its own: the catalogues are
// built (or end the program) before any test runs.
class StartWithoutData : public contenttest::ScratchFolder
{
  protected:
    // The binary is found through /proc/self/exe, and its relative "data/" paths resolve inside
    // the scratch root. The filter matches no test, so the output holds only what startup prints
    // and gtest's summary.
    ProcessResult RunHere(const std::string &stdinText = "")
    {
        char self[4096];
        // readlink does not add a terminating null, so one byte is kept free for it.
        ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
        EXPECT_GT(n, 0);
        // A failed readlink (n of -1) gives an empty path instead of writing before the buffer.
        self[n > 0 ? n : 0] = '\0';
        ProcessOptions options;
        options.workingDir = root;
        options.stdinText = stdinText;
        return testsupport::RunProcess({self, "--gtest_filter=None.None"}, options);
    }

    // Classic pack folders for graphics and sound are always made; leaving out the map or the
    // music makes exactly that catalogue empty.
    void MinimalData(bool withMap, bool withMusic)
    {
        Dir("data/gfx/packs/Classic");
        Dir("data/sfx/packs/Classic");
        if (withMap)
            File("data/maps/any.map", "");
        if (withMusic) {
            // Every song named in the pack's Music.txt is created beside it, so the music folder
            // holds a complete pack.
            File("data/music/Pack/Music.txt", "a.ogg\nb.ogg\nc.ogg\nd.ogg\n[land]\na.ogg\n[underground]\na.ogg\n"
                                              "[underwater]\na.ogg\n[castle]\na.ogg\n");
            for (const char *song : {"a.ogg", "b.ogg", "c.ogg", "d.ogg"})
                File(std::string("data/music/Pack/") + song);
        }
    }
};

TEST_F(StartWithoutData, EmptyMapFolderEndsBeforeMain)
{
    MinimalData(false, true);
    ProcessResult r = RunHere();
    // Exact equality on the output shows nothing else was printed before the error, so the music
    // catalogue passed.
    EXPECT_EQ(r.exitStatus, EXIT_FAILURE) << r.out << r.err;
    EXPECT_EQ(r.out, "ERROR: Empty map directory!\n");
}

TEST_F(StartWithoutData, EmptyMusicFolderEndsBeforeMain)
{
    MinimalData(true, false);
    ProcessResult r = RunHere();
    EXPECT_EQ(r.exitStatus, EXIT_FAILURE) << r.out << r.err;
    EXPECT_EQ(r.out, "ERROR: Empty Music directory!\n");
}

TEST_F(StartWithoutData, MissingPackFoldersWaitThenGoOn)
{
    // Data for both maps and music, then both pack folders removed.
    MinimalData(true, true);
    testsupport::RemoveTree(root + "/data/gfx");
    testsupport::RemoveTree(root + "/data/sfx");
    // Each empty-pack report waits for a character on standard input; "abc" gives the three
    // reports one character each.
    ProcessResult r = RunHere("abc");
    EXPECT_FALSE(r.timedOut);
    // Both graphics lists and the sound list report, then the tests run.
    std::string gfx = "ERROR: Empty directory.  data/gfx/packs/\n";
    std::string sfx = "ERROR: Empty directory.  data/sfx/packs/\n";
    // The graphics folder is reported twice, once for the menu list and once for the game list,
    // then the sound folder once.
    const std::string head = gfx + gfx + sfx;
    EXPECT_EQ(r.out.compare(0, head.size(), head), 0) << r.out;
    // Startup went on to run gtest, which found no test matching the filter.
    EXPECT_NE(r.out.find("[  PASSED  ] 0 tests"), std::string::npos) << r.out;
}

} // namespace
