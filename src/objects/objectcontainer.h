#pragma once
// The owning lists of game objects. Which of the four global containers an
// object goes into decides when it is updated and drawn and which contact
// passes test it.

#include <cstdint>

#include "objects/object.h"

constexpr int16_t MAX_OBJECTS = 300;

class CObjectContainer
{
  public:
    CObjectContainer();
    ~CObjectContainer();
    CObjectContainer(const CObjectContainer &) = delete;
    CObjectContainer &operator=(const CObjectContainer &) = delete;

    // Takes ownership. A full container deletes the object at once and
    // returns false; so does a null object.
    bool add(CObject *object);
    void clean();
    // Deletes the dead objects; the last entry fills each hole.
    void cleandeadobjects();

    int16_t countTypes(ObjectType type);

    // Race: takes team `teamID`'s tags off the goals: with goalID -1 off
    // every goal; otherwise as the race "Penalty" option says (modeobjects).
    void removePlayerRaceGoals(int16_t teamID, int16_t goalID);
    // Domination: the victim's areas move, go to the killer or turn neutral
    // as the mode's options say (modeobjects). killer may be null.
    void adjustPlayerAreas(CPlayer *killer, CPlayer *victim);
    // Null for an empty container (and then draws no random number).
    CObject *getRandomObject();

    // Packed at the front: entries 0 .. objectCount - 1 are valid.
    CObject *objects[MAX_OBJECTS];
    int16_t objectCount;
};

extern CObjectContainer objectblocks;
extern CObjectContainer objectcollisionitems;
extern CObjectContainer objectsfront;
extern CObjectContainer objectsplayer;
