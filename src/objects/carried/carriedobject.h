#pragma once
// The base of the objects a player can pick up, carry, drop and kick.
//
// Stand-in until the carried objects land: it only knows its holder and
// offers the three operations the player calls; none of them does anything.

#include "objects/object.h"

class MO_CarriedObject : public IO_MovingObject
{
  public:
    using IO_MovingObject::IO_MovingObject;

    // Puts the object where its holder carries it.
    virtual void MoveToOwner();
    // Lets go of the object where it is.
    virtual void Drop();
    // Throws the object forward; `superKick` throws it harder.
    virtual void Kick(bool superKick);

    CPlayer *owner = nullptr;  // not owned
};
