// Reading map files of every version that has existed: 1.7 with its
// sub-versions, 1.6.0 and 1.6.1, and the headerless 1.5 format.
//
// Map files are shared between players, so everything read is checked
// before it is used as an index or a size; a file that ends early or holds
// counts that cannot be right is refused and leaves an empty map behind.

#include <climits>
#include <cmath>
#include <cstring>

#include "map/map.h"
#include "map/mapio.h"
#include "map/movingplatform.h"

namespace {

// 1.6 and 1.7 files open with four ints: major, minor and two sub-version numbers.
constexpr int VERSION_PARTS = 4;
// 300 tiles, 300 blocks and one background index, 4 bytes each: (300 + 300 + 1) * 4 = 2404 bytes,
// exactly what readVersion15 reads.
constexpr int32_t VERSION15_FILE_SIZE = (MAP_CELLS + MAP_CELLS + 1) * 4;
constexpr int32_t OLD_EMPTY_TILE = 300;      // the empty cell of 1.6 files
constexpr int32_t OLD_NO_BLOCK = 6;          // "no block" of 1.6 and 1.5 files
// A warp exit record is ten ints in the order of WarpExit's fields.
constexpr int WARP_EXIT_ITEMS = 10;
constexpr int SPAWN_AREA_ITEMS = 5; // items of a spawn-area record

// Anything outside 0..960 becomes empty, so tilesetTypes[t] and the tileSrc tables can always be
// indexed with the result.
int16_t CheckedTile(int32_t t)
{
    return IsValidTile(t) ? int16_t(t) : TILESET_EMPTY;
}

int16_t CheckedOldTile(int32_t t)
{
    if (t >= 0 && t < NUM_OLD_TILES)
        return g_iTileConversion[t];
    return TILESET_EMPTY; // 300 and anything the old tile set never had
}

// Kinds 0..15 are kept, and anything else means no block.
int16_t CheckedBlock(int32_t kind)
{
    return (kind >= 0 && kind <= mapblock_none) ? int16_t(kind) : int16_t(mapblock_none);
}

// Old "no block" (6) is mapblock_throw in today's numbering, so it must be caught before the
// general range check. Other old kinds pass through unchanged.
int16_t CheckedOldBlock(int32_t kind)
{
    return kind == OLD_NO_BLOCK ? int16_t(mapblock_none) : CheckedBlock(kind);
}

// The index selects from the 26-entry background and music conversion tables, so an out-of-range
// value falls back to entry 0.
int16_t CheckedBackgroundIndex(int32_t i)
{
    return (i >= 0 && i < NUM_BACKGROUND_CONVERSIONS) ? int16_t(i) : int16_t(0);
}

bool IsValidConnection(int32_t c)
{
    return c >= 0 && c < NUM_WARP_CONNECTIONS;
}

bool IsValidDirection(int32_t d)
{
    return d >= warp_none && d <= warp_left;
}

// A warp cell with an impossible connection or direction is no warp.
void SetWarp(Warp &w, int32_t direction, int32_t connection, int32_t exitId)
{
    // exitId is kept as read even when the warp itself is dropped. A valid direction with
    // connection -1 keeps its direction and has no connection.
    w.exitId = int16_t(exitId);
    if ((connection == -1 || IsValidConnection(connection)) && IsValidDirection(direction)) {
        w.direction = int16_t(direction);
        w.connection = int16_t(connection);
    } else {
        w.direction = warp_none;
        w.connection = -1;
    }
}

// Takes int64_t so that differences such as right minus left in 1.6.0 records cannot overflow
// before clamping.
int32_t Clamp(int64_t v, int32_t lo, int32_t hi)
{
    return v < lo ? lo : (v > hi ? hi : int32_t(v));
}

// Keeps a spawn rectangle inside the arena; its weight is its cell count.
SpawnArea ClampedSpawnArea(int32_t left, int32_t top, int64_t widthMinusOne, int64_t heightMinusOne)
{
    // For example, left 18, top -3, width-1 5, height-1 2 gives left 18, top 0, width-1 1 (20 - 1
    // - 18), height-1 2, and tileCount 2 * 3 = 6.
    SpawnArea a;
    a.left = int16_t(Clamp(left, 0, MAPWIDTH - 1));
    a.top = int16_t(Clamp(top, 0, MAPHEIGHT - 1));
    a.widthMinusOne = int16_t(Clamp(widthMinusOne, 0, MAPWIDTH - 1 - a.left));
    a.heightMinusOne = int16_t(Clamp(heightMinusOne, 0, MAPHEIGHT - 1 - a.top));
    a.tileCount = int16_t((a.widthMinusOne + 1) * (a.heightMinusOne + 1));
    return a;
}

bool HasFeatureCounts(int32_t c, int32_t d)
{
    return c > 0 || (c == 0 && d >= 2);
}

bool HasMusicAndSwitches(int32_t c, int32_t d)
{
    return c > 0 || (c == 0 && d >= 1);
}

// Only major and minor are compared; the sub-versions choose the layout inside the format readers.
bool IsVersion(const int32_t v[VERSION_PARTS], int32_t a, int32_t b)
{
    return v[0] == a && v[1] == b;
}

// Returns -1 when the position cannot be read or moved, which never equals the 1.5 size. The read
// position is put back afterwards.
long FileSize(FILE *fp)
{
    long here = ftell(fp);
    if (here < 0 || fseek(fp, 0, SEEK_END) != 0)
        return -1;
    long size = ftell(fp);
    fseek(fp, here, SEEK_SET);
    return size;
}

static_assert(MAX_SPAWN_AREAS == MAX_DRAW_AREAS, "one bound serves both area lists");

// Counts of spawn and draw areas must fit their arrays.
bool CheckAreaCount(int32_t n, const char *what)
{
    // Runs before the count bounds a loop that writes into the 128-entry spawn or draw arrays.
    if (n > MAX_SPAWN_AREAS) {
        printf("\n ERROR: Number of %s (%d) was greater than max allowed (%d)\n", what, n, MAX_SPAWN_AREAS);
        return false;
    }
    if (n < 0) {
        printf("\n ERROR: Number of %s (%d) is negative\n", what, n);
        return false;
    }
    return true;
}

void PrintEarlyEnd()
{
    printf("\n ERROR: The map file ends early or is damaged\n");
}

} // namespace

bool CMap::loadMap(const std::string &file, ReadType readType)
{
    FILE *fp = fopen(file.c_str(), "rb");
    if (!fp) {
        // The catalogue copies the flags after a (silent) header read; any
        // other read leaves the map as it was.
        if (readType == read_header) {
            for (bool &f : autoFilterFlags)
                f = false;
            return false;
        }
        printf("\n ERROR: Couldn't open map\n");
        return false;
    }
    bool ok = loadMap(fp, file, readType);
    fclose(fp);
    return ok;
}

// Cleared first, so every failing path below leaves all flags false.
bool CMap::loadMap(FILE *fp, const std::string &name, ReadType readType)
{
    for (bool &f : autoFilterFlags)
        f = false;

    MapReader in(fp);
    int32_t version[VERSION_PARTS];
    // For a 1.5 file these four ints are really the first tiles; the size check below tells the
    // two cases apart.
    in.ReadIntChunk(version, VERSION_PARTS);

    enum { format17, format16, format15 } format;
    // failed() is tested first because after a short read the version holds nothing usable.
    if (!in.failed() && IsVersion(version, 1, 7)) {
        format = format17;
    } else if (!in.failed() && IsVersion(version, 1, 6)) {
        format = format16;
    } else if (FileSize(fp) == VERSION15_FILE_SIZE) {
        // 1.5 files have no header: what was read is the first tiles.
        format = format15;
        // 1.5 data starts at byte 0, so the version read must be undone.
        if (fseek(fp, 0, SEEK_SET) != 0) {
            if (readType != read_header)
                printf("\n ERROR: Couldn't read map %s\n", name.c_str());
            return false;
        }
        in = MapReader(fp);
    } else {
        // The catalogue reads the header of every file in the maps folder:
        // a stray file there is skipped without a word.
        if (readType == read_header)
            return false;
        printf("\n ERROR: %s is not a map file of a known version\n", name.c_str());
        // An unknown file empties the map rather than leaving the previous map's data behind.
        discardLoadedMap();
        return false;
    }

    // The first eight of the nine counts set the auto-filter flags, one per AutoFilter value. For
    // example, counts[2] = 3 sets autofilter_ice. The ninth count is read but not used here.
    if (format == format17 && HasFeatureCounts(version[2], version[3])) {
        int32_t counts[NUM_MAP_FEATURE_COUNTS];
        in.ReadIntChunk(counts, NUM_MAP_FEATURE_COUNTS);
        if (in.failed()) {
            if (readType == read_header)
                return false; // silent, flags all false, as for any header read
            PrintEarlyEnd();
            discardLoadedMap();
            return false;
        }
        for (int i = 0; i < NUM_MAP_AUTO_FILTERS; i++)
            autoFilterFlags[i] = counts[i] > 0;
    }

    // A header read stops before anything but the flags has changed.
    if (readType == read_header)
        return true;

    // Drops the previous map's platforms before any format reader runs. A file without platforms
    // would otherwise keep them.
    clearPlatforms();
    printf("loading map %s", name.c_str());
    bool ok;
    if (format == format17) {
        printf("%s [Version %d.%d.%d.%d Map Detected]\n", readType == read_preview ? " (preview)" : "",
               version[0], version[1], version[2], version[3]);
        ok = readVersion17(in, version, readType);
    } else if (format == format16) {
        printf("[Version %d.%d.%d.%d Map Detected]\n", version[0], version[1], version[2], version[3]);
        ok = readVersion16(in, version);
    } else {
        printf("[Version 1.5 Map Detected]\n");
        ok = readVersion15(in);
    }

    // Readers print their own message when they refuse a value. An early end prints the shared
    // one, and either way the map is emptied.
    if (!ok || in.failed()) {
        if (in.failed())
            PrintEarlyEnd();
        discardLoadedMap();
        return false;
    }

    // A 1.7 preview returns here, so switch states and warp locks stay as they were and no "done"
    // is printed.
    if (format == format17 && readType == read_preview)
        return true;

    // 1.5 and 1.6 files store no switch states. Every 1.7 sub-version reads them, either at 906 or
    // at 954.
    if (format != format17) {
        for (int16_t &s : switchStates)
            s = 0;
    }
    clearWarpLocks();
    printf(" done\n");
    return true;
}

bool CMap::readVersion17(MapReader &in, const int32_t version[4], ReadType readType)
{
    const int32_t c = version[2];
    const int32_t d = version[3];

    // Cells, first pass: four tiles and the block of every cell.
    for (int r = 0; r < MAPHEIGHT; r++) {
        // The file is row-major (rows outer, columns inner) with five ints per cell, while the
        // arrays are indexed column first.
        for (int col = 0; col < MAPWIDTH; col++) {
            for (int l = 0; l < MAPLAYERS; l++)
                layerTiles[col][r][l] = CheckedTile(in.ReadInt());
            blockKindGrid[col][r] = CheckedBlock(in.ReadInt());
        }
    }

    // Background: a full name, a name without its category, or an index.
    if (HasFeatureCounts(c, d)) {
        in.ReadString(backgroundFile, sizeof backgroundFile);
    } else if (c == 0 && d == 1) {
        in.ReadString(backgroundFile, sizeof backgroundFile);
        for (const char *full : g_szBackgroundConversion) {
            const char *rest = strchr(full, '_');
            if (rest && strcmp(rest + 1, backgroundFile) == 0) {
                snprintf(backgroundFile, sizeof backgroundFile, "%s", full);
                break;
            }
        }
    } else {
        backgroundIndex = CheckedBackgroundIndex(in.ReadInt());
        snprintf(backgroundFile, sizeof backgroundFile, "%s", g_szBackgroundConversion[backgroundIndex]);
    }

    if (HasMusicAndSwitches(c, d)) {
        for (int16_t &s : switchStates)
            s = int16_t(in.ReadInt());
    }

    if (HasFeatureCounts(c, d) && !loadPlatforms(in, readType == read_preview))
        return false;

    ambientEffect = int16_t(in.ReadInt());

    if (HasMusicAndSwitches(c, d)) {
        // Kept as read: the music choice plays its fallback song for a
        // category it does not know, and a resave writes the value back.
        musicCategory = int16_t(in.ReadInt());
    } else {
        musicCategory = g_iMusicCategoryConversion[CheckedBackgroundIndex(backgroundIndex)];
    }

    // Cells, second pass: type, warp and no-spawn flags.
    for (int r = 0; r < MAPHEIGHT; r++) {
        for (int col = 0; col < MAPWIDTH; col++) {
            // Stored types are taken as they are, not derived from the tiles as for 1.6.
            tileTypeGrid[col][r] = in.ReadInt();
            int32_t direction = in.ReadInt();
            int32_t connection = in.ReadInt();
            int32_t exitId = in.ReadInt();
            SetWarp(warpGrid[col][r], direction, connection, exitId);
            noSpawnGrid[spawnarea_player][col][r] = in.ReadInt() != 0;
            noSpawnGrid[spawnarea_object][col][r] = in.ReadInt() != 0;
        }
    }
    // Checked here because a preview returns next without any later check.
    if (in.failed())
        return false;

    // A preview draws tiles and platforms only.
    if (readType == read_preview)
        return true;

    // File order: warp exits, player spawn areas, object spawn areas, draw areas.
    if (!readWarpExits(in))
        return false;
    for (int kind = 0; kind < NUM_SPAWN_AREA_KINDS; kind++)
        if (!readSpawnAreas(in, kind))
            return false;
    if (!readDrawAreas(in))
        return false;

    if (c == 0 && d <= 1 && !loadPlatforms(in, false))
        return false;

    if (c == 0 && d == 0) {
        for (int16_t &s : switchStates)
            s = int16_t(in.ReadInt());
    }
    return !in.failed();
}

bool CMap::readVersion16(MapReader &in, const int32_t version[4])
{
    const int32_t c = version[2];
    // 1.6.1 adds a no-spawn flag per cell and stored draw areas; 1.6.0 has neither.
    const bool hasNoSpawnAndDrawAreas = c == 1;

    for (int r = 0; r < MAPHEIGHT; r++) {
        for (int col = 0; col < MAPWIDTH; col++) {
            for (int l = 0; l < MAPLAYERS; l++) {
                int32_t t = in.ReadInt();
                layerTiles[col][r][l] = t == OLD_EMPTY_TILE ? TILESET_EMPTY : CheckedOldTile(t);
            }
            blockKindGrid[col][r] = CheckedOldBlock(in.ReadInt());
            int32_t direction = in.ReadInt();
            int32_t connection = in.ReadInt();
            int32_t exitId = in.ReadInt();
            SetWarp(warpGrid[col][r], direction, connection, exitId);
            // With 1.6.0 the && skips ReadInt, so its cell records are eight ints instead of nine.
            // One flag serves both spawn kinds.
            bool noSpawn = hasNoSpawnAndDrawAreas && in.ReadInt() != 0;
            noSpawnGrid[spawnarea_player][col][r] = noSpawn;
            noSpawnGrid[spawnarea_object][col][r] = noSpawn;
            // deriveTileType reads tilesetTypes, so the types come out right only with the tile
            // set already loaded.
            tileTypeGrid[col][r] = deriveTileType(col, r);
        }
    }

    // One old index picks both the background file name and the music category.
    backgroundIndex = CheckedBackgroundIndex(in.ReadInt());
    snprintf(backgroundFile, sizeof backgroundFile, "%s", g_szBackgroundConversion[backgroundIndex]);
    musicCategory = g_iMusicCategoryConversion[backgroundIndex];
    ambientEffect = int16_t(in.ReadInt());
    if (in.failed() || !readWarpExits(in))
        return false;

    // One list of spawn areas serves players and objects alike.
    int32_t n = in.ReadInt();
    if (in.failed())
        return false;
    // The fifth int of each record (a stored cell count) is read but ignored; the weight is
    // recomputed from the clamped rectangle.
    if (!CheckAreaCount(n, "spawn areas"))
        return false;
    for (int kind = 0; kind < NUM_SPAWN_AREA_KINDS; kind++)
        spawnAreaCount[kind] = int16_t(n);
    for (int32_t i = 0; i < n; i++) {
        int32_t item[SPAWN_AREA_ITEMS];
        in.ReadIntChunk(item, SPAWN_AREA_ITEMS);
        int64_t widthMinusOne = item[2];
        int64_t heightMinusOne = item[3];
        // For example, the 1.6.0 record (2, 3, 6, 5) gives width-1 4 and height-1 2, which is a 5
        // x 3 area weighing 15.
        if (c == 0) {
            // 1.6.0 stored the right column and bottom row.
            widthMinusOne = int64_t(item[2]) - item[0];
            heightMinusOne = int64_t(item[3]) - item[1];
        }
        SpawnArea a = ClampedSpawnArea(item[0], item[1], widthMinusOne, heightMinusOne);
        for (int kind = 0; kind < NUM_SPAWN_AREA_KINDS; kind++)
            spawnAreas[kind][i] = a;
    }
    // Totals come from the clamped rectangles, never from the file.
    recalculateAreaTotals();

    if (hasNoSpawnAndDrawAreas) {
        if (!readDrawAreas(in))
            return false;
    } else {
        // 1.6.0 files store no draw areas, so they are computed from the loaded layers.
        calculatedrawareas();
    }
    return !in.failed();
}

bool CMap::readVersion15(MapReader &in)
{
    // Only layer 1 and the blocks are stored. clearMap empties the other layers and the warp and
    // no-spawn flags first.
    clearMap();
    for (int r = 0; r < MAPHEIGHT; r++)
        for (int col = 0; col < MAPWIDTH; col++)
            layerTiles[col][r][1] = CheckedTile(in.ReadInt());
    for (int r = 0; r < MAPHEIGHT; r++)
        for (int col = 0; col < MAPWIDTH; col++)
            blockKindGrid[col][r] = CheckedOldBlock(in.ReadInt());

    backgroundIndex = CheckedBackgroundIndex(in.ReadInt());
    snprintf(backgroundFile, sizeof backgroundFile, "%s", g_szBackgroundConversion[backgroundIndex]);
    musicCategory = g_iMusicCategoryConversion[backgroundIndex];
    // 1.5 files store no ambient effect; every one gets clouds.
    ambientEffect = ambient_clouds;
    if (in.failed())
        return false;

    // The format has no exits, spawn areas or draw areas: nothing of the
    // previous map may linger, so compute them as the map writer does.
    warpExitCount = 0;
    maxWarpConnection = 0;
    calculatespawnareas(spawnarea_player, false);
    // When the strict pass finds no player area, it is run again with relaxed set.
    if (spawnAreaCount[spawnarea_player] == 0)
        calculatespawnareas(spawnarea_player, true);
    calculatespawnareas(spawnarea_object, false);
    recalculateAreaTotals();
    calculatedrawareas();
    return true;
}

// Builds the array with room for count platforms, but platformCount grows only as each platform is
// finished. A failure partway leaves platformCount finished entries, which is exactly what
// clearPlatforms deletes.
bool CMap::loadPlatforms(MapReader &in, bool preview)
{
    clearPlatforms();

    int32_t count = in.ReadInt();
    if (in.failed())
        return false;
    if (count < 0 || count > MAX_PLATFORMS) {
        printf("\n ERROR: Number of platforms (%d) is outside 0..%d\n", count, MAX_PLATFORMS);
        return false;
    }
    // With zero platforms, platforms stays null after clearPlatforms.
    if (count == 0)
        return true;

    platforms = new MovingPlatform *[count];
    platformCount = 0;

    for (int32_t p = 0; p < count; p++) {
        int32_t columns = in.ReadInt();
        int32_t rows = in.ReadInt();
        if (in.failed())
            return false;
        // Sizes are checked before anything is allocated from them.
        if (columns < 1 || columns > MAX_PLATFORM_COLUMNS || rows < 1 || rows > MAX_PLATFORM_ROWS) {
            printf("\n ERROR: Platform size (%d x %d) is outside 1..%d x 1..%d\n", columns, rows,
                   MAX_PLATFORM_COLUMNS, MAX_PLATFORM_ROWS);
            return false;
        }

        // Column-major tile grid. It is freed here on a bad path, and otherwise handed to the new
        // MovingPlatform.
        int16_t **tiles = new int16_t *[columns];
        for (int32_t i = 0; i < columns; i++) {
            tiles[i] = new int16_t[rows];
            for (int32_t j = 0; j < rows; j++)
                tiles[i][j] = CheckedTile(in.ReadInt());
        }

        float startX = in.ReadFloat();
        float startY = in.ReadFloat();
        float endX = in.ReadFloat();
        float endY = in.ReadFloat();
        float velocity = in.ReadFloat();

        bool pathOk = true;
        // NaN and infinity fail isfinite, so they are refused along with out-of-range coordinates.
        for (float v : {startX, startY, endX, endY})
            if (!std::isfinite(v) || fabsf(v) > MAX_PLATFORM_PATH_COORD)
                pathOk = false;
        if (!std::isfinite(velocity) || fabsf(velocity) > MAX_PLATFORM_VELOCITY)
            pathOk = false;

        if (in.failed() || !pathOk) {
            if (!in.failed())
                printf("\n ERROR: Platform path is out of range\n");
            for (int32_t i = 0; i < columns; i++)
                delete[] tiles[i];
            delete[] tiles;
            return false;
        }

        MovingPlatformPath *path = new MovingPlatformPath(velocity, startX, startY, endX, endY);
        platforms[platformCount++] =
            new MovingPlatform(tiles, int16_t(columns), int16_t(rows), path, true, preview);
    }
    return true;
}

// At most 32 exits are read. For example, with n = 40, 32 records are read and 8 * 10 = 80 ints
// are skipped so the next section lines up.
bool CMap::readWarpExits(MapReader &in)
{
    int32_t n = in.ReadInt();
    if (in.failed())
        return false;
    if (n < 0) {
        printf("\n ERROR: Number of warp exits (%d) is negative\n", n);
        return false;
    }

    warpExitCount = 0;
    maxWarpConnection = 0;
    int32_t stored = n < MAX_WARP_EXITS ? n : MAX_WARP_EXITS;
    for (int32_t i = 0; i < stored; i++) {
        int32_t item[WARP_EXIT_ITEMS];
        in.ReadIntChunk(item, WARP_EXIT_ITEMS);
        if (in.failed())
            return false;
        // An exit that leads nowhere the game knows is dropped.
        if (!IsValidDirection(item[0]) || !IsValidConnection(item[1]))
            continue;
        WarpExit &e = warpExits[warpExitCount++];
        int16_t *fields[WARP_EXIT_ITEMS] = {&e.direction, &e.connection, &e.exitId, &e.x, &e.y,
                                            &e.lockX, &e.lockY, &e.tileX, &e.tileY, &e.tileCount};
        for (int k = 0; k < WARP_EXIT_ITEMS; k++)
            *fields[k] = int16_t(item[k]);
        // maxWarpConnection is the highest connection among kept exits, or 0 when none are kept.
        if (e.connection > maxWarpConnection)
            maxWarpConnection = e.connection;
    }
    if (n > MAX_WARP_EXITS)
        in.SkipInts(int64_t(n - MAX_WARP_EXITS) * WARP_EXIT_ITEMS);
    return !in.failed();
}

bool CMap::readSpawnAreas(MapReader &in, int kind)
{
    // Zeroed first, so a refused or short list leaves this kind with no areas.
    spawnAreaTotalSize[kind] = 0;
    spawnAreaCount[kind] = 0;
    int32_t n = in.ReadInt();
    if (in.failed())
        return false;
    if (!CheckAreaCount(n, "spawn areas"))
        return false;

    int32_t total = 0;
    for (int32_t i = 0; i < n; i++) {
        int32_t item[SPAWN_AREA_ITEMS];
        in.ReadIntChunk(item, SPAWN_AREA_ITEMS);
        // The stored weight (item[4]) is ignored; the weight becomes the clamped cell count.
        spawnAreas[kind][i] = ClampedSpawnArea(item[0], item[1], item[2], item[3]);
        total += spawnAreas[kind][i].tileCount;
    }
    if (in.failed())
        return false;
    spawnAreaCount[kind] = int16_t(n);
    // The cap matters: 128 areas of all 300 cells total 38400, which is stored as 32767.
    spawnAreaTotalSize[kind] = int16_t(total > SHRT_MAX ? SHRT_MAX : total);
    return true;
}

bool CMap::readDrawAreas(MapReader &in)
{
    drawAreaCount = 0;
    int32_t n = in.ReadInt();
    if (in.failed())
        return false;
    if (!CheckAreaCount(n, "draw areas"))
        return false;
    for (int32_t i = 0; i < n; i++) {
        int32_t item[4];
        in.ReadIntChunk(item, 4);
        // Keep the rectangle inside the arena picture it is copied from.
        int32_t x = Clamp(item[0], 0, MAP_PIXEL_WIDTH);
        int32_t y = Clamp(item[1], 0, MAP_PIXEL_HEIGHT);
        int32_t w = Clamp(item[2], 0, MAP_PIXEL_WIDTH - x);
        int32_t h = Clamp(item[3], 0, MAP_PIXEL_HEIGHT - y);
        drawAreas[i] = {int16_t(x), int16_t(y), uint16_t(w), uint16_t(h)};
    }
    if (in.failed())
        return false;
    // The count is set only after every record was read, so a short list leaves drawAreaCount 0.
    drawAreaCount = int16_t(n);
    return true;
}

// Same cap as readSpawnAreas, since the totals are int16_t.
void CMap::recalculateAreaTotals()
{
    for (int kind = 0; kind < NUM_SPAWN_AREA_KINDS; kind++) {
        int32_t total = 0;
        for (int i = 0; i < spawnAreaCount[kind]; i++)
            total += spawnAreas[kind][i].tileCount;
        spawnAreaTotalSize[kind] = int16_t(total > SHRT_MAX ? SHRT_MAX : total);
    }
}

// Scans from the top layer down, and the first non-passable type wins. For example, one-way on
// layer 3 over solid on layer 0 gives one-way.
int32_t CMap::deriveTileType(int c, int r) const
{
    for (int l = MAPLAYERS - 1; l >= 0; l--) {
        int16_t t = layerTiles[c][r][l];
        if (IsValidTile(t) && tilesetTypes[t] != tile_passable)
            return tilesetTypes[t];
    }
    return tile_passable;
}

// Undoes everything a reader may have half written, including the warp exit ids that clearMap
// keeps. The tile set and its types are not touched.
void CMap::discardLoadedMap()
{
    clearMap();
    clearPlatforms();
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++)
            warpGrid[c][r].exitId = -1;
    warpExitCount = 0;
    maxWarpConnection = 0;
    for (int kind = 0; kind < NUM_SPAWN_AREA_KINDS; kind++) {
        spawnAreaCount[kind] = 0;
        spawnAreaTotalSize[kind] = 0;
    }
    drawAreaCount = 0;
    for (int16_t &s : switchStates)
        s = 0;
    backgroundIndex = 0;
    snprintf(backgroundFile, sizeof backgroundFile, "%s", g_szBackgroundConversion[0]);
    ambientEffect = ambient_none;
    musicCategory = music_land;
    for (bool &f : autoFilterFlags)
        f = false;
    clearWarpLocks();
}
