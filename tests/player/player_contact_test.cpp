// Two players touching: team-mates, stars and shields, stomps, pushing
// apart (across the arena edge too) and the tag of Tag mode.

#include "player_testkit.h"

namespace {

using playertest::World;

class Contact : public World
{
  protected:
    void SetUp() override
    {
        World::SetUp();
        // Every contact test stands its players on a floor of row 12. StandingY(12) is the y at
        // which a player rests on it.
        Floor(12);
    }

    // b standing on the floor at x; a coming down on b's head at speed velY.
    void Stomp(CPlayer &a, CPlayer &b, float velY)
    {
        // a starts 25 + velY pixels above b and is then stepped by velY. It ends 25 pixels above
        // b, with prevY still above, so the handler sees a coming down from higher up.
        Place(b, 200.0f, StandingY(12));
        Place(a, 200.0f, StandingY(12) - 25.0f - velY);
        a.prevY = a.exactY;
        a.exactY += velY;
        a.posY = int16_t(a.exactY);
        a.velY = velY;
        a.inAir = true;
    }
};

TEST_F(Contact, TeamMatesPassThroughEachOther)
{
    // The fourth argument is 0 for both players, which puts them on one team. The stomp neither
    // kills nor changes a's speed, and b is not pushed.
    auto a = ReadyPlayer(200.0f, 100.0f, 0, 0);
    auto b = ReadyPlayer(200.0f, 100.0f, 1, 0);
    Stomp(*a, *b, 5.0f);
    collisionhandler_p2p(*a, *b);
    EXPECT_EQ(mode.kills, 0);
    EXPECT_FLOAT_EQ(a->velY, 5.0f);
    EXPECT_EQ(b->posX, 200);

    // With friendly fire the stomp kills.
    game_values.friendlyFire = true;
    collisionhandler_p2p(*a, *b);
    EXPECT_EQ(mode.kills, 1);
}

TEST_F(Contact, JailTagFreeFreesTeamMates)
{
    mode.modeType = mode_jail;
    game_values.modeOptions.jail.tagFree = 1;
    // a and b are different players on team 0. With tagFree on, touching clears both jail timers
    // and plays the transform sound once for each of them. With it off, the timers stay.
    auto a = ReadyPlayer(200.0f, 100.0f, 0, 0);
    auto b = ReadyPlayer(205.0f, 100.0f, 1, 0);
    a->jailTimer = 300;
    b->jailTimer = 200;
    sfx_transform.playCount = 0;
    collisionhandler_p2p(*a, *b);
    EXPECT_EQ(a->jailTimer, 0);
    EXPECT_EQ(b->jailTimer, 0);
    EXPECT_EQ(sfx_transform.playCount, 2);

    game_values.modeOptions.jail.tagFree = 0;
    a->jailTimer = 300;
    collisionhandler_p2p(*a, *b);
    EXPECT_EQ(a->jailTimer, 300);
}

TEST_F(Contact, StarsAndShields)
{
    struct Case {
        const char *name;
        bool aStar, aShield, bStar, bShield;
        int killedBy;  // 0 none, 1 a kills b, 2 b kills a
        bool pushed;
    };
    const Case cases[] = {
        {"star on plain", true, false, false, false, 1, false},
        {"plain on star", false, false, true, false, 2, false},
        {"star on star", true, false, true, false, 0, false},
        {"star on shield", true, false, false, true, 0, false},
        {"shield on star", false, true, true, false, 0, false},
        {"shield on shield", false, true, false, true, 0, false},
        {"plain on plain", false, false, false, false, 0, true},
    };
    // Only two plain players are pushed apart. A star kills a plain player, and a second star or
    // any shield cancels the kill without pushing. posX is checked only when nobody dies.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mode.kills = 0;
        auto a = ReadyPlayer(200.0f, StandingY(12), 0);
        auto b = ReadyPlayer(210.0f, StandingY(12), 1);
        a->invincible = c.aStar;
        a->shield = c.aShield;
        b->invincible = c.bStar;
        b->shield = c.bShield;
        collisionhandler_p2p(*a, *b);
        EXPECT_EQ(mode.kills, c.killedBy ? 1 : 0);
        if (c.killedBy)
            EXPECT_EQ(mode.lastKiller, c.killedBy == 1 ? a.get() : b.get());
        else
            EXPECT_EQ(a->posX != 200, c.pushed);
    }
}

TEST_F(Contact, StompKillsAboveOnePixelPerFrame)
{
    struct Case {
        float velY;
        bool jumpHeld;
        bool kills;
        float bounce;
    };
    const Case cases[] = {
        {1.0f, false, false, -4.5f}, {1.0f, true, false, -9.0f}, {1.01f, false, true, -4.5f}, {6.0f, true, true, -9.0f},
    };
    // A fall of 1.0 pixel per frame does not kill, and 1.01 does. The bounce speed depends only on
    // Jump: -4.5 without it and -9.0 with it, whether or not the stomp kills. ReleaseAll keeps the
    // held Jump from reaching the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.velY << (c.jumpHeld ? " with Jump" : ""));
        mode.kills = 0;
        sfx_mip.playCount = 0;
        auto a = ReadyPlayer(0.0f, 0.0f, 0);
        auto b = ReadyPlayer(0.0f, 0.0f, 1);
        Stomp(*a, *b, c.velY);
        Hold(0, gamekey_jump, c.jumpHeld);
        collisionhandler_p2p(*a, *b);
        EXPECT_EQ(mode.kills, c.kills ? 1 : 0);
        EXPECT_EQ(sfx_mip.playCount, c.kills ? 1 : 0);
        EXPECT_FLOAT_EQ(a->velY, c.bounce);
        EXPECT_EQ(a->posY, int16_t(StandingY(12)) - 25);
        EXPECT_EQ(b->state, c.kills ? player_dead : player_ready);
        ReleaseAll();
    }
}

TEST_F(Contact, TheLowerPlayerStompsToo)
{
    // The list order puts the victim first: b stomps a.
    auto a = ReadyPlayer(0.0f, 0.0f, 0);
    auto b = ReadyPlayer(0.0f, 0.0f, 1);
    Stomp(*b, *a, 4.0f);
    // The lower player is listed first, yet the handler still finds that b came down on a.
    collisionhandler_p2p(*a, *b);
    EXPECT_EQ(mode.kills, 1);
    EXPECT_EQ(mode.lastKiller, b.get());

    // A shielded player can stomp but is not stomped.
    auto c = ReadyPlayer(0.0f, 0.0f, 2);
    auto d = ReadyPlayer(0.0f, 0.0f, 3);
    Stomp(*d, *c, 4.0f);
    c->shield = true;
    // The shielded c survives d's stomp, so mode.kills stays at the 1 left from the first stomp.
    collisionhandler_p2p(*c, *d);
    EXPECT_EQ(mode.kills, 1);
    EXPECT_EQ(c->state, player_ready);
}

TEST_F(Contact, PushApart)
{
    struct Case {
        const char *name;
        int16_t ax, bx;
        float aVel, bVel;
        int16_t aAfter, bAfter;
        float aVelAfter, bVelAfter;
    };
    // Two players 10 pixels apart each move 7 pixels outward, to 193 and 217. Across the edge, 8
    // and 630 move apart through the wrap, to 11 and 627, whichever player is listed first. Speeds
    // of 15 come out capped at a magnitude of 20.
    const Case cases[] = {
        {"still against a runner from the right", 200, 210, 0.0f, -4.0f, 193, 217, -6.0f, 1.5f},
        {"runner from the left against still", 200, 210, 4.0f, 0.0f, 193, 217, -1.5f, 6.0f},
        {"across the arena edge", 8, 630, 0.0f, 0.0f, 11, 627, 1.5f, -1.5f},
        {"across the edge, listed the other way", 630, 8, 0.0f, 0.0f, 627, 11, -1.5f, 1.5f},
        {"fast speeds are capped", 200, 210, 15.0f, -15.0f, 193, 217, -20.0f, 20.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto a = ReadyPlayer(c.ax, StandingY(12), 0);
        auto b = ReadyPlayer(c.bx, StandingY(12), 1);
        a->velX = c.aVel;
        b->velX = c.bVel;
        collisionhandler_p2p(*a, *b);
        EXPECT_EQ(a->posX, c.aAfter);
        EXPECT_EQ(b->posX, c.bAfter);
        EXPECT_FLOAT_EQ(a->exactX, float(c.aAfter));
        EXPECT_FLOAT_EQ(a->velX, c.aVelAfter);
        EXPECT_FLOAT_EQ(b->velX, c.bVelAfter);
    }
}

TEST_F(Contact, PushIntoAWallIsUndone)
{
    // The wall tile is at column 5 (x 160 to 191) in row 11. A push to the left would carry a into
    // the wall, so a is left at 192.2, just right of it.
    Tiles(5, 11, tile_solid);
    auto a = ReadyPlayer(6 * 32 + 2.0f, StandingY(12), 0);
    auto b = ReadyPlayer(6 * 32 + 12.0f, StandingY(12), 1);
    collisionhandler_p2p(*a, *b);
    EXPECT_FLOAT_EQ(a->exactX, 6 * 32 + 0.2f);
}

TEST_F(Contact, WarpingPlayersDoNotMeet)
{
    auto a = ReadyPlayer(200.0f, 100.0f, 0);
    auto b = ReadyPlayer(205.0f, 100.0f, 1);
    a->state = player_enterwarpdown;
    b->state = player_exitwarpup;
    // Players entering or leaving a warp are skipped: neither one moves.
    collisionhandler_p2p(*a, *b);
    EXPECT_EQ(a->posX, 200);
    EXPECT_EQ(b->posX, 205);
}

class Tag : public Contact
{
  protected:
    void SetUp() override
    {
        Contact::SetUp();
        // Each Tag test starts in Tag mode, on top of the Contact floor.
        mode.modeType = mode_tag;
    }
};

TEST_F(Tag, SoftLandingPassesTheTagWithAShield)
{
    // A fall of 0.8 pixel per frame is too slow to kill. The tag still passes from b to the
    // stomper a whether or not touch tagging is on, and b gets a shield with a timer of 60.
    for (bool touchTag : {true, false}) {
        SCOPED_TRACE(touchTag);
        game_values.modeOptions.tag.tagOnTouch = touchTag;
        auto a = ReadyPlayer(0.0f, 0.0f, 0);
        auto b = ReadyPlayer(0.0f, 0.0f, 1);
        mode.taggedPlayer = b.get();
        Stomp(*a, *b, 0.8f);
        collisionhandler_p2p(*a, *b);
        EXPECT_EQ(mode.kills, 0);
        EXPECT_EQ(mode.taggedPlayer, a.get());
        EXPECT_TRUE(b->shield);
        EXPECT_EQ(b->shieldTimer, 60);
    }
}

TEST_F(Tag, TouchTagPassesOnlyWithTheOption)
{
    for (bool touchTag : {true, false}) {
        SCOPED_TRACE(touchTag);
        game_values.modeOptions.tag.tagOnTouch = touchTag;
        auto a = ReadyPlayer(200.0f, StandingY(12), 0);
        auto b = ReadyPlayer(210.0f, StandingY(12), 1);
        mode.taggedPlayer = a.get();
        // The tagged player's fresh spawn shield does not keep him from touching.
        a->shield = true;
        a->shieldTimer = 30;
        collisionhandler_p2p(*a, *b);
        // Only with tagOnTouch does the tag move to b, and only then are the two pushed apart.
        EXPECT_EQ(mode.taggedPlayer, touchTag ? b.get() : a.get());
        EXPECT_EQ(a->posX != 200, touchTag);
    }
}

} // namespace
