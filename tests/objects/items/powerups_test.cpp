// Power-up items and boss rewards: the rise out of the block, what each
// touch does, the extra-life speeds and icons, the feather's flight and the
// rewards' bounces.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/eyecandy.h"
#include "engine/eyecandy_awards.h"
#include "objects/items/powerups.h"
#include "objects/objects_testkit.h"
#include "objects/player_testkit.h"

namespace {

using objtest::Players;
using objtest::RecordingMode;

class PowerupsTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        // Every item sprite gets a 32 x 32 sheet; the extra-life sheet of 152 x 64 gives the icon
        // grid read later, four columns of 38 and four rows of 16.
        for (gfxSprite *s : {&spr_firepowerup, &spr_poisonpowerup, &spr_starpowerup, &spr_rakkun,
                             &spr_featherpowerup, &spr_sledgehammerpowerup, &spr_1uppowerup})
            objtest::MakeSheet(*s, 32, 32);
        objtest::MakeSheet(spr_extralife, 152, 64);
    }

    // Builds any power-up type with one shared argument list at (100, 100), always on the fire
    // power-up's sprite sheet; only the direction flag varies, so a test can compare kinds without
    // re-typing the constructor.
    template <class T> std::unique_ptr<T> item(bool right = true)
    {
        return std::make_unique<T>(&spr_firepowerup, 100, 100, 1, right, 32000, 30, 30, 1, 1);
    }

    // The recording mode lives in this scope for the whole test; mode must stay declared after
    // scope, since members are initialised in order and mode binds to scope.mode.
    objtest::ModeScope scope;
    RecordingMode &mode = scope.mode;
};

TEST_F(PowerupsTest, RisingItemBecomesCollectableWhenItHasLeftTheBlock)
{
    auto fire = item<PU_FirePowerup>();
    EXPECT_EQ(fire->state, 0);
    // The top the item rises to is 70, which is 30 above the start y of 100.
    EXPECT_FLOAT_EQ(fire->sproutTopY, 70.0f);
    int frames = 0;
    while (fire->state == 0 && frames < 100) {
        fire->update();
        frames++;
    }
    EXPECT_EQ(frames, 15) << "a 30-pixel box rises at 2 pixels a frame";
    // Once out of the block it has a downward speed and rests with its top at that sprout line.
    EXPECT_FLOAT_EQ(fire->velY, 1.0f);
    EXPECT_EQ(fire->posY, 70);
}

TEST_F(PowerupsTest, StartSpeedsAndBounces)
{
    struct Case {
        std::string name;
        std::function<IO_MovingObject *()> make;
        float velRight;
        float landing;
        int32_t kind;
    };
    auto args = [](bool right) { return std::make_tuple(right); };
    (void)args;
    // Extra lives start at lifeCount + 1 pixels a frame (1 gives 2, 5 gives 6), negated when
    // facing left; only the star bounces on landing (-8.1), the rest settle at 0.4; fire and the
    // statue suit start still.
    const Case cases[] = {
        {"poison", [] { return new PU_PoisonPowerup(&spr_poisonpowerup, 0, 64, 1, true, 32000, 30, 30, 1, 1); }, 2.0f, 0.4f, movingobject_poisonpowerup},
        {"1up", [] { return new PU_ExtraGuyPowerup(&spr_1uppowerup, 0, 64, 1, true, 32000, 30, 30, 1, 1, 1); }, 2.0f, 0.4f, movingobject_powerup},
        {"2up", [] { return new PU_ExtraGuyPowerup(&spr_1uppowerup, 0, 64, 1, true, 32000, 30, 30, 1, 1, 2); }, 3.0f, 0.4f, movingobject_powerup},
        {"3up", [] { return new PU_ExtraGuyPowerup(&spr_1uppowerup, 0, 64, 1, true, 32000, 30, 30, 1, 1, 3); }, 4.0f, 0.4f, movingobject_powerup},
        {"5up", [] { return new PU_ExtraGuyPowerup(&spr_1uppowerup, 0, 64, 1, true, 32000, 30, 30, 1, 1, 5); }, 6.0f, 0.4f, movingobject_powerup},
        {"5up left", [] { return new PU_ExtraGuyPowerup(&spr_1uppowerup, 0, 64, 1, false, 32000, 30, 30, 1, 1, 5); }, -6.0f, 0.4f, movingobject_powerup},
        {"star", [] { return new PU_StarPowerup(&spr_starpowerup, 0, 64, 4, true, 2, 30, 30, 1, 1); }, 2.0f, -8.1f, movingobject_powerup},
        {"mystery left", [] { return new PU_MysteryMushroomPowerup(&spr_firepowerup, 0, 64, 1, false, 32000, 30, 30, 1, 1); }, -2.0f, 0.4f, movingobject_mysterymushroompowerup},
        {"fire", [] { return new PU_FirePowerup(&spr_firepowerup, 0, 64, 1, false, 32000, 30, 30, 1, 1); }, 0.0f, 0.4f, movingobject_powerup},
        {"rakkun", [] { return new PU_Rakkun(0, 64); }, 0.0f, 0.4f, movingobject_powerup},
    };
    for (const Case &c : cases) {
        // The raw pointer from make is owned here and freed at the end of each case.
        std::unique_ptr<IO_MovingObject> o(c.make());
        EXPECT_FLOAT_EQ(o->velX, c.velRight) << c.name;
        EXPECT_FLOAT_EQ(o->landingVelY, c.landing) << c.name;
        EXPECT_EQ(o->movingObjectType, c.kind) << c.name;
        EXPECT_EQ(o->getObjectType(), object_moving) << c.name;
    }
}

TEST_F(PowerupsTest, TouchTable)
{
    struct Case {
        std::string name;
        std::function<MO_Powerup *()> make;
        std::function<void(CPlayer &)> before;
        std::function<void(CPlayer &)> check;
        bool dead;
        int puffs;
    };
    auto none = [](CPlayer &) {};
    // Builds a check that the player's stored power-up slot, found by globalID, holds the given
    // kind.
    auto stored = [](int16_t kind) {
        return [kind](CPlayer &p) { EXPECT_EQ(game_values.storedPowerup[p.globalID], kind); };
    };
// Every item in the table is built with the same arguments and handed back as the MO_Powerup base.
#define ITEM(T) [] { return static_cast<MO_Powerup *>(new T(&spr_firepowerup, 0, 64, 1, true, 32000, 30, 30, 1, 1)); }
    const Case cases[] = {
        {"fire", ITEM(PU_FirePowerup), none, [](CPlayer &p) { EXPECT_EQ(p.weapon, weapon_fire); }, true, 0},
        {"hammer", ITEM(PU_HammerPowerup), none, [](CPlayer &p) { EXPECT_EQ(p.weapon, weapon_hammer); }, true, 0},
        {"boomerang", ITEM(PU_BoomerangPowerup), none, [](CPlayer &p) { EXPECT_EQ(p.weapon, weapon_boomerang); }, true, 0},
        {"clock", ITEM(PU_ClockPowerup), none, stored(powerup_clock), true, 0},
        {"pow", ITEM(PU_PowPowerup), none, stored(powerup_pow), true, 0},
        {"mod", ITEM(PU_ModPowerup), none, stored(powerup_mod), true, 0},
        {"blastbolt", ITEM(PU_BlastboltPowerup), none, stored(powerup_blastbolt), true, 0},
        {"star", ITEM(PU_StarPowerup), none, [](CPlayer &p) { EXPECT_TRUE(p.invincible); EXPECT_EQ(game_values.storedPowerup[0], -1); }, true, 0},
        {"star while invincible", ITEM(PU_StarPowerup), [](CPlayer &p) { p.invincible = true; }, stored(powerup_star), true, 0},
        {"statue suit", [] { return static_cast<MO_Powerup *>(new PU_Rakkun(0, 64)); }, none, [](CPlayer &p) { EXPECT_TRUE(p.hasStatueSuit); }, true, 0},
        {"second statue suit", [] { return static_cast<MO_Powerup *>(new PU_Rakkun(0, 64)); }, [](CPlayer &p) { p.hasStatueSuit = true; }, stored(powerup_rakkun), true, 0},
        {"walking bomb", ITEM(PU_FusekinPowerup), none, [](CPlayer &p) { EXPECT_TRUE(p.walkingBomb); }, true, 1},
        {"second walking bomb", ITEM(PU_FusekinPowerup), [](CPlayer &p) { p.walkingBomb = true; }, stored(powerup_fusekin), true, 0},
        {"mystery alone", ITEM(PU_MysteryMushroomPowerup), none, none, true, 1},
        {"poison while invincible", ITEM(PU_PoisonPowerup), [](CPlayer &p) { p.invincible = true; }, [](CPlayer &p) { EXPECT_EQ(p.state, player_ready); }, true, 0},
        {"poison on a shield", ITEM(PU_PoisonPowerup), [](CPlayer &p) { p.shield = true; }, [](CPlayer &p) { EXPECT_EQ(p.state, player_ready); }, false, 0},
    };
#undef ITEM
    for (const Case &c : cases) {
        // Cleared per case so the puff count and stored slot of one case do not carry into the
        // next; -1 is the empty slot the plain star case expects to stay untouched.
        objtest::ClearContainers();
        game_values.storedPowerup[0] = -1;
        Players players(1);
        c.before(players[0]);
        std::unique_ptr<MO_Powerup> o(c.make());
        // Every touch here returns false; only the poison on a shield leaves the item alive, and
        // only the first walking bomb and the lone mystery mushroom add one puff.
        EXPECT_FALSE(o->collide(&players[0])) << c.name;
        c.check(players[0]);
        EXPECT_EQ(o->dead, c.dead) << c.name;
        EXPECT_EQ(eyecandyfront.effectCount, c.puffs) << c.name;
    }
}

TEST_F(PowerupsTest, PoisonKillsAnUnprotectedPlayer)
{
    Players players(2);
    auto poison = item<PU_PoisonPowerup>();
    // With no shield and no invincibility the poison's touch returns true and one kill is recorded
    // against player 1.
    EXPECT_TRUE(poison->collide(&players[1]));
    EXPECT_TRUE(poison->dead);
    ASSERT_EQ(mode.kills.size(), 1u);
    EXPECT_EQ(mode.kills[0], (RecordingMode::Pair{-1, 1})) << "nobody is credited";
}

TEST_F(PowerupsTest, ExtraLivesAndTheirIconRows)
{
    const int16_t lives[] = {1, 2, 3, 5};
    const int16_t rows[] = {0, 16, 32, 48};
    // Each pass uses a fresh player set and container so the single floating icon is always
    // effects[0]; rows step by 16 for 1, 2, 3 and 5 lives, and column 2 * 38 is player 2.
    for (int i = 0; i < 4; i++) {
        objtest::ClearContainers();
        Players players(3);
        PU_ExtraGuyPowerup up(&spr_1uppowerup, 0, 64, 1, true, 32000, 30, 30, 1, 1, lives[i]);
        EXPECT_FALSE(up.collide(&players[2]));
        EXPECT_TRUE(up.dead);
        ASSERT_EQ(eyecandyfront.effectCount, 1);
        EC_FloatingObject *icon = dynamic_cast<EC_FloatingObject *>(eyecandyfront.effects[0]);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->frameY, rows[i]) << lives[i] << " lives";
        EXPECT_EQ(icon->frameX, 2 * 38) << "the column of the player's colour";
    }
    // One extra-life record per pass, the last being player 2 gaining 5.
    ASSERT_EQ(mode.extraLives.size(), 4u);
    EXPECT_EQ(mode.extraLives[3], (RecordingMode::Pair{2, 5}));
}

TEST_F(PowerupsTest, FeatherClimbsSwingsAndSinksOut)
{
    objtest::MakeSheet(spr_featherpowerup, 64, 32);
    PU_FeatherPowerup feather(&spr_featherpowerup, 300, 200, 1, true, 32000, 30, 30, 1, 1);
    EXPECT_EQ(feather.frameWidth, 32);
    const float top = feather.sproutTopY;

    int frames = 0;
    // The frame caps keep a broken feather from hanging the test; state 2 is reached after
    // climbing between 128 and 132 pixels above its sprout line.
    while (feather.state < 2 && frames < 1000) {
        feather.update();
        frames++;
    }
    ASSERT_EQ(feather.state, 2);
    EXPECT_LE(feather.exactY, top - 128.0f);
    EXPECT_GT(feather.exactY, top - 132.0f);
    const float centreX = feather.swingCenterX;

    float minX = 1e9f, maxX = -1e9f;
    // After the climb it swings about 45.25 pixels each way around swingCenterX while sinking, and
    // is dead once it is at or below y 480.
    while (!feather.dead && frames < 5000) {
        feather.update();
        minX = std::min(minX, feather.exactX);
        maxX = std::max(maxX, feather.exactX);
        frames++;
    }
    EXPECT_TRUE(feather.dead);
    EXPECT_GE(feather.exactY, 480.0f);
    EXPECT_NEAR(maxX - centreX, 45.25f, 0.5f);
    EXPECT_NEAR(centreX - minX, 45.25f, 0.5f);
}

TEST_F(PowerupsTest, BossRewardRestsOnItsFifthLandingAndThenGivesItsItem)
{
    // A floor row at the bottom of the arena.
    for (int x = 0; x < MAPWIDTH; x++)
        g_map.tileTypeGrid[x][MAPHEIGHT - 1] = tile_solid;
    // The floor row lets the reward land; it starts at y -32 already in state 2, the bouncing
    // state.
    game_values.bossRewardPending = true;
    Players players(2);
    PU_BombPowerup reward(&spr_sledgehammerpowerup, 304, -32, 1, 32000, 30, 30, 1, 1);
    EXPECT_EQ(reward.state, 2);

    int landings = 0;
    for (int frame = 0; frame < 2000 && reward.state == 2; frame++) {
        const float before = reward.velY;
        reward.update();
        // A landing shows as velY going from down to up within one frame; the new upward speed
        // must be about half the speed it landed with, within 0.5.
        if (before > 0.0f && reward.velY < 0.0f) {
            landings++;
            EXPECT_NEAR(reward.velY, -0.5f * (before + 0.0f), 0.5f) << "half the landing speed";
        }
        // Touching while it bounces gives nothing.
        if (reward.state == 2) {
            EXPECT_FALSE(reward.collide(&players[0]));
            EXPECT_FALSE(reward.dead);
        }
    }
    // Four bounces and then the fifth landing leaves it in state 1, where it can be picked up.
    EXPECT_EQ(reward.state, 1);
    EXPECT_EQ(landings, 4);

    // A star already stored is replaced: the pick-up writes the bomb into both the stored and the
    // bonus slot and clears the pending flag.
    game_values.storedPowerup[1] = powerup_star;
    EXPECT_FALSE(reward.collide(&players[1]));
    EXPECT_TRUE(reward.dead);
    EXPECT_FALSE(game_values.bossRewardPending);
    EXPECT_EQ(game_values.storedPowerup[1], powerup_bomb);
    EXPECT_EQ(game_values.bonusPowerup[1], powerup_bomb);
}

}  // namespace
