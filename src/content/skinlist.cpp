/*
 * Builds the skin list by inserting each ".bmp" file of the folder at its sorted place by display
 * name, and answers index lookups and random choices over it. The list owns its nodes and deletes
 * them in the destructor.
 */
#include "content/skinlist.h"

#include <cstdlib>
#include <vector>

#include "content/dirlist.h"
#include "engine/path.h"

SkinListNode::SkinListNode(const std::string &skinName, const std::string &skinPath)
    : name(skinName), path(skinPath)
{
}

SkinList::SkinList() : SkinList(convertPath(SKINS_DIR)) {}

SkinList::SkinList(const std::string &directory)
{
    DirectoryListing listing(directory, SKIN_FILE_SUFFIX);
    std::string file;
    while (listing(file)) {
        SkinListNode *node = new SkinListNode(stripCreatorAndDotMap(file), listing.fullName(file));
        // Before the first greater name: equal names keep the folder's order.
        auto it = skins.begin();
        // Insertion is linear: each file scans the list, so building takes time quadratic in the
        // skin count.
        while (it != skins.end() && !((*it)->name > node->name))
            ++it;
        skins.insert(it, node);
    }
}

SkinList::~SkinList()
{
    for (SkinListNode *node : skins)
        delete node;
}

const char *SkinList::GetIndex(uint32_t index) const
{
    // The index is unsigned, so a negative value from a caller converts to a large one and yields
    // null.
    return index < skins.size() ? skins[index]->path.c_str() : nullptr;
}

const char *SkinList::GetSkinName(uint32_t index) const
{
    return index < skins.size() ? skins[index]->name.c_str() : nullptr;
}

int32_t SkinList::GetRandomIndex() const
{
    if (skins.empty())
        return -1;
    return rand() % static_cast<int32_t>(skins.size());
}

int32_t SkinList::GetRandomLoadableIndex(const std::function<bool(int16_t)> &load) const
{
    const int32_t count = static_cast<int32_t>(skins.size());
    std::vector<bool> tried(skins.size(), false);
    for (int32_t draw = 0; draw < count; draw++) {
        // Draws may repeat, so the first loop can try a skin more than once; the second loop then
        // tries every skin that was never drawn.
        const int32_t skin = GetRandomIndex();
        if (load(static_cast<int16_t>(skin)))
            return skin;
        tried[static_cast<size_t>(skin)] = true;
    }
    for (int32_t skin = 0; skin < count; skin++)
        if (!tried[static_cast<size_t>(skin)] && load(static_cast<int16_t>(skin)))
            return skin;
    return -1;
}
