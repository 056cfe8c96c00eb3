// The skin catalogue: display names, their order, and a list without skins.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/content_fixture.h"
#include "content/skinlist.h"

namespace {

// The fixture supplies Dir, File and root; Dir's result is used as a path prefix, and file names
// are appended to it directly.
class Skins : public contenttest::ScratchFolder
{
  protected:
    // Collects each node's display name in list order, so a test can compare the whole order in
    // one check.
    std::vector<std::string> Names(const SkinList &list)
    {
        std::vector<std::string> names;
        for (const SkinListNode *node : list.skins)
            names.push_back(node->name);
        return names;
    }
};

TEST_F(Skins, SortedByDisplayNameInByteOrder)
{
    // Each case lists the files to create and the display names expected, in order. In the first
    // case, upper.BMP and notes.txt give no entry, and a prefix up to the first underscore is
    // dropped. In the second, AX comes before Ax because 'X' sorts below 'x' in byte order. In the
    // third, the shorter name comes first.
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> names;
    } cases[] = {
        {{"knight.bmp", "one_Archer.bmp", "zed_apple.bmp", "upper.BMP", "notes.txt"}, {"Apple", "Archer", "Knight"}},
        {{"Ax.bmp", "AX.bmp"}, {"AX", "Ax"}},
        {{"Abc.bmp", "Ab.bmp"}, {"Ab", "Abc"}},
    };
    int n = 0;
    for (const Case &c : cases) {
        // Each case gets its own folder, so files from an earlier case cannot show up in a later
        // one.
        std::string folder = "skins" + std::to_string(n++);
        std::string dir = Dir(folder);
        for (const std::string &f : c.files)
            File(folder + "/" + f);
        SkinList list(dir);
        EXPECT_EQ(Names(list), c.names) << folder;
        for (size_t i = 0; i < list.skins.size(); i++) {
            EXPECT_STREQ(list.GetSkinName(static_cast<uint32_t>(i)), c.names[i].c_str());
            // A result of 0 from rfind(dir, 0) means the returned path begins with the folder.
            EXPECT_EQ(std::string(list.GetIndex(static_cast<uint32_t>(i))).rfind(dir, 0), 0u);
        }
        // An index equal to the size is one past the end and must give nullptr.
        EXPECT_EQ(list.GetSkinName(static_cast<uint32_t>(list.skins.size())), nullptr);
        EXPECT_EQ(list.GetIndex(static_cast<uint32_t>(list.skins.size())), nullptr);
    }
}

TEST_F(Skins, EqualNamesStayInFolderOrder)
{
    std::string dir = Dir("skins");
    File("skins/one_Knight.bmp");
    File("skins/two_Knight.bmp");
    SkinList list(dir);
    std::vector<std::string> want;
    // StreamOrder gives the order in which the folder lists its entries. The expected paths keep
    // only the .bmp names from it, so two equal display names must stay in that order.
    for (const std::string &name : contenttest::StreamOrder(dir))
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0)
            want.push_back(dir + name);
    ASSERT_EQ(list.skins.size(), 2u);
    EXPECT_EQ(list.skins[0]->path, want[0]);
    EXPECT_EQ(list.skins[1]->path, want[1]);
    EXPECT_EQ(list.skins[0]->name, "Knight");
    EXPECT_EQ(list.skins[1]->name, "Knight");
}

TEST_F(Skins, NoSkinRefusesEveryIndexAndDrawsNone)
{
    // An empty folder and a folder that does not exist must both give an empty list.
    for (const std::string &dir : {Dir("skins"), root + "/absent/"}) {
        SkinList list(dir);
        EXPECT_TRUE(list.skins.empty());
        for (uint32_t index : {0u, 1u, 0xFFFFFFFFu}) {
            EXPECT_EQ(list.GetIndex(index), nullptr);
            EXPECT_EQ(list.GetSkinName(index), nullptr);
        }
        // A list without skins reports -1 instead of an index.
        EXPECT_EQ(list.GetRandomIndex(), -1);
    }

    File("skins/a.bmp");
    File("skins/b.bmp");
    SkinList two(root + "/skins/");
    // Different seeds change rand's output, and every draw from two skins must stay within 0 and
    // 1.
    for (unsigned seed = 1; seed < 20; seed++) {
        srand(seed);
        int32_t index = two.GetRandomIndex();
        EXPECT_TRUE(index == 0 || index == 1) << index;
    }
    // A stored index of -1 arrives as a huge unsigned number: refused.
    EXPECT_EQ(two.GetIndex(static_cast<uint32_t>(-1)), nullptr);
}

} // namespace
