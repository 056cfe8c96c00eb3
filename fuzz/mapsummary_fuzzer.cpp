// libFuzzer target: any bytes as the map summary cache. The automatic flags
// come out 0 or 1 for every map, whether from the cache or from the map's
// header, and survive the cache writer and a second read.

#include <cstdint>
#include <string>

#include "engine/gamestate.h"
#include "engine/global.h"
#include "maplist_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string &maps = fuzz::MapsFolder();
    static SimpleFileList noFilterFiles(fuzz::MakeDir("nofilters") + "/", TEXT_FILE_SUFFIX);
    fuzz::InputFile("maps/cache/mapsummary.txt", data, size);
    SetGameStateDefaults(game_values, 0, nullptr);

    std::vector<std::vector<uint8_t>> flags;
    {
        MapList list(maps, noFilterFiles);
        list.ReadFilters();
        fuzz::CheckCatalogue(list, 0);
        flags = fuzz::FlagsOf(list);
        list.WriteMapSummaryCache();
    }
    MapList reread(maps, noFilterFiles);
    reread.ReadFilters();
    fuzz::Check(fuzz::FlagsOf(reread) == flags, "flags survive the cache");
    for (const auto &entry : reread.maps)
        fuzz::Check(entry.second->fromSummaryCache, "every map from the written cache");
    return 0;
}
