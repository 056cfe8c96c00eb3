// Runs the real game binary as a player would start it.

#include <string>

#include <gtest/gtest.h>

#include "support/process_runner.h"

namespace {

using testsupport::ProcessOptions;
using testsupport::ProcessResult;

// The dash rule that frames the title line in the banner, once above it and once below.
const std::string RULE(79, '-');

// Runs the game binary from the game folder with dummy video and audio drivers; any extra
// "NAME=value" entries in env come after those two, and the run is stopped after 60 seconds.
ProcessResult RunGame(const std::vector<std::string> &env = {})
{
    ProcessOptions options;
    options.workingDir = testsupport::GameDir();
    options.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    options.env.insert(options.env.end(), env.begin(), env.end());
    options.timeoutMs = 60000;
    return testsupport::RunProcess({testsupport::GameBinary()}, options);
}

TEST(Startup, BannerSectionsAndCleanExit)
{
    ProcessResult r = RunGame();
    ASSERT_FALSE(r.timedOut) << r.out << r.err;
    EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;

    // The output must start with exactly this text: rule, title, rule, a blank line, then the
    // startup section line.
    const std::string banner = RULE + "\n Brawlbit 1.7\n" + RULE + "\n\n---------------- startup ----------------\n";
    EXPECT_EQ(r.out.compare(0, banner.size(), banner), 0) << r.out;

    // The section lines come in start-up order and the program shuts down.
    const char *sections[] = {
        "\n---------------- startup ----------------\n",
        "\n---------------- loading ----------------\n",
        "\n---------------- ready, steady, go! ----------------\n",
        "\n---------------- shutdown ----------------\n",
    };
    // Each search starts just past the previous match, so the sections must appear in the listed
    // order; a missing or out-of-order section stops the test.
    std::string::size_type at = 0;
    for (const char *section : sections) {
        std::string::size_type found = r.out.find(section, at);
        ASSERT_NE(found, std::string::npos) << section << "\n" << r.out;
        at = found + 1;
    }
    EXPECT_EQ(r.out.find("EXIT DURING LOADING"), std::string::npos);
}

} // namespace
