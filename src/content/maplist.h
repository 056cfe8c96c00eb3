#pragma once
// The map catalogue: every ".map" file of the maps folder under a display
// key made from its file name, ordered by key, with the current map, each
// map's filter flags and the subset that passes the selected filters.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/gamestate.h"
#include "map/map.h"

class SimpleFileList;

class MapListNode
{
  public:
    // filterFileCount: number of filter files; every map gets one flag per
    // automatic filter and one per filter file.
    MapListNode(const std::string &path, size_t filterFileCount);

    std::vector<uint8_t> filterFlags;
    bool inFilteredSet;
    std::string path;
    int16_t index;
    int16_t filteredIndex;
    bool fromSummaryCache;
};

class MapList
{
  public:
    using MapMap = std::map<std::string, MapListNode *>;
    using Position = MapMap::iterator;

    // The global catalogue: the data root's "maps/" folder, with one flag
    // per entry of filterslist. Ends the program when there is no map.
    MapList();
    // A catalogue of another maps folder (with its trailing "/") whose
    // filter files are filterFiles; the list must outlive the catalogue.
    MapList(const std::string &mapsDirectory, const SimpleFileList &filterFiles);
    ~MapList();

    MapList(const MapList &) = delete;
    MapList &operator=(const MapList &) = delete;

    void next(bool filtered);
    void prev(bool filtered);
    void random(bool filtered);
    bool startswith(char letter);
    bool findexact(const char *name);
    bool find(const char *text);
    void add(const char *name);

    Position GetIteratorAt(uint16_t index, bool filtered);
    bool MapInFilteredSet();
    bool FindFilteredMap();

    // Filters, filter files and the map summary cache. The filter icons are
    // game_values.mapFilterIcons, which must hold 8 + (filter files) entries.
    int ReadFilters();
    void ApplyFilters(const bool *selected);
    void WriteFilters();
    void WriteMapSummaryCache();
    void ReloadMapAutoFilters();

    MapMap maps;
    Position current;
    Position saved;
    int16_t filteredCount;
    std::vector<Position> filteredMaps;
    std::vector<Position> allMaps;

  private:
    void Build();
    void Step(bool forward, bool filtered);
    size_t FilterFileCount() const;
    int FilterCount() const;
    void ReadSummaryCache();
    void ReadAutoFiltersFromHeader(MapListNode &node);
    void ReadFilterFile(size_t fileIndex);
    std::string SummaryCachePath() const;

    std::string mapsDirectory;
    const SimpleFileList &filterFiles;
};

// Lower-cases text in place; returns it.
char *lowercase(char *text);

// Display names and menu icons of the automatic filters, in AutoFilter order.
extern const char *const g_szAutoFilterNames[NUM_AUTO_FILTERS];
extern const int16_t g_iAutoFilterIcons[NUM_AUTO_FILTERS];

// The map summary cache is "cache/mapsummary.txt" inside the maps folder.
constexpr const char *MAPS_DIR = "maps/";
constexpr const char *MAP_FILE_SUFFIX = ".map";
