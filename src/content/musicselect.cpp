// Choosing the match song: the map's own songs first, then those of its
// background picture, then its music category. One counter per pack is
// shared by all these lists.

#include <cstdlib>

#include "content/musiclist.h"

namespace {

bool IsCategory(int category)
{
    return category >= 0 && category < MUSIC_CATEGORY_COUNT;
}

} // namespace

const MusicOverride *MusicEntry::FindOverride(const std::map<std::string, MusicOverride *> &overrides,
                                              const char *key) const
{
    auto it = overrides.find(key ? key : "");
    if (it == overrides.end() || it->second->songIndexes.empty())
        return nullptr;
    return it->second;
}

const std::string &MusicEntry::FallbackSong() const
{
    // Song 4 is the first song past the special tracks; a pack with only
    // four songs has none, and then the first song serves.
    const size_t FALLBACK_SONG = SPECIAL_TRACK_COUNT;
    return songs.size() > FALLBACK_SONG ? songs[FALLBACK_SONG] : songs.front();
}

std::string MusicEntry::NextFromList(const int32_t *indexes, size_t count)
{
    // Advance before reading: the first choice after loading is the second song.
    songCounter++;
    if (songCounter >= count)
        songCounter = 0;
    return songs[indexes[songCounter]];
}

std::string MusicEntry::GetNextMusic(int category, const char *mapKey, const char *background)
{
    if (songs.empty())
        return std::string();
    if (const MusicOverride *o = FindOverride(mapOverrides, mapKey))
        return NextFromList(o->songIndexes.data(), o->songIndexes.size());
    if (const MusicOverride *o = FindOverride(backgroundOverrides, background))
        return NextFromList(o->songIndexes.data(), o->songIndexes.size());
    if (IsCategory(category) && categorySongCount[category] > 0)
        return NextFromList(categorySongs[category], categorySongCount[category]);
    return FallbackSong();
}

std::string MusicEntry::GetRandomMusic(int category, const char *mapKey, const char *background)
{
    if (songs.empty())
        return std::string();
    const MusicOverride *o = nullptr;
    if (usesMapOverrides)
        o = FindOverride(mapOverrides, mapKey);
    if (!o && usesBackgroundOverrides)
        o = FindOverride(backgroundOverrides, background);
    if (o) {
        songCounter = static_cast<uint16_t>(rand() % o->songIndexes.size());
        return songs[o->songIndexes[songCounter]];
    }
    if (IsCategory(category) && categorySongCount[category] > 0) {
        int position = rand() % categorySongCount[category];
        songCounter = static_cast<uint16_t>(position);
        return songs[categorySongs[category][position]];
    }
    return FallbackSong();
}

void MusicList::SetNextMusic(int category, const char *mapKey, const char *background)
{
    if (MusicEntry *entry = CurrentEntry())
        currentSong = entry->GetNextMusic(category, mapKey, background);
}

void MusicList::SetRandomMusic(int category, const char *mapKey, const char *background)
{
    if (MusicEntry *entry = CurrentEntry())
        currentSong = entry->GetRandomMusic(category, mapKey, background);
}
