/*
 * Walks one folder with opendir and readdir and builds the simple catalogues from that walk.
 * DirectoryListing yields either the entries whose names end in a suffix or the subfolders, and
 * prefixes each with the folder path. SimpleFileList keeps those full paths in folder order with a
 * current index that next and prev wrap around, where -1 means no entry. SimpleDirectoryList fills
 * the same list from subfolders and adds a fallback folder that currentName answers.
 */
#include "content/dirlist.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "engine/path.h"

namespace {

// An empty suffix matches every name, since zero bytes always compare equal. For "a.txt" and
// ".txt", length 5 compares bytes 1 to 4.
bool EndsWith(const char *name, const std::string &suffix)
{
    size_t length = std::strlen(name);
    return length >= suffix.size() &&
           std::memcmp(name + length - suffix.size(), suffix.data(), suffix.size()) == 0;
}

// Folders that are version-control bookkeeping or the folder links.
bool IsSkippedFolderName(const char *name)
{
    static const char *const SKIPPED[] = {".", "..", "CVS", ".svn"};
    for (const char *skipped : SKIPPED)
        if (std::strcmp(name, skipped) == 0)
            return true;
    return false;
}

} // namespace

DirectoryListing::DirectoryListing(const std::string &dir, const std::string &suf)
    : opened(false), directory(dir), suffix(suf), handle(nullptr), lastEntry(nullptr)
{
    // A folder that cannot be opened leaves opened false; both readers then return false at once,
    // so the list comes out empty.
    handle = opendir(directory.c_str());
    opened = handle != nullptr;
}

DirectoryListing::~DirectoryListing()
{
    if (opened)
        closedir(handle);
}

bool DirectoryListing::operator()(std::string &name)
{
    if (!opened)
        return false;
    // The file type is not checked here, so a folder whose name ends in the suffix is listed too.
    while ((lastEntry = readdir(handle)) != nullptr) {
        if (EndsWith(lastEntry->d_name, suffix)) {
            name = lastEntry->d_name;
            return true;
        }
    }
    return false;
}

bool DirectoryListing::NextDirectory(std::string &name)
{
    if (!opened)
        return false;
    while ((lastEntry = readdir(handle)) != nullptr) {
        if (IsSkippedFolderName(lastEntry->d_name))
            continue;
        // stat follows links, so a link to a folder counts as a folder.
        struct stat st;
        // fullName only forms a valid path when the directory was passed with its trailing "/". An
        // entry whose stat fails, such as a broken link, is skipped.
        if (stat(fullName(lastEntry->d_name).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        name = lastEntry->d_name;
        return true;
    }
    return false;
}

std::string DirectoryListing::fullName(const std::string &name) const
{
    return directory + name;
}

SimpleFileList::SimpleFileList() : currentIndex(0) {}

SimpleFileList::SimpleFileList(const std::string &directory, const std::string &extension)
    : currentIndex(0)
{
    DirectoryListing listing(directory, extension);
    std::string name;
    while (listing(name))
        items.push_back(listing.fullName(name));
    // An empty list starts at -1, so currentName falls back; otherwise it starts at the first
    // entry.
    currentIndex = items.empty() ? -1 : 0;
}

SimpleFileList::~SimpleFileList() = default;

void SimpleFileList::next()
{
    if (items.empty())
        return;
    // With 3 entries, index 2 wraps to 0; an index of -1 or one past the end also goes to 0.
    if (currentIndex < 0 || static_cast<size_t>(currentIndex) + 1 >= items.size())
        currentIndex = 0;
    else
        currentIndex++;
}

void SimpleFileList::prev()
{
    if (items.empty())
        return;
    // With 3 entries, index 0 or -1 goes to 2, and an index above the end also goes to 2. An index
    // equal to 3 simply decrements to 2.
    if (currentIndex <= 0 || static_cast<size_t>(currentIndex) > items.size())
        currentIndex = static_cast<int32_t>(items.size()) - 1;
    else
        currentIndex--;
}

const char *SimpleFileList::GetIndex(uint32_t index) const
{
    if (index >= items.size())
        return nullptr;
    return items[index].c_str();
}

const char *SimpleFileList::currentName() const
{
    // When the index is out of range, the fallback folder is answered, or null when no fallback
    // was set.
    if (currentIndex >= 0 && static_cast<size_t>(currentIndex) < items.size())
        return items[currentIndex].c_str();
    return fallbackName.empty() ? nullptr : fallbackName.c_str();
}

void SimpleFileList::SetCurrent(uint32_t index)
{
    if (items.empty())
        return;
    // An out-of-range index selects the first entry; an empty list keeps its index unchanged.
    currentIndex = index < items.size() ? static_cast<int32_t>(index) : 0;
}

void SimpleFileList::SetCurrentName(const std::string &name)
{
    // The match must be exact on the full path, and with duplicates the first one wins. When no
    // entry matches, the index stays as it was.
    for (size_t i = 0; i < items.size(); i++) {
        if (items[i] == name) {
            currentIndex = static_cast<int32_t>(i);
            return;
        }
    }
}

SimpleDirectoryList::SimpleDirectoryList(const std::string &directory)
{
    DirectoryListing listing(directory, "");
    std::string name;
    while (listing.NextDirectory(name))
        items.push_back(listing.fullName(name));

    if (items.empty()) {
        printf("ERROR: Empty directory.  %s\n", directory.c_str());
        fflush(stdout);
        // Give the player a chance to read the message before going on.
        getchar();
    }
    // The index is 0 even for an empty list; currentName checks the bounds, so it answers the
    // fallback.
    currentIndex = 0;
    // With no pack at all the loaders still get a folder: the Classic one,
    // so every pack path resolves there instead of to nothing.
    fallbackName = listing.fullName(CLASSIC_PACK_NAME);
}

// The menu and game graphics lists both scan this same folder.
GraphicsList::GraphicsList() : SimpleDirectoryList(convertPath(GFX_PACKS_DIR)) {}
