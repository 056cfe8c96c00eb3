// The bonus wheel: the weighted prize (zero weights, all weights zero), the
// spin that ends on the prize after exactly its length, "Continue", who
// gets the item, and where the winners stand.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/gamemode.h"
#include "menu_testkit.h"
#include "ui/mi_bonuswheel.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"

namespace {

// The wheel's top-left on screen; the winner positions checked below are offsets from WHEEL_X.
constexpr int16_t WHEEL_X = 144, WHEEL_Y = 38;

class BonusWheel : public menutest::MenuArtTest
{
  protected:
    // Gives every power-up kind the same weight, makes each team a single player whose index
    // equals the team's, clears all bonus items, and lets team 1 win through the fixture's own
    // game mode, so Reset(false) rewards player 1.
    void SetUp() override
    {
        menutest::MenuArtTest::SetUp();
        game_values.soundOn = false;
        for (int k = 0; k < NUM_POWERUPS; k++)
            game_values.powerupWeights[k] = 5;
        for (int t = 0; t < NUM_TEAMS; t++) {
            game_values.teamSizes[t] = 1;
            game_values.teamMembers[t][0] = static_cast<int16_t>(t);
        }
        for (int16_t &item : game_values.bonusPowerup)
            item = powerup_none;
        game_values.keepBonusPowerup = false;
        mode.winningTeam = 1;
        game_values.gameMode = &mode;
        game_values.tournamentWinner = 0;
        wheel = new MI_BonusWheel(&spr_tournament_powerup_splash, &spr_storedpoweruplarge, WHEEL_X, WHEEL_Y);
    }
    void TearDown() override
    {
        // mode is a fixture member, so the global pointer to it is cleared here; otherwise it
        // would outlive the fixture and dangle.
        delete wheel;
        game_values.gameMode = nullptr;
    }

    // Updates until the wheel stops; the number of updates it took.
    int SpinOut()
    {
        int updates = 0;
        // The 1000-update cap ends a wheel that never stops; a passing spin takes 250 to 299
        // updates, well under it.
        while (!wheel->hasStopped && updates < 1000) {
            wheel->Update();
            updates++;
        }
        return updates;
    }

    CGameMode mode;
    MI_BonusWheel *wheel = nullptr;
};

TEST_F(BonusWheel, ZeroWeightKindNeverWins)
{
    game_values.powerupWeights[7] = 0;
    game_values.powerupWeights[19] = 0;
    // Kinds 1 to 19 are the candidates here, so 7 and 19 at zero weight leave 17 kinds, and 400
    // seeds are expected to reach each of them.
    game_values.powerupWeights[0] = 10; // poison never stands on the wheel
    std::set<int16_t> prizes;
    for (unsigned seed = 1; seed <= 400; seed++) {
        srand(seed);
        wheel->Reset(false);
        ASSERT_GE(wheel->prizeItem, 1);
        ASSERT_LE(wheel->prizeItem, 19);
        ASSERT_NE(wheel->prizeItem, 7);
        ASSERT_NE(wheel->prizeItem, 19);
        prizes.insert(wheel->prizeItem);
    }
    EXPECT_EQ(prizes.size(), 17u);
}

TEST_F(BonusWheel, AllWeightsZeroGiveAnyKindAlike)
{
    // With every kind at zero the draw is expected to fall evenly, so all 19 kinds should appear
    // across the seeds.
    for (int k = 1; k < NUM_POWERUPS; k++)
        game_values.powerupWeights[k] = 0;
    std::set<int16_t> prizes;
    for (unsigned seed = 1; seed <= 400; seed++) {
        srand(seed);
        wheel->Reset(false);
        ASSERT_GE(wheel->prizeItem, 1);
        ASSERT_LE(wheel->prizeItem, 19);
        prizes.insert(wheel->prizeItem);
    }
    EXPECT_EQ(prizes.size(), 19u);
}

TEST_F(BonusWheel, SpinEndsOnThePrizeAfterItsLength)
{
    for (unsigned seed : {3u, 17u, 2024u}) {
        SCOPED_TRACE(seed);
        // 19 draws for the shuffle, one for the prize, one for the length.
        srand(seed);
        // Replays the draws Reset makes: the 21st number sets the spin length as r % 50 + 250,
        // e.g. r = 1234 gives 34 + 250 = 284 updates, and the 22nd number shows whether Reset drew
        // exactly 21.
        int expected = 0;
        for (int i = 0; i < 21; i++)
            expected = rand();
        const int next = rand();
        expected = expected % 50 + 250;

        srand(seed);
        wheel->Reset(false);
        EXPECT_EQ(rand(), next) << "Reset draws 21 numbers";
        // Nineteen distinct positions mean the shuffle gave each slot a place of its own.
        std::set<int16_t> positions(wheel->slotPositions, wheel->slotPositions + BONUS_WHEEL_SLOTS);
        EXPECT_EQ(positions.size(), 19u);

        EXPECT_EQ(wheel->Modify(true), menucode_none) << "Select while turning does nothing";
        EXPECT_FALSE(wheel->continueButton->isVisible);
        EXPECT_EQ(SpinOut(), expected);
        // Item k sits in slot k - 1, so the prize's final angle is its slot position times the
        // step.
        const float prizeAngle = wheel->slotPositions[wheel->prizeItem - 1] * BONUS_WHEEL_STEP;
        EXPECT_NEAR(wheel->wheelAngle, prizeAngle, 1e-3);
        EXPECT_TRUE(wheel->continueButton->isVisible);
        EXPECT_EQ(wheel->Modify(true), menucode_bonus_wheel_continue);
    }
}

TEST_F(BonusWheel, PrizeGoesToTheWinnersOnce)
{
    game_values.bonusPowerup[0] = powerup_star;
    game_values.bonusPowerup[2] = powerup_fire;
    // Team 1 now has players 1 and 3; players 0 and 2 are losers holding items that should be
    // cleared.
    game_values.teamSizes[1] = 2;
    game_values.teamMembers[1][1] = 3;
    srand(5);
    wheel->Reset(false);
    SpinOut();
    const int16_t prize = wheel->prizeItem;
    EXPECT_EQ(game_values.bonusPowerup[1], prize);
    EXPECT_EQ(game_values.bonusPowerup[3], prize);
    EXPECT_EQ(game_values.bonusPowerup[0], powerup_none) << "Until Next Spin";
    EXPECT_EQ(game_values.bonusPowerup[2], powerup_none);

    // Given once: later updates leave a changed item alone.
    game_values.bonusPowerup[1] = powerup_none;
    for (int i = 0; i < 100; i++)
        wheel->Update();
    EXPECT_EQ(game_values.bonusPowerup[1], powerup_none);

    game_values.keepBonusPowerup = true;
    game_values.bonusPowerup[0] = powerup_star;
    srand(6);
    // With keepBonusPowerup set, only the tournament winner (player 0) changes, and player 3 keeps
    // the earlier prize.
    wheel->Reset(true); // for the tournament winner, team 0
    SpinOut();
    EXPECT_EQ(game_values.bonusPowerup[0], wheel->prizeItem);
    EXPECT_EQ(game_values.bonusPowerup[3], prize) << "Keep Always";
}

TEST_F(BonusWheel, WinnersStandUnderTheCentre)
{
    // Three winners sit 34 pixels apart, with the middle one at WHEEL_X + 160; a single winner
    // takes that centre spot.
    game_values.teamSizes[1] = 3;
    game_values.teamMembers[1][1] = 2;
    game_values.teamMembers[1][2] = 3;
    wheel->Reset(false);
    ASSERT_EQ(wheel->winnerImages.size(), 3u);
    EXPECT_EQ(wheel->winnerImages[0]->posX, WHEEL_X + 126);
    EXPECT_EQ(wheel->winnerImages[1]->posX, WHEEL_X + 160);
    EXPECT_EQ(wheel->winnerImages[2]->posX, WHEEL_X + 194);

    game_values.teamSizes[1] = 1;
    wheel->Reset(false);
    ASSERT_EQ(wheel->winnerImages.size(), 1u);
    EXPECT_EQ(wheel->winnerImages[0]->posX, WHEEL_X + 160);
}

TEST_F(BonusWheel, SelectorAlternatesEveryNineUpdates)
{
    wheel->Reset(false);
    // The selector frame flips on every ninth update: 0 through update 8, 1 at update 9, and 0
    // again at update 18.
    for (int i = 0; i < 8; i++)
        wheel->Update();
    EXPECT_EQ(wheel->selectorFrame, 0);
    wheel->Update();
    EXPECT_EQ(wheel->selectorFrame, 1);
    for (int i = 0; i < 9; i++)
        wheel->Update();
    EXPECT_EQ(wheel->selectorFrame, 0);
    // Runs Draw once after the updates without checking its pixels.
    wheel->Draw();
}

} // namespace
