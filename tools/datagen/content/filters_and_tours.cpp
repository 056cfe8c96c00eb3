// Writes two example map filters and two tours over our own maps. Both name
// maps by their catalogue key (the file name without creator and ".map").

#include <cstdio>
#include <string>

#include "generator.h"

namespace {

struct TextFile {
    const char *path; // below the data folder
    const char *text;
};

// Filter files in the form the game itself writes them: version, icon, then
// one map key per line in key order.
const TextFile FILTERS[] = {
    {"filters/Small.txt",
     "#Version\n1.7.1.0\n\n"
     "#Icon\n12\n\n"
     "#Maps\n"
     "Caverns\n"
     "Meadow\n"
     "Pillars\n"
     "Starlight\n"},
    {"filters/Favourites.txt",
     "#Version\n1.7.1.0\n\n"
     "#Icon\n46\n\n"
     "#Maps\n"
     "Haunt\n"
     "Lavaworks\n"
     "Skyway\n"
     "Switchyard\n"},
};

// Tours: version 1.7.0.2, then per stop: map, mode, goal, points, bonus wheel
// (1 = spin), name. Modes by their place in the game's mode list: 0 Classic,
// 1 Frag, 2 Time Limit, 3 Jail, 4 Coins, 5 Stomp, 6 Eggs, 7 Capture the
// Flag, 8 Chicken, 9 Tag, 10 Star, 11 Domination, 12 King of the Hill,
// 13 Race, 14 Owned, 15 Frenzy, 16 Survival.
const TextFile TOURS[] = {
    {"tours/Grand.txt",
     "# Six stops around the arenas, the last one counts triple.\n"
     "1.7.0.2\n"
     "Meadow,0,5,1,0,Warm Up\n"
     "Caverns,1,15,1,0,Down the Pipes\n"
     "Icecap,4,20,2,1,Slippery Coins\n"
     "Switchyard,3,5,2,0,Lock Up\n"
     "Skyway,13,5,2,1,Sky Race\n"
     "Lavaworks,0,10,3,1,Grand Final\n"},
    {"tours/Night Shift.txt",
     "# A short evening of odd modes.\n"
     "1.7.0.2\n"
     "Haunt,9,60,1,0,Ghost Tag\n"
     "Starlight,10,60,1,0,Star Catcher\n"
     "Dunes,12,60,2,0,Hill of Sand\n"
     "Reef,8,60,2,1,Chicken of the Sea\n"
     "Pillars,5,20,3,1,Last Stomp\n"},
};

bool WriteText(const std::string &path, const char *text)
{
    FILE *file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fputs(text, file) >= 0;
    return std::fclose(file) == 0 && ok;
}

bool WriteFiltersAndTours(const DatagenContext &context)
{
    if (!MakeDirs(context.outDir + "/filters") || !MakeDirs(context.outDir + "/tours"))
        return false;
    for (const TextFile &filter : FILTERS)
        if (!WriteText(context.outDir + "/" + filter.path, filter.text))
            return false;
    for (const TextFile &tour : TOURS)
        if (!WriteText(context.outDir + "/" + tour.path, tour.text))
            return false;
    return true;
}

DatagenRegistration registration("filters and tours", 38, WriteFiltersAndTours);

} // namespace
