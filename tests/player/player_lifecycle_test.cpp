// A player's life: when it spawns and how, what the reset before a spawn
// keeps, and what a death leaves behind.

#include "engine/eyecandy_effects.h"
#include "engine/gfx_sprite.h"
#include "objects/carried/carriedobject.h"
#include "player_testkit.h"

namespace {

using playertest::World;

// Points each of the skin, kwekbird and fusekin pointer tables at its own sprites, so the sprite
// pointer in a body effect shows which look was used. Player 0's kwekbird and fusekin tables are
// swapped in, and TearDown restores them.
class Lifecycle : public World
{
  protected:
    void SetUp() override
    {
        World::SetUp();
        Floor(10);
        for (int i = 0; i < PGFX_LAST; i++) {
            skin[i] = &frames[i];
            kwek[i] = &kwekFrames[i];
            fuse[i] = &fuseFrames[i];
        }
        savedKwek = spr_kwekbird[0];
        savedFuse = spr_fusekin[0];
        spr_kwekbird[0] = kwek;
        spr_fusekin[0] = fuse;
    }
    void TearDown() override
    {
        spr_kwekbird[0] = savedKwek;
        spr_fusekin[0] = savedFuse;
        World::TearDown();
    }

    std::unique_ptr<CPlayer> Skinned()
    {
        // A player wearing the test skin, counting its respawn wait in respawn[0].
        auto p = std::make_unique<CPlayer>(0, 0, 0, 0, 0, skin, nullptr, &respawn[0], nullptr);
        Place(*p, 100.0f, StandingY(10));
        p->state = player_ready;
        return p;
    }

    // Frames of `move` until the player leaves the dead state.
    static int FramesToSpawn(CPlayer &p)
    {
        int frames = 0;
        // The 1000-frame cap ends the loop for a player that never spawns.
        while (p.state == player_dead && frames < 1000) {
            p.move();
            frames++;
        }
        return frames;
    }

    // The sprite of the body effect added last to a container.
    static gfxSprite *LastBody(CEyecandyContainer &c, bool squished)
    {
        if (c.effectCount == 0)
            return nullptr;
        CEyecandy *e = c.effects[c.effectCount - 1];
        // The casts rely on squished bodies being EC_Corpse effects and all others
        // EC_FallingObject effects.
        if (squished)
            return static_cast<EC_Corpse *>(e)->sprite;
        return static_cast<EC_FallingObject *>(e)->sprite;
    }

    gfxSprite frames[PGFX_LAST], kwekFrames[PGFX_LAST], fuseFrames[PGFX_LAST];
    gfxSprite *skin[PGFX_LAST], *kwek[PGFX_LAST], *fuse[PGFX_LAST];
    gfxSprite **savedKwek = nullptr, **savedFuse = nullptr;
};

TEST_F(Lifecycle, FirstSpawnStartsOnTheFirstFrameWhateverTheRespawnOption)
{
    // A new player spawns on the first move whatever respawnDelay says, and its respawn counter
    // starts at 0.
    for (int16_t delay : {0, 2, 4, 20}) {
        SCOPED_TRACE(delay);
        game_values.respawnDelay = delay;
        auto p = NewPlayer();
        EXPECT_EQ(p->state, player_dead);
        EXPECT_EQ(respawn[0], 0);
        EXPECT_EQ(FramesToSpawn(*p), 1);
        EXPECT_EQ(p->state, player_spawning);
    }
}

TEST_F(Lifecycle, RespawnWaitsHalfSecondsOf31Frames)
{
    for (int16_t delay : {0, 1, 4}) {
        SCOPED_TRACE(delay);
        game_values.respawnDelay = delay;
        auto p = ReadyPlayer(100.0f, StandingY(10));
        p->die(death_jump, false);
        EXPECT_EQ(p->state, player_dead);
        EXPECT_EQ(respawn[0], delay);
        // A delay of 0 spawns on the next frame; any other delay takes 31 frames per unit, so 4
        // takes 124.
        EXPECT_EQ(FramesToSpawn(*p), delay == 0 ? 1 : delay * 31);
    }
}

TEST_F(Lifecycle, SpawnStyles)
{
    struct Case {
        int16_t style;
        float velY;
        int readyAfter;  // frames of the spawning state
    };
    // Instant spawns become ready after 1 frame, the door after 37 and the swirl after 51; only
    // the door starts with velY 0.
    const Case cases[] = {
        {spawnstyle_instant, -4.5f, 1},
        {spawnstyle_door, 0.0f, 37},
        {spawnstyle_swirl, -4.5f, 51},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        game_values.spawnStyle = c.style;
        auto p = NewPlayer();
        EXPECT_FLOAT_EQ(p->velY, c.velY);
        // The first frame takes the new player out of the dead state into spawning.
        Frames(*p, 1);
        ASSERT_EQ(p->state, player_spawning);
        int frames = 0;
        while (p->state == player_spawning && frames < 200) {
            p->move();
            frames++;
        }
        EXPECT_EQ(frames, c.readyAfter);
        EXPECT_EQ(p->state, player_ready);
    }
}

TEST_F(Lifecycle, SpawnShield)
{
    struct Case {
        const char *name;
        int32_t modeType;
        bool survivalShield;
        int16_t shieldTime;
        bool shield;
        int16_t timer;
    };
    // Survival with its own shield gives shieldTime, or 62 frames when that option is 0. Otherwise
    // shieldTime alone decides, and 0 means no shield.
    const Case cases[] = {
        {"plain, no shield option", mode_classic, true, 0, false, 0},
        {"plain, one second", mode_classic, false, 62, true, 62},
        {"survival with its shield, option 0", mode_survival, true, 0, true, 62},
        {"survival with its shield, option 124", mode_survival, true, 124, true, 124},
        {"survival without its shield", mode_survival, false, 124, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mode.modeType = c.modeType;
        game_values.modeOptions.survival.shield = c.survivalShield;
        game_values.shieldTime = c.shieldTime;
        auto p = NewPlayer();
        EXPECT_EQ(p->shield, c.shield);
        EXPECT_EQ(p->shieldTimer, c.timer);

        // A statue's shield has no timer: it must not outlive the statue.
        auto statue = ReadyPlayer(100.0f, StandingY(10));
        statue->hasStatueSuit = statue->isStatue = true;
        statue->statueTimer = 50;
        statue->shield = true;
        // A statue that dies respawns with the same shield as a fresh spawn, not with the statue's
        // untimed one.
        statue->die(death_jump, false);
        EXPECT_EQ(statue->shield, c.shield) << "respawned after dying as a statue";
        EXPECT_EQ(statue->shieldTimer, c.timer);
    }
}

TEST_F(Lifecycle, CompletedHiddenInputsSurviveDeathOthersRestart)
{
    struct Case {
        int32_t quillan;
        int16_t spring, spike;
        int32_t quillanAfter;
        int16_t springAfter, spikeAfter;
    };
    // Progress of 11, 9 and 6 counts as complete and survives. The partial values, even 10, 8 and
    // 5, restart at 0, along with the POW code, the streak and the weapon.
    const Case cases[] = {
        {11, 9, 6, 11, 9, 6},
        {5, 4, 3, 0, 0, 0},
        {10, 8, 5, 0, 0, 0},
    };
    for (const Case &c : cases) {
        auto p = ReadyPlayer(100.0f, StandingY(10));
        p->quillanCodeProgress = c.quillan;
        p->secretSpringCodeProgress = c.spring;
        p->secretSpikeCodeProgress = c.spike;
        p->superPowCodeProgress = 3;
        p->killsInRow = 4;
        p->weapon = weapon_hammer;
        p->die(death_jump, false);
        EXPECT_EQ(p->quillanCodeProgress, c.quillanAfter);
        EXPECT_EQ(p->secretSpringCodeProgress, c.springAfter);
        EXPECT_EQ(p->secretSpikeCodeProgress, c.spikeAfter);
        EXPECT_EQ(p->superPowCodeProgress, 0);
        EXPECT_EQ(p->killsInRow, 0);
        EXPECT_EQ(p->weapon, weapon_none);
    }
}

class CountingCarried : public MO_CarriedObject
{
  public:
    // A carried object with no sprite whose Drop only counts its calls.
    CountingCarried() : MO_CarriedObject(nullptr, 0, 0, 1, 0, 16, 16, 0, 0, 0, 0, 16, 16) {}
    void Drop() override { drops++; }
    int drops = 0;
};

TEST_F(Lifecycle, RemovingDeathLeavesABodyDropsAndStaysPut)
{
    game_values.screenCrunch = true;
    auto p = Skinned();
    CountingCarried carried;
    p->carriedItem = &carried;
    // A removing death leaves a front body with the dead frame and drops the carried item. It adds
    // no crunch shake despite screenCrunch, and the player stays ready at the same spot.
    p->die(death_jump, true);
    EXPECT_EQ(eyecandyfront.effectCount, 1);
    EXPECT_EQ(LastBody(eyecandyfront, false), skin[pose_dead]);
    EXPECT_EQ(carried.drops, 1);
    EXPECT_EQ(p->carriedItem, nullptr);
    EXPECT_EQ(y_shake, 0);
    EXPECT_EQ(p->state, player_ready);
    EXPECT_EQ(p->posX, 100);
}

TEST_F(Lifecycle, SquishedBodyLiesOnTheGround)
{
    auto p = Skinned();
    // A squished body goes to the back container, and the player is dead.
    p->die(death_squish, false);
    EXPECT_EQ(eyecandyback.effectCount, 1);
    EXPECT_EQ(LastBody(eyecandyback, true), skin[pose_squished]);
    EXPECT_EQ(p->state, player_dead);
}

TEST_F(Lifecycle, BodyLooks)
{
    {
        auto p = Skinned();
        // The chicken's body uses the kwekbird frames and a walking bomb's uses the fusekin
        // frames. The third case shows a kwekbird deathLook winning over the walking bomb.
        mode.chickenPlayer = p.get();
        p->die(death_jump, true);
        EXPECT_EQ(LastBody(eyecandyfront, false), kwek[pose_dead]);
        mode.chickenPlayer = nullptr;
    }
    {
        auto p = Skinned();
        p->walkingBomb = true;
        p->die(death_squish, true);
        EXPECT_EQ(LastBody(eyecandyback, true), fuse[pose_squished]);
    }
    {
        auto p = Skinned();
        p->deathLook = deathlook_kwekbird;
        p->walkingBomb = true;
        p->die(death_jump, true);
        EXPECT_EQ(LastBody(eyecandyfront, false), kwek[pose_dead]);
    }
}

TEST_F(Lifecycle, CrunchShakesAtMost32)
{
    game_values.screenCrunch = true;
    auto p = Skinned();
    // Each non-removing death with crunch on adds 16; three deaths stop at 32.
    p->die(death_jump, false);
    EXPECT_EQ(y_shake, 16);
    p->die(death_jump, false);
    p->die(death_jump, false);
    EXPECT_EQ(y_shake, 32);

    y_shake = 0;
    game_values.screenCrunch = false;
    p->die(death_jump, false);
    EXPECT_EQ(y_shake, 0);
}

TEST_F(Lifecycle, SpawnPointIsPushedOutOfWalls)
{
    // No spawn areas: the map offers (320, 224), inside a solid block of cells.
    Tiles(9, 6, tile_solid, 3);
    Tiles(9, 7, tile_solid, 3);
    auto p = NewPlayer();
    EXPECT_EQ(p->posX, 320);
    EXPECT_FLOAT_EQ(p->exactY, 8 * 32 + 0.2f);
}

} // namespace
