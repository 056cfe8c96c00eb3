// Enemies and hazards meeting real shells and throw blocks: the turtle's
// shell, kicker credit, the break rules, the boss hit by shells, missiles
// and lava balls against shells, and the explosion breaking them.

#include <string>

#include "objects/carried/shell.h"
#include "objects/carried/throwblock.h"
#include "objects/enemies/enemies_testkit.h"

namespace {

using enemytest::EnemiesTest;
using objtest::Players;

// Checks enemies, the boss and projectiles against real shells and throw blocks, building on the
// enemy fixture. SetUp adds the shell and blue block sheets and sets ring awards. The helpers make
// a shell of a given kind in a given state with a kicker, a shell given into a player's hands
// through GiveNewShell, and a thrown blue block, each added to the player container near (100,
// 150). Each test calls collide on the enemy or projectile with that object and checks which side
// died, the shell's kind and break flags, and the scores, kill streaks and effects left behind.
class EnemyCarriedTest : public EnemiesTest
{
  protected:
    void SetUp() override
    {
        EnemiesTest::SetUp();
        objtest::MakeSheet(spr_shell, 128, 128);
        objtest::MakeSheet(spr_shellbounce, 128, 32);
        objtest::MakeSheet(spr_blueblock, 128, 64);
        objtest::MakeSheet(spr_brokenblueblock, 32, 32);
        // A slide counts its kills only while awards are shown.
        game_values.awardStyle = awardstyle_ring;
    }

    // A shell of `kind` kicked by `kicker`, sliding (or lying still).
    CO_Shell *shell(int16_t kind, int16_t kicker, ShellState state = shell_moving)
    {
        // OfKind chooses the shell type from kind. State, kicker and height are then set by hand,
        // with a speed of 5 to the right only when the shell is sliding.
        CO_Shell *s = CO_Shell::OfKind(kind, 100, 150);
        s->state = state;
        s->kickerID = kicker;
        s->exactY = s->posY = 150;
        s->velX = state == shell_moving ? 5.0f : 0.0f;
        // Uses EXPECT here because gtest allows ASSERT only in functions that return void.
        EXPECT_TRUE(objectsplayer.add(s));
        return s;
    }
    // A shell of `kind` handed from the item slot into `holder`'s hands.
    CO_Shell *handed(int16_t kind, CPlayer &holder)
    {
        holder.mayPickUp = true;
        EXPECT_TRUE(GiveNewShell(&holder, kind));
        // The test relies on GiveNewShell adding the shell as the last object in the player
        // container.
        auto *s = static_cast<CO_Shell *>(objectsplayer.objects[objectsplayer.objectCount - 1]);
        EXPECT_EQ(s->state, shell_held);
        s->posX = 100;
        s->exactY = s->posY = 150;
        return s;
    }
    CO_ThrowBlock *thrown(int16_t kicker)
    {
        auto *b = new CO_ThrowBlock(&spr_blueblock, 100, 150, false);
        b->state = throwblock_thrown;
        b->kickerID = kicker;
        EXPECT_TRUE(objectsplayer.add(b));
        return b;
    }
};

// The player drops from prevY 270 to 280 onto a turtle at y 300, is lifted to 39 above it, and the
// turtle dies. It leaves a resting shell of its colour at (199, 308) with no kicker. A green shell
// breaks on a sliding kill and a red one does not; both break when held or hit by a projectile.
TEST_F(EnemyCarriedTest, StompedTurtleLeavesARestingShellOfItsKind)
{
    for (bool red : {false, true}) {
        objtest::ClearContainers();
        Players players(1);
        givePlayers(players, 1);
        MO_Carapon *turtle = active(carapon(red), 200, 300);
        ASSERT_TRUE(objectcollisionitems.add(turtle));
        CPlayer &p = players[0];
        p.posX = 200;
        p.prevY = 270.0f;
        p.posY = 280;
        EXPECT_FALSE(turtle->collide(&p));
        EXPECT_TRUE(turtle->dead);
        EXPECT_EQ(p.posY, 300 - 39);
        ASSERT_EQ(objectsplayer.objectCount, 1);
        auto *s = dynamic_cast<CO_Shell *>(objectsplayer.objects[0]);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->shellKind, red ? 1 : 0);
        EXPECT_EQ(s->state, shell_resting);
        EXPECT_EQ(s->posX, 199);
        EXPECT_EQ(s->posY, 308);
        EXPECT_EQ(s->breaksOnMovingKill, !red);
        EXPECT_TRUE(s->breaksOnHeldKill);
        EXPECT_TRUE(s->breaksOnProjectile);
        EXPECT_FALSE(s->spiked);
        EXPECT_EQ(s->kickerID, -1);
    }
}

// With the player container filled to MAX_OBJECTS with fake movers, the stomp still kills the
// turtle, but no shell is added and no mover is replaced.
TEST_F(EnemyCarriedTest, TurtleStompedWithTheContainerFullLeavesNoShell)
{
    Players players(1);
    givePlayers(players, 1);
    for (int i = 0; i < MAX_OBJECTS; i++)
        ASSERT_TRUE(objectsplayer.add(new objtest::FakeMover(movingobject_egg, 0)));
    MO_Carapon *turtle = active(carapon(false), 200, 300);
    ASSERT_TRUE(objectcollisionitems.add(turtle));
    CPlayer &p = players[0];
    p.prevY = 270.0f;
    p.posY = 280;
    EXPECT_FALSE(turtle->collide(&p));
    EXPECT_TRUE(turtle->dead);
    EXPECT_EQ(objectsplayer.objectCount, MAX_OBJECTS);
    for (int i = 0; i < MAX_OBJECTS; i++)
        EXPECT_EQ(dynamic_cast<CO_Shell *>(objectsplayer.objects[i]), nullptr);
}

// Runs every case in Stomp and in Classic. Only in Stomp is the enemy's death credited to player
// 1, the kicker or holder: one team point, killsInRow 1, and the hammer kill streak reset from 3
// to 0. In Classic the enemy dies the same way, but scores and the streak stay put.
TEST_F(EnemyCarriedTest, ShellsAndBlocksKillForTheirKickerAndBreakByTheirRules)
{
    struct Case {
        std::string name;
        int16_t kind;          // shell kind, or -1 for a throw block
        ShellState state;
        bool enemyDies, objectBreaks;
    };
    const Case cases[] = {
        {"green shell sliding: breaks after the kill", 0, shell_moving, true, true},
        {"red shell sliding: slides on", 1, shell_moving, true, false},
        {"resting shell: nothing", 0, shell_resting, false, false},
        {"red shell handed from the item slot: held", 1, shell_held, true, true},
        {"thrown block: breaks", -1, shell_moving, true, true},
    };
    for (bool stomp : {true, false}) {
        for (const Case &c : cases) {
            const std::string name = c.name + (stomp ? " (Stomp)" : " (Classic)");
            objtest::ClearContainers();
            Players players(2);
            givePlayers(players, 2);
            mode.modeType = stomp ? mode_stomp : mode_classic;
            // Starts at 3 so that a reset to 0 shows a credited kill.
            game_values.hammerKillStreak = 3;
            MO_Plodkin *enemy = active(plodkin(), 100, 150);
            ASSERT_TRUE(objectcollisionitems.add(enemy));
            IO_MovingObject *o;
            if (c.kind < 0)
                o = thrown(1);
            else if (c.state == shell_held)
                o = handed(c.kind, players[1]);
            else
                o = shell(c.kind, 1, c.state);
            // The enemy's collide with the object decides both deaths and the credit checked
            // below.
            enemy->collide(o);
            EXPECT_EQ(enemy->dead, c.enemyDies) << name;
            EXPECT_EQ(o->dead, c.objectBreaks) << name;
            const bool credited = stomp && c.enemyDies;
            EXPECT_EQ(teamScores[1].points, credited ? 1 : 0) << name;
            EXPECT_EQ(players[1].killsInRow, credited ? 1 : 0) << name;
            EXPECT_EQ(game_values.hammerKillStreak, credited ? 0 : 3) << name;
            // Only a sliding red shell survives a kill in Stomp, so only it can show its
            // moving-kill count.
            if (c.kind == 1 && c.state == shell_moving && stomp)
                EXPECT_EQ(static_cast<CO_Shell *>(o)->movingKillCount, 1) << name << ": counted for the kicker";
        }
    }
}

// Only boss_hammer is hurt. The first red shell takes one hit point and stuns it (stunTimer 60);
// the second shell and the block then meet a stunned boss and take nothing, yet both break along
// with the first. The other types lose nothing and break nothing, and a resting shell never
// breaks.
TEST_F(EnemyCarriedTest, OnlyTheHammerBrotherTakesShellHitsAndShellsBreakEvenWhenRefused)
{
    Players players(2);
    givePlayers(players, 2);
    for (int16_t type : {boss_hammer, boss_bomb, boss_flame}) {
        objtest::ClearContainers();
        auto *b = new MO_Thudmaw(&spr_thudmaws, 256, type);
        ASSERT_TRUE(objectcollisionitems.add(b));
        const int16_t hp = b->hitPoints;
        CO_Shell *first = shell(1, 0);
        b->collide(first);
        CO_Shell *second = shell(1, 0);
        b->collide(second);  // stunned now
        CO_ThrowBlock *block = thrown(1);
        b->collide(block);
        CO_Shell *resting = shell(1, 0, shell_resting);
        b->collide(resting);

        const bool hurt = type == boss_hammer;
        EXPECT_EQ(b->hitPoints, hurt ? hp - 1 : hp) << type;
        EXPECT_EQ(b->stunTimer, hurt ? 60 : 0) << type;
        EXPECT_EQ(first->dead, hurt) << type;
        EXPECT_EQ(second->dead, hurt) << type << ": refused, but broken";
        EXPECT_EQ(block->dead, hurt) << type;
        EXPECT_FALSE(resting->dead) << type;

        // A shell handed from the item slot hits for its holder.
        b->stunTimer = 0;
        CO_Shell *held = handed(1, players[1]);
        b->collide(held);
        // With the stun cleared, the held shell takes a second hit point from the hammer boss
        // only.
        EXPECT_EQ(b->hitPoints, hurt ? hp - 2 : hp) << type;
        objtest::ClearContainers();  // while its holder is still there
    }
}

// A missile ignores a resting shell, and a sliding shell and the missile destroy each other. A
// lava ball owned by player 1 breaks a resting shell and keeps flying, while one with owner -1
// leaves it alone. An explosion breaks both a resting shell and a thrown block.
TEST_F(EnemyCarriedTest, MissilesLavaBallsAndBlastsAgainstShells)
{
    Players players(2);
    givePlayers(players, 2);

    auto *missile = new OMO_Blastbolt(&spr_blastbolt, 150, 2.0f, 0, false);
    ASSERT_TRUE(objectsfront.add(missile));
    CO_Shell *resting = shell(0, -1, shell_resting);
    missile->collide(resting);
    EXPECT_FALSE(missile->dead);
    EXPECT_FALSE(resting->dead);
    // A shell broken earlier in the frame (on an enemy) still meets the
    // missile in the passes: it neither takes it down nor breaks again.
    CO_Shell *broken = shell(0, 1);
    broken->Die();
    // Counting the effects first means a second break of the shell would show up as one more
    // effect.
    const int16_t effects = eyecandyfront.effectCount;
    missile->collide(broken);
    EXPECT_FALSE(missile->dead);
    EXPECT_EQ(eyecandyfront.effectCount, effects) << "one falling shell";

    CO_Shell *sliding = shell(1, 1);
    missile->collide(sliding);
    EXPECT_TRUE(missile->dead);
    EXPECT_TRUE(sliding->dead);

    // A player's lava ball breaks any shell and flies on; the boss's does nothing.
    OMO_Fizzlet own(&spr_fizzlet, 100, -9.0f, 1, 1, 1);
    OMO_Fizzlet bosss(&spr_fizzlet, 100, -9.0f, -1, -1, -1);
    CO_Shell *lying = shell(0, -1, shell_resting);
    bosss.collide(lying);
    EXPECT_FALSE(lying->dead);
    own.collide(lying);
    EXPECT_TRUE(lying->dead);
    EXPECT_FALSE(own.dead);

    // The explosion belongs to player 0 on team 0.
    OMO_Explosion blast(&spr_explosion, 0, 100, 2, 4, 0, 0);
    CO_Shell *caught = shell(2, -1, shell_resting);
    CO_ThrowBlock *block = thrown(1);
    blast.collide(caught);
    blast.collide(block);
    EXPECT_TRUE(caught->dead);
    EXPECT_TRUE(block->dead);
}

}  // namespace
