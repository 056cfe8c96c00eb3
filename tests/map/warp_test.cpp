// Warp exits and warp locks.

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "map/map.h"

namespace {

// Appends warp exits in the given order, each with its connection and exit id. maxWarpConnection
// is raised to the highest connection seen.
std::unique_ptr<CMap> MapWithExits(std::initializer_list<std::pair<int16_t, int16_t>> connectionAndId)
{
    std::unique_ptr<CMap> m(new CMap);
    for (auto [connection, id] : connectionAndId) {
        WarpExit &e = m->warpExits[m->warpExitCount++];
        // Each slot is reset before it is filled.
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
    // Connection 4 has exits at indices 0, 2 and 3. Entering through exit id 2 leaves two others
    // to choose from.
    auto m = MapWithExits({{4, 0}, {1, 1}, {4, 2}, {4, 3}});
    for (unsigned seed = 1; seed < 30; seed++) {
        SeedGameRandom(seed);
        int pick = GameRandom() % 2;
        // After reseeding, the method's draw equals the test's own: an even draw picks index 0 and
        // an odd draw picks index 3.
        SeedGameRandom(seed);
        WarpExit *e = m->getRandomWarpExit(4, 2);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e, &m->warpExits[pick == 0 ? 0 : 3]);
    }
}

TEST(WarpExits, ASingleOpeningLeadsBackToItselfAndNoneToNothing)
{
    auto m = MapWithExits({{2, 0}, {5, 1}});
    int before = (SeedGameRandom(3), GameRandom());
    SeedGameRandom(3);
    EXPECT_EQ(m->getRandomWarpExit(5, 1), &m->warpExits[1]);
    EXPECT_EQ(GameRandom(), before); // no random draw for the entry's own exit
    // No exit has connection 7, so the result is null.
    EXPECT_EQ(m->getRandomWarpExit(7, 0), nullptr);
}

class WarpLockTest : public ::testing::Test
{
  protected:
    // warpLockTime is global, so it is restored after each test.
    void SetUp() override { saved = game_values.warpLockTime; }
    void TearDown() override { game_values.warpLockTime = saved; }
    int16_t saved = 0;
};

TEST_F(WarpLockTest, LockLastsTheSetTimePlusOneUpdate)
{
    auto m = MapWithExits({{0, 0}, {3, 1}, {3, 2}});
    game_values.warpLockTime = 62;
    m->warpLocked[3] = true;
    // After 62 updates with a lock time of 62, the lock still holds and the timer has reached 62.
    // The next update releases the lock and zeroes the timer.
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
    // The highest connection is 2, so connection 5 is never counted: its timer stays 0 and its
    // lock stays set.
    auto m = MapWithExits({{0, 0}, {2, 1}});
    game_values.warpLockTime = 1;
    m->warpLocked[5] = true;
    for (int i = 0; i < 10; i++)
        m->update();
    EXPECT_TRUE(m->warpLocked[5]);
    EXPECT_EQ(m->warpLockTimer[5], 0);

    // clearWarpLocks must release every connection and zero its timer, including connections past
    // the highest exit.
    m->clearWarpLocks();
    for (int k = 0; k < NUM_WARP_CONNECTIONS; k++) {
        EXPECT_FALSE(m->warpLocked[k]);
        EXPECT_EQ(m->warpLockTimer[k], 0);
    }
}

TEST(WarpLocks, EveryOpeningOfALockedConnectionShowsTheIcon)
{
    auto m = MapWithExits({{1, 0}, {2, 1}, {1, 2}});
    const int16_t lockPos[3][2] = {{32, 64}, {200, 100}, {400, 300}};
    for (int i = 0; i < 3; i++) {
        m->warpExits[i].lockX = lockPos[i][0];
        m->warpExits[i].lockY = lockPos[i][1];
    }
    // Connection 1 is the one locked, and it has two exits, at indices 0 and 2.
    m->warpLocked[1] = true;

    SDL_Surface *target = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_Surface *icon = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_TRUE(target && icon);
    SDL_FillRect(target, nullptr, 0);
    SDL_FillRect(icon, nullptr, 0xFFFFFF);
    spr_warplock.setSurface(icon);
    SDL_Surface *savedDest = blitdest;
    blitdest = target;
    // With no shake, the icon is drawn exactly at each exit's lock position.
    x_shake = y_shake = 0;

    m->drawWarpLocks();

    auto pixel = [&](int x, int y) { return static_cast<uint32_t *>(target->pixels)[y * (target->pitch / 4) + x]; };
    // Each probed pixel lies one pixel inside the top-left corner of the 8 x 8 icon.
    EXPECT_EQ(pixel(33, 65), 0xFFFFFFu);
    EXPECT_EQ(pixel(401, 301), 0xFFFFFFu);
    EXPECT_EQ(pixel(201, 101), 0u); // connection 2 is not locked

    blitdest = savedDest;
    spr_warplock.freeSurface();
    SDL_FreeSurface(target);
}

} // namespace
