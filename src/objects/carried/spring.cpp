// CO_Spring and CO_Spike: the appearing ring, the landing and the
// compression, carrying like the other carried objects.

#include "objects/carried/spring.h"

#include <cmath>

#include "engine/gamerandom.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "map/map.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
// The sprite holds four frames side by side, so the constructor makes each frame a quarter of the
// sprite width and the full sprite height, or 0 with no sprite.
constexpr int16_t SPRING_FRAMES = 4;
constexpr int16_t SPRING_ANIMATION_SPEED = 4;
constexpr int16_t SPRING_BOX = 30;
constexpr int16_t SPRING_BOX_OFFSET = 1;
constexpr int16_t SPIKE_FRAME = 32;

// The ring of icons while it comes into view.
constexpr float RING_START_RADIUS = 100.0f;
// The ring starts at radius 100 and loses 2 per update, so after 46 updates it is at 8, below 10,
// and the spring becomes ready.
constexpr float RING_SHRINK = 2.0f;
constexpr float RING_TURN = 0.05f;
constexpr float RING_READY_RADIUS = 10.0f;
// The start angle is random, from 0 to 0.999 radians in steps of 0.001.
constexpr int RING_ANGLE_STEPS = 1000;
constexpr float RING_ANGLE_STEP = 0.001f;
constexpr int RING_ICONS = 8;
// Eight icons spaced pi/4 apart make a full circle around the spring.
constexpr double RING_ICON_ANGLE = 0.7853982;  // pi / 4
constexpr int16_t ICON_SIZE = 16;
constexpr int16_t SPRING_ICON_X = 160;
constexpr int16_t SPIKE_ICON_X = 176;

// A landing.
constexpr int16_t ON_TOP_OFFSET = 26;
// Whoever lands is thrown upward at 5 per update, with a 4-update window in superJumpTimer.
constexpr float SPRING_VEL_Y = -5.0f;
constexpr int16_t SPRING_JUMP_WINDOW = 4;
}  // namespace

CO_Spring::CO_Spring(gfxSprite *sprite)
    : MO_CarriedObject(sprite, 0, 0, SPRING_FRAMES, SPRING_ANIMATION_SPEED, SPRING_BOX, SPRING_BOX,
                       SPRING_BOX_OFFSET, SPRING_BOX_OFFSET, 0, 0,
                       static_cast<int16_t>(sprite ? sprite->getHeight() : 0),
                       static_cast<int16_t>((sprite ? sprite->getWidth() : 0) / SPRING_FRAMES)),
      spawnRadius(RING_START_RADIUS),
      spawnAngle((GameRandom() % RING_ANGLE_STEPS) * RING_ANGLE_STEP),
      spawnIconX(SPRING_ICON_X)
{
    movingObjectType = movingobject_spring;
    state = spring_appearing;
    // This runs after the base constructor has set the box size, which the placement reads.
    place();
}

void CO_Spring::place()
{
    // The spot is searched with the spring's 30 by 30 box, and the float position is then synced
    // to the chosen spot.
    g_map.findspawnpoint(spawnarea_object, &posX, &posY, SPRING_BOX, SPRING_BOX, false);
    exactX = posX;
    exactY = posY;
    Drop();
}

void CO_Spring::update()
{
    // While appearing, the spring neither moves nor animates, and collide ignores it.
    if (state == spring_appearing) {
        spawnRadius -= RING_SHRINK;
        spawnAngle += RING_TURN;
        if (spawnRadius < RING_READY_RADIUS)
            state = spring_ready;
        return;
    }

    if (owner)
        MoveToOwner();
    else
        moveLoose();

    // Only a bouncing spring animates: one frame every animationSpeed updates, then it is ready at
    // frame 0 again once frameSourceX reaches animationWidth.
    if (state == spring_bouncing && ++animationTimer == animationSpeed) {
        animationTimer = 0;
        frameSourceX += frameWidth;
        if (frameSourceX >= animationWidth) {
            state = spring_ready;
            frameSourceX = 0;
        }
    }
}

void CO_Spring::draw()
{
    if (state != spring_appearing) {
        // A carried spring is always drawn uncompressed.
        drawCarried(owner ? 0 : frameSourceX, 0);
        return;
    }
    for (int k = 0; k < RING_ICONS; k++) {
        const double angle = spawnAngle + k * RING_ICON_ANGLE;
        // Each icon is centred on a point of the ring around the box centre; half the 16-pixel
        // icon is taken off both coordinates.
        const int16_t x = static_cast<int16_t>(posX + boxWidth / 2 + static_cast<int>(spawnRadius * std::cos(angle)) -
                                               ICON_SIZE / 2);
        const int16_t y = static_cast<int16_t>(posY + boxHeight / 2 +
                                               static_cast<int>(spawnRadius * std::sin(angle)) - ICON_SIZE / 2);
        spr_awardsouls.draw(x, y, spawnIconX, 0, ICON_SIZE, ICON_SIZE);
    }
}

bool CO_Spring::collide(CPlayer *player)
{
    // A bouncing or carried spring ignores players, so one landing gives one bounce until the
    // animation ends.
    if (state != spring_ready || owner)
        return false;
    // Against the spring's own previous top.
    if (player->prevY + PLAYER_BOX_HEIGHT <= prevY && player->posY + PLAYER_BOX_HEIGHT >= posY)
        hittop(player);
    else
        hitother(player);
    // A spring contact never kills, so the result is false even after a pick-up.
    return false;
}

bool CO_Spring::hitother(CPlayer *player)
{
    if (player->AcceptItem(this))
        owner = player;
    return false;
}

void CO_Spring::hittop(CPlayer *player)
{
    state = spring_bouncing;
    // The first compressed frame shows at once; update moves through the rest.
    frameSourceX = static_cast<int16_t>(frameSourceX + frameWidth);  // compressed at once

    // The player is set 26 pixels above the spring's top and his float position is matched before
    // the top check runs.
    player->posY = static_cast<int16_t>(posY - ON_TOP_OFFSET);
    player->exactY = player->posY;
    player->collision_detection_checktop();
    player->inAir = false;
    player->dropThrough = false;
    player->velY = SPRING_VEL_Y;
    player->superJumpTimer = SPRING_JUMP_WINDOW;
    player->platform = nullptr;
    player->killsInRowInAir = 0;
    player->featherJumpCount = 0;
    ifSoundOnPlay(sfx_bump);
}

CO_Spike::CO_Spike(gfxSprite *sprite) : CO_Spring(sprite)
{
    spawnIconX = SPIKE_ICON_X;
    // A spike uses 32 by 32 frames in place of the sizes worked out from the sprite.
    frameWidth = SPIKE_FRAME;
    frameHeight = SPIKE_FRAME;
    movingObjectType = movingobject_spike;
}

void CO_Spike::hittop(CPlayer *player)
{
    // A landing on a spike never bounces the player; a shielded, invincible or non-ready player
    // lands with no effect.
    if (player->state == player_ready && !player->shield && !player->invincible)
        player->KillPlayerMapHazard();
}
