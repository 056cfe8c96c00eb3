#pragma once
// Capture the flag: each team's base (objectcollisionitems) and the flag
// that rests on it (objectsplayer).

#include <cstdint>

#include "objects/carried/carriedobject.h"
#include "objects/object.h"

class CPlayer;
class OMO_FlagBase;

class CO_Flag : public MO_CarriedObject
{
  public:
    CO_Flag(gfxSprite *sprite, OMO_FlagBase *base, int16_t teamID, int16_t colorID);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    using MO_CarriedObject::collide;
    // Held behind the carrier, facing his way.
    void MoveToOwner() override;
    // Lets go; the carrier keeps the credit for CARRIER_MEMORY_FRAMES.
    void Drop() override;

    // Home to its base (out of any hands).
    void placeFlag();

    int16_t relocateTimer = 0;
    OMO_FlagBase *base = nullptr;  // not owned
    int16_t teamID = 0;
    bool facingRight = false;
    bool atBase = false;
    // Credited when the flag reaches a base: the carrier, then for
    // carrierMemoryTimer frames after he let go. Cleared when he leaves.
    CPlayer *lastCarrier = nullptr;  // not owned
    int16_t carrierMemoryTimer = 0;
};

class OMO_FlagBase : public IO_OverMapObject
{
  public:
    OMO_FlagBase(gfxSprite *sprite, int16_t teamID, int16_t colorID);

    void draw() override;
    // Wanders at the "Speed" option, bouncing off the screen edges.
    void update() override;
    // A player of the base's team bringing a flag.
    bool collide(CPlayer *player) override;
    // A flag thrown in by a credited player of the base's team.
    void collide(IO_MovingObject *object) override;

    // A flag brought by `player`: its own flag goes home, an enemy flag
    // scores (unless "Need Home" waits for the own flag).
    void scoreFlag(CO_Flag *flag, CPlayer *player);
    // A spot more than 200 pixels from the other bases.
    void placeFlagBase();

    int16_t teamID = 0;
    int16_t colorColumnX = 0;
    float wanderAngle = 0.0f;
    float turnRate = 0.0f;
    int16_t turnTimer = 0;
    float speed = 0.0f;
    CO_Flag *homeFlag = nullptr;  // not owned
};
