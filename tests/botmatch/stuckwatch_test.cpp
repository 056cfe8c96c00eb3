// The survey's stuck watch: a bot that stays in one spot for half a minute
// is a stuck bot, unless the map has shut it in, which is listed apart.

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "map/map.h"
#include "objects/object.h"
#include "player/player.h"
#include "shutin.h"
#include "stuckwatch.h"
#include "support/listed_players.h"

namespace {

bool Lists(const std::vector<std::string> &lines, const char *who)
{
    for (const std::string &line : lines)
        if (line.find(who) != std::string::npos)
            return true;
    return false;
}

// A switch block: closed it stops players, open it lets them through.
class Gate : public IO_Block
{
  public:
    explicit Gate(bool closed) : IO_Block(nullptr, 0, 0), closed(closed) {}
    bool isTransparent() override { return !closed; }
    void draw() override {}

  private:
    bool closed;
};

// A pit in the floor of cells 4..6 x 10..13: solid walls in columns 3 and
// 7, a solid floor in row 14, closed over in row 9 by solid tiles or blocks.
constexpr int PIT_LEFT = 4, PIT_RIGHT = 6, PIT_TOP = 10, PIT_BOTTOM = 13;
constexpr int16_t IN_PIT_X = PIT_LEFT * TILESIZE + 10, IN_PIT_Y = PIT_BOTTOM * TILESIZE + 6;
constexpr int16_t OUTSIDE_X = 15 * TILESIZE, OUTSIDE_Y = 6 * TILESIZE;

enum class Lid { none, tiles, closedBlocks, openBlocks };

class StuckWatchTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        savedMode = game_values.gameMode;
        game_values.gameMode = nullptr;
    }
    void TearDown() override
    {
        testsupport::ClearListedPlayers();
        ClearMap();
        game_values.gameMode = savedMode;
    }
    void BuildPit()
    {
        ClearMap();
        for (int c = PIT_LEFT - 1; c <= PIT_RIGHT + 1; c++)
            g_map.tileTypeGrid[c][PIT_BOTTOM + 1] = tile_solid;
        for (int r = PIT_TOP - 1; r <= PIT_BOTTOM; r++) {
            g_map.tileTypeGrid[PIT_LEFT - 1][r] = tile_solid;
            g_map.tileTypeGrid[PIT_RIGHT + 1][r] = tile_solid;
        }
    }
    void ClearMap()
    {
        std::memset(g_map.tileTypeGrid, 0, sizeof(g_map.tileTypeGrid));
        std::memset(g_map.blockGrid, 0, sizeof(g_map.blockGrid));
        for (auto &column : g_map.warpGrid)
            for (Warp &w : column)
                w = Warp{-1, -1, -1};
    }
    void CloseLid(Lid lid)
    {
        for (int c = PIT_LEFT; c <= PIT_RIGHT; c++) {
            if (lid == Lid::tiles)
                g_map.tileTypeGrid[c][PIT_TOP - 1] = tile_solid;
            else if (lid == Lid::closedBlocks || lid == Lid::openBlocks)
                g_map.blockGrid[c][PIT_TOP - 1] = lid == Lid::closedBlocks ? &closedGate : &openGate;
        }
    }
    // Samples the watch for half a minute and a frame, nobody moving.
    void Watch(StuckWatch &watch)
    {
        watch.Reset();
        for (uint32_t frame = 0; frame <= STUCK_FRAMES + 1; frame++)
            watch.Sample(frame);
    }

    Gate closedGate{true};
    Gate openGate{false};
    CGameMode *savedMode = nullptr;
};

TEST_F(StuckWatchTest, ABotShutInByTheMapIsListedApart)
{
    struct Case {
        const char *what;
        Lid lid;
        bool warpInside;
        bool opponentInside;
        bool shutIn;
    };
    const Case CASES[] = {
        {"an open pit", Lid::none, false, false, false},
        {"closed over by solid tiles", Lid::tiles, false, false, true},
        {"closed over by closed switch blocks", Lid::closedBlocks, false, false, true},
        {"under open switch blocks", Lid::openBlocks, false, false, false},
        {"closed, with a warp out", Lid::closedBlocks, true, false, false},
        {"closed, with an opponent shut in too", Lid::closedBlocks, false, true, true},
    };
    for (const Case &c : CASES) {
        SCOPED_TRACE(c.what);
        BuildPit();
        CloseLid(c.lid);
        if (c.warpInside)
            g_map.warpGrid[PIT_RIGHT][PIT_BOTTOM] = Warp{warp_right, 0, 0};
        CPlayer *bot = testsupport::AddListedPlayer(0, IN_PIT_X, IN_PIT_Y);
        if (c.opponentInside)
            testsupport::AddListedPlayer(1, IN_PIT_X + 2 * TILESIZE, IN_PIT_Y);
        else
            testsupport::AddListedPlayer(1, OUTSIDE_X, OUTSIDE_Y);
        EXPECT_EQ(ShutIn(*bot), c.shutIn);

        // Nobody moves: the opponent is found too, in the list of where he
        // stands.
        StuckWatch watch;
        Watch(watch);
        const std::vector<std::string> &listed = c.shutIn ? watch.ShutInFindings() : watch.Findings();
        const std::vector<std::string> &other = c.shutIn ? watch.Findings() : watch.ShutInFindings();
        EXPECT_TRUE(Lists(listed, "player 1 "));
        EXPECT_FALSE(Lists(other, "player 1 "));
        testsupport::ClearListedPlayers();
    }
}

} // namespace
