/*
 * Serialises a MapSource description into the byte layouts of 1.7.c.d, 1.6.c and headerless 1.5
 * map files. Bytes appends little-endian 32-bit integers, floats as their bit patterns, and
 * length-prefixed strings. The build functions walk the same per-cell vectors, indexed in
 * row-by-row cell order, but write different fields in a different order for each version,
 * choosing by comparing c and d. Tests edit the fields, or the override counts, before building,
 * and can also change the returned bytes.
 */
#pragma once
// Writes map files byte by byte, for every format the reader accepts, from
// a plain description. Tests change the description (or the bytes) to make
// old, odd and damaged files.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "map/map.h"

namespace maptest {

// i writes 4 bytes, lowest first. f writes the float's bit pattern through i. s writes the length
// with the terminator counted, then the text, then a NUL, so "ab" becomes 03 00 00 00 'a' 'b' 00.
class Bytes
{
  public:
    void i(int32_t v)
    {
        // The unsigned copy makes right shifts of negative values well defined: -1 writes FF FF FF
        // FF.
        uint32_t u = uint32_t(v);
        for (int k = 0; k < 4; k++)
            data.push_back(char((u >> (8 * k)) & 0xFF));
    }
    void f(float v)
    {
        int32_t bits;
        // memcpy copies the float's bits into an integer without a type-punning cast.
        memcpy(&bits, &v, sizeof bits);
        i(bits);
    }
    void s(const std::string &text)
    {
        i(int32_t(text.size() + 1));
        data += text;
        data.push_back('\0');
    }
    std::string data;
};

struct PlatformSource {
    int32_t columns = 2, rows = 1;
    // writePlatforms writes exactly the entries present and never checks them against columns *
    // rows, so a mismatch gives a damaged file.
    std::vector<int32_t> tiles{33, 960}; // all rows of column 0, then column 1 ...
    float startX = 100, startY = 200, endX = 300, endY = 200, velocity = 2;
};

// Cell index in file order: row by row.
inline int CellIndex(int col, int row) { return row * MAPWIDTH + col; }

struct MapSource {
    MapSource()
    {
        // Every layer of every cell starts as tile 960, with no block, passable, no warp and no
        // no-spawn flags.
        tiles.assign(MAP_CELLS * MAPLAYERS, 960);
        blocks.assign(MAP_CELLS, mapblock_none);
        types.assign(MAP_CELLS, tile_passable);
        warps.assign(MAP_CELLS, {-1, -1, -1});
        noSpawn.assign(MAP_CELLS, {0, 0});
    }

    // Cells are row-major and layers are interleaved per cell: column 2 of row 1, layer 3 is entry
    // (MAPWIDTH + 2) * MAPLAYERS + 3.
    void setTile(int col, int row, int layer, int32_t t) { tiles[size_t(CellIndex(col, row) * MAPLAYERS + layer)] = t; }

    std::vector<int32_t> tiles;                  // [cell * 4 + layer]
    std::vector<int32_t> blocks;
    std::vector<int32_t> types;
    std::vector<std::array<int32_t, 3>> warps;   // direction, connection, exitId
    std::vector<std::array<int32_t, 2>> noSpawn; // players, objects
    // Written only in full 1.7 files, right after the header.
    std::array<int32_t, 9> counts{};
    std::string background = "Land_Classic.png";
    int32_t backgroundIndex = 0;
    std::array<int32_t, 4> switches{{0, 0, 0, 0}};
    int32_t ambient = 0;
    int32_t music = 0;
    std::vector<std::array<int32_t, 10>> exits;
    // 1.7 files write both lists; 1.6 files write only list 0.
    std::vector<std::array<int32_t, 5>> spawnAreas[2];
    std::vector<std::array<int32_t, 4>> drawAreas;
    std::vector<PlatformSource> platforms;

    // Counts written in place of the true ones (for damaged files).
    bool overrideExitCount = false;
    int32_t exitCount = 0;
    bool overridePlatformCount = false;
    int32_t platformCount = 0;

    void writePlatforms(Bytes &b) const
    {
        // With the override set, the written count can disagree with the entries that follow.
        b.i(overridePlatformCount ? platformCount : int32_t(platforms.size()));
        for (const PlatformSource &p : platforms) {
            b.i(p.columns);
            b.i(p.rows);
            for (int32_t t : p.tiles)
                b.i(t);
            b.f(p.startX);
            b.f(p.startY);
            b.f(p.endX);
            b.f(p.endY);
            b.f(p.velocity);
        }
    }

    void writeExits(Bytes &b) const
    {
        b.i(overrideExitCount ? exitCount : int32_t(exits.size()));
        for (const auto &e : exits)
            for (int32_t v : e)
                b.i(v);
    }

    static void writeAreas(Bytes &b, const std::vector<std::array<int32_t, 5>> &areas)
    {
        b.i(int32_t(areas.size()));
        for (const auto &a : areas)
            for (int32_t v : a)
                b.i(v);
    }

    void writeDrawAreas(Bytes &b) const
    {
        b.i(int32_t(drawAreas.size()));
        for (const auto &a : drawAreas)
            for (int32_t v : a)
                b.i(v);
    }

    // A 1.7.c.d file.
    std::string build17(int32_t c, int32_t d) const
    {
        Bytes b;
        for (int32_t v : {1, 7, c, d})
            b.i(v);
        const bool full = c > 0 || (c == 0 && d >= 2);
        const bool musicAndSwitches = c > 0 || (c == 0 && d >= 1);
        if (full)
            for (int32_t v : counts)
                b.i(v);
        for (int cell = 0; cell < MAP_CELLS; cell++) {
            for (int l = 0; l < MAPLAYERS; l++)
                b.i(tiles[size_t(cell * MAPLAYERS + l)]);
            b.i(blocks[size_t(cell)]);
        }
        if (full || (c == 0 && d == 1))
            b.s(background);
        else
            b.i(backgroundIndex);
        if (musicAndSwitches)
            for (int32_t v : switches)
                b.i(v);
        if (full)
            writePlatforms(b);
        b.i(ambient);
        if (musicAndSwitches)
            b.i(music);
        for (int cell = 0; cell < MAP_CELLS; cell++) {
            b.i(types[size_t(cell)]);
            for (int32_t v : warps[size_t(cell)])
                b.i(v);
            b.i(noSpawn[size_t(cell)][0]);
            b.i(noSpawn[size_t(cell)][1]);
        }
        writeExits(b);
        writeAreas(b, spawnAreas[0]);
        writeAreas(b, spawnAreas[1]);
        writeDrawAreas(b);
        if (c == 0 && d <= 1)
            writePlatforms(b);
        if (c == 0 && d == 0)
            for (int32_t v : switches)
                b.i(v);
        return b.data;
    }

    // A 1.6.c file: tiles in the old numbering, one spawn-area list (for
    // c = 0 with right column and bottom row in place of the sizes).
    std::string build16(int32_t c) const
    {
        // Tiles are written as stored, so the test fills in the old numbering itself. Warps stay
        // within each cell's record, and only c == 1 adds the players' no-spawn flag and the draw
        // areas.
        Bytes b;
        for (int32_t v : {1, 6, c, 0})
            b.i(v);
        for (int cell = 0; cell < MAP_CELLS; cell++) {
            for (int l = 0; l < MAPLAYERS; l++)
                b.i(tiles[size_t(cell * MAPLAYERS + l)]);
            b.i(blocks[size_t(cell)]);
            for (int32_t v : warps[size_t(cell)])
                b.i(v);
            if (c == 1)
                b.i(noSpawn[size_t(cell)][0]);
        }
        b.i(backgroundIndex);
        b.i(ambient);
        writeExits(b);
        writeAreas(b, spawnAreas[0]);
        if (c == 1)
            writeDrawAreas(b);
        return b.data;
    }

    // A headerless 1.5 file: layer-1 tiles, blocks, background index.
    std::string build15() const
    {
        // Only layer 1 of each cell is written, as one run of all cells, followed by the blocks in
        // a second run.
        Bytes b;
        for (int cell = 0; cell < MAP_CELLS; cell++)
            b.i(tiles[size_t(cell * MAPLAYERS + 1)]);
        for (int cell = 0; cell < MAP_CELLS; cell++)
            b.i(blocks[size_t(cell)]);
        b.i(backgroundIndex);
        return b.data;
    }
};

} // namespace maptest
