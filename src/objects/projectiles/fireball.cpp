// The fireball hops along the ground under the map physics; the big
// fireball of the secret move flies straight through everything.

#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"

namespace {
constexpr int16_t FIREBALL_ROWS = 8;
// 36 rows per colour, right row first and left row 18 below: colour 3 uses y 108 moving right and
// 126 moving left.
constexpr int16_t FIREBALL_COLOR_ROW = 36;
constexpr int16_t FIREBALL_LEFT_ROW = 18;
constexpr float FIREBALL_SPEED = 5.0f;
constexpr float FIREBALL_HOP = -5.0f;

constexpr int16_t SUPER_ROWS = 10;
constexpr int16_t SUPER_COLOR_ROW = 64;
constexpr int16_t SUPER_RIGHT_ROW = 32;
constexpr int16_t SUPER_LIFE_MIN = 60;
constexpr int16_t SUPER_LIFE_SPREAD = 30;
}  // namespace

MO_Fireball::MO_Fireball(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                         bool moveRight, int16_t animationSpeed, int16_t ownerID,
                         int16_t ownerTeamID, int16_t colorID)
    : MO_Projectile(sprite, x, y, frameCount, animationSpeed, FIREBALL_ROWS, ownerID, ownerTeamID),
      lifetime(game_values.fireballLifetime)
{
    movingObjectType = movingobject_fireball;
    velX = moveRight ? FIREBALL_SPEED : -FIREBALL_SPEED;
    velY = 0.0f;
    // Stored as landingVelY for the map collision, which makes the fireball hop.
    landingVelY = FIREBALL_HOP;
    colorRowY = colorID * FIREBALL_COLOR_ROW;
}

void MO_Fireball::update()
{
    // The previous position is saved before collision_detection_map moves the fireball.
    prevX = exactX;
    prevY = exactY;
    collision_detection_map();
    animateForward();

    // A fireball whose lifetime runs out ends with the hit sound, unforced: with a lifetime of 3
    // it ends on its third update.
    if (--lifetime <= 0)
        removeifprojectile(this, true, true);
}

void MO_Fireball::draw()
{
    // velX of 0 counts as moving left.
    const int16_t row = colorRowY + (velX <= 0.0f ? FIREBALL_LEFT_ROW : 0);
    sprite->draw(posX - boxOffsetX, posY - boxOffsetY, frameSourceX, row, frameWidth, frameHeight);
}

bool MO_Fireball::collide(CPlayer *player)
{
    return hitPlayer(player, kill_fireball);
}

MO_SuperFireball::MO_SuperFireball(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                                   float velX, float velY, int16_t animationSpeed,
                                   int16_t ownerID, int16_t ownerTeamID, int16_t colorID)
    : MO_Projectile(sprite, x, y, frameCount, animationSpeed, SUPER_ROWS, ownerID, ownerTeamID),
      directionRowOffset(velX < 0.0f ? 0 : SUPER_RIGHT_ROW),
      lifetime(static_cast<int16_t>(SUPER_LIFE_MIN + GameRandom() % SUPER_LIFE_SPREAD))
{
    movingObjectType = movingobject_superfireball;
    this->velX = velX;
    this->velY = velY;
    // A shot without owner (colour -1) uses the first row pair.
    colorRowY = (colorID + 1) * SUPER_COLOR_ROW;
}

void MO_SuperFireball::update()
{
    animateForward();
    // moveFree wraps the sides, so only leaving through the top or the bottom ends the shot early.
    moveFree();

    // The lifetime runs down only while the shot is inside the bounds.
    if (posY > ARENA_HEIGHT || posY < -frameHeight || --lifetime <= 0)
        removeifprojectile(this, false, true);
}

void MO_SuperFireball::draw()
{
    sprite->draw(posX - boxOffsetX, posY - boxOffsetY, frameSourceX,
                 colorRowY + directionRowOffset, frameWidth, frameHeight);
}

bool MO_SuperFireball::collide(CPlayer *player)
{
    // The big fireball kills with the hammer's kill style.
    return hitPlayer(player, kill_hammer);
}
