// Shells: how each kind breaks, the toward test across the wrap, stomps,
// pick-up and push, kicks and drops into walls, the slide's lifetime, the
// multi-kill award, and stored shells handed over only once stored.

#include <string>

#include <gtest/gtest.h>

#include "objects/blocks/itemblocks.h"
#include "objects/carried/carried_testkit.h"
#include "objects/carried/shell.h"
#include "objects/carried/throwblock.h"
#include "objects/projectiles/projectiles.h"

namespace {

using objtest::Players;

// Each test starts with the carried sheets made, a shell lifetime of 0, award style 1 and friendly
// fire off. Kills are recorded through the mode that scope installs.
class ShellTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeCarriedSheets();
        // The lifetime test sets its own value of 30 to watch a slide end.
        game_values.shellLifetime = 0;
        game_values.awardStyle = 1;
        game_values.friendlyFire = false;
    }

    // A shell of `kind` in `state` at (x, y), owned by objectsplayer.
    static CO_Shell *Shell(int16_t kind, int16_t state, int16_t x = 300, int16_t y = 200, float velX = 0.0f)
    {
        // Both exactY and posY are overwritten so that the float and integer positions agree at
        // the given y before the first update.
        CO_Shell *shell = CO_Shell::OfKind(kind, x, y);
        shell->state = state;
        shell->exactY = y;
        shell->posY = y;
        shell->velX = velX;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(objectsplayer.add(shell));
        return shell;
    }
    // Puts the shell into the player's hands as a pick-up does.
    static void Give(CPlayer &player, CO_Shell &shell)
    {
        // Without mayPickUp the touch pushes the shell away instead of taking it (see
        // PickUpOrPushAway).
        player.mayPickUp = true;
        objtest::AtSide(player, shell, static_cast<int16_t>(shell.posX - 20));
        shell.collide(&player);
        // A failing ASSERT in this void helper returns only from the helper; the calling test
        // carries on with the shell unheld.
        ASSERT_EQ(player.carriedItem, &shell);
        ASSERT_EQ(shell.state, shell_held);
    }

    objtest::ModeScope scope;
    // Members are built in declaration order, so scope exists before this reference to its mode is
    // bound.
    objtest::RecordingMode &mode = scope.mode;
};

TEST_F(ShellTest, KindFlags)
{
    // Rows are kinds 0..3; columns are moving kill, held kill, projectile and spiked. For example,
    // kind 2 breaks only on projectiles and is spiked, and kind 3 breaks only on a held kill.
    const bool expected[4][4] = {
        {true, true, true, false}, {false, true, true, false}, {false, false, true, true}, {false, true, false, false}};
    for (int16_t k = 0; k < 4; k++) {
        const ShellKindFlags f = ShellFlagsOfKind(k);
        EXPECT_EQ(f.breaksOnMovingKill, expected[k][0]) << k;
        EXPECT_EQ(f.breaksOnHeldKill, expected[k][1]) << k;
        EXPECT_EQ(f.breaksOnProjectile, expected[k][2]) << k;
        EXPECT_EQ(f.spiked, expected[k][3]) << k;
    }
}

TEST_F(ShellTest, SlidingKillBreaksOnlyKindZero)
{
    for (int16_t kind = 0; kind < 4; kind++) {
        objtest::ClearContainers();
        mode.kills.clear();
        Players players(2);
        CO_Shell *shell = Shell(kind, shell_moving, 300, 200, 5.0f);
        // Player 0 is credited as kicker but is never touched. Player 1 stands at x 320, ahead of
        // the shell sliding right from 300.
        shell->kickerID = 0;
        objtest::AtSide(players[1], *shell, 320);
        EXPECT_TRUE(shell->collide(&players[1])) << kind;
        ASSERT_EQ(mode.kills.size(), 1u) << kind;
        EXPECT_EQ(mode.kills[0], (objtest::RecordingMode::Pair{0, 1})) << "credited to the kicker";
        EXPECT_EQ(shell->dead, kind == 0) << kind;
    }
}

// Kinds 0, 1 and 3 have breaksOnHeldKill and always break. Kind 2 lacks it, yet is expected to
// break exactly when the first draw after the seed is a multiple of 5.
TEST_F(ShellTest, HeldKillBreaksAlwaysOrOneTimeInFive)
{
    for (int16_t kind = 0; kind < 4; kind++) {
        int broken = 0;
        const int trials = 60;
        for (int t = 0; t < trials; t++) {
            objtest::ClearContainers();
            Players players(2);
            CO_Shell *shell = Shell(kind, shell_resting);
            Give(players[0], *shell);
            // The seed is drawn once to learn the outcome, then reset to the same value, so the
            // shell's own draw during collide starts from the same sequence.
            SeedGameRandom(static_cast<uint32_t>(100 + t));
            const bool oneInFive = GameRandom() % 5 == 0;
            SeedGameRandom(static_cast<uint32_t>(100 + t));
            objtest::AtSide(players[1], *shell, static_cast<int16_t>(shell->posX + 10));
            EXPECT_TRUE(shell->collide(&players[1]));
            if (kind == 2)
                EXPECT_EQ(shell->dead, oneInFive) << "seed " << 100 + t;
            else
                EXPECT_TRUE(shell->dead) << kind;
            broken += shell->dead;
            if (shell->dead)
                EXPECT_EQ(players[0].carriedItem, nullptr) << "a broken shell leaves no link";
            // Give credits the picker. Player 0's id is 0, as PickUpOrPushAway shows with player 1
            // becoming kickerID 1.
            EXPECT_EQ(shell->kickerID, 0) << "the held kill counts for the carrier";
        }
        // About 12 breaks in 60 are expected at one in five; the bounds 1..29 only check that the
        // chance is neither zero nor even.
        if (kind == 2) {
            EXPECT_GT(broken, 0);
            EXPECT_LT(broken, trials / 2);
        }
    }
}

TEST_F(ShellTest, ProjectilesShellsAndBlocks)
{
    // A fireball is always removed; kinds 0..2 break, 3 does not.
    for (int16_t kind = 0; kind < 4; kind++) {
        objtest::ClearContainers();
        CO_Shell *shell = Shell(kind, shell_moving, 300, 200, 5.0f);
        objtest::FakeMover *ball = new objtest::FakeMover(movingobject_fireball, 1);
        objectcollisionitems.add(ball);
        shell->collide(ball);
        EXPECT_TRUE(ball->dead) << kind;
        EXPECT_EQ(shell->dead, kind != 3) << kind;
    }

    struct Pair {
        std::string name;
        int16_t kindA, stateA, kindB, stateB;
        bool deadA, deadB;
    };
    // Shell b sits 10 px right of a, and a moving b slides left at -5, so both close on each
    // other. Per pair, deadA and deadB give the expected outcome for a and b.
    const Pair pairs[] = {
        {"two sliding kind 1 both break", 1, shell_moving, 1, shell_moving, true, true},
        {"sliding kind 1 breaks the resting one", 1, shell_moving, 1, shell_resting, false, true},
        {"kind 0 always breaks", 0, shell_moving, 3, shell_moving, true, false},
        {"two kind 0 both break", 0, shell_moving, 0, shell_moving, true, true},
        {"resting and sliding kind 0", 0, shell_moving, 2, shell_resting, true, true},
    };
    for (const Pair &p : pairs) {
        objtest::ClearContainers();
        CO_Shell *a = Shell(p.kindA, p.stateA, 300, 200, 5.0f);
        CO_Shell *b = Shell(p.kindB, p.stateB, 310, 200, p.stateB == shell_moving ? -5.0f : 0.0f);
        a->collide(b);
        EXPECT_EQ(a->dead, p.deadA) << p.name;
        EXPECT_EQ(b->dead, p.deadB) << p.name;
    }

    objtest::ClearContainers();
    // Kind 3, which survives both fireballs and kind 0 shells above, still breaks against a thrown
    // block and breaks it too.
    CO_Shell *shell = Shell(3, shell_moving, 300, 200, 5.0f);
    CO_ThrowBlock *block = new CO_ThrowBlock(&spr_blueblock, 310, 200, true);
    block->state = throwblock_thrown;
    objectsplayer.add(block);
    shell->collide(block);
    EXPECT_TRUE(shell->dead);
    EXPECT_TRUE(block->dead) << "even a red block";
}

TEST_F(ShellTest, TowardTestAcrossTheWrap)
{
    struct Case {
        int16_t shellX;
        float velX;
        int16_t playerX;
        bool toward;
    };
    // Each case gives the shell's x, its velocity, the player's x and whether the player counts as
    // ahead. At 620 moving right, a player at 5 counts as ahead across the edge; at 5 moving left,
    // one at 620 does.
    const Case cases[] = {
        {300, 5.0f, 340, true},   {300, -5.0f, 340, false}, {300, -5.0f, 250, true},
        {300, 5.0f, 250, false},  {620, 5.0f, 5, true},     // right edge, the player is past the wrap
        {620, -5.0f, 5, false},   {5, -5.0f, 620, true},    // left edge, the player is past the wrap
        {5, 5.0f, 620, false},
    };
    Players players(1);
    for (const Case &c : cases) {
        // Built on the stack and added to no container; only state, velX and the positions are set
        // before MovesToward is asked.
        CO_Shell shell(1, c.shellX, 200, false, true, true, false);
        shell.state = shell_moving;
        shell.velX = c.velX;
        players[0].posX = c.playerX;
        EXPECT_EQ(shell.MovesToward(players[0]), c.toward) << c.shellX << " " << c.velX << " " << c.playerX;
    }
}

TEST_F(ShellTest, SlidingAwayFromAPlayerDoesNotHarmHim)
{
    Players players(2);
    CO_Shell *shell = Shell(1, shell_moving, 620, 200, -5.0f);
    shell->kickerID = 0;
    // The shell at 620 slides left, and the player at 5 lies behind it across the edge. So collide
    // returns false and records no kill.
    objtest::AtSide(players[1], *shell, 5);  // right of the shell, across the edge
    EXPECT_FALSE(shell->collide(&players[1]));
    EXPECT_TRUE(mode.kills.empty());
}

TEST_F(ShellTest, StompsKickStopAndKnockOut)
{
    Players players(3);
    CPlayer &a = players[0], &b = players[1];
    CO_Shell *shell = Shell(1, shell_resting);

    // Landing on a resting shell from its left kicks it right at 5.0.
    objtest::Landing(a, *shell);
    // After Landing, a is moved 10 px left of the shell, which makes the kick go right at +5.
    a.posX = static_cast<int16_t>(shell->posX - 10);
    EXPECT_FALSE(shell->collide(&a));
    EXPECT_EQ(shell->state, shell_moving);
    EXPECT_FLOAT_EQ(shell->velX, 5.0f);
    EXPECT_EQ(shell->kickerID, a.globalID);
    // The guard starts at 10 and counts down once per update. The next block needs exactly ten
    // updates to bring it to 0 before a stomp works again.
    EXPECT_EQ(shell->stompGuardTimer, 10);
    EXPECT_EQ(shell->owner, nullptr);

    // A second stomp within the guard does nothing.
    objtest::Landing(b, *shell);
    shell->collide(&b);
    EXPECT_EQ(shell->state, shell_moving);
    for (int i = 0; i < 10; i++)
        shell->update();
    ASSERT_EQ(shell->stompGuardTimer, 0);

    // After it, a stomp stops the shell and bounces the stomper.
    objtest::Landing(b, *shell);
    shell->collide(&b);
    EXPECT_EQ(shell->state, shell_resting);
    EXPECT_EQ(shell->velX, 0.0f);
    EXPECT_LT(b.velY, 0.0f);
    EXPECT_EQ(b.posY, shell->posY - 26);
    EXPECT_TRUE(mode.kills.empty());

    // An opponent's held shell is knocked out and slides in the carrier's
    // facing direction, credited to him.
    Give(a, *shell);
    // Facing left and then calling MoveToOwner puts the shell on the left-hand carry side before c
    // lands. Knocked out, it slides at -5 with a still as kicker.
    objtest::Face(a, false);
    shell->MoveToOwner();
    CPlayer &c = players[2];
    objtest::Landing(c, *shell);
    shell->collide(&c);
    EXPECT_EQ(a.carriedItem, nullptr);
    EXPECT_EQ(shell->owner, nullptr);
    EXPECT_EQ(shell->state, shell_moving);
    EXPECT_FLOAT_EQ(shell->velX, -5.0f);
    EXPECT_EQ(shell->kickerID, a.globalID);
    EXPECT_LT(c.velY, 0.0f);
}

TEST_F(ShellTest, SpikedKindKillsTheLanderInEveryState)
{
    // Kind 2 is the spiked kind. Each state must record exactly one kill of the lander, including
    // when player 0 holds the shell.
    const int16_t states[] = {shell_emerging, shell_resting, shell_moving, shell_held};
    for (int16_t st : states) {
        objtest::ClearContainers();
        mode.kills.clear();
        Players players(2);
        CO_Shell *shell = Shell(2, shell_resting);
        if (st == shell_held)
            Give(players[0], *shell);
        else
            shell->state = st;
        objtest::Landing(players[1], *shell);
        shell->collide(&players[1]);
        EXPECT_EQ(mode.kills.size(), 1u) << "state " << st;
        // Both sides of the link are cleared before the next round's ClearContainers, so no player
        // is left pointing at this round's shell.
        players[0].carriedItem = nullptr;
        shell->owner = nullptr;
    }
}

TEST_F(ShellTest, AStarBreaksShellsAndIsNeverHarmed)
{
    struct Case {
        std::string name;
        int16_t state;
        float velX;
        bool landing;
        bool breaks;
    };
    // An invincible player never dies and collide returns false. The shell breaks in every case
    // except sliding away (-5, with the star 20 px to its right); landing on that same shell
    // breaks it.
    const Case cases[] = {
        {"resting touched", shell_resting, 0.0f, false, true},
        {"emerging touched", shell_emerging, 0.0f, false, true},
        {"sliding toward", shell_moving, 5.0f, false, true},
        {"sliding away", shell_moving, -5.0f, false, false},
        {"landed on", shell_moving, -5.0f, true, true},
        {"held by another", shell_held, 0.0f, false, true},
    };
    for (const Case &c : cases) {
        objtest::ClearContainers();
        mode.kills.clear();
        Players players(2);
        CO_Shell *shell = Shell(1, shell_resting, 300, 200, c.velX);
        if (c.state == shell_held)
            Give(players[0], *shell);
        else
            shell->state = c.state;
        CPlayer &star = players[1];
        star.invincible = true;
        if (c.landing)
            objtest::Landing(star, *shell);
        else
            objtest::AtSide(star, *shell, static_cast<int16_t>(shell->posX + 20));
        EXPECT_FALSE(shell->collide(&star)) << c.name;
        EXPECT_EQ(shell->dead, c.breaks) << c.name;
        EXPECT_TRUE(mode.kills.empty()) << c.name;
        if (c.state == shell_held)
            EXPECT_EQ(players[0].carriedItem, nullptr) << c.name;
    }
}

TEST_F(ShellTest, PickUpOrPushAway)
{
    Players players(2);
    CO_Shell *shell = Shell(0, shell_resting, 300, 200);
    // Without Turbo the shell is pushed away from the player's side.
    objtest::AtSide(players[0], *shell, 285);
    shell->collide(&players[0]);
    EXPECT_EQ(shell->state, shell_moving);
    EXPECT_FLOAT_EQ(shell->velX, 5.0f);
    EXPECT_EQ(shell->kickerID, 0);
    EXPECT_EQ(players[0].carriedItem, nullptr);

    CO_Shell *other = Shell(0, shell_resting, 300, 200);
    Give(players[1], *other);
    EXPECT_EQ(other->kickerID, 1);
    // A pick-up clears mayPickUp, so one offer takes only one shell.
    EXPECT_FALSE(players[1].mayPickUp);
}

TEST_F(ShellTest, KickOrDropIntoAWallBreaks)
{
    for (int x = 0; x < MAPWIDTH; x++)
        g_map.tileTypeGrid[x][8] = tile_solid;  // floor at y 256
    for (int y = 0; y < MAPHEIGHT; y++)
        g_map.tileTypeGrid[11][y] = tile_solid;  // wall at x 352..383
    // With the carrier at 330 facing right, the wall at 352 is just ahead. Releasing turbo kicks
    // the shell, and holding down while releasing drops it; either way it breaks and both links
    // are cleared.
    for (bool drop : {false, true}) {
        objtest::ClearContainers();
        Players players(1);
        CPlayer &p = players[0];
        p.posX = 330;
        p.exactX = 330;
        p.posY = 231;
        p.exactY = 231;
        CO_Shell *shell = Shell(1, shell_resting, 300, 220);
        Give(p, *shell);
        // Give moved the player beside the shell through AtSide, so posX is set back to 330 before
        // MoveToOwner puts the shell at the wall.
        p.posX = 330;
        objtest::Face(p, true);
        shell->MoveToOwner();
        players.hold(0, gamekey_down, drop);
        players.hold(0, gamekey_turbo, false);
        p.updateTurboKey();
        EXPECT_TRUE(shell->dead) << (drop ? "drop" : "kick");
        EXPECT_EQ(p.carriedItem, nullptr);
        EXPECT_EQ(shell->owner, nullptr);
    }

    // In the open a drop puts it down beside the carrier, resting.
    objtest::ClearContainers();
    Players players(1);
    CPlayer &p = players[0];
    p.posX = 100;
    p.posY = 231;
    CO_Shell *shell = Shell(1, shell_resting, 100, 220);
    Give(p, *shell);
    p.posX = 100;
    objtest::Face(p, false);
    shell->MoveToOwner();
    players.hold(0, gamekey_down, true);
    p.updateTurboKey();
    EXPECT_FALSE(shell->dead);
    EXPECT_EQ(shell->state, shell_resting);
    // A drop to the left places the shell 33 px left of the carrier's posX: 100 - 33 = 67.
    EXPECT_EQ(shell->posX, 100 - 33);
    EXPECT_EQ(p.carriedItem, nullptr);
    EXPECT_EQ(shell->owner, nullptr);
}

TEST_F(ShellTest, KickAndSuperKick)
{
    for (bool super : {false, true}) {
        for (bool right : {false, true}) {
            objtest::ClearContainers();
            Players players(1);
            CO_Shell *shell = Shell(1, shell_resting);
            Give(players[0], *shell);
            objtest::Face(players[0], right);
            // A press count of 2 makes the turbo release a super kick at 10 instead of 5. Facing
            // gives the sign, for example -10 facing left.
            players[0].superKickPressCount = super ? 2 : 0;
            players.hold(0, gamekey_turbo, false);
            players[0].updateTurboKey();
            EXPECT_FLOAT_EQ(shell->velX, (super ? 10.0f : 5.0f) * (right ? 1.0f : -1.0f));
            EXPECT_EQ(shell->superKicked, super);
            EXPECT_EQ(shell->state, shell_moving);
            EXPECT_EQ(players[0].carriedItem, nullptr);
            EXPECT_EQ(shell->owner, nullptr);
        }
    }
}

TEST_F(ShellTest, LifetimeEndsASlideInAPuff)
{
    game_values.shellLifetime = 30;
    CO_Shell *shell = Shell(1, shell_moving, 100, 100, 5.0f);
    // With a lifetime of 30, the shell is alive after 29 sliding updates; the 30th removes it with
    // one fireball-explosion puff.
    for (int i = 0; i < 29; i++)
        shell->update();
    EXPECT_FALSE(shell->dead);
    shell->update();
    EXPECT_TRUE(shell->dead);
    EXPECT_EQ(objtest::CountEffects(eyecandyfront, spr_fireballexplosion), 1);

    // Stopping restarts the count.
    CO_Shell *other = Shell(1, shell_moving, 100, 100, 5.0f);
    // Twenty sliding updates, one resting update, then 29 more sliding ones without dying. Without
    // the reset the count would pass 30 on the tenth of those.
    for (int i = 0; i < 20; i++)
        other->update();
    other->state = shell_resting;
    other->update();
    other->state = shell_moving;
    for (int i = 0; i < 29; i++)
        other->update();
    EXPECT_FALSE(other->dead);
}

TEST_F(ShellTest, SecondKillOfASlideEarnsTheMultiKillAward)
{
    Players players(3);
    CO_Shell *shell = Shell(1, shell_moving, 300, 200, 5.0f);
    shell->kickerID = 0;
    objtest::AtSide(players[1], *shell, 320);
    shell->collide(&players[1]);
    const int afterFirst = objtest::CountEffects(eyecandyfront, spr_bonus);
    objtest::AtSide(players[2], *shell, 320);
    shell->collide(&players[2]);
    // The second kill of the same slide raises movingKillCount to 2 and adds bonus effects. Kind 1
    // lacks breaksOnMovingKill, so the shell survives both kills.
    EXPECT_EQ(shell->movingKillCount, 2);
    EXPECT_GT(objtest::CountEffects(eyecandyfront, spr_bonus), afterFirst);
    EXPECT_EQ(mode.kills.size(), 2u);
    EXPECT_FALSE(shell->dead);
}

TEST_F(ShellTest, OwnShellKillsItsKickerAsAHazard)
{
    Players players(1);
    CO_Shell *shell = Shell(1, shell_moving, 300, 200, 5.0f);
    shell->kickerID = 0;
    objtest::AtSide(players[0], *shell, 320);
    EXPECT_TRUE(shell->collide(&players[0]));
    ASSERT_EQ(mode.kills.size(), 1u);
    // The kicker's own death is recorded with killer -1, not his id 0.
    EXPECT_EQ(mode.kills[0], (objtest::RecordingMode::Pair{-1, 0}));
}

TEST_F(ShellTest, EmergingShellRisesSixteenFramesOutOfItsBlock)
{
    CO_Shell *shell = CO_Shell::OfKind(0, 101, 159);
    objectsplayer.add(shell);
    int frames = 0;
    while (shell->state == shell_emerging && frames < 100) {
        shell->update();
        frames++;
    }
    // Made at y 159, the shell must leave the emerging state after exactly 16 updates and rest 20
    // px higher, at 139.
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(shell->state, shell_resting);
    EXPECT_EQ(shell->posY, 139);

    // An item block's shell rows: the kind's flags, into objectsplayer.
    objtest::ClearContainers();
    // Sprouting powerup_shell2 must add one emerging, spiked kind-2 shell to objectsplayer and
    // nothing to objectcollisionitems.
    ASSERT_TRUE(SproutPowerup(powerup_shell2, 101, 159, true));
    ASSERT_EQ(objectsplayer.objectCount, 1);
    auto *sprouted = dynamic_cast<CO_Shell *>(objectsplayer.objects[0]);
    ASSERT_NE(sprouted, nullptr);
    EXPECT_EQ(sprouted->shellKind, 2);
    EXPECT_TRUE(sprouted->spiked);
    EXPECT_EQ(sprouted->state, shell_emerging);
    EXPECT_EQ(objectcollisionitems.objectCount, 0);
}

TEST_F(ShellTest, StoredShellHandedOverOnlyOnceStored)
{
    struct Case {
        std::string name;
        bool turbo;
        bool full;
    };
    const Case cases[] = {{"turbo held", true, false}, {"no turbo", false, false}, {"full container", true, true}};
    for (const Case &c : cases) {
        objtest::ClearContainers();
        Players players(1);
        CPlayer &p = players[0];
        // Filling objectsplayer to MAX_OBJECTS with placeholder movers leaves no room for the
        // stored shell.
        if (c.full)
            while (objectsplayer.objectCount < MAX_OBJECTS)
                objectsplayer.add(new objtest::FakeMover(movingobject_none, 0));
        const int16_t before = objectsplayer.objectCount;
        // Turbo is set and registered before the item is used. Held, the shell ends in his hands;
        // released, it is kicked off credited to him.
        players.hold(0, gamekey_turbo, c.turbo);
        p.updateTurboKey();
        game_values.storedPowerup[0] = powerup_shell1;
        game_values.storedUseSpeed = 4;
        players.hold(0, gamekey_useitem, true);
        p.updateUseItemKey();
        // The ring is stepped until itemInUse falls below 0, with 200 frames as a bound so a stuck
        // ring cannot hang the test.
        for (int i = 0; i < 200 && p.itemInUse >= 0; i++)
            p.updateItemRing();
        if (c.full) {
            EXPECT_EQ(objectsplayer.objectCount, before) << c.name;
            EXPECT_EQ(p.carriedItem, nullptr) << c.name;
            // When the add fails, nothing is added, no link is made and mayPickUp stays true.
            EXPECT_TRUE(p.mayPickUp) << c.name << ": the offer stays open";
            continue;
        }
        ASSERT_EQ(objectsplayer.objectCount, before + 1) << c.name;
        // The new shell is expected in the first slot after the objects already there, which the
        // static_cast relies on.
        CO_Shell *shell = static_cast<CO_Shell *>(objectsplayer.objects[before]);
        EXPECT_EQ(shell->shellKind, 1);
        if (c.turbo) {
            EXPECT_EQ(p.carriedItem, shell);
            EXPECT_EQ(shell->owner, &p);
            EXPECT_EQ(shell->state, shell_held);
        } else {
            EXPECT_EQ(p.carriedItem, nullptr);
            EXPECT_EQ(shell->owner, nullptr);
            EXPECT_EQ(shell->state, shell_moving);
            EXPECT_EQ(shell->kickerID, 0) << "the shell flies off credited to him";
        }
    }
}

TEST_F(ShellTest, ExplosionBreaksShellsAndThrowBlocks)
{
    CO_Shell *shell = Shell(3, shell_resting);
    CO_ThrowBlock *block = new CO_ThrowBlock(&spr_blueblock, 310, 200, false);
    block->state = throwblock_thrown;
    objectsplayer.add(block);
    OMO_Explosion blast(&spr_explosion, 200, 100, 2, 4, -1, -1);
    // Collide is called directly on both. The kind 3 shell, which survives projectiles, must still
    // break in the blast, and so must the thrown blue block.
    blast.collide(shell);
    blast.collide(block);
    EXPECT_TRUE(shell->dead);
    EXPECT_TRUE(block->dead);
}

}  // namespace
