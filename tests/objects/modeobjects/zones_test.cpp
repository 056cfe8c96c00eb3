// Domination areas, the King of the Hill zone and race goals.

#include <cmath>

#include "engine/eyecandy.h"
#include "engine/gfx.h"
#include "engine/gamerandom.h"
#include "match/modes/race.h"
#include "objects/modeobjects/modeobjects_testkit.h"
#include "objects/modeobjects/zones.h"

using namespace modetest;

namespace {

// Domination fixture: the whole map is one object spawn area, so an area built here may land on
// any cell unless a test narrows the cells first.
class AreaTest : public ModeObjectsTest
{
  protected:
    void SetUp() override
    {
        ModeObjectsTest::SetUp();
        modeScope.mode.modeType = mode_domination;
        game_values.modeOptions.domination = DominationModeOptions{};
        SetWholeMapSpawnArea();
    }

    // The count is the number of areas in play; placement uses it to pick the spacing to keep from
    // areas already present (see the spacing test). The area goes into objectcollisionitems so
    // container-wide calls such as adjustPlayerAreas reach it.
    OMO_Area *addArea(int16_t count = 1)
    {
        OMO_Area *area = new OMO_Area(&spr_areas, count);
        objectcollisionitems.add(area);
        return area;
    }
};

TEST_F(AreaTest, TouchesDecideTheOwnerByColour)
{
    objtest::Players players(3);
    TeamScores scores(2);
    // Player 1 is a blue team-mate of player 0; player 2 is red like player 0.
    players[1].teamID = 0;
    players[2].colorID = 0;
    players[2].teamID = 1;
    OMO_Area *area = addArea();

    // A touch is only recorded by collide and applied by update, so each step pairs the two; the
    // test of a player leaving shows a touch still pending until update.
    area->collide(&players[0]);
    area->update();
    EXPECT_EQ(area->ownerColorID, 0);
    EXPECT_EQ(area->ownerLocalID, 0);
    // The frame offsets here read 0 when neutral, 32 for colour 0 and 64 for colour 1.
    EXPECT_EQ(area->frameX, 32);

    // Same colour: nothing changes hands, even for another team.
    area->scoreTimer = 4;
    area->collide(&players[2]);
    area->update();
    EXPECT_EQ(area->ownerLocalID, 0);
    EXPECT_EQ(area->ownerTeamID, 0);
    EXPECT_EQ(area->scoreTimer, 5);

    // A team-mate of another colour recolours it but the team stays.
    area->collide(&players[1]);
    area->update();
    EXPECT_EQ(area->ownerColorID, 1);
    EXPECT_EQ(area->ownerLocalID, 1);
    EXPECT_EQ(area->ownerTeamID, 0);
    EXPECT_EQ(area->frameX, 64);
}

// Two touches in one frame clear the colour at once, before any update; the team and frame follow
// at the next update. A single later touch takes the area as usual.
TEST_F(AreaTest, TwoTouchesInOneFrameNeutraliseEvenTeamMates)
{
    objtest::Players players(2);
    TeamScores scores(1);
    players[1].teamID = 0;
    OMO_Area *area = addArea();
    area->collide(&players[0]);
    area->update();
    ASSERT_EQ(area->ownerColorID, 0);

    area->collide(&players[0]);
    area->collide(&players[1]);
    EXPECT_EQ(area->ownerColorID, NO_OWNER);
    area->update();
    EXPECT_EQ(area->ownerTeamID, NO_OWNER);
    EXPECT_EQ(area->frameX, 0);

    area->collide(&players[1]);
    area->update();
    EXPECT_EQ(area->ownerColorID, 1);
}

TEST_F(AreaTest, StatuesDoNotCount)
{
    // Any nonzero statue timer makes the touch count for nothing.
    objtest::Players players(1);
    players[0].statueTimer = 10;
    OMO_Area *area = addArea();
    area->collide(&players[0]);
    area->update();
    EXPECT_EQ(area->ownerColorID, NO_OWNER);
}

// With pointSpeed 5 from the fixture, the capture update counts 1, the loop's 8 updates bring it
// to 9, and the update after the swap reaches 10 and pays one point.
TEST_F(AreaTest, ScoresEveryTwoPointSpeedPeriodsForTheOwnersTeamNumber)
{
    objtest::Players players(2);
    TeamScores scores(2);
    OMO_Area *area = addArea();
    area->collide(&players[1]);
    area->update();  // taken: counts 1
    for (int frame = 2; frame < 2 * game_values.pointSpeed; frame++)
        area->update();
    EXPECT_EQ(scores.points(1), 0);
    // The list order changes (a player left): the point still goes to team 1.
    std::swap(list_players[0], list_players[1]);
    area->update();
    EXPECT_EQ(scores.points(1), 1);
    EXPECT_EQ(scores.points(0), 0);
    std::swap(list_players[0], list_players[1]);

    // Once the mode is over, 20 more updates must add nothing.
    modeScope.mode.gameOver = true;
    for (int frame = 0; frame < 4 * game_values.pointSpeed; frame++)
        area->update();
    EXPECT_EQ(scores.points(1), 1);
}

TEST_F(AreaTest, ATouchStillWaitingWhenItsPlayerLeavesIsForgotten)
{
    objtest::Players players(2);
    OMO_Area *area = addArea();
    area->collide(&players[1]);
    // The player leaves the match before the area's next update.
    delete list_players[1];
    list_players[1] = nullptr;
    list_players_cnt = 1;
    area->update();
    EXPECT_EQ(area->ownerColorID, NO_OWNER);
}

TEST_F(AreaTest, RelocatesAtTheIntervalAndNeverWithNever)
{
    OMO_Area *area = addArea();
    const int16_t x = area->posX, y = area->posY;
    // Default options mean no relocation: 3000 updates leave the area in place, and the timer does
    // not advance either, since 99 updates later it reads exactly 99.
    for (int frame = 0; frame < 3000; frame++)
        area->update();
    EXPECT_EQ(area->posX, x);
    EXPECT_EQ(area->posY, y);

    game_values.modeOptions.domination.relocationFrequency = 100;
    for (int frame = 0; frame < 99; frame++)
        area->update();
    EXPECT_EQ(area->relocateTimer, 99);
    // The 100th update hits the interval, relocates and resets the timer to 0.
    area->update();
    EXPECT_EQ(area->relocateTimer, 0);
}

// An area at x 0 and three possible cells 160, 224 and 256 pixels away: the
// spacing wanted (250, 200, 150 for 1, 3, 5 areas) decides which may be taken.
TEST_F(AreaTest, PlacementKeepsTheSpacingOfTheAreaCount)
{
    struct Case {
        int16_t areaCount;
        float spacing;
    } cases[] = {{1, 250.0f}, {3, 200.0f}, {5, 150.0f}};
    for (const Case &c : cases) {
        // Each case starts from empty containers, with one cell at column 0 so the first area sits
        // at x 0.
        objtest::ClearContainers();
        SetObjectSpawnCells({{0, 0}});
        OMO_Area *first = addArea(c.areaCount);
        ASSERT_EQ(first->posX, 0);
        SetObjectSpawnCells({{5, 0}, {7, 0}, {8, 0}});
        for (uint32_t seed = 1; seed <= 20; seed++) {
            SeedGameRandom(seed);
            // Built on the stack and never added, so it is measured against the first area only.
            // With spacing 250 only x 256 is far enough, with 200 x 224 or 256, with 150 any of
            // the three.
            OMO_Area area(&spr_areas, c.areaCount);
            EXPECT_GT(area.posX, c.spacing) << "areas " << c.areaCount << " seed " << seed;
            // The float position must agree with the whole-pixel position after placement.
            EXPECT_EQ(area.exactX, area.posX);
        }
    }
}

TEST_F(AreaTest, DeathMovesStealsOrLosesTheVictimsAreas)
{
    objtest::Players players(2);
    TeamScores scores(2);
    OMO_Area *area = addArea();
    DominationModeOptions &options = game_values.modeOptions.domination;

    struct Case {
        bool steal, lose, withKiller;
        int16_t ownerAfter;
    } cases[] = {
        {true, true, true, 1}, {true, true, false, NO_OWNER}, {false, true, true, NO_OWNER},
        {false, false, true, 0}, {true, false, false, 0},
    };
    // The table shows that stealing needs a killer: with one, the area takes the killer's colour
    // 1; with none, or without stealing, loseOnDeath alone decides between neutral and keeping
    // colour 0.
    for (const Case &c : cases) {
        area->setOwner(&players[0]);
        options.stealOnDeath = c.steal;
        options.loseOnDeath = c.lose;
        objectcollisionitems.adjustPlayerAreas(c.withKiller ? &players[1] : nullptr, &players[0]);
        EXPECT_EQ(area->ownerColorID, c.ownerAfter) << c.steal << c.lose << c.withKiller;
        // Reset between cases so the next setOwner starts from a neutral area.
        area->makeNeutral();
    }
}

TEST_F(AreaTest, OwningThreeAreasWithSecretsMayCallTheBombBoss)
{
    objtest::Players players(2);
    players[1].teamID = 0;
    game_values.secretsEnabled = true;
    // Three areas built with a count of 3; two held by team 0 and one neutral must not yet call
    // the boss.
    OMO_Area *areas[3] = {addArea(3), addArea(3), addArea(3)};
    areas[0]->setOwner(&players[0]);
    areas[1]->setOwner(&players[0]);
    EXPECT_EQ(game_values.bossPeekerType, -1);  // one area still neutral

    bool peeked = false;
    // The call is drawn at random, so ownership of the third area is flipped between two team-0
    // players for up to 60 rounds until a bomb-boss peek shows.
    for (int round = 0; round < 60 && !peeked; round++) {
        areas[2]->setOwner(round % 2 ? &players[0] : &players[1]);
        peeked = game_values.bossPeekerType == boss_bomb;
    }
    EXPECT_TRUE(peeked);
    // Clears the front effects and the peeker type so the next test starts without them.
    eyecandyfront.clean();
    game_values.bossPeekerType = -1;
}

class HillTest : public ModeObjectsTest
{
  protected:
    void SetUp() override
    {
        ModeObjectsTest::SetUp();
        modeScope.mode.modeType = mode_kingofthehill;
        // Size 3 and relocation 0, which the relocation test shows draws no random numbers; the
        // solid bottom row gives placement ground in every column.
        game_values.modeOptions.kingOfTheHill = KingOfTheHillModeOptions{3, 0};
        for (int c = 0; c < MAPWIDTH; c++)
            g_map.tileTypeGrid[c][MAPHEIGHT - 1] = tile_solid;
    }
};

TEST_F(HillTest, AMajorityHoldsAndScoresByItsLead)
{
    objtest::Players players(4);
    TeamScores scores(2);
    for (int i = 0; i < 4; i++)
        players[i].teamID = static_cast<int16_t>(i < 2 ? 0 : 1);
    OMO_KingOfTheHillZone zone(&spr_kingofthehillarea);

    // Two of team 0 against one of team 1: held, one step toward a point.
    zone.collide(&players[0]);
    zone.collide(&players[1]);
    zone.collide(&players[2]);
    zone.update();
    EXPECT_EQ(zone.ownerColorID, 1);  // the last team-0 player found
    EXPECT_EQ(zone.scoreTimer, 1);
    EXPECT_EQ(zone.frameX, 192);

    // Two against two: neutral, and the count keeps its value.
    for (int i = 0; i < 4; i++)
        zone.collide(&players[i]);
    zone.update();
    EXPECT_EQ(zone.ownerColorID, NO_OWNER);
    EXPECT_EQ(zone.frameX, 0);
    // The count is shared, not per team: team 1 alone below continues from team 0's 1, and 4 more
    // frames reach pointSpeed 5, paying team 1 and resetting to 0.
    EXPECT_EQ(zone.scoreTimer, 1);

    // Alone: +1 a frame, a point at pointSpeed.
    for (int frame = 0; frame < game_values.pointSpeed - 1; frame++) {
        zone.collide(&players[3]);
        zone.update();
    }
    EXPECT_EQ(scores.points(1), 1);
    EXPECT_EQ(scores.points(0), 0);
    EXPECT_EQ(zone.scoreTimer, 0);
}

TEST_F(HillTest, SizeOptionIsClampedBeforeUse)
{
    // Each pair is the asked size and the size used: values below 2 become 2 and values above 5
    // become 5, and the box is 32 pixels per cell.
    const int16_t sizes[][2] = {{-3, 2}, {0, 2}, {2, 2}, {4, 4}, {5, 5}, {9, 5}, {32000, 5}};
    for (const auto &s : sizes) {
        game_values.modeOptions.kingOfTheHill.areaSize = s[0];
        OMO_KingOfTheHillZone zone(&spr_kingofthehillarea);
        EXPECT_EQ(zone.zoneSize, s[1]);
        EXPECT_EQ(zone.boxWidth, s[1] * 32);
    }
    EXPECT_EQ(HillObstructionLimit(5, 48), 12);
    EXPECT_EQ(HillObstructionLimit(2, 16), 0);
    EXPECT_EQ(HillObstructionLimit(4, 40), 4);
}

TEST_F(HillTest, PlacementStaysInsideTheGridOnGround)
{
    // A fixture arena: a floor, two ledges and a few blocks of wall.
    for (int c = 3; c < 9; c++)
        g_map.tileTypeGrid[c][9] = tile_one_way;
    for (int c = 12; c < 18; c++)
        g_map.tileTypeGrid[c][6] = tile_solid;
    for (int r = 10; r < 14; r++)
        g_map.tileTypeGrid[10][r] = tile_solid;

    for (int16_t size = HILL_MIN_SIZE; size <= HILL_MAX_SIZE; size++) {
        game_values.modeOptions.kingOfTheHill.areaSize = size;
        for (uint32_t seed = 1; seed <= 40; seed++) {
            SeedGameRandom(seed);
            OMO_KingOfTheHillZone zone(&spr_kingofthehillarea);
            // Every try must be cell-aligned, fit the grid and have some non-passable tile in the
            // row just under the zone.
            const int c = zone.posX / 32, r = zone.posY / 32;
            ASSERT_EQ(zone.posX % 32, 0);
            ASSERT_EQ(zone.posY % 32, 0);
            EXPECT_GE(c, 0);
            EXPECT_GE(r, 0);
            EXPECT_LE(c + size, MAPWIDTH) << "size " << size << " seed " << seed;
            EXPECT_LE(r + size, MAPHEIGHT) << "size " << size << " seed " << seed;
            bool ground = false;
            for (int x = c; x < c + size; x++)
                ground = ground || g_map.tileTypeGrid[x][r + size] != tile_passable;
            EXPECT_TRUE(ground) << "size " << size << " seed " << seed;
        }
    }
}

TEST_F(HillTest, WithoutAnyGroundTheLastTryStays)
{
    // With the floor removed no spot has ground, so every try fails.
    for (int c = 0; c < MAPWIDTH; c++)
        g_map.tileTypeGrid[c][MAPHEIGHT - 1] = tile_passable;
    for (int16_t size = HILL_MIN_SIZE; size <= HILL_MAX_SIZE; size++) {
        game_values.modeOptions.kingOfTheHill.areaSize = size;
        SeedGameRandom(77);
        int column = 0, row = 0;
        // Replays the constructor's draws with the same seed, a column then a row for each of
        // HILL_TRIES tries, to predict the last one; for size 3 the column falls in 0..17 and the
        // row in 0..11.
        for (int t = 0; t < HILL_TRIES; t++) {
            column = GameRandom() % (21 - size);
            row = GameRandom() % (15 - size);
        }
        SeedGameRandom(77);
        OMO_KingOfTheHillZone zone(&spr_kingofthehillarea);
        EXPECT_EQ(zone.posX, column * 32);
        EXPECT_EQ(zone.posY, row * 32);
    }
}

TEST_F(HillTest, RelocationNeutralisesAndNeverMeansNever)
{
    objtest::Players players(1);
    OMO_KingOfTheHillZone zone(&spr_kingofthehillarea);
    const uint64_t draws = GameRandomDraws();
    for (int frame = 0; frame < 3000; frame++)
        zone.update();
    EXPECT_EQ(GameRandomDraws(), draws);

    game_values.modeOptions.kingOfTheHill.relocationFrequency = 50;
    // With a player standing on it, the 50th update relocates the zone, which draws random
    // numbers, drops its owner and restarts the timer.
    for (int frame = 0; frame < 50; frame++) {
        zone.collide(&players[0]);
        zone.update();
    }
    EXPECT_GT(GameRandomDraws(), draws);
    EXPECT_EQ(zone.ownerColorID, NO_OWNER);
    EXPECT_EQ(zone.relocateTimer, 0);
}

class RaceGoalTest : public ModeObjectsTest
{
  protected:
    void SetUp() override
    {
        ModeObjectsTest::SetUp();
        // The race mode object is live, so the goals report tags to it; the three goals are also
        // added to objectsfront so removePlayerRaceGoals reaches them.
        game_values.gameMode = &race;
        game_values.modeOptions.race = RaceModeOptions{3, 4, racepenalty_one_goal};
        for (int i = 0; i < 3; i++) {
            goals[i] = new OMO_RaceGoal(&spr_racegoal, static_cast<int16_t>(i));
            objectsfront.add(goals[i]);
        }
    }

    CGM_Race race;
    OMO_RaceGoal *goals[3] = {};
};

TEST_F(RaceGoalTest, TaggingInOrderAdvancesAndALapClearsTheMarks)
{
    objtest::Players players(2);
    players[1].teamID = 0;
    // tagColor and nextGoal are indexed by team; goal 1 is ignored while team 0 still needs goal
    // 0.
    goals[1]->collide(&players[0]);  // not this team's next goal yet
    EXPECT_EQ(goals[1]->tagColor[0], NO_OWNER);
    EXPECT_EQ(race.nextGoal[0], 0);

    goals[0]->collide(&players[0]);
    EXPECT_EQ(goals[0]->tagColor[0], 0);
    EXPECT_EQ(race.nextGoal[0], 1);

    // Touched again by the colour that tagged it: nothing.
    goals[0]->collide(&players[0]);
    EXPECT_EQ(race.nextGoal[0], 1);
    // A team-mate of another colour re-tags the passed goal; no advance.
    goals[0]->collide(&players[1]);
    EXPECT_EQ(goals[0]->tagColor[0], 1);
    EXPECT_EQ(race.nextGoal[0], 1);

    goals[1]->collide(&players[1]);
    // Tagging the last goal completes a lap: nextGoal wraps to 0 and the team's marks on every
    // goal are cleared.
    goals[2]->collide(&players[0]);
    EXPECT_EQ(race.nextGoal[0], 0);
    for (OMO_RaceGoal *g : goals)
        EXPECT_EQ(g->tagColor[0], NO_OWNER);
}

TEST_F(RaceGoalTest, TheTaggedColourStillAdvancesWhenTheMarkIsLeftOver)
{
    objtest::Players players(1);
    // A same-colour mark on the team's next goal must not block the advance.
    goals[0]->tagColor[0] = 0;  // a mark kept after a penalty
    goals[0]->collide(&players[0]);
    EXPECT_EQ(race.nextGoal[0], 1);
}

TEST_F(RaceGoalTest, IgnoredOutsideRaceAndByStatues)
{
    objtest::Players players(1);
    // A race object whose mode type is classic, so the check rests on the type, not on the
    // object's class.
    CGM_Race other;
    other.modeType = mode_classic;
    game_values.gameMode = &other;
    goals[0]->collide(&players[0]);
    EXPECT_EQ(goals[0]->tagColor[0], NO_OWNER);

    game_values.gameMode = &race;
    players[0].statueTimer = 5;
    goals[0]->collide(&players[0]);
    EXPECT_EQ(goals[0]->tagColor[0], NO_OWNER);
}

TEST_F(RaceGoalTest, RemovingMarksFollowsThePenalty)
{
    struct Case {
        int16_t penalty, goalID;
        bool cleared[3];
    } cases[] = {
        {racepenalty_none, -1, {true, true, true}},   {racepenalty_none, 1, {false, false, false}},
        {racepenalty_one_goal, 1, {false, true, false}}, {racepenalty_all_goals, 1, {true, true, true}},
        {racepenalty_one_goal, -1, {true, true, true}},
    };
    for (const Case &c : cases) {
        game_values.modeOptions.race.penalty = c.penalty;
        // Marks are set again for teams 1 and 2 before each case; team 1's must never be touched.
        for (OMO_RaceGoal *g : goals) {
            g->tagColor[2] = 3;
            g->tagColor[1] = 2;
        }
        // From the table: goal -1 clears every mark whatever the penalty, no penalty with a goal
        // clears none, one-goal clears just that goal and all-goals clears all three.
        objectsfront.removePlayerRaceGoals(2, c.goalID);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(goals[i]->tagColor[2] == NO_OWNER, c.cleared[i]) << c.penalty << " " << c.goalID << " " << i;
            EXPECT_EQ(goals[i]->tagColor[1], 2);
        }
    }
}

TEST_F(RaceGoalTest, GoalsBounceOffTheScreenEdges)
{
    struct Case {
        float x, y, heading;
        int16_t wantX, wantY;
        bool flipsX;
    } cases[] = {
        {1.0f, 200.0f, -1.5707964f, 0, 200, true},
        {601.0f, 200.0f, 1.5707964f, 603, 200, true},
        {300.0f, 1.0f, 3.1415927f, 300, 0, false},
        {300.0f, 441.0f, 0.0f, 300, 443, false},
    };
    for (const Case &c : cases) {
        OMO_RaceGoal &g = *goals[0];
        g.exactX = c.x;
        g.exactY = c.y;
        g.heading = c.heading;
        // No turning and a long turn timer keep the heading fixed over both updates. In these
        // cases -pi/2 moves left, pi/2 right, pi up and 0 down.
        g.turnRate = 0.0f;
        g.turnTimer = 1000;
        g.speed = 4.0f;
        // At speed 4 each case would pass an edge by 2 pixels (1 to -3, 601 to 605, 1 to -3, 441
        // to 445); the goal stops on the edge instead, with its float position snapped there too.
        g.update();
        EXPECT_EQ(g.posX, c.wantX);
        EXPECT_EQ(g.posY, c.wantY);
        EXPECT_EQ(g.exactX, c.wantX);
        // The heading turns with the reflected speed: it now moves inwards.
        g.update();
        if (c.flipsX)
            EXPECT_NE(g.posX, c.wantX);
        else
            EXPECT_NE(g.posY, c.wantY);
    }
}

TEST_F(RaceGoalTest, PlacementSpreadsTheGoalsOverTheScreen)
{
    for (OMO_RaceGoal *g : goals) {
        EXPECT_GE(g->posX, 0);
        EXPECT_LE(g->posX, 640 - 36);
        EXPECT_GE(g->posY, 0);
        EXPECT_LE(g->posY, 480 - 36);
    }
    EXPECT_GT(Distance(*goals[0], *goals[1]), 175.0f);
    // The three goals above are placed at least 175 pixels apart in the case checked and start at
    // speed 1.
    EXPECT_NEAR(goals[0]->speed, 1.0f, 1e-6);
}

TEST_F(RaceGoalTest, DrawsNoTeamTagsWithASingleTeam)
{
    // A 16-bit 5-6-5 surface stands as the blit target and is swapped back once the loop is done.
    SDL_Surface *canvas = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_Surface *saved = blitdest;
    blitdest = canvas;
    for (int16_t teams = 1; teams <= 4; teams++) {
        // Scoped to each pass, so the team count is restored before the next one.
        TeamScores scores(teams);
        for (OMO_RaceGoal *g : goals) {
            for (int t = 0; t < 4; t++)
                g->tagColor[t] = static_cast<int16_t>(t);
            g->draw();  // tags only for 2..4 teams; ASan checks the table reads
        }
    }
    blitdest = saved;
    SDL_FreeSurface(canvas);
}

}  // namespace
