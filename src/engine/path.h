#pragma once
// Paths below the data root ("data/") and the names shown for data files.

#include <cstddef>
#include <functional>
#include <string>

constexpr size_t DATA_ROOT_BUFFER_SIZE = 4098;
extern char BRX_Root_Data_Dir[DATA_ROOT_BUFFER_SIZE];

// The data root followed by p.
std::string convertPath(const std::string &p);
// p inside the chosen graphics or sound pack, else inside the "Classic" pack.
std::string convertPath(const std::string &p, const std::string &pack);
// p inside the "Classic" pack: where a graphics or sound pack file comes from
// when the chosen pack lacks it or holds one that will not load. Any path
// outside the packs as convertPath(p) gives it.
std::string convertClassicPath(const std::string &p);

// Loads p (below "gfx/packs/" or "sfx/packs/") of the pack folder `pack`
// with load, which gets the resolved path. A file of the pack that load
// refuses costs only that file, as a file the pack lacks does: refused runs
// (when set), then Classic's copy is loaded in its place. False when the
// last file tried is refused too.
using PackFileLoader = std::function<bool(const std::string &path)>;
bool loadPackFile(const std::string &p, const std::string &pack, const PackFileLoader &load,
                  const std::function<void()> &refused = nullptr);
std::string convertPartialPath(const std::string &p);
std::string getDirectorySeperator();

bool File_Exists(const std::string &p);
std::string getFileFromPath(const std::string &p);
char *strlwr(char *s);
int GetScreenBackgroundFade();

// The file name of src without folder and without its last extension,
// written into dest (at most destSize bytes, always terminated).
void GetNameFromFileName(char *dest, size_t destSize, const char *src);
std::string GetNameFromFileName(const std::string &src);

// "john_castle of doom.map" -> "Castle of doom".
std::string stripCreatorAndDotMap(const std::string &name);
