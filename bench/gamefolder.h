#pragma once
// Every benchmark runs in the generated data tree, headless.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace benchsupport {

// The content lists scan the data folder of the working folder while the
// globals are built, before main. Unless the benchmark was started beside a
// data tree, move into the generated one before that happens (this runs
// ahead of every constructor without a priority).
__attribute__((constructor(101))) inline void EnterGameFolder()
{
    struct stat st;
    if (stat("data/maps", &st) != 0 && chdir(BRAWLBIT_GAME_DIR) == 0)
        setenv("PWD", BRAWLBIT_GAME_DIR, 1);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

} // namespace benchsupport
