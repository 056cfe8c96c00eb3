#pragma once
// MO_Thudmaw: the boss brother of the boss encounter. It stands on the
// map's ground line, walks between five places, turns, waits, taunts,
// jumps and throws the projectile of its type; touching it kills. Each hit
// stuns it for 60 frames; the last one wins the encounter for the hitter.

#include <cstdint>

#include "objects/object.h"

enum ThudmawAction : int16_t {
    thudmaw_idle = 0,
    thudmaw_wait = 1,
    thudmaw_jump = 2,
    thudmaw_throw = 3,
    thudmaw_walk = 4,
    thudmaw_taunt = 5
};

constexpr int THUDMAW_PLACES = 5;

class MO_Thudmaw : public IO_MovingObject
{
  public:
    MO_Thudmaw(gfxSprite *sprite, int16_t groundLine, int16_t bossType);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    void collide(IO_MovingObject *object) override;

    // One hit credited to the player with that globalID; refused while
    // stunned and without such a player.
    void Damage(int16_t playerGlobalID);
    // Dead, and falling off the screen.
    void Die();
    // Picks and starts the next action (from the idle state).
    void randomaction();

    int16_t bossType;
    int16_t action;
    int16_t standX[THUDMAW_PLACES];
    int16_t standIndex;
    int16_t throwTimer;
    int16_t stunTimer;
    int16_t stunBlinkTimer;
    int16_t frameRowY;
    int16_t walkFrameX;
    int16_t walkFrameTimer;
    int16_t throwFrameX;
    int16_t tauntFrameTimer;
    int16_t tauntTimer;
    int16_t waitTimer;
    int16_t hitPoints;
    bool facingRight;
    int16_t targetX;
    int16_t groundY;
    int16_t passiveScore;  // grows while it does not attack

  private:
    void startJump();
    void startThrow();
    void startTurn();
    void startWait(int16_t minFrames, int16_t maxFrames);
    void startTaunt();
    void startWalk();
    void land();
    void throwProjectile();
    void updateWalk();
    void updateTaunt();
    void updateStun();
};

// The ground shake of a hammer boss's landing.
constexpr int16_t THUDMAW_SHAKE_FRAMES = 20;
