#include "map/mapbackground.h"

#include <sys/stat.h>

#include <cstring>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/gfx_sprite.h"
#include "engine/path.h"

namespace {

const char *const BACKGROUNDS_DIR = "gfx/packs/backgrounds/";
const char *const DEFAULT_BACKGROUND = "Land_Classic.png";

// File_Exists is true for a folder too ("." and ".." are folders).
bool IsRegularFile(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

bool IsPlainFileName(const char *name)
{
    return std::strchr(name, '/') == nullptr && std::strchr(name, '\\') == nullptr;
}

std::string DefaultMapBackgroundPath(const std::string &pack)
{
    return convertPath(std::string(BACKGROUNDS_DIR) + DEFAULT_BACKGROUND, pack);
}

std::string MapBackgroundPath(const char *backgroundFile, const std::string &pack)
{
    if (backgroundFile[0] && IsPlainFileName(backgroundFile)) {
        std::string named = convertPath(std::string(BACKGROUNDS_DIR) + backgroundFile, pack);
        if (IsRegularFile(named))
            return named;
    }
    return DefaultMapBackgroundPath(pack);
}

bool LoadMapBackground(gfxSprite &sprite, const char *backgroundFile, const std::string &pack)
{
    const std::string path = MapBackgroundPath(backgroundFile, pack);
    const std::string fallback = DefaultMapBackgroundPath(pack);
    // A named file that is no picture gets the default, as a missing one does.
    if (path != fallback && sprite.init(path))
        return true;
    return __load_gfx(sprite, fallback);
}

bool LoadMapBackground(gfxSprite &sprite, const char *backgroundFile)
{
    return LoadMapBackground(sprite, backgroundFile, CurrentPackFolder(gamegraphicspacklist));
}
