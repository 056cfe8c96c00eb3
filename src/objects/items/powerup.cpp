// MO_Powerup: the rise out of the block, the moving-object physics after it,
// the animation and the clipped drawing while rising.

#include "objects/items/powerups.h"

#include "engine/gfx_sprite.h"

namespace {
// Rising at 2 pixels a frame, an item leaves a block of boxHeight 32 in 16 frames.
constexpr float RISE_SPEED = 2.0f;
constexpr float FALL_START_SPEED = 1.0f;
constexpr float SETTLING_LANDING_SPEED = 0.4f;
}  // namespace

MO_Powerup::MO_Powerup(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                       int16_t animationSpeed, int16_t boxWidth, int16_t boxHeight,
                       int16_t boxOffsetX, int16_t boxOffsetY)
    : IO_MovingObject(sprite, x, y, frameCount, animationSpeed, boxWidth, boxHeight, boxOffsetX,
                      boxOffsetY, 0, 0, -1, -1),
      sproutTopY(0.0f)
{
    state = 0;
    movingObjectType = movingobject_powerup;
    landingVelY = SETTLING_LANDING_SPEED;
    // Uses the member boxHeight, which the base constructor may have derived from the frame,
    // rather than the parameter.
    sproutTopY = exactY - this->boxHeight;
}

void MO_Powerup::update()
{
    if (state == 0) {
        exactY -= RISE_SPEED;
        posY = ObjectPixelY(exactY);
        // On leaving the block, a small downward speed hands the item to collision_detection_map.
        if (exactY <= sproutTopY) {
            state = 1;
            velY = FALL_START_SPEED;
        }
    } else {
        prevX = exactX;
        prevY = exactY;
        collision_detection_map();
    }
    animate();
}

void MO_Powerup::animate()
{
    StepAnimation(animationTimer, animationSpeed, frameSourceX, frameWidth, animationWidth, 0);
}

void MO_Powerup::drawRising(int16_t sourceX)
{
    // Draws only the rows above the block top. For example, frameHeight 32, boxHeight 32 and 10
    // pixels risen give 10 rows; nothing is drawn while the result is 0 or less.
    const int16_t risenHeight = static_cast<int16_t>(frameHeight - exactY + sproutTopY);
    if (risenHeight > 0)
        sprite->draw(posX - boxOffsetX, posY - boxOffsetY, sourceX, 0, frameWidth, risenHeight);
}

void MO_Powerup::draw()
{
    if (state == 0)
        drawRising(frameSourceX);
    else
        sprite->draw(posX - boxOffsetX, posY - boxOffsetY, frameSourceX, 0, frameWidth, frameHeight);
}

// Items without an override vanish on touch with no effect.
bool MO_Powerup::collide(CPlayer *)
{
    dead = true;
    return false;
}
