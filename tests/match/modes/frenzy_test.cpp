// Frenzy: the weighted card pick and the holder who keeps the role only
// while he has the power of the last card's kind.

#include <gtest/gtest.h>

#include "match/match_testkit.h"
#include "match/modes/frenzy.h"
#include "match/modes/weightedpick.h"
#include "objects/modeobjects/collectables.h"
#include "objects/objectcontainer.h"

namespace {

TEST(WeightedPick, FirstKindWhoseRunningSumPassesTheDraw)
{
    // The running sums are 2, 2, 5 and 6, and a draw r picks the first kind whose sum exceeds r.
    // So r = 0 and 1 give kind 0, r = 2 to 4 give kind 2 (kind 1 with weight 0 is skipped), and r
    // = 5 gives kind 3.
    const int16_t weights[4] = {2, 0, 3, 1};
    const int16_t expected[6] = {0, 0, 2, 2, 2, 3};
    EXPECT_EQ(WeightSum(weights, 4), 6);
    for (int16_t r = 0; r < 6; r++)
        EXPECT_EQ(PickWeightedKind(weights, 4, r), expected[r]) << r;

    const int16_t none[3] = {0, 0, 0};
    // All weights 0 report a sum of 1, so r % sum never divides by zero.
    EXPECT_EQ(WeightSum(none, 3), 1) << "a draw modulo the sum stays defined";
    EXPECT_EQ(PickWeightedKind(none, 3, 0), 0) << "all weights 0: the first kind";
}

class Frenzy : public ::testing::Test
{
  protected:
    // Quantity 0 allows one card at a time, rate 10 frames, and equal weight 1 for every card
    // kind.
    void SetUp() override
    {
        game_values.modeOptions.frenzy.quantity = 0;
        game_values.modeOptions.frenzy.rate = 10;
        for (int16_t &w : game_values.modeOptions.frenzy.cardWeights)
            w = 1;
        mode.goal = 20;
        mode.init();
        // -1 in every storedPowerup slot means no player holds a stored power.
        for (int16_t &s : game_values.storedPowerup)
            s = -1;
        // Cards laid by init are cleared, so every test starts with none.
        objectsplayer.clean();
    }
    void TearDown() override { objectsplayer.clean(); }
    int16_t Cards() { return objectsplayer.countTypes(object_frenzycard); }
    CPlayer &P(int i) { return *list_players[i]; }

    CGM_Frenzy mode;
    matchtest::MatchSetup setup{{0, 1}, &mode};
};

TEST_F(Frenzy, InitSumsTheCardWeights)
{
    // With each weight 1, the sum equals the number of card kinds.
    EXPECT_EQ(mode.weightSum, NUM_FRENZY_CARDS);
    EXPECT_EQ(mode.cardTimer, 0);
    for (int16_t &w : game_values.modeOptions.frenzy.cardWeights)
        w = 0;
    mode.init();
    EXPECT_EQ(mode.weightSum, 1);
}

TEST_F(Frenzy, TheHolderKeepsTheRoleByTheKindTable)
{
    // Each case gives P(1) a card kind, a bomb flag, a weapon and a stored power, and says whether
    // he stays holder.
    struct Case {
        int16_t kind;
        bool walkingBomb;
        int16_t weapon, stored;
        bool kept;
    } cases[] = {
        {0, true, weapon_none, -1, true},           {0, false, weapon_fire, -1, false},
        {1, false, weapon_fire, -1, true},          {1, false, weapon_hammer, -1, false},
        {2, false, weapon_hammer, -1, true},        {3, false, weapon_feather, -1, true},
        {3, false, weapon_none, -1, false},         {4, false, weapon_boomerang, -1, true},
        {5, false, weapon_none, powerup_pow, true}, {5, false, weapon_none, powerup_mod, false},
        {6, false, weapon_none, powerup_mod, true}, {7, false, weapon_none, powerup_blastbolt, true},
        {7, false, weapon_none, -1, false},         {8, false, weapon_none, -1, true},
        {11, false, weapon_none, -1, true},
    };
    // Each case makes P(1) holder of the kind and runs one frame. The holder is dropped when his
    // powers do not match the kind. Kinds 8 and 11 keep him with nothing.
    for (const Case &c : cases) {
        P(1).walkingBomb = c.walkingBomb;
        P(1).weapon = c.weapon;
        game_values.storedPowerup[P(1).globalID] = c.stored;
        mode.cardKind = c.kind;
        mode.frenzyCardHolder = &P(1);
        mode.think();
        EXPECT_EQ(mode.frenzyCardHolder != nullptr, c.kept) << "kind " << c.kind;
    }
}

TEST_F(Frenzy, SinglePowerupSendsACardWheneverNobodyHoldsThePower)
{
    // With nobody holding a power, the first frame sends a card at once.
    mode.think();
    ASSERT_EQ(Cards(), 1) << "no wait for the rate with nobody holding the power";
    const auto *card = static_cast<MO_FrenzyCard *>(objectsplayer.objects[0]);
    EXPECT_EQ(card->cardKind, mode.cardKind);
    mode.think();
    EXPECT_EQ(Cards(), 1) << "the limit is one card";

    objectsplayer.clean();
    P(0).weapon = weapon_fire;
    mode.cardKind = frenzycard_fire;
    mode.frenzyCardHolder = &P(0);
    mode.think();
    EXPECT_EQ(Cards(), 0) << "the holder still has the power";
    P(0).weapon = weapon_none;
    // The holder without his weapon is dropped on this frame, and the card comes on the next one.
    mode.think();  // the holder check lets him go
    mode.think();
    EXPECT_EQ(Cards(), 1);
}

TEST_F(Frenzy, LimitCodesAboveFiveCountThePlayersAndOneCardComesPerRate)
{
    // A four-player match for this test, so the player count enters the limit.
    matchtest::MatchSetup four{{0, 1, 2, 3}, &mode};
    game_values.modeOptions.frenzy.quantity = 6;  // players + 6 - 7 = 3 cards
    game_values.modeOptions.frenzy.rate = 10;
    mode.init();
    // Over 60 frames, the first card waits until frame 10, no frame adds more than one card, and
    // the total stops at 3.
    for (int frame = 1; frame <= 60; frame++) {
        const int16_t before = Cards();
        mode.think();
        EXPECT_LE(Cards() - before, 1) << "at most one card a frame";
        if (frame == 9)
            EXPECT_EQ(Cards(), 0) << "the first card waits for the rate";
        if (frame == 10)
            EXPECT_EQ(Cards(), 1);
    }
    EXPECT_EQ(Cards(), 3);
}

TEST_F(Frenzy, CardsSpawnByWeightOnly)
{
    for (int16_t &w : game_values.modeOptions.frenzy.cardWeights)
        w = 0;
    // Only the boomerang kind has weight, so every card sent is a boomerang.
    game_values.modeOptions.frenzy.cardWeights[frenzycard_boomerang] = 4;
    mode.init();
    for (int i = 0; i < 5; i++) {
        objectsplayer.clean();
        mode.think();
        ASSERT_EQ(Cards(), 1);
        EXPECT_EQ(static_cast<MO_FrenzyCard *>(objectsplayer.objects[0])->cardKind, frenzycard_boomerang);
    }
}

} // namespace
