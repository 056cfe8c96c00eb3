// PU_FeatherPowerup: rises out of its block, climbs 128 pixels above it and
// swings down in arcs like a falling leaf until it sinks out at 480.

#include <cmath>

#include "engine/gfx_sprite.h"
#include "objects/items/powerups.h"
#include "player/player_effects.h"
#include "player/player.h"

namespace {
constexpr float CLIMB_SPEED = 4.0f;
constexpr float CLIMB_HEIGHT = 128.0f;
constexpr float SWING_RADIUS = 64.0f;
constexpr float SWING_STEP = 0.035f;
constexpr float SWING_SINK = 1.0f;
// Angle pi/2 puts the feather straight below the swing centre: cos 0, sin 1.
constexpr float SWING_START = 1.5707963f;  // straight below the centre
constexpr float SWING_MIN = 0.785398f;     // a quarter turn either side
constexpr float SWING_MAX = 2.356194f;
constexpr float SINK_OUT_Y = 480.0f;
constexpr int16_t SWING_LEFT_FRAME_X = 32;
constexpr float UNUSED_LANDING_SPEED = 0.4f;
}  // namespace

PU_FeatherPowerup::PU_FeatherPowerup(PU_ITEM_ARGS)
    : IO_MovingObject(sprite, x, y, frameCount, animationSpeed, boxWidth, boxHeight, boxOffsetX,
                      boxOffsetY, 0, 0, -1, -1),
      swingRight(true),
      swingAngle(SWING_START),
      sproutTopY(0.0f),
      swingCenterX(0.0f),
      swingCenterY(0.0f)
{
    // Two frames side by side: drifting right, drifting left.
    frameWidth = static_cast<int16_t>((sprite ? sprite->getWidth() : 0) / 2);
    state = 0;
    movingObjectType = movingobject_powerup;
    landingVelY = UNUSED_LANDING_SPEED;
    // this-> reads the box height the base constructor stored, not the parameter, so a box derived
    // from the frame counts.
    sproutTopY = exactY - this->boxHeight;
}

// States advance 0, 1, 2 with no way back. None of them runs the map collision, so the feather
// passes through tiles.
void PU_FeatherPowerup::update()
{
    if (state == 0) {
        exactY -= CLIMB_SPEED;
        posY = ObjectPixelY(exactY);
        if (exactY <= sproutTopY)
            state = 1;
    } else if (state == 1) {
        prevX = exactX;
        prevY = exactY;
        exactY -= CLIMB_SPEED;
        posY = ObjectPixelY(exactY);
        // At 4 pixels a frame, the 128-pixel climb of state 1 lasts 32 frames.
        if (exactY <= sproutTopY - CLIMB_HEIGHT) {
            state = 2;
            // The centre sits 64 above the current point, so at angle pi/2 the first swing
            // position equals where the climb ended, with no jump.
            swingCenterX = exactX;
            swingCenterY = exactY - SWING_RADIUS;
        }
    } else {
        // A falling angle raises the cosine and moves the feather right. The angle is clamped to
        // pi/4 to 3pi/4, about 23 steps of 0.035 each way from the middle.
        if (swingRight) {
            swingAngle -= SWING_STEP;
            if (swingAngle <= SWING_MIN) {
                swingAngle = SWING_MIN;
                swingRight = false;
            }
        } else {
            swingAngle += SWING_STEP;
            if (swingAngle >= SWING_MAX) {
                swingAngle = SWING_MAX;
                swingRight = true;
            }
        }
        // The centre sinks 1 pixel a frame, so each arc lands lower until exactY reaches 480.
        swingCenterY += SWING_SINK;
        exactX = static_cast<float>(swingCenterX + std::cos(static_cast<double>(swingAngle)) * SWING_RADIUS);
        exactY = static_cast<float>(swingCenterY + std::sin(static_cast<double>(swingAngle)) * SWING_RADIUS);
        posX = static_cast<int16_t>(exactX);
        posY = ObjectPixelY(exactY);
        if (exactY >= SINK_OUT_Y)
            dead = true;
    }
}

void PU_FeatherPowerup::draw()
{
    if (state == 0) {
        // Shows only the rows above the block top. For example, frameHeight 32, boxHeight 32 and
        // 12 pixels climbed leave 12 rows visible.
        const int16_t risenHeight = static_cast<int16_t>(frameHeight - exactY + sproutTopY);
        if (risenHeight > 0)
            sprite->draw(posX - boxOffsetX, posY - boxOffsetY, 0, 0, frameWidth, risenHeight);
        return;
    }
    // State 1 and the rightward drift use the frame at 0; only the leftward swing uses the frame
    // at 32.
    const int16_t sourceX = (state == 2 && !swingRight) ? SWING_LEFT_FRAME_X : 0;
    sprite->draw(posX - boxOffsetX, posY - boxOffsetY, sourceX, 0, frameWidth, frameHeight);
}

// There is no state check, so the feather can be taken while still rising out of its block.
bool PU_FeatherPowerup::collide(CPlayer *player)
{
    player->SetPowerup(weapon_feather);
    AddPlayerPuff(player->posX - PLAYER_FRAME_OFFSET_X, player->posY - PLAYER_FRAME_OFFSET_Y);
    dead = true;
    return false;
}
