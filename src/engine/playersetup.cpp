// The rules that keep the players' kinds and teams usable whatever a
// settings file held.

#include "engine/gamestate.h"

namespace {

// Fewer active slots than this, and RepairPlayerControls makes slots 0 and 1 human.
constexpr int MIN_ACTIVE_PLAYERS = 2;

} // namespace

// Team t gets player t as its only member, with its other entries zeroed: team 2 becomes {2, 0,
// ...} with size 1.
void SetDefaultTeams(int16_t sizes[NUM_TEAMS], int16_t members[NUM_TEAMS][MAX_TEAM_MEMBERS])
{
    for (int t = 0; t < NUM_TEAMS; t++) {
        for (int k = 0; k < MAX_TEAM_MEMBERS; k++)
            members[t][k] = 0;
        members[t][0] = static_cast<int16_t>(t);
        sizes[t] = 1;
    }
}

bool TeamsValid(const int16_t sizes[NUM_TEAMS], const int16_t members[NUM_TEAMS][MAX_TEAM_MEMBERS])
{
    bool listed[NUM_PLAYER_SLOTS] = {};
    for (int t = 0; t < NUM_TEAMS; t++) {
        if (sizes[t] < 0 || sizes[t] > MAX_TEAM_MEMBERS)
            return false;
        // Every entry must be a slot number, leftovers past the size too, before any of them is
        // used as an index into listed.
        for (int k = 0; k < MAX_TEAM_MEMBERS; k++)
            if (members[t][k] < 0 || members[t][k] >= NUM_PLAYER_SLOTS)
                return false;
        // Entries past a team's size are leftovers and may repeat anything.
        for (int k = 0; k < sizes[t]; k++) {
            // A player on two teams, or twice on one, makes the teams invalid.
            if (listed[members[t][k]])
                return false;
            listed[members[t][k]] = true;
        }
    }
    return true;
}

bool PlayerSlotActive(int16_t control)
{
    return control == playercontrol_human || control == playercontrol_bot;
}

void RepairPlayerControls(int16_t control[NUM_PLAYER_SLOTS])
{
    int active = 0;
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        if (control[p] != playercontrol_none && !PlayerSlotActive(control[p]))
            control[p] = playercontrol_none;
        if (PlayerSlotActive(control[p]))
            active++;
    }
    // With one bot in slot 3, slots 0 and 1 become human and the bot stays, so three slots are
    // active.
    if (active < MIN_ACTIVE_PLAYERS) {
        control[0] = playercontrol_human;
        control[1] = playercontrol_human;
    }
}
