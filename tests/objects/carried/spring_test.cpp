// Springs and spikes: the appearing ring, the landing and its compression,
// the spike's kill, and the side touch that picks them up.

#include <gtest/gtest.h>

#include "objects/carried/carried_testkit.h"
#include "objects/carried/spring.h"

namespace {

using objtest::Players;

// Checks how springs and spikes react to players: each test makes players, adds a spring or spike
// to the player container, poses the player with the testkit helpers, then calls collide and
// update by hand and reads the player's speed, the spring's state and frame, and the kills the
// mode recorded. Ready skips the appearing phase by setting spring_ready and making the integer,
// exact and previous positions agree at (300, 200), so a landing is judged against a resting
// spring. The Spring and Spike subclasses give Ready its sprite through kSprite. SetUp runs the
// base set-up first, then makes the carried sheets.
class SpringTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        objtest::MakeCarriedSheets();
    }
    // A spring that has come into view, resting at (300, 200).
    template <typename T> T *Ready()
    {
        T *spring = new T(T::kSprite());
        objectsplayer.add(spring);
        // The constructor starts a spring in spring_appearing, as the first test shows; forcing
        // spring_ready lets a test collide at once.
        spring->state = spring_ready;
        spring->posX = 300;
        spring->exactX = 300;
        spring->posY = 200;
        spring->exactY = 200;
        spring->prevY = 200;
        return spring;
    }

    objtest::ModeScope scope;
    // Refers into the scope's recording mode, which gathers the kills that the spike and pick-up
    // tests read.
    objtest::RecordingMode &mode = scope.mode;
};

// Lets Ready<T>() pick a sheet per type: T::kSprite() supplies the sprite passed to the inherited
// constructor.
struct Spring : CO_Spring {
    using CO_Spring::CO_Spring;
    static gfxSprite *kSprite() { return &spr_spring; }
};
struct Spike : CO_Spike {
    using CO_Spike::CO_Spike;
    static gfxSprite *kSprite() { return &spr_spike; }
};

// Counts updates until the spring leaves spring_appearing, colliding a landing player on each
// frame; velY staying at 4.0 and no carried item show that the spring neither bounces nor gets
// picked up while it appears.
TEST_F(SpringTest, AppearsFor46FramesAndIgnoresPlayersMeanwhile)
{
    Players players(1);
    CO_Spring *spring = new CO_Spring(&spr_spring);
    objectsplayer.add(spring);
    EXPECT_EQ(spring->state, spring_appearing);
    int frames = 0;
    // The 100-frame cap ends the loop if the state never changes, so the count check fails instead
    // of hanging.
    while (spring->state == spring_appearing && frames < 100) {
        objtest::Landing(players[0], *spring);
        players[0].mayPickUp = true;
        spring->collide(&players[0]);
        EXPECT_EQ(players[0].velY, 4.0f) << "no bounce while appearing";
        EXPECT_EQ(players[0].carriedItem, nullptr);
        spring->update();
        frames++;
    }
    EXPECT_EQ(frames, 46);
}

TEST_F(SpringTest, LandingThrowsUpAndCompressesFor12Frames)
{
    Players players(1);
    CO_Spring *spring = Ready<Spring>();
    CPlayer &p = players[0];
    objtest::Landing(p, *spring);
    p.inAir = true;
    // A landing returns false and throws the player up: velY -5, superJumpTimer 4, feet set 26
    // above the spring's top, and inAir cleared.
    EXPECT_FALSE(spring->collide(&p));
    EXPECT_FLOAT_EQ(p.velY, -5.0f);
    EXPECT_EQ(p.superJumpTimer, 4);
    EXPECT_EQ(p.posY, spring->posY - 26);
    EXPECT_FALSE(p.inAir);
    EXPECT_EQ(spring->state, spring_bouncing);
    EXPECT_EQ(spring->frameSourceX, spring->frameWidth) << "the compressed frame shows at once";

    // A bouncing spring ignores players.
    objtest::Landing(p, *spring);
    spring->collide(&p);
    EXPECT_FLOAT_EQ(p.velY, 4.0f);

    int frames = 0;
    while (spring->state == spring_bouncing && frames < 100) {
        // prevY follows exactY before each update, so every frame starts from the spring's current
        // height.
        spring->prevY = spring->exactY;
        spring->update();
        frames++;
    }
    // Compression lasts exactly 12 updates; afterwards frameSourceX is back at 0, the first frame.
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(spring->frameSourceX, 0);
}

// Runs three cases: an unprotected player dies, while a shield alone or invincibility alone saves
// them. In every case the spike stays ready and never gives the -5 throw.
TEST_F(SpringTest, SpikeKillsOnlyTheUnprotected)
{
    struct Case {
        bool shield, invincible, dies;
    };
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const Case &c : cases) {
        // Containers and recorded kills are emptied for each case, so the kill count covers this
        // spike only.
        objtest::ClearContainers();
        mode.kills.clear();
        Players players(1);
        CO_Spring *spike = Ready<Spike>();
        CPlayer &p = players[0];
        p.shield = c.shield;
        p.invincible = c.invincible;
        objtest::Landing(p, *spike);
        spike->collide(&p);
        EXPECT_EQ(mode.kills.size(), c.dies ? 1u : 0u);
        if (c.dies)
            EXPECT_EQ(mode.kills[0].a, -1) << "nobody is credited";
        EXPECT_EQ(spike->state, spring_ready) << "a spike never bounces";
        EXPECT_NE(p.velY, -5.0f);
    }
}

// Runs for both a spring and a spike. A side touch does nothing until Turbo is held; releasing
// Turbo lets go of the item.
TEST_F(SpringTest, SideTouchWithTurboPicksUp)
{
    for (bool spike : {false, true}) {
        objtest::ClearContainers();
        Players players(1);
        CO_Spring *spring = spike ? static_cast<CO_Spring *>(Ready<Spike>()) : Ready<Spring>();
        CPlayer &p = players[0];
        objtest::AtSide(p, *spring, 280);
        spring->collide(&p);
        EXPECT_EQ(p.carriedItem, nullptr) << "without Turbo nothing happens";
        players.hold(0, gamekey_turbo, true);
        // updateTurboKey is called after hold so the player acts on the new key state.
        p.updateTurboKey();
        spring->collide(&p);
        EXPECT_EQ(p.carriedItem, spring);
        EXPECT_EQ(spring->owner, &p);
        // Picking up a spike kills nobody, unlike landing on it.
        EXPECT_TRUE(mode.kills.empty());
        // Kicked off by a running player it flies faster.
        objtest::Face(p, true);
        p.velX = 4.0f;
        players.hold(0, gamekey_turbo, false);
        p.updateTurboKey();
        // With the player facing right at velX 4, the release gives the item velX 6 and velY -4
        // and clears its owner.
        EXPECT_FLOAT_EQ(spring->velX, 6.0f);
        EXPECT_FLOAT_EQ(spring->velY, -4.0f);
        EXPECT_EQ(spring->owner, nullptr);
    }
}

}  // namespace
