#pragma once
// Music packs: each subfolder of the music folder holds a definition file
// ("Music.txt") and up to eleven category folders of ".ogg" songs. A pack
// gives four special tracks, one song list per map music category and
// override lists keyed by map and by background picture.

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "map/map.h"

constexpr int MUSIC_CATEGORY_COUNT = NUM_MUSIC_CATEGORIES;
constexpr int MAX_CATEGORY_SONGS = 64;
// Songs 0..3 of a pack: results, menu, between tournament games, win tune.
constexpr int SPECIAL_TRACK_COUNT = 4;
enum SpecialTrack : int {
    specialtrack_results = 0,
    specialtrack_menu = 1,
    specialtrack_tournament_break = 2,
    specialtrack_tournament_win = 3
};

// The category an empty category (4 and up) takes its songs from.
extern const int g_iDefaultMusicCategory[MUSIC_CATEGORY_COUNT];

constexpr const char *MUSIC_DIR = "music/";
constexpr const char *MUSIC_DEFINITION_FILE = "Music.txt";
constexpr const char *MUSIC_FILE_SUFFIX = ".ogg";

struct MusicOverride {
    std::vector<int32_t> songIndexes;
};

class MusicEntry
{
  public:
    explicit MusicEntry(const std::string &packPath);
    ~MusicEntry();

    MusicEntry(const MusicEntry &) = delete;
    MusicEntry &operator=(const MusicEntry &) = delete;

    // Song index, or the last song when index is not below the song count.
    std::string GetMusic(uint32_t index) const;
    std::string GetNextMusic(int category, const char *mapKey, const char *background);
    std::string GetRandomMusic(int category, const char *mapKey, const char *background);

    int32_t categorySongCount[MUSIC_CATEGORY_COUNT];
    int32_t categorySongs[MUSIC_CATEGORY_COUNT][MAX_CATEGORY_SONGS];
    std::vector<std::string> songs;
    std::map<std::string, MusicOverride *> mapOverrides;
    std::map<std::string, MusicOverride *> backgroundOverrides;
    std::string name;
    uint16_t songCounter;
    bool hasError;
    bool usesMapOverrides;
    bool usesBackgroundOverrides;

  private:
    void ReadDefinition(FILE *file, const std::string &packPath);
    void ReadCategoryFolders(const std::string &packPath);
    bool Validate(const std::string &packPath);
    int32_t AddSong(const std::string &path);
    void AddOverrideLine(char *line, const std::string &packPath, bool mapSection);
    const MusicOverride *FindOverride(const std::map<std::string, MusicOverride *> &overrides,
                                      const char *key) const;
    std::string NextFromList(const int32_t *indexes, size_t count);
    const std::string &FallbackSong() const;
};

class MusicList
{
  public:
    // The data root's "music/" folder. Ends the program when no pack loads.
    MusicList();
    // Another music folder (with its trailing "/").
    explicit MusicList(const std::string &musicDirectory);
    ~MusicList();

    MusicList(const MusicList &) = delete;
    MusicList &operator=(const MusicList &) = delete;

    void next();
    void prev();
    std::string GetMusic(int index) const;
    std::string GetCurrentMusic() const;

    // The song choice for a match. Main thread only: the music-finished
    // hook merely raises a flag that the main thread acts on.
    void SetNextMusic(int category, const char *mapKey, const char *background);
    void SetRandomMusic(int category, const char *mapKey, const char *background);

    std::string currentSong;
    std::vector<MusicEntry *> packs;
    int32_t currentPack;

  private:
    MusicEntry *CurrentEntry() const;
};
