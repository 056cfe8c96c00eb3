/*
 * Holds the goal checks that the scoring modes share. TestTeamGoal does the work: it ignores an
 * unlimited goal, plays the warning below the goal when NearGoal agrees and no warning has played
 * yet, and otherwise can cut the points to the goal before calling DeclareWinner. The player
 * overload, TestAllTeamGoals and ExtraLifeTowardsGoal all route through it. ThinkTowardsGoal picks
 * between the winner text and testing every team, depending on gameOver.
 */
#include "match/modes/goalrules.h"

#include "engine/global.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "player/player.h"

namespace {
constexpr int16_t WARNING_MARGIN = 2;
constexpr int16_t JAIL_WARNING_MARGIN = 3;
constexpr double WARNING_SHARE = 0.8;
} // namespace

bool NearGoal(int16_t points, int16_t goal, GoalWarning warning)
{
    if (warning == GoalWarning::TwoShort)
        return points >= goal - WARNING_MARGIN;
    if (warning == GoalWarning::ThreeShort)
        return points >= goal - JAIL_WARNING_MARGIN;
    // FourFifths example: a goal of 200 warns from 160 points, and a goal of 5 warns from 4.
    return static_cast<double>(points) >= WARNING_SHARE * static_cast<double>(goal);
}

int16_t TestTeamGoal(CGameMode &mode, CPlayer &player, GoalWarning warning, GoalCap cap)
{
    return TestTeamGoal(mode, *player.teamScore, player.teamID, warning, cap);
}

int16_t TestTeamGoal(CGameMode &mode, CScore &team, int16_t teamID, GoalWarning warning, GoalCap cap)
{
    if (mode.goal == GOAL_UNLIMITED)
        return 0;
    if (team.points < mode.goal) {
        if (!mode.warningPlayed && NearGoal(team.points, mode.goal, warning))
            mode.playwarningsound();
        return 0;
    }
    // CutToGoal example: a team at 18 that gains 5 with goal 20 is set back to 20, and its digit
    // counters are updated from the new value.
    if (cap == GoalCap::CutToGoal) {
        team.points = mode.goal;
        team.SetDigitCounters();
    }
    mode.DeclareWinner(teamID);
    return 1;
}

int16_t TestAllTeamGoals(CGameMode &mode, GoalWarning warning, GoalCap cap)
{
    // Players are walked rather than teams, so a team is tested once per member. Returning at the
    // first win keeps DeclareWinner from running a second time.
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (TestTeamGoal(mode, *list_players[i], warning, cap))
            return 1;
    }
    return 0;
}

void ThinkTowardsGoal(CGameMode &mode, GoalWarning warning, GoalCap cap)
{
    if (mode.gameOver)
        mode.displayplayertext();
    else
        TestAllTeamGoals(mode, warning, cap);
}

void AddTeamPoints(CPlayer &player, int delta)
{
    player.teamScore->AdjustScore(static_cast<int16_t>(delta));
}

int16_t KnockOutIfEmpty(CPlayer &player)
{
    // Any team with one or more points stays in; at 0 or below it is removed and 1 is returned.
    if (player.teamScore->points >= 1)
        return 0;
    RemoveTeam(player.teamID);
    return 1;
}

int16_t ExtraLifeTowardsGoal(CGameMode &mode, CPlayer &player, int points, GoalWarning warning, GoalCap cap)
{
    if (mode.gameOver)
        return 0;
    AddTeamPoints(player, points);
    return TestTeamGoal(mode, player, warning, cap);
}
