// The random menu skin: a skins folder where most sheets cannot be loaded
// still yields the one that can, on every seed, with no failure line.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "content/contentlists.h"
#include "engine/global.h"
#include "player_testkit.h"
#include "ui/menuskin.h"

namespace {

constexpr int SKINS = 6;
constexpr const char *GIVE_UP = "could be loaded";

class RandomSkin : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        playertest::EnsureSkinSupport();
        game_values.playerColor[0] = 0;
    }

    // Six sheets; only the one named `good` has the size a skin needs
    // (all six when good is null).
    void Folder(const char *good)
    {
        const char *const names[SKINS] = {"Amber", "Birch", "Cobalt", "Dune", "Ember", "Fern"};
        for (const char *name : names) {
            const bool loads = !good || std::string(name) == good;
            folder.AddSheet(std::string("x_") + name,
                            playertest::MakeSkinSheet(loads ? SKIN_SHEET_WIDTH : SKIN_SHEET_WIDTH - SKIN_FRAME_SIZE));
        }
        folder.Install();
        ASSERT_EQ(skinlist.skins.size(), static_cast<size_t>(SKINS));
    }

    static int IndexOf(const char *name)
    {
        for (size_t i = 0; i < skinlist.skins.size(); i++)
            if (skinlist.skins[i]->name == name)
                return static_cast<int>(i);
        return -1;
    }

    playertest::SkinFolder folder;
};

TEST_F(RandomSkin, OneLoadableSkinAmongSixIsAlwaysFound)
{
    Folder("Dune");
    const int good = IndexOf("Dune");
    ASSERT_GE(good, 0);
    for (unsigned seed = 1; seed <= 40; seed++) {
        srand(seed);
        game_values.playerSkin[0] = 0;
        testing::internal::CaptureStdout();
        const bool found = RandomMenuSkin(0);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(found) << "seed " << seed;
        EXPECT_EQ(game_values.playerSkin[0], good) << "seed " << seed;
        EXPECT_EQ(out.find(GIVE_UP), std::string::npos) << "seed " << seed << ": " << out;
    }
}

TEST_F(RandomSkin, SeededChoiceIsTheFirstDrawWhenItLoads)
{
    Folder(nullptr);
    for (unsigned seed = 1; seed <= 10; seed++) {
        srand(seed);
        const int expected = rand() % SKINS;
        srand(seed);
        ASSERT_TRUE(RandomMenuSkin(0));
        EXPECT_EQ(game_values.playerSkin[0], expected) << "seed " << seed;
    }
}

} // namespace
