/*
 * Shared helpers for mode objects: an end-of-mode check, a point for a team through the score
 * table or for a player's team through his team score, and the sparkle frame stepper.
 */
#include "objects/modeobjects/modeobjects_common.h"

#include "engine/global.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "player/player.h"

bool ModeIsOver()
{
    return !game_values.gameMode || game_values.gameMode->gameOver;
}

void AddTeamPoint(int16_t teamID)
{
    if (teamID < 0 || teamID >= score_cnt || !score[teamID])
        return;
    score[teamID]->AdjustScore(1);
}

void AddPlayerPoint(CPlayer &player)
{
    if (player.teamScore)
        player.teamScore->AdjustScore(1);
}

// Moves one 32-pixel frame on every fourth call; with the 480-pixel strip, frameX runs 0, 32, …,
// 448 and then wraps to 0.
void StepSparkle(int16_t &timer, int16_t &frameX)
{
    if (++timer < SPARKLE_FRAME_DELAY)
        return;
    timer = 0;
    frameX = static_cast<int16_t>(frameX + SPARKLE_FRAME_SIZE);
    if (frameX >= SPARKLE_STRIP_WIDTH)
        frameX = 0;
}
