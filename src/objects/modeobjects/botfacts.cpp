// What the bots read of the zones, race goals, flags and flag bases.

#include "engine/global.h"
#include "match/gamemode.h"
#include "match/modes/race.h"
#include "objects/modeobjects/flags.h"
#include "objects/modeobjects/zones.h"
#include "player/ai/botobjectfacts.h"

// Only Domination areas and King of the Hill zones have an owner colour; each is cast to its own
// class after the type check, and any other object gives NO_OWNER.
int16_t BotAreaOwnerColor(CObject &area)
{
    switch (area.getObjectType()) {
    case object_area:
        return static_cast<OMO_Area &>(area).ownerColorID;
    case object_kingofthehill:
        return static_cast<OMO_KingOfTheHillZone &>(area).ownerColorID;
    default:
        return NO_OWNER;
    }
}

int16_t BotRaceGoalID(CObject &goal)
{
    // Anything that is not a race goal gives NO_OWNER, so the cast below only meets race goals.
    if (goal.getObjectType() != object_racegoal)
        return NO_OWNER;
    return static_cast<OMO_RaceGoal &>(goal).goalID;
}

int16_t BotRaceNextGoal(int16_t team)
{
    CGameMode *mode = game_values.gameMode;
    // No mode, a mode other than race, or a team outside 0 to NUM_TEAMS - 1 all give 0, so
    // nextGoal is only read with a valid team index.
    if (!mode || mode->modeType != mode_race || team < 0 || team >= NUM_TEAMS)
        return 0;
    return static_cast<CGM_Race *>(mode)->nextGoal[team];
}

int16_t BotObjectTeam(CObject &object)
{
    // Flags and flag bases both carry a teamID; any other object gives NO_OWNER.
    switch (object.getObjectType()) {
    case object_flag:
        return static_cast<CO_Flag &>(object).teamID;
    case object_flagbase:
        return static_cast<OMO_FlagBase &>(object).teamID;
    default:
        return NO_OWNER;
    }
}

bool BotFlagAtBase(CObject &flag)
{
    // The && stops before the cast when the object is not a flag, so non-flags read as not at
    // base.
    return flag.getObjectType() == object_flag && static_cast<CO_Flag &>(flag).atBase;
}
