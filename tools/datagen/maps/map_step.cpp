// Compiles the arenas written as text in assets/maps/ (and the boss arenas
// in assets/maps/special/) into ".map" files, each source preceded by the
// shared legend. When the graphics set brought no tile-set types file, one
// is made from the legend, so moving platforms collide as their tiles say.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "generator.h"
#include "mapcompiler.h"

namespace {

const char *const LEGEND_FILE = "legend.txt";
const char *const SOURCE_SUFFIX = ".txt";
const char *const TILESET_TYPES = "tileset.tls";
constexpr int TILESET_TILES = 960;

const char *const TYPE_NAMES[] = {"passable", "solid", "one_way", "ice", "hazard", "hazard_top", "hazard_bottom"};

bool ReadText(const std::string &path, std::string &text)
{
    // Binary mode keeps the bytes as they are, so the '\n' count in CountLines matches the lines
    // the compiler sees.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool FileExists(const std::string &path)
{
    struct stat st;
    // Gives false when stat fails or the entry is not a regular file, so directories such as
    // "special" and dangling links are never taken as sources.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Map sources of one folder, sorted so the run is the same everywhere.
std::vector<std::string> SourceNames(const std::string &folder)
{
    std::vector<std::string> names;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return names;
    const std::string suffix = SOURCE_SUFFIX;
    // The name must be longer than the suffix, so "a.txt" is kept but an entry named just ".txt"
    // is not. The legend is left out because it is prepended to every source and is not compiled
    // as a map.
    while (dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            name != LEGEND_FILE && FileExists(folder + "/" + name))
            names.push_back(name);
    }
    closedir(dir);
    // readdir order depends on the file system. Sorting fixes the compile order, so the first
    // failing map reported is the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

// "tile <c> <number> <type>" lines of the legend give the tile-set types.
bool WriteTilesetTypes(const std::string &legend, const std::string &path)
{
    // Tiles that no legend line names stay 0, which is "passable", the first entry of TYPE_NAMES.
    std::vector<int32_t> types(TILESET_TILES, 0);
    std::istringstream lines(legend);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string keyword, character, typeName;
        int tile = -1;
        // Lines with another keyword, fewer than four words or a non-numeric tile are skipped.
        if (!(words >> keyword >> character >> tile >> typeName) || keyword != "tile")
            continue;
        // Tile numbers outside 0..959 are dropped rather than written out of bounds.
        if (tile < 0 || tile >= TILESET_TILES)
            continue;
        // The index in TYPE_NAMES is the number written. An unknown type name leaves the tile as
        // it was, and when two lines name the same tile the later one wins.
        for (int32_t t = 0; t < int32_t(sizeof(TYPE_NAMES) / sizeof(TYPE_NAMES[0])); t++)
            if (typeName == TYPE_NAMES[t])
                types[size_t(tile)] = t;
    }
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = true;
    for (int32_t type : types) {
        // Each type is written as four little-endian bytes whatever the host byte order. For
        // example, one_way (2) becomes 02 00 00 00, and the whole file is 960 × 4 = 3840 bytes.
        const uint8_t bytes[4] = {uint8_t(type), uint8_t(type >> 8), uint8_t(type >> 16), uint8_t(type >> 24)};
        ok = ok && std::fwrite(bytes, 1, 4, file) == 4;
    }
    // fclose is checked too, because buffered write errors may only show up on close.
    return std::fclose(file) == 0 && ok;
}

size_t CountLines(const std::string &text)
{
    // CompileMaps makes sure the legend ends in '\n', so this count is the number of legend lines.
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

// The compiler counts lines of the legend and the source together; point
// the message at the file the line really is in.
std::string LocateError(const std::string &error, const std::string &sourcePath, size_t legendLines)
{
    const std::string prefix = "line ";
    size_t line = 0;
    size_t digits = 0;
    // At most nine digits are read, so the number cannot overflow size_t even where it is 32 bits.
    if (error.compare(0, prefix.size(), prefix) == 0) {
        while (prefix.size() + digits < error.size() && std::isdigit(uint8_t(error[prefix.size() + digits])) &&
               digits < 9)
            line = line * 10 + size_t(error[prefix.size() + digits++] - '0');
    }
    if (digits == 0)
        return sourcePath + ": " + error;
    const std::string rest = error.substr(prefix.size() + digits);
    if (line > legendLines)
        return sourcePath + ": line " + std::to_string(line - legendLines) + rest;
    return sourcePath + " (in the shared legend): line " + std::to_string(line) + rest;
}

bool CompileFolder(const std::string &sourceDir, const std::string &outDir, const std::string &legend,
                   const std::string &tileset)
{
    if (!MakeDirs(outDir))
        return false;
    for (const std::string &name : SourceNames(sourceDir)) {
        const std::string sourcePath = sourceDir + "/" + name;
        std::string text;
        if (!ReadText(sourcePath, text)) {
            std::fprintf(stderr, "datagen: cannot read %s\n", sourcePath.c_str());
            return false;
        }
        // This drops the four characters of ".txt" (SOURCE_SUFFIX), so "arena1.txt" becomes
        // "arena1.map". A suffix of another length would need this changed.
        const std::string outPath = outDir + "/" + name.substr(0, name.size() - 4) + ".map";
        std::string error;
        // The legend goes first so its definitions apply to every source. The first failure stops
        // the folder, and later maps are not compiled.
        if (!CompileMapText(legend + text, outPath, tileset, error)) {
            std::fprintf(stderr, "datagen: %s\n", LocateError(error, sourcePath, CountLines(legend)).c_str());
            return false;
        }
    }
    return true;
}

bool CompileMaps(const DatagenContext &context)
{
    const std::string sourceDir = context.assetsDir + "/maps";
    const std::string mapsDir = context.outDir + "/maps";
    std::string legend;
    if (!ReadText(sourceDir + "/" + LEGEND_FILE, legend)) {
        std::fprintf(stderr, "datagen: cannot read %s/%s\n", sourceDir.c_str(), LEGEND_FILE);
        return false;
    }
    // Without a closing newline, the source's first line would join the legend's last line and
    // CountLines would be one short.
    if (!legend.empty() && legend.back() != '\n')
        legend += '\n';
    if (!MakeDirs(mapsDir + "/cache"))
        return false;

    const std::string tileset = mapsDir + "/" + TILESET_TYPES;
    // An existing tileset.tls is kept as it is. Only when it is absent is one built from the
    // legend's tile lines.
    if (!FileExists(tileset) && !WriteTilesetTypes(legend, tileset))
        return false;

    // The special folder runs only if the main folder succeeded. If assets/maps/special is
    // missing, no maps are compiled there, but the output folder is still made.
    return CompileFolder(sourceDir, mapsDir, legend, tileset) &&
           CompileFolder(sourceDir + "/special", mapsDir + "/special", legend, tileset);
}

// main sorts steps by this order, so maps (30) runs after the music pack (22).
DatagenRegistration registration("maps", 30, CompileMaps);

} // namespace
