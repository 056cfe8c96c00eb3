// Any tour file gives at most ten stops, each on a map of the catalogue, in
// a mode 0..16 with a goal above 0 and a bounded name, and never crashes
// the reader: each input is read as a file from memory over a scratch
// catalogue of three maps.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/dirlist.h"
#include "content/maplist.h"
#include "maplist_fixture.h"
#include "menu/tourfile.h"

namespace {

MapList &Catalogue()
{
    static SimpleFileList noFilters(fuzz::MakeDir("filters") + "/", ".txt");
    static MapList list(fuzz::MapsFolder(), noFilters);
    return list;
}

TourGoalChoices Goals()
{
    TourGoalChoices goals;
    for (int m = 0; m < NUM_GAME_MODES; m++)
        for (int i = 0; i < TOUR_GOAL_CHOICES; i++)
            goals.goals[m][i] = static_cast<int16_t>((i + 1) * (m + 1));
    return goals;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const TourGoalChoices goals = Goals();
    MapList &maps = Catalogue();
    const MapList::Position current = maps.current;
    FILE *file = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!file)
        return 0;
    const auto stops = ReadTourStops(file, maps, goals);
    std::fclose(file);
    fuzz::Check(stops.size() <= static_cast<size_t>(MAX_TOUR_STOPS), "at most ten stops");
    fuzz::Check(maps.current == current, "the current map stays");
    for (const auto &stop : stops) {
        fuzz::Check(stop->mapName && maps.maps.count(stop->mapName) == 1, "a map of the catalogue");
        fuzz::Check(stop->modeIndex >= 0 && stop->modeIndex < NUM_GAME_MODES, "a mode 0..16");
        fuzz::Check(stop->goal > 0, "a goal above 0");
        fuzz::Check(strnlen(stop->name, sizeof(stop->name)) <= static_cast<size_t>(TOUR_STOP_NAME_MAX),
                    "a bounded name");
    }
    return 0;
}
