#pragma once
// The enemies that walk the arena: the mushroom and the turtle. They appear
// as a closing ring of icons, walk at one pixel a frame through the map
// collision, and die to stomps, stars, killing objects, shakes, bumps and
// explosions. Both live in objectcollisionitems.

#include <cstdint>

#include "objects/object.h"
#include "player/player.h"

enum WalkingEnemyState : int16_t { enemy_appearing = 0, enemy_active = 1 };

class MO_Plodkin : public IO_MovingObject
{
  public:
    // A negative boxWidth makes the frame the box. The enemy is placed at
    // a free object spawn point of the map.
    MO_Plodkin(gfxSprite *sprite, int16_t frames, int16_t animationSpeed, bool movingRight,
               int16_t boxWidth, int16_t boxHeight, int16_t boxOffsetX, int16_t boxOffsetY);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    void collide(IO_MovingObject *object) override;

    // The player stomped the enemy.
    virtual void hittop(CPlayer *player);
    // Knocked off the screen (stars, shakes, bumps, explosions, objects).
    virtual void Die();

    float spawnRadius;
    float spawnAngle;
    int16_t spawnIconX;    // the ring icon in spr_awardsouls
    killstyle killStyle;   // the award credited for this enemy
    int16_t fallCapFrames; // consecutive frames at the falling-speed cap
};

class MO_Carapon : public MO_Plodkin
{
  public:
    MO_Carapon(gfxSprite *sprite, int16_t frames, int16_t animationSpeed, bool movingRight,
               int16_t boxWidth, int16_t boxHeight, int16_t boxOffsetX, int16_t boxOffsetY, bool red);

    void update() override;
    // Stomped, the turtle leaves its shell behind.
    void hittop(CPlayer *player) override;
    void Die() override;

    bool red;
};

// The shell a stomped turtle leaves: red turtles leave kind 1, green ones 0.
constexpr int16_t GREEN_CARAPON_SHELL = 0;
constexpr int16_t RED_CARAPON_SHELL = 1;
