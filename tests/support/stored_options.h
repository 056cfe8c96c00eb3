#pragma once
// options.bin as an earlier run of the game leaves it, for tests that start
// the program on stored settings.

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/gamestate.h"
#include "engine/options.h"

namespace testsupport {

// Writes path with every setting its default, in a window, and the mode
// goals and list entries as `change` sets them (the teams as the defaults
// arrange them). False when the file cannot be written.
inline bool StoreOptions(const std::string &path,
                         const std::function<void(OptionsMenuValues &menu, OptionsListIndices &lists)> &change)
{
    std::unique_ptr<SharedGameState> state(new SharedGameState());
    SetGameStateDefaults(*state, 0, nullptr);
    state->fullscreen = 0;
    OptionsMenuValues menu{};
    std::memcpy(menu.teamSizes, state->teamSizes, sizeof(menu.teamSizes));
    std::memcpy(menu.teamMembers, state->teamMembers, sizeof(menu.teamMembers));
    OptionsListIndices lists{};
    change(menu, lists);
    const bool written = WriteOptionsFileBytes(path, EncodeOptions(*state, menu, lists));
    FreeGameStateFilterArrays(*state);
    return written;
}

} // namespace testsupport
