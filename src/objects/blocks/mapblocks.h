#pragma once
// The blocks a map's block grid asks for when a match's objects are loaded,
// and the map blocks that change shape or place when hit: the breakable block
// shatters, the note block springs players away and wobbles, the donut
// block falls after being stood on, the flip block spins and lets things
// through, and the bounce block throws up what stands on it.

#include <cstdint>

#include "objects/blocks/animatedblock.h"

// The block of one block-grid kind at pixel (x, y); switchState is the
// map's switch state of the kind's colour. Null for kinds that make no
// block (mapblock_none and anything unknown).
IO_Block *CreateMapBlock(int16_t kind, int16_t x, int16_t y, int16_t switchState);

// Four falling pieces of a shattered block, cut from the pieces sprite.
void AddBlockPieces(gfxSprite *pieces, int16_t x, int16_t y);
// A block that breaks, falls or shatters: dead, and its grid cell emptied.
void RemoveBlockFromMap(IO_Block *block);

// States: 0 intact, 1 breaking (the frame it broke), 2 broken (gone next).
class B_BreakableBlock : public IO_AnimatedBlock
{
  public:
    B_BreakableBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                     int16_t animationSpeed);

    void draw() override;
    void update() override;
    bool hitbottom(CPlayer *player, bool useBehavior) override;
    bool hitright(IO_MovingObject *object) override;
    bool hitleft(IO_MovingObject *object) override;
    void triggerBehavior() override;
    BlockType getBlockType() override;
    // Breaking or broken: what stands on it is thrown up or killed.
    bool isBumping() override;

  private:
    bool sideHit(IO_MovingObject *object);
};

// States: 0 resting, 1 moving sideways away, 2 coming back sideways,
// 3 moving vertically away, 4 coming back vertically.
class B_NoteBlock : public IO_AnimatedBlock
{
  public:
    B_NoteBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                int16_t animationSpeed);

    void draw() override;
    void update() override;
    bool hittop(CPlayer *player, bool useBehavior) override;
    bool hitbottom(CPlayer *player, bool useBehavior) override;
    bool hitright(CPlayer *player, bool useBehavior) override;
    bool hitleft(CPlayer *player, bool useBehavior) override;
    BlockType getBlockType() override;
    // Pushed down or up: objects on it are thrown up (players are sprung
    // by the hit itself).
    bool isBumping() override;
};

// State 1 when a player landed on it this frame; falls after 51 frames in a
// row of that.
class B_DonutBlock : public IO_Block
{
  public:
    B_DonutBlock(gfxSprite *sprite, int16_t x, int16_t y);

    void draw() override;
    void update() override;
    bool hittop(CPlayer *player, bool useBehavior) override;
    void triggerBehavior() override;
    BlockType getBlockType() override;

    int16_t standFrames;
    int16_t shakeOffsetX;
    int16_t shakeTimer;
};

// States: 0 solid, 1 flipping (everything passes) for 240 frames.
class B_FlipBlock : public IO_AnimatedBlock
{
  public:
    B_FlipBlock(gfxSprite *sprite, int16_t x, int16_t y);

    using IO_Block::collide;

    void draw() override;
    void update() override;
    bool collide(CPlayer *player, int16_t direction, bool useBehavior) override;
    bool hittop(CPlayer *player, bool useBehavior) override;
    bool hitbottom(CPlayer *player, bool useBehavior) override;
    bool hitright(CPlayer *player, bool useBehavior) override;
    bool hitleft(CPlayer *player, bool useBehavior) override;
    bool hittop(IO_MovingObject *object) override;
    bool hitbottom(IO_MovingObject *object) override;
    bool hitright(IO_MovingObject *object) override;
    bool hitleft(IO_MovingObject *object) override;
    bool isTransparent() override;
    void triggerBehavior() override;
    BlockType getBlockType() override;

    int16_t flipTimer;

  private:
    bool shatterBy(IO_MovingObject *object);
};

// States: 0 resting, 1 rising, 2 falling back.
class B_BounceBlock : public IO_Block
{
  public:
    B_BounceBlock(gfxSprite *sprite, int16_t x, int16_t y);

    void update() override;
    bool hitbottom(CPlayer *player, bool useBehavior) override;
    void triggerBehavior() override;
    BlockType getBlockType() override;
    bool isBumping() override;
};
