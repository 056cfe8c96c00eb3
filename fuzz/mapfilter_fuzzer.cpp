// libFuzzer target: any bytes as a map filter file. Every map keeps one 0/1
// flag per filter, the filtered set holds only maps, and what is read
// survives the filter writer and a second read.

#include <cstdint>
#include <string>

#include "engine/gamestate.h"
#include "engine/global.h"
#include "maplist_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string &maps = fuzz::MapsFolder();
    const std::string filters = fuzz::MakeDir("filters") + "/";
    fuzz::InputFile("filters/fuzz.txt", data, size);
    SimpleFileList filterFiles(filters, TEXT_FILE_SUFFIX);
    fuzz::Check(filterFiles.items.size() == 1, "the filter file is listed");
    SetGameStateDefaults(game_values, 1, nullptr);

    std::vector<std::vector<uint8_t>> flags;
    int16_t icon = 0;
    {
        MapList list(maps, filterFiles);
        fuzz::Check(list.ReadFilters() == 1, "one filter file");
        fuzz::CheckCatalogue(list, 1);
        flags = fuzz::FlagsOf(list);
        icon = game_values.mapFilterIcons[NUM_AUTO_FILTERS];
        game_values.mapFiltersChanged = true;
        list.WriteFilters();
        fuzz::Check(!game_values.mapFiltersChanged, "filter file written");
    }
    SetGameStateDefaults(game_values, 1, nullptr);
    MapList reread(maps, filterFiles);
    reread.ReadFilters();
    fuzz::Check(fuzz::FlagsOf(reread) == flags, "flags survive a save");
    fuzz::Check(game_values.mapFilterIcons[NUM_AUTO_FILTERS] == icon, "icon survives a save");
    return 0;
}
