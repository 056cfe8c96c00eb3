#include "menu/menu.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "content/contentlists.h"
#include "engine/options.h"
#include "match/gamemode.h"
#include "ui/mi_selectfield.h"
#include "ui/mi_teamselect.h"

Menu g_Menu;

// Every field is zero before the constructor runs (a global object); the
// screens are built empty here and filled by CreateMenu.
Menu::Menu() : refreshThumbnailsConfirmed(false), previousPotentialRate(0.0f), frameIndex(0) {}

Menu::~Menu() = default;

int Menu::WriteGameOptions()
{
    OptionsMenuValues values{};
    // The goals shown in the match setup, not a goal a tour stop put into a
    // mode; the teams as the team screen holds them.
    for (int i = 0; i < NUM_OPTION_GOALS; i++) {
        if (setupGoalFields[i])
            values.goals[i] = setupGoalFields[i]->GetShortValue();
        else if (gamemodes[i])
            values.goals[i] = gamemodes[i]->goal;
    }
    if (teamSelect) {
        std::memcpy(values.teamSizes, teamSelect->teamSizes, sizeof(values.teamSizes));
        std::memcpy(values.teamMembers, teamSelect->teamMembers, sizeof(values.teamMembers));
    } else {
        std::memcpy(values.teamSizes, game_values.teamSizes, sizeof(values.teamSizes));
        std::memcpy(values.teamMembers, game_values.teamMembers, sizeof(values.teamMembers));
    }

    const bool written = ::WriteGameOptions(values);
    if (!written) {
        const int reason = errno;
        std::fprintf(stderr, "Could not save the settings to %s: %s\n", OptionsFilePath().c_str(),
                     reason ? std::strerror(reason) : "write failed");
    }

    maplist.WriteFilters();
    maplist.WriteMapSummaryCache();
    return written ? 1 : 0;
}
