// The mystery item's position swap: who goes where for every r, stored
// items that follow the places, the user's credit, and the three styles'
// animations (at once, walking and blinking over 51 frames).

#include <vector>

#include <gtest/gtest.h>

#include "engine/eyecandy.h"
#include "engine/gamerandom.h"
#include "engine/sfx.h"
#include "match/effects_testkit.h"
#include "match/match_testkit.h"
#include "match/matchservices.h"
#include "match/playerswap.h"

namespace {

struct Spot {
    float x, y;
};
// The four spots are distinct, so SpotOf can tell from a position alone which place a player took.
const Spot SPOTS[4] = {{100, 200}, {300, 100}, {500, 350}, {50, 400}};

// A seed whose first draw gives r for n ready players.
uint32_t SeedForR(int r, int ready)
{
    // Tries seeds from 1 until the first draw modulo ready - 1 equals r; r must be below ready - 1
    // and ready at least 2, or the loop never ends or divides by zero, and with two ready players
    // every seed gives r 0.
    for (uint32_t seed = 1;; seed++) {
        SeedGameRandom(seed);
        if (GameRandom() % (ready - 1) == r)
            return seed;
    }
}

class Swap : public ::testing::Test
{
  protected:
    // A loaded tone for both sounds lets the walk test check isplaying on them.
    static void SetUpTestSuite() { effectstest::LoadTone({&sfx_skid, &sfx_transform}); }

    void List(std::vector<int16_t> teams)
    {
        // Resetting first matters: assigning the new setup over the old would run the old
        // destructor after the new list is filled and clear it.
        setup.reset();  // its destructor clears the list
        setup = std::make_unique<matchtest::MatchSetup>(teams);
        game_values.soundOn = true;
        game_values.swapActive = false;
        game_values.fadeAlpha = 0;
        game_values.fadeStep = 0;
        // Player i stands on spot i with velX i and stored item 5 + i, except player 2 who holds
        // -1, so each value shows whose it was after the swap.
        for (int16_t i = 0; i < list_players_cnt; i++) {
            CPlayer &p = *list_players[i];
            p.exactX = p.prevX = SPOTS[i].x;
            p.exactY = p.prevY = SPOTS[i].y;
            p.posX = static_cast<int16_t>(SPOTS[i].x);
            p.posY = static_cast<int16_t>(SPOTS[i].y);
            p.velX = static_cast<float>(i);
            game_values.storedPowerup[i] = static_cast<int16_t>(i == 2 ? -1 : 5 + i);
        }
        eyecandyfront.clean();
        sfx_stopallsounds();
    }
    void TearDown() override
    {
        eyecandyfront.clean();
        sfx_stopallsounds();
        game_values.swapActive = false;
        game_values.fadeAlpha = 0;
    }
    CPlayer &P(int i) { return *list_players[i]; }
    // Where player i stands after the swap: index of the spot.
    int SpotOf(int i)
    {
        for (int s = 0; s < 4; s++)
            if (P(i).posX == static_cast<int16_t>(SPOTS[s].x) && P(i).posY == static_cast<int16_t>(SPOTS[s].y))
                return s;
        return -1;
    }
    void Run(int16_t style, int16_t user, uint32_t seed)
    {
        game_values.swapStyle = style;
        // SwapPlayers must make the first draw after this seed, since SeedForR chose the seed by
        // its first draw.
        SeedGameRandom(seed);
        ASSERT_TRUE(SwapPlayers(user));
    }

    std::unique_ptr<matchtest::MatchSetup> setup;
};

TEST_F(Swap, PlacesForEveryCase)
{
    struct Case {
        const char *what;
        int listed;
        int notReady;  // -1 all ready
        int r;
        int takes[4];  // the spot each player ends on (-1 not listed)
    } cases[] = {
        {"two exchange", 2, -1, 0, {1, 0, -1, -1}},
        {"three, r 0: forward", 3, -1, 0, {1, 2, 0, -1}},
        {"three, r 1: backward", 3, -1, 1, {2, 0, 1, -1}},
        {"four, index 1 out, r 1", 4, 1, 1, {2, 1, 0, 3}},
        {"four, r 2 wraps from the last index", 4, -1, 2, {3, 0, 1, 2}},
    };
    // With four ready and r 2, player 0 takes spot 3 and each other player the spot of the one
    // before him.
    for (const Case &c : cases) {
        std::vector<int16_t> teams;
        for (int16_t t = 0; t < c.listed; t++)
            teams.push_back(t);
        List(teams);
        if (c.notReady >= 0)
            P(c.notReady).state = player_dead;
        // The dead player is left out of the swap and keeps his spot (spot 1 in the fourth case),
        // so the modulus uses the ready count.
        const int ready = c.listed - (c.notReady >= 0 ? 1 : 0);
        Run(swapstyle_instant, 0, SeedForR(c.r, ready));
        for (int i = 0; i < c.listed; i++)
            EXPECT_EQ(SpotOf(i), c.takes[i]) << c.what << ", player " << i;
    }
}

TEST_F(Swap, StoredItemsAndMovementFollowThePlaces)
{
    List({0, 1, 2});
    Run(swapstyle_instant, 1, SeedForR(0, 3));
    // Player 0 took 1's place, 1 took 2's, 2 took 0's.
    EXPECT_EQ(game_values.storedPowerup[0], 6);
    EXPECT_EQ(game_values.storedPowerup[1], -1) << "player 2 had none and passes -1 on";
    EXPECT_EQ(game_values.storedPowerup[2], 5);
    // velX follows the place too: player 0 gets player 1's 1 and player 2 gets player 0's 0.
    EXPECT_EQ(P(0).velX, 1.0f);
    EXPECT_EQ(P(2).velX, 0.0f);
    // Icons fly from the box of the place's owner to one's own box.
    int16_t x1, y1, x0, y0;
    // StoredItemIconPlace gives a player's own item box; player 0's icon starts at the box of
    // player 1, whose place he took.
    StoredItemIconPlace(P(1), &x1, &y1);
    StoredItemIconPlace(P(0), &x0, &y0);
    EXPECT_EQ(P(0).swapItemFromX, x1);
    EXPECT_EQ(P(0).swapItemToX, x0);
    EXPECT_EQ(P(0).swapItemToY, y0);
}

TEST_F(Swap, OnlyThePlayerMovingIntoTheUsersPlaceIsCredited)
{
    List({0, 1, 2});
    // User 1 with r 0 of three: player 0 moves into spot 1, so only he carries credit to the user.
    Run(swapstyle_instant, 1, SeedForR(0, 3));
    EXPECT_EQ(P(0).swapCredit, &P(1)) << "player 0 moved into the user's place";
    EXPECT_EQ(P(0).swapCreditTimer, SWAP_CREDIT_FRAMES);
    EXPECT_EQ(P(1).swapCredit, nullptr);
    EXPECT_EQ(P(2).swapCredit, nullptr);
}

TEST_F(Swap, ASwapperWhoLeavesTakesHisCreditWithHim)
{
    List({0, 1});
    Run(swapstyle_instant, 0, 1);
    ASSERT_EQ(P(1).swapCredit, &P(0));
    P(0).state = player_removed;
    // CleanDeadPlayers drops the removed user, and the remaining player's credit that pointed at
    // him must be cleared.
    CleanDeadPlayers();
    ASSERT_EQ(list_players_cnt, 1);
    EXPECT_EQ(list_players[0]->swapCredit, nullptr);
}

TEST_F(Swap, InstantPlacesEveryoneInTheSameFrameWithAPuffEach)
{
    List({0, 1});
    // Two players always swap with r 0, so any seed works; the instant style moves both within
    // this call.
    Run(swapstyle_instant, 0, 1);
    EXPECT_FALSE(game_values.swapActive) << "no animation frames follow";
    EXPECT_EQ(SpotOf(0), 1);
    EXPECT_EQ(P(0).exactX, SPOTS[1].x);
    EXPECT_EQ(eyecandyfront.effectCount, 2);
}

TEST_F(Swap, WalkAndBlinkEndOnThe51stFrameWithTheTransformSound)
{
    for (int16_t style : {swapstyle_walk, swapstyle_blink}) {
        List({0, 1});
        Run(style, 0, 1);
        EXPECT_TRUE(game_values.swapActive);
        EXPECT_EQ(SpotOf(0), 0) << "nobody has moved yet";
        // Walk opens with a fade of 72 and two effects, blink with neither.
        EXPECT_EQ(game_values.fadeAlpha, style == swapstyle_walk ? 72 : 0);
        EXPECT_EQ(eyecandyfront.effectCount, style == swapstyle_walk ? 2 : 0);
        int frames = 0;
        // Each frame runs UpdateSwap and then DrawSwapOverlay; the cap of 100 turns a swap that
        // never ends into a failed count instead of a hang.
        while (game_values.swapActive && frames < 100) {
            UpdateSwap();
            DrawSwapOverlay();
            frames++;
            if (frames == 25 && style == swapstyle_walk) {
                UpdateSwap();
                EXPECT_GT(P(0).posX, SPOTS[0].x);
                EXPECT_LT(P(0).posX, SPOTS[1].x) << "half-way";
                EXPECT_TRUE(sfx_skid.isplaying()) << "footsteps";
            }
        }
        EXPECT_EQ(frames, 51) << "style " << style;
        EXPECT_EQ(game_values.fadeAlpha, 0);
        EXPECT_TRUE(sfx_transform.isplaying());
        EXPECT_FALSE(sfx_skid.isplaying());
        if (style == swapstyle_blink)
            EXPECT_EQ(eyecandyfront.effectCount, 2) << "a puff for every player at the end";
        // The last step ran at a progress just short of 1.0.
        EXPECT_NEAR(P(0).exactX, SPOTS[1].x, 1.0f);
        EXPECT_NEAR(P(0).exactY, SPOTS[1].y, 1.0f);
    }
}

TEST_F(Swap, BlinkFlipsEveryElevenFrames)
{
    List({0, 1});
    Run(swapstyle_blink, 0, 1);
    std::vector<int> flips;
    bool phase = game_values.swapBlinkPhase;
    // Only DrawSwapOverlay runs here, and it alone flips the phase every 11 frames and ends the
    // swap, giving four flips before the 51st frame.
    for (int f = 1; game_values.swapActive; f++) {
        DrawSwapOverlay();
        if (game_values.swapBlinkPhase != phase) {
            flips.push_back(f);
            phase = game_values.swapBlinkPhase;
        }
    }
    EXPECT_EQ(flips, (std::vector<int>{11, 22, 33, 44}));
}

TEST_F(Swap, ASinglePlayerReadyFindsNobody)
{
    List({0, 1});
    P(1).state = player_spawning;
    // Walk style would start a fade and an animation, so their absence shows no swap began with
    // P(1) spawning.
    game_values.swapStyle = swapstyle_walk;
    EXPECT_FALSE(SwapPlayers(0));
    EXPECT_FALSE(game_values.swapActive);
    EXPECT_EQ(game_values.fadeAlpha, 0);
    EXPECT_EQ(SpotOf(0), 0);
}

} // namespace
