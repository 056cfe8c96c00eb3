#pragma once
// A scratch maps folder with three maps for the filter and summary-cache
// fuzzers, and the checks both make of a catalogue.

#include <memory>
#include <string>
#include <vector>

#include "content/dirlist.h"
#include "content/maplist.h"
#include "engine/global.h"
#include "fuzz_support.h"
#include "map/map.h"

namespace fuzz {

// The maps folder (with its trailing "/"), made once: three maps whose
// headers carry different filter flags.
inline const std::string &MapsFolder()
{
    static const std::string dir = [] {
        const std::string maps = MakeDir("maps") + "/";
        MakeDir("maps/cache");
        const char *const names[] = {"me_Castle.map", "you_Cave.map", "Lake.map"};
        for (int i = 0; i < 3; i++) {
            std::unique_ptr<CMap> m(new CMap);
            for (int c = 0; c < MAPWIDTH; c++)
                m->tileTypeGrid[c][MAPHEIGHT - 1] = tile_solid;
            if (i > 0)
                m->tileTypeGrid[3][3] = i == 1 ? tile_ice : tile_hazard;
            Check(m->saveMap(maps + names[i]), "sample map written");
        }
        return maps;
    }();
    return dir;
}

inline std::vector<std::vector<uint8_t>> FlagsOf(const MapList &list)
{
    std::vector<std::vector<uint8_t>> flags;
    for (const auto &entry : list.maps)
        flags.push_back(entry.second->filterFlags);
    return flags;
}

// Flags are 0 or 1, one per filter; the filtered set indexes real maps.
inline void CheckCatalogue(MapList &list, size_t filterFiles)
{
    for (const auto &entry : list.maps) {
        Check(entry.second->filterFlags.size() == NUM_AUTO_FILTERS + filterFiles, "one flag per filter");
        for (uint8_t f : entry.second->filterFlags)
            Check(f == 0 || f == 1, "flag is 0 or 1");
    }
    const size_t filters = NUM_AUTO_FILTERS + filterFiles;
    std::unique_ptr<bool[]> all(new bool[filters]);
    for (size_t i = 0; i < filters; i++)
        all[i] = true;
    list.ApplyFilters(all.get());
    Check(list.filteredCount >= 0 && size_t(list.filteredCount) <= list.maps.size(), "filtered count");
    for (int16_t i = 0; i < list.filteredCount; i++)
        Check(list.filteredMaps[size_t(i)] != list.maps.end(), "filtered entry is a map");
    Check(list.current != list.maps.end(), "a current map");
    list.ApplyFilters(nullptr);
}

} // namespace fuzz
