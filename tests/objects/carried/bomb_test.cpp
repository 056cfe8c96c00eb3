// Bombs: made in the hands, the fuse, the explosion in the carrier's hands
// and who is credited and counted, boss bombs changing hands, and a full
// container.

#include <gtest/gtest.h>

#include "objects/carried/bomb.h"
#include "objects/carried/carried_testkit.h"
#include "objects/enemies/carriedcontacts.h"
#include "objects/projectiles/projectiles.h"

namespace {

using objtest::Players;

// Friendly fire is off for every bomb test, which is why the owner is spared by his own blast
// below.
class BombTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeCarriedSheets();
        game_values.friendlyFire = false;
    }
    // Returns the first explosion in objectsfront, or null. The tests call it after a bomb dies to
    // read whom the blast is credited to.
    static OMO_Explosion *Blast()
    {
        for (int i = 0; i < objectsfront.objectCount; i++)
            if (auto *e = dynamic_cast<OMO_Explosion *>(objectsfront.objects[i]))
                return e;
        return nullptr;
    }
    // Yields null when the slot holds something other than a bomb.
    static CO_Bomb *BombAt(int i) { return dynamic_cast<CO_Bomb *>(objectsfront.objects[i]); }

    objtest::ModeScope scope;
    objtest::RecordingMode &mode = scope.mode;
};

// With weapon_bomb, pressing Turbo builds the bomb straight into the hand and counts it as one
// projectile. It is placed 14 pixels in front, with a fuse of 240 to 359 frames.
TEST_F(BombTest, MadeInTheHandsWithTurboHeldAndExplodesThere)
{
    Players players(2);
    CPlayer &p = players[0];
    p.weapon = weapon_bomb;
    players.hold(0, gamekey_turbo, true);
    p.updateTurboKey();
    ASSERT_EQ(objectsfront.objectCount, 1);
    CO_Bomb *bomb = BombAt(0);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(p.carriedItem, bomb);
    EXPECT_EQ(bomb->owner, &p);
    EXPECT_EQ(projectiles[0], 1);
    EXPECT_GE(bomb->fuseTimer, 240);
    EXPECT_LT(bomb->fuseTimer, 360);
    EXPECT_EQ(bomb->posX, p.posX + 14) << "held in front";
    // The colour row steps by 38 with the owner: 38 for player 0, 76 for player 1 and 0 for a boss
    // bomb.
    EXPECT_EQ(bomb->colorRowY, 38);

    // Held until the fuse burns down: it explodes in his hands.
    const int fuse = bomb->fuseTimer;
    // Exactly fuse updates are enough: the last one sets it off.
    for (int i = 0; i < fuse; i++)
        bomb->update();
    EXPECT_TRUE(bomb->dead);
    EXPECT_EQ(p.carriedItem, nullptr);
    EXPECT_EQ(projectiles[0], 0) << "he may place another";
    OMO_Explosion *blast = Blast();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->ownerID, 0);
    // The explosion is placed 89 pixels left of and 55 above the bomb.
    EXPECT_EQ(blast->posX, bomb->posX - 89);
    EXPECT_EQ(blast->posY, bomb->posY - 55);
    EXPECT_FALSE(blast->collide(&p)) << "the owner is spared";
    EXPECT_TRUE(blast->collide(&players[1]));
}

// Four press-and-release cycles make only two bombs, because each player may have two out at once.
// Each Turbo release kicks the held bomb up at velY -4.
TEST_F(BombTest, FuseRangesAndTheCap)
{
    Players players(1);
    CPlayer &p = players[0];
    p.weapon = weapon_bomb;
    for (int i = 0; i < 4; i++) {
        players.hold(0, gamekey_turbo, true);
        p.updateTurboKey();
        players.hold(0, gamekey_turbo, false);
        p.updateTurboKey();
    }
    EXPECT_EQ(objectsfront.objectCount, 2) << "two bombs at most";
    EXPECT_EQ(projectiles[0], 2);
    EXPECT_EQ(p.carriedItem, nullptr);
    for (int i = 0; i < 2; i++)
        EXPECT_EQ(BombAt(i)->velY, -4.0f) << "released Turbo kicked it";

    // Boss bombs take the fuse their caller picks, here 120 to 179. Each one is killed and cleaned
    // so 200 launches never fill the container.
    for (int i = 0; i < 200; i++) {
        LaunchBossBomb(300, 100, 0.0f, 0.0f, static_cast<int16_t>(120 + GameRandom() % 60));
        CO_Bomb *boss = BombAt(objectsfront.objectCount - 1);
        EXPECT_GE(boss->fuseTimer, 120);
        EXPECT_LT(boss->fuseTimer, 180);
        boss->dead = true;
        objectsfront.cleandeadobjects();
    }
}

// A boss bomb starts with ownerID -1. A side touch by player 1 makes him owner, gives it his ID,
// team and colour row 76, and stops its sideways speed. collide still returns false.
TEST_F(BombTest, BossBombChangesOwnerButNotTheCount)
{
    Players players(2);
    CPlayer &p = players[1];
    projectiles[1] = 0;
    LaunchBossBomb(300, 100, 2.0f, -3.0f, 100);
    CO_Bomb *bomb = BombAt(0);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->ownerID, -1);
    EXPECT_EQ(bomb->colorRowY, 0);
    p.mayPickUp = true;
    objtest::AtSide(p, *bomb, 290);
    EXPECT_FALSE(bomb->collide(&p));
    EXPECT_EQ(bomb->owner, &p);
    EXPECT_EQ(bomb->ownerID, 1);
    EXPECT_EQ(bomb->ownerTeamID, 1);
    EXPECT_EQ(bomb->colorRowY, 2 * 38);
    EXPECT_EQ(bomb->velX, 0.0f);

    // One real bomb of his own is out: the boss bomb must not give it back.
    projectiles[1] = 1;
    bomb->Die();
    EXPECT_EQ(projectiles[1], 1);
    EXPECT_EQ(p.carriedItem, nullptr);
    EXPECT_EQ(Blast()->ownerID, 1) << "credited to the new owner";
}

// A statue's Turbo still builds the bomb, which then lies free. A thief who picks it up becomes
// its holder, but ownerID, the count and the blast credit stay with player 0.
TEST_F(BombTest, AnotherPlayersBombStaysHis)
{
    Players players(2);
    players[0].weapon = weapon_bomb;
    players.hold(0, gamekey_turbo, true);
    players[0].statueTimer = 1;  // a statue makes it but cannot take it
    players[0].updateTurboKey();
    CO_Bomb *bomb = BombAt(0);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(players[0].carriedItem, nullptr);
    EXPECT_EQ(bomb->owner, nullptr);
    CPlayer &thief = players[1];
    thief.mayPickUp = true;
    bomb->collide(&thief);
    EXPECT_EQ(bomb->owner, &thief);
    EXPECT_EQ(bomb->ownerID, 0);
    bomb->Die();
    EXPECT_EQ(projectiles[0], 0);
    EXPECT_EQ(Blast()->ownerID, 0);
}

// The container is filled to MAX_OBJECTS first. With no room, no bomb is made, nothing is counted
// and the pick-up offer stays open.
TEST_F(BombTest, FullContainerLeavesNothingBehind)
{
    Players players(1);
    CPlayer &p = players[0];
    while (objectsfront.objectCount < MAX_OBJECTS)
        objectsfront.add(new objtest::FakeMover(movingobject_none, 0));
    p.weapon = weapon_bomb;
    players.hold(0, gamekey_turbo, true);
    p.updateTurboKey();
    EXPECT_EQ(p.carriedItem, nullptr);
    EXPECT_EQ(projectiles[0], 0);
    EXPECT_TRUE(p.mayPickUp);

    // The walking bomb's bomb goes the same way.
    p.walkingBomb = true;
    p.superFusekin = true;
    p.lockFire = false;
    p.updateTurboKey();
    EXPECT_FALSE(p.walkingBomb);
    EXPECT_EQ(p.carriedItem, nullptr);
    EXPECT_EQ(projectiles[0], 0);
}

}  // namespace
