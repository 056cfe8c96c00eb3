// The contact passes: the overlap rule across the wrap, which pairs meet,
// and where a pass stops after a contact.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/collisionpasses.h"
#include "objects/object.h"
#include "objects/objectcontainer.h"
#include "objects/player_testkit.h"
#include "player/player.h"
#include "support/listed_players.h"

namespace {

std::vector<std::string> g_log;

// An object that records every contact and answers as told.
class Probe : public IO_MovingObject
{
  public:
    Probe(const char *name, MovingObjectType kind, int16_t x, int16_t y, int16_t w, int16_t h)
        : IO_MovingObject(nullptr, x, y, 1, 0, w, h, 0, 0, 0, 0, h, w), name(name)
    {
        movingObjectType = kind;
        posX = x;
        posY = y;
        boxWidth = w;
        boxHeight = h;
        state = 1;
    }
    bool collide(CPlayer *) override
    {
        g_log.push_back(std::string("player-") + name);
        if (killsPlayer && victim)
            victim->state = player_dead;
        return killsPlayer;
    }
    void collide(IO_MovingObject *a) override
    {
        g_log.push_back(static_cast<Probe *>(a)->name + std::string(">") + name);
        if (killsActor && a->movingObjectType == killsKind)
            a->dead = true;
    }
    void update() override {}
    void draw() override {}

    const char *name;
    bool killsPlayer = false;
    bool killsActor = false;
    MovingObjectType killsKind = movingobject_none;
    CPlayer *victim = nullptr;
};

class Passes : public ::testing::Test
{
  protected:
    void SetUp() override { g_log.clear(); }
    void TearDown() override
    {
        objectcollisionitems.clean();
        objectsfront.clean();
        objectsplayer.clean();
        testsupport::ClearListedPlayers();
        game_values.swapActive = false;
    }

    static CPlayer *AddPlayer(int16_t x, int16_t y) { return testsupport::AddListedPlayer(0, x, y); }

    Probe *Add(CObjectContainer &c, const char *name, MovingObjectType kind, int16_t x, int16_t y, int16_t w = 16,
               int16_t h = 16)
    {
        auto *o = new Probe(name, kind, x, y, w, h);
        c.add(o);
        return o;
    }
};

TEST(Overlap, OneRuleAcrossTheWrap)
{
    struct Case {
        int ax, aw, bx, bw;
        bool meet;
        const char *why;
    } cases[] = {
        {630, 22, 5, 16, true, "player at 630 meets an object at 5 across the wrap"},
        {5, 16, 630, 22, true, "the same pair with the sides swapped"},
        {600, 22, 5, 16, false, "too far apart even across the wrap"},
        {100, 22, 122, 22, true, "touching from the left counts"},
        {122, 22, 100, 22, false, "touching from the right does not"},
        {100, 22, 110, 22, true, "plain overlap"},
        {618, 22, 0, 22, true, "a right edge at 640 touches x 0 across the wrap"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OverlapX(c.ax, c.aw, c.bx, c.bw), c.meet) << c.why;
}

TEST_F(Passes, PlayerAndObjectEdges)
{
    CPlayer *p = AddPlayer(100, 100);
    struct Case {
        int16_t oy, oh;
        bool meet;
    } cases[] = {
        {125, 16, true},  // oy = py + 25 touches
        {126, 16, false},
        {84, 16, false},  // py = oy + oh does not touch
        {85, 16, true},
    };
    for (const Case &c : cases) {
        Probe o("o", movingobject_powerup, 100, c.oy, 16, c.oh);
        EXPECT_EQ(coldec_player2obj(*p, o), c.meet) << c.oy;
    }
    CPlayer *q = AddPlayer(100, 125);
    EXPECT_TRUE(coldec_player2player(*p, *q)) << "players touch inclusively at y + 25";
    q->posY = 126;
    EXPECT_FALSE(coldec_player2player(*p, *q));
}

TEST_F(Passes, SideBySidePlayersMeetOnlyWithTheLeftOneFirst)
{
    // Pass 1 tests each pair once with the lower list index as A: touching
    // from A's left counts, from its right not.
    CPlayer *a = AddPlayer(100, 100);
    CPlayer *b = AddPlayer(122, 100);
    EXPECT_TRUE(coldec_player2player(*a, *b));
    EXPECT_FALSE(coldec_player2player(*b, *a));
}

// Player 1's star kills player 0 in their contact; player 0 then meets
// nobody else that frame, so player 2 beside him is not pushed away.
TEST_F(Passes, APlayerKilledByAnotherMeetsNoFurtherPlayer)
{
    objtest::ModeScope scope;  // takes victims out of the match
    CPlayer *victim = testsupport::AddListedPlayer(0, 100, 100);
    CPlayer *star = testsupport::AddListedPlayer(1, 80, 100);
    CPlayer *beside = testsupport::AddListedPlayer(2, 115, 100);
    star->invincible = true;
    for (CPlayer *p : {victim, star, beside}) {
        p->exactX = p->posX;
        p->exactY = p->prevY = p->posY;
    }
    PlayerToPlayerPass();
    ASSERT_EQ(scope.mode.kills.size(), 1u);
    EXPECT_EQ(scope.mode.kills[0], (objtest::RecordingMode::Pair{1, 0}));
    EXPECT_EQ(beside->posX, 115);
    EXPECT_FLOAT_EQ(beside->velX, 0.0f);
}

TEST_F(Passes, ARisingItemCannotBeTaken)
{
    AddPlayer(100, 100);
    Probe *item = Add(objectcollisionitems, "item", movingobject_powerup, 100, 100);
    item->state = 0;
    PlayerToObjectPasses();
    EXPECT_TRUE(g_log.empty());
    item->state = 1;
    PlayerToObjectPasses();
    EXPECT_EQ(g_log, (std::vector<std::string>{"player-item"}));
}

TEST_F(Passes, APlayerKilledByAnItemMeetsNothingElseThatFrame)
{
    CPlayer *p = AddPlayer(100, 100);
    Probe *poison = Add(objectcollisionitems, "poison", movingobject_poisonpowerup, 100, 100);
    poison->killsPlayer = true;
    poison->victim = p;
    Add(objectcollisionitems, "second", movingobject_powerup, 100, 100);
    Add(objectsplayer, "shell", movingobject_shell, 100, 100);
    Add(objectsfront, "hammer", movingobject_hammer, 100, 100);
    PlayerToObjectPasses();
    EXPECT_EQ(g_log, (std::vector<std::string>{"player-poison"}));
}

TEST_F(Passes, AFireballThatHitsAnItemStillMeetsTheFront)
{
    Add(objectcollisionitems, "fireball", movingobject_fireball, 100, 100);
    Probe *enemy = Add(objectcollisionitems, "plodkin", movingobject_plodkin, 100, 100);
    enemy->killsActor = false;
    Add(objectsfront, "blastbolt", movingobject_blastbolt, 100, 100);
    ObjectToObjectPasses();
    // The fireball meets the enemy (its own row), then the front (the row
    // it shares with the walking kinds); the enemy meets the front too.
    EXPECT_EQ(g_log, (std::vector<std::string>{"fireball>plodkin", "fireball>blastbolt", "plodkin>blastbolt",
                                               "blastbolt>plodkin"}));
}

TEST_F(Passes, AHammerStoppedInTheFrontStillMeetsEnemiesAndShells)
{
    Add(objectsfront, "hammer", movingobject_hammer, 100, 100);
    Probe *bolt = Add(objectsfront, "blastbolt", movingobject_blastbolt, 100, 100);
    bolt->killsActor = true;
    bolt->killsKind = movingobject_hammer;
    Add(objectsfront, "fizzlet", movingobject_fizzlet, 100, 100);
    Add(objectcollisionitems, "carapon", movingobject_carapon, 100, 100);
    Add(objectsplayer, "shell", movingobject_shell, 100, 100);
    ObjectToObjectPasses();
    std::vector<std::string> hammer;
    for (const std::string &c : g_log)
        if (c.rfind("hammer>", 0) == 0)
            hammer.push_back(c);
    // The front row stops at the dead hammer (the fizzlet is never met);
    // the enemy and shell rows still run.
    EXPECT_EQ(hammer, (std::vector<std::string>{"hammer>blastbolt", "hammer>carapon", "hammer>shell"}));
}

} // namespace
