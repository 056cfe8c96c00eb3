// The map filters: the automatic flags each map file's header carries (kept
// in the map summary cache so start-up need not open every map), the user's
// filter files, and the filtered set they select.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/dirlist.h"
#include "content/maplist.h"
#include "content/safefile.h"
#include "engine/global.h"
#include "map/map.h"

// Indexed by auto filter number, the same index used for a node's first NUM_AUTO_FILTERS flags and
// for g_iAutoFilterIcons.
const char *const g_szAutoFilterNames[NUM_AUTO_FILTERS] = {
    "Hazards", "Warps", "Ice", "Item Boxes", "Breakable Blocks", "Throwable Blocks",
    "On/Off Blocks", "Platforms"};

const int16_t g_iAutoFilterIcons[NUM_AUTO_FILTERS] = {37, 29, 33, 1, 0, 6, 40, 73};

namespace {

// fgets splits a longer line into pieces, and each piece is read as a line of its own.
constexpr size_t LINE_BUFFER_SIZE = 256;
const char *const SUMMARY_CACHE_NAME = "cache/mapsummary.txt";
// strtok_r treats a run of separators as one, so an empty field is skipped rather than read as 0.
const char *const CACHE_SEPARATORS = ",\n";

// Filter file lines that start like this are comments or spacing.
bool IsSkippedFilterLine(char first)
{
    // This keeps header lines such as #Version, blank lines and lines starting with whitespace out
    // of the line order below.
    return first == '#' || first == ' ' || first == '\t' || first == '\r' || first == '\n';
}

// The first counted line is the version (ignored), the second the icon, and every later one a map
// key.
enum FilterFileLine { filterline_version = 0, filterline_icon, filterline_maps };

} // namespace

std::string MapList::SummaryCachePath() const
{
    return mapsDirectory + SUMMARY_CACHE_NAME;
}

void MapList::ReadSummaryCache()
{
    FILE *file = fopen(SummaryCachePath().c_str(), "r");
    if (!file)
        return;
    char line[LINE_BUFFER_SIZE];
    // Each line is a key followed by flags. Keys with no map are skipped, and any flag token other
    // than 0 counts as 1; for example, lava,1,0,2 sets flags 0 and 2.
    while (fgets(line, sizeof(line), file)) {
        char *context = nullptr;
        char *key = strtok_r(line, CACHE_SEPARATORS, &context);
        if (!key)
            continue;
        auto it = maps.find(key);
        if (it == maps.end())
            continue;
        MapListNode &node = *it->second;
        int flags = 0;
        while (flags < NUM_AUTO_FILTERS) {
            char *token = strtok_r(nullptr, CACHE_SEPARATORS, &context);
            if (!token)
                break;
            node.filterFlags[flags++] = std::strcmp(token, "0") != 0 ? 1 : 0;
        }
        // A short line leaves the map to be read from its header.
        if (flags == NUM_AUTO_FILTERS)
            node.fromSummaryCache = true;
    }
    fclose(file);
}

void MapList::ReadAutoFiltersFromHeader(MapListNode &node)
{
    // Loads only the header into the global map and copies its flags, replacing whatever g_map
    // held.
    g_map.loadMap(node.path, read_header);
    for (int f = 0; f < NUM_AUTO_FILTERS; f++)
        node.filterFlags[f] = g_map.autoFilterFlags[f] ? 1 : 0;
}

void MapList::ReadFilterFile(size_t fileIndex)
{
    FILE *file = fopen(filterFiles.items[fileIndex].c_str(), "r");
    if (!file)
        return;
    // Filter file i owns flag NUM_AUTO_FILTERS + i; if NUM_AUTO_FILTERS is 8, the third file owns
    // flag 10.
    const size_t flag = NUM_AUTO_FILTERS + fileIndex;
    int lineKind = filterline_version;
    char line[LINE_BUFFER_SIZE];
    while (fgets(line, sizeof(line), file)) {
        if (IsSkippedFilterLine(line[0]))
            continue;
        if (lineKind == filterline_version) {
            lineKind = filterline_icon;
        } else if (lineKind == filterline_icon) {
            if (game_values.mapFilterIcons)
                game_values.mapFilterIcons[flag] = static_cast<int16_t>(atoi(line));
            lineKind = filterline_maps;
        } else {
            // Trailing CR and LF are stripped. findexact matches keys case-insensitively and moves
            // current to the map that gets flagged; unknown names are ignored.
            line[strcspn(line, "\r\n")] = '\0';
            if (findexact(line))
                current->second->filterFlags[flag] = 1;
        }
    }
    fclose(file);
}

int MapList::ReadFilters()
{
    // Cached flags come first, then headers only for maps the cache did not fully cover, then the
    // filter files; current is reset afterwards because findexact moves it.
    current = maps.begin();
    ReadSummaryCache();
    for (auto &entry : maps)
        if (!entry.second->fromSummaryCache)
            ReadAutoFiltersFromHeader(*entry.second);
    for (size_t i = 0; i < FilterFileCount(); i++)
        ReadFilterFile(i);
    current = maps.begin();
    return static_cast<int>(FilterFileCount());
}

void MapList::ApplyFilters(const bool *selected)
{
    const int filterCount = FilterCount();
    filteredCount = 0;
    // Slots past filteredCount keep maps.end().
    filteredMaps.assign(maps.size(), maps.end());
    allMaps.assign(maps.size(), maps.end());

    size_t i = 0;
    // A map is in the set only when it has flag 1 for every selected filter, so selections combine
    // with AND; a null selected keeps every map.
    for (Position it = maps.begin(); it != maps.end(); ++it, ++i) {
        MapListNode &node = *it->second;
        bool inSet = true;
        for (int f = 0; f < filterCount && inSet; f++)
            if (selected && selected[f] && node.filterFlags[f] != 1)
                inSet = false;
        node.inFilteredSet = inSet;
        if (inSet) {
            node.filteredIndex = filteredCount;
            filteredMaps[filteredCount++] = it;
        }
        allMaps[i] = it;
    }

    bool active = false;
    for (int f = 0; f < filterCount && selected; f++)
        active = active || selected[f];
    game_values.mapFilterActive = active;

    // If current fell out of the set, it moves to the next map in the set, when there is one.
    if (!current->second->inFilteredSet)
        next(true);
}

void MapList::WriteMapSummaryCache()
{
    // Writes the format ReadSummaryCache reads, for every map including those read from headers,
    // so the next start can skip all headers.
    WriteFileReplacing(SummaryCachePath(), [this](FILE *file) {
        for (const auto &entry : maps) {
            fputs(entry.first.c_str(), file);
            for (int f = 0; f < NUM_AUTO_FILTERS; f++)
                fprintf(file, ",%d", entry.second->filterFlags[f]);
            fputc('\n', file);
        }
    });
}

void MapList::WriteFilters()
{
    if (!game_values.mapFiltersChanged)
        return;

    bool allWritten = true;
    for (size_t i = 0; i < FilterFileCount(); i++) {
        const size_t flag = NUM_AUTO_FILTERS + i;
        const std::string &path = filterFiles.items[i];
        int icon = game_values.mapFilterIcons ? game_values.mapFilterIcons[flag] : 0;
        // The sections follow ReadFilterFile's order: it skips # lines and blank lines, leaving
        // the version, the icon, then one key per flagged map.
        bool written = WriteFileReplacing(path, [&](FILE *file) {
            fputs("#Version\n", file);
            fprintf(file, "%d.%d.%d.%d\n\n", g_iVersion[0], g_iVersion[1], g_iVersion[2], g_iVersion[3]);
            fputs("#Icon\n", file);
            fprintf(file, "%d\n\n", icon);
            fputs("#Maps\n", file);
            for (const auto &entry : maps)
                if (entry.second->filterFlags[flag] == 1)
                    fprintf(file, "%s\n", entry.first.c_str());
        });
        if (!written) {
            // The edits stay marked as unsaved, so the next write tries again.
            printf("Error: Could not write filter file: %s\n", path.c_str());
            allWritten = false;
        }
    }
    if (allWritten)
        game_values.mapFiltersChanged = false;
}

void MapList::ReloadMapAutoFilters()
{
    // Rereads every header and ignores the cache.
    for (auto &entry : maps)
        ReadAutoFiltersFromHeader(*entry.second);
}
