/*
 * Gives the game objects their base behaviour. CObject numbers every object from a global serial
 * and sizes its box and frame from the sprite; its virtual methods only print a complaint, so
 * subclasses must override them. IO_Block remembers its home position and map cell for bumps.
 * IO_MovingObject works out its frame, box and animation offsets from arguments where a negative
 * value means "use the default", and each update records the start position, collides with the map
 * and animates. IO_OverMapObject moves by its velocity alone. StepAnimation and ObjectPixelY are
 * shared by all of them.
 */
#include "objects/object.h"

#include <cstdio>

#include "engine/gfx_sprite.h"

int32_t g_iNextNetworkID = 0;

namespace {
// Cell size used to work out a block's column and row from its pixel position.
constexpr int16_t TILE_SIZE = 32;
// Arena width across which moving objects wrap around sideways.
constexpr float ARENA_WRAP_WIDTH = 640.0f;
}

// networkID takes the counter's value before the increment, so the first object gets 0.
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

// The home values are where a bump returns the block to. A block at x=96 sits in column 3.
IO_Block::IO_Block(gfxSprite *sprite, int16_t x, int16_t y)
    : CObject(sprite, x, y),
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

// ---- IO_MovingObject ----

namespace {
int16_t SurfaceWidth(const gfxSprite *sprite)
{
    return sprite ? static_cast<int16_t>(sprite->getWidth()) : 0;
}

int16_t SurfaceHeight(const gfxSprite *sprite)
{
    return sprite ? static_cast<int16_t>(sprite->getHeight()) : 0;
}

} // namespace

// The frame moves on exactly when the timer reaches speed. With speed 8, step 16 and width 32, the
// eighth call goes 0 to 16 and the sixteenth goes 32, which wraps to restartX.
void StepAnimation(int16_t &timer, int16_t speed, int16_t &sourceX, int16_t step, int16_t width,
                   int16_t restartX)
{
    if (++timer != speed)
        return;
    timer = 0;
    sourceX += step;
    if (sourceX >= width)
        sourceX = restartX;
}

int16_t ObjectPixelY(float exactY)
{
    // The cast truncates toward zero, so a negative y is pushed down by 1 first: -0.5 gives -1
    // rather than 0, while 3.7 gives 3.
    return static_cast<int16_t>(exactY < 0.0f ? exactY - 1.0f : exactY);
}

IO_MovingObject::IO_MovingObject(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                                 int16_t animationSpeed, int16_t collisionWidth,
                                 int16_t collisionHeight, int16_t collisionOffsetX,
                                 int16_t collisionOffsetY, int16_t animationOffsetX,
                                 int16_t animationOffsetY, int16_t frameHeight, int16_t frameWidth)
    : CObject(sprite, x, y), frameCount(frameCount), animationSpeed(animationSpeed)
{
    const int16_t surfaceWidth = SurfaceWidth(sprite);
    const int16_t surfaceHeight = SurfaceHeight(sprite);

    // A sprite 128 pixels wide with frameCount 4 and frameWidth -1 gives 32-pixel frames; a
    // frameCount of 0 takes the whole width.
    if (frameWidth >= 0)
        this->frameWidth = frameWidth;
    else
        this->frameWidth = frameCount > 0 ? static_cast<int16_t>(surfaceWidth / frameCount) : surfaceWidth;
    this->frameHeight = frameHeight >= 0 ? frameHeight : surfaceHeight;

    prevX = exactX;
    prevY = exactY - this->frameHeight;
    // The strip ends at the sprite's full width; StepAnimation wraps there.
    animationWidth = surfaceWidth;

    if (collisionWidth < 0) {
        boxWidth = this->frameWidth;
        boxHeight = this->frameHeight;
        boxOffsetX = boxOffsetY = 0;
    } else {
        boxWidth = collisionWidth;
        boxHeight = collisionHeight;
        boxOffsetX = collisionOffsetX;
        boxOffsetY = collisionOffsetY;
    }

    if (animationOffsetX < 0) {
        this->animationOffsetX = this->animationOffsetY = 0;
    } else {
        this->animationOffsetX = animationOffsetX;
        this->animationOffsetY = animationOffsetY;
    }
    frameSourceX = this->animationOffsetX;
}

void IO_MovingObject::draw()
{
    if (sprite)
        sprite->draw(static_cast<int16_t>(posX - boxOffsetX), static_cast<int16_t>(posY - boxOffsetY),
                     frameSourceX, animationOffsetY, frameWidth, frameHeight, -1, -1);
}

void IO_MovingObject::update()
{
    // The position before moving is kept for the map collision to compare against.
    prevX = exactX;
    prevY = exactY;
    collision_detection_map();
    StepAnimation(animationTimer, animationSpeed, frameSourceX, frameWidth, animationWidth,
                  animationOffsetX);
}

bool IO_MovingObject::collide(CPlayer *)
{
    // The container deletes the object on its next cleandeadobjects pass.
    dead = true;
    return false;
}

void IO_MovingObject::collide(IO_MovingObject *)
{
}

ObjectType IO_MovingObject::getObjectType()
{
    return objectType;
}

void IO_MovingObject::SideBounce()
{
}

float IO_MovingObject::BottomBounce()
{
    return landingVelY;
}

void IO_MovingObject::ReleaseCountedShot()
{
}

// exactX and prevX move together, so the distance moved this frame stays the same. For example,
// exactX -3 becomes 637.
void IO_MovingObject::flipsidesifneeded()
{
    if (posX < 0 || exactX < 0.0f) {
        exactX += ARENA_WRAP_WIDTH;
        prevX += ARENA_WRAP_WIDTH;
    } else if (posX >= ARENA_WRAP_WIDTH || exactX >= ARENA_WRAP_WIDTH) {
        exactX -= ARENA_WRAP_WIDTH;
        prevX -= ARENA_WRAP_WIDTH;
    }
    posX = static_cast<int16_t>(exactX);
}

// ---- IO_OverMapObject ----

IO_OverMapObject::IO_OverMapObject(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                                   int16_t animationSpeed)
    : CObject(sprite, x, y), frameCount(frameCount), animationSpeed(animationSpeed)
{
    // The box is exactly one frame; these objects never collide with the map.
    frameWidth = boxWidth =
        frameCount > 0 ? static_cast<int16_t>(SurfaceWidth(sprite) / frameCount) : SurfaceWidth(sprite);
    frameHeight = boxHeight = SurfaceHeight(sprite);
    animationWidth = SurfaceWidth(sprite);
}

void IO_OverMapObject::draw()
{
    if (sprite)
        sprite->draw(posX, posY, frameSourceX, 0, frameWidth, frameHeight, -1, -1);
}

void IO_OverMapObject::update()
{
    exactX += velX;
    posX = static_cast<int16_t>(exactX);
    exactY += velY;
    posY = ObjectPixelY(exactY);
    // Over-map strips always restart at x 0.
    StepAnimation(animationTimer, animationSpeed, frameSourceX, frameWidth, animationWidth, 0);
}

bool IO_OverMapObject::collide(CPlayer *)
{
    return false;
}

void IO_OverMapObject::collide(IO_MovingObject *)
{
}

ObjectType IO_OverMapObject::getObjectType()
{
    return objectType;
}
