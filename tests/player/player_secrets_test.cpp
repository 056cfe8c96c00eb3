// The hidden inputs: the matching rule, which inputs count when, what a
// completed input does, the hold counters, and nothing with "Secrets" off.

#include <vector>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "engine/input.h"
#include "match/gamemode.h"
#include "objects/blocks/itemblocks.h"
#include "objects/blocks/liftswitchblocks.h"
#include "objects/carried/carried_testkit.h"
#include "objects/carried/spring.h"
#include "objects/objects_testkit.h"
#include "objects/player_testkit.h"
#include "player/player.h"
#include "player/player_secrets.h"

namespace {

// Short names for the six secret keys, so the tests below can write a mask such as R | U; the same
// tests also spell masks as plain numbers in frame's bit layout.
constexpr uint8_t J = secretkey_jump, D = secretkey_down, L = secretkey_left, R = secretkey_right,
                  T = secretkey_turbo, U = secretkey_useitem;

class SecretsTest : public objtest::ObjectsTest
{
  protected:
    // Every flag cleared here is global game state that a finished input sets. Clearing them keeps
    // one test's outcome out of the next. A bossPeekerType of -1 shows no peeker, so no boss part
    // counts. Classic mode keeps the red carapon input from working until a test switches to
    // stomp.
    void SetUp() override
    {
        ObjectsTest::SetUp();
        game_values.secretsEnabled = true;
        game_values.bossPeekerType = -1;
        game_values.secretRedShellEnemies = false;
        game_values.secretRedThrowBlocks = false;
        game_values.secretViewBlocks = false;
        game_values.shakeFrames = 0;
        g_rakkunFlag = 0;
        modeScope.mode.modeType = mode_classic;
    }
    // Puts the shared globals back with secrets off, so suites that run later see the game's
    // normal state.
    void TearDown() override
    {
        game_values.secretsEnabled = false;
        game_values.secretRedShellEnemies = false;
        game_values.secretRedThrowBlocks = false;
        game_values.secretViewBlocks = false;
        game_values.shakeFrames = 0;
        g_rakkunFlag = 0;
        ObjectsTest::TearDown();
    }

    // One frame: the keys of `held` are down, those of `pressed` new.
    void frame(CPlayer &p, uint8_t pressed, uint8_t held = 0)
    {
        COutputControl &keys = *p.playerKeys;
        // Bit i of a mask stands for order[i]: 1 jump, 2 down, 4 left, 8 right, 16 turbo, 32 use
        // item. So 8 | 1 means right and jump together.
        const int16_t order[] = {gamekey_jump, gamekey_down, gamekey_left, gamekey_right, gamekey_turbo,
                                 gamekey_useitem};
        for (int i = 0; i < 6; i++) {
            const uint8_t bit = static_cast<uint8_t>(1u << i);
            keys.keys[order[i]].pressed = (pressed & bit) != 0;
            // A newly pressed key is also down, so `down` takes the union of both masks. held = R
            // with pressed = J gives right and jump down, with only jump new.
            keys.keys[order[i]].down = ((pressed | held) & bit) != 0;
        }
        // Calls the secret update directly instead of move(), so nothing else the player does in a
        // frame can touch the counters.
        p.updateSecretInputs();
    }
    // Each mask is followed by an empty frame. This checks that empty frames neither advance nor
    // reset the progress.
    void presses(CPlayer &p, const std::vector<uint8_t> &masks)
    {
        for (uint8_t m : masks) {
            frame(p, m);
            frame(p, 0);  // a quiet frame between presses changes nothing
        }
    }

    // Holds the game mode whose modeType the tests switch, for example to stomp for the red
    // carapon input.
    objtest::ModeScope modeScope;
};

// Walks the whole player-object container and counts moving objects of one kind. It casts to
// IO_MovingObject only after the object_moving check.
int CountOfKind(MovingObjectType kind)
{
    int count = 0;
    for (int16_t i = 0; i < objectsplayer.objectCount; i++) {
        CObject *object = objectsplayer.objects[i];
        if (object->getObjectType() == object_moving &&
            static_cast<IO_MovingObject *>(object)->movingObjectType == kind)
            count++;
    }
    return count;
}

TEST(SecretCodeMatching, SharedBitAdvancesForeignBitsResetEmptyFramesWait)
{
    // The code is left, right, jump. A mask advances when it shares a bit with the current step,
    // even with extra keys, as in L | T at step 0. A non-empty mask with no shared bit drops the
    // progress to 0, as R does at step 0. An empty mask leaves it where it was. At step 2, J | D
    // completes the code and gives 3 and true.
    const uint8_t code[] = {L, R, J};
    struct Case {
        int16_t progress;
        uint8_t mask;
        int16_t after;
        bool done;
    } cases[] = {
        {0, L, 1, false},     {0, L | T, 1, false}, {0, R, 0, false},  {1, L, 0, false},
        {1, 0, 1, false},     {2, J | D, 3, true},  {2, U | T, 0, false}, {2, 0, 2, false},
    };
    for (const Case &c : cases) {
        int16_t progress = c.progress;
        // The return value is true only on the frame that completes the code.
        EXPECT_EQ(AdvanceSecretCode(code, 3, progress, c.mask), c.done) << c.progress << " " << int(c.mask);
        EXPECT_EQ(progress, c.after) << c.progress << " " << int(c.mask);
    }
}

TEST(SecretCodeMatching, HeldCodesNeedTheExactMaskAndMayStayOnAStep)
{
    // Held codes compare whole masks. An exact match with the current step advances. A mask equal
    // to the step before keeps the progress, so R at 1 stays 1 and J at 2 stays 2. Anything else
    // resets: J | L at 1 and R at 3 both give 0.
    const uint8_t code[] = {R, J, T, R | U};
    struct Case {
        int16_t progress;
        uint8_t held;
        int16_t after;
    } cases[] = {{0, R, 1}, {1, R, 1}, {1, J, 2}, {1, J | L, 0}, {0, 0, 0}, {2, J, 2}, {3, R | U, 4}, {3, R, 0}};
    for (const Case &c : cases) {
        int16_t progress = c.progress;
        AdvanceHeldCode(code, 4, progress, c.held);
        EXPECT_EQ(progress, c.after) << c.progress << " " << int(c.held);
    }
}

TEST_F(SecretsTest, QuillanSpringAndSpikeWorkOncePerPlayer)
{
    objtest::Players players(2);
    // Eleven presses in frame's bit layout, starting with right, down, turbo, jump.
    const std::vector<uint8_t> quillan = {8, 2, 16, 1, 4, 32, 2, 8, 1, 16, 4};
    presses(players[0], quillan);
    // The first completion makes g_rakkunFlag 1. The progress then stays at the full length, so
    // the same player typing again leaves the flag at 1.
    EXPECT_EQ(g_rakkunFlag, 1);
    EXPECT_EQ(players[0].quillanCodeProgress, QUILLAN_CODE_LENGTH);
    presses(players[0], quillan);
    EXPECT_EQ(g_rakkunFlag, 1);
    // A second player's own completion raises the flag to 2.
    presses(players[1], quillan);
    EXPECT_EQ(g_rakkunFlag, 2);

    objtest::MakeCarriedSheets();
    const std::vector<uint8_t> spring = {8, 4, 32, 16, 4, 8, 1, 32, 2};
    const std::vector<uint8_t> spike = {1, 8, 32, 2, 16, 4};
    presses(players[0], spring);
    EXPECT_EQ(players[0].secretSpringCodeProgress, SECRET_SPRING_CODE_LENGTH);
    EXPECT_EQ(CountOfKind(movingobject_spring), 1);
    presses(players[0], spike);
    EXPECT_EQ(players[0].secretSpikeCodeProgress, SECRET_SPIKE_CODE_LENGTH);
    EXPECT_EQ(CountOfKind(movingobject_spike), 1);
    // Left presses after a finished code do not reset it; the progress stays at the full length.
    presses(players[0], {4, 4, 4});
    EXPECT_EQ(players[0].secretSpikeCodeProgress, SECRET_SPIKE_CODE_LENGTH);
    // Once per player: typed again, nothing more comes out.
    presses(players[0], spring);
    presses(players[0], spike);
    EXPECT_EQ(CountOfKind(movingobject_spring), 1);
    EXPECT_EQ(CountOfKind(movingobject_spike), 1);
    // Another player has his own spring and spike.
    presses(players[1], spring);
    presses(players[1], spike);
    EXPECT_EQ(CountOfKind(movingobject_spring), 2);
    EXPECT_EQ(CountOfKind(movingobject_spike), 2);
}

TEST_F(SecretsTest, SpringInputWithAFullContainerOnlySounds)
{
    objtest::Players players(1);
    objtest::MakeCarriedSheets();
    // Fills the player-object container to MAX_OBJECTS, asserting that each add succeeds, so the
    // spring spawn has no room.
    while (objectsplayer.objectCount < MAX_OBJECTS)
        ASSERT_TRUE(objectsplayer.add(new CO_Spring(&spr_spring)));
    // The code still completes, but the container does not grow past MAX_OBJECTS.
    presses(players[0], {8, 4, 32, 16, 4, 8, 1, 32, 2});
    EXPECT_EQ(players[0].secretSpringCodeProgress, SECRET_SPRING_CODE_LENGTH);
    EXPECT_EQ(objectsplayer.objectCount, MAX_OBJECTS);
}

TEST_F(SecretsTest, MapInputsWorkOncePerMatchAndRedCaraponOnlyInStomp)
{
    objtest::Players players(2);
    const std::vector<uint8_t> carapon = {16, 4, 1, 32, 8, 4, 16};
    // In classic mode the carapon presses are not counted at all, so the progress stays 0 and not
    // just the flag.
    presses(players[0], carapon);
    EXPECT_FALSE(game_values.secretRedShellEnemies);
    EXPECT_EQ(players[0].redCaraponCodeProgress, 0);

    modeScope.mode.modeType = mode_stomp;
    presses(players[0], carapon);
    EXPECT_TRUE(game_values.secretRedShellEnemies);
    // Done for the match: the other player's input no longer counts.
    frame(players[1], 16);
    EXPECT_EQ(players[1].redCaraponCodeProgress, 0);

    // (The first press only ends the half-typed input above.)
    B_ThrowBlock *throwBlocks[2] = {new B_ThrowBlock(&spr_throwblock, 64, 320, 4, 10),
                                    new B_ThrowBlock(&spr_throwblock, 96, 320, 4, 10)};
    B_PowerupBlock *itemBlock = new B_PowerupBlock(&spr_powerupblock, 128, 320, 4, 10);
    // Two throw blocks with an item block between them, to show the input recolors only throw
    // blocks.
    for (IO_Block *block : {static_cast<IO_Block *>(throwBlocks[0]), static_cast<IO_Block *>(itemBlock),
                            static_cast<IO_Block *>(throwBlocks[1])})
        ASSERT_TRUE(objectblocks.add(block));
    presses(players[1], {1, 16, 8, 32, 4, 2, 16, 8, 1});
    EXPECT_TRUE(game_values.secretRedThrowBlocks);
    EXPECT_TRUE(throwBlocks[0]->red);
    EXPECT_TRUE(throwBlocks[1]->red);
    // The item block keeps its type while both throw blocks turn red.
    EXPECT_EQ(itemBlock->getBlockType(), block_powerup);
    // Turbo again: after the throw-block input is done, player 0's press does not start it.
    frame(players[0], 16);
    EXPECT_EQ(players[0].redThrowBlockCodeProgress, 0);
}

TEST_F(SecretsTest, BossPartsCountOnlyWhileTheirPeekerShows)
{
    objtest::Players players(1);
    CPlayer &p = players[0];
    const std::vector<uint8_t> part1 = {2, 8, 8, 4, 32, 1, 16};

    // With bossPeekerType -1 the opening presses of part 1 count for nothing.
    presses(p, {2, 8, 8});
    EXPECT_EQ(p.bossCodeProgress[1], 0);

    game_values.bossPeekerType = 1;
    presses(p, {2, 8, 8});
    EXPECT_EQ(p.bossCodeProgress[1], 3);
    // The peeker type picks which bossCodeProgress entry counts; entry 0 does not move while type
    // 1 shows.
    EXPECT_EQ(p.bossCodeProgress[0], 0);
    // The peeker leaves: the part is lost.
    game_values.bossPeekerType = -1;
    // A frame without a peeker clears the part's progress, even a quiet one.
    frame(p, 0);
    EXPECT_EQ(p.bossCodeProgress[1], 0);

    game_values.bossPeekerType = 1;
    presses(p, {2, 8, 8, 4, 32, 1});
    EXPECT_EQ(p.bossCodeProgress[1], 6);
    // The seventh press, turbo, completes part 1 and sets its progress back to 0.
    frame(p, 16);  // complete: the boss is entered, the progress starts over
    EXPECT_EQ(p.bossCodeProgress[1], 0);

    game_values.bossPeekerType = 2;
    // Part 2 has its own sequence; five steps are held in bossCodeProgress[2], and use item
    // completes it.
    presses(p, {2, 4, 2, 1, 8});
    EXPECT_EQ(p.bossCodeProgress[2], 5);
    frame(p, 32);
    EXPECT_EQ(p.bossCodeProgress[2], 0);
    game_values.bossPeekerType = -1;
}

TEST_F(SecretsTest, WeaponInputsArmOnlyWithTheirWeapon)
{
    objtest::Players players(1);
    CPlayer &p = players[0];
    // Without the hammer the super hammer input does not arm.
    presses(p, {1, 2, 32, 4});
    EXPECT_FALSE(p.superHammerLeft);

    p.weapon = weapon_hammer;
    presses(p, {1, 2, 32, 4});
    EXPECT_TRUE(p.superHammerLeft);
    presses(p, {2, 1, 32, 8});
    EXPECT_TRUE(p.superHammerRight);
    p.weapon = weapon_fire;
    // Changing to fire clears both hammer sides on the next frame, even a quiet one.
    frame(p, 0);
    EXPECT_FALSE(p.superHammerLeft);
    EXPECT_FALSE(p.superHammerRight);

    p.weapon = weapon_sledgehammer;
    presses(p, {4, 8, 32});
    EXPECT_TRUE(p.superSledgeHammer);

    // superFusekin counts only while walkingBomb is set, and clearing walkingBomb clears it on the
    // next frame.
    p.walkingBomb = true;
    presses(p, {16, 1, 32, 2, 8, 4, 1});
    EXPECT_TRUE(p.superFusekin);
    p.walkingBomb = false;
    frame(p, 0);
    EXPECT_FALSE(p.superFusekin);

    // The homing input needs a blastbolt in store slot 0. It then stays on while itemInUse is
    // still blastbolt, and ends on the first frame with neither.
    game_values.storedPowerup[0] = powerup_blastbolt;
    presses(p, {2, 8, 1, 16});
    EXPECT_TRUE(p.homingBlastbolts);
    game_values.storedPowerup[0] = -1;
    p.itemInUse = powerup_blastbolt;
    frame(p, 0);
    EXPECT_TRUE(p.homingBlastbolts);  // the bolts are still on their way
    p.itemInUse = -1;
    frame(p, 0);
    EXPECT_FALSE(p.homingBlastbolts);
}

TEST_F(SecretsTest, BigFireballNeedsTheHeldMasksInOrder)
{
    objtest::Players players(1);
    CPlayer &p = players[0];
    p.weapon = weapon_fire;
    // Held frames, not presses: right, then jump, then turbo, then right with use item.
    frame(p, 0, R);
    frame(p, 0, R);  // still on the first step
    frame(p, 0, J);
    frame(p, 0, T);
    EXPECT_FALSE(p.zenkoFireballLeft);
    // The exact R | U mask finishes the code, sets the left fireball and puts the progress back to
    // 0.
    frame(p, 0, R | U);
    EXPECT_TRUE(p.zenkoFireballLeft);
    EXPECT_EQ(p.zenkoFireballCodeProgressLeft, 0);

    p.weapon = weapon_hammer;
    // Without the fire weapon the armed fireball is cleared on the next frame.
    frame(p, 0);
    EXPECT_FALSE(p.zenkoFireballLeft);
}

TEST_F(SecretsTest, BoomerangInputsNeedSixtyFramesOfHoldAndKeepFifteenOfGrace)
{
    objtest::Players players(1);
    CPlayer &p = players[0];
    p.weapon = weapon_boomerang;
    for (int i = 0; i < 58; i++)
        frame(p, 0, L);
    // This is the 59th frame with left held. The jump press in it does not count, because the hold
    // is one frame short of 60.
    frame(p, J, L);
    EXPECT_EQ(p.superBoomerangCodeProgressRight, 0);  // held 59 frames: too early
    frame(p, 0, L);
    EXPECT_EQ(p.leftHeldFrames, 60);

    // Let go: the charge lasts 15 frames, then ends.
    for (int i = 0; i < 13; i++)
        frame(p, 0);
    // After 60 held frames, 13 quiet frames pass; this jump is the 14th frame after letting go,
    // inside the 15-frame grace.
    frame(p, J);
    EXPECT_EQ(p.superBoomerangCodeProgressRight, 1);
    // The 15th frame completes the input, and the grace counter reads 15 here.
    frame(p, U);
    EXPECT_TRUE(p.superBoomerang);
    EXPECT_EQ(p.leftGraceFrames, 15);
    // The 16th frame ends the charge and clears both the held and the grace counters.
    frame(p, 0);
    EXPECT_EQ(p.leftHeldFrames, 0);
    EXPECT_EQ(p.leftGraceFrames, 0);

    // Too late: the 16th frame after letting go.
    for (int i = 0; i < 60; i++)
        frame(p, 0, L);
    for (int i = 0; i < 15; i++)
        frame(p, 0);
    // Jump on the 16th quiet frame finds no charge left, so the progress stays 0.
    frame(p, J);
    EXPECT_EQ(p.superBoomerangCodeProgressRight, 0);

    p.weapon = weapon_none;
    // With no weapon the right hold is not counted and the super boomerang stays off.
    frame(p, 0, R);
    EXPECT_FALSE(p.superBoomerang);
    EXPECT_EQ(p.rightHeldFrames, 0);
}

TEST_F(SecretsTest, DownHoldCountsWithGraceAfterTwoSeconds)
{
    objtest::Players players(1);
    CPlayer &p = players[0];
    for (int i = 0; i < 50; i++)
        frame(p, 0, D);
    EXPECT_EQ(p.downHeldFrames, 50);
    // A 50-frame hold ends on release with no grace frames.
    frame(p, 0);
    EXPECT_EQ(p.downHeldFrames, 0);  // short holds have no grace

    for (int i = 0; i < 120; i++)
        frame(p, 0, D);
    for (int i = 0; i < 15; i++)
        frame(p, 0);
    // After a 120-frame hold, the held count survives 15 quiet frames, and the grace counter reads
    // 15.
    EXPECT_EQ(p.downHeldFrames, 120);
    EXPECT_EQ(p.downGraceFrames, 15);
    // The 16th quiet frame ends the hold.
    frame(p, 0);
    EXPECT_EQ(p.downHeldFrames, 0);
}

TEST_F(SecretsTest, StarDashAndSuperKickCount)
{
    objtest::Players players(1);
    CPlayer &p = players[0];
    presses(p, {R, R, R});
    // Three right presses, then turbo with right held, does nothing while the player is not
    // invincible.
    frame(p, T, R);
    EXPECT_FALSE(p.dashRight);  // not invincible

    p.invincible = true;
    presses(p, {R, R, R});
    frame(p, T, R);
    EXPECT_TRUE(p.dashRight);
    EXPECT_TRUE(p.dashRight);
    // Keeping right and turbo down holds the dash; adding jump to the held keys ends it.
    frame(p, 0, R | T);
    EXPECT_TRUE(p.dashRight);
    frame(p, 0, R | T | J);
    EXPECT_FALSE(p.dashRight);

    // Two Turbo presses arm the super kick; any other key disarms it.
    p.superKickPressCount = 0;
    presses(p, {T, T});
    EXPECT_EQ(p.superKickPressCount, 2);
    // A jump press drops the turbo count from 2 to 0.
    frame(p, J);
    EXPECT_EQ(p.superKickPressCount, 0);
}

TEST_F(SecretsTest, ExplosiveBoomerangAndItemInputs)
{
    objtest::Players players(1);
    CPlayer &p = players[0];
    game_values.boomerangDetonate[0] = 1;
    // A turbo press with boomerangDetonate[0] at 1 moves it to 2.
    frame(p, T);
    EXPECT_EQ(game_values.boomerangDetonate[0], 2);
    game_values.boomerangDetonate[0] = 0;

    // Typed while the stored POW's ring runs, it lasts into the shake.
    game_values.storedPowerup[0] = powerup_pow;
    p.itemInUse = powerup_pow;
    // Right, left, turbo, typed while a POW is both stored and in use.
    presses(p, {8, 4, 16});
    EXPECT_TRUE(p.superPowActive);
    // Once neither the ring nor a shake runs, it is over.
    p.itemInUse = -1;
    // With itemInUse cleared and shakeFrames at 0, the super POW ends on the next frame.
    frame(p, 0);
    EXPECT_FALSE(p.superPowActive);

    game_values.storedPowerup[0] = powerup_mod;
    p.itemInUse = powerup_mod;
    // The MOD variant follows the same rule, with left, down, turbo.
    presses(p, {4, 2, 16});
    EXPECT_TRUE(p.superModActive);
    game_values.storedPowerup[0] = -1;
}

TEST_F(SecretsTest, RunningSuperPowShakesForSixtyFramesAndSkipsDeadBlocks)
{
    objtest::Players players(1);
    CPlayer &p = players[0];
    for (int i = 0; i < 3; i++)
        objectblocks.add(new B_PowerupBlock(&spr_powerupblock, static_cast<int16_t>(i * 32), 0, 4, 10));
    for (int i = 0; i < 3; i++)
        objectblocks.objects[i]->dead = true;  // gone this frame: never set off
    p.superPowActive = true;
    p.itemInUse = powerup_pow;
    game_values.shakeFrames = 0;
    // While the POW is in use the effect stays on, even with no shake running.
    frame(p, 0);
    EXPECT_TRUE(p.superPowActive);  // the ring still runs

    game_values.shakeFrames = 20;
    // This turbo press starts the 60-frame run and lifts shakeFrames from 20 to 30.
    frame(p, T);
    EXPECT_EQ(game_values.shakeFrames, 30);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(objectblocks.objects[i]->state, 0);
    // 58 more frames make 59, counting the turbo frame, and the effect still runs. The 60th frame
    // ends it and leaves both the shake and the timer at 0.
    for (int i = 1; i < 59; i++)
        frame(p, 0);
    EXPECT_TRUE(p.superPowActive);
    frame(p, 0);
    EXPECT_FALSE(p.superPowActive);
    EXPECT_EQ(game_values.shakeFrames, 0);
    EXPECT_EQ(p.superPowTimer, 0);
}

TEST_F(SecretsTest, ViewBlockInputReplacesItemBlocksInAFullContainer)
{
    objtest::Players players(2);
    for (int i = 0; i < MAX_OBJECTS; i++) {
        // Lays blocks out row by row: block MAPWIDTH + 3 lands at column 3, row 1. The modulo
        // wraps the row when MAX_OBJECTS is more than one grid.
        const int16_t col = static_cast<int16_t>(i % MAPWIDTH), row = static_cast<int16_t>((i / MAPWIDTH) % MAPHEIGHT);
        B_PowerupBlock *b = new B_PowerupBlock(&spr_powerupblock, col * 32, row * 32, 4, 10);
        ASSERT_TRUE(objectblocks.add(b));
        // Only the first grid's worth of blocks is entered in blockGrid.
        if (i < MAPWIDTH * MAPHEIGHT)
            g_map.blockGrid[col][row] = b;
    }
    // A used block, so the test can check that its state and timer carry over to the view block.
    B_PowerupBlock *used = static_cast<B_PowerupBlock *>(g_map.blockGrid[3][2]);
    used->state = 3;
    used->resetTimer = 99;

    presses(players[0], {32, 4, 16, 8, 2, 16, 4});
    EXPECT_TRUE(game_values.secretViewBlocks);
    // The container was already full, yet every grid cell becomes a view block while the count
    // stays MAX_OBJECTS.
    EXPECT_EQ(objectblocks.objectCount, MAX_OBJECTS);
    for (int x = 0; x < MAPWIDTH; x++)
        for (int y = 0; y < MAPHEIGHT; y++)
            ASSERT_EQ(g_map.blockGrid[x][y]->getBlockType(), block_view);
    B_PowerupBlock *view = static_cast<B_PowerupBlock *>(g_map.blockGrid[3][2]);
    EXPECT_EQ(view->state, 3);
    EXPECT_EQ(view->resetTimer, 99);

    // Once per match: the second player's input does nothing more.
    frame(players[1], 32);
    EXPECT_EQ(players[1].viewBlockCodeProgress, 0);
}

TEST_F(SecretsTest, WithSecretsOffNothingRunsInMove)
{
    objtest::Players players(1);
    CPlayer &p = players[0];
    game_values.secretsEnabled = false;
    p.weapon = weapon_boomerang;
    // Holds down and left through the full move() path for 150 frames, long enough for both
    // counters to reach their thresholds if secrets were counted.
    for (int i = 0; i < 150; i++) {
        players.hold(0, gamekey_down);
        players.hold(0, gamekey_left);
        p.move();
    }
    EXPECT_EQ(p.downHeldFrames, 0);
    EXPECT_EQ(p.leftHeldFrames, 0);

    game_values.secretsEnabled = true;
    // The keys are still held, so one move() with secrets on starts the down count at 1.
    p.move();
    EXPECT_EQ(p.downHeldFrames, 1);
}

}  // namespace
