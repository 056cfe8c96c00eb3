// OMO_DrakhornFire: the boss fire that flies across the screen.

#include "engine/gfx.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "objects/enemies/enemyrules.h"
#include "objects/enemies/hazards.h"

namespace {
constexpr int16_t FRAMES = 3;
constexpr int16_t FRAME_HEIGHT = 32;
constexpr int16_t ANIMATION_SPEED = 6;
constexpr int16_t MOVING_RIGHT_ROW = 32;
} // namespace

OMO_DrakhornFire::OMO_DrakhornFire(gfxSprite *sprite, int16_t x, int16_t y, float velX, float velY,
                                   int16_t ownerID, int16_t teamID, int16_t colorID)
    : IO_OverMapObject(sprite, x, y, FRAMES, ANIMATION_SPEED),
      ownerID(ownerID),
      ownerTeamID(teamID),
      colorRowY(HazardColourRow(colorID))
{
    frameHeight = boxHeight = FRAME_HEIGHT;
    this->velX = velX;
    this->velY = velY;
    state = 0;
    objectType = object_drakhornfire;
}

void OMO_DrakhornFire::update()
{
    IO_OverMapObject::update();
    // The fire ends only once it is wholly past the side it flies toward: left of -frameWidth when
    // moving left, right of ARENA_WIDTH when moving right. A fire with velX of exactly 0 matches
    // neither test and is not ended here.
    if ((velX < 0.0f && posX < -frameWidth) || (velX > 0.0f && posX > ARENA_WIDTH)) {
        dead = true;
        // The shot it stood for is free again; only a player in the match
        // has a shot counter.
        if (ownerID >= 0 && ownerID < NUM_PLAYER_SLOTS && projectiles[ownerID] > 0)
            projectiles[ownerID]--;
    }
}

void OMO_DrakhornFire::draw()
{
    // The source row is the colour row plus 32 when flying right. For example, colour 1 moving
    // right gives 1*64+64+32 = 160.
    if (sprite)
        sprite->draw(posX, posY, frameSourceX, int16_t(colorRowY + (velX > 0.0f ? MOVING_RIGHT_ROW : 0)), frameWidth,
                     frameHeight);
}

bool OMO_DrakhornFire::collide(CPlayer *player)
{
    // Fire kills are credited to the sending player as fireball kills, with the same sparing rules
    // as other owned hazards.
    return OwnedHazardKill(*player, ownerID, ownerTeamID, kill_fireball);
}
