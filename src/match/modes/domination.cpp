/*
 * Runs Domination: init turns the quantity option into an area count and places that many areas,
 * and think tests the goal each frame. Each death passes the victim's areas through the
 * container's adjustPlayerAreas, with a null killer on a self-kill. Extra lives are worth 10
 * points each, cut to the goal.
 */
#include "match/modes/domination.h"

#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "match/modes/goalrules.h"
#include "objects/modeobjects/zones.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {
constexpr int16_t EXTRA_LIFE_POINTS = 10;
constexpr int16_t LAST_COUNT_CODE = 10;
constexpr int16_t LAST_PER_PLAYER_CODE = 18;
constexpr int16_t PER_PLAYER_BASE = 12;
constexpr int16_t TWICE_PER_PLAYER_BASE = 22;
} // namespace

int16_t DominationAreaCount(int16_t q, int16_t n)
{
    // Traces: code 7 gives 7 areas; with 4 players, code 14 gives 4 + 14 - 12 = 6, and code 20
    // gives 8 + 20 - 22 = 6.
    if (q <= LAST_COUNT_CODE)
        return q;
    if (q <= LAST_PER_PLAYER_CODE)
        return int16_t(n + q - PER_PLAYER_BASE);
    return int16_t(2 * n + q - TWICE_PER_PLAYER_BASE);
}

CGM_Domination::CGM_Domination()
{
    modeType = mode_domination;
    goal = 200;
    SetupModeStrings("Domination", "Points", 50);
}

void CGM_Domination::init()
{
    CGameMode::init();
    // The player count is taken when init runs, so later removals do not change the number of
    // areas.
    const int16_t count = DominationAreaCount(game_values.modeOptions.domination.quantity, list_players_cnt);
    // Each area places itself away from the others.
    for (int16_t i = 0; i < count; i++)
        objectcollisionitems.add(new OMO_Area(&spr_areas, count));
}

void CGM_Domination::think()
{
    ThinkTowardsGoal(*this, GoalWarning::FourFifths, GoalCap::KeepPoints);
}

int16_t CGM_Domination::playerkilledplayer(CPlayer &killer, CPlayer &victim)
{
    objectcollisionitems.adjustPlayerAreas(&killer, &victim);
    return 0;
}

int16_t CGM_Domination::playerkilledself(CPlayer &player)
{
    if (player.walkingBomb)
        player.deathLook = deathlook_fusekin;
    objectcollisionitems.adjustPlayerAreas(nullptr, &player);
    return 0;
}

void CGM_Domination::playerextraguy(CPlayer &player, short lives)
{
    ExtraLifeTowardsGoal(*this, player, EXTRA_LIFE_POINTS * lives, GoalWarning::FourFifths, GoalCap::CutToGoal);
}
