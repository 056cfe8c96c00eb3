// Classic: every team starts with the goal as its lives and loses one per
// death; a team without lives is out. The match loop's removal of players
// declares the last team standing (or nobody) the winner. With an unlimited
// goal the points count deaths instead and nobody is ever out.

#include "engine/global.h"
#include "match/gamemode.h"
#include "match/score.h"
#include "player/player.h"

namespace {

// Below this many lives left for the others, the goal warning sounds.
constexpr int WARNING_LIVES = 3;

void LoseLife(CScore &team)
{
    team.AdjustScore(-1);
}

// Steps 5 and 6 of a death: a team with no lives left is out.
int16_t KnockOutIfEmpty(const CPlayer &victim)
{
    if (victim.teamScore->points >= 1)
        return 0;
    RemoveTeam(victim.teamID);
    return 1;
}

} // namespace

void CGM_Classic::init()
{
    CGameMode::init();
    scoresCountUp = goal == GOAL_UNLIMITED;
    if (scoresCountUp)
        return;
    for (int t = 0; t < score_cnt; t++) {
        score[t]->points = goal;
        score[t]->SetDigitCounters();
    }
}

void CGM_Classic::think()
{
    if (gameOver)
        displayplayertext();
}

int16_t CGM_Classic::playerkilledplayer(CPlayer &killer, CPlayer &victim)
{
    if (gameOver)
        return 0;
    if (scoresCountUp) {
        victim.teamScore->AdjustScore(1);
        return 0;
    }
    LoseLife(*victim.teamScore);

    if (!warningPlayed) {
        int others = 0;
        for (int t = 0; t < score_cnt; t++)
            if (score[t] != killer.teamScore)
                others += score[t]->points;
        if (others < WARNING_LIVES)
            playwarningsound();
    }
    return KnockOutIfEmpty(victim);
}

int16_t CGM_Classic::playerkilledself(CPlayer &player)
{
    if (player.walkingBomb)
        player.deathLook = deathlook_fusekin;
    if (gameOver)
        return 0;
    if (scoresCountUp) {
        player.teamScore->AdjustScore(1);
        return 0;
    }
    LoseLife(*player.teamScore);

    if (!warningPlayed) {
        for (int j = 0; j < score_cnt; j++) {
            int others = 0;
            for (int t = 0; t < score_cnt; t++)
                if (t != j)
                    others += score[t]->points;
            if (others < WARNING_LIVES) {
                playwarningsound();
                break;
            }
        }
    }
    return KnockOutIfEmpty(player);
}

void CGM_Classic::playerextraguy(CPlayer &player, short lives)
{
    if (gameOver)
        return;
    player.teamScore->AdjustScore(static_cast<int16_t>(scoresCountUp ? -lives : lives));
}
