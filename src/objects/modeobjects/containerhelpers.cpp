// The container queries that know the zone classes: race tags after a
// death or a lap, and the areas of a killed Domination player.

#include "engine/global.h"
#include "objects/modeobjects/zones.h"
#include "objects/objectcontainer.h"
#include "player/player.h"

void CObjectContainer::removePlayerRaceGoals(int16_t teamID, int16_t goalID)
{
    // A goalID of -1 clears this team's tag on every race goal, whatever the penalty. Otherwise no
    // penalty does nothing, all_goals clears every goal and one_goal clears only the goal with
    // that ID. Example: penalty one_goal, goalID 2: only goal 2 loses the team's tag.
    const int16_t penalty = game_values.modeOptions.race.penalty;
    if ((penalty == racepenalty_none && goalID != -1) || objectCount == 0)
        return;
    // teamID indexes tagColor, so anything out of range is left alone.
    if (teamID < 0 || teamID >= NUM_TEAMS)
        return;

    for (int16_t i = 0; i < objectCount; i++) {
        if (objects[i]->getObjectType() != object_racegoal)
            continue;
        OMO_RaceGoal *goal = static_cast<OMO_RaceGoal *>(objects[i]);
        if (goalID == -1 || penalty == racepenalty_all_goals ||
            (penalty == racepenalty_one_goal && goal->goalID == goalID))
            goal->tagColor[teamID] = NO_OWNER;
    }
}

void CObjectContainer::adjustPlayerAreas(CPlayer *killer, CPlayer *victim)
{
    const DominationModeOptions &options = game_values.modeOptions.domination;
    for (int16_t i = 0; i < objectCount; i++) {
        if (objects[i]->getObjectType() != object_area)
            continue;
        OMO_Area *area = static_cast<OMO_Area *>(objects[i]);
        // Only areas held by the victim's colour are changed.
        if (area->ownerColorID != victim->colorID)
            continue;

        // The area moves before its owner changes, so a stolen or lost area changes hands at its
        // new spot.
        if (options.relocateOnDeath)
            area->placeArea();

        // With stealOnDeath set but no killer, loseOnDeath decides instead. With neither, the area
        // keeps the victim's colour.
        if (options.stealOnDeath && killer)
            area->setOwner(killer);
        else if (options.loseOnDeath)
            area->makeNeutral();
    }
}
