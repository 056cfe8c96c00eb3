// What the bot soaks share: how many frames to play and the map they play on.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "support/process_runner.h"

namespace testsupport {

// CI plays `ciFrames`; BRAWLBIT_SOAK_FRAMES asks for a longer run outside it.
inline uint32_t SoakFrames(uint32_t ciFrames)
{
    if (const char *env = std::getenv("BRAWLBIT_SOAK_FRAMES"))
        return static_cast<uint32_t>(std::strtoul(env, nullptr, 10));
    return ciFrames;
}

// Compiles a soak's map text with the real map compiler into a fresh temporary
// folder `dir`, which the soak removes when done.
inline ::testing::AssertionResult CompileSoakMap(const std::string &name, const char *text, std::string &dir,
                                                 std::string &mapPath)
{
    dir = MakeTempDir();
    const std::string source = dir + "/" + name + ".txt";
    mapPath = dir + "/" + name + ".map";
    if (!WriteFile(source, text))
        return ::testing::AssertionFailure() << "cannot write " << source;
    const auto compiled = RunProcess(
        {std::string(BRAWLBIT_BUILD_DIR) + "/tools/mapc/mapc", "--tileset", "data/maps/tileset.tls", source, mapPath},
        ProcessOptions{GameDir(), {}, "", 20000});
    if (compiled.exitStatus != 0)
        return ::testing::AssertionFailure() << compiled.out << compiled.err;
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
