// The owning effect list: capacity, refusal, revival, clean-up order and an
// owner's real update pass (a menu screen's).

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/eyecandy.h"
#include "ui/uimenu.h"

namespace {

// Records what happens to every effect, by id, in the order it happens.
struct Journal {
    std::vector<int> updated;
    std::vector<int> drawn;
    std::vector<int> deleted;
};

class CountingEffect : public CEyecandy
{
  public:
    CountingEffect(Journal &journal, int id) : journal_(journal), id_(id) {}
    ~CountingEffect() override { journal_.deleted.push_back(id_); }

    void update() override
    {
        journal_.updated.push_back(id_);
        if (onUpdate)
            onUpdate();
    }
    void draw() override { journal_.drawn.push_back(id_); }

    int id() const { return id_; }
    std::function<void()> onUpdate;

  private:
    Journal &journal_;
    int id_;
};

std::vector<int> Ids(const CEyecandyContainer &c)
{
    std::vector<int> ids;
    for (int16_t i = 0; i < c.effectCount; i++)
        ids.push_back(static_cast<const CountingEffect *>(c.effects[i])->id());
    return ids;
}

class EyecandyContainerTest : public ::testing::Test
{
  protected:
    CountingEffect *make(int id) { return new CountingEffect(journal, id); }
    void fill(int16_t n)
    {
        for (int16_t i = 0; i < n; i++)
            ASSERT_EQ(c.add(make(i)), i);
    }

    Journal journal;
    CEyecandyContainer c;
};

TEST_F(EyecandyContainerTest, HoldsExactly192AndRefusesThe193rdWithMessageAndDeletion)
{
    fill(MAX_EYECANDY - 1);
    EXPECT_EQ(c.add(make(191)), 191);
    EXPECT_EQ(c.effectCount, 192);

    testing::internal::CaptureStdout();
    EXPECT_EQ(c.add(make(1000)), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "eyecandy list full!\n");
    EXPECT_EQ(c.effectCount, 192);
    EXPECT_EQ(journal.deleted, std::vector<int>{1000});
}

TEST_F(EyecandyContainerTest, NullEffectIsRefusedEvenWhenFull)
{
    EXPECT_EQ(c.add(nullptr), -1);
    EXPECT_EQ(c.effectCount, 0);

    fill(MAX_EYECANDY);
    testing::internal::CaptureStdout();
    EXPECT_EQ(c.add(nullptr), -1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(c.effectCount, MAX_EYECANDY);
}

TEST_F(EyecandyContainerTest, AddRevivesAnEffectThatWasDeadBefore)
{
    CountingEffect *e = make(1);
    e->dead = true;
    c.add(e);
    EXPECT_FALSE(e->dead);
    c.cleandeadobjects();
    EXPECT_EQ(c.effectCount, 1);
}

// The last entry fills each hole and is examined in its new place.
TEST_F(EyecandyContainerTest, CleanDeadObjectsFillsHolesFromTheEnd)
{
    struct Case {
        std::vector<bool> dead;
        std::vector<int> survivors;
        std::vector<int> deletedOrder;
    };
    const Case cases[] = {
        {{true, false, true, false}, {3, 1}, {0, 2}},        // P dead, Q, R dead, S
        {{true, true, false, false}, {3, 2}, {0, 1}},        // adjacent dead at the front
        {{false, true, false, true}, {0, 2}, {1, 3}},        // the dead last one moves in, then goes
        {{false, false, true, true}, {0, 1}, {2, 3}},        // dead tail
        {{true, true, true}, {}, {0, 2, 1}},                 // everything dies
        {{false, false}, {0, 1}, {}},
    };
    for (const Case &tc : cases) {
        Journal j;
        CEyecandyContainer box;
        for (size_t i = 0; i < tc.dead.size(); i++) {
            auto *e = new CountingEffect(j, static_cast<int>(i));
            box.add(e);
            e->dead = tc.dead[i];
        }
        box.cleandeadobjects();
        EXPECT_EQ(Ids(box), tc.survivors);
        EXPECT_EQ(j.deleted, tc.deletedOrder);
        for (int16_t i = box.effectCount; i < MAX_EYECANDY; i++)
            EXPECT_EQ(box.effects[i], nullptr);
    }
}

// The container has no update pass of its own: its owners loop over
// `effects`, reading the count again before each step. A menu screen is one
// such owner; an effect added during its pass is updated in the same pass.
TEST(EyecandyOwnerPass, EffectsAddedDuringTheUpdatePassAreUpdatedInTheSamePass)
{
    Journal journal;
    UI_Menu menu;
    CEyecandyContainer &c = menu.eyecandy;
    for (int id = 0; id < 3; id++)
        ASSERT_EQ(c.add(new CountingEffect(journal, id)), id);
    auto *spawner = static_cast<CountingEffect *>(c.effects[1]);
    spawner->onUpdate = [&] {
        auto *child = new CountingEffect(journal, 10);
        child->onUpdate = [&] { c.add(new CountingEffect(journal, 11)); };
        c.add(child);
    };

    menu.Update();
    EXPECT_EQ(journal.updated, (std::vector<int>{0, 1, 2, 10, 11}));
    EXPECT_EQ(Ids(c), (std::vector<int>{0, 1, 2, 10, 11}));
}

TEST_F(EyecandyContainerTest, RemoveMovesTheLastEntryAndIgnoresBadIndexes)
{
    fill(4);
    EXPECT_EQ(c.remove(1), 3);
    EXPECT_EQ(Ids(c), (std::vector<int>{0, 3, 2}));
    EXPECT_EQ(c.remove(2), 2);
    EXPECT_EQ(Ids(c), (std::vector<int>{0, 3}));
    EXPECT_EQ(c.remove(-1), 2);
    EXPECT_EQ(c.remove(2), 2);
    EXPECT_EQ(journal.deleted, (std::vector<int>{1, 2}));
}

TEST_F(EyecandyContainerTest, CleanEmptiesAndTheContainerTakes192Again)
{
    c.clean();
    EXPECT_EQ(c.effectCount, 0);

    fill(MAX_EYECANDY);
    c.clean();
    EXPECT_EQ(c.effectCount, 0);
    EXPECT_EQ(journal.deleted.size(), static_cast<size_t>(MAX_EYECANDY));
    for (CEyecandy *e : c.effects)
        EXPECT_EQ(e, nullptr);
    fill(MAX_EYECANDY);
}

TEST(EyecandyContainerLifetime, DestructorDeletesWhatIsHeld)
{
    Journal j;
    {
        CEyecandyContainer box;
        box.add(new CountingEffect(j, 1));
        box.add(new CountingEffect(j, 2));
    }
    EXPECT_EQ(j.deleted, (std::vector<int>{1, 2}));
}

TEST(EyecandyBase, BaseOperationsOnlyComplain)
{
    struct Bare : CEyecandy {};
    Bare bare;
    testing::internal::CaptureStdout();
    bare.draw();
    bare.update();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CEyecandy::draw() - NO!\nCEyecandy::update() - NO!\n");
    EXPECT_FALSE(bare.dead);
}

}  // namespace
