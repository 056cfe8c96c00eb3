#pragma once
// The goal test shared by the modes that play to a score: a team near the
// goal hears the once-a-match warning, a team at the goal wins.

#include <cstdint>

class CGameMode;
class CPlayer;
class CScore;

// How close to the goal a team must come before the warning plays.
enum class GoalWarning {
    TwoShort,   // at goal - 2 points
    ThreeShort, // at goal - 3 points (Jail)
    FourFifths  // at 80 % of the goal
};

// What a win does to the winner's points.
enum class GoalCap {
    KeepPoints, // the score stays as it stands
    CutToGoal   // the score shows exactly the goal
};

// True when points are close enough to the goal for the warning.
bool NearGoal(int16_t points, int16_t goal, GoalWarning warning);

// The goal test for one player's team: nothing with an unlimited goal;
// below the goal the warning (once a match); at or above it the win
// sequence for the team. 1 when the call ended the match.
int16_t TestTeamGoal(CGameMode &mode, CPlayer &player, GoalWarning warning, GoalCap cap);
// The same for a team by its score record and number.
int16_t TestTeamGoal(CGameMode &mode, CScore &teamScore, int16_t team, GoalWarning warning, GoalCap cap);

// The goal test for every listed player in list order, stopping at the
// first team that wins. 1 when the match ended.
int16_t TestAllTeamGoals(CGameMode &mode, GoalWarning warning, GoalCap cap);

// The per-frame step of the modes whose objects score: "Winner!" once the
// match is decided, otherwise the goal test of every team.
void ThinkTowardsGoal(CGameMode &mode, GoalWarning warning, GoalCap cap);

// Adds points to a team (either sign; never below 0).
void AddTeamPoints(CPlayer &player, int delta);

// An extra-life item in a mode that plays to a score: nothing once the
// match is decided; otherwise the team gains `points` (never below 0) and the
// goal test runs for it. 1 when it won the match.
int16_t ExtraLifeTowardsGoal(CGameMode &mode, CPlayer &player, int points, GoalWarning warning,
                             GoalCap cap);

// A team left with no points is knocked out (once); 1 when it is out, so the
// victim of the death that emptied it does not respawn.
int16_t KnockOutIfEmpty(CPlayer &player);
