// Folder scans and the simple file and pack lists.

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/content_fixture.h"
#include "content/dirlist.h"
#include "engine/path.h"

namespace {

using contenttest::RunInChild;
using contenttest::StreamOrder;

// Only a new name for the scratch-folder fixture, so these tests are grouped under DirList.
class DirList : public contenttest::ScratchFolder
{
};

// The names of dir that pass keep(), in the order the folder yields them,
// as full paths.
std::vector<std::string> Expected(const std::string &dir, const std::function<bool(const std::string &)> &keep)
{
    // Follows readdir order, not sorted order, because the lists keep the order the folder yields.
    // dir already ends in "/", so plain concatenation gives full paths.
    std::vector<std::string> paths;
    for (const std::string &name : StreamOrder(dir))
        if (keep(name))
            paths.push_back(dir + name);
    return paths;
}

TEST_F(DirList, FileListTakesCaseSensitiveSuffixInFolderOrder)
{
    std::string dir = Dir("tours");
    File("tours/.txt");           // as long as the suffix: listed
    File("tours/cup.txt");
    File("tours/CUP2.TXT");       // capitals: not listed
    File("tours/notes.txt.bak");
    Dir("tours/folder.txt");      // a folder with the suffix counts like a file
    Dir("tours/other");

    // Only ".txt", "cup.txt" and the folder "folder.txt" end in exactly ".txt": "CUP2.TXT" differs
    // in case, "notes.txt.bak" has the suffix in the middle, and "other" has none.
    TourList list(dir, ".txt");
    std::vector<std::string> want = Expected(dir, [](const std::string &n) {
        return n == ".txt" || n == "cup.txt" || n == "folder.txt";
    });
    EXPECT_EQ(list.items, want);
    EXPECT_EQ(list.items.size(), 3u);
    // A non-empty list starts on its first entry.
    EXPECT_EQ(list.currentIndex, 0);
    EXPECT_STREQ(list.currentName(), want[0].c_str());
}

TEST_F(DirList, EmptyOrMissingFileFolderGivesEmptyList)
{
    // The first folder exists but is empty; "nowhere" is never created.
    for (const std::string &dir : {Dir("filters"), root + "/nowhere/"}) {
        FiltersList list(dir, ".txt");
        EXPECT_TRUE(list.items.empty()) << dir;
        // An empty file list keeps index -1 through stepping and SetCurrent, and has no name at
        // any index.
        EXPECT_EQ(list.currentIndex, -1);
        EXPECT_EQ(list.currentName(), nullptr);
        list.next();
        list.prev();
        list.SetCurrent(5);
        EXPECT_EQ(list.currentIndex, -1);
        EXPECT_EQ(list.GetIndex(0), nullptr);
    }
}

TEST_F(DirList, PackListSkipsDotLinksVersionControlAndFiles)
{
    std::string dir = Dir("sfx/packs");
    Dir("sfx/packs/Classic");
    Dir("sfx/packs/Loud");
    Dir("sfx/packs/CVS");
    Dir("sfx/packs/.svn");
    Dir("sfx/packs/.hidden"); // other dot folders are packs
    Dir("sfx/packs/cvs");     // the names are case-sensitive
    File("sfx/packs/readme.txt");
    ASSERT_EQ(symlink((dir + "Loud").c_str(), (dir + "Linked").c_str()), 0);
    // The link to Loud counts as a pack; the dangling link, whose target "gone" does not exist, is
    // not listed.
    ASSERT_EQ(symlink((dir + "gone").c_str(), (dir + "Dangling").c_str()), 0);

    SoundsList list(dir);
    std::vector<std::string> want = Expected(dir, [](const std::string &n) {
        // CVS and .svn are skipped, while ".hidden" and lowercase "cvs" stay; the plain file
        // readme.txt is not a pack.
        return n == "Classic" || n == "Loud" || n == ".hidden" || n == "cvs" || n == "Linked";
    });
    EXPECT_EQ(list.items, want);
    EXPECT_EQ(list.currentIndex, 0);
    // Full paths without a trailing separator.
    for (const std::string &item : list.items)
        EXPECT_NE(item.back(), '/');
}

TEST_F(DirList, SteppingAndCurrentEntry)
{
    std::string dir = Dir("announcer");
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        File(std::string("announcer/") + name);
    Dir("single");
    File("single/only.txt");

    AnnouncerList three(dir, ".txt");
    AnnouncerList one(Dir("single"), ".txt");
    ASSERT_EQ(three.items.size(), 3u);

    // With one entry, stepping either way stays on 0.
    one.next();
    EXPECT_EQ(one.currentIndex, 0);
    one.prev();
    EXPECT_EQ(one.currentIndex, 0);

    // prev from 0 wraps to the last entry (2), and next from 2 wraps back to 0.
    three.prev();
    EXPECT_EQ(three.currentIndex, 2);
    three.next();
    EXPECT_EQ(three.currentIndex, 0);
    three.next();
    EXPECT_EQ(three.currentIndex, 1);

    // An index inside the list is taken as it is; 5, and 3 (equal to the size), are out of range
    // and reset the list to 0.
    struct Case { uint32_t index; int32_t current; } cases[] = {{2, 2}, {5, 0}, {1, 1}, {3, 0}};
    for (const Case &c : cases) {
        three.SetCurrent(c.index);
        EXPECT_EQ(three.currentIndex, c.current) << c.index;
    }
    // 3 equals the size, one past the last entry.
    EXPECT_EQ(three.GetIndex(3), nullptr);
    EXPECT_STREQ(three.GetIndex(2), three.items[2].c_str());

    // Matching takes the full path; an unknown path leaves the index unchanged at 1.
    three.SetCurrentName(three.items[1]);
    EXPECT_EQ(three.currentIndex, 1);
    three.SetCurrentName(dir + "missing.txt");
    EXPECT_EQ(three.currentIndex, 1);
}

TEST_F(DirList, EmptyPackFolderWaitsForACharacterThenFallsBackToClassic)
{
    for (const std::string &dir : {Dir("sfx/packs"), root + "/missing/packs/"}) {
        std::string key = "k";
        // Runs in a child process because an empty pack folder waits on standard input. "k" is
        // written only after the wait, so blockedBeforeInput shows that the wait happened.
        contenttest::ChildResult r = RunInChild(
            [&] {
                SoundsList list(dir);
                // Loaders pass the current pack on: never nothing.
                const char *pack = list.currentName();
                printf("entries %zu index %d pack %s\n", list.items.size(), list.currentIndex,
                       pack ? pack : "(null)");
                // The expected result names data/sfx/packs/Classic whatever folder was scanned,
                // including the scratch one.
                printf("resolves %s\n", convertPath("sfx/packs/jump.wav", pack ? pack : "").c_str());
                SoundsList again(dir);
                again.SetCurrent(3);
                printf("after SetCurrent %d\n", again.currentIndex);
                fflush(stdout);
                // _exit ends the child with 0, unlike the 99 given when the body returns, and
                // skips the exit handlers that the copied test process would otherwise run.
                _exit(0);
            },
            &key);
        EXPECT_TRUE(r.blockedBeforeInput) << dir << "\n" << r.out;
        EXPECT_EQ(r.exitStatus, 0);
        // The report comes first in the output and names the folder exactly as it was passed.
        std::string message = "ERROR: Empty directory.  " + dir + "\n";
        EXPECT_EQ(r.out.compare(0, message.size(), message), 0) << r.out;
        // The fallback list holds no entries, yet its index is 0 and its current name is the
        // Classic folder below dir.
        EXPECT_NE(r.out.find("entries 0 index 0 pack " + dir + "Classic\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("resolves data/sfx/packs/Classic/jump.wav\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("after SetCurrent 0\n"), std::string::npos) << r.out;
    }
}

TEST(GraphicsListTest, ScansTheGraphicsPacksOfTheDataRoot)
{
    // The working folder holds the generated data tree with its Classic pack.
    GraphicsList list;
    // The default list scans the working folder's data tree and holds relative paths.
    EXPECT_NE(std::find(list.items.begin(), list.items.end(), "data/gfx/packs/Classic"), list.items.end());
    EXPECT_EQ(list.currentIndex, 0);
}

} // namespace
