#pragma once
// The boomerang weapon's shot: flat, arc or returning flight, caught by its
// thrower on the way back, exploding on his Turbo when thrown as a super
// boomerang.

#include "objects/projectiles/projectiles.h"

class MO_Boomerang : public MO_Projectile
{
  public:
    MO_Boomerang(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, bool moveRight,
                 int16_t animationSpeed, int16_t ownerID, int16_t ownerTeamID, int16_t colorID,
                 bool explosive);

    void update() override;
    void draw() override;
    bool collide(CPlayer *player) override;

    // Ends the flight: removed, its sound stopped, and with a use limit the
    // thrower loses one more charge. Nothing for a boomerang already ended.
    void forcedead();

    bool movingRight;
    bool returning = false;
    int16_t flightTimer = 0;
    int16_t flightStyle;
    bool explosive;
    int16_t smokeTimer = 0;

  private:
    void flyFlat();
    void flyArc();
    void flyReturning();
    // Moves by velX and wraps at the arena sides.
    void moveWrapped();
};
