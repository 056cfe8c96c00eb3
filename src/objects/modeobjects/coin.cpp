// Coin Collection's coins: a point for each touch, and the coin moves on.

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/modeobjects/collectables.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t COIN_SPARKLE_FRAMES = 7;
constexpr int16_t COIN_SPARKLE_DELAY = 4;
}  // namespace

MO_Coin::MO_Coin(gfxSprite *sprite, int16_t frameCount, int16_t animationSpeed)
    : IO_MovingObject(sprite, 0, 0, frameCount, animationSpeed, -1, -1, 0, 0, 0, 0, -1, -1)
{
    state = 1;
    objectType = object_coin;
    movingObjectType = movingobject_none;
    // The coin is placed as it is made, which also sets relocateTimer to 0 through
    // PlaceCollectable.
    placeCoin();
}

void MO_Coin::placeCoin()
{
    PlaceCollectable(*this, relocateTimer);
}

void MO_Coin::update()
{
    // UpdateCollectable says true once relocateTimer reaches MODE_OBJECT_RELOCATE_FRAMES.
    // placeCoin sets it back to 0, so a coin nobody touches still moves on at that interval.
    if (UpdateCollectable(*this, sparkleTimer, sparkleFrameX, relocateTimer))
        placeCoin();
}

void MO_Coin::draw()
{
    DrawCollectable(*this, sparkleFrameX);
}

bool MO_Coin::collide(CPlayer *player)
{
    // Once the mode is over, no point is given, but the sparkle, the sound and the move below
    // still happen.
    if (!ModeIsOver())
        AddPlayerPoint(*player);

    // The sparkle is made before placeCoin moves the coin, so it shows where the coin was taken.
    eyecandyfront.add(
        new EC_SingleAnimation(&spr_coinsparkle, posX, posY, COIN_SPARKLE_FRAMES, COIN_SPARKLE_DELAY));
    ifSoundOnPlay(sfx_coin);

    placeCoin();
    // The toucher is never stopped by the coin.
    return false;
}
