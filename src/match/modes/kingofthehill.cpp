#include "match/modes/kingofthehill.h"

#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "objects/modeobjects/zones.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

CGM_KingOfTheHill::CGM_KingOfTheHill()
{
    modeType = mode_kingofthehill;
    goal = 200;
    SetupModeStrings("King Of The Hill", "Points", 50);
}

void CGM_KingOfTheHill::init()
{
    CGameMode::init();
    // Its size and relocation come from the mode's options.
    objectsfront.add(new OMO_KingOfTheHillZone(&spr_kingofthehillarea));
}

int16_t CGM_KingOfTheHill::playerkilledplayer(CPlayer &, CPlayer &)
{
    return 0;  // the zone does not care who dies
}

int16_t CGM_KingOfTheHill::playerkilledself(CPlayer &player)
{
    if (player.walkingBomb)
        player.deathLook = deathlook_fusekin;
    return 0;
}
