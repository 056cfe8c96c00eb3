#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/path.h"
#include "support/process_runner.h"

namespace {

TEST(ConvertPath, PrefixesTheDataRoot)
{
    EXPECT_EQ(convertPath("maps/"), "data/maps/");
    EXPECT_EQ(convertPath(""), "data/");
    EXPECT_STREQ(BRX_Root_Data_Dir, "data/");
    // Only a prefix at position 0 is rebased into a pack.
    EXPECT_EQ(convertPath("x/gfx/packs/a.png", "data/gfx/packs/Retro"), "data/x/gfx/packs/a.png");
    EXPECT_EQ(convertPath("maps/a.map", "data/gfx/packs/Retro"), "data/maps/a.map");
}

TEST(ConvertPath, ChosenPackThenClassic)
{
    std::string dir = testsupport::MakeTempDir();
    ASSERT_FALSE(dir.empty());
    std::string pack = dir + "/gfx/packs/Retro";
    std::string sfxPack = dir + "/sfx/packs/Loud";
    ASSERT_EQ(system(("mkdir -p " + pack + "/blocks " + sfxPack).c_str()), 0);
    ASSERT_TRUE(testsupport::WriteFile(pack + "/blocks/noteblock.png", "x"));
    ASSERT_TRUE(testsupport::WriteFile(sfxPack + "/jump.wav", "x"));

    EXPECT_EQ(convertPath("gfx/packs/blocks/noteblock.png", pack), pack + "/blocks/noteblock.png");
    // Absent from the chosen pack: the Classic pack's path, existing or not.
    EXPECT_EQ(convertPath("gfx/packs/blocks/spring.png", pack), "data/gfx/packs/Classic/blocks/spring.png");
    EXPECT_EQ(convertPath("sfx/packs/jump.wav", sfxPack), sfxPack + "/jump.wav");
    EXPECT_EQ(convertPath("sfx/packs/coin.wav", sfxPack), "data/sfx/packs/Classic/coin.wav");

    EXPECT_TRUE(File_Exists(pack));
    EXPECT_TRUE(File_Exists(pack + "/blocks/noteblock.png"));
    EXPECT_FALSE(File_Exists(pack + "/missing.png"));
    testsupport::RemoveTree(dir);
}

TEST(FileNames, StripCreatorAndDotMap)
{
    struct Case { const char *in; const char *out; } cases[] = {
        {"john_castle of doom.map", "Castle of doom"},
        {"level1.map", "Level1"},
        {"a_b_c.map", "B_c"},
        {"_x.map", "X"},
        {"abc", "Abc"},
        {"9lives.map", "9lives"},
        {"brawlbit_Bit.bmp", "Bit"},
        {"knight.bmp", "Knight"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stripCreatorAndDotMap(c.in), c.out) << c.in;
}

TEST(FileNames, NameFromFileNameAndFileFromPath)
{
    struct Case { const char *in; const char *name; const char *file; } cases[] = {
        {"maps/cache/thumb.png.bmp", "thumb.png", "thumb.png.bmp"},
        {"noext", "noext", "noext"},
        {"/file", "file", "/file"},
        {"dir/file", "file", "file"},
        {"a/b.c/d", "d", "d"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GetNameFromFileName(std::string(c.in)), c.name) << c.in;
        EXPECT_EQ(getFileFromPath(c.in), c.file) << c.in;
    }

    // The buffer form never writes past its destination.
    char small[6];
    std::memset(small, 'Z', sizeof(small));
    GetNameFromFileName(small, sizeof(small), "maps/averyveryverylongname.map");
    EXPECT_STREQ(small, "avery");
}

TEST(FileNames, LowerCaseAndFade)
{
    char text[] = "MiXeD 123";
    EXPECT_EQ(strlwr(text), text);
    EXPECT_STREQ(text, "mixed 123");
    EXPECT_EQ(GetScreenBackgroundFade(), 72);
    EXPECT_EQ(getDirectorySeperator(), "/");
    EXPECT_EQ(convertPartialPath("gfx/x.png"), "gfx/x.png");
}

} // namespace
