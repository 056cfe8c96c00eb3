// The players' match skins, as the menu and the tools build them: a random
// skin is only ever one that loaded. And the match's background, which a
// map file names: only a picture file in the backgrounds folder, and never
// what the last map left behind.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "engine/global.h"
#include "engine/gfx_test_util.h"
#include "map/map.h"
#include "map/map_file_builder.h"
#include "match/matchstart.h"
#include "support/own_data_tree.h"
#include "support/process_runner.h"
#include "ui/player_testkit.h"

namespace {

constexpr int SKINS = 6;
constexpr int16_t STORED_SKIN = 4;

class MatchSkins : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        playertest::EnsureSkinSupport();
        for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
            game_values.playerControl[p] = playercontrol_none;
            game_values.randomSkin[p] = 0;
            game_values.playerColor[p] = static_cast<int16_t>(p);
        }
        // A human and a bot, both asking for a random skin.
        for (int p : {0, 2}) {
            game_values.playerControl[p] = p == 0 ? playercontrol_human : playercontrol_bot;
            game_values.randomSkin[p] = 1;
        }
    }

    // Six sheets of which only those named in `good` have a skin's size.
    void Folder(const std::string &good)
    {
        const char *const names[SKINS] = {"Amber", "Birch", "Cobalt", "Dune", "Ember", "Fern"};
        for (const char *name : names) {
            const bool loads = good.find(name) != std::string::npos;
            folder.AddSheet(std::string("x_") + name,
                            playertest::MakeSkinSheet(loads ? SKIN_SHEET_WIDTH : SKIN_SHEET_WIDTH - SKIN_FRAME_SIZE));
        }
        folder.Install();
        ASSERT_EQ(skinlist.skins.size(), static_cast<size_t>(SKINS));
    }

    static std::string Load()
    {
        for (int p : {0, 2})
            game_values.playerSkin[p] = STORED_SKIN;
        testing::internal::CaptureStdout();
        LoadMatchSkins();
        return testing::internal::GetCapturedStdout();
    }

    playertest::SkinFolder folder;
};

TEST_F(MatchSkins, RandomSkinIsOneThatLoaded)
{
    Folder("Birch");
    int good = -1;
    for (size_t i = 0; i < skinlist.skins.size(); i++)
        if (skinlist.skins[i]->name == "Birch")
            good = static_cast<int>(i);
    ASSERT_GE(good, 0);
    ASSERT_NE(good, STORED_SKIN);
    for (unsigned seed = 1; seed <= 40; seed++) {
        srand(seed);
        const std::string out = Load();
        for (int p : {0, 2})
            EXPECT_EQ(game_values.playerSkin[p], good) << "seed " << seed << ", slot " << p;
        EXPECT_EQ(out.find("No skin could be loaded"), std::string::npos) << "seed " << seed << ": " << out;
    }
}

TEST_F(MatchSkins, NoLoadableSkinKeepsTheIndexAndSaysSo)
{
    Folder("");
    srand(3);
    const std::string out = Load();
    for (int p : {0, 2})
        EXPECT_EQ(game_values.playerSkin[p], STORED_SKIN) << "slot " << p;
    EXPECT_NE(out.find("No skin could be loaded for player 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("No skin could be loaded for player 3\n"), std::string::npos) << out;
}

class MatchBackground : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        gfxtest::EnsureVideo();
        ASSERT_TRUE(tree.ok);
        Save("data/gfx/packs/Classic/backgrounds/Land_Classic.png", DEFAULT_BG);
        Save("data/gfx/packs/Classic/backgrounds/Mine.png", OWN_BG);
        Save("data/gfx/packs/Classic/Elsewhere.png", ELSEWHERE);
        ASSERT_TRUE(testsupport::WriteFile("data/gfx/packs/Classic/backgrounds/NoPicture.png", "not a picture\n"));
    }

    void TearDown() override
    {
        spr_background.freeSurface();
        spr_backmap.freeSurface();
        spr_frontmap.freeSurface();
        g_map.backgroundFile[0] = '\0';
    }

    // An empty map (no tiles, no blocks) whose background is `background`.
    static std::string SaveMap(const std::string &name, const char *background)
    {
        maptest::MapSource source;
        source.background = background;
        const std::string path = "data/maps/" + name;
        return testsupport::WriteFile(path, source.build17(0, 2)) ? path : std::string();
    }

    // Pixels of the pre-drawn back picture that are not `colour`.
    static int BackPixelsNot(gfxtest::RGB colour)
    {
        SDL_Surface *s = spr_backmap.getSurface();
        int others = 0;
        for (int y = 0; y < s->h; y++)
            for (int x = 0; x < s->w; x++)
                others += gfxtest::GetRGB(s, x, y) != colour;
        return others;
    }

    // A bitmap under a ".png" name: the image loader goes by content.
    static void Save(const std::string &path, gfxtest::RGB colour)
    {
        SDL_Surface *s = gfxtest::MakeSurface(ARENA_WIDTH, ARENA_HEIGHT, 24);
        gfxtest::Fill(s, colour);
        gfxtest::SaveAndFree(s, path);
    }

    static constexpr gfxtest::RGB DEFAULT_BG = {192, 64, 128}; // "Land_Classic.png"
    static constexpr gfxtest::RGB OWN_BG = {64, 128, 192};
    static constexpr gfxtest::RGB ELSEWHERE = {32, 32, 96}; // outside the backgrounds folder
    testsupport::OwnDataTree tree{{"data", "data/maps", "data/gfx", "data/gfx/packs", "data/gfx/packs/Classic",
                                   "data/gfx/packs/Classic/backgrounds", "data/gfx/packs/Classic/backgrounds/Sub"}};
};

// Names that are no picture file in the backgrounds folder; each gives the
// default picture.
const char *const NOT_A_PICTURE[] = {
    "",                 // would name the folder itself
    ".",                // the folder itself
    "..",               // the pack's folder
    "Sub",              // a folder inside the backgrounds folder
    "Missing.png",      // no such file
    "NoPicture.png",    // a file that does not load
    "../Elsewhere.png", // reaches out of the folder
};

TEST_F(MatchBackground, IsTheMapsPlainFileNameElseTheDefault)
{
    struct Case {
        const char *backgroundFile;
        gfxtest::RGB expected;
    };
    std::vector<Case> cases = {{"Mine.png", OWN_BG}};
    for (const char *name : NOT_A_PICTURE)
        cases.push_back({name, DEFAULT_BG});
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.backgroundFile << "\"");
        std::snprintf(g_map.backgroundFile, sizeof g_map.backgroundFile, "%s", c.backgroundFile);
        spr_background.freeSurface();
        testing::internal::CaptureStdout();
        EXPECT_TRUE(LoadMatchBackground());
        testing::internal::GetCapturedStdout();
        SDL_Surface *picture = spr_background.getSurface();
        EXPECT_NE(picture, nullptr);
        if (picture)
            EXPECT_EQ(gfxtest::GetRGB(picture, 0, 0), c.expected);
    }
}

// The back picture of a match on an empty map is its background, whole: a
// background name that is no picture shows the default, not the map played
// before. Without even the default the picture is black.
TEST_F(MatchBackground, AMatchAfterAnotherMapKeepsNoneOfItsPixels)
{
    spr_backmap.setSurface(gfxtest::MakeSurface(ARENA_WIDTH, ARENA_HEIGHT, VIDEO_BPP));
    spr_frontmap.setSurface(gfxtest::MakeSurface(ARENA_WIDTH, ARENA_HEIGHT, VIDEO_BPP));
    const std::string before = SaveMap("x_Before.map", "Mine.png");
    ASSERT_FALSE(before.empty());
    auto playAfterAnother = [&](const char *background) {
        const std::string path = SaveMap("x_Next.map", background);
        testing::internal::CaptureStdout();
        const bool loaded = LoadMatchMap(before) && BackPixelsNot(OWN_BG) == 0 && LoadMatchMap(path);
        testing::internal::GetCapturedStdout();
        return loaded;
    };
    for (const char *name : NOT_A_PICTURE) {
        SCOPED_TRACE(testing::Message() << "\"" << name << "\"");
        ASSERT_TRUE(playAfterAnother(name));
        EXPECT_EQ(BackPixelsNot(DEFAULT_BG), 0);
    }

    ASSERT_EQ(unlink("data/gfx/packs/Classic/backgrounds/Land_Classic.png"), 0);
    ASSERT_TRUE(playAfterAnother(".."));
    EXPECT_EQ(spr_background.getSurface(), nullptr);
    EXPECT_EQ(BackPixelsNot(gfxtest::BLACK), 0);
}

} // namespace
