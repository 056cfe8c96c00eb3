// Writes the fuzzer's seed maps: one small map of every format the reader
// knows, made by the same byte writer the map tests use.

#include <cstdio>
#include <string>

#include "map/map_file_builder.h"

using maptest::CellIndex;
using maptest::MapSource;

// The file is closed even after a short write. A failed close also counts as failure, since
// buffered bytes may only fail to reach the disk there.
static bool Write(const std::string &path, const std::string &bytes)
{
    FILE *fp = fopen(path.c_str(), "wb");
    if (!fp)
        return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    return fclose(fp) == 0 && ok;
}

int main(int argc, char **argv)
{
    // The single argument is the target folder, given without a trailing "/", since one is added
    // to each name.
    if (argc != 2) {
        fprintf(stderr, "usage: seedgen <folder>\n");
        return 2;
    }
    std::string dir = argv[1];

    // One source feeds every seed, so the formats differ mainly in how each builder lays out the
    // same content.
    MapSource s;
    s.setTile(3, 4, 1, 33);
    s.setTile(4, 4, 2, 21);
    s.blocks[size_t(CellIndex(5, 6))] = mapblock_powerup;
    s.types[size_t(CellIndex(3, 4))] = tile_solid;
    s.warps[size_t(CellIndex(0, 12))] = {warp_right, 2, 0};
    s.warps[size_t(CellIndex(19, 12))] = {warp_left, 2, 1};
    s.exits.push_back({warp_right, 2, 0, 5, 390, 0, 384, 0, 12, 1});
    s.exits.push_back({warp_left, 2, 1, 612, 390, 608, 384, 19, 12, 1});
    s.spawnAreas[0].push_back({1, 2, 3, 1, 8});
    s.spawnAreas[1].push_back({4, 5, 0, 0, 1});
    s.drawAreas.push_back({128, 128, 32, 32});
    s.platforms.push_back(maptest::PlatformSource());
    s.switches = {{1, 0, 1, 0}};
    s.counts = {{0, 2, 0, 1, 0, 0, 0, 1, 1}};
    s.backgroundIndex = 4;

    // The && chain stops at the first failed write, and the seeds after it are not tried.
    bool ok = Write(dir + "/v1710.map", s.build17(1, 0)) && Write(dir + "/v1702.map", s.build17(0, 2)) &&
              Write(dir + "/v1700.map", s.build17(0, 0)) && Write(dir + "/v161.map", s.build16(1)) &&
              Write(dir + "/v160.map", s.build16(0)) && Write(dir + "/v15.map", s.build15());
    // The background name is set only now, so of all the seeds only v1701.map is built with it.
    s.background = "Classic.png";
    ok = ok && Write(dir + "/v1701.map", s.build17(0, 1));
    if (!ok)
        fprintf(stderr, "seedgen: couldn't write the seeds into %s\n", dir.c_str());
    // The exit status is 1 when a write fails and 2 for wrong usage.
    return ok ? 0 : 1;
}
