#include "match/modes/owned.h"

#include "engine/global.h"
#include "match/modes/goalrules.h"
#include "match/score.h"
#include "player/player.h"

namespace {
constexpr int16_t NO_OWNER = -1;
constexpr int16_t OWN_SLAVE_KILL_POINTS = 5;
constexpr int16_t EXTRA_LIFE_POINTS = 10;
constexpr int16_t OWNER_TAG_STEP = 48;  // one owner tag per colour in the tag strip

// The owner's death sets all his slaves free.
void FreeSlavesOf(const CPlayer &owner)
{
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (list_players[i]->ownerID == owner.globalID)
            list_players[i]->ownerID = NO_OWNER;
    }
}

int SlavesOf(const CPlayer &owner)
{
    int count = 0;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (list_players[i] != &owner && list_players[i]->ownerID == owner.globalID)
            count++;
    }
    return count;
}
} // namespace

int16_t CGM_Owned::counter = 0;

CGM_Owned::CGM_Owned()
{
    modeType = mode_owned;
    goal = 200;
    SetupModeStrings("Owned", "Points", 50);
}

void CGM_Owned::think()
{
    if (gameOver) {
        displayplayertext();
        return;
    }
    if (++counter < game_values.pointSpeed)
        return;
    counter = 0;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer &owner = *list_players[i];
        AddTeamPoints(owner, SlavesOf(owner));
        if (CheckWinner(owner))
            return;
    }
}

int16_t CGM_Owned::playerkilledplayer(CPlayer &killer, CPlayer &victim)
{
    if (gameOver)
        return 0;
    if (victim.ownerID == killer.globalID)
        AddTeamPoints(killer, OWN_SLAVE_KILL_POINTS);
    FreeSlavesOf(victim);
    // Team-mates never own each other; another killer takes the slave over.
    if (killer.teamID != victim.teamID) {
        victim.ownerTagX = int16_t(killer.colorID * OWNER_TAG_STEP);
        victim.ownerID = killer.globalID;
    }
    // A winning kill: the victim does not respawn.
    return CheckWinner(killer);
}

int16_t CGM_Owned::playerkilledself(CPlayer &player)
{
    if (player.walkingBomb)
        player.deathLook = deathlook_fusekin;
    // The victim stays owned; his own slaves go free.
    FreeSlavesOf(player);
    return 0;
}

void CGM_Owned::playerextraguy(CPlayer &player, short lives)
{
    ExtraLifeTowardsGoal(*this, player, EXTRA_LIFE_POINTS * lives, GoalWarning::FourFifths, GoalCap::CutToGoal);
}

int16_t CGM_Owned::CheckWinner(CPlayer &player)
{
    return TestTeamGoal(*this, player, GoalWarning::FourFifths, GoalCap::CutToGoal);
}
