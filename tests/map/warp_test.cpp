// Warp exits and warp locks.

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "map/map.h"

namespace {

std::unique_ptr<CMap> MapWithExits(std::initializer_list<std::pair<int16_t, int16_t>> connectionAndId)
{
    std::unique_ptr<CMap> m(new CMap);
    for (auto [connection, id] : connectionAndId) {
        WarpExit &e = m->warpExits[m->warpExitCount++];
        e = WarpExit{};
        e.connection = connection;
        e.exitId = id;
        if (connection > m->maxWarpConnection)
            m->maxWarpConnection = connection;
    }
    return m;
}

TEST(WarpExits, ChoosesAnotherOpeningOfTheConnection)
{
    auto m = MapWithExits({{4, 0}, {1, 1}, {4, 2}, {4, 3}});
    for (unsigned seed = 1; seed < 30; seed++) {
        srand(seed);
        int pick = rand() % 2;
        srand(seed);
        WarpExit *e = m->getRandomWarpExit(4, 2);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e, &m->warpExits[pick == 0 ? 0 : 3]);
    }
}

TEST(WarpExits, ASingleOpeningLeadsBackToItselfAndNoneToNothing)
{
    auto m = MapWithExits({{2, 0}, {5, 1}});
    int before = (srand(3), rand());
    srand(3);
    EXPECT_EQ(m->getRandomWarpExit(5, 1), &m->warpExits[1]);
    EXPECT_EQ(rand(), before); // no random draw for the entry's own exit
    EXPECT_EQ(m->getRandomWarpExit(7, 0), nullptr);
}

class WarpLockTest : public ::testing::Test
{
  protected:
    void SetUp() override { saved = game_values.warpLockTime; }
    void TearDown() override { game_values.warpLockTime = saved; }
    int16_t saved = 0;
};

TEST_F(WarpLockTest, LockLastsTheSetTimePlusOneUpdate)
{
    auto m = MapWithExits({{0, 0}, {3, 1}, {3, 2}});
    game_values.warpLockTime = 62;
    m->warpLocked[3] = true;
    for (int i = 0; i < 62; i++)
        m->update();
    EXPECT_TRUE(m->warpLocked[3]);
    EXPECT_EQ(m->warpLockTimer[3], 62);
    m->update();
    EXPECT_FALSE(m->warpLocked[3]);
    EXPECT_EQ(m->warpLockTimer[3], 0);
}

TEST_F(WarpLockTest, ConnectionsAboveTheHighestExitAreNeverCounted)
{
    auto m = MapWithExits({{0, 0}, {2, 1}});
    game_values.warpLockTime = 1;
    m->warpLocked[5] = true;
    for (int i = 0; i < 10; i++)
        m->update();
    EXPECT_TRUE(m->warpLocked[5]);
    EXPECT_EQ(m->warpLockTimer[5], 0);

    m->clearWarpLocks();
    for (int k = 0; k < NUM_WARP_CONNECTIONS; k++) {
        EXPECT_FALSE(m->warpLocked[k]);
        EXPECT_EQ(m->warpLockTimer[k], 0);
    }
}

} // namespace
