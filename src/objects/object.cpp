#include "objects/object.h"

#include <cstdio>

#include "engine/gfx_sprite.h"

int32_t g_iNextNetworkID = 0;

namespace {
constexpr int16_t TILE_SIZE = 32;
}

CObject::CObject(gfxSprite *sprite, int16_t x, int16_t y)
    : networkID(g_iNextNetworkID++),
      posX(x),
      posY(y),
      boxWidth(sprite ? static_cast<int16_t>(sprite->getWidth()) : 0),
      boxHeight(sprite ? static_cast<int16_t>(sprite->getHeight()) : 0),
      boxOffsetX(0),
      boxOffsetY(0),
      frameWidth(boxWidth),
      frameHeight(boxHeight),
      exactX(x),
      exactY(y),
      velX(0.0f),
      velY(0.0f),
      sprite(sprite),
      state(0),
      dead(false)
{
}

void CObject::draw()
{
    puts("CObject::draw() - NO!");
}

void CObject::update()
{
    puts("CObject::update() - NO!");
}

bool CObject::collide(CPlayer *)
{
    puts("CObject::collide() - NO!");
    return false;
}

void CObject::collide(IO_MovingObject *)
{
    puts("CObject::collide() - NO!");
}

ObjectType CObject::getObjectType()
{
    puts("CObject::getObjectType() - NO!");
    return object_none;
}

IO_Block::IO_Block(gfxSprite *sprite, int16_t x, int16_t y)
    : CObject(sprite, x, y),
      bumpedBy(nullptr),
      homeExactX(exactX),
      homeExactY(exactY),
      homeX(x),
      homeY(y),
      tileColumn(x / TILE_SIZE),
      tileRow(y / TILE_SIZE)
{
}

void IO_Block::draw()
{
    if (sprite)
        sprite->draw(posX, posY);
}

void IO_Block::update()
{
}

ObjectType IO_Block::getObjectType()
{
    return object_block;
}

BlockType IO_Block::getBlockType()
{
    puts("CObject::getBlockType() - NO!");
    return block_none;
}

bool IO_Block::isTransparent()
{
    return false;
}

void IO_Block::triggerBehavior()
{
}
