#include "match/modes/eggs.h"

#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "match/modes/goalrules.h"
#include "objects/carried/carriedobject.h"
#include "objects/modeobjects/eggs.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

CGM_Eggs::CGM_Eggs()
{
    modeType = mode_eggs;
    goal = 20;
    SetupModeStrings("Raptle's Eggs", "Eggs", 5);
}

void CGM_Eggs::init()
{
    CGameMode::init();
    // The dinosaur first: the egg's first place keeps its distance from it.
    objectsplayer.add(new OMO_Raptle(&spr_raptle));
    objectsplayer.add(new CO_Egg(&spr_egg));
}

void CGM_Eggs::think()
{
    ThinkTowardsGoal(*this, GoalWarning::TwoShort, GoalCap::KeepPoints);
}

int16_t CGM_Eggs::playerkilledplayer(CPlayer &, CPlayer &)
{
    // The victim drops the egg where he dies.
    return 0;
}

int16_t CGM_Eggs::playerkilledself(CPlayer &player)
{
    CGameMode::playerkilledself(player);
    // An egg must not fall with its carrier into a pit or lava.
    if (player.carriedItem && player.carriedItem->getObjectType() == object_egg)
        static_cast<CO_Egg *>(player.carriedItem)->placeEgg();
    return 0;
}

void CGM_Eggs::playerextraguy(CPlayer &player, short lives)
{
    ExtraLifeTowardsGoal(*this, player, lives, GoalWarning::TwoShort, GoalCap::KeepPoints);
}
