#include "match/modes/capturetheflag.h"

#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "match/modes/goalrules.h"
#include "objects/carried/carriedobject.h"
#include "objects/modeobjects/flags.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

CGM_CaptureTheFlag::CGM_CaptureTheFlag()
{
    modeType = mode_capturetheflag;
    goal = 20;
    SetupModeStrings("Capture The Flag", "Flags", 5);
}

void CGM_CaptureTheFlag::init()
{
    CGameMode::init();
    // One base and flag a team, in the colour of its first listed player
    // (with team colours off it need not be the team's own).
    bool hasBase[NUM_TEAMS] = {};
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer &player = *list_players[i];
        if (player.teamID < 0 || player.teamID >= NUM_TEAMS || hasBase[player.teamID])
            continue;
        hasBase[player.teamID] = true;
        OMO_FlagBase *base = new OMO_FlagBase(&spr_flagbases, player.teamID, player.colorID);
        // A full list deletes the base at once; a flag must not point at it.
        if (!objectcollisionitems.add(base))
            continue;
        objectsplayer.add(new CO_Flag(&spr_flags, base, player.teamID, player.colorID));
    }
}

void CGM_CaptureTheFlag::think()
{
    ThinkTowardsGoal(*this, GoalWarning::TwoShort, GoalCap::KeepPoints);
}

int16_t CGM_CaptureTheFlag::playerkilledplayer(CPlayer &, CPlayer &)
{
    // The victim drops the flag where he dies.
    return 0;
}

int16_t CGM_CaptureTheFlag::playerkilledself(CPlayer &player)
{
    CGameMode::playerkilledself(player);
    // A flag must not fall with its carrier into a pit or lava: it goes home.
    if (player.carriedItem && player.carriedItem->getObjectType() == object_flag)
        static_cast<CO_Flag *>(player.carriedItem)->placeFlag();
    return 0;
}

void CGM_CaptureTheFlag::playerextraguy(CPlayer &player, short lives)
{
    ExtraLifeTowardsGoal(*this, player, lives, GoalWarning::TwoShort, GoalCap::KeepPoints);
}
