// Stand-in carried object: the holder's calls do nothing yet.

#include "objects/carried/carriedobject.h"

void MO_CarriedObject::MoveToOwner() {}

void MO_CarriedObject::Drop()
{
    owner = nullptr;
}

void MO_CarriedObject::Kick(bool)
{
    owner = nullptr;
}
