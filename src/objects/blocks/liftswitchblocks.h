#pragma once
// The throw block a player lifts out of the map, the coloured on/off switch
// and the switch blocks it opens and closes.

#include "objects/blocks/animatedblock.h"

class B_ThrowBlock : public IO_AnimatedBlock
{
  public:
    // The map loader passes 4 frames and 10 frames per step.
    B_ThrowBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, int16_t animationSpeed);

    void draw() override;
    void update() override;
    bool hittop(CPlayer *player, bool useBehavior) override;
    bool hitleft(CPlayer *player, bool useBehavior) override;
    bool hitright(CPlayer *player, bool useBehavior) override;
    using IO_Block::hitbottom;
    using IO_Block::hitleft;
    using IO_Block::hitright;
    using IO_Block::hittop;
    // Shatters, whatever its state.
    void triggerBehavior() override;
    BlockType getBlockType() override;

    void SetType(bool red);
    // Lifts the block out of the map into the player's hands. False (and
    // the block stays a plain block) when objectsplayer is full; a player
    // who refuses it (a statue) leaves the cell empty.
    bool GiveBlockToPlayer(CPlayer *player);

    bool red = false;
};

// States: 0 off; 1 off, rising; 2 off, falling back; 3 on; 4 on, rising;
// 5 on, falling back.
class B_OnOffSwitchBlock : public IO_Block
{
  public:
    B_OnOffSwitchBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t color, int16_t on);

    void draw() override;
    void update() override;
    bool hittop(CPlayer *player, bool useBehavior) override;
    bool hitbottom(CPlayer *player, bool useBehavior) override;
    bool hitleft(IO_MovingObject *object) override;
    bool hitright(IO_MovingObject *object) override;
    using IO_Block::hitbottom;
    using IO_Block::hitleft;
    using IO_Block::hitright;
    using IO_Block::hittop;
    // A press: flips every switch and switch block of its colour.
    void triggerBehavior() override;
    BlockType getBlockType() override;
    bool isBumping() override;

    int16_t switchColor;
    int16_t frameSourceX;

  private:
    bool isIdle() const;
    // A sliding shell, a thrown block or an egg hit a side.
    bool sideHit(IO_MovingObject *object);
};

// States: 0 solid, 1 open.
class B_SwitchBlock : public IO_Block
{
  public:
    B_SwitchBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t color, int16_t state);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player, int16_t direction, bool useBehavior) override;
    using IO_Block::collide;
    bool hittop(CPlayer *player, bool useBehavior) override;
    bool hitbottom(CPlayer *player, bool useBehavior) override;
    bool hitleft(CPlayer *player, bool useBehavior) override;
    bool hitright(CPlayer *player, bool useBehavior) override;
    bool hittop(IO_MovingObject *object) override;
    bool hitbottom(IO_MovingObject *object) override;
    bool hitleft(IO_MovingObject *object) override;
    bool hitright(IO_MovingObject *object) override;
    bool isTransparent() override;
    void triggerBehavior() override;
    BlockType getBlockType() override;

    int16_t frameSourceX;
};
