// The players' match skins, as the menu and the tools build them: a random
// skin is only ever one that loaded.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "engine/global.h"
#include "match/matchstart.h"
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

} // namespace
