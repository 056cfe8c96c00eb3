#pragma once
// The block a player lifts out of a throw-block cell and hurls: it flies
// straight on and kills whoever it meets for its thrower; a blue block
// shatters at its first wall or kill, a red one bounces and survives.

#include "objects/carried/carriedobject.h"

enum ThrowBlockState : int16_t {
    throwblock_thrown = 1,
    throwblock_held = 2
};

// The four shatter pieces of a throw block (the map cell's or the carried
// one's), cut from the red row for a red block.
void AddThrowBlockPieces(int16_t x, int16_t y, bool red);

class CO_ThrowBlock : public MO_CarriedObject
{
  public:
    CO_ThrowBlock(gfxSprite *sprite, int16_t x, int16_t y, bool red);

    void update() override;
    void draw() override;
    bool collide(CPlayer *player) override;
    void collide(IO_MovingObject *other) override;
    void SideBounce() override;
    void Drop() override;
    void Kick(bool superKick) override;

    // Kills the victim for the thrower; true when a kill happened.
    bool KillPlayer(CPlayer *victim);
    // Shatters the block.
    void Die();
    // Whether the thrown block moves toward the player (across the wrap).
    bool MovesToward(const CPlayer &player) const;

    int16_t kickerID = -1;
    int16_t lifetimeFrames = 0;
    bool red;
    int16_t bounceEffectTimer = 0;
};
