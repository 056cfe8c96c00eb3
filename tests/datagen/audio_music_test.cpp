// The generated music pack: it loads without error through the game's own
// pack reader, holds the four special tracks and one song of its own in
// every category, its override examples name things that exist, and every
// song is an Ogg Vorbis loop of the right length that the mixer opens.

#include <cstdint>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "content/dirlist.h"
#include "content/maplist.h"
#include "content/musiclist.h"
#include "support/process_runner.h"

using testsupport::ReadFile;

namespace {

const std::string PACK = "data/music/Brawlbit";

uint32_t U32(const std::string &b, size_t at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

// Length of an Ogg Vorbis file from its last page's granule position and
// the rate in the identification header; negative when the file is not one.
double OggSeconds(const std::string &path)
{
    const std::string b = ReadFile(path);
    if (b.size() < 64 || b.compare(0, 4, "OggS") != 0)
        return -1;
    const size_t id = b.find("\x01vorbis");
    if (id == std::string::npos || id + 16 > b.size())
        return -1;
    const uint32_t rate = U32(b, id + 12);
    const size_t last = b.rfind("OggS");
    if (rate == 0 || last + 14 > b.size())
        return -1;
    const uint64_t granule = uint64_t(U32(b, last + 6)) | uint64_t(U32(b, last + 10)) << 32;
    return double(granule) / rate;
}

class MusicPack : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pack = new MusicEntry(PACK); }
    static void TearDownTestSuite()
    {
        delete pack;
        pack = nullptr;
    }
    static MusicEntry *pack;
};
MusicEntry *MusicPack::pack = nullptr;

TEST_F(MusicPack, LoadsWithTheSpecialTracksFirst)
{
    ASSERT_FALSE(pack->hasError);
    EXPECT_EQ(pack->name, "Brawlbit");
    const char *const specials[] = {"/Special/results.ogg", "/Special/menu.ogg", "/Special/tournament.ogg",
                                    "/Special/victory.ogg"};
    ASSERT_GE(pack->songs.size(), 4u);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(pack->songs[size_t(i)], PACK + specials[i]);
}

TEST_F(MusicPack, EveryCategoryHasASongFromItsOwnFolder)
{
    for (int c = 0; c < NUM_MUSIC_CATEGORIES; c++) {
        SCOPED_TRACE(g_szMusicCategoryNames[c]);
        ASSERT_GE(pack->categorySongCount[c], 1);
        const std::string &song = pack->songs[size_t(pack->categorySongs[c][0])];
        EXPECT_EQ(song.rfind(PACK + "/" + g_szMusicCategoryNames[c] + "/", 0), 0u) << song;
    }
}

TEST_F(MusicPack, OverridesNameAnExistingMapAndBackground)
{
    EXPECT_TRUE(pack->usesMapOverrides);
    EXPECT_TRUE(pack->usesBackgroundOverrides);

    FiltersList noFilters("data/filters/", ".none");
    MapList maps("data/maps/", noFilters);
    for (const auto &entry : pack->mapOverrides) {
        EXPECT_FALSE(entry.second->songIndexes.empty()) << entry.first;
        EXPECT_EQ(maps.maps.count(entry.first), 1u) << "no map with the key " << entry.first;
    }
    for (const auto &entry : pack->backgroundOverrides) {
        EXPECT_FALSE(entry.second->songIndexes.empty()) << entry.first;
        bool known = false;
        for (const char *background : g_szBackgroundConversion)
            known = known || entry.first == background;
        EXPECT_TRUE(known) << "no background named " << entry.first;
    }
}

TEST_F(MusicPack, SongsAreVorbisLoopsOfFittingLengthThatTheMixerOpens)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (size_t i = 0; i < pack->songs.size(); i++) {
        const std::string &song = pack->songs[i];
        SCOPED_TRACE(song);
        const double seconds = OggSeconds(song);
        if (i == 0 || i == 3) {
            // results and the win tune play once
            EXPECT_GE(seconds, 4.0);
            EXPECT_LE(seconds, 60.0);
        } else {
            EXPECT_GE(seconds, 30.0);
            EXPECT_LE(seconds, 60.0);
        }
        Mix_Music *music = Mix_LoadMUS(song.c_str());
        EXPECT_NE(music, nullptr) << Mix_GetError();
        if (music)
            Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_Quit();
}

} // namespace
