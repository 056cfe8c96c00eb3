#pragma once
// The items that item blocks hand out, and the boss rewards. Each rises out
// of the top of its block, then moves under the moving-object physics and
// does its work when a player touches it. They live in objectcollisionitems.

#include <cstdint>

#include "objects/object.h"

// The base of the block items: the rise out of the block, the clipped
// drawing while rising and the animation. State 0 rises, 1 is collectable.
class MO_Powerup : public IO_MovingObject
{
  public:
    // A negative box width gives a box of one whole frame without offset.
    MO_Powerup(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, int16_t animationSpeed,
               int16_t boxWidth, int16_t boxHeight, int16_t boxOffsetX, int16_t boxOffsetY);

    void draw() override;
    void update() override;
    // Only marks the item dead; every item class says what its touch does.
    bool collide(CPlayer *player) override;

    // exactY at which the item has fully left its block.
    float sproutTopY;

  protected:
    void animate();
    // The frame, clipped to what has already risen above the block top.
    void drawRising(int16_t sourceX);
};

// The arguments every block item takes, in the order of its constructor.
#define PU_ITEM_ARGS                                                                           \
    gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, bool moveRight,              \
        int16_t animationSpeed, int16_t boxWidth, int16_t boxHeight, int16_t boxOffsetX,      \
        int16_t boxOffsetY

class PU_PoisonPowerup : public MO_Powerup
{
  public:
    explicit PU_PoisonPowerup(PU_ITEM_ARGS);
    bool collide(CPlayer *player) override;
};

class PU_ExtraGuyPowerup : public MO_Powerup
{
  public:
    PU_ExtraGuyPowerup(PU_ITEM_ARGS, int16_t lifeCount);
    bool collide(CPlayer *player) override;

    int16_t lifeCount;  // 1, 2, 3 or 5
};

class PU_FirePowerup : public MO_Powerup
{
  public:
    explicit PU_FirePowerup(PU_ITEM_ARGS);
    bool collide(CPlayer *player) override;
};

class PU_StarPowerup : public MO_Powerup
{
  public:
    explicit PU_StarPowerup(PU_ITEM_ARGS);
    bool collide(CPlayer *player) override;
};

class PU_ClockPowerup : public MO_Powerup
{
  public:
    explicit PU_ClockPowerup(PU_ITEM_ARGS);
    bool collide(CPlayer *player) override;
};

class PU_FusekinPowerup : public MO_Powerup
{
  public:
    explicit PU_FusekinPowerup(PU_ITEM_ARGS);
    bool collide(CPlayer *player) override;
};

class PU_PowPowerup : public MO_Powerup
{
  public:
    explicit PU_PowPowerup(PU_ITEM_ARGS);
    bool collide(CPlayer *player) override;
};

class PU_BlastboltPowerup : public MO_Powerup
{
  public:
    explicit PU_BlastboltPowerup(PU_ITEM_ARGS);
    bool collide(CPlayer *player) override;
};

class PU_HammerPowerup : public MO_Powerup
{
  public:
    explicit PU_HammerPowerup(PU_ITEM_ARGS);
    bool collide(CPlayer *player) override;
};

class PU_ModPowerup : public MO_Powerup
{
  public:
    explicit PU_ModPowerup(PU_ITEM_ARGS);
    bool collide(CPlayer *player) override;
};

class PU_MysteryMushroomPowerup : public MO_Powerup
{
  public:
    explicit PU_MysteryMushroomPowerup(PU_ITEM_ARGS);
    bool collide(CPlayer *player) override;
};

class PU_BoomerangPowerup : public MO_Powerup
{
  public:
    explicit PU_BoomerangPowerup(PU_ITEM_ARGS);
    bool collide(CPlayer *player) override;
};

// The statue suit an item block gives while suits are pending.
class PU_Rakkun : public MO_Powerup
{
  public:
    PU_Rakkun(int16_t x, int16_t y);
    bool collide(CPlayer *player) override;
};

// The feather is no MO_Powerup: it climbs high above its block and swings
// down like a falling leaf, through tiles and blocks, until it sinks to 480.
// States: 0 rising out of the block, 1 climbing, 2 swinging down.
class PU_FeatherPowerup : public IO_MovingObject
{
  public:
    explicit PU_FeatherPowerup(PU_ITEM_ARGS);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;

    bool swingRight;  // the angle is falling: drifting right
    float swingAngle;
    float sproutTopY;
    float swingCenterX;
    float swingCenterY;
};

// ---- Boss rewards ----
// Dropped by the boss mode; they fall, bounce four times under a sparkle
// and rest from the fifth landing (state 1), when a player may take them.
// State 2 falls and bounces.
class PU_SledgeHammerPowerup : public MO_Powerup
{
  public:
    PU_SledgeHammerPowerup(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                           int16_t animationSpeed, int16_t boxWidth, int16_t boxHeight,
                           int16_t boxOffsetX, int16_t boxOffsetY);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    float BottomBounce() override;

    int16_t sparkleTimer;
    int16_t sparkleFrameX;
    int16_t bouncesLeft;

  protected:
    // Gives the reward's item to a player once it rests.
    bool giveReward(CPlayer *player, int16_t item);
};

class PU_FizzletPowerup : public PU_SledgeHammerPowerup
{
  public:
    using PU_SledgeHammerPowerup::PU_SledgeHammerPowerup;
    bool collide(CPlayer *player) override;
};

class PU_BombPowerup : public PU_SledgeHammerPowerup
{
  public:
    using PU_SledgeHammerPowerup::PU_SledgeHammerPowerup;
    bool collide(CPlayer *player) override;
};
