// How a player moves: jumps of every height, running speeds and friction,
// falling through one-way floors, burning up at the fall speed cap and the
// countdown above the top edge.

#include "player_testkit.h"

namespace {

using playertest::World;

class Movement : public World
{
  protected:
    void SetUp() override
    {
        World::SetUp();
        game_values.outOfBoundsTime = 0;
        Floor(10);
    }

    // A player standing on the floor of row 10, settled (velY 0.4).
    std::unique_ptr<CPlayer> Standing(float x = 100.0f, int16_t id = 0)
    {
        auto p = ReadyPlayer(x, StandingY(10), id);
        Frames(*p, 2);
        return p;
    }
};

struct JumpCase {
    const char *name;
    float velX;
    int16_t direction;
    bool turbo;
    bool slowed;
    int16_t jailTimer;
    float multiplier;
    float expected;
};

TEST_F(Movement, JumpHeights)
{
    const JumpCase cases[] = {
        {"standing", 0.0f, 0, false, false, 0, 1.0f, -9.0f},
        {"running with turbo", 4.5f, 1, true, false, 0, 1.0f, -10.2f},
        {"running left with turbo", -4.5f, -1, true, false, 0, 1.0f, -10.2f},
        {"at exactly 4.0", 4.0f, 1, true, false, 0, 1.0f, -9.0f},
        {"fast without direction", 4.5f, 0, true, false, 0, 1.0f, -9.0f},
        {"fast without turbo", 4.5f, 1, false, false, 0, 1.0f, -9.0f},
        {"slowed by a clock", 4.5f, 1, true, true, 0, 1.0f, -7.0f},
        {"jailed", 0.0f, 0, false, false, 30, 1.0f, -7.0f},
        {"feather", 0.0f, 0, false, false, 0, 0.8f, -7.2f},
        {"feather running", 4.5f, 1, true, false, 0, 0.8f, -8.16f},
    };
    for (const JumpCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Standing();
        game_values.clockTeam = c.slowed ? 1 : -1;
        Hold(0, gamekey_turbo, c.turbo);
        p->velX = c.velX;
        p->jailTimer = c.jailTimer;
        p->Jump(c.direction, c.multiplier);
        EXPECT_FLOAT_EQ(p->velY, c.expected);
        EXPECT_TRUE(p->inAir);
        EXPECT_EQ(p->platform, nullptr);
        ReleaseAll();
    }
}

TEST_F(Movement, JumpKeyJumpsOnceAndReleaseCutsTheRise)
{
    auto p = Standing();
    sfx_jump.playCount = 0;
    Hold(0, gamekey_jump);
    Frames(*p, 1);
    EXPECT_FLOAT_EQ(p->velY, -9.0f + 0.4f);  // gravity of the same frame
    EXPECT_EQ(sfx_jump.playCount, 1);
    EXPECT_TRUE(p->lockJump);

    // Held on: rising freely, no second jump.
    Frames(*p, 2);
    EXPECT_FLOAT_EQ(p->velY, -9.0f + 3 * 0.4f);
    EXPECT_EQ(sfx_jump.playCount, 1);

    // Released: the rise is cut to -5.0 before gravity.
    Hold(0, gamekey_jump, false);
    Frames(*p, 1);
    EXPECT_FLOAT_EQ(p->velY, -5.0f + 0.4f);
    EXPECT_FALSE(p->lockJump);

    // Falling is not cut.
    p->velY = 3.0f;
    Frames(*p, 1);
    EXPECT_FLOAT_EQ(p->velY, 3.4f);
}

TEST_F(Movement, SpringJumpWithinFourFrames)
{
    struct Case {
        int idleFrames;
        int32_t downHeld;
        float expected;  // the jump speed, before the frame's gravity
    };
    const Case cases[] = {
        {0, 0, -10.2f}, {2, 0, -10.2f}, {3, 0, -9.0f}, {0, 60, -10.2f}, {0, 61, -14.0f}, {1, 200, -14.0f},
    };
    // The Down hold is set by hand as the secret-input step leaves it; that
    // step would count it anew from the keys.
    const bool secrets = game_values.secretsEnabled;
    game_values.secretsEnabled = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.idleFrames << " idle frames, Down held " << c.downHeld);
        auto p = Standing();
        p->superJumpTimer = 4;  // as a spring or note block leaves it
        Frames(*p, c.idleFrames);
        p->downHeldFrames = c.downHeld;
        Hold(0, gamekey_jump);
        Frames(*p, 1);
        EXPECT_FLOAT_EQ(p->velY, c.expected + 0.4f);
        EXPECT_EQ(p->superJumpTimer, 0);
        if (c.expected == -14.0f)
            EXPECT_EQ(p->downHeldFrames, 0);
        ReleaseAll();
    }
    game_values.secretsEnabled = secrets;
}

TEST_F(Movement, FeatherJumpsInTheAir)
{
    auto p = Standing();
    p->weapon = weapon_feather;
    game_values.featherJumps = 1;
    p->inAir = true;
    p->velY = 2.0f;
    Hold(0, gamekey_jump);
    Frames(*p, 1);
    EXPECT_FLOAT_EQ(p->velY, -7.2f + 0.4f);
    EXPECT_EQ(p->featherJumpCount, 1);

    // Only as many as the option allows until the player lands.
    Hold(0, gamekey_jump, false);
    Frames(*p, 1);
    Hold(0, gamekey_jump);
    const float before = p->velY;
    Frames(*p, 1);
    EXPECT_FLOAT_EQ(p->velY, before + 0.4f);
}

// Holding Down starts the flight only after 120 frames; the flight lifts
// the player while Down is up, lets him sink while it is held, and ends
// after 300 frames or when Jump is let go.
TEST_F(Movement, FeatherFlight)
{
    // The Down hold is set by hand, as the secret-input step leaves it.
    const bool secrets = game_values.secretsEnabled;
    game_values.secretsEnabled = false;
    game_values.featherLimit = 3;

    auto early = Standing();
    early->weapon = weapon_feather;
    early->downHeldFrames = 119;
    Hold(0, gamekey_jump);
    Frames(*early, 1);
    EXPECT_FALSE(early->flying) << "119 frames of Down only jump";
    EXPECT_FLOAT_EQ(early->velY, -9.0f + 0.4f);
    ReleaseAll();

    auto p = Standing();
    p->weapon = weapon_feather;
    p->projectileLimit = 3;
    p->downHeldFrames = 120;
    const float startY = p->exactY;
    Hold(0, gamekey_jump);
    Frames(*p, 1);
    EXPECT_TRUE(p->flying);
    EXPECT_EQ(p->flyingFrames, 1);
    EXPECT_EQ(p->downHeldFrames, 0);
    EXPECT_EQ(p->projectileLimit, 2) << "the flight uses a charge";
    EXPECT_FLOAT_EQ(p->velY, 0.4f - 1.0f + 0.4f) << "a lift, not a jump";

    // Held up: it climbs at about a pixel a frame.
    Frames(*p, 59);
    EXPECT_TRUE(p->flying);
    EXPECT_LT(p->exactY, startY - 40.0f);
    EXPECT_LE(p->velY, -0.2f);
    EXPECT_GE(p->velY, -1.4f);

    // Down held: it goes down instead.
    Hold(0, gamekey_down);
    const float heldY = p->exactY;
    Frames(*p, 5);
    EXPECT_GT(p->exactY, heldY);
    EXPECT_GT(p->velY, 1.0f);
    Hold(0, gamekey_down, false);

    // The 301st frame ends it.
    Frames(*p, 235);
    EXPECT_TRUE(p->flying);
    EXPECT_EQ(p->flyingFrames, 300);
    Frames(*p, 1);
    EXPECT_FALSE(p->flying);
    EXPECT_EQ(p->flyingFrames, 0);

    // Letting go of Jump ends a flight at once.
    ReleaseAll();
    Frames(*p, 1);
    p->downHeldFrames = 120;
    Hold(0, gamekey_jump);
    Frames(*p, 1);
    ASSERT_TRUE(p->flying);
    Hold(0, gamekey_jump, false);
    Frames(*p, 1);
    EXPECT_FALSE(p->flying);
    EXPECT_EQ(p->flyingFrames, 0);

    game_values.featherLimit = 0;
    game_values.secretsEnabled = secrets;
}

// Down and Turbo turn a player with the statue suit into a shielded statue
// that slides to a stop; it ends on the first frame without Down, or on the
// 122nd frame after the one that started it, with a hop off the ground.
TEST_F(Movement, StatueStartsHoldsAndEnds)
{
    struct Case {
        const char *name;
        int releaseAfter;  // frames after the start; 0 keeps Down held
        bool inAir;
        bool jumpHeld;  // without Jump the hop is cut like any jump
        int endsAfter;
        float velY;  // at the end of the last statue frame
    };
    const Case cases[] = {
        {"held to the end", 0, false, true, 122, -8.0f + 0.4f},
        {"released", 10, false, false, 10, -5.0f + 0.4f},
        {"released in the air: no hop", 10, true, false, 10, 0.4f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Standing();
        p->hasStatueSuit = true;
        p->velX = 3.0f;
        Hold(0, gamekey_down);
        Hold(0, gamekey_turbo);
        Hold(0, gamekey_jump, c.jumpHeld);
        sfx_transform.playCount = 0;
        Frames(*p, 1);
        EXPECT_TRUE(p->isStatue);
        EXPECT_TRUE(p->shield);
        EXPECT_EQ(p->statueTimer, 122);
        EXPECT_FLOAT_EQ(p->velX, 1.6f - 0.2f) << "clamped, then friction";
        EXPECT_EQ(sfx_transform.playCount, 1);

        // Right held does not move a statue.
        Hold(0, gamekey_right);
        int frames = 0;
        while (p->isStatue && frames < 200) {
            if (frames + 1 == c.releaseAfter)
                Hold(0, gamekey_down, false);
            if (c.inAir && frames + 1 == c.endsAfter) {
                Place(*p, 100.0f, 100.0f);
                p->inAir = true;
                p->velY = 0.0f;
            }
            Frames(*p, 1);
            frames++;
            if (p->isStatue) {
                EXPECT_TRUE(p->shield) << frames;
                EXPECT_LE(p->velX, 1.4f) << frames;
            }
        }
        EXPECT_EQ(frames, c.endsAfter);
        EXPECT_EQ(p->statueTimer, 0);
        EXPECT_FALSE(p->shield);
        EXPECT_EQ(sfx_transform.playCount, 2);
        EXPECT_FLOAT_EQ(p->velY, c.velY);
        ReleaseAll();
    }
}

struct RunCase {
    const char *name;
    bool onIce;
    bool turbo;
    bool tagged;
    int16_t clockTeam;
    bool clockFreeze;
    float cap;
};

TEST_F(Movement, RunningSpeedCaps)
{
    const RunCase cases[] = {
        {"walking", false, false, false, -1, false, 4.0f},
        {"turbo", false, true, false, -1, false, 5.5f},
        {"tagged walking", false, false, true, -1, false, 5.0f},
        {"tagged turbo", false, true, true, -1, false, 6.5f},
        {"own clock", false, true, false, 0, false, 5.5f},
        {"slowed", false, false, false, 1, false, 2.2f},
        {"slowed with turbo", false, true, false, 1, false, 2.2f},
        {"frozen", false, true, false, 1, true, 0.0f},
        {"on ice", true, false, false, -1, false, 4.0f},
    };
    for (const RunCase &c : cases) {
        SCOPED_TRACE(c.name);
        Floor(10, c.onIce ? tile_ice : tile_solid);
        auto p = Standing();
        mode.taggedPlayer = c.tagged ? p.get() : nullptr;
        game_values.clockTeam = c.clockTeam;
        game_values.clockFreeze = c.clockFreeze;
        Hold(0, gamekey_right);
        Hold(0, gamekey_turbo, c.turbo);
        Frames(*p, 1);
        const float firstStep = c.cap == 0.0f ? 0.0f : (c.onIce ? 0.125f : 0.5f);
        EXPECT_FLOAT_EQ(p->velX, firstStep);
        Frames(*p, 60);
        EXPECT_FLOAT_EQ(p->velX, c.cap);

        // The mirror image.
        Hold(0, gamekey_right, false);
        Hold(0, gamekey_left);
        Frames(*p, 120);
        EXPECT_FLOAT_EQ(p->velX, -c.cap);
        ReleaseAll();
        game_values.clockTeam = -1;
        game_values.clockFreeze = false;
        mode.taggedPlayer = nullptr;
    }
}

TEST_F(Movement, Friction)
{
    struct Case {
        const char *name;
        TileType floor;
        bool inAir;
        float start, after;
    };
    const Case cases[] = {
        {"ground", tile_solid, false, 3.0f, 2.8f},
        {"ground, moving left", tile_solid, false, -3.0f, -2.8f},
        {"ice", tile_ice, false, 3.0f, 2.94f},
        {"air", tile_solid, true, 3.0f, 2.94f},
        {"stops at zero", tile_solid, false, 0.1f, 0.0f},
        {"stops at zero from the left", tile_solid, false, -0.1f, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Floor(10, c.floor);
        auto p = Standing();
        if (c.inAir)
            Place(*p, 100.0f, 100.0f);
        p->inAir = c.inAir;
        p->velX = c.start;
        Frames(*p, 1);
        EXPECT_NEAR(p->velX, c.after, 1e-5f);
    }
}

TEST_F(Movement, TurningOnTheGroundSkids)
{
    auto p = Standing();
    p->velX = 3.0f;
    Hold(0, gamekey_left);
    game_values.playerSkidding = false;
    Frames(*p, 1);
    EXPECT_TRUE(game_values.playerSkidding);
    EXPECT_EQ(p->pose, pose_skidright);
}

TEST_F(Movement, DropThroughOneWayFloors)
{
    struct Case {
        const char *name;
        TileType floor;
        int16_t device;
        bool jump;
        bool fallsThrough;
        bool jumps;
    };
    const Case cases[] = {
        {"keyboard Down on one-way", tile_one_way, inputdevice_keyboard, false, true, false},
        {"joystick Down on one-way", tile_one_way, 0, false, false, false},
        {"joystick Down and Jump on one-way", tile_one_way, 0, true, true, false},
        {"keyboard Down and Jump on one-way", tile_one_way, inputdevice_keyboard, true, true, false},
        {"Down and Jump on solid ground", tile_solid, 0, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Floor(10, c.floor);
        auto p = Standing();
        ASSERT_FALSE(p->inAir);
        p->inputDevice = c.device;
        Hold(0, gamekey_down);
        Hold(0, gamekey_jump, c.jump);
        Frames(*p, 1);
        if (c.jumps)
            EXPECT_LT(p->velY, 0.0f);
        Hold(0, gamekey_jump, false);
        Frames(*p, 10);
        EXPECT_EQ(p->posY > 10 * TILESIZE - PLAYER_BOX_HEIGHT, c.fallsThrough);
        ReleaseAll();
    }
}

TEST_F(Movement, DropThroughAtTheBottomEdgeReadsNoRowPastTheMap)
{
    // A player riding at the bottom edge: the row under his feet is row 15.
    auto p = Standing();
    Place(*p, 100.0f, 460.0f);
    p->inAir = false;
    p->velY = 0.0f;
    p->inputDevice = 0;
    Hold(0, gamekey_down);
    Hold(0, gamekey_jump);
    Frames(*p, 1);
    EXPECT_FALSE(p->dropThrough);  // open air below: an ordinary jump
}

TEST_F(Movement, BurningUpAtTheFallSpeedCap)
{
    auto p = ReadyPlayer(100.0f, 0.0f);
    Floor(10, tile_passable);
    p->inAir = true;
    sfx_burnup.playCount = 0;
    int soundFrame = 0, deathFrame = 0;
    for (int frame = 1; frame <= 120 && !deathFrame; frame++) {
        p->velY = 20.0f;
        p->move();
        if (!soundFrame && sfx_burnup.playCount > 0)
            soundFrame = frame;
        if (mode.selfKills > 0)
            deathFrame = frame;
    }
    EXPECT_EQ(soundFrame, 20);
    EXPECT_EQ(sfx_burnup.playCount, 1);
    EXPECT_EQ(deathFrame, 100);
    EXPECT_EQ(p->state, player_dead);
}

TEST_F(Movement, AnInvinciblePlayerNeverBurns)
{
    auto p = ReadyPlayer(100.0f, 0.0f);
    Floor(10, tile_passable);
    p->invincible = true;
    sfx_burnup.playCount = 0;
    for (int frame = 1; frame <= 200; frame++) {
        p->velY = 20.0f;
        p->move();
    }
    EXPECT_EQ(sfx_burnup.playCount, 0);
    EXPECT_EQ(mode.selfKills, 0);
    EXPECT_EQ(p->state, player_ready);
}

class BoundsTime : public Movement
{
  protected:
    // One frame high above the screen.
    void FrameUp(CPlayer &p)
    {
        Place(p, 100.0f, -100.0f);
        p.velY = 0.0f;
        p.move();
    }
};

TEST_F(BoundsTime, FiveSecondsUpThereInOneLifeKill)
{
    game_values.outOfBoundsTime = 5;
    auto p = ReadyPlayer(100.0f, 0.0f);
    p->aboveScreenSteps = 4;  // as the spawn reset leaves it for 5
    int frame = 0;
    for (; frame < 200; frame++)
        FrameUp(*p);
    // Back on the ground for a while: the time up there adds up.
    Place(*p, 100.0f, StandingY(10));
    Frames(*p, 50);
    while (mode.selfKills == 0 && frame < 400) {
        FrameUp(*p);
        frame++;
    }
    EXPECT_EQ(frame, 315);
}

TEST_F(BoundsTime, ZeroNeverKills)
{
    game_values.outOfBoundsTime = 0;
    auto p = ReadyPlayer(100.0f, 0.0f);
    for (int frame = 0; frame < 500; frame++)
        FrameUp(*p);
    EXPECT_EQ(mode.selfKills, 0);
}

TEST_F(Movement, BotThinksOnlyOnItsTurn)
{
    class CountingAI : public CPlayerAI
    {
      public:
        explicit CountingAI(int *count) : count(count) {}
        void Think(COutputControl *) override { (*count)++; }
        int *count;
    };
    int thinks = 0;
    auto p = Standing(100.0f, 2);
    p->ai = new CountingAI(&thinks);
    for (int frame = 0; frame < 12; frame++) {
        game_values.botThinkTurn = int16_t(frame % 4);
        p->move();
    }
    EXPECT_EQ(thinks, 3);
}

} // namespace
