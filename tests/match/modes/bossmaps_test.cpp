// The three boss arenas as the data tool compiles them: a floor on the
// boss's ground line that shells and bombs can slide along, a reward column
// the reward can land on, spawn areas away from the boss, hazards out of
// the way; and a reward dropped on each comes to rest.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "engine/path.h"
#include "map/map.h"
#include "map/movingplatform.h"
#include "match/headlessmatch.h"
#include "match/modes/boss.h"
#include "objects/items/powerups.h"
#include "objects/objectcontainer.h"

namespace {

// Each parameter pairs a boss type, which picks the ground line through BossGroundLine and the
// reward through MakeBossReward, with its map file, given relative and passed through convertPath.
struct BossMap {
    int16_t type;
    const char *file;
};
const BossMap MAPS[] = {{boss_hammer, "maps/special/dungeon.map"},
                        {boss_bomb, "maps/special/hills.map"},
                        {boss_flame, "maps/special/volcano.map"}};

// Pixel spans: the floor check covers every column from FLOOR_LEFT_X / TILESIZE through
// FLOOR_RIGHT_X / TILESIZE, both ends included.
constexpr int FLOOR_LEFT_X = 120, FLOOR_RIGHT_X = 504;
constexpr int REWARD_COLUMNS[] = {9, 10};  // x 304..334
constexpr int REWARD_LEFT_X = 304, REWARD_RIGHT_X = 334;
// A player spawn area counts as at the ends only if its whole pixel span ends at or before
// WALK_LEFT_X or starts at or after WALK_RIGHT_X.
constexpr int WALK_LEFT_X = 128, WALK_RIGHT_X = 496;  // the boss's five places and its box
constexpr int BOSS_HEIGHT = 56;

// Ice counts as floor as well as plain solid tiles.
bool Solid(int32_t type)
{
    return type == tile_solid || type == tile_ice;
}

bool Hazard(int32_t type)
{
    return type == tile_hazard || type == tile_hazard_top || type == tile_hazard_bottom;
}

// A cell is free only when its tile is passable and no block sits in it, so a passable tile
// holding a block still counts as in the way.
bool Free(int c, int r)
{
    return g_map.tileTypeGrid[c][r] == tile_passable && g_map.blockKindGrid[c][r] == mapblock_none;
}

// SetUp loads the parameter's map into the shared g_map and derives floorRow, the tile row whose
// top edge is the ground line; TearDown cleans objectcollisionitems so a reward added by one test
// is gone before the next.
class BossMaps : public ::testing::TestWithParam<BossMap>
{
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(InitHeadlessGame()); }
    void SetUp() override
    {
        ASSERT_TRUE(g_map.loadMap(convertPath(GetParam().file), read_full)) << GetParam().file;
        ground = BossGroundLine(GetParam().type);
        floorRow = ground / TILESIZE;
    }
    void TearDown() override { objectcollisionitems.clean(); }

    int16_t ground = 0;
    int floorRow = 0;
};

TEST_P(BossMaps, AFloorOnTheGroundLineWithNothingInTheWayAboveIt)
{
    // Off a tile boundary, floorRow would name the row the boss stands inside rather than the one
    // under his feet.
    ASSERT_EQ(ground % TILESIZE, 0);
    for (int c = FLOOR_LEFT_X / TILESIZE; c <= FLOOR_RIGHT_X / TILESIZE; c++)
        EXPECT_TRUE(Solid(g_map.tileTypeGrid[c][floorRow])) << "floor column " << c;
    // Kicked shells and bombs slide from either end to the boss.
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = floorRow - 2; r < floorRow; r++)
            EXPECT_TRUE(Free(c, r)) << "cell " << c << "," << r;
}

TEST_P(BossMaps, TheRewardColumnHasGroundAndNothingThatTakesTheReward)
{
    for (int c : REWARD_COLUMNS) {
        EXPECT_TRUE(Solid(g_map.tileTypeGrid[c][floorRow])) << c;
        for (int r = 0; r < floorRow; r++)
            EXPECT_TRUE(Free(c, r)) << "cell " << c << "," << r;
    }
    for (int i = 0; i < g_map.platformCount; i++) {
        const MovingPlatform &p = *g_map.platforms[i];
        // A platform reaches from the leftmost to the rightmost end of its path, widened by its
        // half width on each side, and that whole reach must lie left or right of the reward's
        // pixel span.
        const float left = std::min(p.path->startX, p.path->endX) - p.halfWidth;
        const float right = std::max(p.path->startX, p.path->endX) + p.halfWidth;
        EXPECT_TRUE(right < REWARD_LEFT_X || left > REWARD_RIGHT_X) << "platform " << i;
    }
}

TEST_P(BossMaps, SpawnAreasAndHazardsKeepTheirDistance)
{
    // Rows wholly above the boss's top row are out of his reach, so an area ending there counts as
    // a ledge.
    const int bossTopRow = (ground - BOSS_HEIGHT) / TILESIZE;
    ASSERT_GT(g_map.spawnAreaCount[spawnarea_player], 0);
    for (int i = 0; i < g_map.spawnAreaCount[spawnarea_player]; i++) {
        const SpawnArea &a = g_map.spawnAreas[spawnarea_player][i];
        // right is an exclusive pixel edge: widthMinusOne + 1 tiles from the area's left column.
        const int left = a.left * TILESIZE, right = (a.left + a.widthMinusOne + 1) * TILESIZE;
        const bool atTheEnds = right <= WALK_LEFT_X || left >= WALK_RIGHT_X;
        const bool onALedge = a.top + a.heightMinusOne < bossTopRow;
        EXPECT_TRUE(atTheEnds || onALedge) << "player area " << i << " at " << a.left << "," << a.top;
    }

    ASSERT_GT(g_map.spawnAreaCount[spawnarea_object], 0);
    for (int i = 0; i < g_map.spawnAreaCount[spawnarea_object]; i++) {
        const SpawnArea &a = g_map.spawnAreas[spawnarea_object][i];
        for (int c = a.left; c <= a.left + a.widthMinusOne; c++) {
            // What falls from the area lands on something walkable.
            int r = a.top;
            // Walks down from the area's top row through free cells; the first cell that is not
            // free is where a dropped object lands, and it must exist, be no hazard and lie no
            // lower than the floor row.
            while (r < MAPHEIGHT && g_map.tileTypeGrid[c][r] == tile_passable && g_map.blockKindGrid[c][r] == mapblock_none)
                r++;
            ASSERT_LT(r, MAPHEIGHT) << "object area " << i << " column " << c;
            EXPECT_FALSE(Hazard(g_map.tileTypeGrid[c][r])) << "object area " << i << " column " << c;
            EXPECT_LE(r, floorRow);
        }
    }

    // Hazards lie sealed under the floor, out of reach of the reward and of
    // anyone spawning.
    for (int c = 0; c < MAPWIDTH; c++)
        for (int r = 0; r < MAPHEIGHT; r++)
            if (Hazard(g_map.tileTypeGrid[c][r]))
                EXPECT_GT(r, floorRow) << "hazard " << c << "," << r;
}

TEST_P(BossMaps, ADroppedRewardRestsOnTheFloorAfterFiveLandings)
{
    CObject *made = MakeBossReward(GetParam().type);
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(objectcollisionitems.add(made));
    auto *reward = static_cast<PU_SledgeHammerPowerup *>(made);
    int frames = 0;
    // Only the reward's own update runs, for at most 1000 frames, stopping once it rests (state 1)
    // or dies, so a reward that never settles ends the loop too.
    while (reward->state != 1 && !reward->dead && frames < 1000) {
        reward->update();
        frames++;
    }
    EXPECT_EQ(reward->state, 1) << "after " << frames << " frames";
    EXPECT_EQ(reward->bouncesLeft, 0);
    EXPECT_FALSE(reward->dead);
    // 304 is REWARD_LEFT_X, the left edge of the reward columns.
    EXPECT_EQ(reward->posX, 304);
    EXPECT_NEAR(reward->posY + reward->boxHeight, ground, 2);
}

// Names each instance after the map file: for "maps/special/dungeon.map" the last slash is at 12
// and the dot at 20, so substr(13, 7) gives "dungeon".
INSTANTIATE_TEST_SUITE_P(EachArena, BossMaps, ::testing::ValuesIn(MAPS),
                         [](const ::testing::TestParamInfo<BossMap> &info) {
                             const std::string file = info.param.file;
                             return file.substr(file.rfind('/') + 1, file.find('.') - file.rfind('/') - 1);
                         });

} // namespace
