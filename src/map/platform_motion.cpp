// A moving platform's travel along its path, and the map's loops that move
// all of its platforms.

#include <cstdio>

#include "map/map.h"
#include "map/movingplatform.h"

namespace {

bool IsMoving(float v)
{
    return v < -PLATFORM_VELOCITY_DEADZONE || v > PLATFORM_VELOCITY_DEADZONE;
}

// An axis that moves has arrived once it stands at or past its target in
// the direction of travel.
bool HasArrived(float position, float velocity, float target)
{
    return velocity < 0.0f ? position <= target : position >= target;
}

} // namespace

void MovingPlatform::update()
{
    prevX = exactX;
    prevY = exactY;
    lastVelX = velX;
    lastVelY = velY;
    exactX += velX;
    exactY += velY;

    const bool movingX = IsMoving(velX);
    const bool movingY = IsMoving(velY);
    if (!movingX && !movingY) {
        printf("Platform is not moving.  This is probably a problem!\n");
    } else {
        bool arrived = (!movingX || HasArrived(exactX, velX, targetX)) &&
                       (!movingY || HasArrived(exactY, velY, targetY));
        if (arrived) {
            exactX = targetX;
            exactY = targetY;
            FlipDirection();
        }
    }

    posX = int16_t(exactX);
    posY = int16_t(exactY);
}

void CMap::updatePlatforms()
{
    for (int16_t i = 0; i < platformCount; i++)
        platforms[i]->update();
}

void CMap::resetPlatforms()
{
    for (int16_t i = 0; i < platformCount; i++)
        platforms[i]->ResetPath();
}
