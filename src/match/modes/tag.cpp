/*
 * Keeps Tag's points: without an unlimited goal every team starts at the goal and loses points
 * while its tagged player is ready and when its players die. think takes a tagged player from
 * GetHighestScorePlayer whenever none is held, counts its ready frames in the static counter and
 * changes its team's points once per point period. When counting down, a team below 1 point is
 * removed and the tag is dropped so the next frame picks again. TestWarning plays the warning once
 * the other teams together fall to a fifth of the goal.
 */
#include "match/modes/tag.h"

#include "engine/global.h"
#include "match/modes/goalrules.h"
#include "match/score.h"
#include "player/player.h"

namespace {
constexpr int16_t DEATH_POINTS = 5;
constexpr int16_t EXTRA_LIFE_POINTS = 10;
constexpr double WARNING_SHARE = 0.2;

// Sum of the points of every team but `team`.
int OthersPoints(int16_t team)
{
    int sum = 0;
    for (int16_t t = 0; t < score_cnt; t++)
        if (t != team)
            sum += score[t]->points;
    return sum;
}
} // namespace

int16_t CGM_Tag::counter = 0;

CGM_Tag::CGM_Tag()
{
    modeType = mode_tag;
    goal = 200;
    SetupModeStrings("Tag", "Points", 50);
}

void CGM_Tag::init()
{
    CGameMode::init();
    // Counting up keeps the points CGameMode::init left; no team is set to the goal.
    scoresCountUp = goal == GOAL_UNLIMITED;
    if (scoresCountUp)
        return;
    for (int16_t t = 0; t < score_cnt; t++) {
        score[t]->points = goal;
        score[t]->SetDigitCounters();
    }
}

void CGM_Tag::TestWarning(int16_t exceptTeam)
{
    if (warningPlayed)
        return;
    // A goal of 200 gives a limit of 40 points.
    const double limit = WARNING_SHARE * static_cast<double>(goal);
    if (exceptTeam >= 0) {
        if (OthersPoints(exceptTeam) <= limit)
            playwarningsound();
        return;
    }
    // With -1 the warning comes as soon as any one team's rivals together hold the limit or less.
    for (int16_t t = 0; t < score_cnt; t++) {
        if (OthersPoints(t) <= limit) {
            playwarningsound();
            return;
        }
    }
}

void CGM_Tag::think()
{
    if (gameOver) {
        displayplayertext();
        return;
    }
    if (!taggedPlayer)
        taggedPlayer = GetHighestScorePlayer(!scoresCountUp);
    if (!taggedPlayer)
        return;
    CPlayer &tagged = *taggedPlayer;

    // Frames while the tagged player is not ready do not count toward the point period.
    if (tagged.state == player_ready && ++counter >= game_values.pointSpeed) {
        counter = 0;
        AddTeamPoints(tagged, scoresCountUp ? 1 : -1);
    }
    if (scoresCountUp)
        return;

    TestWarning(-1);
    // Points change by at most one per period here, so a team goes out at 0.
    if (tagged.teamScore->points < 1) {
        RemoveTeam(tagged.teamID);
        taggedPlayer = nullptr;  // the next frame picks a new one
    }
}

int16_t CGM_Tag::playerkilledplayer(CPlayer &killer, CPlayer &victim)
{
    // A kill by the tagged player hands the tag on, even after the match.
    if (taggedPlayer == &killer)
        PassTag(killer, victim);
    if (gameOver)
        return 0;
    if (scoresCountUp) {
        AddTeamPoints(victim, DEATH_POINTS);
        return 0;
    }
    AddTeamPoints(victim, -DEATH_POINTS);
    TestWarning(killer.teamID);
    return KnockOutIfEmpty(victim);
}

int16_t CGM_Tag::playerkilledself(CPlayer &player)
{
    if (player.walkingBomb)
        player.deathLook = deathlook_fusekin;
    if (gameOver)
        return 0;
    if (scoresCountUp) {
        AddTeamPoints(player, DEATH_POINTS);
        return 0;
    }
    AddTeamPoints(player, -DEATH_POINTS);
    TestWarning(-1);
    return KnockOutIfEmpty(player);
}

void CGM_Tag::playerextraguy(CPlayer &player, short lives)
{
    if (gameOver)
        return;
    // Two lives give 20 points; counting up they are taken off, since the lowest score leads.
    const int points = EXTRA_LIFE_POINTS * lives;
    AddTeamPoints(player, scoresCountUp ? -points : points);
}
