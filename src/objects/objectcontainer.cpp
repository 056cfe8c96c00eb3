/*
 * Holds up to MAX_OBJECTS owned objects in a packed array. Adding takes ownership even when the
 * array is full, and dead objects are deleted by moving the last entry into their slot, so the
 * order is not kept.
 */
#include "objects/objectcontainer.h"

#include "engine/gamerandom.h"

CObjectContainer::CObjectContainer() : objectCount(0)
{
    for (CObject *&o : objects)
        o = nullptr;
}

CObjectContainer::~CObjectContainer()
{
    clean();
}

bool CObjectContainer::add(CObject *object)
{
    if (!object)
        return false;

    if (objectCount >= MAX_OBJECTS) {
        // A full container deletes the object, so the caller must not use the pointer after a
        // false result.
        delete object;
        return false;
    }

    objects[objectCount++] = object;
    return true;
}

void CObjectContainer::clean()
{
    for (CObject *&o : objects) {
        delete o;
        o = nullptr;
    }
    objectCount = 0;
}

void CObjectContainer::cleandeadobjects()
{
    int16_t i = 0;
    while (i < objectCount) {
        if (!objects[i]->dead) {
            i++;
            continue;
        }

        delete objects[i];
        objectCount--;
        objects[i] = objects[objectCount];  // examined again next round
        objects[objectCount] = nullptr;
    }
}

int16_t CObjectContainer::countTypes(ObjectType type)
{
    int16_t count = 0;
    for (int16_t i = 0; i < objectCount; i++) {
        if (objects[i]->getObjectType() == type)
            count++;
    }
    return count;
}

CObject *CObjectContainer::getRandomObject()
{
    if (objectCount == 0)
        return nullptr;
    // Returns null when the container is empty; otherwise every live slot is equally likely.
    return objects[GameRandom() % objectCount];
}
