#pragma once
// The base of the objects a player can pick up, carry, drop and kick:
// shells, throw blocks, springs, spikes, bombs, eggs, stars and flags.
//
// Hand-over: while `owner` is set, the carrier's `carriedItem` points at the
// object. Whoever ends the carrying (drop, kick, the object's end, a hit
// that knocks it out of his hands) clears both links; a shell or throw
// block kick clears `owner` and the player clears `carriedItem` right after.
// The object stays in its container the whole time.

#include "objects/object.h"

enum killstyle : int32_t;  // player/player.h

// Where a carrier holds an object: x offset from his box by facing, and the
// y offset of the image's top from his box's top.
struct CarriedHold {
    int16_t dxRight;
    int16_t dxLeft;
    int16_t dy;
};

// The hold of each carried kind (shell, star and egg in front; the flag
// hangs behind the carrier).
CarriedHold CarriedHoldOffset(MovingObjectType kind);

// A kick of a spring, spike, bomb, egg, star or flag: the carrier's speed
// plus `pushX` in his facing direction, thrown up with `rise`.
struct CarriedToss {
    float pushX;
    float rise;
};
CarriedToss CarriedTossOf(MovingObjectType kind);

class MO_CarriedObject : public IO_MovingObject
{
  public:
    MO_CarriedObject(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                     int16_t animationSpeed, int16_t collisionWidth, int16_t collisionHeight,
                     int16_t collisionOffsetX, int16_t collisionOffsetY, int16_t animationOffsetX,
                     int16_t animationOffsetY, int16_t frameHeight, int16_t frameWidth);
    // A carrier never keeps pointing at a deleted object.
    ~MO_CarriedObject() override;

    // The shared motion: held, it follows its carrier; loose, friction and
    // the frame's map motion, then the strip animation.
    void update() override;
    // The current frame of row 0, hidden with the carrier in a warp.
    void draw() override;
    // Nobody takes the base object.
    bool collide(CPlayer *player) override;

    // Puts the object where its holder carries it; nothing while loose.
    virtual void MoveToOwner();
    // Lets go of the object where it is: both links cleared, pushed out of
    // any wall it overlaps.
    virtual void Drop();
    // Throws the object forward in the carrier's facing direction (by his
    // speed plus the toss of its kind), then drops it. Must be called while
    // `owner` is set; only shells and throw blocks use `superKick`.
    virtual void Kick(bool superKick);

    // Ends the carrying from the object's side (it breaks, explodes or is
    // knocked out of the carrier's hands): both links cleared.
    void ReleaseFromOwner();

    CPlayer *owner = nullptr;  // not owned
    bool superKicked = false;  // leaves a smoke trail while set

  protected:
    // Sets the position from the carrier by the hold table.
    void placeAtOwner(const CarriedHold &hold);
    // +1 when the carrier faces right, -1 otherwise (and without carrier).
    float ownerFacingSign();
    // velX toward 0 by 0.2 a frame, 0.06 in the air or on ice, never past 0.
    void applyFriction();
    // Friction, then one frame of map motion.
    void moveLoose();
    // Advances the strip animation of row 0.
    void animate();
    // Draws frame (sourceX, sourceY), hidden behind the carrier's warp
    // opening while he warps, then the super-kick trail.
    void drawCarried(int16_t sourceX, int16_t sourceY);
    // Draws a frame-sized part (sourceX, sourceY) of `image` at the
    // object's place, hidden behind the carrier's warp opening while he
    // warps (the star's glitter goes with it).
    void drawHiddenInWarp(gfxSprite &image, int16_t sourceX, int16_t sourceY) const;
    // A landing test: the player's previous bottom was at or above `top`
    // and his bottom now reaches it.
    static bool PlayerCameFromAbove(const CPlayer &player, float top);
    // The player's posX as seen from this object across the wrap: a screen
    // further right when he is on the left half and the object on the right,
    // a screen further left the other way round.
    int WrappedPlayerX(const CPlayer &player) const;

    // Shells and throw blocks share the rest.
    // A wall hit while flying: a puff at the side that hit and a bump, then
    // no other puff while `guardTimer` counts down.
    void showWallBounce(int16_t &guardTimer);
    // A player who landed on the object bounces off its top.
    void setPlayerOnTop(CPlayer *player);
    // The victim dies by the object: credited to the player `kickerID`
    // while he is in the match and is not the victim, else a death as by a
    // hazard. Returns the credited killer, or null.
    static CPlayer *KillForKicker(CPlayer &victim, int16_t kickerID, killstyle style);
};
