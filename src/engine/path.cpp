/*
 * Builds paths under the data root and provides small file-name helpers. convertPath prefixes the
 * data root, filling BRX_Root_Data_Dir on its first call. The overload that takes a pack rebases
 * paths under gfx/packs/ or sfx/packs/ into that pack, and uses the Classic pack when stat finds
 * no file there. loadPackFile tries the pack path, then the Classic path, calling refused in
 * between.
 */
#include "engine/path.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

// Empty until the first convertPath call, which writes "data/" into it.
char BRX_Root_Data_Dir[DATA_ROOT_BUFFER_SIZE];

namespace {
const char *const SEPARATOR = "/";
const char *const DATA_ROOT = "data";
const char *const CLASSIC_PACK = "Classic";
const char *const GFX_PACKS = "gfx/packs/";
const char *const SFX_PACKS = "sfx/packs/";
constexpr int SCREEN_BACKGROUND_FADE = 72;
constexpr size_t EXTENSION_LENGTH = 4; // ".map", ".bmp"

bool StartsWith(const std::string &s, const char *prefix)
{
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// p without its pack folder prefix, keeping the separator that ends
// "gfx/packs": the rest starts with "/".
std::string PackRest(const std::string &p, const char *packsDir)
{
    // Cutting one character short keeps the trailing slash. For "gfx/packs/x.png",
    // strlen("gfx/packs/") is 10, so substr(9) gives "/x.png".
    return p.substr(std::strlen(packsDir) - 1);
}

std::string ClassicPackPath(const std::string &p, const char *packsDir)
{
    // For example, "gfx/packs/x.png" becomes the data root followed by "gfx/packs/Classic/x.png".
    return convertPath(std::string(packsDir) + CLASSIC_PACK + PackRest(p, packsDir));
}

// Rebases p (below one of the pack folders) into the chosen pack, falling
// back to the Classic pack when the chosen one lacks the file.
std::string PackPath(const std::string &p, const std::string &pack, const char *packsDir)
{
    // pack is prefixed exactly as given, without the data root. The Classic fallback is returned
    // without checking that it exists.
    std::string candidate = pack + PackRest(p, packsDir);
    struct stat st;
    if (stat(candidate.c_str(), &st) == 0)
        return candidate;
    return ClassicPackPath(p, packsDir);
}
} // namespace

std::string convertPath(const std::string &p)
{
    // The flag is a plain static bool: constant-initialised, so the content
    // lists may call this while the globals are still being constructed.
    static bool rootBuilt = false;
    if (!rootBuilt) {
        std::snprintf(BRX_Root_Data_Dir, sizeof(BRX_Root_Data_Dir), "%s%s", DATA_ROOT, SEPARATOR);
        rootBuilt = true;
    }
    return std::string(BRX_Root_Data_Dir) + p;
}

std::string convertPath(const std::string &p, const std::string &pack)
{
    if (StartsWith(p, GFX_PACKS))
        return PackPath(p, pack, GFX_PACKS);
    if (StartsWith(p, SFX_PACKS))
        return PackPath(p, pack, SFX_PACKS);
    return convertPath(p);
}

std::string convertClassicPath(const std::string &p)
{
    if (StartsWith(p, GFX_PACKS))
        return ClassicPackPath(p, GFX_PACKS);
    if (StartsWith(p, SFX_PACKS))
        return ClassicPackPath(p, SFX_PACKS);
    return convertPath(p);
}

bool loadPackFile(const std::string &p, const std::string &pack, const PackFileLoader &load,
                  const std::function<void()> &refused)
{
    // If the pack lacked the file, PackPath already returned the Classic path, so classic equals
    // path and refused is not called. The same happens for paths outside the pack folders, which
    // are not retried.
    const std::string path = convertPath(p, pack);
    if (load(path))
        return true;
    const std::string classic = convertClassicPath(p);
    if (classic == path)
        return false;
    if (refused)
        refused();
    return load(classic);
}

std::string convertPartialPath(const std::string &p)
{
    return p;
}

std::string getDirectorySeperator()
{
    return SEPARATOR;
}

bool File_Exists(const std::string &p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0;
}

std::string getFileFromPath(const std::string &p)
{
    // A slash only at position 0, as in "/x", returns the whole string including the slash.
    std::string::size_type slash = p.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return p;
    return p.substr(slash + 1);
}

char *strlwr(char *s)
{
    for (char *c = s; *c; c++)
        *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    return s;
}

int GetScreenBackgroundFade()
{
    return SCREEN_BACKGROUND_FADE;
}

// Drops the directory, then everything from the last dot, so "a/b.c.map" gives "b.c".
std::string GetNameFromFileName(const std::string &src)
{
    std::string::size_type slash = src.rfind('/');
    std::string name = slash == std::string::npos ? src : src.substr(slash + 1);
    std::string::size_type dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

// snprintf truncates the name to fit destSize and always terminates it. A null src is treated as
// an empty string.
void GetNameFromFileName(char *dest, size_t destSize, const char *src)
{
    if (!dest || destSize == 0)
        return;
    std::string name = GetNameFromFileName(std::string(src ? src : ""));
    std::snprintf(dest, destSize, "%s", name.c_str());
}

// Keeps what follows the first underscore, drops the last four characters whatever they are, and
// capitalises a leading ASCII lowercase letter. For example, "bob_castle.map" gives "Castle".
std::string stripCreatorAndDotMap(const std::string &name)
{
    std::string::size_type underscore = name.find('_');
    std::string result = underscore == std::string::npos ? name : name.substr(underscore + 1);
    if (result.size() >= EXTENSION_LENGTH)
        result.erase(result.size() - EXTENSION_LENGTH);
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z')
        result[0] = static_cast<char>(result[0] - 'a' + 'A');
    return result;
}
