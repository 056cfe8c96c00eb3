// The map render tool over the generated data tree: a thumbnail for every
// compiled map and one full-size picture, also when a map names a picture
// smaller than the arena.

#include <dirent.h>

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/loading_testkit.h"
#include "engine/gfx_test_util.h"
#include "map/map_file_builder.h"
#include "support/process_runner.h"

namespace {

// Path of the tool binary inside the build folder; BRAWLBIT_BUILD_DIR has to be defined when this
// file is compiled, or it will not build.
const std::string TOOL = std::string(BRAWLBIT_BUILD_DIR) + "/tools/maprender/maprender";

// Gathers the names in dir that end in suffix, with the suffix cut off, in the order readdir gives
// them, which is not sorted. A folder that cannot be opened gives an empty list.
std::vector<std::string> FilesEndingIn(const std::string &dir, const std::string &suffix)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string n = e->d_name;
            // Only names strictly longer than the suffix are tested, and the comparison runs over
            // their last suffix.size() characters.
            if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
                names.push_back(n.substr(0, n.size() - suffix.size()));
        }
        closedir(d);
    }
    return names;
}

// Each test gets its own temporary output folder, and the whole folder is removed afterwards.
class MapRenderTool : public testing::Test
{
  protected:
    void SetUp() override { out = testsupport::MakeTempDir(); }
    void TearDown() override { testsupport::RemoveTree(out); }

    // Runs the tool with args placed after its own path. The working directory is dataFolder, the
    // game folder unless told otherwise, so relative paths the tool opens resolve there.
    testsupport::ProcessResult Run(std::vector<std::string> args,
                                   const std::string &dataFolder = testsupport::GameDir())
    {
        args.insert(args.begin(), TOOL);
        testsupport::ProcessOptions options;
        options.workingDir = dataFolder;
        // A 60 second limit keeps a hung tool from stalling the suite.
        options.timeoutMs = 60000;
        return testsupport::RunProcess(args, options);
    }

    std::string out;
};

TEST_F(MapRenderTool, WritesEveryThumbnailAndOneFullPicture)
{
    std::vector<std::string> maps = FilesEndingIn(testsupport::GameDir() + "/data/maps", ".map");
    ASSERT_FALSE(maps.empty());
    // The last listed map is the one drawn at full size. Since the listing is unsorted, which map
    // that is can differ between systems, so only the size of its "_full" picture is checked.
    const std::string chosen = maps.back();

    // The arguments are the output folder and one map's file name. Every map found above must then
    // have a 160 x 120 thumbnail in out.
    testsupport::ProcessResult r = Run({out, chosen + ".map"});
    ASSERT_EQ(r.exitStatus, 0) << r.out << r.err;

    for (const std::string &m : maps) {
        SDL_Surface *t = SDL_LoadBMP((out + "/" + m + ".bmp").c_str());
        ASSERT_NE(t, nullptr) << m;
        EXPECT_EQ(t->w, 160);
        EXPECT_EQ(t->h, 120);
        SDL_FreeSurface(t);
    }
    SDL_Surface *full = SDL_LoadBMP((out + "/" + chosen + "_full.bmp").c_str());
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->w, 640);
    EXPECT_EQ(full->h, 480);
    SDL_FreeSurface(full);
}

// A picture smaller than the arena gives the default one, as in the game:
// its map's thumbnail is that of a map naming the default.
TEST_F(MapRenderTool, RendersEveryMapWhenOneNamesAPictureSmallerThanTheArena)
{
    // The files added below go under copy.root, which is also the tool's working folder for this
    // run.
    loadingtest::DataCopy copy;
    ASSERT_TRUE(copy.ok);
    gfxtest::EnsureVideo();
    SDL_Surface *small = gfxtest::MakeSurface(64, 48, 24);
    gfxtest::Fill(small, {248, 0, 0});
    // A 64 x 48 bitmap saved under a .png name, far smaller than the 640 x 480 arena.
    gfxtest::SaveAndFree(small, copy.Data("gfx/packs/Classic/backgrounds/Small.png"));
    // Two maps that differ only in the background they name: the small picture in one, the default
    // picture in the other.
    for (const char *name : {"Small.png", "Land_Classic.png"}) {
        maptest::MapSource source;
        source.background = name;
        source.setTile(3, 12, 0, 33);
        ASSERT_TRUE(testsupport::WriteFile(copy.Data(std::string("maps/zz_") + name + ".map"), source.build17(0, 2)));
    }

    // Only the output folder is given, with no map name.
    testsupport::ProcessResult r = Run({out}, copy.root);
    ASSERT_EQ(r.exitStatus, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("ERROR: Background data/gfx/packs/Classic/backgrounds/Small.png is 64 x 48"),
              std::string::npos)
        << r.out;
    for (const std::string &m : FilesEndingIn(copy.Data("maps"), ".map"))
        EXPECT_FALSE(testsupport::ReadFile(out + "/" + m + ".bmp").empty()) << m;
    const std::string shown = testsupport::ReadFile(out + "/zz_Small.png.bmp");
    EXPECT_FALSE(shown.empty());
    // Equal bytes show that the map naming Small.png was drawn over the default picture.
    EXPECT_TRUE(shown == testsupport::ReadFile(out + "/zz_Land_Classic.png.bmp"));
}

TEST_F(MapRenderTool, RefusesAMapThatIsNotInTheFolder)
{
    // A path that leaves the maps folder must give a nonzero exit status and an error line, and no
    // full-size picture may be written.
    testsupport::ProcessResult r = Run({out, "../tileset.tls"});
    EXPECT_NE(r.exitStatus, 0);
    EXPECT_NE(r.out.find("ERROR: no map ../tileset.tls"), std::string::npos) << r.out;
    EXPECT_TRUE(FilesEndingIn(out, "_full.bmp").empty());
}

} // namespace
