// The carried-object base: the hand-over between player and object (pick-up
// limits, release per kind, links cleared on every path), the hold and toss
// tables, friction and the landing test.

#include <string>

#include <gtest/gtest.h>

#include "match/matchservices.h"
#include "objects/carried/carriedobject.h"
#include "objects/objects_testkit.h"
#include "objects/player_testkit.h"

namespace {

using objtest::Players;

// A base object of a chosen kind that, like every concrete class, takes
// the player's offer on touch.
class TestCarried : public MO_CarriedObject
{
  public:
    // The object starts at (300, 100) with no sprite. The kind is set after the base constructor,
    // and the hold and release tables key off that kind.
    explicit TestCarried(MovingObjectType kind)
        : MO_CarriedObject(nullptr, 300, 100, 1, 4, 30, 30, 1, 1, 0, 0, 32, 32)
    {
        movingObjectType = kind;
    }
    // The owner is set only when AcceptItem agrees, so a refused offer leaves both links empty.
    bool collide(CPlayer *player) override
    {
        if (player->AcceptItem(this))
            owner = player;
        return false;
    }
    // Draws nothing, so the tests need no sprite sheet for this class.
    void draw() override {}
};

class CarriedObjectTest : public objtest::ObjectsTest
{
  protected:
    // The player holds `object` the way a pick-up leaves him.
    static void Hand(CPlayer &player, TestCarried &object)
    {
        // mayPickUp is set by hand so the offer is open without going through Turbo. Both links
        // are then asserted.
        player.mayPickUp = true;
        object.collide(&player);
        ASSERT_EQ(player.carriedItem, &object);
        ASSERT_EQ(object.owner, &player);
    }
    // Facing is set through speed as well as pose, because with no key held the player faces by
    // his speed.
    static void Face(CPlayer &player, bool right)
    {
        // With no key held the player faces by his speed.
        player.velX = right ? 1.0f : -1.0f;
        player.pose = right ? pose_standright : pose_standleft;
    }

    objtest::ModeScope scope;
};

// Each kind has its own offset for each side. For example, a bomb held facing right sits 14 pixels
// right of the player, and 16 pixels left when facing left. A flag hangs behind: 21 pixels left
// when facing right.
TEST_F(CarriedObjectTest, HoldOffsetsByKindAndFacing)
{
    struct Case {
        std::string name;
        MovingObjectType kind;
        int dxRight, dxLeft, dy;
    };
    const Case cases[] = {
        {"shell", movingobject_shell, 11, -21, -7},
        {"star", movingobject_star, 11, -21, -7},
        {"egg", movingobject_egg, 11, -21, -7},
        {"throw block", movingobject_throwblock, 14, -22, -7},
        {"spring", movingobject_spring, 14, -22, -7},
        {"spike", movingobject_spike, 14, -22, -7},
        {"bomb", movingobject_bomb, 14, -16, -15},
        {"flag hangs behind", movingobject_flag, -21, 11, -13},
    };
    for (const Case &c : cases) {
        Players players(1);
        CPlayer &p = players[0];
        TestCarried object(c.kind);
        Hand(p, object);
        for (bool right : {true, false}) {
            Face(p, right);
            // Facing is confirmed first, so an offset mismatch cannot come from the wrong side.
            ASSERT_EQ(p.IsPlayerFacingRight(), right);
            object.MoveToOwner();
            EXPECT_EQ(object.posX, p.posX + (right ? c.dxRight : c.dxLeft)) << c.name << " right " << right;
            // The vertical offset is measured from the player's top plus the object's own
            // boxOffsetY.
            EXPECT_EQ(object.posY, p.posY + object.boxOffsetY + c.dy) << c.name;
            EXPECT_EQ(object.exactX, object.posX) << c.name;
            EXPECT_EQ(object.exactY, object.posY) << c.name;
        }
        // Both links are undone before the loop's locals are destroyed.
        p.carriedItem = nullptr;
        object.owner = nullptr;
    }
}

// With no carrier, MoveToOwner leaves the constructor's (300, 100) untouched.
TEST_F(CarriedObjectTest, MoveToOwnerWithoutCarrierDoesNothing)
{
    TestCarried object(movingobject_spring);
    object.MoveToOwner();
    EXPECT_EQ(object.posX, 300);
    EXPECT_EQ(object.posY, 100);
}

// Without Down, releasing Turbo adds a push in the facing direction to the player's speed. For a
// spring facing right that is 3 + 2 = 5 and velY -4; a star gets 3 and -6. With Down, the object
// is dropped with zero speed.
TEST_F(CarriedObjectTest, TurboReleaseKicksOrDropsEveryKindAndClearsBothLinks)
{
    struct Case {
        std::string name;
        MovingObjectType kind;
        float pushX, rise;
    };
    const Case cases[] = {
        {"spring", movingobject_spring, 2.0f, -4.0f}, {"spike", movingobject_spike, 2.0f, -4.0f},
        {"bomb", movingobject_bomb, 2.0f, -4.0f},     {"egg", movingobject_egg, 2.0f, -4.0f},
        {"flag", movingobject_flag, 2.0f, -4.0f},     {"star", movingobject_star, 3.0f, -6.0f},
    };
    for (const Case &c : cases) {
        for (bool right : {true, false}) {
            for (bool down : {false, true}) {
                Players players(1);
                CPlayer &p = players[0];
                TestCarried object(c.kind);
                Hand(p, object);
                Face(p, right);
                p.velX = right ? 3.0f : -3.0f;
                object.velX = 0.0f;
                object.velY = 0.0f;
                // A super kick changes nothing for these kinds.
                p.superKickPressCount = 2;
                players.hold(0, gamekey_down, down);
                players.hold(0, gamekey_turbo, false);
                p.updateTurboKey();
                const std::string name = c.name + (right ? " right" : " left") + (down ? " down" : "");
                EXPECT_EQ(p.carriedItem, nullptr) << name;
                EXPECT_EQ(object.owner, nullptr) << name;
                EXPECT_FALSE(object.superKicked) << name;
                if (down) {
                    EXPECT_EQ(object.velX, 0.0f) << name << ": dropped where it is";
                    EXPECT_EQ(object.velY, 0.0f) << name;
                } else {
                    const float sign = right ? 1.0f : -1.0f;
                    EXPECT_FLOAT_EQ(object.velX, p.velX + c.pushX * sign) << name;
                    EXPECT_FLOAT_EQ(object.velY, c.rise) << name;
                }
            }
        }
    }
}

// After one pick-up in a frame a second object is refused. Holding Turbo on with a full hand
// closes the offer. A statue refuses the object but keeps the offer open.
TEST_F(CarriedObjectTest, OnePickUpAFrameAndNoneForAStatue)
{
    Players players(2);
    CPlayer &p = players[0];
    TestCarried first(movingobject_spring), second(movingobject_bomb);
    players.hold(0, gamekey_turbo, true);
    p.updateTurboKey();
    ASSERT_TRUE(p.mayPickUp);
    first.collide(&p);
    second.collide(&p);
    EXPECT_EQ(p.carriedItem, &first);
    EXPECT_EQ(first.owner, &p);
    EXPECT_EQ(second.owner, nullptr);
    // Holding Turbo on with a full hand offers nothing.
    p.updateTurboKey();
    EXPECT_FALSE(p.mayPickUp);
    second.collide(&p);
    EXPECT_EQ(second.owner, nullptr);

    CPlayer &statue = players[1];
    TestCarried third(movingobject_spring);
    players.hold(1, gamekey_turbo, true);
    statue.statueTimer = 5;
    statue.updateTurboKey();
    third.collide(&statue);
    EXPECT_EQ(statue.carriedItem, nullptr);
    EXPECT_EQ(third.owner, nullptr);
    EXPECT_TRUE(statue.mayPickUp) << "the refusal leaves the offer open";
    // Both links are cut before `first` and the players leave scope.
    p.carriedItem = nullptr;
    first.owner = nullptr;
}

// Ground keeps 0.8 of the speed, while air and ice keep 0.94. Small speeds end at 0 instead of
// changing sign: 0.1 and -0.15 both come out as 0.
TEST_F(CarriedObjectTest, FrictionByGround)
{
    struct Case {
        std::string name;
        bool inAir, onIce;
        float velX, after;
    };
    const Case cases[] = {
        {"ground", false, false, 1.0f, 0.8f},   {"ground left", false, false, -1.0f, -0.8f},
        {"air", true, false, 1.0f, 0.94f},      {"ice", false, true, -1.0f, -0.94f},
        {"stops at 0", false, false, 0.1f, 0.0f}, {"never turns", false, false, -0.15f, 0.0f},
        {"resting", false, false, 0.0f, 0.0f},
    };
    for (const Case &c : cases) {
        // The friction test object floats in mid-air with no map below: the
        // map motion is not what is under test, so sample before it.
        struct Probe : TestCarried {
            using TestCarried::TestCarried;
            // Exposes the protected friction step so it runs without the map motion.
            void step() { applyFriction(); }
        } object(movingobject_spring);
        object.inAir = c.inAir;
        object.onIce = c.onIce;
        object.velX = c.velX;
        object.step();
        EXPECT_NEAR(object.velX, c.after, 1e-5) << c.name;
    }
}

// The floor is tile row 10, whose top is y 320 by the final check. The object starts with posY 289
// and a push of 4, and after 40 updates it must rest there at zero speed.
TEST_F(CarriedObjectTest, LooseObjectSlidesToAStopOnTheGround)
{
    // A floor row across the arena.
    for (int x = 0; x < MAPWIDTH; x++)
        g_map.tileTypeGrid[x][10] = tile_solid;
    TestCarried object(movingobject_spring);
    object.exactY = object.posY = 320 - 31;
    object.velX = 4.0f;
    for (int i = 0; i < 40; i++)
        object.update();
    EXPECT_FALSE(object.inAir);
    EXPECT_EQ(object.velX, 0.0f);
    EXPECT_EQ(object.posY + object.boxOffsetY + object.boxHeight, 320) << "rests on the floor";
}

// The bottom is taken 25 pixels below the y values, as the case notes show. The test is true only
// when the previous bottom was not below the top and the current bottom reaches it.
TEST_F(CarriedObjectTest, LandingTest)
{
    Players players(1);
    CPlayer &p = players[0];
    const float top = 200.0f;
    struct Case {
        float prevY, posY;
        bool fromAbove;
    };
    const Case cases[] = {
        {170.0f, 176.0f, true},   // previous bottom 195, now 201
        {175.0f, 175.0f, true},   // bottom exactly on the top both frames
        {176.0f, 180.0f, false},  // already below the top
        {160.0f, 170.0f, false},  // not reaching it yet
    };
    for (const Case &c : cases) {
        p.prevY = c.prevY;
        p.posY = static_cast<int16_t>(c.posY);
        struct Probe : TestCarried {
            using TestCarried::TestCarried;
            // Reaches the protected static helper through a derived class.
            static bool Test(const CPlayer &pl, float t) { return PlayerCameFromAbove(pl, t); }
        };
        EXPECT_EQ(Probe::Test(p, top), c.fromAbove) << c.prevY << " " << c.posY;
    }
}

// Three ways a link can die are checked: the container deleting the object, ForgetPlayer removing
// the carrier, and the carrier being destroyed.
TEST_F(CarriedObjectTest, NoLinkOutlivesEitherSide)
{
    {
        Players players(1);
        TestCarried *object = new TestCarried(movingobject_bomb);
        ASSERT_TRUE(objectsfront.add(object));
        Hand(players[0], *object);
        objectsfront.clean();
        EXPECT_EQ(players[0].carriedItem, nullptr) << "a deleted object leaves no carrier link";
    }
    // Declared outside the block so it outlives the players built inside it.
    TestCarried object(movingobject_star);
    {
        Players players(1);
        Hand(players[0], object);
        ForgetPlayer(&players[0]);
        EXPECT_EQ(object.owner, nullptr) << "a removed carrier drops what he holds";
        EXPECT_EQ(players[0].carriedItem, nullptr);
        Hand(players[0], object);
    }
    EXPECT_EQ(object.owner, nullptr) << "a deleted carrier leaves no owner link";
}

// A plain draw adds no effect. Once superKicked is set, drawCarried adds one effect to
// eyecandyback.
TEST_F(CarriedObjectTest, SuperKickedObjectLeavesATrail)
{
    TestCarried object(movingobject_shell);
    struct Drawer : TestCarried {
        using TestCarried::TestCarried;
        void draw() override { drawCarried(0, 0); }
    } drawer(movingobject_shell);
    drawer.draw();
    EXPECT_EQ(eyecandyback.effectCount, 0);
    drawer.superKicked = true;
    drawer.draw();
    EXPECT_EQ(eyecandyback.effectCount, 1);
}

}  // namespace
