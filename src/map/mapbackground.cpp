#include "map/mapbackground.h"

#include <cstring>

#include "content/contentlists.h"
#include "content/loaders.h"
#include "engine/path.h"

namespace {

const char *const BACKGROUNDS_DIR = "gfx/packs/backgrounds/";
const char *const DEFAULT_BACKGROUND = "Land_Classic.png";

} // namespace

bool IsPlainFileName(const char *name)
{
    return std::strchr(name, '/') == nullptr && std::strchr(name, '\\') == nullptr;
}

std::string MapBackgroundPath(const char *backgroundFile)
{
    const std::string pack = CurrentPackFolder(gamegraphicspacklist);
    if (backgroundFile[0] && IsPlainFileName(backgroundFile)) {
        std::string named = convertPath(std::string(BACKGROUNDS_DIR) + backgroundFile, pack);
        if (File_Exists(named))
            return named;
    }
    return convertPath(std::string(BACKGROUNDS_DIR) + DEFAULT_BACKGROUND, pack);
}
