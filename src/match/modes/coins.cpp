/*
 * Runs Coin Collection: init places the chosen number of coins, think tests the goal each frame,
 * and a death may cost the victim's team a coin through PayPenalty. Goal tests and extra lives go
 * through the shared goal rules with the TwoShort warning, and KeepPoints leaves points past the
 * goal as they are.
 */
#include "match/modes/coins.h"

#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "match/modes/goalrules.h"
#include "objects/modeobjects/collectables.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

namespace {
constexpr int16_t COIN_FRAMES = 4;
constexpr int16_t COIN_FRAME_DELAY = 8;

void PayPenalty(CPlayer &victim)
{
    // Deaths cost a coin even after the match is decided.
    if (game_values.modeOptions.coins.penalty)
        AddTeamPoints(victim, -1);
}
} // namespace

CGM_Coins::CGM_Coins()
{
    modeType = mode_coins;
    goal = 20;
    SetupModeStrings("Coin Collection", "Coins", 5);
}

void CGM_Coins::init()
{
    CGameMode::init();
    // Each coin places itself away from those made before it.
    for (int16_t i = 0; i < game_values.modeOptions.coins.quantity; i++)
        objectsplayer.add(new MO_Coin(&spr_coin, COIN_FRAMES, COIN_FRAME_DELAY));
}

void CGM_Coins::think()
{
    ThinkTowardsGoal(*this, GoalWarning::TwoShort, GoalCap::KeepPoints);
}

int16_t CGM_Coins::playerkilledplayer(CPlayer &, CPlayer &victim)
{
    PayPenalty(victim);
    return 0;
}

int16_t CGM_Coins::playerkilledself(CPlayer &player)
{
    PayPenalty(player);
    return 0;
}

void CGM_Coins::playerextraguy(CPlayer &player, short lives)
{
    ExtraLifeTowardsGoal(*this, player, lives, GoalWarning::TwoShort, GoalCap::KeepPoints);
}
