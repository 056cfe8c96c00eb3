/*
 * Spacing-aware placement: PlaceAtSpawnPoint draws spawn points from the map and measures each one
 * with NearestOfType against the nearest object of the same type. SetObjectPosition writes both
 * the whole-pixel and the exact coordinates, so later movement starts from the new spot.
 */
#include "objects/modeobjects/modeplacement.h"

#include <cmath>

#include "map/map.h"
#include "objects/objectcontainer.h"

float NearestOfType(CObjectContainer &container, ObjectType type, float x, float y)
{
    float nearest = NO_NEIGHBOUR_DISTANCE;
    for (int16_t i = 0; i < container.objectCount; i++) {
        CObject *other = container.objects[i];
        if (other->getObjectType() != type)
            continue;
        const float dx = x - other->posX;
        const float dy = y - other->posY;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < nearest)
            nearest = d;
    }
    return nearest;
}

void PlaceAtSpawnPoint(CObject &object, const SpawnSpacing &spacing)
{
    int16_t x = 0, y = 0;
    for (int attempt = 0; attempt < PLACEMENT_TRIES; attempt++) {
        g_map.findspawnpoint(spawnarea_object, &x, &y, object.boxWidth, object.boxHeight, spacing.tileAligned);
        const float d = NearestOfType(*spacing.container, spacing.type, x, y);
        // With orEqual set, a candidate exactly minDistance away also passes; if all 32 candidates
        // fail, x and y hold the last one.
        if (d > spacing.minDistance || (spacing.orEqual && d == spacing.minDistance))
            break;
    }
    SetObjectPosition(object, x, y);
}

void SetObjectPosition(CObject &object, int16_t x, int16_t y)
{
    object.posX = x;
    object.posY = y;
    object.exactX = x;
    object.exactY = y;
}
