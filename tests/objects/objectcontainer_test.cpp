// The object base, blocks and the owning object containers.

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gamerandom.h"
#include "engine/gfx_sprite.h"
#include "objects/objectcontainer.h"

namespace {

// Destructor order of TestObjects by id; SetUp empties it before each test.
std::vector<int> g_deleted;

class TestObject : public CObject
{
  public:
    // A null sprite at (0, 0); the type is chosen per object so countTypes has something to tell
    // apart.
    TestObject(int id, ObjectType type = object_moving) : CObject(nullptr, 0, 0), id(id), type(type) {}
    ~TestObject() override { g_deleted.push_back(id); }
    void update() override {}
    void draw() override {}
    ObjectType getObjectType() override { return type; }

    int id;
    ObjectType type;
};

class ObjectContainerTest : public ::testing::Test
{
  protected:
    void SetUp() override { g_deleted.clear(); }

    std::vector<int> ids() const
    {
        std::vector<int> out;
        // Only TestObjects are ever added, so the downcast holds; only the first objectCount slots
        // are read.
        for (int16_t i = 0; i < c.objectCount; i++)
            out.push_back(static_cast<TestObject *>(c.objects[i])->id);
        return out;
    }

    CObjectContainer c;
};

TEST_F(ObjectContainerTest, Holds300AndDeletesThe301st)
{
    // MAX_OBJECTS is 300, as the test name says; the 301st add fails and the container deletes
    // that object at once, so id 1000 is the only deletion.
    for (int i = 0; i < MAX_OBJECTS; i++)
        ASSERT_TRUE(c.add(new TestObject(i)));
    EXPECT_FALSE(c.add(new TestObject(1000)));
    EXPECT_EQ(c.objectCount, MAX_OBJECTS);
    EXPECT_EQ(g_deleted, std::vector<int>{1000});

    // A null add also fails on the full container.
    EXPECT_FALSE(c.add(nullptr));
    // clean deletes all 300 held objects, 301 deletions in all, and nulls every slot.
    c.clean();
    EXPECT_EQ(c.objectCount, 0);
    EXPECT_EQ(g_deleted.size(), static_cast<size_t>(MAX_OBJECTS + 1));
    for (CObject *o : c.objects)
        EXPECT_EQ(o, nullptr);
}

TEST_F(ObjectContainerTest, CleanDeadObjectsLetsTheLastFillEachHole)
{
    for (int i = 0; i < 5; i++)
        c.add(new TestObject(i));
    c.objects[1]->dead = true;
    c.objects[2]->dead = true;
    c.objects[4]->dead = true;

    // The expectations match a hole filled by the last object and then checked again: slot 1 loses
    // 1 and takes 4, which is dead too and is replaced by 3; then 2 is last and simply dropped,
    // leaving {0, 3} and deletions 1, 4, 2.
    c.cleandeadobjects();
    EXPECT_EQ(ids(), (std::vector<int>{0, 3}));
    EXPECT_EQ(g_deleted, (std::vector<int>{1, 4, 2}));
}

TEST_F(ObjectContainerTest, CountsTypesAndPicksRandomObjects)
{
    // Replaying seed 3 shows the empty-container call left the random sequence untouched.
    SeedGameRandom(3);
    int expected = GameRandom();
    SeedGameRandom(3);
    EXPECT_EQ(c.getRandomObject(), nullptr);
    EXPECT_EQ(GameRandom(), expected) << "an empty container draws no random number";

    c.add(new TestObject(0, object_coin));
    c.add(new TestObject(1, object_frenzycard));
    c.add(new TestObject(2, object_coin));
    EXPECT_EQ(c.countTypes(object_coin), 2);
    EXPECT_EQ(c.countTypes(object_star), 0);

    // Seed 9 is replayed so the expected pick, GameRandom() % 3, matches the index the container
    // uses for three objects.
    SeedGameRandom(9);
    int r = GameRandom() % 3;
    SeedGameRandom(9);
    EXPECT_EQ(c.getRandomObject(), c.objects[r]);
}

TEST(ObjectBase, BlocksTakeTheirSpriteSizeCellAndAreOpaque)
{
    gfxSprite sheet;
    // A 32 x 32 sheet fixes the block size.
    sheet.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, 32, 32, 32, 0xFF0000, 0xFF00, 0xFF, 0));

    // Network IDs continue from the global counter, one per block.
    int32_t first = g_iNextNetworkID;
    IO_Block block(&sheet, 96, 64);
    IO_Block other(nullptr, 5, 40);
    EXPECT_EQ(block.networkID, first);
    EXPECT_EQ(other.networkID, first + 1);

    EXPECT_EQ(block.boxWidth, 32);
    EXPECT_EQ(block.frameHeight, 32);
    // A block without a sprite gets a zero-width box.
    EXPECT_EQ(other.boxWidth, 0);
    // Cells are the position over the 32-pixel size: 96 / 32 = 3, 64 / 32 = 2.
    EXPECT_EQ(block.tileColumn, 3);
    EXPECT_EQ(block.tileRow, 2);
    EXPECT_FLOAT_EQ(block.homeExactX, 96.0f);
    EXPECT_FALSE(block.isTransparent());
    EXPECT_EQ(block.getObjectType(), object_block);
    EXPECT_FALSE(block.dead);

    // The base getBlockType and collide each print a line to stdout; both lines are checked in
    // call order.
    testing::internal::CaptureStdout();
    EXPECT_EQ(block.getBlockType(), block_none);
    EXPECT_FALSE(block.collide(static_cast<CPlayer *>(nullptr)));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CObject::getBlockType() - NO!\nCObject::collide() - NO!\n");
}

}  // namespace
