#pragma once
// Set-up shared by the mode-object tests: the object test bases, a mode of
// the wanted type, team scores, sheets for the mode sprites and an object
// spawn area that covers the chosen cells.

#include <cmath>
#include <vector>

#include "engine/global.h"
#include "match/score.h"
#include "objects/objects_testkit.h"
#include "objects/player_testkit.h"

namespace modetest {

using objtest::MakeSheet;

// Team scores 0..3 installed for a test; players get their team's score.
class TeamScores
{
  public:
    explicit TeamScores(int16_t teams)
    {
        savedCount = score_cnt;
        for (int t = 0; t < NUM_TEAMS; t++) {
            saved[t] = score[t];
            scores[t] = CScore(static_cast<int16_t>(t));
            score[t] = &scores[t];
        }
        score_cnt = teams;
    }
    ~TeamScores()
    {
        for (int t = 0; t < NUM_TEAMS; t++)
            score[t] = saved[t];
        score_cnt = savedCount;
    }
    int16_t points(int t) const { return scores[t].points; }

    CScore scores[NUM_TEAMS];

  private:
    CScore *saved[NUM_TEAMS] = {};
    int16_t savedCount = 0;
};

// One object spawn area per listed cell (1 x 1 tile each).
inline void SetObjectSpawnCells(const std::vector<std::pair<int16_t, int16_t>> &cells)
{
    int16_t n = 0;
    for (const auto &cell : cells) {
        SpawnArea &a = g_map.spawnAreas[spawnarea_object][n++];
        a.left = cell.first;
        a.top = cell.second;
        a.widthMinusOne = a.heightMinusOne = 0;
        a.tileCount = 1;
    }
    g_map.spawnAreaCount[spawnarea_object] = n;
    g_map.spawnAreaTotalSize[spawnarea_object] = n;
}

// The whole arena as one object spawn area.
inline void SetWholeMapSpawnArea()
{
    SpawnArea &a = g_map.spawnAreas[spawnarea_object][0];
    a.left = a.top = 0;
    a.widthMinusOne = MAPWIDTH - 1;
    a.heightMinusOne = MAPHEIGHT - 1;
    a.tileCount = MAPWIDTH * MAPHEIGHT;
    g_map.spawnAreaCount[spawnarea_object] = 1;
    g_map.spawnAreaTotalSize[spawnarea_object] = a.tileCount;
}

inline float Distance(const CObject &a, const CObject &b)
{
    const float dx = static_cast<float>(a.posX - b.posX), dy = static_cast<float>(a.posY - b.posY);
    return std::sqrt(dx * dx + dy * dy);
}

// Object tests with a recording mode of the given type, sheets for the
// mode sprites and no spawn areas (each test sets its own).
class ModeObjectsTest : public objtest::ObjectsTest
{
  protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        game_values.gameMode = &modeScope.mode;
        modeScope.mode.modeType = mode_classic;
        modeScope.mode.gameOver = false;
        game_values.secretsEnabled = false;
        game_values.bossPeekerType = -1;
        game_values.pointSpeed = 5;
        MakeSheet(spr_areas, 160, 32);
        MakeSheet(spr_kingofthehillarea, 480, 96);
        MakeSheet(spr_racegoal, 136, 108);
        MakeSheet(spr_coin, 128, 32);
        MakeSheet(spr_frenzycards, 384, 384);
        MakeSheet(spr_bonus, 16, 64);
        MakeSheet(spr_racetext, 160, 16);
        MakeSheet(spr_shinesparkle, 480, 64);
        SetObjectSpawnCells({});
    }
    void TearDown() override
    {
        SetObjectSpawnCells({});
        ObjectsTest::TearDown();
    }

    objtest::ModeScope modeScope;
};

}  // namespace modetest
