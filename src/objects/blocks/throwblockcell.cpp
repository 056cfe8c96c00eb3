// B_ThrowBlock: the map's throw block, lifted by a player with Turbo.

#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/blocks/liftswitchblocks.h"
#include "objects/blocks/mapblocks.h"
#include "objects/carried/throwblock.h"
#include "objects/objectcontainer.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t SHEET_ROWS = 2;  // blue, red
constexpr int16_t RED_ROW_Y = 32;
}  // namespace

B_ThrowBlock::B_ThrowBlock(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, int16_t animationSpeed)
    : IO_AnimatedBlock(sprite, x, y, frameCount, animationSpeed, SHEET_ROWS)
{
    boxWidth = frameWidth;
    boxHeight = frameHeight;
}

BlockType B_ThrowBlock::getBlockType()
{
    return block_throw;
}

void B_ThrowBlock::SetType(bool isRed)
{
    red = isRed;
}

void B_ThrowBlock::update()
{
    stepAnimation();
}

void B_ThrowBlock::draw()
{
    sprite->draw(posX, posY, frameSourceX, red ? RED_ROW_Y : 0, frameWidth, frameHeight);
}

bool B_ThrowBlock::hittop(CPlayer *player, bool useBehavior)
{
    if (!useBehavior)
        return false;
    // From the top only on a new press; he then falls through the cell.
    if (player->turboPressed && player->mayPickUp && GiveBlockToPlayer(player))
        return true;
    IO_Block::hittop(player, true);
    player->prevY = player->exactY;
    return false;
}

bool B_ThrowBlock::hitleft(CPlayer *player, bool useBehavior)
{
    if (!useBehavior)
        return true;
    if (player->mayPickUp && GiveBlockToPlayer(player))
        return true;
    IO_Block::hitleft(player, true);
    return false;
}

bool B_ThrowBlock::hitright(CPlayer *player, bool useBehavior)
{
    if (!useBehavior)
        return true;
    if (player->mayPickUp && GiveBlockToPlayer(player))
        return true;
    IO_Block::hitright(player, true);
    return false;
}

void B_ThrowBlock::triggerBehavior()
{
    RemoveBlockFromMap(this);
    AddThrowBlockPieces(posX, posY, red);
    ifSoundOnPlay(sfx_breakblock);
}

bool B_ThrowBlock::GiveBlockToPlayer(CPlayer *player)
{
    // Stored first: a full container must not leave the player holding an
    // object nobody owns, so the block then stays in the map.
    CO_ThrowBlock *block = new CO_ThrowBlock(&spr_blueblock, posX, posY, red);
    if (!objectsplayer.add(block))
        return false;

    RemoveBlockFromMap(this);
    if (!player->AcceptItem(block)) {
        block->dead = true;  // refused: the block is gone
        return true;
    }
    block->kickerID = player->globalID;
    block->owner = player;
    return true;
}
