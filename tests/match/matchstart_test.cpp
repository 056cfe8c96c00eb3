// The players' match skins, as the menu and the tools build them: a random
// skin is only ever one that loaded. And the match's background, which a
// map file names: only a plain file name in the backgrounds folder.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "engine/global.h"
#include "engine/gfx_test_util.h"
#include "map/map.h"
#include "match/matchstart.h"
#include "support/own_data_tree.h"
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
    }

    void TearDown() override
    {
        spr_background.freeSurface();
        g_map.backgroundFile[0] = '\0';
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
    testsupport::OwnDataTree tree{
        {"data", "data/gfx", "data/gfx/packs", "data/gfx/packs/Classic", "data/gfx/packs/Classic/backgrounds"}};
};

TEST_F(MatchBackground, IsTheMapsPlainFileNameElseTheDefault)
{
    const struct {
        const char *backgroundFile;
        gfxtest::RGB expected;
    } cases[] = {
        {"Mine.png", OWN_BG},
        {"Missing.png", DEFAULT_BG},
        {"", DEFAULT_BG},                 // would name the folder itself
        {"../Elsewhere.png", DEFAULT_BG}, // reaches out of the folder
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.backgroundFile << "\"");
        std::snprintf(g_map.backgroundFile, sizeof g_map.backgroundFile, "%s", c.backgroundFile);
        spr_background.freeSurface();
        EXPECT_TRUE(LoadMatchBackground());
        if (spr_background.getSurface())
            EXPECT_EQ(gfxtest::GetRGB(spr_background.getSurface(), 0, 0), c.expected);
    }
}

} // namespace
