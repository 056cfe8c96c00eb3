#pragma once
// Star mode's star: whoever touches it last is the star holder.

#include <cstdint>

#include "objects/carried/carriedobject.h"

class CPlayer;

// Frames a loose star waits before it jumps back to the holder.
constexpr int16_t STAR_RELOCATE_FRAMES = 301;
// A holder who loses the star cannot take it again for this long, and is
// protected for that long.
constexpr int16_t STAR_PICKUP_DELAY = 30;
constexpr int16_t STAR_LOSS_SHIELD = 60;

class CO_Star : public MO_CarriedObject
{
  public:
    explicit CO_Star(gfxSprite *sprite);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    using MO_CarriedObject::collide;

    // Jumps to the star holder (5 pixels up and left, with his speed) and is
    // let go there; without a holder it is only let go.
    void placeStar();

    int16_t relocateTimer = 0;
    int16_t typeRowY = 0;
    int16_t sparkleTimer = 0;
    int16_t sparkleFrameX = 0;
};
