// The credits eggs and flags keep for the player who last carried them must
// not outlive him.

#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/flags.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "objects/objectcontainer.h"

void ForgetModeObjectCredits(CPlayer *player)
{
    for (int16_t i = 0; i < objectsplayer.objectCount; i++) {
        CObject *object = objectsplayer.objects[i];
        if (object->getObjectType() == object_egg) {
            CO_Egg *egg = static_cast<CO_Egg *>(object);
            if (egg->lastCarrier == player)
                egg->lastCarrier = nullptr;
        } else if (object->getObjectType() == object_flag) {
            CO_Flag *flag = static_cast<CO_Flag *>(object);
            if (flag->lastCarrier == player)
                flag->lastCarrier = nullptr;
        }
    }
}
