#include "match/modes/jail.h"

#include <cstdio>

#include "engine/global.h"
#include "engine/sfx.h"
#include "match/modes/goalrules.h"
#include "match/score.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {

// Opponents that must sit in jail for the mass release to earn a point.
constexpr int16_t BONUS_JAILED_OPPONENTS = 2;

bool IsJailed(const CPlayer &p)
{
    return p.jailTimer > 0;
}

void LeaveJailWithPuff(CPlayer &p)
{
    AddPlayerPuff(static_cast<int16_t>(p.posX - PLAYER_FRAME_OFFSET_X),
                  static_cast<int16_t>(p.posY - PLAYER_FRAME_OFFSET_Y));
    ifSoundOnPlay(sfx_transform);
}

// The only team with free players left, or -1 when several or none have.
int16_t OnlyFreeTeam()
{
    int16_t freePlayers[NUM_TEAMS] = {};
    const int16_t teams = score_cnt < NUM_TEAMS ? score_cnt : static_cast<int16_t>(NUM_TEAMS);
    for (int16_t t = 0; t < teams; t++)
        freePlayers[t] = game_values.teamSizes[t];
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer &p = *list_players[i];
        if (IsJailed(p) && p.teamID >= 0 && p.teamID < teams)
            freePlayers[p.teamID]--;
    }
    int16_t freeTeam = -1;
    for (int16_t t = 0; t < teams; t++) {
        if (freePlayers[t] <= 0)
            continue;
        if (freeTeam >= 0)
            return -1;
        freeTeam = t;
    }
    return freeTeam;
}

// Every other team is entirely jailed: everybody goes free.
void ReleaseEverybody(const CPlayer &killer, const CPlayer &victim, int16_t freeTeam)
{
    int16_t jailedOpponents = 0;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer &p = *list_players[i];
        if (&p != &victim && IsJailed(p))
            LeaveJailWithPuff(p);
        if (IsJailed(p) && p.teamID != killer.teamID)
            jailedOpponents++;
        p.jailTimer = 0;
    }
    if (jailedOpponents >= BONUS_JAILED_OPPONENTS)
        score[freeTeam]->AdjustScore(1);
}

} // namespace

CGM_Jail::CGM_Jail()
{
    modeType = mode_jail;
    goal = 20;
    std::snprintf(modeName, sizeof(modeName), "%s", "Jail");
}

int16_t CGM_Jail::playerkilledplayer(CPlayer &killer, CPlayer &victim)
{
    if (gameOver)
        return 0;

    if (killer.teamID == victim.teamID) {
        // A team kill costs a point and jails nobody.
        killer.teamScore->AdjustScore(-1);
    } else {
        killer.teamScore->AdjustScore(1);
        if (IsJailed(killer)) {
            LeaveJailWithPuff(killer);
            killer.jailTimer = 0;
        }
        victim.jailTimer = game_values.modeOptions.jail.timeFree;
        const int16_t freeTeam = OnlyFreeTeam();
        if (freeTeam >= 0)
            ReleaseEverybody(killer, victim, freeTeam);
    }
    // Three kills short of the goal, the warning sounds.
    return TestTeamGoal(*this, killer, GoalWarning::ThreeShort, GoalCap::KeepPoints);
}

void CGM_Jail::playerextraguy(CPlayer &player, short lives)
{
    if (gameOver)
        return;
    player.teamScore->AdjustScore(lives);
    player.jailTimer = 0;
    // Unlike Frag, the extra life does not carry the score past the goal.
    TestTeamGoal(*this, player, GoalWarning::ThreeShort, GoalCap::CutToGoal);
}
