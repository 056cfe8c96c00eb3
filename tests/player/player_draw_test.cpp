// The logic behind a player's picture: the pose chosen each frame, the rate
// of rising texts, the statue's blinking and what a dead player shows.

#include "engine/gfx_sprite.h"
#include "player_testkit.h"

namespace {

using playertest::World;

// Redirects the global blit target and the statue sprite's surface to two fresh 16-bit surfaces,
// so every draw call writes into memory the test owns.
class Drawing : public World
{
  protected:
    void SetUp() override
    {
        World::SetUp();
        Floor(10);
        // A 640x480 RGB565 target: the masks give 5 bits of red, 6 of green and 5 of blue.
        target = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 16, 0xF800, 0x07E0, 0x001F, 0);
        // Keeps the previous target so TearDown can put it back.
        savedTarget = blitdest;
        blitdest = target;
        statue = SDL_CreateRGBSurface(SDL_SWSURFACE, 32, 58, 16, 0xF800, 0x07E0, 0x001F, 0);
        savedStatue = spr_statue.surface;
        spr_statue.surface = statue;
    }
    void TearDown() override
    {
        // Restores both globals before freeing the surfaces, so neither is left pointing at a
        // freed surface.
        spr_statue.surface = savedStatue;
        blitdest = savedTarget;
        SDL_FreeSurface(statue);
        SDL_FreeSurface(target);
        World::TearDown();
    }

    // Whether the statue was drawn by one draw call.
    bool StatueDrawn(CPlayer &p)
    {
        // The sentinel -1000 stays only if draw() skips the statue; any blit writes a real x over
        // it.
        spr_statue.destRect.x = -1000;
        p.draw();
        return spr_statue.destRect.x != -1000;
    }

    SDL_Surface *target = nullptr, *savedTarget = nullptr, *statue = nullptr, *savedStatue = nullptr;
};

TEST_F(Drawing, RunningTogglesTheRunFrameEveryFourFrames)
{
    // The pose and runAnimTimer are set so the run count starts from a known point.
    auto p = ReadyPlayer(100.0f, StandingY(10));
    p->pose = pose_standright;
    p->runAnimTimer = 0;
    p->velX = 3.0f;
    std::string poses;
    // Each call's pose is appended as one digit, so the expected string reads as four calls of
    // pose 2, four of pose 0, then four of pose 2 again.
    for (int frame = 0; frame < 12; frame++) {
        p->SetSprite();
        poses += char('0' + p->pose);
    }
    EXPECT_EQ(poses, "222200002222");

    // Moving left: the mirror frames.
    p->velX = -3.0f;
    // Pose and timer are reset so the leftward run starts its count afresh; it alternates 3 and 1
    // the same way.
    p->pose = pose_standleft;
    p->runAnimTimer = 0;
    poses.clear();
    for (int frame = 0; frame < 8; frame++) {
        p->SetSprite();
        poses += char('0' + p->pose);
    }
    EXPECT_EQ(poses, "33331111");
}

TEST_F(Drawing, PosesOnTheGroundAndInTheAir)
{
    // One SetSprite call per case: the velocity, held keys and air/ice flags, the pose before the
    // call and the pose expected after it.
    struct Case {
        const char *name;
        float velX;
        bool left, right;
        bool inAir, onIce;
        int16_t before;
        int16_t after;
    };
    const Case cases[] = {
        {"skid turning left", 3.0f, true, false, false, false, pose_runright, pose_skidright},
        {"skid turning right", -3.0f, false, true, false, false, pose_runleft, pose_skidleft},
        {"sliding on ice to the right", 3.0f, false, false, false, true, pose_runright, pose_standright},
        {"sliding on ice to the left", -3.0f, false, false, false, true, pose_runleft, pose_standleft},
        {"standing, Left held", 0.0f, true, false, false, false, pose_standright, pose_standleft},
        {"standing after facing left", 0.0f, false, false, false, false, pose_runleft, pose_standleft},
        {"standing after facing right", 0.0f, false, false, false, false, pose_runright, pose_standright},
        {"standing, Right held", 0.0f, false, true, false, false, pose_standleft, pose_standright},
        {"jumping right", 2.0f, false, true, true, false, pose_standleft, pose_jumpright},
        {"jumping, Left held", 2.0f, true, false, true, false, pose_standright, pose_jumpleft},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ReadyPlayer(100.0f, StandingY(10));
        p->velX = c.velX;
        p->inAir = c.inAir;
        p->onIce = c.onIce;
        p->pose = c.before;
        // Fixed at 3 for every case, so each case starts from the same run-frame timer.
        p->runAnimTimer = 3;
        Hold(0, gamekey_left, c.left);
        Hold(0, gamekey_right, c.right);
        p->SetSprite();
        EXPECT_EQ(p->pose, c.after);
        // Held keys are released so they don't carry into the next case.
        ReleaseAll();
    }
}

TEST_F(Drawing, SkidSmokeEveryFourthFrame)
{
    auto p = ReadyPlayer(100.0f, StandingY(10));
    // Moving right with Left held is the skid case from the table above; over 8 calls it adds two
    // effects, one per four calls.
    p->velX = 3.0f;
    Hold(0, gamekey_left);
    for (int frame = 0; frame < 8; frame++)
        p->SetSprite();
    EXPECT_EQ(eyecandyfront.effectCount, 2);
}

TEST_F(Drawing, PosesStayWhilePaused)
{
    auto p = ReadyPlayer(100.0f, StandingY(10));
    p->pose = pose_runright;
    p->velX = 0.0f;
    // Unpaused, velX 0 after pose_runright would give pose_standright (see the table above);
    // paused, the pose stays as it was.
    game_values.paused = true;
    p->SetSprite();
    EXPECT_EQ(p->pose, pose_runright);
}

TEST_F(Drawing, SpawnTextAtOnceThenEveryTwentiethCall)
{
    auto p = ReadyPlayer(100.0f, StandingY(10));
    std::string shown;
    // Of 45 calls, only calls 1, 21 and 41 add an effect: the first at once, then one every
    // twentieth call.
    for (int call = 1; call <= 45; call++) {
        const int16_t before = eyecandyfront.effectCount;
        p->spawnText("Winner!");
        if (eyecandyfront.effectCount > before)
            shown += std::to_string(call) + " ";
    }
    EXPECT_EQ(shown, "1 21 41 ");
}

TEST_F(Drawing, TheStatueBlinksInItsLast49Frames)
{
    auto p = ReadyPlayer(100.0f, StandingY(10));
    std::string blinks;
    // Fifteen timers from 54 down to 40. Tracing the rule: 49/3 = 16 is drawn, 47/3 = 15 is hidden
    // and 44/3 = 14 is drawn, giving seven drawn, three hidden, three drawn and two hidden.
    for (int32_t timer = 54; timer >= 40; timer--) {
        p->statueTimer = timer;
        blinks += StatueDrawn(*p) ? '#' : '.';
    }
    // 54..50 steady; from 49 on, hidden while (timer / 3) is odd.
    EXPECT_EQ(blinks, "#######...###..");

    // Not yet ready (leaving a warp) it never blinks.
    p->state = player_exitwarpup;
    // In the ready state, 47 falls inside a hidden stretch (47/3 = 15); leaving a warp, it is
    // still drawn.
    p->statueTimer = 47;
    EXPECT_TRUE(StatueDrawn(*p));
}

TEST_F(Drawing, DeadAndSpawningPlayersShowNothing)
{
    auto p = ReadyPlayer(100.0f, StandingY(10));
    // A timer of 100 would draw the statue steadily in a playing state, so a false result here
    // comes from the state alone.
    p->statueTimer = 100;
    for (int32_t state : {player_dead, player_spawning}) {
        p->state = state;
        EXPECT_FALSE(StatueDrawn(*p)) << state;
    }
}

} // namespace
