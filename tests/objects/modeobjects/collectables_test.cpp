// Coins and frenzy cards.

#include <cmath>

#include "objects/carried/carried_testkit.h"
#include "objects/carried/shell.h"
#include "objects/modeobjects/collectables.h"
#include "objects/modeobjects/modeobjects_testkit.h"
#include "player/player.h"

using namespace modetest;

namespace {

// Fixture for coins and frenzy cards: it sets coin mode and makes the whole map a spawn area.
class CollectablesTest : public ModeObjectsTest
{
  protected:
    void SetUp() override
    {
        ModeObjectsTest::SetUp();
        modeScope.mode.modeType = mode_coins;
        SetWholeMapSpawnArea();
    }
};

TEST_F(CollectablesTest, TwoCoinsKeepMoreThan150PixelsApart)
{
    for (uint32_t seed = 1; seed <= 25; seed++) {
        // The containers are emptied for each seed, so the two coins only keep away from each
        // other.
        objtest::ClearContainers();
        SeedGameRandom(seed);
        MO_Coin *a = new MO_Coin(&spr_coin, 4, 8);
        objectsplayer.add(a);
        MO_Coin *b = new MO_Coin(&spr_coin, 4, 8);
        objectsplayer.add(b);
        EXPECT_GT(Distance(*a, *b), 150.0f) << "seed " << seed;
        // A coin placed again keeps away from its own old place and the other.
        const int16_t oldX = a->posX, oldY = a->posY;
        a->placeCoin();
        // The distance is computed by hand because the old spot is no longer an object.
        const float dx = static_cast<float>(a->posX - oldX), dy = static_cast<float>(a->posY - oldY);
        EXPECT_GT(std::sqrt(dx * dx + dy * dy), 150.0f) << "seed " << seed;
        EXPECT_GT(Distance(*a, *b), 150.0f) << "seed " << seed;
    }
}

// A coin's frame and box are 32 pixels wide. Touching it returns false, adds one point, moves it
// without killing it, and adds one front effect. After game over it still moves and adds an
// effect, but the score stays at 1.
TEST_F(CollectablesTest, CoinScoresUntilGameOverAndAlwaysMoves)
{
    objtest::Players players(2);
    TeamScores scores(2);
    players[1].teamScore = &scores.scores[1];
    MO_Coin *coin = new MO_Coin(&spr_coin, 4, 8);
    objectsplayer.add(coin);
    EXPECT_EQ(coin->frameWidth, 32);
    EXPECT_EQ(coin->boxWidth, 32);

    int16_t x = coin->posX, y = coin->posY;
    EXPECT_FALSE(coin->collide(&players[1]));
    EXPECT_EQ(scores.points(1), 1);
    EXPECT_TRUE(coin->posX != x || coin->posY != y);
    EXPECT_FALSE(coin->dead);
    EXPECT_EQ(eyecandyfront.effectCount, 1);

    modeScope.mode.gameOver = true;
    x = coin->posX;
    y = coin->posY;
    coin->collide(&players[1]);
    EXPECT_EQ(scores.points(1), 1);
    EXPECT_TRUE(coin->posX != x || coin->posY != y);
    EXPECT_EQ(eyecandyfront.effectCount, 2);
}

TEST_F(CollectablesTest, SparkleAndAnimationAndRelocationTimers)
{
    // This coin is local and in no container, so only its own timers act on it.
    MO_Coin coin(&spr_coin, 4, 8);
    for (int frame = 1; frame <= 4 * 15; frame++) {
        coin.update();
        // The sparkle steps every 4 updates through 15 frames, and the coin art steps every 8
        // through 4 frames. For example, update 9 gives sparkle (9/4)%15*32 = 64 and art
        // (9/8)%4*32 = 32.
        EXPECT_EQ(coin.sparkleFrameX, (frame / 4) % 15 * 32) << frame;
        EXPECT_EQ(coin.frameSourceX, (frame / 8) % 4 * 32) << frame;
    }
    const int16_t x = coin.posX, y = coin.posY;
    // The position stays fixed through update 1500, and the relocation happens on update 1501.
    for (int frame = 4 * 15; frame < 1500; frame++)
        coin.update();
    EXPECT_EQ(coin.relocateTimer, 1500);
    EXPECT_EQ(coin.posX, x);
    EXPECT_EQ(coin.posY, y);
    coin.update();
    EXPECT_EQ(coin.relocateTimer, 0);
}

TEST_F(CollectablesTest, CardKindsGiveTheirPowerUp)
{
    // Kinds 0 to 4 give the walking bomb or a weapon. Kinds 5 to 7 store a powerup, and the card's
    // kind ends as 7 to 9. Shell kinds 8 to 11 are stored when storedShells is on, with the card's
    // kind moving up by 2. Otherwise they put shell kind minus 8 into the taker's hands, and the
    // taker does not become the card holder.
    struct Case {
        int16_t kind;
        bool storedShells;
        int16_t weapon;
        bool walkingBomb;
        int16_t stored;       // stored item afterwards
        int16_t kindAfter;    // the card's kind once taken
        bool holder;          // the taker becomes the card holder
        int16_t heldShell;    // kind of the shell in his hands (-1 none)
    } cases[] = {
        {0, false, weapon_none, true, -1, 0, true, -1},
        {1, false, weapon_fire, false, -1, 1, true, -1},
        {2, false, weapon_hammer, false, -1, 2, true, -1},
        {3, false, weapon_feather, false, -1, 3, true, -1},
        {4, false, weapon_boomerang, false, -1, 4, true, -1},
        {5, false, weapon_none, false, powerup_pow, 7, true, -1},
        {6, false, weapon_none, false, powerup_mod, 8, true, -1},
        {7, false, weapon_none, false, powerup_blastbolt, 9, true, -1},
        {8, true, weapon_none, false, powerup_shell0, 10, true, -1},
        {11, true, weapon_none, false, powerup_shell3, 13, true, -1},
        {8, false, weapon_none, false, -1, 8, false, 0},
        {9, false, weapon_none, false, -1, 9, false, 1},
        {11, false, weapon_none, false, -1, 11, false, 3},
    };
    objtest::MakeCarriedSheets();
    for (const Case &c : cases) {
        objtest::ClearContainers();
        objtest::Players players(1);
        // The stored powerup is reset so the check reads only this card's effect.
        game_values.storedPowerup[0] = -1;
        game_values.modeOptions.frenzy.storedShells = c.storedShells;
        modeScope.mode.frenzyCardHolder = nullptr;
        players[0].mayPickUp = true;  // Turbo held

        MO_FrenzyCard *card = new MO_FrenzyCard(&spr_frenzycards, 12, 8, c.kind);
        objectsplayer.add(card);
        // Each kind draws from its own 32-pixel row of the sheet.
        EXPECT_EQ(card->animationOffsetY, c.kind * 32);
        EXPECT_FALSE(card->collide(&players[0]));
        EXPECT_TRUE(card->dead) << c.kind;
        EXPECT_EQ(card->cardKind, c.kindAfter) << c.kind;
        EXPECT_EQ(players[0].weapon, c.weapon) << c.kind;
        EXPECT_EQ(players[0].walkingBomb, c.walkingBomb) << c.kind;
        EXPECT_EQ(game_values.storedPowerup[0], c.stored) << c.kind;
        EXPECT_EQ(modeScope.mode.frenzyCardHolder == &players[0], c.holder) << c.kind;
        // A carried item that is missing or not a shell counts as -1.
        CO_Shell *shell = dynamic_cast<CO_Shell *>(players[0].carriedItem);
        EXPECT_EQ(shell ? shell->shellKind : -1, c.heldShell) << c.kind;
        if (shell) {
            EXPECT_EQ(shell->owner, &players[0]);
            EXPECT_EQ(shell->state, shell_held);
        }
    }
    // storedShells is reset so later tests start from off.
    game_values.modeOptions.frenzy.storedShells = 0;
}

// Without Turbo, a kind 10 card adds a shell of kind 2 as the second object, unowned and already
// moving. When the container is full, the card still dies but gives nothing and makes no holder.
TEST_F(CollectablesTest, AShellCardWithStoredShellsOffKicksTheShellOrGivesNothingWhenFull)
{
    objtest::MakeCarriedSheets();
    game_values.modeOptions.frenzy.storedShells = 0;

    // Without Turbo he cannot hold it: the new shell shoots off his hands.
    {
        objtest::Players players(1);
        MO_FrenzyCard *card = new MO_FrenzyCard(&spr_frenzycards, 12, 8, 10);
        objectsplayer.add(card);
        card->collide(&players[0]);
        EXPECT_EQ(players[0].carriedItem, nullptr);
        // The count includes the dead card, which stays in the container alongside the new shell.
        ASSERT_EQ(objectsplayer.objectCount, 2);
        CO_Shell *shell = dynamic_cast<CO_Shell *>(objectsplayer.objects[1]);
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(shell->shellKind, 2);
        EXPECT_EQ(shell->owner, nullptr);
        EXPECT_NE(shell->velX, 0.0f);
    }

    // A full container refuses the shell: nothing reaches the player.
    objtest::ClearContainers();
    objtest::Players players(1);
    players[0].mayPickUp = true;
    MO_FrenzyCard *card = new MO_FrenzyCard(&spr_frenzycards, 12, 8, 8);
    objectsplayer.add(card);
    // The container is filled with coins until add has no room left.
    while (objectsplayer.objectCount < MAX_OBJECTS)
        ASSERT_TRUE(objectsplayer.add(new MO_Coin(&spr_coin, 4, 8)));
    card->collide(&players[0]);
    EXPECT_TRUE(card->dead);
    EXPECT_EQ(players[0].carriedItem, nullptr);
    EXPECT_EQ(objectsplayer.objectCount, MAX_OBJECTS);
    EXPECT_EQ(modeScope.mode.frenzyCardHolder, nullptr);
}

// A card is placed more than 150 pixels from the other card, with the coin not counted. After 1501
// updates its timer has reset and the new spot keeps that distance.
TEST_F(CollectablesTest, CardsKeepAwayFromOtherCardsOnly)
{
    objtest::Players players(1);
    MO_Coin *coin = new MO_Coin(&spr_coin, 4, 8);
    objectsplayer.add(coin);
    MO_FrenzyCard *card = new MO_FrenzyCard(&spr_frenzycards, 12, 8, 1);
    objectsplayer.add(card);
    MO_FrenzyCard *other = new MO_FrenzyCard(&spr_frenzycards, 12, 8, 2);
    objectsplayer.add(other);
    EXPECT_GT(Distance(*card, *other), 150.0f);
    for (int frame = 0; frame < 1501; frame++)
        card->update();
    EXPECT_EQ(card->relocateTimer, 0);
    EXPECT_GT(Distance(*card, *other), 150.0f);
}

}  // namespace
