// libFuzzer target: any bytes as options.bin, through the start-up decoder.
// A read that succeeds must leave the player devices and the teams usable
// as indexes, and the settings must survive a save and a second read.

#include <cstdint>
#include <vector>

#include "engine/options.h"
#include "fuzz_support.h"

namespace {

// Some joysticks attached, so both kinds of stored device are met.
constexpr int16_t FUZZ_JOYSTICKS = 2;

// The device selections are remade from the stored devices on every read;
// point them all at the keyboard set so two states compare field by field.
void SelectKeyboards(SharedGameState &s)
{
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        s.playerInput.inputConfig[p] = &s.inputConfigurations[p][0];
}

OptionsMenuValues MenuValuesOf(const SharedGameState &s)
{
    OptionsMenuValues menu{};
    for (int t = 0; t < NUM_TEAMS; t++) {
        menu.teamSizes[t] = s.teamSizes[t];
        for (int k = 0; k < MAX_TEAM_MEMBERS; k++)
            menu.teamMembers[t][k] = s.teamMembers[t][k];
    }
    return menu;
}

void CheckUsable(const SharedGameState &s)
{
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        const InputConfiguration *c = s.playerInput.inputConfig[p];
        fuzz::Check(c == &s.inputConfigurations[p][0] || c == &s.inputConfigurations[p][1], "device selection");
    }
    for (int t = 0; t < NUM_TEAMS; t++) {
        fuzz::Check(s.teamSizes[t] >= 0 && s.teamSizes[t] <= MAX_TEAM_MEMBERS, "team size");
        for (int k = 0; k < MAX_TEAM_MEMBERS; k++)
            fuzz::Check(s.teamMembers[t][k] >= 0 && s.teamMembers[t][k] < NUM_PLAYER_SLOTS, "team member");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static SharedGameState first;
    static SharedGameState second;
    SetGameStateDefaults(first, 0, nullptr);
    SetGameStateDefaults(second, 0, nullptr);

    OptionsListIndices lists{};
    if (DecodeOptions(data, size, first, nullptr, FUZZ_JOYSTICKS, lists) != OptionsReadResult::ok)
        return 0;
    fuzz::Check(size >= OPTIONS_FILE_SIZE, "a short file is refused");
    CheckUsable(first);

    SelectKeyboards(first);
    const std::vector<uint8_t> saved = EncodeOptions(first, MenuValuesOf(first), lists);
    fuzz::Check(saved.size() == OPTIONS_FILE_SIZE, "record size");
    OptionsListIndices reread{};
    fuzz::Check(DecodeOptions(saved.data(), saved.size(), second, nullptr, FUZZ_JOYSTICKS, reread) ==
                    OptionsReadResult::ok,
                "a saved record reads back");
    CheckUsable(second);
    SelectKeyboards(second);
    fuzz::Check(EncodeOptions(second, MenuValuesOf(second), reread) == saved, "settings survive a save");
    return 0;
}
