#include "map/mapbackground.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/gfx_sprite.h"
#include "engine/path.h"
#include "map/map.h"

namespace {

const char *const BACKGROUNDS_DIR = "gfx/packs/backgrounds/";
const char *const DEFAULT_BACKGROUND = "Land_Classic.png";

// File_Exists is true for a folder too ("." and ".." are folders), and
// opening a named pipe to load it would block the game.
bool IsRegularFile(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A loaded picture that does not cover the arena does not count: the
// sprite is left without one.
bool KeepIfCoversArena(gfxSprite &sprite, const std::string &path)
{
    if (BackgroundCoversArena(*sprite.getSurface(), path))
        return true;
    sprite.freeSurface();
    return false;
}

} // namespace

bool BackgroundCoversArena(const SDL_Surface &picture, const std::string &path)
{
    if (picture.w >= MAP_PIXEL_WIDTH && picture.h >= MAP_PIXEL_HEIGHT)
        return true;
    printf("ERROR: Background %s is %d x %d, smaller than the %d x %d arena\n", path.c_str(), picture.w, picture.h,
           MAP_PIXEL_WIDTH, MAP_PIXEL_HEIGHT);
    return false;
}

bool IsPlainFileName(const char *name)
{
    return std::strchr(name, '/') == nullptr && std::strchr(name, '\\') == nullptr;
}

bool LoadMapBackgroundWith(const char *backgroundFile, const std::string &pack, const PackFileLoader &loadNamed,
                           const PackFileLoader &loadDefault)
{
    // A named file that is missing, no picture or too small a one gets
    // Classic's copy, then the default, as a missing one does.
    if (backgroundFile[0] && IsPlainFileName(backgroundFile) && std::strcmp(backgroundFile, DEFAULT_BACKGROUND) != 0) {
        auto load = [&loadNamed](const std::string &path) { return IsRegularFile(path) && loadNamed(path); };
        if (loadPackFile(BACKGROUNDS_DIR + std::string(backgroundFile), pack, load))
            return true;
    }
    return loadPackFile(DEFAULT_MAP_BACKGROUND, pack, loadDefault);
}

bool LoadMapBackground(gfxSprite &sprite, const char *backgroundFile, const std::string &pack)
{
    return LoadMapBackgroundWith(
        backgroundFile, pack,
        [&sprite](const std::string &path) { return sprite.init(path) && KeepIfCoversArena(sprite, path); },
        [&sprite](const std::string &path) { return __load_gfx(sprite, path) && KeepIfCoversArena(sprite, path); });
}

bool LoadMapBackground(gfxSprite &sprite, const char *backgroundFile)
{
    return LoadMapBackground(sprite, backgroundFile, CurrentPackFolder(gamegraphicspacklist));
}
