// A broken arena source stops the data tool with a message that names the
// file and the line, instead of writing a bad map or crashing.

#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/process_runner.h"

namespace {

// Five minutes for one run of the data tool.
constexpr int DATAGEN_TIMEOUT_MS = 300000;

TEST(MapSources, ABrokenSourceNamesItsFileAndLine)
{
    const std::string dir = testsupport::MakeTempDir();
    ASSERT_FALSE(dir.empty());
    // Builds a minimal asset tree: the two font sources copied from the real assets, the real
    // legend, and one broken map source.
    ASSERT_EQ(mkdir((dir + "/assets").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir + "/assets/maps").c_str(), 0755), 0);
    // The pictures before the maps need the font sources.
    ASSERT_EQ(mkdir((dir + "/assets/fonts").c_str(), 0755), 0);
    for (const char *font : {"fonts/large.txt", "fonts/small.txt"})
        ASSERT_TRUE(testsupport::WriteFile(dir + "/assets/" + font,
                                           testsupport::ReadFile(std::string(BRAWLBIT_SOURCE_DIR) + "/assets/" + font)));
    const std::string legend = testsupport::ReadFile(std::string(BRAWLBIT_SOURCE_DIR) + "/assets/maps/legend.txt");
    ASSERT_FALSE(legend.empty());
    ASSERT_TRUE(testsupport::WriteFile(dir + "/assets/maps/legend.txt", legend));
    // A two-line source; the tool is expected to report its second line.
    ASSERT_TRUE(testsupport::WriteFile(dir + "/assets/maps/test_Broken.txt",
                                       "background Land_Classic.png\nmusic Nowhere\n"));

    testsupport::ProcessOptions options;
    options.workingDir = dir;
    options.timeoutMs = DATAGEN_TIMEOUT_MS;
    const testsupport::ProcessResult r = testsupport::RunProcess(
        {std::string(BRAWLBIT_BUILD_DIR) + "/tools/datagen", "--assets", dir + "/assets", "--out", dir + "/data"},
        options);

    EXPECT_FALSE(r.timedOut);
    // The tool must exit with status 1 rather than 0 or a crash, and its error output must name
    // the file, the line, and the failed maps step.
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_NE(r.err.find("test_Broken.txt: line 2: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("datagen: maps failed"), std::string::npos) << r.err;
    struct stat st;
    // stat failing shows that no .map file exists for the broken source.
    EXPECT_NE(stat((dir + "/data/maps/test_Broken.map").c_str(), &st), 0) << "a map was written from a broken source";
    testsupport::RemoveTree(dir);
}

} // namespace
