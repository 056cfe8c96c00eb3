#include "match/modes/race.h"

#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "match/modes/goalrules.h"
#include "match/score.h"
#include "objects/modeobjects/zones.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {
constexpr int16_t ALL_GOALS = -1;          // removePlayerRaceGoals: every mark of the team
constexpr int16_t BIG_EXTRA_LIFE = 5;      // an extra life worth 5 counts two laps
constexpr int16_t BIG_EXTRA_LIFE_LAPS = 2;

bool ValidTeam(int16_t team)
{
    return team >= 0 && team < NUM_TEAMS;
}

bool ScoredTeam(int16_t team)
{
    return team < score_cnt && score[team];
}
} // namespace

CGM_Race::CGM_Race()
{
    modeType = mode_race;
    goal = 10;
    SetupModeStrings("Race", "Laps", 5);
}

void CGM_Race::init()
{
    CGameMode::init();
    // Each goal places itself away from the others.
    for (int16_t i = 0; i < game_values.modeOptions.race.quantity; i++)
        objectsfront.add(new OMO_RaceGoal(&spr_racegoal, i));
    for (int16_t &next : nextGoal)
        next = 0;
}

void CGM_Race::think()
{
    if (gameOver)
        displayplayertext();
}

void CGM_Race::setNextGoal(int16_t team)
{
    if (!ValidTeam(team))
        return;
    if (++nextGoal[team] < game_values.modeOptions.race.quantity)
        return;
    // A lap: back to the first goal, the team's marks cleared.
    nextGoal[team] = 0;
    objectsfront.removePlayerRaceGoals(team, ALL_GOALS);
    if (gameOver || !ScoredTeam(team))
        return;
    score[team]->AdjustScore(1);
    TestTeamGoal(*this, *score[team], team, GoalWarning::TwoShort, GoalCap::CutToGoal);
}

void CGM_Race::PenalizeRaceGoals(CPlayer &player)
{
    const int16_t team = player.teamID;
    if (!ValidTeam(team))
        return;
    // The last goal the team touched (-1, every mark, when none this lap).
    objectsfront.removePlayerRaceGoals(team, int16_t(nextGoal[team] - 1));
    const int16_t penalty = game_values.modeOptions.race.penalty;
    if (penalty == racepenalty_all_goals)
        nextGoal[team] = 0;
    else if (penalty == racepenalty_one_goal && nextGoal[team] > 0)
        nextGoal[team]--;
}

int16_t CGM_Race::playerkilledplayer(CPlayer &, CPlayer &victim)
{
    // Deaths never cost laps, and set a team back even after the match.
    PenalizeRaceGoals(victim);
    return 0;
}

int16_t CGM_Race::playerkilledself(CPlayer &player)
{
    if (player.walkingBomb)
        player.deathLook = deathlook_fusekin;
    PenalizeRaceGoals(player);
    return 0;
}

void CGM_Race::playerextraguy(CPlayer &player, short lives)
{
    ExtraLifeTowardsGoal(*this, player, lives == BIG_EXTRA_LIFE ? BIG_EXTRA_LIFE_LAPS : 1, GoalWarning::TwoShort,
                         GoalCap::CutToGoal);
}
