#pragma once
// The spring of the spring secret input, which throws up whoever lands on
// it, and the spike, a spring whose top kills. Both can be carried and
// kicked.

#include "objects/carried/carriedobject.h"

enum SpringState : int16_t {
    spring_appearing = 0,
    spring_ready = 1,
    spring_bouncing = 2
};

class CO_Spring : public MO_CarriedObject
{
  public:
    // Placed at a free object spawn spot of the map.
    explicit CO_Spring(gfxSprite *sprite);

    void update() override;
    void draw() override;
    // A ready, loose spring: a landing is hittop, a side touch offers it.
    bool collide(CPlayer *player) override;

    // A player landed on it.
    virtual void hittop(CPlayer *player);
    // A side touch: taken by a player who may pick up.
    bool hitother(CPlayer *player);
    // Repeats the placement at a free spawn spot.
    void place();

    float spawnRadius;
    float spawnAngle;
    int16_t spawnIconX;
};

class CO_Spike : public CO_Spring
{
  public:
    explicit CO_Spike(gfxSprite *sprite);

    // Kills an unprotected ready player as a map hazard.
    void hittop(CPlayer *player) override;
};
