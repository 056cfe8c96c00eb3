// Map filters: the summary cache, the map headers, the filter files and the
// filtered set.

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/content_fixture.h"
#include "content/dirlist.h"
#include "content/maplist.h"
#include "engine/global.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// The eight automatic flags as a string of digits, "10100000" and so on.
std::string Flags(const MapListNode &node)
{
    std::string s;
    for (int f = 0; f < NUM_AUTO_FILTERS; f++)
        s += static_cast<char>('0' + node.filterFlags[f]);
    return s;
}

class MapFilters : public contenttest::ScratchFolder
{
  protected:
    void TearDown() override
    {
        FreeGameStateFilterArrays(game_values);
        ScratchFolder::TearDown();
    }

    // A 1.7.1.0 map file holding only its header: the version and the
    // feature counts, which is all the catalogue reads. features is a
    // string of eight digits, one per automatic filter.
    void MapFile(const std::string &name, const std::string &features)
    {
        std::vector<int32_t> items = {1, 7, 1, 0};
        for (char c : features)
            items.push_back(c - '0');
        items.push_back(0); // the ninth count is not a filter
        std::string bytes;
        for (int32_t v : items)
            for (int b = 0; b < 4; b++)
                bytes += static_cast<char>((static_cast<uint32_t>(v) >> (8 * b)) & 0xFF);
        File("maps/" + name, bytes);
    }

    void Cache(const std::string &content) { File("maps/cache/mapsummary.txt", content); }

    MapList &Make()
    {
        Dir("maps/cache");
        filters.reset(new FiltersList(Dir("filters"), ".txt"));
        SetGameStateDefaults(game_values, static_cast<int>(filters->items.size()), nullptr);
        list.reset(new MapList(root + "/maps/", *filters));
        return *list;
    }

    MapListNode &Node(const std::string &key) { return *list->maps.at(key); }

    // The filter flag of filter file fileIndex ('0' or '1') for each map in key order.
    std::string FileFlags(size_t fileIndex)
    {
        std::string s;
        for (const auto &entry : list->maps)
            s += static_cast<char>('0' + entry.second->filterFlags[NUM_AUTO_FILTERS + fileIndex]);
        return s;
    }

    std::unique_ptr<FiltersList> filters;
    std::unique_ptr<MapList> list;
};

TEST_F(MapFilters, SummaryCacheLinesAndMapHeaders)
{
    MapFile("castle.map", "00000001");
    MapFile("lake.map", "11111111");
    MapFile("short.map", "00000011");
    MapFile("upper.map", "00100000");
    MapFile("missing.map", "01000000");
    MapFile("a_Red,Blue.map", "00010000");
    MapFile("twice.map", "00000000");
    Cache("Castle,1,0,1,0,0,0,0,0\n"
          "Lake,0,0,0,0,0,0,0,0\r\n"       // the last token is "0\r": set
          "Short,1,1,1,1,1,1,1\n"          // seven flags: header read
          "UPPER,1,1,1,1,1,1,1,1\n"        // other capitals: no match
          "Gone,1,1,1,1,1,1,1,1\n"         // no such map
          "Red,Blue,1,1,1,1,1,1,1\n"       // a key with a comma never matches
          "Twice,1,1,1,1,1,1,1,1\n"
          "Twice,2,00,0,,,1,0,0,0,9,9\n"   // later wins; empty tokens do not exist
          ",,,\n");
    MapList &maps = Make();
    maps.next(false);
    EXPECT_EQ(maps.ReadFilters(), 0);
    EXPECT_EQ(maps.current, maps.maps.begin());

    struct Case { const char *key; const char *flags; bool cached; } cases[] = {
        {"Castle", "10100000", true},
        {"Lake", "00000001", true},
        {"Short", "00000011", false},
        {"Upper", "00100000", false},
        {"Missing", "01000000", false},
        {"Red,Blue", "00010000", false},
        {"Twice", "11010001", true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Flags(Node(c.key)), c.flags) << c.key;
        EXPECT_EQ(Node(c.key).fromSummaryCache, c.cached) << c.key;
    }

    // The rewrite drops the unknown key, adds the maps read from their
    // headers, and writes every key as the catalogue holds it.
    maps.WriteMapSummaryCache();
    EXPECT_EQ(testsupport::ReadFile(root + "/maps/cache/mapsummary.txt"),
              "Castle,1,0,1,0,0,0,0,0\n"
              "Lake,0,0,0,0,0,0,0,1\n"
              "Missing,0,1,0,0,0,0,0,0\n"
              "Red,Blue,0,0,0,1,0,0,0,0\n"
              "Short,0,0,0,0,0,0,1,1\n"
              "Twice,1,1,0,1,0,0,0,1\n"
              "Upper,0,0,1,0,0,0,0,0\n");
    struct stat st;
    EXPECT_NE(stat((root + "/maps/cache/mapsummary.txt.tmp").c_str(), &st), 0); // no temporary left

    // Reloading reads every header again, cached or not.
    maps.ReloadMapAutoFilters();
    EXPECT_EQ(Flags(Node("Castle")), "00000001");
    EXPECT_TRUE(Node("Castle").fromSummaryCache);
    EXPECT_EQ(Flags(Node("Lake")), "11111111");
}

TEST_F(MapFilters, WithoutCacheEveryHeaderIsRead)
{
    MapFile("a.map", "10000000");
    MapFile("b.map", "00000010");
    MapList &maps = Make();
    maps.ReadFilters();
    EXPECT_EQ(Flags(Node("A")), "10000000");
    EXPECT_EQ(Flags(Node("B")), "00000010");
    EXPECT_FALSE(Node("A").fromSummaryCache);
}

TEST_F(MapFilters, FilterFilesNameTheirMaps)
{
    for (const char *m : {"castle.map", "desert.map", "lake.map", "zone.map"})
        MapFile(m, "00000000");
    File("filters/big.txt",
         "#Version\n1.7.1.0\n\n#Icon\n42 icons\n\n#Maps\n"
         "castle\r\n"
         " Desert\n"          // starts with a blank: ignored
         "\tZone\n"
         "LAKE\n"             // other capitals: accepted
         "Nowhere\n");
    File("filters/noversion.txt", "#Icon\n7\n#Maps\nZone\nDesert\n"); // 7 is taken as the version
    MapList &maps = Make();
    ASSERT_EQ(filters->items.size(), 2u);
    size_t big = filters->items[0].find("big.txt") != std::string::npos ? 0 : 1;
    size_t other = 1 - big;

    EXPECT_EQ(maps.ReadFilters(), 2);
    EXPECT_EQ(Node("Castle").filterFlags.size(), 10u);
    EXPECT_EQ(FileFlags(big), "1010");      // Castle, Desert, Lake, Zone
    EXPECT_EQ(FileFlags(other), "0100");    // "Zone" became the icon
    EXPECT_EQ(game_values.mapFilterIcons[NUM_AUTO_FILTERS + big], 42);
    EXPECT_EQ(game_values.mapFilterIcons[NUM_AUTO_FILTERS + other], 0);
    EXPECT_EQ(maps.current, maps.maps.begin());

    // Nothing is written while no edit is pending.
    maps.WriteFilters();
    EXPECT_NE(testsupport::ReadFile(filters->items[big]).find("castle\r\n"), std::string::npos);

    Node("Zone").filterFlags[NUM_AUTO_FILTERS + big] = 1;
    game_values.mapFiltersChanged = true;
    maps.WriteFilters();
    EXPECT_FALSE(game_values.mapFiltersChanged);
    EXPECT_EQ(testsupport::ReadFile(filters->items[big]),
              "#Version\n1.7.1.0\n\n#Icon\n42\n\n#Maps\nCastle\nLake\nZone\n");
    EXPECT_EQ(testsupport::ReadFile(filters->items[other]), "#Version\n1.7.1.0\n\n#Icon\n0\n\n#Maps\nDesert\n");

    // What was written reads back the same.
    MapList again(root + "/maps/", *filters);
    again.ReadFilters();
    for (const auto &entry : again.maps)
        EXPECT_EQ(entry.second->filterFlags, Node(entry.first).filterFlags) << entry.first;
}

TEST_F(MapFilters, KeysDifferingInCapitalsMarkOnlyTheFirstReached)
{
    MapFile("ab.map", "00000000");
    MapFile("x_AB.map", "00000000");
    MapFile("c.map", "00000000");
    File("filters/f.txt", "1.7.1.0\n0\nab\n");
    MapList &maps = Make();
    maps.ReadFilters();
    // The walk starts after the first map (AB), so it reaches Ab first.
    EXPECT_EQ(FileFlags(0), "010"); // AB, Ab, C
}

TEST_F(MapFilters, FailedWritesKeepOldFilesAndTheEdit)
{
    MapFile("a.map", "00000000");
    File("filters/f.txt", "1.7.1.0\n3\nA\n");
    Cache("A,1,1,1,1,1,1,1,1\n");
    MapList &maps = Make();
    maps.ReadFilters();
    // A folder where the temporary files would go makes both writes fail.
    Dir("filters/f.txt.tmp");
    Dir("maps/cache/mapsummary.txt.tmp");

    Node("A").filterFlags[NUM_AUTO_FILTERS] = 0;
    Node("A").filterFlags[0] = 0;
    game_values.mapFiltersChanged = true;
    CaptureStdout();
    maps.WriteFilters();
    maps.WriteMapSummaryCache();
    std::string out = GetCapturedStdout();
    EXPECT_TRUE(game_values.mapFiltersChanged);
    EXPECT_EQ(out, "Error: Could not write filter file: " + filters->items[0] + "\n");
    EXPECT_EQ(testsupport::ReadFile(filters->items[0]), "1.7.1.0\n3\nA\n");
    EXPECT_EQ(testsupport::ReadFile(root + "/maps/cache/mapsummary.txt"), "A,1,1,1,1,1,1,1,1\n");

    // Once the folder is writable again the next write stores the edit.
    testsupport::RemoveTree(root + "/filters/f.txt.tmp");
    maps.WriteFilters();
    EXPECT_FALSE(game_values.mapFiltersChanged);
    EXPECT_EQ(testsupport::ReadFile(filters->items[0]), "#Version\n1.7.1.0\n\n#Icon\n3\n\n#Maps\n");
}

TEST_F(MapFilters, SelectedFiltersCombineByAnd)
{
    MapFile("a.map", "00100000"); // ice
    MapFile("b.map", "00100000"); // ice, in the file
    MapFile("c.map", "00000000"); // in the file
    MapFile("d.map", "00100000"); // ice, in the file
    MapFile("e.map", "00100001"); // ice, in the file
    File("filters/f.txt", "1.7.1.0\n0\nB\nC\nD\nE\n");
    MapList &maps = Make();
    maps.ReadFilters();
    maps.current = maps.maps.find("C");

    bool selected[NUM_AUTO_FILTERS + 1] = {};
    selected[autofilter_ice] = true;
    selected[NUM_AUTO_FILTERS] = true;
    maps.ApplyFilters(selected);
    EXPECT_EQ(maps.filteredCount, 3);
    EXPECT_TRUE(game_values.mapFilterActive);
    const char *inSet[] = {"B", "D", "E"};
    for (int16_t i = 0; i < 3; i++) {
        EXPECT_EQ(maps.GetIteratorAt(i, true)->first, inSet[i]);
        EXPECT_EQ(Node(inSet[i]).filteredIndex, i);
    }
    EXPECT_EQ(maps.GetIteratorAt(3, true), maps.maps.end());
    EXPECT_EQ(maps.GetIteratorAt(2, false)->first, "C");
    EXPECT_FALSE(Node("A").inFilteredSet);
    EXPECT_EQ(maps.current->first, "D"); // moved into the set

    // A filter no map has: nothing left, current stays.
    selected[autofilter_warps] = true;
    maps.ApplyFilters(selected);
    EXPECT_EQ(maps.filteredCount, 0);
    EXPECT_TRUE(game_values.mapFilterActive);
    EXPECT_EQ(maps.current->first, "D");
    EXPECT_FALSE(maps.MapInFilteredSet());

    bool none[NUM_AUTO_FILTERS + 1] = {};
    maps.ApplyFilters(none);
    EXPECT_EQ(maps.filteredCount, 5);
    EXPECT_FALSE(game_values.mapFilterActive);
    EXPECT_TRUE(maps.MapInFilteredSet());
}

} // namespace
