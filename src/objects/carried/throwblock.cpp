// CO_ThrowBlock: carried and thrown blocks, their kills and shattering.

#include "objects/carried/throwblock.h"

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "match/matchservices.h"
#include "objects/carried/shell.h"
#include "objects/objecteffects.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
// The sprite has four frames across and two colour rows, blue on top and red starting at y 32.
constexpr int16_t BLOCK_FRAMES = 4;
constexpr int16_t BLOCK_ANIMATION_SPEED = 2;
constexpr int16_t BLOCK_ROWS = 2;  // blue, red
constexpr int16_t BLOCK_BOX = 30;
constexpr int16_t BLOCK_BOX_OFFSET = 1;
constexpr int16_t RED_ROW_Y = 32;

constexpr float THROW_SPEED = 6.5f;
constexpr float SUPER_THROW_SPEED = 12.0f;

// Pieces are 16 by 16; red pieces are cut from y 16 of the broken-block sprite.
constexpr int16_t PIECE_SIZE = 16;
constexpr int16_t PIECE_FRAMES = 6;
constexpr int16_t PIECE_DELAY = 2;
constexpr int16_t RED_PIECE_ROW_Y = 16;

}  // namespace

void AddThrowBlockPieces(int16_t x, int16_t y, bool red)
{
    // Four pieces tile the 32-pixel block as two by two; the top ones fly up at 7 and the bottom
    // ones at 4, and the left ones drift left.
    struct Piece {
        int16_t dx, dy;
        float velX, velY;
    };
    static const Piece PIECES[] = {
        {0, 0, -1.5f, -7.0f},
        {PIECE_SIZE, 0, 1.5f, -7.0f},
        {0, PIECE_SIZE, -1.5f, -4.0f},
        {PIECE_SIZE, PIECE_SIZE, 1.5f, -4.0f},
    };
    for (const Piece &p : PIECES)
        eyecandyfront.add(new EC_FallingObject(&spr_brokenblueblock, static_cast<int16_t>(x + p.dx),
                                               static_cast<int16_t>(y + p.dy), p.velX, p.velY, PIECE_FRAMES,
                                               PIECE_DELAY, 0, red ? RED_PIECE_ROW_Y : 0, PIECE_SIZE,
                                               PIECE_SIZE));
}

CO_ThrowBlock::CO_ThrowBlock(gfxSprite *sprite, int16_t x, int16_t y, bool red)
    : MO_CarriedObject(sprite, x, y, BLOCK_FRAMES, BLOCK_ANIMATION_SPEED, BLOCK_BOX, BLOCK_BOX, BLOCK_BOX_OFFSET,
                       BLOCK_BOX_OFFSET, 0, 0,
                       static_cast<int16_t>((sprite ? sprite->getHeight() : 0) / BLOCK_ROWS),
                       static_cast<int16_t>((sprite ? sprite->getWidth() : 0) / BLOCK_FRAMES)),
      red(red)
{
    movingObjectType = movingobject_throwblock;
    // A block is created in the player's hands.
    state = throwblock_held;
}

void CO_ThrowBlock::update()
{
    // A lifetime of 0 means no limit; Kick sets the counter back to 0. With a lifetime of 300, a
    // block held for 200 updates and then thrown still flies for 300 more.
    if (game_values.throwBlockLifetime > 0 && ++lifetimeFrames >= game_values.throwBlockLifetime) {
        // Its time is up, in the hands or in flight.
        AddPuff(posX, posY, PICKUP_PUFF_DELAY);
        dead = true;
        ReleaseFromOwner();
        return;
    }

    if (state == throwblock_held) {
        MoveToOwner();
        // While carried, the block counts as airborne and skips map collision.
        inAir = true;
    } else {
        if (bounceEffectTimer > 0)
            bounceEffectTimer--;
        // The previous position is saved before the map step, so PlayerCameFromAbove compares
        // against this update's start.
        prevX = exactX;
        prevY = exactY;
        collision_detection_map();
    }
    animate();
}

void CO_ThrowBlock::draw()
{
    drawCarried(frameSourceX, red ? RED_ROW_Y : 0);
}

bool CO_ThrowBlock::MovesToward(const CPlayer &player) const
{
    // Player x is taken across the wrap. For a block at 100 moving right, a player at 150 gives
    // true and a player at 50 gives false.
    const int p = WrappedPlayerX(player);
    return (posX < p && velX > 0.0f) || (posX >= p && velX < 0.0f);
}

bool CO_ThrowBlock::collide(CPlayer *player)
{
    if (PlayerCameFromAbove(*player, posY)) {
        // An invincible stomper always shatters the block, even a red one.
        if (player->invincible) {
            Die();
            return false;
        }
        if (state == throwblock_thrown)
            return KillPlayer(player);
        if (owner && player != owner) {
            // Knocked out of the carrier's hands, thrown for him.
            owner->carriedItem = nullptr;
            Kick(false);
            setPlayerOnTop(player);
        }
        return false;
    }

    // Team-mates are not spared.
    if (state == throwblock_thrown && MovesToward(*player))
        return KillPlayer(player);
    // A block swung in another player's hands kills for its carrier.
    if (state == throwblock_held && owner && player != owner) {
        kickerID = owner->globalID;
        return KillPlayer(player);
    }
    return false;
}

bool CO_ThrowBlock::KillPlayer(CPlayer *victim)
{
    // An invincible victim shatters the block and is spared; a shield spares the victim and leaves
    // the block whole.
    if (victim->invincible) {
        Die();
        return false;
    }
    if (victim->shield)
        return false;
    // A blue block breaks on its kill; a red one flies on.
    if (!red)
        Die();

    KillForKicker(*victim, kickerID, kill_throwblock);
    return true;
}

void CO_ThrowBlock::Die()
{
    AddThrowBlockPieces(posX, posY, red);
    dead = true;
    ifSoundOnPlay(sfx_breakblock);
    ReleaseFromOwner();
}

void CO_ThrowBlock::SideBounce()
{
    if (!red) {
        Die();
        return;
    }
    // A red block only shows the effect, and only when the countdown from the last bounce has
    // reached 0.
    if (state == throwblock_thrown && bounceEffectTimer == 0)
        showWallBounce(bounceEffectTimer);
}

void CO_ThrowBlock::collide(IO_MovingObject *other)
{
    // An object that broke earlier in the frame neither breaks the block nor breaks again.
    if (other->dead)
        return;
    removeifprojectile(other, false, false);
    // Against a shell or another throw block, both break whatever their colour.
    if (other->movingObjectType == movingobject_shell) {
        Die();
        static_cast<CO_Shell *>(other)->Die();
    } else if (other->movingObjectType == movingobject_throwblock) {
        Die();
        static_cast<CO_ThrowBlock *>(other)->Die();
    }
}

void CO_ThrowBlock::Drop()
{
    // A throw block cannot be put down: it is thrown.
    Kick(false);
}

void CO_ThrowBlock::Kick(bool superKick)
{
    float speed = THROW_SPEED;
    if (superKick) {
        speed = SUPER_THROW_SPEED;
        superKicked = true;
        ifSoundOnPlay(sfx_cannon);
    }
    lifetimeFrames = 0;
    // The block flies straight along the facing side at 6.5, or 12 for a super kick; velY is 0.
    velX = speed * ownerFacingSign();
    if (owner)
        kickerID = owner->globalID;
    state = throwblock_thrown;
    velY = 0.0f;
    // The carrier clears his own link.
    owner = nullptr;
    ifSoundOnPlay(sfx_kicksound);
    collision_detection_checksides();
}
