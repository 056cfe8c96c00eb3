// The boss brother: its action table per type, jumps and landings, walks,
// throws, and the damage rules with stuns and the winner.

#include <string>

#include "engine/gamerandom.h"
#include "match/modes/boss.h"
#include "objects/enemies/enemies_testkit.h"

namespace {

using enemytest::EnemiesTest;
using objtest::Players;

// Default ground line for boss(); the constructor puts posY 56 above it, so a boss on 256 stands
// at 200 with groundY equal to posY.
constexpr int16_t GROUND_LINE = 256;

// A seed whose first draw gives `roll` out of 20, so a test can script
// the roll that randomaction makes.
uint32_t SeedForRoll(int roll)
{
    // Seeds are tried from 1 upward with no limit, so a roll that GameRandom() % 20 cannot produce
    // would loop forever; callers pass 0..19.
    for (uint32_t seed = 1;; seed++) {
        // Reseeding before every draw means the checked value is the first draw after seeding,
        // which chooseWithRoll replays by seeding again with the returned seed.
        SeedGameRandom(seed);
        if (GameRandom() % 20 == roll)
            return seed;
    }
}

// TURN and WAIT both leave the boss in thudmaw_wait; the test tells them apart by whether facing
// flipped, the wait timer range and how much the passive score grew.
enum Expect { JUMP, THROW, TURN, WAIT, TAUNT, WALK };

// The choice table as the game's documentation gives it, written out
// independently of the code's table.
Expect Expected(int16_t type, int r, int p)
{
    // r is the roll 0..19 and p the passive score; a high p forces the more active choices. For
    // example, hammer with r 15 and p 5 gives THROW because p >= 5, though r < 12 fails. Bomb
    // never jumps on p alone and has no WAIT. The default branch covers flame: r 16 gives TAUNT
    // and 17..19 give WALK, but only while p < 3.
    switch (type) {
    case boss_hammer:
        if (r == 0 || p >= 8) return JUMP;
        if (r < 12 || p >= 5) return THROW;
        if (r < 14 || p >= 3) return TURN;
        if (r < 16) return WAIT;
        if (r < 18) return TAUNT;
        return WALK;
    case boss_bomb:
        if (r == 0) return JUMP;
        if (r < 6 || p >= 7) return THROW;
        if (r < 12 || p >= 3) return TURN;
        if (r < 14) return TAUNT;
        return WALK;
    default:
        if (r == 0 || p >= 8) return JUMP;
        if (r < 12 || p >= 5) return THROW;
        if (r < 16 || p >= 3) return TURN;
        if (r == 16) return TAUNT;
        return WALK;
    }
}

class ThudmawTest : public EnemiesTest
{
  protected:
    // Each boss is registered in objectcollisionitems, and the add is expected to succeed, so the
    // boss takes part in the same collision set the game uses.
    MO_Thudmaw *boss(int16_t type, int16_t ground = GROUND_LINE)
    {
        auto *b = new MO_Thudmaw(&spr_thudmaws, ground, type);
        EXPECT_TRUE(objectcollisionitems.add(b));
        return b;
    }
    // SeedForRoll runs first because its search advances the generator. The generator is then
    // reseeded right before randomaction, so the roll inside randomaction is the scripted one.
    // Action is reset to idle and the passive score set beforehand, so the choice starts from a
    // known state.
    void chooseWithRoll(MO_Thudmaw &b, int roll, int16_t passive = 0)
    {
        const uint32_t seed = SeedForRoll(roll);
        b.passiveScore = passive;
        b.action = thudmaw_idle;
        SeedGameRandom(seed);
        b.randomaction();
    }
};

TEST_F(ThudmawTest, StartsIdleAtPlaceTwoFacingLeftAndActsInItsFirstUpdate)
{
    for (int16_t type : {boss_hammer, boss_bomb, boss_flame}) {
        // Flame is built on ground 320 and the others on 256, so the test checks that posY follows
        // the ground: 320 - 56 = 264.
        MO_Thudmaw *b = boss(type, type == boss_flame ? 320 : 256);
        EXPECT_EQ(b->posX, 296);
        EXPECT_EQ(b->posY, (type == boss_flame ? 320 : 256) - 56);
        EXPECT_EQ(b->groundY, b->posY);
        EXPECT_FALSE(b->facingRight);
        EXPECT_EQ(b->action, thudmaw_idle);
        EXPECT_GE(b->hitPoints, 5);
        EXPECT_LE(b->hitPoints, 8);
        // The sprite row comes from the type (type * 64), and this row is what the stun flashing
        // later changes and then restores.
        EXPECT_EQ(b->frameRowY, type * 64);
        EXPECT_EQ(b->frameWidth, 48);
        EXPECT_EQ(b->frameHeight, 64);
        EXPECT_EQ(b->movingObjectType, movingobject_thudmaw);
        // One update is enough for a fresh boss to leave idle and pick an action.
        b->update();
        EXPECT_NE(b->action, thudmaw_idle);
    }
}

// Every roll 0..19 is tried against passive scores 0, 3, 5, 7 and 8, which cover each threshold in
// Expected. JUMP and THROW reset the passive score to 0. TURN, TAUNT and WALK add 5 and WAIT adds
// 3, so the score builds up until an active choice is forced.
TEST_F(ThudmawTest, ActionTableByTypeRollAndPassiveScore)
{
    for (int16_t type : {boss_hammer, boss_bomb, boss_flame}) {
        for (int r = 0; r < 20; r++) {
            for (int16_t p : {0, 3, 5, 7, 8}) {
                objtest::ClearContainers();
                MO_Thudmaw *b = boss(type);
                // Facing is read before the choice so a TURN shows up as a flip and a WAIT as no
                // change.
                const bool facing = b->facingRight;
                chooseWithRoll(*b, r, p);
                const std::string name =
                    "type " + std::to_string(type) + " r " + std::to_string(r) + " P " + std::to_string(p);
                switch (Expected(type, r, p)) {
                case JUMP:
                    EXPECT_EQ(b->action, thudmaw_jump) << name;
                    EXPECT_FLOAT_EQ(b->velY, -9.0f) << name;
                    EXPECT_EQ(b->passiveScore, 0) << name;
                    break;
                case THROW:
                    EXPECT_EQ(b->action, thudmaw_throw) << name;
                    EXPECT_EQ(b->throwTimer, 20) << name;
                    EXPECT_EQ(b->throwFrameX, 96) << name;
                    EXPECT_EQ(b->passiveScore, 0) << name;
                    break;
                case TURN:
                    EXPECT_EQ(b->action, thudmaw_wait) << name;
                    EXPECT_NE(b->facingRight, facing) << name;
                    EXPECT_GE(b->waitTimer, 10) << name;
                    EXPECT_LT(b->waitTimer, 30) << name;
                    // For example, p 3 on a TURN roll must leave passiveScore at 8.
                    EXPECT_EQ(b->passiveScore, p + 5) << name;
                    break;
                case WAIT:
                    EXPECT_EQ(b->action, thudmaw_wait) << name;
                    EXPECT_EQ(b->facingRight, facing) << name;
                    EXPECT_GE(b->waitTimer, 20) << name;
                    EXPECT_LT(b->waitTimer, 40) << name;
                    EXPECT_EQ(b->passiveScore, p + 3) << name;
                    break;
                case TAUNT:
                    EXPECT_EQ(b->action, thudmaw_taunt) << name;
                    EXPECT_EQ(b->tauntTimer, 60) << name;
                    EXPECT_EQ(b->passiveScore, p + 5) << name;
                    break;
                case WALK:
                    EXPECT_EQ(b->action, thudmaw_walk) << name;
                    // The walk target must be place index 1 or 3.
                    EXPECT_TRUE(b->standIndex == 1 || b->standIndex == 3) << name;
                    EXPECT_EQ(b->passiveScore, p + 5) << name;
                    break;
                }
            }
        }
    }
}

// Roll 0 is JUMP for every type in Expected. The jump starts at velY -9 and must end exactly on
// groundY after 46 updates. Hammer shakes the screen for 20 frames with no player, team or kills.
// Bomb drops 6..10 stones from y -64. Flame sprays 8..12 ownerless fireballs upward at velY
// -9..-13.
TEST_F(ThudmawTest, JumpLandsOnTheGroundAfter46FramesWithItsTypesEffect)
{
    for (int16_t type : {boss_hammer, boss_bomb, boss_flame}) {
        objtest::ClearContainers();
        // The shake values are preset to 0 and 3 so the hammer's overwrite to 20 and -1 can be
        // seen, and so the bomb case shows the shake left alone.
        game_values.shakeFrames = 0;
        game_values.shakePlayer = 3;
        MO_Thudmaw *b = boss(type);
        chooseWithRoll(*b, 0);
        ASSERT_EQ(b->action, thudmaw_jump);
        int frames = 0;
        // The 200-frame cap stops a boss that never lands from hanging the test; the frame count
        // check then fails instead.
        while (b->action == thudmaw_jump && frames < 200) {
            b->update();
            frames++;
        }
        EXPECT_EQ(frames, 46) << type;
        EXPECT_EQ(b->posY, b->groundY) << type;

        switch (type) {
        case boss_hammer:
            EXPECT_EQ(objectsfront.objectCount, 0);
            EXPECT_EQ(game_values.shakeFrames, 20);
            EXPECT_EQ(game_values.shakePlayer, -1);
            EXPECT_EQ(game_values.shakeTeam, -1);
            EXPECT_EQ(game_values.shakeKills, 0);
            EXPECT_FALSE(game_values.shakeHitsAirborne);
            break;
        case boss_bomb:
            EXPECT_GE(objectsfront.objectCount, 6);
            EXPECT_LE(objectsfront.objectCount, 10);
            for (int i = 0; i < objectsfront.objectCount; i++) {
                auto *stone = dynamic_cast<OMO_Crushlock *>(objectsfront.objects[i]);
                ASSERT_NE(stone, nullptr);
                EXPECT_LT(stone->posX, 591);
                EXPECT_EQ(stone->posY, -64);
                EXPECT_GE(stone->velY, 2.0f);
                EXPECT_LE(stone->velY, 3.91f);
            }
            EXPECT_EQ(game_values.shakeFrames, 0);
            break;
        default:
            EXPECT_GE(objectsfront.objectCount, 8);
            EXPECT_LE(objectsfront.objectCount, 12);
            for (int i = 0; i < objectsfront.objectCount; i++) {
                auto *ball = dynamic_cast<OMO_Fizzlet *>(objectsfront.objects[i]);
                ASSERT_NE(ball, nullptr);
                EXPECT_EQ(ball->ownerID, -1);
                EXPECT_EQ(ball->ownerTeamID, -1);
                EXPECT_EQ(ball->colorRowY, 0);
                EXPECT_LE(ball->velY, -9.0f);
                EXPECT_GE(ball->velY, -13.0f);
            }
            break;
        }
    }
}

// Roll 19 is WALK for every type at passive 0, because hammer walks from r 18, bomb from r 14 and
// the default from r 17. From end place 0 the only walk is right to place 1, and from place 4 it
// is left to place 3.
TEST_F(ThudmawTest, WalksFromTheEndPlacesInwardsOnly)
{
    struct Case {
        int16_t from, to;
        bool right;
    };
    for (const Case c : {Case{0, 1, true}, Case{4, 3, false}}) {
        for (int attempt = 0; attempt < 10; attempt++) {
            objtest::ClearContainers();
            MO_Thudmaw *b = boss(boss_hammer);
            b->standIndex = c.from;
            // posX is moved onto the start place's x so position and standIndex agree before the
            // walk is chosen.
            b->posX = b->standX[c.from];
            chooseWithRoll(*b, 19);
            ASSERT_EQ(b->action, thudmaw_walk);
            EXPECT_EQ(b->standIndex, c.to);
            EXPECT_EQ(b->targetX, b->standX[c.to]);
            EXPECT_EQ(b->facingRight, c.right);
        }
    }

    // The walk itself: one pixel a frame, then idle on the spot.
    MO_Thudmaw *b = boss(boss_bomb);
    b->standIndex = 0;
    b->posX = 128;
    chooseWithRoll(*b, 19);
    int frames = 0;
    while (b->action == thudmaw_walk && frames < 200) {
        b->update();
        frames++;
    }
    // At one pixel per update, walking from x 128 to place 1 at x 212 takes 212 - 128 = 84
    // updates.
    EXPECT_EQ(frames, 212 - 128);
    EXPECT_EQ(b->posX, 212);
    // On arrival the walk animation frame is reset to 0.
    EXPECT_EQ(b->walkFrameX, 0);
}

TEST_F(ThudmawTest, ThrowsItsTypesProjectileWithinTheSpeedRanges)
{
    // nextSeed moves past every seed already used, so each of the 40 attempts throws with
    // different random speeds.
    uint32_t nextSeed = 1;
    for (int16_t type : {boss_hammer, boss_flame}) {
        for (bool right : {true, false}) {
            for (int attempt = 0; attempt < 40; attempt++) {
                objtest::ClearContainers();
                MO_Thudmaw *b = boss(type);
                b->facingRight = right;
                // Rolls 1..5 throw for every type; each seed varies the rest.
                uint32_t seed = nextSeed;
                // Rolls 1..5 give THROW at passive 0 for all types (hammer and default below 12,
                // bomb below 6), while roll 0 would jump.
                for (;; seed++) {
                    SeedGameRandom(seed);
                    const int roll = GameRandom() % 20;
                    if (roll >= 1 && roll <= 5)
                        break;
                }
                nextSeed = seed + 1;
                b->action = thudmaw_idle;
                SeedGameRandom(seed);
                b->randomaction();
                ASSERT_EQ(b->action, thudmaw_throw);
                // A throw creates exactly one projectile, in objectsfront.
                ASSERT_EQ(objectsfront.objectCount, 1);
                auto *shot = dynamic_cast<MO_Projectile *>(objectsfront.objects[0]);
                ASSERT_NE(shot, nullptr);
                EXPECT_EQ(shot->ownerID, -1);
                EXPECT_EQ(shot->posY, b->posY);
                const float lo = type == boss_hammer ? 1.0f : 3.0f;
                const float hi = type == boss_hammer ? 5.0f : 7.0f;
                // The speed is mirrored for left throws so one range check covers both facings:
                // hammer 1..5, flame fireball 3..7.
                const float vx = right ? shot->velX : -shot->velX;
                EXPECT_GE(vx, lo);
                EXPECT_LE(vx, hi);
                if (type == boss_hammer) {
                    EXPECT_NE(dynamic_cast<MO_SledgeHammer *>(shot), nullptr);
                    EXPECT_FLOAT_EQ(shot->velY, -8.5f);
                    // From x 296 the hammer starts at 320 facing right and 288 facing left, with a
                    // fixed upward velY of -8.5.
                    EXPECT_EQ(shot->posX, right ? 296 + 24 : 296 - 8);
                } else {
                    EXPECT_NE(dynamic_cast<MO_SuperFireball *>(shot), nullptr);
                    EXPECT_GE(shot->velY, -4.0f);
                    EXPECT_LE(shot->velY, 4.0f);
                    // The fireball starts at 312 facing right or 280 facing left, with a random
                    // velY in -4..4.
                    EXPECT_EQ(shot->posX, right ? 296 + 48 - 32 : 296 - 16);
                }
            }
        }
    }
}

// Damage tests need the boss mode active so a kill can end the match, and need score[] pointed at
// the kit's teamScores because the win ranks them. TearDown restores both before the base TearDown
// runs.
class ThudmawDamageTest : public ThudmawTest
{
  protected:
    void SetUp() override
    {
        ThudmawTest::SetUp();
        saved = game_values.gameMode;
        game_values.gameMode = &bossMode;
        // The win ranks the team scores.
        for (int t = 0; t < NUM_TEAMS; t++) {
            savedScores[t] = score[t];
            score[t] = &teamScores[t];
        }
    }
    void TearDown() override
    {
        game_values.gameMode = saved;
        for (int t = 0; t < NUM_TEAMS; t++)
            score[t] = savedScores[t];
        ThudmawTest::TearDown();
    }
    CGM_Boss bossMode;
    CGameMode *saved = nullptr;
    CScore *savedScores[NUM_TEAMS] = {};
};

TEST_F(ThudmawDamageTest, StunRefusesHitsForSixtyFramesAndFlashes)
{
    Players players(2);
    givePlayers(players, 2);
    MO_Thudmaw *b = boss(boss_bomb);
    b->hitPoints = 3;
    // A credited hit takes one point and starts a 60-frame stun; the next hit, from player 1, is
    // refused.
    b->Damage(0);
    EXPECT_EQ(b->hitPoints, 2);
    EXPECT_EQ(b->stunTimer, 60);
    b->Damage(1);
    EXPECT_EQ(b->hitPoints, 2) << "stunned: refused";

    bool flashed[3] = {};
    // During the stun the sprite row cycles through rows 0, 1 and 2. Forcing a wait each frame
    // keeps the boss from jumping or throwing while the rows are sampled.
    for (int i = 0; i < 59; i++) {
        b->update();
        flashed[b->frameRowY / 64] = true;
        b->action = thudmaw_wait;  // keep it busy
        b->waitTimer = 10;
    }
    EXPECT_TRUE(flashed[0] && flashed[1] && flashed[2]);
    // The 60th update ends the stun and puts back row 64, the bomb's own row.
    b->update();
    EXPECT_EQ(b->stunTimer, 0);
    EXPECT_EQ(b->frameRowY, 64) << "back to its own colour";

    // Nobody to credit: no hit.
    b->Damage(-1);
    // Player 3 is outside the two-player match, so this hit is refused like the one with no owner.
    b->Damage(3);
    EXPECT_EQ(b->hitPoints, 2);

    // This hit brings the boss from 2 to 1 and stuns it. The stun is cleared by hand so the last
    // hit lands, kills the boss, ends the match and records team 1 as the winner.
    b->Damage(1);
    b->stunTimer = 0;
    EXPECT_FALSE(bossMode.gameOver);
    b->Damage(1);
    EXPECT_TRUE(b->dead);
    EXPECT_TRUE(bossMode.gameOver);
    EXPECT_EQ(bossMode.winningTeam, 1);
}

TEST_F(ThudmawDamageTest, OwnThrowsPassPlayerShotsVanishSuperSledgeHurtsThroughItsBlast)
{
    Players players(2);
    givePlayers(players, 2);
    MO_Thudmaw *b = boss(boss_flame);
    const int16_t hp = b->hitPoints;

    // Projectiles built like the boss's own throws are ignored by collide. The player's fireball
    // is destroyed but does no damage, so hit points stay the same.
    auto *own = new MO_SledgeHammer(&spr_sledgehammer, 296, 200, 8, 2.0f, -8.5f, 5, -1, -1, -1, false);
    auto *ownFire = new MO_SuperFireball(&spr_superfireball, 296, 200, 4, 2.0f, 0.0f, 4, -1, -1, -1);
    auto *playerFire = new MO_Fireball(&spr_fireball, 296, 200, 4, true, 5, 0, 0, 0);
    for (IO_MovingObject *o : {static_cast<IO_MovingObject *>(own), static_cast<IO_MovingObject *>(ownFire),
                               static_cast<IO_MovingObject *>(playerFire)}) {
        ASSERT_TRUE(objectsfront.add(o));
        b->collide(o);
    }
    EXPECT_FALSE(own->dead);
    EXPECT_FALSE(ownFire->dead);
    EXPECT_TRUE(playerFire->dead);
    EXPECT_EQ(b->hitPoints, hp);

    // The super sledgehammer (last argument true) does not hurt directly. It is destroyed and
    // leaves one explosion owned by player 0, and only that blast's collide costs a hit point.
    auto *super = new MO_SledgeHammer(&spr_sledgehammer, 296, 200, 8, 2.0f, -8.5f, 5, 0, 0, 0, true);
    ASSERT_TRUE(objectsfront.add(super));
    // The count before collide gives the index where the new explosion must appear.
    const int16_t before = objectsfront.objectCount;
    b->collide(super);
    EXPECT_TRUE(super->dead);
    ASSERT_EQ(objectsfront.objectCount, before + 1);
    auto *blast = dynamic_cast<OMO_Explosion *>(objectsfront.objects[before]);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->ownerID, 0);
    blast->collide(b);
    EXPECT_EQ(b->hitPoints, hp - 1);
}

TEST_F(ThudmawDamageTest, ExplosionHurtsOnlyWithAnOwnerInTheMatch)
{
    Players players(2);
    givePlayers(players, 2);
    MO_Thudmaw *b = boss(boss_bomb);
    const int16_t hp = b->hitPoints;
    // Owners -1 and 3 are not players in this match, so those blasts do nothing. Owner 1 hurts
    // once, and the stun that follows refuses its second touch.
    OMO_Explosion nobody(&spr_explosion, 250, 150, 2, 4, -1, -1);
    OMO_Explosion gone(&spr_explosion, 250, 150, 2, 4, 3, 3);
    OMO_Explosion player(&spr_explosion, 250, 150, 2, 4, 1, 1);
    nobody.collide(b);
    gone.collide(b);
    EXPECT_EQ(b->hitPoints, hp);
    player.collide(b);
    EXPECT_EQ(b->hitPoints, hp - 1);
    player.collide(b);
    EXPECT_EQ(b->hitPoints, hp - 1) << "stunned";
}

TEST_F(ThudmawDamageTest, OnlyTheHammerBrotherIsHurtByShellsAndBlocksWhichBreakAnyway)
{
    Players players(1);
    givePlayers(players, 1);
    for (int16_t type : {boss_hammer, boss_bomb, boss_flame}) {
        objtest::ClearContainers();
        MO_Thudmaw *b = boss(type);
        objtest::FakeMover sliding(movingobject_shell, 1);
        objtest::FakeMover block(movingobject_throwblock, 1);
        // The preset stun shows that a shell or block breaks whether or not the hit counts. Only
        // the hammer type breaks them.
        b->stunTimer = 30;  // a hit would be refused: they break all the same
        b->collide(&sliding);
        b->collide(&block);
        EXPECT_EQ(sliding.dead, type == boss_hammer) << type;
        EXPECT_EQ(block.dead, type == boss_hammer) << type;
    }
}

TEST_F(ThudmawDamageTest, TouchKillsUnlessIdleAndAStarKillsTheBossAtOnce)
{
    Players players(2);
    givePlayers(players, 2);
    objtest::ModeScope recording;  // records the deaths
    MO_Thudmaw *b = boss(boss_hammer);

    b->action = thudmaw_idle;
    // An idle boss does not kill on touch, and collide reports no player death.
    EXPECT_FALSE(b->collide(&players[0])) << "the frame an action ended";
    EXPECT_TRUE(recording.mode.kills.empty());

    b->action = thudmaw_walk;
    // A walking boss kills even a player coming from above, and the death is recorded once.
    players[0].prevY = 100.0f;  // from above: no defence
    EXPECT_TRUE(b->collide(&players[0]));
    EXPECT_EQ(recording.mode.kills.size(), 1u);

    // The star kill has to end the match in bossMode, so the mode is switched after the touch
    // death was recorded.
    game_values.gameMode = &bossMode;
    players[1].invincible = true;
    // An invincible player kills the boss outright whatever its hit points, ends the match and
    // survives. The boss leaves one falling effect.
    EXPECT_FALSE(b->collide(&players[1]));
    EXPECT_TRUE(b->dead);
    EXPECT_TRUE(bossMode.gameOver);
    EXPECT_EQ(bossMode.winningTeam, 1);
    EXPECT_EQ(eyecandyfront.effectCount, 1) << "it falls off the screen";
}

TEST_F(ThudmawTest, StunnedBossStillActs)
{
    MO_Thudmaw *b = boss(boss_hammer);
    // A stun does not stop the boss from choosing an action; the timer drops by one each update.
    b->stunTimer = 60;
    b->update();
    EXPECT_NE(b->action, thudmaw_idle);
    EXPECT_EQ(b->stunTimer, 59);
}

}  // namespace
