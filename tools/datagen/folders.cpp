// The folders the game scans at start-up, made before anything is written.

#include "generator.h"

namespace {

const char *const DATA_FOLDERS[] = {
    "gfx/packs/Classic/menu",
    "gfx/packs/Classic/fonts",
    "gfx/packs/Classic/backgrounds",
    "gfx/skins",
    "sfx/packs/Classic",
    "sfx/announcer",
    "music",
    "maps/cache",
    "maps/special",
    "filters",
    "tours",
};

bool MakeFolders(const DatagenContext &context)
{
    for (const char *folder : DATA_FOLDERS)
        if (!MakeDirs(context.outDir + "/" + folder))
            return false;
    return true;
}

DatagenRegistration registration("folders", 0, MakeFolders);

} // namespace
