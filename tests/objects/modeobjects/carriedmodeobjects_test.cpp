// The egg and its dinosaur, the star, flags and bases.

#include "engine/eyecandy.h"
#include "match/matchservices.h"
#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/flags.h"
#include "objects/modeobjects/modeobjects_testkit.h"
#include "objects/modeobjects/star.h"
#include "player/ai/botobjectfacts.h"
#include "player/player.h"

using namespace modetest;

namespace {

// Fixture shared by the egg, star and flag tests. On top of the base setup it builds the sprite
// sheets these objects draw from, lays a solid floor along the bottom map row and makes the whole
// map one spawn area, so placement code has ground to stand on and room to choose from.
class CarriedModeTest : public ModeObjectsTest
{
  protected:
    void SetUp() override
    {
        ModeObjectsTest::SetUp();
        MakeSheet(spr_egg, 96, 32);
        MakeSheet(spr_raptle, 128, 64);
        MakeSheet(spr_star, 256, 64);
        MakeSheet(spr_flags, 128, 512);
        MakeSheet(spr_flagbases, 192, 48);
        // The bottom row is made solid so objects placed on the floor have something under them;
        // the dinosaur placement test overwrites this row with its own floor.
        for (int c = 0; c < MAPWIDTH; c++)
            g_map.tileTypeGrid[c][MAPHEIGHT - 1] = tile_solid;
        // With the whole map as spawn area, the distance checks in these tests depend only on the
        // placement rules, not on a small area.
        SetWholeMapSpawnArea();
    }

    // The player takes the object as if Turbo were held.
    static bool Take(CPlayer &p, MO_CarriedObject &object)
    {
        // Setting mayPickUp stands for holding Turbo, and collide decides whether the object is
        // handed over. The result compares the owner with p, so a refused pickup returns false
        // instead of failing inside the helper. This lets tests assert both outcomes.
        p.mayPickUp = true;
        object.collide(&p);
        return object.owner == &p;
    }
};

// ---- eggs and the dinosaur ----

class EggTest : public CarriedModeTest
{
  protected:
    void SetUp() override
    {
        CarriedModeTest::SetUp();
        // The mode type is set before the egg and dinosaur are constructed, so both are built
        // under mode_eggs.
        modeScope.mode.modeType = mode_eggs;
        raptle = new OMO_Raptle(&spr_raptle);
        objectsplayer.add(raptle);
        egg = new CO_Egg(&spr_egg);
        objectsplayer.add(egg);
    }
    // Both pointers refer to objects added to objectsplayer in SetUp and are used directly by the
    // tests.
    OMO_Raptle *raptle = nullptr;
    CO_Egg *egg = nullptr;
};

// Ten deliveries in a row. Each one scores exactly one point, so after round r the total is r + 1.
// The egg is freed and its credit cleared, the dinosaur moves, and the egg lands at least 250
// pixels from it. After game over a delivery still moves both objects but adds nothing.
TEST_F(EggTest, CarryingTheEggIntoTheDinosaurScoresAndPlacesBothAnew)
{
    objtest::Players players(2);
    TeamScores scores(2);
    players[1].teamScore = &scores.scores[1];
    for (int round = 0; round < 10; round++) {
        ASSERT_TRUE(Take(players[1], *egg));
        // The update after the pickup is what makes the carrier the egg's lastCarrier, which the
        // next expectation reads.
        egg->update();
        EXPECT_EQ(egg->lastCarrier, &players[1]);
        const int16_t rx = raptle->posX, ry = raptle->posY;
        // Delivering through the carrier makes collide return false.
        EXPECT_FALSE(raptle->collide(&players[1]));
        EXPECT_EQ(scores.points(1), round + 1);
        EXPECT_EQ(egg->owner, nullptr);
        EXPECT_EQ(players[1].carriedItem, nullptr);
        EXPECT_EQ(egg->lastCarrier, nullptr);
        EXPECT_TRUE(raptle->posX != rx || raptle->posY != ry);
        EXPECT_GE(Distance(*egg, *raptle), 250.0f) << "round " << round;
    }

    // Decided: deliveries still move both but score nothing.
    modeScope.mode.gameOver = true;
    ASSERT_TRUE(Take(players[1], *egg));
    const int16_t rx = raptle->posX, ry = raptle->posY;
    raptle->collide(&players[1]);
    EXPECT_EQ(scores.points(1), 10);
    EXPECT_TRUE(raptle->posX != rx || raptle->posY != ry);
    EXPECT_EQ(egg->owner, nullptr);
}

// The thrown egg's credit is a countdown. Kick sets carrierMemoryTimer to CARRIER_MEMORY_FRAMES,
// and each update lowers it by one. After N - 1 updates the timer reads 1 and the credit is still
// there; the Nth update brings it to 0 and clears lastCarrier in that same update.
TEST_F(EggTest, AThrownEggsCreditEndsInTheUpdateTheTimerReachesZero)
{
    objtest::Players players(1);
    TeamScores scores(1);
    players[0].teamScore = &scores.scores[0];
    ASSERT_TRUE(Take(players[0], *egg));
    egg->update();
    egg->Kick(false);
    EXPECT_EQ(egg->owner, nullptr);
    EXPECT_EQ(egg->carrierMemoryTimer, CARRIER_MEMORY_FRAMES);
    for (int frame = 0; frame < CARRIER_MEMORY_FRAMES - 1; frame++)
        egg->update();
    EXPECT_EQ(egg->lastCarrier, &players[0]);
    EXPECT_EQ(egg->carrierMemoryTimer, 1);
    egg->update();
    EXPECT_EQ(egg->lastCarrier, nullptr);

    // Without a credit the egg lies on the dinosaur for nothing.
    const int16_t rx = raptle->posX;
    // An egg touching the dinosaur with no lastCarrier neither scores nor moves the dinosaur.
    raptle->collide(egg);
    EXPECT_EQ(scores.points(0), 0);
    EXPECT_EQ(raptle->posX, rx);

    // With the credit put back by hand, the same touch scores for the credited player's team.
    egg->lastCarrier = &players[0];
    raptle->collide(egg);
    EXPECT_EQ(scores.points(0), 1);
}

// While one player holds the egg, a second player's pickup is refused. Once the egg is dropped
// with no credit, relocateTimer counts up once per update to 1500. The next update resets it to 0,
// which is when the egg is moved.
TEST_F(EggTest, AHeldEggStaysWithItsCarrierAndALooseOneMovesAfter1500Frames)
{
    objtest::Players players(2);
    ASSERT_TRUE(Take(players[0], *egg));
    EXPECT_FALSE(Take(players[1], *egg));
    egg->Drop();
    egg->lastCarrier = nullptr;
    for (int frame = 0; frame < 1500; frame++)
        egg->update();
    EXPECT_EQ(egg->relocateTimer, 1500);
    egg->update();
    EXPECT_EQ(egg->relocateTimer, 0);
}

// Sixty seeds probe placeRaptle against a floor that is a hazard in columns 0 to 9 and solid from
// column 10 on, with no-spawn cells in columns 14 to 17. c0 is the column of the left edge and c1
// the column of the pixel just past the right edge. For example, posX 576 gives c0 18, which is
// clear of the no-spawn block. The bottom edge must land exactly on the top of the floor row, so
// it is a multiple of 32 and equals (MAPHEIGHT - 1) * 32.
TEST_F(EggTest, TheDinosaurNeverStandsOverDeathOrNoSpawnCells)
{
    // Floor of lava on the left half, solid on the right; no-spawn cells on
    // the right middle.
    for (int c = 0; c < MAPWIDTH; c++)
        g_map.tileTypeGrid[c][MAPHEIGHT - 1] = c < 10 ? tile_hazard : tile_solid;
    for (int c = 14; c < 18; c++)
        for (int r = 0; r < MAPHEIGHT; r++)
            g_map.noSpawnGrid[spawnarea_object][c][r] = true;
    for (uint32_t seed = 1; seed <= 60; seed++) {
        SeedGameRandom(seed);
        raptle->placeRaptle();
        const int c0 = raptle->posX / 32, c1 = (raptle->posX + raptle->frameWidth) / 32;
        ASSERT_GE(c1, 10) << "seed " << seed;  // some floor under it, not only lava
        EXPECT_TRUE(c1 < 14 || c0 >= 18) << "seed " << seed;
        EXPECT_EQ((raptle->posY + raptle->frameHeight) % 32, 0);
        EXPECT_EQ((raptle->posY + raptle->frameHeight) / 32, MAPHEIGHT - 1);
    }
    // The no-spawn cells are cleared first so the fallback check below depends only on the missing
    // floor.
    for (int c = 14; c < 18; c++)
        for (int r = 0; r < MAPHEIGHT; r++)
            g_map.noSpawnGrid[spawnarea_object][c][r] = false;

    for (int c = 0; c < MAPWIDTH; c++)
        g_map.tileTypeGrid[c][MAPHEIGHT - 1] = tile_passable;
    // With no solid floor anywhere, placeRaptle falls back to the fixed spot (320, 240).
    raptle->placeRaptle();
    EXPECT_EQ(raptle->posX, 320);
    EXPECT_EQ(raptle->posY, 240);
}

// CleanDeadPlayers must clear the egg's lastCarrier when it points at a removed player. Afterwards
// the egg lying on the dinosaur for five frames scores nothing, and the dinosaur stays put.
TEST_F(EggTest, AThrowerRemovedAndDeletedIsNeverCreditedLater)
{
    objtest::Players players(3);
    TeamScores scores(3);  // the last team standing wins
    ASSERT_TRUE(Take(players[0], *egg));
    egg->update();
    egg->Kick(false);
    ASSERT_EQ(egg->lastCarrier, &players[0]);
    // player_removed is the state CleanDeadPlayers acts on.
    players[0].state = player_removed;
    CleanDeadPlayers();
    EXPECT_EQ(egg->lastCarrier, nullptr);

    // The egg lying on the dinosaur afterwards scores for nobody and stays.
    const int16_t rx = raptle->posX, ry = raptle->posY;
    for (int frame = 0; frame < 5; frame++) {
        egg->update();
        raptle->collide(egg);
    }
    EXPECT_EQ(raptle->posX, rx);
    EXPECT_EQ(raptle->posY, ry);
}

// The dinosaur has its own relocation countdown: 2000 updates bring relocateTimer to 2000, and the
// next update resets it to 0.
TEST_F(EggTest, TheDinosaurMovesAfter2000Frames)
{
    for (int frame = 0; frame < 2000; frame++)
        raptle->update();
    EXPECT_EQ(raptle->relocateTimer, 2000);
    raptle->update();
    EXPECT_EQ(raptle->relocateTimer, 0);
}

TEST_F(EggTest, ACrushedEggIsPlacedAnew)
{
    // A map hazard does not kill the egg. It is placed again, keeping the same 250-pixel distance
    // from the dinosaur as after a delivery.
    egg->KillObjectMapHazard();
    EXPECT_FALSE(egg->dead);
    EXPECT_GE(Distance(*egg, *raptle), 250.0f);
}

// ---- the star ----

class StarTest : public CarriedModeTest
{
  protected:
    void SetUp() override
    {
        CarriedModeTest::SetUp();
        modeScope.mode.modeType = mode_star;
        // The holder is cleared so each star test starts with nobody holding the star.
        modeScope.mode.starHolder = nullptr;
        star = new CO_Star(&spr_star);
        objectsplayer.add(star);
    }
    CO_Star *star = nullptr;
};

// A shielded or invincible player can carry the star but does not become its holder. A plain touch
// without Turbo makes the player the holder without carrying the star.
TEST_F(StarTest, TouchingMakesTheHolderUnlessProtected)
{
    objtest::Players players(3);
    players[1].shield = true;
    players[2].invincible = true;
    for (int i = 1; i < 3; i++) {
        EXPECT_TRUE(Take(players[i], *star)) << i;
        EXPECT_EQ(modeScope.mode.starHolder, nullptr) << i;
        // Dropping frees the star so the next player in the loop can take it.
        star->Drop();
    }
    star->collide(&players[0]);  // no Turbo: holder, but not carrying
    EXPECT_EQ(modeScope.mode.starHolder, &players[0]);
    EXPECT_EQ(star->owner, nullptr);
}

// When another player touches the holder who carries the star, that player becomes holder. The
// star is freed and flies up at velY -6, since y grows downward. The old holder gets
// starPickupDelay and a shield lasting STAR_LOSS_SHIELD frames, and that delay makes his immediate
// retake fail.
TEST_F(StarTest, TheHoldersStarIsKnockedOut)
{
    objtest::Players players(2);
    modeScope.mode.starHolder = &players[0];
    ASSERT_TRUE(Take(players[0], *star));
    star->update();
    star->collide(&players[1]);
    EXPECT_EQ(modeScope.mode.starHolder, &players[1]);
    EXPECT_EQ(star->owner, nullptr);
    EXPECT_EQ(players[0].carriedItem, nullptr);
    EXPECT_EQ(players[0].starPickupDelay, STAR_PICKUP_DELAY);
    EXPECT_TRUE(players[0].shield);
    EXPECT_EQ(players[0].shieldTimer, STAR_LOSS_SHIELD);
    EXPECT_FLOAT_EQ(star->velY, -6.0f);
    // The old holder cannot take it back at once.
    EXPECT_FALSE(Take(players[0], *star));
}

// An idle star's relocateTimer reaches 300 after 300 updates. On the 301st update the timer resets
// and the star jumps to 5 pixels left of and above the holder, taking on his velX. After game over
// a touch no longer changes the holder.
TEST_F(StarTest, AnIdleStarJumpsToTheHolderAndNothingChangesAfterGameOver)
{
    objtest::Players players(2);
    modeScope.mode.starHolder = &players[1];
    players[1].velX = 1.5f;
    for (int frame = 0; frame < 300; frame++)
        star->update();
    EXPECT_EQ(star->relocateTimer, 300);
    star->update();
    EXPECT_EQ(star->relocateTimer, 0);
    EXPECT_FLOAT_EQ(star->exactX, players[1].exactX - 5.0f);
    EXPECT_FLOAT_EQ(star->exactY, players[1].exactY - 5.0f);
    EXPECT_FLOAT_EQ(star->velX, 1.5f);

    modeScope.mode.gameOver = true;
    star->collide(&players[0]);
    EXPECT_EQ(modeScope.mode.starHolder, &players[1]);
}

TEST_F(StarTest, ACrushedStarJumpsToTheHolder)
{
    objtest::Players players(1);
    modeScope.mode.starHolder = &players[0];
    // Like the egg, a crushed star is not killed; it goes to the same spot beside the holder.
    star->KillObjectMapHazard();
    EXPECT_FALSE(star->dead);
    EXPECT_FLOAT_EQ(star->exactX, players[0].exactX - 5.0f);
}

// ---- flags and bases ----

class FlagTest : public CarriedModeTest
{
  protected:
    void SetUp() override
    {
        CarriedModeTest::SetUp();
        modeScope.mode.modeType = mode_capturetheflag;
        // The options are reset to their defaults, so each test turns on only the option it
        // checks.
        game_values.modeOptions.captureTheFlag = CaptureTheFlagModeOptions{};
        for (int16_t t = 0; t < 2; t++) {
            bases[t] = new OMO_FlagBase(&spr_flagbases, t, t);
            objectcollisionitems.add(bases[t]);
            // Each flag is built with its base. The first test expects the base's homeFlag to
            // point back at it from the start.
            flags[t] = new CO_Flag(&spr_flags, bases[t], t, t);
            objectsplayer.add(flags[t]);
        }
    }
    OMO_FlagBase *bases[2] = {};
    CO_Flag *flags[2] = {};
};

// A capture works only at the carrier's own base. Taking the flag clears its base's homeFlag, and
// the first update clears atBase. Touching the enemy base does nothing, while the own base scores
// a point, frees the carrier, and puts the flag back at its base with homeFlag restored.
TEST_F(FlagTest, CapturingAtTheOwnBaseScoresAndSendsTheFlagHome)
{
    objtest::Players players(2);
    TeamScores scores(2);
    players[0].teamScore = &scores.scores[0];
    EXPECT_TRUE(flags[1]->atBase);
    EXPECT_EQ(bases[1]->homeFlag, flags[1]);
    ASSERT_TRUE(Take(players[0], *flags[1]));
    EXPECT_EQ(bases[1]->homeFlag, nullptr);
    flags[1]->update();
    EXPECT_FALSE(flags[1]->atBase);

    bases[1]->collide(&players[0]);  // the enemy base: nothing
    EXPECT_EQ(flags[1]->owner, &players[0]);
    bases[0]->collide(&players[0]);
    EXPECT_EQ(scores.points(0), 1);
    EXPECT_TRUE(flags[1]->atBase);
    EXPECT_EQ(flags[1]->owner, nullptr);
    EXPECT_EQ(players[0].carriedItem, nullptr);
    EXPECT_EQ(bases[1]->homeFlag, flags[1]);
    EXPECT_EQ(flags[1]->posX, bases[1]->posX);
}

// With homeScore on, player 0 cannot score at base 0 while his own team's flag is out with player
// 1, and he keeps the enemy flag.
TEST_F(FlagTest, NeedHomeWaitsForTheOwnFlag)
{
    objtest::Players players(2);
    TeamScores scores(2);
    players[0].teamScore = &scores.scores[0];
    game_values.modeOptions.captureTheFlag.homeScore = 1;
    ASSERT_TRUE(Take(players[1], *flags[0]));
    ASSERT_TRUE(Take(players[0], *flags[1]));
    bases[0]->collide(&players[0]);
    EXPECT_EQ(scores.points(0), 0);
    EXPECT_EQ(flags[1]->owner, &players[0]);
}

TEST_F(FlagTest, TouchReturnAndCarryingTheOwnFlagHome)
{
    objtest::Players players(2);
    TeamScores scores(2);
    players[0].teamScore = &scores.scores[0];
    // Dropped away from its base.
    ASSERT_TRUE(Take(players[1], *flags[0]));
    flags[0]->update();
    // Drop after the update leaves the flag on the ground away from its base.
    flags[0]->Drop();
    EXPECT_FALSE(flags[0]->atBase);

    // At home, its own team leaves it untouched.
    EXPECT_FALSE(Take(players[1], *flags[1]));

    // Without touch return the own team carries it home: no score.
    ASSERT_TRUE(Take(players[0], *flags[0]));
    // Bringing the own flag home returns it without a point.
    bases[0]->collide(&players[0]);
    EXPECT_TRUE(flags[0]->atBase);
    EXPECT_EQ(scores.points(0), 0);

    // With touch return a touch sends it home.
    ASSERT_TRUE(Take(players[1], *flags[0]));
    flags[0]->update();
    flags[0]->Drop();
    // With touchReturn on, the own team's touch sends the flag straight home, so the pickup is
    // refused.
    game_values.modeOptions.captureTheFlag.touchReturn = 1;
    EXPECT_FALSE(Take(players[0], *flags[0]));
    EXPECT_TRUE(flags[0]->atBase);
}

// With autoReturn 100, the thrown flag keeps its credit for 63 updates: after 62 its timer reads 0
// but lastCarrier is still set, and update 63 clears it. Updates 64 to 100 still leave it loose,
// and update 101 sends it home.
TEST_F(FlagTest, AutoReturnAfterNPlusOneLooseFramesAndThrownCredit)
{
    objtest::Players players(2);
    TeamScores scores(2);
    players[0].teamScore = &scores.scores[0];
    game_values.modeOptions.captureTheFlag.autoReturn = 100;
    ASSERT_TRUE(Take(players[0], *flags[1]));
    flags[1]->update();
    flags[1]->Kick(false);
    for (int frame = 0; frame < 62; frame++)
        flags[1]->update();
    EXPECT_EQ(flags[1]->lastCarrier, &players[0]);  // the flag's credit lasts one update longer
    EXPECT_EQ(flags[1]->carrierMemoryTimer, 0);
    flags[1]->update();
    EXPECT_EQ(flags[1]->lastCarrier, nullptr);
    for (int frame = 63; frame < 100; frame++)
        flags[1]->update();
    EXPECT_FALSE(flags[1]->atBase);
    flags[1]->update();
    EXPECT_TRUE(flags[1]->atBase);

    // A thrown flag with its credit scores at the thrower's base.
    ASSERT_TRUE(Take(players[0], *flags[1]));
    flags[1]->update();
    flags[1]->Kick(false);
    // A base touched by a thrown flag that still carries credit scores for the thrower's team and
    // returns the flag.
    bases[0]->collide(flags[1]);
    EXPECT_EQ(scores.points(0), 1);
    EXPECT_TRUE(flags[1]->atBase);
}

// With pointMove on, each capture moves base 0 more than 200 pixels from base 1. Its home flag
// takes the base's posX on its next update.
TEST_F(FlagTest, PointMoveJumpsTheScoringBaseAway)
{
    objtest::Players players(2);
    TeamScores scores(2);
    players[0].teamScore = &scores.scores[0];
    game_values.modeOptions.captureTheFlag.pointMove = 1;
    for (int round = 0; round < 5; round++) {
        ASSERT_TRUE(Take(players[0], *flags[1]));
        bases[0]->collide(&players[0]);
        EXPECT_GT(Distance(*bases[0], *bases[1]), 200.0f) << round;
        flags[0]->update();  // the home flag follows its base
        EXPECT_EQ(flags[0]->posX, bases[0]->posX);
    }
}

// A baseSpeed of 8 gives the base a speed of 2.0. Over 3000 updates the base keeps its 32-pixel
// box within x 0..607 and y 0..447.
TEST_F(FlagTest, BasesWanderAndBounceWithTheirFlags)
{
    game_values.modeOptions.captureTheFlag.baseSpeed = 8;
    OMO_FlagBase base(&spr_flagbases, 0, 0);
    EXPECT_FLOAT_EQ(base.speed, 2.0f);
    for (int frame = 0; frame < 3000; frame++) {
        base.update();
        ASSERT_GE(base.posX, 0);
        ASSERT_LE(base.posX, 639 - 32);
        ASSERT_GE(base.posY, 0);
        ASSERT_LE(base.posY, 479 - 32);
    }
}

// The bot helpers read a flag's or base's team and give -1 for the star. BotFlagAtBase is true
// only for a flag at home, and false for bases, the star and a carried flag.
TEST_F(FlagTest, BotsReadTheTeamsAndWhetherAFlagIsHome)
{
    objtest::Players players(1);
    for (int16_t t = 0; t < 2; t++) {
        EXPECT_EQ(BotObjectTeam(*flags[t]), t);
        EXPECT_EQ(BotObjectTeam(*bases[t]), t);
        EXPECT_TRUE(BotFlagAtBase(*flags[t]));
        EXPECT_FALSE(BotFlagAtBase(*bases[t]));
    }
    ASSERT_TRUE(Take(players[0], *flags[1]));
    flags[1]->update();
    EXPECT_FALSE(BotFlagAtBase(*flags[1]));
    CO_Star star(&spr_star);
    EXPECT_EQ(BotObjectTeam(star), -1);
    EXPECT_FALSE(BotFlagAtBase(star));
}

TEST_F(FlagTest, ACarrierWhoLeavesTheMatchLeavesNoCredit)
{
    objtest::Players players(2);
    ASSERT_TRUE(Take(players[0], *flags[1]));
    flags[1]->update();
    CPlayer *leaving = list_players[0];
    // Forgetting the carrier clears both owner and lastCarrier on the flag he held. Afterwards a
    // base touching the flag does not return it.
    ForgetPlayer(leaving);
    EXPECT_EQ(flags[1]->owner, nullptr);
    EXPECT_EQ(flags[1]->lastCarrier, nullptr);
    // The thrown-credit path must not reach him either.
    bases[0]->collide(flags[1]);
    EXPECT_FALSE(flags[1]->atBase);
}

TEST_F(FlagTest, CarriersRemovedFromTheMatchAndDeletedAreNeverCreditedLater)
{
    objtest::Players players(3);
    TeamScores scores(3);  // the last team standing wins
    // Player 0 has just thrown team 1's flag; player 1 carries team 0's flag.
    ASSERT_TRUE(Take(players[0], *flags[1]));
    flags[1]->update();
    flags[1]->Kick(false);
    ASSERT_EQ(flags[1]->lastCarrier, &players[0]);
    ASSERT_TRUE(Take(players[1], *flags[0]));
    flags[0]->update();

    players[0].state = player_removed;
    players[1].state = player_removed;
    // Two calls are needed because only one removed player is cleaned per call.
    CleanDeadPlayers();  // one a frame: the player moved up waits a frame
    CleanDeadPlayers();
    ASSERT_EQ(list_players_cnt, 1);

    // The frames after touch no freed player (the sanitizer would report it).
    for (int frame = 0; frame < 70; frame++) {
        for (int16_t t = 0; t < 2; t++) {
            flags[t]->update();
            EXPECT_EQ(flags[t]->lastCarrier, nullptr);
            EXPECT_EQ(flags[t]->owner, nullptr);
            bases[0]->collide(flags[t]);
            bases[1]->collide(flags[t]);
        }
    }
    // Nobody brought them anywhere: both still lie where they fell.
    EXPECT_FALSE(flags[0]->atBase);
    EXPECT_FALSE(flags[1]->atBase);
}

}  // namespace
