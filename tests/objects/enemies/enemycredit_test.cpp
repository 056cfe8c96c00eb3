// Who is credited when an object kills a walking enemy or a fish, what it
// is worth in and outside Stomp mode, and the hammer streak; and the kill
// style each object passes on when it kills a player for its owner.

#include <functional>
#include <string>

#include "objects/carried/shell.h"
#include "objects/carried/throwblock.h"
#include "objects/enemies/enemies_testkit.h"
#include "objects/enemies/enemyrules.h"
#include "objects/projectiles/boomerang.h"

namespace {

using enemytest::EnemiesTest;
using objtest::Players;

// A boomerang in flight, as far as enemies can tell.
class PosingBoomerang : public MO_Projectile
{
  public:
    // The base projectile is built on the fireball sheet, and the owner number fills both of its
    // owner slots, the same way the other factories in Killers pass it.
    PosingBoomerang(int16_t owner)
        : MO_Projectile(&spr_fireball, 100, 150, 4, 5, 1, owner, owner)
    {
        // The type is set in the body, after the base constructor has run, so this is the value
        // the enemy's collision code reads.
        movingObjectType = movingobject_boomerang;
    }
    // With empty update and draw the object stays where it was built, so the enemy meets it at its
    // starting position.
    void update() override {}
    void draw() override {}
};

// One row per object that can kill an enemy: a name for failure messages, a factory taking the
// owner's player number, and the two results the tests expect.
struct Killer {
    std::string name;
    // Each call makes a new object, and the tests add it to objectsfront rather than deleting it
    // themselves.
    std::function<IO_MovingObject *(int16_t owner)> make;
    // With a starting streak of 5, the hammer is expected to leave 6 and the sledge hammer 7;
    // every other killer resets the streak to 0.
    int16_t streakAfter;  // from a streak of 5, in Stomp mode
    bool survives;        // the killing object is still there afterwards
};

// Built anew on each call, so every loop gets fresh factories and shares no state with earlier
// loops.
std::vector<Killer> Killers()
{
    return {
        {"fireball", [](int16_t o) { return new MO_Fireball(&spr_fireball, 100, 150, 4, true, 5, o, o, 0); }, 0, false},
        {"missile", [](int16_t o) { return new OMO_Blastbolt(&spr_blastbolt, 150, 2.0f, o, false); }, 0, false},
        {"hammer",
         [](int16_t o) { return new MO_Hammer(&spr_hammer, 100, 150, 6, 2.0f, -8.5f, 5, o, o, 0, false); }, 6,
         false},
        {"boomerang", [](int16_t o) { return new PosingBoomerang(o); }, 0, false},
        {"sledge hammer",
         [](int16_t o) {
             return new MO_SledgeHammer(&spr_sledgehammer, 100, 150, 8, 2.0f, -8.5f, 5, o, o, 0, false);
         },
         7, false},
        {"big fireball",
         [](int16_t o) { return new MO_SuperFireball(&spr_superfireball, 100, 150, 4, 2.0f, 0.0f, 4, o, o, 0); },
         0, false},
        {"lava ball", [](int16_t o) { return new OMO_Fizzlet(&spr_fizzlet, 100, -9.0f, o, o, o); }, 0, true},
    };
}

// Only renames EnemiesTest, so these tests group under their own name.
class EnemyCreditTest : public EnemiesTest
{
};

// Crosses three mode setups with all seven killers and both enemy kinds, 42 runs in all, and
// checks the credit, the score, the hammer streak and whether the killer is used up.
TEST_F(EnemyCreditTest, KillingKindsInAndOutsideStomp)
{
    // credited says whether player 1, the killer's owner, should gain one kill in a row and one
    // point.
    struct ModeCase {
        std::string name;
        int32_t modeType;
        bool gameOver;
        bool credited;
    };
    // Only plain Stomp credits; Classic and a finished Stomp game still kill the enemy but give
    // nobody anything.
    const ModeCase modes[] = {
        {"Stomp", mode_stomp, false, true},
        {"Classic", mode_classic, false, false},
        {"Stomp after game over", mode_stomp, true, false},
    };
    for (const ModeCase &m : modes) {
        for (const Killer &k : Killers()) {
            for (bool fish : {false, true}) {
                const std::string name = m.name + ", " + k.name + (fish ? ", fish" : ", mushroom");
                // Containers are emptied at the start of each run, so objects from the last
                // combination can neither collide nor take up slots.
                objtest::ClearContainers();
                Players players(2);
                givePlayers(players, 2);
                mode.modeType = m.modeType;
                mode.gameOver = m.gameOver;
                // Starting at 5 makes both outcomes visible: a reset to 0 and a rise to 6 or 7.
                game_values.hammerKillStreak = 5;

                IO_MovingObject *enemy;
                // Fish go in objectsfront and walking enemies in objectcollisionitems, the same
                // split the soak test's spawner uses.
                if (fish) {
                    enemy = new OMO_Finflap(&spr_finflap);
                    ASSERT_TRUE(objectsfront.add(enemy));
                } else {
                    // Made active at (100, 150); the appearing-enemy check further down shows that
                    // an enemy which is not yet active ignores hits.
                    enemy = active(plodkin(), 100, 150);
                    ASSERT_TRUE(objectcollisionitems.add(enemy));
                }
                // Owned by player 1, so any credit must land on players[1] and teamScores[1].
                IO_MovingObject *killer = k.make(1);
                ASSERT_TRUE(objectsfront.add(killer));

                // Only the enemy's side of the contact is called.
                enemy->collide(killer);
                EXPECT_TRUE(enemy->dead) << name;
                EXPECT_EQ(players[1].killsInRow, m.credited ? 1 : 0) << name;
                EXPECT_EQ(teamScores[1].points, m.credited ? 1 : 0) << name;
                // Player 0 owns nothing here, so any kill or point for player 0 means the wrong
                // owner was read.
                EXPECT_EQ(players[0].killsInRow + teamScores[0].points, 0) << name;
                EXPECT_EQ(game_values.hammerKillStreak, m.credited ? k.streakAfter : 5) << name;
                // The lava ball is the only killer that is still there after the kill; every other
                // one is used up.
                EXPECT_EQ(killer->dead, !k.survives) << name;
            }
        }
    }
}

TEST_F(EnemyCreditTest, CreditGoesOnlyToAPlayerStillInTheMatch)
{
    mode.modeType = mode_stomp;
    for (const Killer &k : Killers()) {
        objtest::ClearContainers();
        Players players(2);
        givePlayers(players, 2);
        MO_Plodkin *enemy = active(plodkin(), 100, 150);
        ASSERT_TRUE(objectcollisionitems.add(enemy));
        // The enemy still dies, but no team may gain a point for an owner outside the match.
        IO_MovingObject *killer = k.make(3);  // player 3 has left
        ASSERT_TRUE(objectsfront.add(killer));
        enemy->collide(killer);
        EXPECT_TRUE(enemy->dead) << k.name;
        // Both teams in the match are checked, and neither may score.
        for (int t = 0; t < 2; t++)
            EXPECT_EQ(teamScores[t].points, 0) << k.name;
    }
}

// Neither a powerup nor an egg hurts an active turtle in Stomp mode, or is hurt by it.
TEST_F(EnemyCreditTest, ObjectsThatDoNotKillLeaveTheEnemyWalking)
{
    Players players(1);
    givePlayers(players, 1);
    mode.modeType = mode_stomp;
    objtest::FakeMover item(movingobject_powerup, 1);
    objtest::FakeMover egg(movingobject_egg, 0);
    MO_Carapon *enemy = active(carapon(false), 100, 150);
    ASSERT_TRUE(objectcollisionitems.add(enemy));
    // The casts give the initializer list a single element type.
    for (IO_MovingObject *o : {static_cast<IO_MovingObject *>(&item), static_cast<IO_MovingObject *>(&egg)}) {
        enemy->collide(o);
        EXPECT_FALSE(enemy->dead) << o->movingObjectType;
        EXPECT_FALSE(o->dead) << o->movingObjectType;
    }

    // While appearing nothing touches it.
    MO_Plodkin *appearing = plodkin();
    // Added without active(), so it stays in its appearing state.
    ASSERT_TRUE(objectcollisionitems.add(appearing));
    // Kept on the stack, since the test expects the shot to come through the contact unharmed.
    MO_Fireball shot(&spr_fireball, 100, 150, 4, true, 5, 0, 0, 0);
    appearing->collide(&shot);
    EXPECT_FALSE(appearing->dead);
    EXPECT_FALSE(shot.dead);
}

// The test never switches to Stomp mode, yet it expects player 0 to gain a kill in a row and a
// point for the bump.
TEST_F(EnemyCreditTest, BumpedBlockKnocksOutAnEnemyForTheBumper)
{
    Players players(1);
    givePlayers(players, 1);
    // The enemy sits at y 172, just above the block's top at y 192, inside the block's columns.
    IO_Block block(nullptr, 96, 192);
    MO_Plodkin *enemy = active(plodkin(), 100, 172);
    ASSERT_TRUE(objectcollisionitems.add(enemy));
    // The streak starts at 2, so the block kill's reset to 0 shows.
    game_values.hammerKillStreak = 2;
    // bumpedBy names the player who is credited with whatever the bump kills.
    block.bumpedBy = &players[0];
    block.BounceMovingObject(enemy);
    EXPECT_TRUE(enemy->dead);
    EXPECT_EQ(players[0].killsInRow, 1);
    EXPECT_EQ(teamScores[0].points, 1);
    EXPECT_EQ(game_values.hammerKillStreak, 0);

    // Anything else is thrown up.
    objtest::FakeMover item(movingobject_powerup, 1);
    block.BounceMovingObject(&item);
    // -5.0 is the upward speed the block gives a moving object that is not an enemy.
    EXPECT_FLOAT_EQ(item.velY, -5.0f);
    EXPECT_FALSE(item.dead);
}

// Player 0's object kills player 1; the award ring keeps the style of each
// kill of the killer's streak, so it shows the style the object passed on.
TEST_F(EnemyCreditTest, EveryObjectKillsAPlayerWithItsOwnStyle)
{
    // Sheets of these sizes are prepared for the boomerang, shell and thrown-block rows below.
    objtest::MakeSheet(spr_boomerang, 128, 256);
    objtest::MakeSheet(spr_shell, 128, 128);
    objtest::MakeSheet(spr_blueblock, 128, 64);
    game_values.awardStyle = awardstyle_ring;

    // Each row puts its object into a container and lets it touch the victim.
    struct Case {
        std::string name;
        killstyle style;
        // hit takes both players so the bumped-block row can name the killer as the bumper; the
        // other rows ignore the killer.
        std::function<void(CPlayer &killer, CPlayer &victim)> hit;
    };
    // Adds the object to a container first, so it has a home to be removed from when the contact
    // uses it up, then lets it touch the victim.
    auto front = [](CObject *o, CPlayer &victim) {
        EXPECT_TRUE(objectsfront.add(o));
        o->collide(&victim);
    };
    // Styles are not one per object: the big fireball, hammer and sledge hammer all pass
    // kill_hammer, the fireball and dragon fire kill_fireball, and the lava ball and bumped block
    // kill_bounce.
    const Case cases[] = {
        {"fireball", kill_fireball,
         [&](CPlayer &, CPlayer &v) { front(new MO_Fireball(&spr_fireball, 100, 200, 4, true, 5, 0, 0, 0), v); }},
        {"big fireball", kill_hammer,
         [&](CPlayer &, CPlayer &v) {
             front(new MO_SuperFireball(&spr_superfireball, 100, 200, 4, 2.0f, 0.0f, 4, 0, 0, 0), v);
         }},
        {"hammer", kill_hammer,
         [&](CPlayer &, CPlayer &v) {
             front(new MO_Hammer(&spr_hammer, 100, 200, 6, 2.0f, -8.5f, 5, 0, 0, 0, false), v);
         }},
        {"sledge hammer", kill_hammer,
         [&](CPlayer &, CPlayer &v) {
             front(new MO_SledgeHammer(&spr_sledgehammer, 100, 200, 8, 2.0f, -8.5f, 5, 0, 0, 0, false), v);
         }},
        {"boomerang", kill_boomerang,
         [&](CPlayer &, CPlayer &v) {
             front(new MO_Boomerang(&spr_boomerang, 100, 200, 4, true, 5, 0, 0, 0, false), v);
         }},
        {"missile", kill_blastbolt,
         [&](CPlayer &, CPlayer &v) { front(new OMO_Blastbolt(&spr_blastbolt, 200, 2.0f, 0, false), v); }},
        {"lava ball", kill_bounce,
         [&](CPlayer &, CPlayer &v) { front(new OMO_Fizzlet(&spr_fizzlet, 100, -9.0f, 0, 0, 0), v); }},
        {"dragon fire", kill_fireball,
         [&](CPlayer &, CPlayer &v) {
             front(new OMO_DrakhornFire(&spr_drakhornfire, 100, 200, 2.0f, 0.0f, 0, 0, 0), v);
         }},
        {"explosion", kill_explosion,
         [&](CPlayer &, CPlayer &v) { front(new OMO_Explosion(&spr_explosion, 0, 100, 2, 4, 0, 0), v); }},
        {"sliding shell", kill_shell,
         [&](CPlayer &, CPlayer &v) {
             // The fields set next force the shell into a sliding state, kicked by player 0, so
             // its kill is credited to player 0.
             CO_Shell *shell = CO_Shell::OfKind(1, 100, 200);
             shell->state = shell_moving;
             shell->kickerID = 0;
             // exactY is set along with posY, so the shell's fine position and its whole-pixel
             // position agree at y 200.
             shell->exactY = shell->posY = 200;
             shell->velX = 5.0f;
             front(shell, v);
         }},
        {"thrown block", kill_throwblock,
         [&](CPlayer &, CPlayer &v) {
             // Marked as thrown with kickerID 0, so the block kills for player 0.
             auto *block = new CO_ThrowBlock(&spr_blueblock, 100, 200, false);
             block->state = throwblock_thrown;
             block->kickerID = 0;
             block->velX = 5.0f;
             front(block, v);
         }},
        {"bumped block", kill_bounce,
         [&](CPlayer &k, CPlayer &v) {
             // A stack block at y 225, under the victim; BumpPlayerOnTop kills the player standing
             // on it in the bumper's name.
             IO_Block block(nullptr, 128, 225);
             block.bumpedBy = &k;
             block.BumpPlayerOnTop(&v);
         }},
    };
    for (const Case &c : cases) {
        objtest::ClearContainers();
        // mode.kills records each kill as a killer-victim pair; clearing it lets every row demand
        // exactly one kill.
        mode.kills.clear();
        Players players(2);
        givePlayers(players, 2);
        CPlayer &victim = players[1];
        victim.prevY = victim.posY;  // level with the objects, not from above
        c.hit(players[0], victim);
        // Exactly one kill; an object that also killed its owner, or hit twice, fails here.
        ASSERT_EQ(mode.kills.size(), 1u) << c.name;
        EXPECT_EQ(mode.kills[0], (objtest::RecordingMode::Pair{0, 1})) << c.name;
        // The first award icon holds the style of the first kill in the killer's streak.
        EXPECT_EQ(players[0].awardIcons[0], c.style) << c.name;
    }
}

}  // namespace
