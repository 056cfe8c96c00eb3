#pragma once
// The player skins: the ".bmp" sheets of the skins folder, sorted by their
// display name. A player's skin is an index into this list.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class SkinListNode
{
  public:
    SkinListNode(const std::string &name, const std::string &path);

    std::string name;
    std::string path;
};

class SkinList
{
  public:
    // The data root's "gfx/skins/" folder.
    SkinList();
    // Another skins folder (with its trailing "/").
    explicit SkinList(const std::string &directory);
    ~SkinList();

    SkinList(const SkinList &) = delete;
    SkinList &operator=(const SkinList &) = delete;

    // Null for an index outside the list (there may be no skin at all).
    const char *GetIndex(uint32_t index) const;
    const char *GetSkinName(uint32_t index) const;

    // A random skin index, or -1 when there is no skin: callers never
    // divide by the skin count themselves.
    int32_t GetRandomIndex() const;

    // A random skin that `load` accepts: as many random draws as there are
    // skins, then each skin not drawn yet, in list order, so a list holding
    // one loadable skin always yields it. -1 when no skin loads.
    int32_t GetRandomLoadableIndex(const std::function<bool(int16_t)> &load) const;

    std::vector<SkinListNode *> skins;
};

constexpr const char *SKINS_DIR = "gfx/skins/";
constexpr const char *SKIN_FILE_SUFFIX = ".bmp";
