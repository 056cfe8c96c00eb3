#pragma once
// Scanning one data folder, and the simple catalogues built from one scan:
// files with one extension, or the subfolders of a folder (the packs).
// Entries keep the order the folder yields them; nothing is sorted, so the
// indexes stored in options.bin stay meaningful from run to run.

#include <cstdint>
#include <string>
#include <vector>

#include <dirent.h>

class DirectoryListing
{
  public:
    // directory is used as the prefix of every full name: pass it with its
    // trailing "/". suffix is empty for folder scans.
    DirectoryListing(const std::string &directory, const std::string &suffix);
    ~DirectoryListing();

    DirectoryListing(const DirectoryListing &) = delete;
    DirectoryListing &operator=(const DirectoryListing &) = delete;

    // The next entry whose name ends in the suffix (files or not).
    bool operator()(std::string &name);
    // The next subfolder other than ".", "..", "CVS" and ".svn".
    bool NextDirectory(std::string &name);
    std::string fullName(const std::string &name) const;

    bool opened;
    std::string directory;
    std::string suffix;
    DIR *handle;
    struct dirent *lastEntry;
};

class SimpleFileList
{
  public:
    SimpleFileList(const std::string &directory, const std::string &extension);
    virtual ~SimpleFileList();

    void next();
    void prev();
    // Null when index is not below the number of entries.
    const char *GetIndex(uint32_t index) const;
    // The current entry's full path; null when there is none (a pack list
    // answers its fallback folder instead, see SimpleDirectoryList).
    const char *currentName() const;
    void SetCurrent(uint32_t index);
    void SetCurrentName(const std::string &name);

    std::vector<std::string> items;
    int32_t currentIndex;

  protected:
    // For the directory lists, which fill items themselves.
    SimpleFileList();

    // Answered by currentName when there is no current entry; empty means
    // "none" (null).
    std::string fallbackName;
};

// The subfolders of one folder, as full paths without a trailing "/".
class SimpleDirectoryList : public SimpleFileList
{
  public:
    explicit SimpleDirectoryList(const std::string &directory);
};

// The concrete lists held by the global catalogues.
class FiltersList : public SimpleFileList
{
  public:
    using SimpleFileList::SimpleFileList;
};

class AnnouncerList : public SimpleFileList
{
  public:
    using SimpleFileList::SimpleFileList;
};

class TourList : public SimpleFileList
{
  public:
    using SimpleFileList::SimpleFileList;
};

class GraphicsList : public SimpleDirectoryList
{
  public:
    GraphicsList();
};

class SoundsList : public SimpleDirectoryList
{
  public:
    using SimpleDirectoryList::SimpleDirectoryList;
};

// Folder names of the lists, relative to the data root.
constexpr const char *FILTERS_DIR = "filters/";
constexpr const char *ANNOUNCER_DIR = "sfx/announcer/";
constexpr const char *TOURS_DIR = "tours/";
constexpr const char *GFX_PACKS_DIR = "gfx/packs/";
constexpr const char *SFX_PACKS_DIR = "sfx/packs/";
constexpr const char *TEXT_FILE_SUFFIX = ".txt";
// The pack that always exists; an empty pack list falls back to it.
constexpr const char *CLASSIC_PACK_NAME = "Classic";
