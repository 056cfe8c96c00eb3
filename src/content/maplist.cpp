/*
 * Keeps the map files of one directory in a key-ordered map of owned nodes, keyed by file name
 * after stripCreatorAndDotMap, with a current position that navigation moves and wraps around.
 * allMaps and filteredMaps turn indexes into positions; Build fills both with every map, and the
 * filter code rebuilds them. Filtered moves skip nodes whose inFilteredSet is false. Build exits
 * the process on an empty directory, so current has a node to point at.
 */
#include "content/maplist.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/dirlist.h"
#include "engine/path.h"

namespace {

std::string Lowered(std::string text)
{
    // The cast keeps tolower's argument non-negative for bytes above 127.
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// One zeroed flag per auto filter and per filter file; new nodes start in the filtered set.
MapListNode::MapListNode(const std::string &mapPath, size_t filterFileCount)
    : filterFlags(NUM_AUTO_FILTERS + filterFileCount, 0), inFilteredSet(true), path(mapPath),
      index(0), filteredIndex(0), fromSummaryCache(false)
{
}

MapList::MapList(const std::string &directory, const SimpleFileList &filters)
    : filteredCount(0), mapsDirectory(directory), filterFiles(filters)
{
    Build();
}

void MapList::Build()
{
    DirectoryListing listing(mapsDirectory, MAP_FILE_SUFFIX);
    std::string name;
    while (listing(name)) {
        MapListNode *node = new MapListNode(listing.fullName(name), FilterFileCount());
        // Of two files with the same key, the one found later wins.
        MapListNode *&slot = maps[stripCreatorAndDotMap(name)];
        // Deleting the earlier node does nothing for a new key, whose slot is null.
        delete slot;
        slot = node;
    }

    if (maps.empty()) {
        printf("ERROR: Empty map directory!\n");
        // Nothing can be played without maps; a non-zero status lets a
        // script that started the game tell.
        exit(EXIT_FAILURE);
    }

    // Indexes follow key order, from 0 to size-1.
    int16_t index = 0;
    for (Position it = maps.begin(); it != maps.end(); ++it) {
        it->second->index = index++;
        // Until the filters are first applied every map is in the set, so
        // both arrays already hold all maps in key order.
        allMaps.push_back(it);
        filteredMaps.push_back(it);
    }
    current = saved = maps.begin();
    filteredCount = static_cast<int16_t>(maps.size());
}

MapList::~MapList()
{
    for (auto &entry : maps)
        delete entry.second;
}

size_t MapList::FilterFileCount() const
{
    return filterFiles.items.size();
}

int MapList::FilterCount() const
{
    return NUM_AUTO_FILTERS + static_cast<int>(FilterFileCount());
}

void MapList::Step(bool forward, bool filtered)
{
    Position start = current;
    // Moves at least once. Filtered moves keep going past maps outside the set and stop back at
    // start when none is in it.
    do {
        if (forward) {
            if (++current == maps.end())
                current = maps.begin();
        } else {
            if (current == maps.begin())
                current = maps.end();
            --current;
        }
    } while (filtered && !current->second->inFilteredSet && current != start);
}

void MapList::next(bool filtered)
{
    Step(true, filtered);
}

void MapList::prev(bool filtered)
{
    Step(false, filtered);
}

void MapList::random(bool filtered)
{
    int count = filtered ? filteredCount : static_cast<int>(maps.size());
    if (count < 2)
        return;
    // 1 .. count - 1 steps: always another map of the set.
    int steps = rand() % (count - 1) + 1;
    for (int i = 0; i < steps; i++)
        next(filtered);
}

bool MapList::startswith(char letter)
{
    // Only a-z is uppercased; keys are compared by their first byte, case-sensitively.
    char wanted = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    Position start = current;
    Position it = current;
    while (true) {
        if (++it == maps.end())
            it = maps.begin();
        char first = it->first.empty() ? '\0' : it->first[0];
        // Back at start, current stays put and only its own first letter decides the result.
        if (it == start)
            return first == wanted;
        if (it->second->inFilteredSet && first == wanted) {
            current = it;
            return true;
        }
    }
}

bool MapList::findexact(const char *name)
{
    std::string wanted = Lowered(name ? name : "");
    Position start = current;
    Position it = current;
    while (true) {
        if (++it == maps.end())
            it = maps.begin();
        // Starts after current and checks current last, so a match elsewhere wins over the current
        // map.
        if (Lowered(it->first) == wanted) {
            current = it;
            return true;
        }
        if (it == start)
            return false;
    }
}

bool MapList::find(const char *text)
{
    std::string wanted = Lowered(text ? text : "");
    Position start = current;
    Position it = current;
    while (true) {
        if (++it == maps.end())
            it = maps.begin();
        // Matches a case-insensitive substring of the full path, directory included, not of the
        // key.
        if (Lowered(it->second->path).find(wanted) != std::string::npos) {
            current = it;
            return true;
        }
        if (it == start)
            return false;
    }
}

void MapList::add(const char *name)
{
    if (!name)
        return;
    std::string path = mapsDirectory + name;
    for (const auto &entry : maps)
        if (entry.second->path == path)
            return;
    MapListNode *&slot = maps[stripCreatorAndDotMap(name)];
    // Never drop the node that current, saved or the arrays point at: the
    // position stays valid and only its contents are replaced.
    if (slot) {
        *slot = MapListNode(path, FilterFileCount());
    } else {
        slot = new MapListNode(path, FilterFileCount());
    }
}

MapList::Position MapList::GetIteratorAt(uint16_t index, bool filtered)
{
    // Out-of-range indexes give maps.end().
    if (filtered)
        return index < filteredCount && index < filteredMaps.size() ? filteredMaps[index] : maps.end();
    return index < maps.size() && index < allMaps.size() ? allMaps[index] : maps.end();
}

bool MapList::MapInFilteredSet()
{
    return current->second->inFilteredSet;
}

bool MapList::FindFilteredMap()
{
    // False when current is already in the set; otherwise moves to the next map in the set and
    // returns true.
    if (MapInFilteredSet())
        return false;
    next(true);
    return true;
}

char *lowercase(char *text)
{
    return strlwr(text);
}
