/*
 * Checks the path helpers. convertPath puts paths under the data root; for a path under gfx/packs/
 * or sfx/packs/ it uses the chosen pack when the pack holds the file, and otherwise the Classic
 * pack. loadPackFile feeds the same paths in turn to a caller's load callback. The name helpers
 * strip folders, creator prefixes and extensions. The pack tests build a temporary tree and remove
 * it at the end.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/path.h"
#include "support/process_runner.h"

namespace {

TEST(ConvertPath, PrefixesTheDataRoot)
{
    // The root is prefixed even to an empty path.
    EXPECT_EQ(convertPath("maps/"), "data/maps/");
    EXPECT_EQ(convertPath(""), "data/");
    EXPECT_STREQ(BRX_Root_Data_Dir, "data/");
    // Only a prefix at position 0 is rebased into a pack.
    EXPECT_EQ(convertPath("x/gfx/packs/a.png", "data/gfx/packs/Retro"), "data/x/gfx/packs/a.png");
    // A path outside the pack prefixes ignores the pack and only gets the root.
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

    // Only the part after gfx/packs/ is appended to the pack folder.
    EXPECT_EQ(convertPath("gfx/packs/blocks/noteblock.png", pack), pack + "/blocks/noteblock.png");
    // Absent from the chosen pack: the Classic pack's path, existing or not.
    EXPECT_EQ(convertPath("gfx/packs/blocks/spring.png", pack), "data/gfx/packs/Classic/blocks/spring.png");
    EXPECT_EQ(convertPath("sfx/packs/jump.wav", sfxPack), sfxPack + "/jump.wav");
    EXPECT_EQ(convertPath("sfx/packs/coin.wav", sfxPack), "data/sfx/packs/Classic/coin.wav");

    // File_Exists is true for a folder as well as for a file.
    EXPECT_TRUE(File_Exists(pack));
    EXPECT_TRUE(File_Exists(pack + "/blocks/noteblock.png"));
    EXPECT_FALSE(File_Exists(pack + "/missing.png"));
    testsupport::RemoveTree(dir);
}

// Which files a pack file's load tries, in order, and whether the refusal
// of the pack's own copy was reported before Classic's was tried.
TEST(ConvertPath, PackFileLoadTriesClassicAfterARefusal)
{
    std::string dir = testsupport::MakeTempDir();
    ASSERT_FALSE(dir.empty());
    const std::string pack = dir + "/gfx/packs/Retro";
    ASSERT_EQ(system(("mkdir -p " + pack + "/blocks").c_str()), 0);
    ASSERT_TRUE(testsupport::WriteFile(pack + "/blocks/noteblock.png", "x"));
    const std::string own = pack + "/blocks/noteblock.png";
    const std::string classic = "data/gfx/packs/Classic/blocks/noteblock.png";

    // accepted lists the paths the load callback reports as loaded; tried records each path it was
    // called with; refusals counts calls of the second callback.
    struct Case {
        const char *name;
        std::string file, pack;
        std::vector<std::string> accepted; // the paths the load takes
        bool loaded;
        std::vector<std::string> tried;
        int refusals;
    } cases[] = {
        {"the pack's own copy", "gfx/packs/blocks/noteblock.png", pack, {own}, true, {own}, 0},
        {"the pack's copy refused: Classic's", "gfx/packs/blocks/noteblock.png", pack, {classic}, true,
         {own, classic}, 1},
        {"both refused", "gfx/packs/blocks/noteblock.png", pack, {}, false, {own, classic}, 1},
        {"missing from the pack: Classic's at once", "gfx/packs/blocks/spring.png", pack, {}, false,
         {"data/gfx/packs/Classic/blocks/spring.png"}, 0},
        {"Classic chosen: no second copy", "gfx/packs/blocks/noteblock.png", "data/gfx/packs/Classic", {}, false,
         {classic}, 0},
        {"a sound pack's file", "sfx/packs/jump.wav", dir + "/sfx/packs/Loud", {}, false,
         {"data/sfx/packs/Classic/jump.wav"}, 0},
        {"outside the packs", "maps/a.map", pack, {}, false, {"data/maps/a.map"}, 0},
    };
    for (const Case &c : cases) {
        std::vector<std::string> tried;
        int refusals = 0;
        // The refusal callback runs once, after the pack's own copy fails and before Classic's
        // copy is tried, but not after Classic's copy fails. When the file is missing from the
        // pack, or Classic is the pack, only one path is tried. The Loud sound pack was never
        // created here, so its file counts as missing.
        const bool loaded = loadPackFile(
            c.file, c.pack,
            [&](const std::string &path) {
                tried.push_back(path);
                return std::find(c.accepted.begin(), c.accepted.end(), path) != c.accepted.end();
            },
            [&] { refusals++; });
        EXPECT_EQ(loaded, c.loaded) << c.name;
        EXPECT_EQ(tried, c.tried) << c.name;
        EXPECT_EQ(refusals, c.refusals) << c.name;
    }
    // convertClassicPath maps both pack prefixes to Classic and only adds the root to other paths.
    EXPECT_EQ(convertClassicPath("gfx/packs/menu/x.png"), "data/gfx/packs/Classic/menu/x.png");
    EXPECT_EQ(convertClassicPath("sfx/packs/jump.wav"), "data/sfx/packs/Classic/jump.wav");
    EXPECT_EQ(convertClassicPath("maps/a.map"), "data/maps/a.map");
    testsupport::RemoveTree(dir);
}

TEST(FileNames, StripCreatorAndDotMap)
{
    // Everything up to and including the first underscore is dropped, along with the extension,
    // and the first letter is upper-cased: "a_b_c.map" keeps "b_c", and a leading digit stays as
    // it is.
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
    // A dot inside a folder name is not an extension, so "a/b.c/d" gives "d"; only the last
    // extension goes, so "thumb.png.bmp" gives "thumb.png". A leading slash on its own stays in
    // the file part.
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
    // Six bytes hold five characters and the terminator, so the name is cut to "avery".
    GetNameFromFileName(small, sizeof(small), "maps/averyveryverylongname.map");
    EXPECT_STREQ(small, "avery");
}

TEST(FileNames, LowerCaseAndFade)
{
    char text[] = "MiXeD 123";
    // strlwr lowers the text in place and returns its argument.
    EXPECT_EQ(strlwr(text), text);
    EXPECT_STREQ(text, "mixed 123");
    EXPECT_EQ(GetScreenBackgroundFade(), 72);
    EXPECT_EQ(getDirectorySeperator(), "/");
    EXPECT_EQ(convertPartialPath("gfx/x.png"), "gfx/x.png");
}

} // namespace
