#pragma once
// How mode objects choose where to stand: spawn points of the map's object
// spawn areas kept away from the other objects of the same kind.

#include <cstdint>

#include "objects/object.h"

class CObjectContainer;

// Distance used when there is nothing to keep away from.
constexpr float NO_NEIGHBOUR_DISTANCE = 800.0f;
// Tries a placement makes before it keeps its last candidate.
constexpr int PLACEMENT_TRIES = 32;

// The smallest straight-line distance from (x, y) to the position of any
// object of `type` in `container` (no wrap); NO_NEIGHBOUR_DISTANCE for none.
float NearestOfType(CObjectContainer &container, ObjectType type, float x, float y);

struct SpawnSpacing {
    CObjectContainer *container;  // where the objects to keep away from live
    ObjectType type;              // which of them count
    float minDistance;            // a candidate must be further than this
    bool orEqual;                 // ... or exactly this far
    bool tileAligned;             // candidates centred on a tile
};

// Asks the map's object spawn areas for up to PLACEMENT_TRIES points for
// the object's box and puts the object (posX, posY, exactX, exactY) at the
// first one that keeps the spacing, else at the last one.
void PlaceAtSpawnPoint(CObject &object, const SpawnSpacing &spacing);

// Moves a whole-pixel position into the object's exact position too.
void SetObjectPosition(CObject &object, int16_t x, int16_t y);
