#pragma once
// Item blocks: bumped from below, hit from a side by a sliding shell, a
// thrown block or an egg, or set off by a super POW, they rise, fall back
// and sprout an item drawn with the power-up weights, then show as used
// until the item spawn time has passed. The view block shows the item it
// will give.

#include <cstdint>

#include "engine/gamestate.h"
#include "objects/blocks/animatedblock.h"

// What SelectPowerup returns besides a PowerupItem: a pending statue suit,
// or no item at all (every weight 0).
constexpr int16_t SELECT_STATUE_SUIT = -1;
constexpr int16_t SELECT_NO_ITEM = -2;

// The first kind whose running weight total exceeds draw, or SELECT_NO_ITEM
// when there is none (every weight 0, or a draw past the total).
int16_t PowerupForDraw(const int16_t weights[NUM_POWERUPS], int32_t draw);
int16_t SumPowerupWeights(const int16_t weights[NUM_POWERUPS]);

// Makes the item of a SelectPowerup value at a block's top and hands it to
// its container; returns false when nothing was added (no item, a kind that
// gives nothing yet, or a full container).
bool SproutPowerup(int16_t value, int16_t x, int16_t y, bool moveRight);

class B_PowerupBlock : public IO_AnimatedBlock
{
  public:
    // The map loader passes 4 frames and 10 frames per step.
    B_PowerupBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                   int16_t animationSpeed);

    void draw() override;
    void update() override;

    bool hitbottom(CPlayer *player, bool useBehavior) override;
    bool hitright(IO_MovingObject *object) override;
    bool hitleft(IO_MovingObject *object) override;
    void triggerBehavior() override;
    BlockType getBlockType() override;
    // Rising: what stands on the block is thrown up or killed.
    bool isBumping() override;

    // A PowerupItem, SELECT_STATUE_SUIT or SELECT_NO_ITEM.
    virtual int16_t SelectPowerup();

    int16_t resetTimer;
    bool itemMovesRight;

  protected:
    // 0 ready, 1 rising after a bump, 2 falling back, 3 used.
    static constexpr int16_t READY = 0;
    static constexpr int16_t RISING = 1;
    static constexpr int16_t FALLING = 2;
    static constexpr int16_t USED = 3;

    void startBump(bool movesRight, CPlayer *bumper);
    // A sliding shell, a thrown block or an egg hit a side.
    bool sideHit(IO_MovingObject *object, bool movesRight);
    // Source y of the look for the current state.
    int16_t lookRowY() const;
};

class B_ViewBlock : public B_PowerupBlock
{
  public:
    B_ViewBlock(gfxSprite *sprite, int16_t x, int16_t y);

    void draw() override;
    void update() override;
    BlockType getBlockType() override;
    int16_t SelectPowerup() override;

    // Picks the next shown item in proportion to the weights.
    void GetNextPowerup();

    int16_t itemShowTimer;
    int16_t shownItem;
    bool noItemAvailable;
    int16_t weightSum;
};

// The view-block secret input: every item block of objectblocks becomes a
// view block in its slot and grid cell, keeping a used block's state and
// timer. Returns the number of blocks replaced.
int16_t TurnItemBlocksIntoViewBlocks();
