// Objects a mode cannot do without come back instead of being destroyed.

#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/flags.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "objects/modeobjects/star.h"

bool PutModeObjectBack(IO_MovingObject *object)
{
    switch (object->movingObjectType) {
    case movingobject_egg:
        static_cast<CO_Egg *>(object)->placeEgg();
        return true;
    case movingobject_star:
        static_cast<CO_Star *>(object)->placeStar();
        return true;
    case movingobject_flag:
        static_cast<CO_Flag *>(object)->placeFlag();
        return true;
    default:
        return false;
    }
}
