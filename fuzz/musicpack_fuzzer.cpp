// libFuzzer target: any bytes as a music pack's "Music.txt". A pack that is
// accepted holds song indexes inside its song list only, and every way the
// game chooses a song from it answers one of its songs.

#include <cstdint>
#include <string>

#include "content/musiclist.h"
#include "fuzz_support.h"

namespace {

// The songs the seed definitions name, present in the pack folder (the
// reader only checks that they exist).
const char *const PACK_SONGS[] = {"s/0.ogg", "s/1.ogg", "s/2.ogg", "s/3.ogg", "l/0.ogg", "l/1.ogg",
                                  "u/0.ogg", "w/0.ogg", "c/0.ogg", "m/0.ogg", "b/0.ogg"};

const std::string &PackFolder()
{
    static const std::string pack = [] {
        const std::string root = fuzz::MakeDir("Pack");
        for (const char *folder : {"s", "l", "u", "w", "c", "m", "b"})
            fuzz::MakeDir(std::string("Pack/") + folder);
        for (const char *song : PACK_SONGS)
            fuzz::InputFile(std::string("Pack/") + song, reinterpret_cast<const uint8_t *>("x"), 1);
        return root;
    }();
    return pack;
}

bool IsSong(const MusicEntry &e, const std::string &song)
{
    for (const std::string &s : e.songs)
        if (s == song)
            return true;
    return false;
}

void CheckOverrides(const MusicEntry &e, const std::map<std::string, MusicOverride *> &overrides)
{
    for (const auto &o : overrides)
        for (int32_t i : o.second->songIndexes)
            fuzz::Check(i >= 0 && size_t(i) < e.songs.size(), "override song index");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string &pack = PackFolder();
    fuzz::InputFile("Pack/Music.txt", data, size);
    MusicEntry e(pack);
    if (e.hasError)
        return 0;

    fuzz::Check(e.songs.size() >= SPECIAL_TRACK_COUNT, "special tracks");
    for (int c = 0; c < MUSIC_CATEGORY_COUNT; c++) {
        fuzz::Check(e.categorySongCount[c] >= 0 && e.categorySongCount[c] <= MAX_CATEGORY_SONGS, "category count");
        for (int i = 0; i < e.categorySongCount[c]; i++)
            fuzz::Check(e.categorySongs[c][i] >= 0 && size_t(e.categorySongs[c][i]) < e.songs.size(),
                        "category song index");
    }
    CheckOverrides(e, e.mapOverrides);
    CheckOverrides(e, e.backgroundOverrides);

    const char *const keys[] = {"", "Castle", "Land_Classic.png"};
    for (int c = -1; c <= MUSIC_CATEGORY_COUNT; c++)
        for (const char *key : keys) {
            fuzz::Check(IsSong(e, e.GetNextMusic(c, key, key)), "next song is a song");
            fuzz::Check(IsSong(e, e.GetRandomMusic(c, key, key)), "random song is a song");
        }
    for (const auto &o : e.mapOverrides)
        fuzz::Check(IsSong(e, e.GetNextMusic(0, o.first.c_str(), "")), "map song is a song");
    for (const auto &o : e.backgroundOverrides)
        fuzz::Check(IsSong(e, e.GetNextMusic(0, "", o.first.c_str())), "background song is a song");
    return 0;
}
