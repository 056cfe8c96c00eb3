// A player's weapons and stored items: SetPowerup's repeats and pushes, the
// stored-item ring and its effects, the star timer and the Turbo key's
// shots with their use limits and live-shot caps.

#include <string>

#include <gtest/gtest.h>

#include "objects/projectiles/projectiles.h"
#include "objects/objects_testkit.h"
#include "objects/player_testkit.h"

namespace {

using objtest::Players;
using objtest::RecordingMode;

// Gives each projectile sprite a sheet and zeroes every use limit and the hammer delay. Tests that
// need a limit set it themselves. No clock team is set, and the stored-item ring speed is fixed at
// 4.
class PlayerItemsTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeSheet(spr_fireball, 64, 288);
        objtest::MakeSheet(spr_superfireball, 128, 640);
        objtest::MakeSheet(spr_hammer, 168, 112);
        objtest::MakeSheet(spr_sledgehammer, 256, 160);
        objtest::MakeSheet(spr_explosion, 384, 128);
        mode.gameOver = false;
        game_values.fireballLimit = 0;
        game_values.hammerLimit = 0;
        game_values.featherLimit = 0;
        game_values.boomerangLimit = 0;
        game_values.hammerDelay = 0;
        game_values.storedUseSpeed = 4;
        // A clock team of -1 freezes nobody.
        game_values.clockTeam = -1;
        game_values.clockFreeze = false;
    }

    // One press of Turbo: held for a frame, then released.
    void tapTurbo(Players &players, int p)
    {
        // Press, then release, each followed by an update: a held key fires only once (see
        // ShotCapsAndHeldTurbo), so the release is what lets the next tap count as a new press.
        players.hold(p, gamekey_turbo, true);
        players[p].updateTurboKey();
        players.hold(p, gamekey_turbo, false);
        players[p].updateTurboKey();
    }

    // Declared before `mode`; members are initialised in declaration order, so the reference binds
    // to an already-built scope.
    objtest::ModeScope scope;
    RecordingMode &mode = scope.mode;
};

TEST_F(PlayerItemsTest, SetPowerupTable)
{
    // Each case sets the weapon, bomb flag and stored slot, calls SetPowerup(code) once, and
    // checks all three plus the number of front puffs.
    struct Case {
        std::string name;
        int16_t weaponBefore;
        bool bombBefore;
        int16_t storedBefore;
        int16_t code;
        int16_t weaponAfter;
        bool bombAfter;
        int16_t storedAfter;
        int puffs;
    };
    // Read from the table: a new weapon pushes the current one into the slot, and a repeat stores
    // its own powerup. Code 0 gives the walking bomb, and codes 7 to 13 only store an item. A
    // feather puffs, and so does a walking bomb, but only when a weapon is already held.
    const Case cases[] = {
        {"fire", weapon_none, false, -1, weapon_fire, weapon_fire, false, -1, 0},
        {"fire again stores fire", weapon_fire, false, powerup_star, weapon_fire, weapon_fire, false, powerup_fire, 0},
        {"hammer pushes fire into the slot", weapon_fire, false, -1, weapon_hammer, weapon_hammer, false, powerup_fire, 0},
        {"feather", weapon_none, false, -1, weapon_feather, weapon_feather, false, -1, 1},
        {"sledge pushes feather", weapon_feather, false, -1, weapon_sledgehammer, weapon_sledgehammer, false, powerup_feather, 0},
        {"bomb pushes boomerang", weapon_boomerang, false, -1, weapon_bomb, weapon_bomb, false, powerup_boomerang, 0},
        {"walking bomb without weapon: no puff", weapon_none, false, -1, 0, weapon_none, true, -1, 0},
        {"walking bomb with weapon: puff", weapon_fire, false, -1, 0, weapon_fire, true, -1, 1},
        {"walking bomb again stores it", weapon_fire, true, -1, 0, weapon_fire, true, powerup_fusekin, 0},
        {"code 7 stores the POW", weapon_fire, false, -1, 7, weapon_fire, false, powerup_pow, 0},
        {"code 8 stores the MOd", weapon_none, false, -1, 8, weapon_none, false, powerup_mod, 0},
        {"code 9 stores the Blastbolt", weapon_none, false, -1, 9, weapon_none, false, powerup_blastbolt, 0},
        {"code 10 stores shell 0", weapon_none, false, -1, 10, weapon_none, false, powerup_shell0, 0},
        {"code 13 stores shell 3", weapon_hammer, false, -1, 13, weapon_hammer, false, powerup_shell3, 0},
    };
    for (const Case &c : cases) {
        // Empties the containers so each case counts its puffs from zero.
        objtest::ClearContainers();
        Players players(1);
        CPlayer &p = players[0];
        p.weapon = c.weaponBefore;
        p.walkingBomb = c.bombBefore;
        // The stored slot is indexed by player, so slot 0 belongs to players[0].
        game_values.storedPowerup[0] = c.storedBefore;
        p.SetPowerup(c.code);
        EXPECT_EQ(p.weapon, c.weaponAfter) << c.name;
        EXPECT_EQ(p.walkingBomb, c.bombAfter) << c.name;
        EXPECT_EQ(game_values.storedPowerup[0], c.storedAfter) << c.name;
        EXPECT_EQ(eyecandyfront.effectCount, c.puffs) << c.name;
    }
}

TEST_F(PlayerItemsTest, SetPowerupSetsTheUseLimitAndRefillsIt)
{
    Players players(1);
    CPlayer &p = players[0];
    game_values.fireballLimit = 10;
    game_values.featherLimit = 3;
    p.SetPowerup(weapon_fire);
    EXPECT_EQ(p.projectileLimit, 10);
    // Lowered to 2 so the repeat can show a refill back to the full 10.
    p.projectileLimit = 2;
    p.SetPowerup(weapon_fire);
    EXPECT_EQ(p.projectileLimit, 10) << "a repeat refills";
    p.SetPowerup(weapon_feather);
    EXPECT_EQ(p.projectileLimit, 3);
    // The feather also starts a cape timer of 4.
    EXPECT_EQ(p.capeTimer, 4);
    p.SetPowerup(weapon_bomb);
    EXPECT_EQ(p.projectileLimit, 0) << "the bomb has no limit";
}

TEST_F(PlayerItemsTest, RingClosesByTheStoredUseSpeed)
{
    const int16_t speeds[] = {2, 4, 6};
    // The counts fit a ring that starts at radius 100, shrinks by storedUseSpeed/2 per call and
    // ends at the first call that takes it below zero. Speed 2 gives 100 - 101 = -1 at call 101;
    // speed 6 gives 100 - 99 = 1 after call 33, then -2 at call 34.
    const int frames[] = {101, 51, 34};
    for (int i = 0; i < 3; i++) {
        Players players(1);
        CPlayer &p = players[0];
        game_values.storedUseSpeed = speeds[i];
        game_values.storedPowerup[0] = powerup_fusekin;
        players.hold(0, gamekey_useitem);
        // Using the item moves it from the slot into itemInUse and opens the ring at radius 100.
        p.updateUseItemKey();
        ASSERT_EQ(p.itemInUse, powerup_fusekin);
        EXPECT_EQ(game_values.storedPowerup[0], -1);
        EXPECT_FLOAT_EQ(p.itemRingRadius, 100.0f);

        int n = 0;
        // The 500 cap ends the loop even if the ring never closes.
        while (p.itemInUse >= 0 && n < 500) {
            p.updateItemRing();
            n++;
        }
        EXPECT_EQ(n, frames[i]) << "speed " << speeds[i];
        // The fusekin takes effect only once the ring closes, making the player a walking bomb.
        EXPECT_TRUE(p.walkingBomb);
    }
}

TEST_F(PlayerItemsTest, UseItemWaitsForTheRunningRing)
{
    Players players(2);
    CPlayer &p = players[0];
    game_values.storedPowerup[0] = powerup_star;
    players.hold(0, gamekey_useitem);
    p.updateUseItemKey();
    ASSERT_EQ(p.itemInUse, powerup_star);

    // A new stored item while the ring runs stays stored, the ring goes on.
    game_values.storedPowerup[0] = powerup_clock;
    // One ring step, so the ring is still running when the key is read again.
    p.updateItemRing();
    p.updateUseItemKey();
    EXPECT_EQ(p.itemInUse, powerup_star);
    EXPECT_EQ(game_values.storedPowerup[0], powerup_clock);

    // Frozen players and statues can't start one.
    game_values.storedPowerup[1] = powerup_pow;
    players.hold(1, gamekey_useitem);
    // Any nonzero statue timer blocks starting a ring.
    players[1].statueTimer = 5;
    players[1].updateUseItemKey();
    EXPECT_EQ(players[1].itemInUse, -1);
    players[1].statueTimer = 0;
    // Player 1 is on team 1 (the clock use below sets clockTeam to 1), so a freeze held by team 0
    // stops player 1.
    game_values.clockTeam = 0;
    game_values.clockFreeze = true;
    players[1].updateUseItemKey();
    EXPECT_EQ(players[1].itemInUse, -1);
    game_values.clockFreeze = false;
    players[1].updateUseItemKey();
    EXPECT_EQ(players[1].itemInUse, powerup_pow);
}

TEST_F(PlayerItemsTest, StoredItemEffects)
{
    Players players(2);
    CPlayer &p = players[1];
    // A radius of 0.1 is closed by a single updateItemRing call, which applies the item and clears
    // itemInUse.
    auto use = [&](int16_t item) {
        p.itemInUse = item;
        p.itemRingRadius = 0.1f;
        p.updateItemRing();
        EXPECT_EQ(p.itemInUse, -1);
    };

    p.weapon = weapon_hammer;
    use(powerup_fire);
    EXPECT_EQ(p.weapon, weapon_fire);
    EXPECT_EQ(game_values.storedPowerup[1], -1) << "the old weapon is lost";

    use(powerup_feather);
    EXPECT_EQ(p.weapon, weapon_feather);
    EXPECT_EQ(game_values.storedPowerup[1], -1);

    use(powerup_extralife5);
    ASSERT_EQ(mode.extraLives.size(), 1u);
    // The extra life is reported to the mode as the pair {player 1, 5}.
    EXPECT_EQ(mode.extraLives[0], (RecordingMode::Pair{1, 5}));

    use(powerup_pow);
    // The POW shakes for 20 frames and spares airborne players; the MOd shakes the same way but
    // hits the airborne.
    EXPECT_EQ(game_values.shakeFrames, 20);
    EXPECT_FALSE(game_values.shakeHitsAirborne);
    EXPECT_EQ(game_values.shakePlayer, 1);
    EXPECT_EQ(game_values.shakeTeam, 1);
    use(powerup_mod);
    EXPECT_TRUE(game_values.shakeHitsAirborne);

    p.homingBlastbolts = true;
    use(powerup_blastbolt);
    // The barrage runs 400 frames for player 1 and takes the player's homing flag, which is then
    // cleared.
    EXPECT_EQ(game_values.blastboltBarrageFrames[1], 400);
    EXPECT_TRUE(game_values.blastboltBarrageHoming[1]);
    EXPECT_FALSE(p.homingBlastbolts);

    p.downHeldFrames = 310;
    use(powerup_clock);
    EXPECT_EQ(game_values.clockTeam, 1);
    EXPECT_FALSE(game_values.clockFreeze);
    // 310 frames of Down only stops the clock; 311 freezes it.
    p.downHeldFrames = 311;
    use(powerup_clock);
    EXPECT_TRUE(game_values.clockFreeze) << "a Down hold over 310 freezes";

    use(powerup_star);
    EXPECT_TRUE(p.invincible);
    EXPECT_TRUE(game_values.playerInvincible);
    // Clock state is reset so it doesn't leak into later tests.
    game_values.clockTeam = -1;
    game_values.clockFreeze = false;
}

TEST_F(PlayerItemsTest, StarLasts581FramesChangingColourEvery4ThenEvery7)
{
    Players players(1);
    CPlayer &p = players[0];
    p.shield = true;
    p.shieldTimer = 30;
    // Becoming invincible removes any shield and zeroes its timer.
    p.makeinvincible();
    EXPECT_FALSE(p.shield);
    EXPECT_EQ(p.shieldTimer, 0);

    int changes = 0, lastChange = 0;
    int16_t column = p.starColumnX;
    // The colour column cycles 0, 32, 64, 96 and back to 0. It changes every 4 frames through
    // frame 480 and every 7 frames after, and invincibility ends on frame 581.
    for (int frame = 1; frame <= 581; frame++) {
        ASSERT_TRUE(p.invincible) << frame;
        p.updateStarTimer();
        if (p.invincible && p.starColumnX != column) {
            const int gap = frame - lastChange;
            EXPECT_EQ(gap, frame <= 480 ? 4 : 7) << "frame " << frame;
            EXPECT_EQ(p.starColumnX, column == 96 ? 0 : column + 32);
            column = p.starColumnX;
            lastChange = frame;
            changes++;
        }
    }
    EXPECT_FALSE(p.invincible);
    EXPECT_EQ(p.invincibleTimer, 0);
    // The 4-frame stretch alone gives 480 / 4 = 120 changes.
    EXPECT_GT(changes, 100);
}

TEST_F(PlayerItemsTest, FireLimitTwoGivesTwoShotsThenThePowerDown)
{
    Players players(1);
    CPlayer &p = players[0];
    game_values.fireballLimit = 2;
    p.SetPowerup(weapon_fire);
    tapTurbo(players, 0);
    tapTurbo(players, 0);
    // Both shots are in play, counted per player in projectiles[0]; the second used up the limit,
    // so the weapon is lost.
    EXPECT_EQ(objectcollisionitems.objectCount, 2);
    EXPECT_EQ(projectiles[0], 2);
    EXPECT_EQ(p.weapon, weapon_none);
    EXPECT_EQ(p.projectileLimit, 0);
}

TEST_F(PlayerItemsTest, ShotCapsAndHeldTurbo)
{
    Players players(1);
    CPlayer &p = players[0];
    p.SetPowerup(weapon_fire);

    // Holding Turbo fires once.
    players.hold(0, gamekey_turbo);
    // Five updates with Turbo held still fire once.
    for (int i = 0; i < 5; i++)
        p.updateTurboKey();
    EXPECT_EQ(projectiles[0], 1);
    players.hold(0, gamekey_turbo, false);
    p.updateTurboKey();

    tapTurbo(players, 0);
    tapTurbo(players, 0);
    // A third tap while two fireballs live is refused.
    EXPECT_EQ(projectiles[0], 2) << "at most two fireballs";
    EXPECT_EQ(objectcollisionitems.objectCount, 2);

    // Refused shots never count: a full container leaves the count alone.
    objtest::ClearContainers();
    projectiles[0] = 0;
    // Fills the container to MAX_OBJECTS so a new fireball can't be added; the refused taps must
    // leave the count at 0 and the weapon armed.
    while (objectcollisionitems.objectCount < MAX_OBJECTS)
        objectcollisionitems.add(new MO_Fireball(&spr_fireball, 0, 0, 4, true, 5, -1, -1, 0));
    tapTurbo(players, 0);
    tapTurbo(players, 0);
    tapTurbo(players, 0);
    EXPECT_EQ(projectiles[0], 0);
    EXPECT_EQ(p.weapon, weapon_fire) << "still armed";

    // The triple hammer counts three; a sledge hammer needs none in play.
    objtest::ClearContainers();
    projectiles[0] = 0;
    p.weapon = weapon_hammer;
    // This flag makes one tap throw three hammers, and the throw clears it.
    p.superHammerRight = true;
    tapTurbo(players, 0);
    EXPECT_EQ(projectiles[0], 3);
    EXPECT_EQ(objectsfront.objectCount, 3);
    EXPECT_FALSE(p.superHammerRight);
    tapTurbo(players, 0);
    EXPECT_EQ(projectiles[0], 3) << "no throw with 2 or more in play";

    p.weapon = weapon_sledgehammer;
    // A sledgehammer isn't thrown while the three hammers remain; once the containers are cleared,
    // one is thrown.
    tapTurbo(players, 0);
    EXPECT_EQ(objectsfront.objectCount, 3);
    objtest::ClearContainers();
    projectiles[0] = 0;
    tapTurbo(players, 0);
    EXPECT_EQ(projectiles[0], 1);
    ASSERT_EQ(objectsfront.objectCount, 1);
}

TEST_F(PlayerItemsTest, HammerThrowTakesTheThrowersSpeed)
{
    Players players(1);
    CPlayer &p = players[0];
    p.weapon = weapon_hammer;
    // At velX 3 the hammer gets 5 facing right or 1 facing left: 2 in the facing direction plus
    // the thrower's speed. It starts 8 to the right or 14 to the left of the thrower.
    p.velX = 3.0f;
    p.pose = pose_runright;
    tapTurbo(players, 0);
    ASSERT_EQ(objectsfront.objectCount, 1);
    MO_Hammer *h = dynamic_cast<MO_Hammer *>(objectsfront.objects[0]);
    ASSERT_NE(h, nullptr);
    const bool right = p.IsPlayerFacingRight();
    EXPECT_FLOAT_EQ(h->velX, right ? 5.0f : 1.0f);
    EXPECT_FLOAT_EQ(h->velY, -8.5f);
    EXPECT_EQ(h->posX, right ? p.posX + 8 : p.posX - 14);
}

TEST_F(PlayerItemsTest, WalkingBombExplodesOnTurbo)
{
    Players players(1);
    CPlayer &p = players[0];
    p.walkingBomb = true;
    // Turbo turns the bomb into an explosion at (posX - 85, posY - 52), owned by player 0, and
    // counts no projectile.
    tapTurbo(players, 0);
    EXPECT_FALSE(p.walkingBomb);
    ASSERT_EQ(objectsfront.objectCount, 1);
    OMO_Explosion *blast = dynamic_cast<OMO_Explosion *>(objectsfront.objects[0]);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->posX, p.posX - 85);
    EXPECT_EQ(blast->posY, p.posY - 52);
    EXPECT_EQ(blast->ownerID, 0);
    EXPECT_EQ(projectiles[0], 0);
}

}  // namespace
