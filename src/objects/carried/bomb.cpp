// CO_Bomb: the fuse, the hand-over of a boss bomb's credit and the blast.

#include "objects/carried/bomb.h"

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "objects/objectcontainer.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t BOMB_FRAMES = 5;
constexpr int16_t BOMB_WIDTH = 28, BOMB_HEIGHT = 38;
constexpr int16_t BOMB_BOX = 24;
constexpr int16_t BOMB_BOX_X = 4, BOMB_BOX_Y = 14;
// The only state in which collide lets a player take the bomb; the constructor always starts a
// bomb in it.
constexpr int16_t LIVE = 1;

// The player's bomb.
constexpr int16_t PLAYER_BOMB_X = -3, PLAYER_BOMB_Y = 2;
constexpr int16_t PLAYER_BOMB_ANIMATION = 4;
// PlacePlayerBomb draws the fuse in frames as 240 plus GameRandom() % 120; a draw leaving 30 gives
// a fuse of 270 frames.
constexpr int16_t PLAYER_FUSE_MIN = 240, PLAYER_FUSE_SPREAD = 120;

// The blast: 2 frames of a 192 x 128 sheet, centred on the bomb.
constexpr int16_t BLAST_HALF_WIDTH = 96, BLAST_HALF_HEIGHT = 64;
constexpr int16_t BLAST_FRAMES = 2, BLAST_ANIMATION = 4;

// Rows start one bomb height down, so the ownerless colorID -1 gets row 0 and colorID 2 gets (2 +
// 1) * 38 = 114.
int16_t ColorRow(int16_t colorID)
{
    return static_cast<int16_t>((colorID + 1) * BOMB_HEIGHT);
}
}  // namespace

CO_Bomb::CO_Bomb(gfxSprite *sprite, int16_t x, int16_t y, float velX, float velY, int16_t animationSpeed,
                 int16_t ownerID, int16_t ownerTeamID, int16_t colorID, int16_t fuse)
    : MO_CarriedObject(sprite, x, y, BOMB_FRAMES, animationSpeed, BOMB_BOX, BOMB_BOX, BOMB_BOX_X, BOMB_BOX_Y, 0,
                       0, BOMB_HEIGHT, BOMB_WIDTH),
      ownerID(ownerID),
      ownerTeamID(ownerTeamID),
      colorRowY(ColorRow(colorID)),
      fuseTimer(fuse)
{
    movingObjectType = movingobject_bomb;
    state = LIVE;
    this->velX = velX;
    this->velY = velY;
}

void CO_Bomb::update()
{
    // The fuse burns before anything else, and Die sets dead, so the blast frame skips the move
    // and the animation.
    if (--fuseTimer <= 0)
        Die();
    if (dead)
        return;

    if (owner)
        MoveToOwner();
    else
        moveLoose();
    animate();  // the burning fuse
}

void CO_Bomb::draw()
{
    drawCarried(frameSourceX, colorRowY);
}

bool CO_Bomb::collide(CPlayer *player)
{
    // Returns false in every case, so touching a bomb never harms. A bomb that is not live, is
    // already held or is refused by AcceptItem is left alone.
    if (state != LIVE || owner || !player->AcceptItem(this))
        return false;
    owner = player;
    velX = velY = 0.0f;
    // A negative ownerID marks a boss bomb. Taking owner, team and colour row makes its blast
    // credited to the new carrier.
    if (ownerID < 0) {
        // A boss bomb belongs to whoever takes it.
        ownerID = player->globalID;
        ownerTeamID = player->teamID;
        colorRowY = ColorRow(player->colorID);
    }
    return false;
}

void CO_Bomb::Die()
{
    // The carrier's link is cleared and the shot count given back before the bomb is marked dead.
    // The blast gets the owner and team, so the explosion is credited to them.
    ReleaseFromOwner();
    ReleaseCountedShot();
    dead = true;
    objectsfront.add(new OMO_Explosion(&spr_explosion, static_cast<int16_t>(posX + frameWidth / 4 - BLAST_HALF_WIDTH),
                                       static_cast<int16_t>(posY + frameHeight / 4 - BLAST_HALF_HEIGHT),
                                       BLAST_FRAMES, BLAST_ANIMATION, ownerID, ownerTeamID));
    ifSoundOnPlay(sfx_fusekinsound);
}

void CO_Bomb::ReleaseCountedShot()
{
    // ownerID is range-checked before it indexes projectiles, and the count never drops below 0.
    // Clearing the flag makes a second call do nothing.
    if (countedForOwner && ownerID >= 0 && ownerID < NUM_PLAYER_SLOTS && projectiles[ownerID] > 0)
        projectiles[ownerID]--;
    countedForOwner = false;
}

CO_Bomb *PlacePlayerBomb(CPlayer &player)
{
    const int16_t fuse = static_cast<int16_t>(PLAYER_FUSE_MIN + GameRandom() % PLAYER_FUSE_SPREAD);
    CO_Bomb *bomb = new CO_Bomb(&spr_bomb, static_cast<int16_t>(player.posX + PLAYER_BOMB_X),
                                static_cast<int16_t>(player.posY + PLAYER_BOMB_Y), 0.0f, 0.0f,
                                PLAYER_BOMB_ANIMATION, player.globalID, player.teamID, player.colorID, fuse);
    // Added first, so a refused bomb is neither counted nor handed to the player.
    if (!objectsfront.add(bomb))
        return nullptr;  // the full container deleted it

    bomb->countedForOwner = true;
    projectiles[player.globalID]++;
    // A statue or a player who may not pick up still gets the bomb, but it lies loose at his feet.
    if (player.mayPickUp && player.statueTimer == 0) {
        player.carriedItem = bomb;
        player.mayPickUp = false;
        bomb->owner = &player;
        bomb->MoveToOwner();
    }
    return bomb;
}
