#pragma once
// A bomb with a burning fuse: carried, dropped and kicked like any carried
// object, it explodes where it is when the fuse has burnt down, credited to
// its owner.

#include "objects/carried/carriedobject.h"

class CO_Bomb : public MO_CarriedObject
{
  public:
    CO_Bomb(gfxSprite *sprite, int16_t x, int16_t y, float velX, float velY, int16_t animationSpeed,
            int16_t ownerID, int16_t ownerTeamID, int16_t colorID, int16_t fuse);

    void update() override;
    void draw() override;
    // Taken by a player who may pick up; never harms.
    bool collide(CPlayer *player) override;

    // The explosion.
    void Die();
    // Only a bomb counted for its owner gives the count back, and only once.
    void ReleaseCountedShot() override;

    int16_t ownerID;
    int16_t ownerTeamID;
    int16_t colorRowY;
    int16_t fuseTimer;
    // The bomb counts in its owner's live shots: only then does its
    // explosion give the count back (a boss bomb picked up never counted).
    bool countedForOwner = false;
};

// Makes a player's bomb at his feet: added to objectsfront first, then
// counted for him and, when he may pick up, put into his hands. Nothing
// happens when the container refuses it. Returns the bomb or null.
CO_Bomb *PlacePlayerBomb(CPlayer &player);
