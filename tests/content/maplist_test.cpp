// The map catalogue: keys, order, stepping, random, first letter and exact
// name, and the exit on an empty maps folder.

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/content_fixture.h"
#include "content/dirlist.h"
#include "content/maplist.h"

namespace {

// Make creates the folders and files in the scratch folder, then builds a fresh FiltersList and
// MapList over them. The other helpers read or set the MapList's public fields directly, so a test
// can put current and the filtered set wherever it needs.
class MapCatalogue : public contenttest::ScratchFolder
{
  protected:
    // A catalogue of the given map files (and filter files).
    MapList &Make(const std::vector<std::string> &files, const std::vector<std::string> &filterFiles = {},
                  const std::string &folder = "maps")
    {
        // Dir's result ends in a slash. That is why mapsDir plus a file name is the full path the
        // path checks compare against.
        mapsDir = Dir(folder);
        for (const std::string &f : files)
            File(folder + "/" + f);
        filtersDir = Dir("filters");
        for (const std::string &f : filterFiles)
            File("filters/" + f);
        // The filters are built first because MapList takes them at construction. Each filter file
        // adds one flag after the eight automatic ones. list is declared after filters, so it is
        // destroyed before them.
        filters.reset(new FiltersList(filtersDir, ".txt"));
        list.reset(new MapList(mapsDir, *filters));
        return *list;
    }

    // Puts exactly the named maps into the filtered set.
    void SetFilteredSet(const std::set<std::string> &keys)
    {
        // The filtered array is rebuilt in key order, so filteredMaps[i] is the i-th chosen map.
        // Names the catalogue lacks match nothing, and an empty set leaves filteredCount at 0.
        list->filteredCount = 0;
        for (auto it = list->maps.begin(); it != list->maps.end(); ++it) {
            it->second->inFilteredSet = keys.count(it->first) > 0;
            if (it->second->inFilteredSet)
                list->filteredMaps[list->filteredCount++] = it;
        }
    }

    void GoTo(const std::string &key) { list->current = list->maps.find(key); }
    std::string Current() { return list->current->first; }

    std::vector<std::string> Keys()
    {
        std::vector<std::string> keys;
        for (const auto &entry : list->maps)
            keys.push_back(entry.first);
        return keys;
    }

    std::string mapsDir, filtersDir;
    std::unique_ptr<FiltersList> filters;
    std::unique_ptr<MapList> list;
};

// Only names ending in lower-case .map become maps. The part before an underscore is dropped and
// the first letter raised: bob_LAKE.map gives LAKE and lava.map gives Lava. Keys are ordered by
// byte, so LAKE sorts before Lava because 'A' (0x41) is below 'a' (0x61).
TEST_F(MapCatalogue, KeysAreOrderedByteWiseAndNumbered)
{
    MapList &maps = Make({"lava.map", "bob_LAKE.map", "zone.map", "notes.txt", "upper.MAP"}, {"a.txt", "b.txt"});
    EXPECT_EQ(Keys(), (std::vector<std::string>{"LAKE", "Lava", "Zone"}));
    int16_t index = 0;
    for (const auto &entry : maps.maps) {
        EXPECT_EQ(entry.second->index, index++);
        EXPECT_EQ(entry.second->filterFlags.size(), 10u); // 8 automatic + 2 files
        EXPECT_TRUE(entry.second->inFilteredSet);
        EXPECT_FALSE(entry.second->fromSummaryCache);
    }
    EXPECT_EQ(maps.maps["LAKE"]->path, mapsDir + "bob_LAKE.map");
    EXPECT_EQ(Current(), "LAKE");
    EXPECT_EQ(maps.saved, maps.maps.begin());
    EXPECT_EQ(maps.filteredCount, 3);
    // Before the filters are first applied both arrays list every map.
    for (uint16_t i = 0; i < 3; i++) {
        EXPECT_EQ(maps.GetIteratorAt(i, false)->second->index, i);
        EXPECT_EQ(maps.GetIteratorAt(i, true)->second->index, i);
    }
    EXPECT_EQ(maps.GetIteratorAt(3, true), maps.maps.end());
    EXPECT_EQ(maps.GetIteratorAt(3, false), maps.maps.end());
}

// Two files reduce to the key Castle, so the directory stream order, read back through
// StreamOrder, decides which path the test expects. _.map adds the empty key, leaving two entries
// from three files.
TEST_F(MapCatalogue, SameKeyKeepsTheFileFoundLater)
{
    MapList &maps = Make({"one_Castle.map", "two_Castle.map", "_.map"});
    ASSERT_EQ(maps.maps.size(), 2u);
    EXPECT_EQ(maps.maps.count(""), 1u); // an empty key is a key too
    std::string later;
    for (const std::string &name : contenttest::StreamOrder(mapsDir))
        if (name == "one_Castle.map" || name == "two_Castle.map")
            later = name;
    EXPECT_EQ(maps.maps["Castle"]->path, mapsDir + later);
}

// From the first map, prev wraps to the last, and next from the last wraps back to the first.
TEST_F(MapCatalogue, UnfilteredSteppingWraps)
{
    MapList &maps = Make({"a.map", "b.map", "c.map"});
    maps.prev(false);
    EXPECT_EQ(Current(), "C");
    maps.next(false);
    EXPECT_EQ(Current(), "A");
    maps.next(false);
    EXPECT_EQ(Current(), "B");
}

// With the set {B, D}, next from D wraps to B and prev from B wraps to D. FindFilteredMap returns
// true after moving current from E into the set, and false once current is already in it.
TEST_F(MapCatalogue, FilteredSteppingVisitsOnlyTheSet)
{
    MapList &maps = Make({"a.map", "b.map", "c.map", "d.map", "e.map"});
    SetFilteredSet({"B", "D"});
    GoTo("B");
    maps.next(true);
    EXPECT_EQ(Current(), "D");
    maps.next(true);
    EXPECT_EQ(Current(), "B");
    maps.prev(true);
    EXPECT_EQ(Current(), "D");
    // Unfiltered steps still see every map.
    maps.next(false);
    EXPECT_EQ(Current(), "E");
    EXPECT_FALSE(maps.MapInFilteredSet());
    EXPECT_TRUE(maps.FindFilteredMap());
    EXPECT_EQ(Current(), "B");
    EXPECT_FALSE(maps.FindFilteredMap());

    // A one-map set, and then an empty set, leave current where it was, even on D, which the empty
    // set excludes.
    SetFilteredSet({"C"});
    GoTo("C");
    maps.next(true);
    EXPECT_EQ(Current(), "C");

    SetFilteredSet({});
    GoTo("D");
    maps.next(true);
    EXPECT_EQ(Current(), "D");
    maps.prev(true);
    EXPECT_EQ(Current(), "D");
}

// Across forty seeds, filtered random never picks the current map: from C in {A, C, E} it reaches
// A or E, and from B in {B, D} only D is left.
TEST_F(MapCatalogue, RandomAlwaysLandsOnAnotherMapOfTheSet)
{
    MapList &maps = Make({"a.map", "b.map", "c.map", "d.map", "e.map"});
    for (unsigned seed = 1; seed <= 40; seed++) {
        srand(seed);
        SetFilteredSet({"A", "C", "E"});
        GoTo("C");
        maps.random(true);
        EXPECT_TRUE(Current() == "A" || Current() == "E") << seed << " " << Current();

        SetFilteredSet({"B", "D"});
        GoTo("B");
        maps.random(true);
        EXPECT_EQ(Current(), "D");

        SetFilteredSet({"B"});
        maps.random(true);
        EXPECT_EQ(Current(), "D"); // one map in the set: nothing moves

        GoTo("A");
        maps.random(false);
        EXPECT_NE(Current(), "A");
    }

    // A separate folder keeps the earlier five map files out of this one-map catalogue, where
    // neither kind of random has another map to go to.
    Make({"only.map"}, {}, "single");
    list->random(false);
    list->random(true);
    EXPECT_EQ(Current(), "Only");
}

// startswith ignores case and looks from the map after current, wrapping round. From Lava, 'l'
// reaches Lake only after the wrap, and '9' from Lake finds 9lives, which sorts first because '9'
// is below every letter. A miss returns false and leaves current alone.
TEST_F(MapCatalogue, StartsWithWalksTheSetOnce)
{
    MapList &maps = Make({"lake.map", "lava.map", "zone.map", "9lives.map"});
    struct Case { const char *from; char letter; bool found; const char *to; } cases[] = {
        {"Lake", 'l', true, "Lava"},
        {"Lava", 'l', true, "Lake"},
        {"Lava", 'L', true, "Lake"},
        {"Zone", 'q', false, "Zone"},
        {"Zone", 'z', true, "Zone"},   // the start itself is tested last
        {"Lake", '9', true, "9lives"},
    };
    for (const Case &c : cases) {
        GoTo(c.from);
        EXPECT_EQ(maps.startswith(c.letter), c.found) << c.from << " " << c.letter;
        EXPECT_EQ(Current(), c.to) << c.from << " " << c.letter;
    }

    // Maps outside the set are passed over, except the start.
    SetFilteredSet({"Lake", "Zone"});
    // Lava is outside the set, so 'l' from Lake passes over it and comes back to Lake. Starting on
    // Lava itself, a miss keeps current there.
    GoTo("Lake");
    EXPECT_TRUE(maps.startswith('l'));
    EXPECT_EQ(Current(), "Lake");
    GoTo("Lava");
    EXPECT_FALSE(maps.startswith('q'));
    EXPECT_EQ(Current(), "Lava");
    EXPECT_TRUE(maps.startswith('l'));
    EXPECT_EQ(Current(), "Lake");
}

// A failed findexact leaves current on the last hit. find accepts X_DUNG, which is neither a whole
// key nor a key prefix, and lands on Dungeon, whose file is x_Dungeon.map.
TEST_F(MapCatalogue, FindExactIgnoresCaseAndNeedsTheWholeKey)
{
    MapList &maps = Make({"castle.map", "desert.map", "x_Dungeon.map"});
    SetFilteredSet({}); // the look-up covers all maps, filtered or not
    struct Case { const char *name; bool found; const char *at; } cases[] = {
        {"castle", true, "Castle"},
        {"DUNGEON", true, "Dungeon"},
        {"Cast", false, "Dungeon"},
        {"x_Dungeon", false, "Dungeon"},
        {"dungeon", true, "Dungeon"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(maps.findexact(c.name), c.found) << c.name;
        EXPECT_EQ(Current(), c.at) << c.name;
    }
    EXPECT_TRUE(maps.find("X_DUNG"));
    EXPECT_EQ(Current(), "Dungeon");
    EXPECT_FALSE(maps.find("nothing"));
}

TEST_F(MapCatalogue, EmptyMapsFolderEndsTheProgram)
{
    Dir("maps");
    File("maps/readme.txt");
    FiltersList none(root + "/filters/", ".txt");
    for (const std::string &dir : {root + "/maps/", root + "/absent/"}) {
        contenttest::ChildResult r = contenttest::RunInChild([&] {
            MapList maps(dir, none);
            printf("survived\n");
        });
        EXPECT_EQ(r.exitStatus, EXIT_FAILURE) << dir;
        EXPECT_EQ(r.out, "ERROR: Empty map directory!\n");
    }
}

} // namespace
