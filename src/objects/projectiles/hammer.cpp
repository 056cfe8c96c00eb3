// Hammers arc under gravity through everything (the triple throw's fly
// straight); the sledge hammer splits into three hammers or explodes.

#include <cmath>

#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "match/matchservices.h"
#include "objects/objectcontainer.h"
#include "objects/objecteffects.h"
#include "player/player_effects.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"

namespace {
constexpr int16_t HAMMER_ROWS = 4;
constexpr int16_t HAMMER_COLOR_ROW = 28;
constexpr int16_t SLEDGE_ROWS = 5;
constexpr int16_t SLEDGE_COLOR_ROW = 32;
// Added to velY each update after the move.
constexpr float GRAVITY = 0.4f;

// The split into three straight-flying hammers.
constexpr int16_t SPLIT_PIECES = 3;
// Pieces start centred on the sledge hammer, offset by half a hammer frame.
constexpr int16_t SPLIT_HALF_HAMMER = 14;
// 628 steps of 0.01 radians span 0 to 6.27, so a piece may fly in any direction.
constexpr int16_t SPLIT_ANGLE_STEPS = 628;
constexpr float SPLIT_ANGLE_STEP = 0.01f;
// Piece speeds are 3.0, 3.5, 4.0, 4.5 or 5.0.
constexpr int16_t SPLIT_SPEED_STEPS = 5;
constexpr float SPLIT_SPEED_STEP = 0.5f;
constexpr float SPLIT_SPEED_MIN = 3.0f;
constexpr int16_t HAMMER_FRAMES = 6;
constexpr int16_t HAMMER_ANIMATION = 5;

// The super form's blast, centred on the sledge hammer.
constexpr int16_t EXPLOSION_HALF_WIDTH = 96;
constexpr int16_t EXPLOSION_HALF_HEIGHT = 64;
constexpr int16_t EXPLOSION_FRAMES = 2;
constexpr int16_t EXPLOSION_ANIMATION = 4;

// A shot moving left starts on the strip's last frame, because animateSpin steps it backward from
// there.
void StartSpinning(MO_Projectile &shot)
{
    if (shot.velX <= 0.0f)
        shot.frameSourceX = shot.animationWidth - shot.frameWidth;
}
}  // namespace

MO_Hammer::MO_Hammer(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount, float velX,
                     float velY, int16_t animationSpeed, int16_t ownerID, int16_t ownerTeamID,
                     int16_t colorID, bool superHammer)
    : MO_Projectile(sprite, x, y, frameCount, animationSpeed, HAMMER_ROWS, ownerID, ownerTeamID),
      lifetime(game_values.hammerLifetime),
      superHammer(superHammer)
{
    movingObjectType = movingobject_hammer;
    this->velX = velX;
    this->velY = velY;
    colorRowY = colorID * HAMMER_COLOR_ROW;
    StartSpinning(*this);
}

void MO_Hammer::update()
{
    animateSpin();
    moveFree();
    // Only normal hammers fall; the split pieces keep their launch velocity.
    if (!superHammer)
        velY += GRAVITY;

    // Every end here is forced, so hammerOneKill cannot keep a hammer alive past the bottom, its
    // lifetime, or (for a straight piece) the top. Normal hammers may rise above the top and fall
    // back.
    if (posY > ARENA_HEIGHT)
        removeifprojectile(this, false, true);
    else if (--lifetime <= 0)
        removeifprojectile(this, false, true);
    else if (superHammer && posY < -frameHeight)
        removeifprojectile(this, false, true);
}

void MO_Hammer::draw()
{
    sprite->draw(posX - boxOffsetX, posY - boxOffsetY, frameSourceX, colorRowY, frameWidth,
                 frameHeight);
}

bool MO_Hammer::collide(CPlayer *player)
{
    return hitPlayer(player, kill_hammer);
}

MO_SledgeHammer::MO_SledgeHammer(gfxSprite *sprite, int16_t x, int16_t y, int16_t frameCount,
                                 float velX, float velY, int16_t animationSpeed, int16_t ownerID,
                                 int16_t ownerTeamID, int16_t colorID, bool superSledgeHammer)
    : MO_Projectile(sprite, x, y, frameCount, animationSpeed, SLEDGE_ROWS, ownerID, ownerTeamID),
      superSledgeHammer(superSledgeHammer)
{
    movingObjectType = movingobject_sledgehammer;
    this->velX = velX;
    this->velY = velY;
    // Row 0 belongs to the boss's sledge hammers (colour -1).
    colorRowY = (colorID + 1) * SLEDGE_COLOR_ROW;
    StartSpinning(*this);
}

void MO_SledgeHammer::update()
{
    animateSpin();
    moveFree();
    // A sledge hammer has no lifetime; it ends only by a hit or by falling out.
    velY += GRAVITY;

    // The >= matches explode()'s test, so a sledge hammer that falls out of the bottom neither
    // splits nor explodes.
    if (posY >= ARENA_HEIGHT)
        removeifprojectile(this, false, true);
}

void MO_SledgeHammer::draw()
{
    sprite->draw(posX - boxOffsetX, posY - boxOffsetY, frameSourceX, colorRowY, frameWidth,
                 frameHeight);
}

bool MO_SledgeHammer::collide(CPlayer *player)
{
    return hitPlayer(player, kill_hammer);
}

void MO_SledgeHammer::explode()
{
    // The boss's sledge hammers and one that fell out of the bottom just end.
    if (ownerID < 0 || posY >= ARENA_HEIGHT)
        return;

    if (superSledgeHammer) {
        // The super form's 192x128 blast counts no shots; it kills for the owner through
        // OMO_Explosion.
        objectsfront.add(new OMO_Explosion(&spr_explosion,
                                           posX + frameWidth / 4 - EXPLOSION_HALF_WIDTH,
                                           posY + frameHeight / 4 - EXPLOSION_HALF_HEIGHT,
                                           EXPLOSION_FRAMES, EXPLOSION_ANIMATION, ownerID,
                                           ownerTeamID));
        ifSoundOnPlay(sfx_fusekinsound);
        return;
    }

    CPlayer *owner = GetPlayerFromGlobalID(ownerID);
    // The colour comes from the owner while he is in the match, and from the stored colour for his
    // slot otherwise.
    const int16_t colorID = owner ? owner->colorID : game_values.playerColor[ownerID];
    for (int16_t i = 0; i < SPLIT_PIECES; i++) {
        const float angle = (GameRandom() % SPLIT_ANGLE_STEPS) * SPLIT_ANGLE_STEP;
        const float speed = (GameRandom() % SPLIT_SPEED_STEPS) * SPLIT_SPEED_STEP + SPLIT_SPEED_MIN;
        // Each piece counts once its container took it.
        LaunchShot(objectsfront,
                   new MO_Hammer(&spr_hammer, posX + frameWidth / 2 - SPLIT_HALF_HAMMER,
                                 posY + frameHeight / 2 - SPLIT_HALF_HAMMER, HAMMER_FRAMES,
                                 std::cos(angle) * speed, std::sin(angle) * speed,
                                 HAMMER_ANIMATION, ownerID, ownerTeamID, colorID, true));
    }
    ifSoundOnPlay(sfx_cannon);
}
