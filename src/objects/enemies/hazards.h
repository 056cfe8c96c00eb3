#pragma once
// The hazards that cross the arena and kill players on contact without any
// map collision: the flying missile, the jumping fish, the lava ball, the
// falling stone block and the boss fire. All live in objectsfront.
// (The explosion is with the shots, in projectiles.h.)

#include <cstdint>

#include "objects/object.h"

class OMO_Blastbolt : public IO_MovingObject
{
  public:
    // Enters from the right side when velX < 0, else from the left. A homing
    // missile steers toward the nearest other player who is playing.
    OMO_Blastbolt(gfxSprite *sprite, int16_t y, float velX, int16_t ownerID, bool homing);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    void collide(IO_MovingObject *object) override;

    // Destroyed: falls off the screen.
    void Die();

    int16_t ownerID;
    int16_t ownerColorID;
    int16_t ownerTeamID;
    int16_t colorRowY;
    int16_t facingRowY;  // 0 launched leftwards, 32 rightwards
    bool homing;
    bool hasTarget;      // homing found a player at launch
    float speed;
    float targetVelX;
    float targetVelY;

  private:
    void aimAtNearestPlayer();
};

class OMO_Finflap : public IO_MovingObject
{
  public:
    // Jumps up from the bottom at a random place, speed and colour.
    explicit OMO_Finflap(gfxSprite *sprite);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    void collide(IO_MovingObject *object) override;

    // Killed: dead and falling off the screen.
    void Die();

    int16_t frameRowY;
};

class OMO_Fizzlet : public IO_MovingObject
{
  public:
    // ownerID, teamID and colorID are -1 for a ball nobody sent.
    OMO_Fizzlet(gfxSprite *sprite, int16_t x, float velY, int16_t ownerID, int16_t teamID,
                int16_t colorID);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    void collide(IO_MovingObject *object) override;

    int16_t ownerID;
    int16_t ownerTeamID;
    int16_t colorRowY;
};

class OMO_Crushlock : public IO_OverMapObject
{
  public:
    // Falls from just above the top at a constant speed.
    OMO_Crushlock(gfxSprite *sprite, int16_t x, float velY);

    void update() override;
    bool collide(CPlayer *player) override;
};

class OMO_DrakhornFire : public IO_OverMapObject
{
  public:
    OMO_DrakhornFire(gfxSprite *sprite, int16_t x, int16_t y, float velX, float velY,
                     int16_t ownerID, int16_t teamID, int16_t colorID);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;

    int16_t ownerID;
    int16_t ownerTeamID;
    int16_t colorRowY;
};

class CPlayer;
// A player's stored lava-ball item: a volley of balls that belong to him.
void LaunchPlayerLavaBalls(CPlayer &player);
