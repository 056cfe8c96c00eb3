#pragma once
// The shots players throw with their weapons, and the explosion. Each shot
// carries its thrower's globalID (-1 for the boss's) and team, kills players
// of other teams for him, and counts in his entry of `projectiles` from the
// moment its container accepted it until removeifprojectile ends it.

#include <cstdint>

#include "objects/object.h"

class CObjectContainer;

// The family base of the shots: the thrower and the shared hit rule. The
// boomerang derives from it too, so removeifprojectile finds its owner.
class MO_Projectile : public IO_MovingObject
{
  public:
    MO_Projectile(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                  int16_t animationSpeed, int16_t rowCount, int16_t ownerID, int16_t ownerTeamID);

    // The hit rule: own and team shots pass, a shield lets the shot fly on,
    // a star uses it up; otherwise the player dies for the thrower.
    bool hitPlayer(CPlayer *player, int32_t style);
    // Every shot of a thrower counts in his entry of `projectiles`; it gives
    // the count back only once, so that a caller reaching a shot already
    // released cannot free one of the thrower's other live shots.
    void ReleaseCountedShot() override;

    int16_t ownerID;
    int16_t ownerTeamID;
    int16_t colorRowY;
    // Whether the shot still counts in its thrower's entry.
    bool countedForOwner = true;

  protected:
    // One animation step forward, back to 0 at the end of the strip.
    void animateForward();
    // Spins in the direction of flight: forward when moving right.
    void animateSpin();
    // Straight move without map collision, wrapping at the arena sides.
    void moveFree();
};

class MO_Fireball : public MO_Projectile
{
  public:
    MO_Fireball(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, bool moveRight,
                int16_t animationSpeed, int16_t ownerID, int16_t ownerTeamID, int16_t colorID);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;

    int16_t lifetime;
};

class MO_SuperFireball : public MO_Projectile
{
  public:
    MO_SuperFireball(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, float velX,
                     float velY, int16_t animationSpeed, int16_t ownerID, int16_t ownerTeamID,
                     int16_t colorID);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;

    int16_t directionRowOffset;  // 0 moving left, 32 moving right
    int16_t lifetime;
};

class MO_Hammer : public MO_Projectile
{
  public:
    MO_Hammer(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, float velX, float velY,
              int16_t animationSpeed, int16_t ownerID, int16_t ownerTeamID, int16_t colorID,
              bool superHammer);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;

    int16_t lifetime;
    bool superHammer;  // flies straight and ends when it leaves the top
};

class MO_SledgeHammer : public MO_Projectile
{
  public:
    MO_SledgeHammer(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, float velX,
                    float velY, int16_t animationSpeed, int16_t ownerID, int16_t ownerTeamID,
                    int16_t colorID, bool superSledgeHammer);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;

    // Splits into three hammers, or explodes in the super form; called only
    // by removeifprojectile.
    void explode();

    bool superSledgeHammer;
};

// The blast of bombs, walking bombs, sledge hammers and boomerangs: for 48
// frames it kills players of other teams and destroys loose objects.
class OMO_Explosion : public IO_OverMapObject
{
  public:
    OMO_Explosion(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                  int16_t animationSpeed, int16_t ownerID, int16_t ownerTeamID);

    void update() override;
    bool collide(CPlayer *player) override;
    void collide(IO_MovingObject *object) override;

    int16_t ownerID;
    int16_t ownerTeamID;
    int16_t age;
};

// Whether a moving-object kind is one of the players' shots (fireball,
// hammer, boomerang, sledge hammer, big fireball).
bool IsShot(int32_t kind);

// Adds a shot to its container and counts it for its thrower only when the
// container accepted it. Returns whether it was added.
bool LaunchShot(CObjectContainer &container, MO_Projectile *shot);
