// The map compiler: parses a map source text into a CMap and writes it with
// the game's own map writer. The text format is described in README.md.

#include "mapcompiler.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

#include "map/map.h"
#include "map/mapio.h"
#include "map/movingplatform.h"

namespace {

// Legend tables have one slot for every char value cast to unsigned char, so any byte in a grid
// can be looked up without a range check.
constexpr int NUM_CHARS = 256;

// A name's position here is the collision type value that gets stored. TYPE_CHARS lists the same
// types in the same order as single characters for the types grid, so '-' at index 2 means
// one_way.
const char *const TYPE_NAMES[NUM_TILE_TYPES] = {"passable", "solid", "one_way", "ice",
                                                "hazard", "hazard_top", "hazard_bottom"};
const char TYPE_CHARS[NUM_TILE_TYPES] = {'_', '#', '-', 'i', 'x', '^', 'v'};

// A name's position is the block kind stored. The table holds exactly mapblock_none entries, so
// that value itself can never be found by name or by number.
const char *const BLOCK_NAMES[mapblock_none] = {
    "breakable", "powerup", "donut", "flip", "bounce", "note", "throw",
    "onoff0", "onoff1", "onoff2", "onoff3", "switch0", "switch1", "switch2", "switch3"};

// The index found here is stored as the warp direction, and BuildWarps compares it with warp_up
// and warp_down.
const char *const DIRECTION_NAMES[4] = {"up", "right", "down", "left"};
const char *const AMBIENT_NAMES[3] = {"none", "clouds", "ghosts"};

// One legend entry for a tile character. defined catches duplicate and unknown characters. hasType
// says whether type overrides the type the tile set gives the tile.
struct TileEntry {
    bool defined = false;
    int16_t tile = TILESET_EMPTY;
    bool hasType = false;
    int32_t type = tile_passable;
};

// One legend entry for a block character. defined serves the same duplicate and unknown checks as
// for tiles.
struct BlockEntry {
    bool defined = false;
    int16_t kind = mapblock_none;
};

// A grid as written: its lines and the line number of the first.
struct Grid {
    bool present = false;
    int firstLine = 0;
    std::vector<std::string> rows;
};

// line is kept so that errors found while building, after parsing, can still name the warp's
// source line.
struct WarpSpec {
    int line, col, row, direction, connection, cells;
};

// hasPath is set only once the following path line has parsed in full.
struct PlatformSpec {
    int line;
    int columns, rows;
    Grid tiles;
    bool hasPath = false;
    float startX, startY, endX, endY, velocity;
};

// Everything parsed, before any map is built. The initializers are what the map gets when a
// directive is missing, e.g. all switches 0. A grid with present false is skipped when building.
struct Source {
    std::string background = "Land_Classic.png";
    int music = music_land;
    int ambient = ambient_none;
    int switches[NUM_SWITCH_COLORS] = {0, 0, 0, 0};
    TileEntry tiles[NUM_CHARS];
    BlockEntry blocks[NUM_CHARS];
    Grid layers[MAPLAYERS];
    Grid blockGrid;
    Grid typeGrid;
    Grid noSpawn[NUM_SPAWN_AREA_KINDS];
    std::vector<WarpSpec> warps;
    std::vector<PlatformSpec> platforms;
};

// A line of 0 or less gives a message without the "line N:" prefix; file errors use that form.
class CompileError
{
  public:
    CompileError(int line, std::string text) : message(line > 0 ? "line " + std::to_string(line) + ": " + text : text) {}
    std::string message;
};

std::vector<std::string> Words(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// Every white-space character the word splitter skips, so that a line the
// splitter finds empty is also blank here (a stray carriage return from
// mixed line endings, a form feed...).
const char *const WHITE_SPACE = " \t\r\n\v\f";

// Returns "" for an all-white-space string. Otherwise it keeps everything from the first to the
// last non-blank character, inner spaces included.
std::string Trim(const std::string &s)
{
    size_t a = s.find_first_not_of(WHITE_SPACE);
    if (a == std::string::npos)
        return "";
    size_t b = s.find_last_not_of(WHITE_SPACE);
    return s.substr(a, b - a + 1);
}

// Accepts only a whole decimal number within lo..hi, so "3x" and "" fail. An overflowing value is
// clamped by strtol and then fails the range check, unless the bound itself is LONG_MAX.
bool ParseInt(const std::string &s, long lo, long hi, int &out)
{
    if (s.empty())
        return false;
    char *end = nullptr;
    long v = strtol(s.c_str(), &end, 10);
    if (*end != '\0' || v < lo || v > hi)
        return false;
    out = int(v);
    return true;
}

// Rejects trailing characters, infinities, NaN and any magnitude above limit. For example, "5000"
// fails against a limit of 4096.
bool ParseFloat(const std::string &s, float limit, float &out)
{
    if (s.empty())
        return false;
    char *end = nullptr;
    float v = strtof(s.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v) || fabsf(v) > limit)
        return false;
    out = v;
    return true;
}

// Returns the index of an exact, case-sensitive match, or -1.
int FindName(const std::string &word, const char *const *names, int count)
{
    for (int i = 0; i < count; i++)
        if (word == names[i])
            return i;
    return -1;
}

// A space counts as empty because grid lines may hold spaces and short lines are padded; '.' is
// the written form.
bool IsEmptyChar(char ch)
{
    return ch == '.' || ch == ' ';
}

// Holds the whole text as lines and a cursor, next. Directives that read grids or a path line move
// next past those lines, so the parse loop resumes after them.
class Parser
{
  public:
    explicit Parser(const std::string &text)
    {
        std::string line;
        std::istringstream in(text);
        // A trailing '\r' is dropped so CRLF text gives the same grid rows as LF text.
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
    }

    Source parse()
    {
        Source src;
        while (next < lines.size()) {
            // next is 0-based, and messages use 1-based line numbers.
            int lineNo = int(next) + 1;
            std::string line = lines[next++];
            std::string trimmed = Trim(line);
            // '#' starts a comment only as the first non-blank character of a directive line;
            // inside grids it is an ordinary character.
            if (trimmed.empty() || trimmed[0] == '#')
                continue;
            directive(src, trimmed, lineNo);
        }
        return src;
    }

  private:
    // Takes the next rows lines verbatim, without trimming or comment skipping, so a blank line is
    // a fully empty row. Each row is padded with '.' to columns, e.g. "##" with 20 columns becomes
    // "##" and 18 dots. firstLine is the 1-based line of row 0, used in later errors.
    Grid readGrid(int lineNo, int rows, int columns, const std::string &what)
    {
        Grid g;
        g.present = true;
        g.firstLine = int(next) + 1;
        for (int r = 0; r < rows; r++) {
            if (next >= lines.size())
                throw CompileError(lineNo, what + " needs " + std::to_string(rows) + " lines, the text ends after " +
                                               std::to_string(r));
            std::string row = lines[next++];
            // After the increment, next equals the 1-based number of the line just read, which is
            // the offending one.
            if (int(row.size()) > columns)
                throw CompileError(int(next), what + " line is longer than " + std::to_string(columns) +
                                                  " characters");
            row.resize(size_t(columns), '.');
            g.rows.push_back(row);
        }
        return g;
    }

    void directive(Source &src, const std::string &line, int lineNo)
    {
        std::vector<std::string> w = Words(line);
        if (w.empty())
            return; // nothing but white space
        const std::string &key = w[0];
        // n counts the key too, so need(2) means exactly one value.
        auto need = [&](size_t n) {
            if (w.size() != n)
                throw CompileError(lineNo, "'" + key + "' takes " + std::to_string(n - 1) + " value(s)");
        };

        if (key == "background") {
            // The name is the rest of the line, so it may contain spaces; only its outer white
            // space is removed.
            std::string name = Trim(line.substr(key.size()));
            if (name.empty() || name.size() > 127)
                throw CompileError(lineNo, "background needs a file name of 1..127 characters");
            src.background = name;
        } else if (key == "music") {
            need(2);
            // Either a category name or its number is accepted.
            int m = FindName(w[1], g_szMusicCategoryNames, NUM_MUSIC_CATEGORIES);
            if (m < 0 && !ParseInt(w[1], 0, NUM_MUSIC_CATEGORIES - 1, m))
                throw CompileError(lineNo, "unknown music category '" + w[1] + "'");
            src.music = m;
        } else if (key == "ambient") {
            need(2);
            int a = FindName(w[1], AMBIENT_NAMES, 3);
            if (a < 0)
                throw CompileError(lineNo, "ambient is none, clouds or ghosts");
            src.ambient = a;
        } else if (key == "switches") {
            need(1 + NUM_SWITCH_COLORS);
            for (int i = 0; i < NUM_SWITCH_COLORS; i++)
                if (!ParseInt(w[1 + i], 0, 1, src.switches[i]))
                    throw CompileError(lineNo, "switch states are 0 or 1");
        } else if (key == "tile") {
            if (w.size() != 3 && w.size() != 4)
                throw CompileError(lineNo, "'tile' takes a character, a tile and optionally a type");
            // Duplicates are checked per character, so the same character may still be used once
            // as a tile and once as a block.
            unsigned char ch = legendChar(w[1], lineNo);
            TileEntry &e = src.tiles[ch];
            if (e.defined)
                throw CompileError(lineNo, std::string("tile character '") + char(ch) + "' defined twice");
            int t;
            // "empty" gives TILESET_EMPTY, which the tile-number range cannot express.
            if (w[2] == "empty")
                t = TILESET_EMPTY;
            else if (!ParseInt(w[2], 0, TILESETSIZE - 1, t))
                throw CompileError(lineNo, "tile must be 0..959 or empty");
            e.defined = true;
            e.tile = int16_t(t);
            // Without a fourth word, hasType stays false and the type comes later from the tile
            // set.
            if (w.size() == 4) {
                int type = FindName(w[3], TYPE_NAMES, NUM_TILE_TYPES);
                if (type < 0)
                    throw CompileError(lineNo, "unknown collision type '" + w[3] + "'");
                e.hasType = true;
                e.type = type;
            }
        } else if (key == "block") {
            need(3);
            unsigned char ch = legendChar(w[1], lineNo);
            BlockEntry &e = src.blocks[ch];
            if (e.defined)
                throw CompileError(lineNo, std::string("block character '") + char(ch) + "' defined twice");
            int kind = FindName(w[2], BLOCK_NAMES, mapblock_none);
            if (kind < 0 && !ParseInt(w[2], 0, mapblock_none - 1, kind))
                throw CompileError(lineNo, "unknown block kind '" + w[2] + "'");
            e.defined = true;
            e.kind = int16_t(kind);
        } else if (key == "layer") {
            need(2);
            int l;
            if (!ParseInt(w[1], 0, MAPLAYERS - 1, l))
                throw CompileError(lineNo, "layer is 0..3");
            if (src.layers[l].present)
                throw CompileError(lineNo, "layer " + w[1] + " given twice");
            // The grid lines must follow this directive immediately.
            src.layers[l] = readGrid(lineNo, MAPHEIGHT, MAPWIDTH, "layer");
        } else if (key == "blocks") {
            need(1);
            if (src.blockGrid.present)
                throw CompileError(lineNo, "blocks given twice");
            src.blockGrid = readGrid(lineNo, MAPHEIGHT, MAPWIDTH, "blocks");
        } else if (key == "types") {
            need(1);
            if (src.typeGrid.present)
                throw CompileError(lineNo, "types given twice");
            src.typeGrid = readGrid(lineNo, MAPHEIGHT, MAPWIDTH, "types");
        } else if (key == "nospawn") {
            need(2);
            // "both" sets both flags, and the same grid is then copied into every kind.
            bool players = w[1] == "players" || w[1] == "both";
            bool objects = w[1] == "objects" || w[1] == "both";
            if (!players && !objects)
                throw CompileError(lineNo, "nospawn is for players, objects or both");
            Grid g = readGrid(lineNo, MAPHEIGHT, MAPWIDTH, "nospawn");
            for (int kind = 0; kind < NUM_SPAWN_AREA_KINDS; kind++) {
                // spawnarea_player takes the players flag; every other kind takes the objects
                // flag.
                if (!(kind == spawnarea_player ? players : objects))
                    continue;
                // A second grid for an already given kind fails, e.g. "players" followed by
                // "both".
                if (src.noSpawn[kind].present)
                    throw CompileError(lineNo, "nospawn given twice for the same kind");
                src.noSpawn[kind] = g;
            }
        } else if (key == "warp") {
            if (w.size() != 5 && w.size() != 6)
                throw CompileError(lineNo, "'warp' takes column, row, direction, connection and optionally cells");
            WarpSpec s;
            s.line = lineNo;
            // A run of one cell unless a sixth word is given. Whether a longer run fits in the
            // arena is checked in BuildWarps.
            s.cells = 1;
            if (!ParseInt(w[1], 0, MAPWIDTH - 1, s.col) || !ParseInt(w[2], 0, MAPHEIGHT - 1, s.row))
                throw CompileError(lineNo, "warp cell is outside the arena");
            s.direction = FindName(w[3], DIRECTION_NAMES, 4);
            if (s.direction < 0)
                throw CompileError(lineNo, "warp direction is up, right, down or left");
            if (!ParseInt(w[4], 0, NUM_WARP_CONNECTIONS - 1, s.connection))
                throw CompileError(lineNo, "warp connection is 0..9");
            if (w.size() == 6 && !ParseInt(w[5], 1, MAPWIDTH, s.cells))
                throw CompileError(lineNo, "warp cells must be 1..20");
            src.warps.push_back(s);
        } else if (key == "platform") {
            need(3);
            PlatformSpec p;
            p.line = lineNo;
            if (!ParseInt(w[1], 1, MAX_PLATFORM_COLUMNS, p.columns) || !ParseInt(w[2], 1, MAX_PLATFORM_ROWS, p.rows))
                throw CompileError(lineNo, "platform size is 1..20 columns and 1..15 rows");
            // The limit is checked before the grid is read, so the error names the platform line.
            if (src.platforms.size() >= size_t(MAX_PLATFORMS))
                throw CompileError(lineNo, "at most 32 platforms");
            p.tiles = readGrid(lineNo, p.rows, p.columns, "platform");
            // The path line follows, after any blank or comment lines.
            while (next < lines.size() && (Trim(lines[next]).empty() || Trim(lines[next])[0] == '#'))
                next++;
            int pathLine = int(next) + 1;
            std::vector<std::string> pw = next < lines.size() ? Words(lines[next]) : std::vector<std::string>();
            // When the text ends here, pathLine is one past the last line.
            if (pw.empty() || pw[0] != "path")
                throw CompileError(pathLine, "a platform's tiles must be followed by its 'path' line");
            next++;
            if (pw.size() != 6)
                throw CompileError(pathLine, "'path' takes start x, start y, end x, end y and speed");
            if (!ParseFloat(pw[1], MAX_PLATFORM_PATH_COORD, p.startX) || !ParseFloat(pw[2], MAX_PLATFORM_PATH_COORD, p.startY) ||
                !ParseFloat(pw[3], MAX_PLATFORM_PATH_COORD, p.endX) || !ParseFloat(pw[4], MAX_PLATFORM_PATH_COORD, p.endY))
                throw CompileError(pathLine, "path positions must be numbers within -4096..4096");
            // Zero and negative speeds are rejected even though the magnitude check would pass
            // them.
            if (!ParseFloat(pw[5], MAX_PLATFORM_VELOCITY, p.velocity) || p.velocity <= 0.0f)
                throw CompileError(pathLine, "path speed must be a number above 0 and at most 256");
            p.hasPath = true;
            src.platforms.push_back(p);
        } else {
            throw CompileError(lineNo, "unknown directive '" + key + "'");
        }
    }

    static unsigned char legendChar(const std::string &word, int lineNo)
    {
        // 0x21..0x7e excludes space and control bytes, and IsEmptyChar also excludes '.'. '#' is
        // allowed because a legend character is never the first word of a line.
        if (word.size() != 1 || IsEmptyChar(word[0]) || word[0] < 0x21 || word[0] > 0x7e)
            throw CompileError(lineNo, "a legend character is one printable character other than '.'");
        return static_cast<unsigned char>(word[0]);
    }

    std::vector<std::string> lines;
    size_t next = 0;
};

// An empty cell returns a shared entry with an empty tile and passable type. Any other character
// must have a tile legend entry; otherwise the error names the grid's source line for that row.
const TileEntry &LookUpTile(const Source &src, const Grid &g, int row, int col)
{
    static const TileEntry empty = {true, TILESET_EMPTY, false, tile_passable};
    char ch = g.rows[size_t(row)][size_t(col)];
    if (IsEmptyChar(ch))
        return empty;
    const TileEntry &e = src.tiles[static_cast<unsigned char>(ch)];
    if (!e.defined)
        throw CompileError(g.firstLine + row, std::string("unknown tile character '") + ch + "'");
    return e;
}

// An explicit type wins. Otherwise the tile's type comes from map.tilesetTypes when IsValidTile
// accepts the tile, and passable when it does not.
int32_t EntryType(const CMap &map, const TileEntry &e)
{
    if (e.hasType)
        return e.type;
    return IsValidTile(e.tile) ? map.tilesetTypes[e.tile] : int32_t(tile_passable);
}

// The types are read into a local array and copied only after the read succeeded, so a short file
// leaves the map's table untouched. The extra slot at index TILESETSIZE is set to passable.
void LoadTileTypes(CMap &map, const std::string &tilesetFile)
{
    FILE *fp = fopen(tilesetFile.c_str(), "rb");
    if (!fp)
        throw CompileError(0, "couldn't open tile set " + tilesetFile);
    MapReader in(fp);
    int32_t types[TILESETSIZE];
    in.ReadIntChunk(types, TILESETSIZE);
    fclose(fp);
    if (in.failed())
        throw CompileError(0, "tile set " + tilesetFile + " is too short");
    for (int i = 0; i < TILESETSIZE; i++)
        map.tilesetTypes[i] = types[i];
    map.tilesetTypes[TILESETSIZE] = tile_passable;
}

// For each cell, layers go from 0 up, and the last non-passable type wins: layer 0 solid under
// layer 2 ice gives ice. A types grid then overrides that per cell. Layers not given leave
// layerTiles as CMap set them.
void BuildCells(const Source &src, CMap &map)
{
    for (int c = 0; c < MAPWIDTH; c++) {
        for (int r = 0; r < MAPHEIGHT; r++) {
            int32_t derived = tile_passable;
            for (int l = 0; l < MAPLAYERS; l++) {
                if (!src.layers[l].present)
                    continue;
                const TileEntry &e = LookUpTile(src, src.layers[l], r, c);
                map.layerTiles[c][r][l] = e.tile;
                int32_t type = EntryType(map, e);
                if (type != tile_passable)
                    derived = type; // higher layers win
            }
            map.tileTypeGrid[c][r] = derived;

            // The character's position in TYPE_CHARS is the type value, e.g. '^' is 5, hazard_top.
            if (src.typeGrid.present) {
                char ch = src.typeGrid.rows[size_t(r)][size_t(c)];
                if (!IsEmptyChar(ch)) {
                    const char *p = static_cast<const char *>(memchr(TYPE_CHARS, ch, NUM_TILE_TYPES));
                    if (!p)
                        throw CompileError(src.typeGrid.firstLine + r, std::string("unknown type character '") + ch + "'");
                    map.tileTypeGrid[c][r] = int32_t(p - TYPE_CHARS);
                }
            }

            if (src.blockGrid.present) {
                char ch = src.blockGrid.rows[size_t(r)][size_t(c)];
                if (!IsEmptyChar(ch)) {
                    const BlockEntry &b = src.blocks[static_cast<unsigned char>(ch)];
                    if (!b.defined)
                        throw CompileError(src.blockGrid.firstLine + r, std::string("unknown block character '") + ch + "'");
                    map.blockKindGrid[c][r] = b.kind;
                }
            }

            // A nospawn cell is 'x' to forbid spawning, or empty; any other character is an error.
            for (int kind = 0; kind < NUM_SPAWN_AREA_KINDS; kind++) {
                const Grid &g = src.noSpawn[kind];
                if (!g.present)
                    continue;
                char ch = g.rows[size_t(r)][size_t(c)];
                if (ch == 'x')
                    map.noSpawnGrid[kind][c][r] = true;
                else if (!IsEmptyChar(ch))
                    throw CompileError(g.firstLine + r, "nospawn cells are 'x' or '.'");
            }
        }
    }
}

void BuildWarps(const Source &src, CMap &map)
{
    for (const WarpSpec &s : src.warps) {
        // Openings facing up or down run across columns, and those facing left or right run down
        // rows. For example, with cells 3 starting at column MAPWIDTH - 2, the third cell reaches
        // column MAPWIDTH and fails.
        bool horizontal = s.direction == warp_up || s.direction == warp_down;
        for (int k = 0; k < s.cells; k++) {
            int c = horizontal ? s.col + k : s.col;
            int r = horizontal ? s.row : s.row + k;
            if (c >= MAPWIDTH || r >= MAPHEIGHT)
                throw CompileError(s.line, "warp runs past the edge of the arena");
            Warp &w = map.warpGrid[c][r];
            // A connection other than -1 marks a cell already set by an earlier warp line, so
            // overlapping runs are rejected.
            if (w.connection != -1)
                throw CompileError(s.line, "warp cell (" + std::to_string(c) + ", " + std::to_string(r) +
                                               ") already belongs to a warp");
            w.direction = int16_t(s.direction);
            w.connection = int16_t(s.connection);
        }
    }
}

// map.platforms is sized for all platforms up front. platformCount grows only as each platform is
// stored, so it counts exactly the platforms built so far when a later one fails.
void BuildPlatforms(const Source &src, CMap &map)
{
    if (src.platforms.empty())
        return;
    map.platforms = new MovingPlatform *[src.platforms.size()];
    map.platformCount = 0;
    for (const PlatformSpec &p : src.platforms) {
        // The tiles are stored as [column][row], one array per column, and start as TILESET_EMPTY
        // so empty cells need no write.
        int16_t **tiles = new int16_t *[p.columns];
        for (int i = 0; i < p.columns; i++) {
            tiles[i] = new int16_t[p.rows];
            for (int j = 0; j < p.rows; j++)
                tiles[i][j] = TILESET_EMPTY;
        }
        // Owned by the platform from here on; fill it after handing it over
        // so a bad character cannot leak it.
        MovingPlatformPath *path = new MovingPlatformPath(p.velocity, p.startX, p.startY, p.endX, p.endY);
        for (int i = 0; i < p.columns; i++) {
            for (int j = 0; j < p.rows; j++) {
                char ch = p.tiles.rows[size_t(j)][size_t(i)];
                if (IsEmptyChar(ch))
                    continue;
                const TileEntry &e = src.tiles[static_cast<unsigned char>(ch)];
                // This platform's arrays and path are not yet inside a MovingPlatform, so they are
                // freed here before throwing. Platforms stored earlier remain in map.platforms.
                if (!e.defined) {
                    for (int k = 0; k < p.columns; k++)
                        delete[] tiles[k];
                    delete[] tiles;
                    delete path;
                    throw CompileError(p.tiles.firstLine + j, std::string("unknown tile character '") + ch + "'");
                }
                tiles[i][j] = e.tile;
            }
        }
        map.platforms[map.platformCount++] =
            new MovingPlatform(tiles, int16_t(p.columns), int16_t(p.rows), path, true, false);
    }
}

// Counts the cells whose connection is not -1.
int CountWarpCells(const CMap &map)
{
    int n = 0;
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++)
            if (map.warpGrid[c][r].connection != -1)
                n++;
    return n;
}

// The map owns platforms it does not free by itself.
struct MapHolder {
    // The destructor calls clearPlatforms on every way out of CompileMapText, thrown errors
    // included.
    std::unique_ptr<CMap> map{new CMap};
    ~MapHolder() { map->clearPlatforms(); }
};

} // namespace

bool CompileMapText(const std::string &text, const std::string &outPath, std::string &error)
{
    // An empty name means no tile-set file is read.
    return CompileMapText(text, outPath, std::string(), error);
}

bool CompileMapText(const std::string &text, const std::string &outPath, const std::string &tilesetFile,
                    std::string &error)
{
    // A successful compile leaves error empty.
    error.clear();
    try {
        // The whole text is parsed before anything else, so a syntax error stops compilation
        // before the tile set is opened or the output file is touched.
        Source src = Parser(text).parse();

        MapHolder holder;
        CMap &map = *holder.map;
        // The tile set must be loaded before BuildCells, because EntryType reads map.tilesetTypes.
        if (!tilesetFile.empty())
            LoadTileTypes(map, tilesetFile);

        // snprintf cuts the name to the buffer and always terminates it.
        snprintf(map.backgroundFile, sizeof map.backgroundFile, "%s", src.background.c_str());
        map.backgroundIndex = 0;
        map.musicCategory = int16_t(src.music);
        map.ambientEffect = int16_t(src.ambient);
        for (int i = 0; i < NUM_SWITCH_COLORS; i++)
            map.switchStates[i] = int16_t(src.switches[i]);

        // Platforms come last, so a failure in cells or warps happens before any platform memory
        // is allocated.
        BuildCells(src, map);
        BuildWarps(src, map);
        BuildPlatforms(src, map);

        // If the count of warp cells differs after saveMap, this is reported as too many warp
        // openings.
        int warpCells = CountWarpCells(map);
        if (!map.saveMap(outPath)) {
            // The partly written file is removed, so a failed compile leaves no usable output.
            remove(outPath.c_str());
            throw CompileError(0, "couldn't write " + outPath);
        }
        if (CountWarpCells(map) != warpCells) {
            remove(outPath.c_str());
            throw CompileError(0, "more than 32 warp openings");
        }
        // The spawn count is checked only after saveMap has run, and a map with no player spawn
        // area is removed.
        if (map.spawnAreaCount[spawnarea_player] == 0) {
            remove(outPath.c_str());
            throw CompileError(0, "no cell where a player can appear (free cells in rows 1..12 with ground below)");
        }
        return true;
    } catch (const CompileError &e) {
        error = e.message;
        return false;
    }
}
