#pragma once
// Things that stand still and glitter until someone takes them: Coin
// Collection's coins and Frenzy's cards. Both live in objectsplayer, and
// neither falls nor meets the map.

#include <cstdint>

#include "objects/object.h"

class CPlayer;

// The glitter drawn over the object's frame.
void DrawCollectable(IO_MovingObject &object, int16_t sparkleFrameX);
// Animation, glitter and the relocation count; true when the object is due
// to be placed again.
bool UpdateCollectable(IO_MovingObject &object, int16_t &sparkleTimer, int16_t &sparkleFrameX,
                       int16_t &relocateTimer);
// A spawn point more than 150 pixels from the others of its kind.
void PlaceCollectable(IO_MovingObject &object, int16_t &relocateTimer);

class MO_Coin : public IO_MovingObject
{
  public:
    MO_Coin(gfxSprite *sprite, int16_t frameCount, int16_t animationSpeed);

    void draw() override;
    void update() override;
    // A point for the toucher's team; the coin moves elsewhere.
    bool collide(CPlayer *player) override;
    using IO_MovingObject::collide;

    void placeCoin();

    int16_t relocateTimer = 0;
    int16_t sparkleTimer = 0;
    int16_t sparkleFrameX = 0;
};

// The card kinds: what taking one gives (rows of spr_frenzycards).
enum FrenzyCardKind : int16_t {
    frenzycard_walkingbomb = 0,
    frenzycard_fire = 1,
    frenzycard_hammer = 2,
    frenzycard_feather = 3,
    frenzycard_boomerang = 4,
    frenzycard_pow = 5,
    frenzycard_mod = 6,
    frenzycard_blastbolt = 7,
    frenzycard_shell0 = 8,
    frenzycard_shell3 = 11
};
constexpr int16_t NUM_FRENZY_CARD_KINDS = 12;
// Stored-item cards and stored shells give the power-up two codes on.
constexpr int16_t FRENZY_STORED_ITEM_SHIFT = 2;

class MO_FrenzyCard : public IO_MovingObject
{
  public:
    MO_FrenzyCard(gfxSprite *sprite, int16_t frameCount, int16_t animationSpeed, int16_t kind);

    void draw() override;
    void update() override;
    // Gives the card's power-up and ends the card.
    bool collide(CPlayer *player) override;
    using IO_MovingObject::collide;

    void placeFrenzyCard();

    int16_t relocateTimer = 0;
    int16_t cardKind = 0;
    int16_t sparkleTimer = 0;
    int16_t sparkleFrameX = 0;
};

