#pragma once
// Egg mode's egg and the dinosaur it is delivered to. Both live in
// objectsplayer; the dinosaur is made first, so that the egg's first place
// already keeps its distance from it.

#include <cstdint>

#include "objects/carried/carriedobject.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "objects/object.h"

class CPlayer;

// Frames after which a loose egg / a waiting dinosaur moves by itself.
constexpr int16_t EGG_RELOCATE_FRAMES = 1501;
constexpr int16_t RAPTLE_RELOCATE_FRAMES = 2001;

class CO_Egg : public MO_CarriedObject
{
  public:
    explicit CO_Egg(gfxSprite *sprite);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    using MO_CarriedObject::collide;
    // Lets go; the carrier keeps the credit for CARRIER_MEMORY_FRAMES.
    void Drop() override;

    // A new place at least 250 pixels from the dinosaur; out of any hands.
    void placeEgg();

    int16_t relocateTimer = 0;
    // Credited for a delivery: the carrier, then for carrierMemoryTimer
    // frames after he let go. Cleared when he leaves the match.
    CPlayer *lastCarrier = nullptr;  // not owned
    int16_t carrierMemoryTimer = 0;
};

class OMO_Raptle : public IO_OverMapObject
{
  public:
    explicit OMO_Raptle(gfxSprite *sprite);

    void update() override;
    // A player carrying the egg delivers it.
    bool collide(CPlayer *player) override;
    // A thrown egg with a credited player delivers it.
    void collide(IO_MovingObject *object) override;

    // A random spot standing on safe ground, else (320, 240).
    void placeRaptle();

    int16_t relocateTimer = 0;
};
