/*
 * Keeps score for Frag Limit. A kill of another team's player adds a point, and a team kill or a
 * death by one's own hand takes one away. CheckWinner passes the team to the shared goal test,
 * which warns two points short and leaves the winning score as it stands. Once gameOver is set, no
 * handler changes any score.
 */
#include "match/modes/frag.h"

#include "match/modes/goalrules.h"
#include "match/score.h"
#include "player/player.h"

CGM_Frag::CGM_Frag()
{
    modeType = mode_frag;
    goal = 20;
    SetupModeStrings("Frag Limit", "Kills", 5);
}

void CGM_Frag::think()
{
    if (gameOver)
        displayplayertext();
}

int16_t CGM_Frag::playerkilledplayer(CPlayer &killer, CPlayer &victim)
{
    if (gameOver)
        return 0;
    // A killer and victim with the same teamID is a team kill, so the killer's team loses a point
    // instead of gaining one.
    killer.teamScore->AdjustScore(killer.teamID == victim.teamID ? -1 : 1);
    return CheckWinner(killer);
}

int16_t CGM_Frag::playerkilledself(CPlayer &player)
{
    if (player.walkingBomb)
        player.deathLook = deathlook_fusekin;
    if (!gameOver)
        player.teamScore->AdjustScore(-1);
    return 0;
}

void CGM_Frag::playerextraguy(CPlayer &player, short lives)
{
    if (gameOver)
        return;
    // An extra life counts as kills; the score may pass the goal.
    player.teamScore->AdjustScore(lives);
    // The goal test runs here too, so an extra life can win the match outright.
    CheckWinner(player);
}

int16_t CGM_Frag::CheckWinner(CPlayer &player)
{
    return TestTeamGoal(*this, player, GoalWarning::TwoShort, GoalCap::KeepPoints);
}
