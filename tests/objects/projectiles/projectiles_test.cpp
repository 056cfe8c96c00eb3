// Player shots and the explosion: the hit rule, the live-shot counter, the
// flight of each shot and the explosion's 48 frames.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "objects/projectiles/boomerang.h"
#include "objects/projectiles/projectiles.h"
#include "objects/objects_testkit.h"
#include "objects/player_testkit.h"

namespace {

using objtest::Players;
using objtest::RecordingMode;

class ProjectilesTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        // Sheets are sized so the frame counts give the noted frame sizes; the flight tests below
        // check frame sizes and colour rows against them.
        objtest::MakeSheet(spr_fireball, 64, 288);       // 4 frames of 16 x 36
        objtest::MakeSheet(spr_superfireball, 128, 640); // 4 frames of 32 x 64
        objtest::MakeSheet(spr_hammer, 168, 112);        // 6 frames of 28 x 28
        objtest::MakeSheet(spr_sledgehammer, 256, 160);  // 8 frames of 32 x 32
        objtest::MakeSheet(spr_explosion, 384, 128);     // 2 frames of 192 x 128
        objtest::MakeSheet(spr_boomerang, 128, 256);     // 4 frames of 32 x 32
        // Friendly fire off, one kill per hammer, and lifetimes of 310 and 49 updates for
        // fireballs and hammers.
        game_values.friendlyFire = false;
        game_values.hammerOneKill = 1;
        game_values.fireballLifetime = 310;
        game_values.hammerLifetime = 49;
    }

    MO_Fireball *fireball(int16_t owner, int16_t team, bool right = true)
    {
        // A fireball at (300, 100) with four frames; its colour is the owner's slot, or 0 when the
        // owner is negative.
        return new MO_Fireball(&spr_fireball, 300, 100, 4, right, 5, owner, team, owner < 0 ? 0 : owner);
    }

    objtest::ModeScope scope;
    // A reference into the scope, so tests read the recorded kills directly.
    RecordingMode &mode = scope.mode;
};

TEST_F(ProjectilesTest, HitRule)
{
    // Each row gives the shot's owner and team, the options and the victim's state, then the
    // expected return of collide, the shot's fate, whether a kill was recorded and who got the
    // credit.
    struct Case {
        std::string name;
        int16_t owner, ownerTeam;
        bool friendlyFire, shield, invincible, multiKillHammer;
        bool result, shotDead, victimKilled;
        int16_t creditedTo;
    };
    // The victim is player 1 of team 1, since Players gives each player its own index as team. A
    // shield or star spares him; a star still uses up an ordinary shot, while a multi-kill hammer
    // flies on in both cases and keeps flying after a kill. A thrower who has left or never
    // existed gets no credit, so the kill is recorded as -1.
    const Case cases[] = {
        {"own shot passes", 1, 1, false, false, false, false, false, false, false, 0},
        {"team-mate passes", 0, 1, false, false, false, false, false, false, false, 0},
        {"team-mate with friendly fire", 0, 1, true, false, false, false, true, true, true, 0},
        {"other team", 0, 0, false, false, false, false, true, true, true, 0},
        {"shield: flies on", 0, 0, false, true, false, false, false, false, false, 0},
        {"star: used up", 0, 0, false, false, true, false, false, true, false, 0},
        {"star: multi-kill hammer flies on", 0, 0, false, false, true, true, false, false, false, 0},
        {"multi-kill hammer kills and flies on", 0, 0, false, false, false, true, true, false, true, 0},
        {"thrower gone: uncredited", 3, 3, false, false, false, false, true, true, true, -1},
        {"no owner: uncredited", -1, -1, false, false, false, false, true, true, true, -1},
    };
    for (const Case &c : cases) {
        // Fresh containers and a fresh kill list per row, so one row's shot and kill do not carry
        // into the next.
        objtest::ClearContainers();
        mode.kills.clear();
        Players players(2);  // player 3 has left the match
        game_values.friendlyFire = c.friendlyFire;
        // hammerOneKill 0 selects the multi-kill hammer.
        game_values.hammerOneKill = c.multiKillHammer ? 0 : 1;
        CPlayer &victim = players[1];
        victim.shield = c.shield;
        victim.invincible = c.invincible;

        MO_Projectile *shot;
        if (c.multiKillHammer)
            shot = new MO_Hammer(&spr_hammer, 100, 100, 6, 2.0f, -8.5f, 5, c.owner, c.ownerTeam, 0, false);
        else
            shot = fireball(c.owner, c.ownerTeam);
        // LaunchShot adds the shot; the counter test below shows it also raises the thrower's
        // live-shot count.
        ASSERT_TRUE(LaunchShot(objectsfront, shot));

        EXPECT_EQ(shot->collide(&victim), c.result) << c.name;
        EXPECT_EQ(shot->dead, c.shotDead) << c.name;
        EXPECT_EQ(!mode.kills.empty(), c.victimKilled) << c.name;
        // Kills are recorded as {killer or -1, victim}, and the victim here is always player 1.
        if (c.victimKilled && !mode.kills.empty())
            EXPECT_EQ(mode.kills[0], (RecordingMode::Pair{c.creditedTo, 1})) << c.name;
    }
}

TEST_F(ProjectilesTest, CounterFollowsAcceptedAndEndedShots)
{
    MO_Fireball *a = fireball(2, 2);
    MO_Fireball *b = fireball(2, 2);
    // Two accepted shots from player 2 count twice.
    ASSERT_TRUE(LaunchShot(objectcollisionitems, a));
    ASSERT_TRUE(LaunchShot(objectcollisionitems, b));
    EXPECT_EQ(projectiles[2], 2);

    // Ending a live shot marks it dead and gives one count back.
    removeifprojectile(a, false, true);
    EXPECT_TRUE(a->dead);
    EXPECT_EQ(projectiles[2], 1);
    removeifprojectile(a, true, true);
    EXPECT_EQ(projectiles[2], 1) << "ending a dead shot changes nothing";

    // Forced to 0 to check the floor: ending b then leaves it at 0.
    projectiles[2] = 0;
    removeifprojectile(b, false, true);
    EXPECT_EQ(projectiles[2], 0) << "never below 0";

    // A full container deletes the shot and counts nothing (ASan sees a leak).
    objtest::ClearContainers();
    // The owner -1 fillers are uncounted, so only the rejected shot could touch player 2's count.
    for (int i = 0; i < MAX_OBJECTS; i++)
        ASSERT_TRUE(objectsfront.add(new MO_Hammer(&spr_hammer, 0, 0, 6, 1, 1, 5, -1, -1, 0, false)));
    EXPECT_FALSE(LaunchShot(objectsfront, new MO_Hammer(&spr_hammer, 0, 0, 6, 1, 1, 5, 2, 2, 2, false)));
    EXPECT_EQ(projectiles[2], 0);
}

// A shot gives its thrower's count back once: a caller that reaches a shot
// already released must not free the thrower's other live shot.
TEST_F(ProjectilesTest, EveryShotGivesItsCountBackOnce)
{
    using Make = MO_Projectile *(*)();
    struct Case {
        const char *name;
        Make make;
    };
    // Each thrown by player 1 of team 1.
    const Case cases[] = {
        {"fireball", []() -> MO_Projectile * { return new MO_Fireball(&spr_fireball, 300, 100, 4, true, 5, 1, 1, 1); }},
        {"big fireball",
         []() -> MO_Projectile * {
             return new MO_SuperFireball(&spr_superfireball, 300, 100, 4, 6.0f, 0.0f, 4, 1, 1, 1);
         }},
        {"hammer",
         []() -> MO_Projectile * { return new MO_Hammer(&spr_hammer, 300, 100, 6, 2.0f, -8.5f, 5, 1, 1, 1, false); }},
        {"sledge hammer",
         []() -> MO_Projectile * {
             return new MO_SledgeHammer(&spr_sledgehammer, 300, 100, 8, 2.0f, -8.5f, 5, 1, 1, 1, false);
         }},
        {"boomerang",
         []() -> MO_Projectile * { return new MO_Boomerang(&spr_boomerang, 300, 100, 4, true, 5, 1, 1, 1, false); }},
    };
    // For each shot type, the shot plus another fireball from the same player give a count of 2,
    // and releasing the first shot twice must lower it only once.
    for (const Case &c : cases) {
        objtest::ClearContainers();
        projectiles[1] = 0;
        MO_Projectile *shot = c.make();
        ASSERT_TRUE(LaunchShot(objectsfront, shot)) << c.name;
        ASSERT_TRUE(LaunchShot(objectsfront, fireball(1, 1))) << c.name; // his other live shot
        ASSERT_EQ(projectiles[1], 2) << c.name;

        shot->ReleaseCountedShot();
        EXPECT_EQ(projectiles[1], 1) << c.name;
        shot->ReleaseCountedShot();
        EXPECT_EQ(projectiles[1], 1) << c.name << ": released twice";
    }
}

TEST_F(ProjectilesTest, SledgeHammerSplitCountsEachPiece)
{
    Players players(1);
    // A plain sledge hammer owned by player 0.
    MO_SledgeHammer *sledge = new MO_SledgeHammer(&spr_sledgehammer, 300, 200, 8, 2.0f, -8.5f, 5, 0, 0, 0, false);
    ASSERT_TRUE(LaunchShot(objectsfront, sledge));
    EXPECT_EQ(projectiles[0], 1);

    // Ending it splits it into three super hammers, each launched and counted.
    removeifprojectile(sledge, false, true);
    EXPECT_EQ(projectiles[0], 3) << "+3 for the pieces, -1 for the sledge hammer";
    int hammers = 0;
    for (int i = 0; i < objectsfront.objectCount; i++) {
        auto *h = dynamic_cast<MO_Hammer *>(objectsfront.objects[i]);
        if (!h)
            continue;
        hammers++;
        EXPECT_TRUE(h->superHammer);
        // Each piece leaves at a speed between 3 and 5, checked with a little float slack.
        const float speed = std::sqrt(h->velX * h->velX + h->velY * h->velY);
        EXPECT_GE(speed, 2.99f);
        EXPECT_LE(speed, 5.01f);
    }
    EXPECT_EQ(hammers, 3);

    // With one free place only one piece counts.
    objtest::ClearContainers();
    projectiles[0] = 0;
    sledge = new MO_SledgeHammer(&spr_sledgehammer, 300, 200, 8, 2.0f, -8.5f, 5, 0, 0, 0, false);
    ASSERT_TRUE(LaunchShot(objectsfront, sledge));
    // The sledge already holds one place; fillers bring the container to 299, leaving one free
    // place for the pieces.
    while (objectsfront.objectCount < MAX_OBJECTS - 1)
        objectsfront.add(new MO_Hammer(&spr_hammer, 0, 0, 6, 1, 1, 5, -1, -1, 0, false));
    removeifprojectile(sledge, false, true);
    // The sledge gives back 1 and the one accepted piece adds 1.
    EXPECT_EQ(projectiles[0], 1);

    // The super form explodes; the boss's and a fallen one do neither.
    objtest::ClearContainers();
    projectiles[0] = 0;
    // Built on the stack and never launched; ending the super form leaves a single explosion and
    // no pieces.
    MO_SledgeHammer super(&spr_sledgehammer, 300, 200, 8, 2.0f, -8.5f, 5, 0, 0, 0, true);
    removeifprojectile(&super, false, true);
    ASSERT_EQ(objectsfront.objectCount, 1);
    EXPECT_EQ(objectsfront.objects[0]->getObjectType(), object_explosion);

    objtest::ClearContainers();
    // Owner -1 marks the boss's hammer: colour row 0 and nothing left behind when it ends.
    MO_SledgeHammer boss(&spr_sledgehammer, 300, 200, 8, 2.0f, -8.5f, 5, -1, -1, -1, false);
    EXPECT_EQ(boss.colorRowY, 0);
    removeifprojectile(&boss, false, true);
    EXPECT_EQ(objectsfront.objectCount, 0);

    objtest::ClearContainers();
    // At y 470, falling 12 per update, one update takes it past 480.
    MO_SledgeHammer falling(&spr_sledgehammer, 300, 470, 8, 0.0f, 12.0f, 5, 0, 0, 0, false);
    // One filler hammer sits in the container, so an unchanged count of 1 shows no pieces were
    // added.
    ASSERT_TRUE(objectsfront.add(new MO_Hammer(&spr_hammer, 0, 0, 6, 1, 1, 5, -1, -1, 0, false)));
    falling.update();
    EXPECT_TRUE(falling.dead) << "ends below 480";
    EXPECT_EQ(objectsfront.objectCount, 1) << "without split";
    EXPECT_EQ(eyecandyfront.effectCount, 1) << "a puff at its place";
}

TEST_F(ProjectilesTest, FireballFlight)
{
    // A floor across row 10 and a single wall tile on row 9 in the fireball's path.
    for (int x = 0; x < MAPWIDTH; x++)
        g_map.tileTypeGrid[x][10] = tile_solid;
    g_map.tileTypeGrid[15][9] = tile_solid;  // a wall to the right

    MO_Fireball *f = fireball(0, 0, true);
    // Moved to x 100 and y 300, above the floor, before the launch.
    f->exactX = f->prevX = 100.0f;
    f->exactY = 300.0f;
    EXPECT_FLOAT_EQ(f->velX, 5.0f);
    EXPECT_EQ(f->frameWidth, 16);
    EXPECT_EQ(f->frameHeight, 36);
    ASSERT_TRUE(LaunchShot(objectcollisionitems, f));

    bool bounced = false;
    int frames = 0;
    while (!f->dead && frames < 400) {
        f->update();
        // A landing sets velY to exactly -5.0, so the exact float compare is meant.
        if (f->velY == -5.0f)
            bounced = true;
        frames++;
    }
    EXPECT_TRUE(bounced) << "hops at -5.0 on each landing";
    EXPECT_TRUE(f->dead);
    // Fewer than 100 updates: the wall, not the lifetime of 310, ends it.
    EXPECT_LT(frames, 100) << "ends at the wall";
    EXPECT_EQ(projectiles[0], 0);

    // Left alone in the air it lives its lifetime.
    objtest::ClearMap();
    // Colour 1 selects the second 36-pixel row.
    MO_Fireball left(&spr_fireball, 300, 100, 4, false, 5, 0, 0, 1);
    EXPECT_FLOAT_EQ(left.velX, -5.0f);
    EXPECT_EQ(left.colorRowY, 36);
    // Alive through update 309 and dead on update 310, the configured lifetime.
    for (int i = 1; i < 310; i++) {
        left.update();
        ASSERT_FALSE(left.dead) << i;
    }
    left.update();
    EXPECT_TRUE(left.dead);
}

TEST_F(ProjectilesTest, BigFireballAndHammerFlight)
{
    MO_SuperFireball right(&spr_superfireball, 100, 100, 4, 6.0f, 0.0f, 4, 0, 0, 1);
    MO_SuperFireball left(&spr_superfireball, 100, 100, 4, -6.0f, 0.0f, 4, 0, 0, 1);
    MO_SuperFireball boss(&spr_superfireball, 100, 100, 4, -6.0f, 0.0f, 4, -1, -1, -1);
    // Moving right picks the row offset 32, moving left 0.
    EXPECT_EQ(right.directionRowOffset, 32);
    EXPECT_EQ(left.directionRowOffset, 0);
    // Colour 1 gives row 128 on this sheet; the boss, owner -1, uses row 0.
    EXPECT_EQ(right.colorRowY, 128);
    EXPECT_EQ(boss.colorRowY, 0);
    // Over 200 constructions the random lifetime always lies in 60 to 89.
    for (int i = 0; i < 200; i++) {
        MO_SuperFireball f(&spr_superfireball, 100, 100, 4, 6.0f, 0.0f, 4, 0, 0, 0);
        ASSERT_GE(f.lifetime, 60);
        ASSERT_LE(f.lifetime, 89);
    }
    // It wraps at the arena sides and ends when its lifetime is out.
    const int16_t life = right.lifetime;
    // At 6 pixels per update from x 100 it must keep posX within 0 to 639 and end only on update
    // number life.
    for (int i = 1; i < life; i++)
        right.update();
    EXPECT_FALSE(right.dead);
    EXPECT_GE(right.posX, 0);
    EXPECT_LT(right.posX, 640);
    right.update();
    EXPECT_TRUE(right.dead);

    // Hammers spin in their direction of flight and fall under gravity.
    MO_Hammer r(&spr_hammer, 100, 300, 6, 2.0f, -8.5f, 5, 0, 0, 0, false);
    MO_Hammer l(&spr_hammer, 100, 300, 6, -2.0f, -8.5f, 5, 0, 0, 0, false);
    EXPECT_EQ(r.frameSourceX, 0);
    // Leftward hammers start at the last of six 28-pixel frames, 168 - 28 = 140.
    EXPECT_EQ(l.frameSourceX, 168 - 28);
    for (int i = 0; i < 5; i++) {
        r.update();
        l.update();
    }
    // Five updates make one frame step: the right hammer moves forward to 28, the left one back to
    // 112.
    EXPECT_EQ(r.frameSourceX, 28);
    EXPECT_EQ(l.frameSourceX, 168 - 56);
    // Gravity adds 0.4 per update: -8.5 + 5 * 0.4 = -6.5.
    EXPECT_FLOAT_EQ(r.velY, -8.5f + 5 * 0.4f);

    // The last argument true marks the triple throw: no gravity, so velY stays -1.
    MO_Hammer straight(&spr_hammer, 100, 300, 6, 5.0f, -1.0f, 5, 0, 0, 0, true);
    straight.update();
    EXPECT_FLOAT_EQ(straight.velY, -1.0f) << "the triple throw flies straight";
    // Lifetime raised to 310, so only leaving the top can end the rising hammer within 100
    // updates.
    game_values.hammerLifetime = 310;
    MO_Hammer up(&spr_hammer, 100, 10, 6, 0.0f, -8.0f, 5, 0, 0, 0, true);
    int frames = 0;
    while (!up.dead && frames < 100) {
        up.update();
        frames++;
    }
    EXPECT_TRUE(up.dead) << "a straight hammer ends above the screen";
    // With 28-pixel frames it ends only once posY is below -20, nearly its whole height above the
    // screen.
    EXPECT_LT(up.posY, -up.frameHeight + 8);
}

TEST_F(ProjectilesTest, ExplosionLasts48FramesAndSparesOwnerAndTeam)
{
    // Three players, each first in its own team; the owner is player 0 of team 0.
    Players players(3);
    players[1].teamID = 0;  // a team-mate of the owner
    // Two 192-pixel frames on the 384-wide sheet, owned by player 0 of team 0.
    OMO_Explosion blast(&spr_explosion, 0, 0, 2, 4, 0, 0);
    EXPECT_EQ(blast.getObjectType(), object_explosion);
    EXPECT_EQ(blast.frameWidth, 192);

    // The owner and a team-mate are spared, and so is a shielded victim.
    EXPECT_FALSE(blast.collide(&players[0])) << "the owner";
    EXPECT_FALSE(blast.collide(&players[1])) << "his team";
    players[2].shield = true;
    EXPECT_FALSE(blast.collide(&players[2])) << "a shield";
    players[2].shield = false;
    EXPECT_TRUE(blast.collide(&players[2]));
    ASSERT_EQ(mode.kills.size(), 1u);
    // The kill is credited to the owner: {0, 2}.
    EXPECT_EQ(mode.kills[0], (RecordingMode::Pair{0, 2}));

    // Alive through update 47, dead on update 48.
    for (int i = 1; i < 48; i++) {
        blast.update();
        ASSERT_FALSE(blast.dead) << i;
    }
    blast.update();
    EXPECT_TRUE(blast.dead);
}

}  // namespace
