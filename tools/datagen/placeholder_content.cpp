// The game cannot start without at least one map and one music pack: the
// catalogues end the program before main when either folder is empty, and
// so would every test binary that links them. When the other steps have
// produced neither, this step writes the smallest valid stand-ins: one flat
// map and one music pack of short silent songs. It leaves anything already
// there alone.

#include <dirent.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "generator.h"
#include "map/map.h"
#include "music/ogg_writer.h"

namespace {

const char *const PLACEHOLDER_PACK = "Placeholder";
const char *const PLACEHOLDER_MAP = "placeholder_Flatland.map";
const char *const PLACEHOLDER_BACKGROUND = "Land_Classic.png";
constexpr int16_t FLOOR_TILE = 0;
constexpr int SILENT_SAMPLE_RATE = 22050;
constexpr int SILENT_SAMPLES = SILENT_SAMPLE_RATE / 2;
constexpr float SILENT_QUALITY = 0.0f;
constexpr int SILENT_SERIAL = 0x5A1E;

// The four special tracks, then one song for each category that must hold
// one; the other categories borrow from these.
const char *const SPECIAL_TRACKS[] = {"results.ogg", "menu.ogg", "break.ogg", "win.ogg"};
const char *const REQUIRED_CATEGORIES[] = {"land", "underground", "underwater", "castle"};

// Whether folder holds an entry ending in suffix (or, with wantFolderFile,
// a subfolder holding that file).
bool HasEntry(const std::string &folder, const char *suffix, const char *wantFolderFile)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return false;
    bool found = false;
    while (struct dirent *e = readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        if (wantFolderFile) {
            std::string path = folder + "/" + name + "/" + wantFolderFile;
            if (FILE *f = std::fopen(path.c_str(), "r")) {
                std::fclose(f);
                found = true;
            }
        } else if (name.size() >= std::strlen(suffix) &&
                   name.compare(name.size() - std::strlen(suffix), std::string::npos, suffix) == 0) {
            found = true;
        }
        if (found)
            break;
    }
    closedir(dir);
    return found;
}

bool WriteFlatMap(const std::string &path)
{
    std::unique_ptr<CMap> map(new CMap());
    map->clearMap();
    for (int c = 0; c < MAPWIDTH; c++) {
        map->layerTiles[c][MAPHEIGHT - 1][0] = FLOOR_TILE;
        map->tileTypeGrid[c][MAPHEIGHT - 1] = tile_solid;
    }
    std::snprintf(map->backgroundFile, sizeof(map->backgroundFile), "%s", PLACEHOLDER_BACKGROUND);
    map->musicCategory = music_land;
    map->ambientEffect = ambient_none;
    return map->saveMap(path);
}

bool WriteSilentPack(const std::string &packDir)
{
    if (!MakeDirs(packDir))
        return false;
    const std::vector<float> silence(SILENT_SAMPLES, 0.0f);
    std::string definition = "# Stand-in music: silence until real songs exist.\n";
    for (const char *track : SPECIAL_TRACKS) {
        if (!WriteOggVorbis(packDir + "/" + track, silence, SILENT_SAMPLE_RATE, SILENT_QUALITY, SILENT_SERIAL))
            return false;
        definition += std::string(track) + "\n";
    }
    for (const char *category : REQUIRED_CATEGORIES) {
        std::string song = std::string(category) + ".ogg";
        if (!WriteOggVorbis(packDir + "/" + song, silence, SILENT_SAMPLE_RATE, SILENT_QUALITY, SILENT_SERIAL))
            return false;
        definition += "[" + std::string(category) + "]\n" + song + "\n";
    }
    FILE *file = std::fopen((packDir + "/Music.txt").c_str(), "w");
    if (!file)
        return false;
    bool ok = std::fputs(definition.c_str(), file) >= 0;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

bool WritePlaceholders(const DatagenContext &context)
{
    const std::string mapsDir = context.outDir + "/maps";
    if (!HasEntry(mapsDir, ".map", nullptr)) {
        if (!MakeDirs(mapsDir) || !WriteFlatMap(mapsDir + "/" + PLACEHOLDER_MAP)) {
            std::fprintf(stderr, "datagen: cannot write the placeholder map\n");
            return false;
        }
    }
    const std::string musicDir = context.outDir + "/music";
    if (!HasEntry(musicDir, nullptr, "Music.txt")) {
        if (!WriteSilentPack(musicDir + "/" + PLACEHOLDER_PACK)) {
            std::fprintf(stderr, "datagen: cannot write the placeholder music pack\n");
            return false;
        }
    }
    return true;
}

DatagenRegistration registration("placeholder content", 90, WritePlaceholders);

} // namespace
