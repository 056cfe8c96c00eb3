// OMO_Fizzlet: the lava ball that jumps up from the bottom; a player's
// lava-ball item sends balls that belong to him.

#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "objects/enemies/carriedcontacts.h"
#include "objects/enemies/enemyrules.h"
#include "objects/enemies/hazards.h"
#include "objects/objectcontainer.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t FRAMES = 4;
constexpr int16_t FRAME_HEIGHT = 32;
constexpr int16_t ANIMATION_SPEED = 6;
// This row offset is added while the ball is falling (velY > 0).
constexpr int16_t FALLING_ROW = 32;
constexpr float GRAVITY = 0.2f;

// The lava-ball item.
constexpr int VOLLEY_MIN = 10, VOLLEY_EXTRA = 6;
constexpr int START_X_RANGE = 608;
// velY = -9 - 0.5*(r%9), which ranges from -9.0 to -13.0.
constexpr float VOLLEY_VEL_Y = -9.0f;
constexpr float VOLLEY_VEL_STEP = 0.5f;
constexpr int VOLLEY_VEL_STEPS = 9;
} // namespace

// The ball starts at the bottom edge. A colorID of -1 gives colour row 0.
OMO_Fizzlet::OMO_Fizzlet(gfxSprite *sprite, int16_t x, float velY, int16_t ownerID, int16_t teamID,
                         int16_t colorID)
    : IO_MovingObject(sprite, x, ARENA_HEIGHT, FRAMES, ANIMATION_SPEED, -1, 0, 0, 0, 0, 0, FRAME_HEIGHT, -1),
      ownerID(ownerID),
      ownerTeamID(teamID),
      colorRowY(HazardColourRow(colorID))
{
    velX = 0.0f;
    this->velY = velY;
    state = 0;
    movingObjectType = movingobject_fizzlet;
}

void OMO_Fizzlet::update()
{
    // Gravity is added before the move, so even the first frame flies 0.2 slower than the launch
    // speed.
    velY += GRAVITY;
    MoveStraight(*this);
    StepAnimation(animationTimer, animationSpeed, frameSourceX, frameWidth, animationWidth, 0);

    // Because the ball starts at ARENA_HEIGHT going up, the velY > 0 test is what keeps it from
    // dying at launch.
    if (posY >= ARENA_HEIGHT && velY > 0.0f)
        dead = true;
}

void OMO_Fizzlet::draw()
{
    if (sprite)
        sprite->draw(posX, posY, frameSourceX, int16_t(colorRowY + (velY > 0.0f ? FALLING_ROW : 0)), frameWidth,
                     frameHeight);
}

bool OMO_Fizzlet::collide(CPlayer *player)
{
    // Player kills are credited to the owner as bounce kills. An unowned ball uses owner -1.
    return OwnedHazardKill(*player, ownerID, ownerTeamID, kill_bounce);
}

void OMO_Fizzlet::collide(IO_MovingObject *object)
{
    // Only a player's ball fights: it flies on through what it breaks.
    if (ownerID == -1 || object->dead)
        return;

    switch (object->movingObjectType) {
    case movingobject_blastbolt: {
        auto *missile = dynamic_cast<OMO_Blastbolt *>(object);
        // Missiles of the ball's own team pass through it.
        if (!missile || missile->ownerTeamID == ownerTeamID)
            return;
        missile->Die();
        break;
    }
    case movingobject_shell:
        // Shells and throw blocks break whatever their team.
        ShellDie(*object);
        break;
    case movingobject_throwblock:
        ThrowBlockDie(*object);
        break;
    default:
        return;
    }
    // The sound plays only when something broke. The ball itself flies on.
    ifSoundOnPlay(sfx_kicksound);
}

void LaunchPlayerLavaBalls(CPlayer &player)
{
    const int count = VOLLEY_MIN + GameRandom() % VOLLEY_EXTRA;
    for (int i = 0; i < count; i++) {
        const int16_t x = int16_t(GameRandom() % START_X_RANGE);
        const float velY = VOLLEY_VEL_Y - VOLLEY_VEL_STEP * float(GameRandom() % VOLLEY_VEL_STEPS);
        // Every ball takes the player's globalID, team and colour, so its kills count for him and
        // spare his team.
        objectsfront.add(
            new OMO_Fizzlet(&spr_fizzlet, x, velY, player.globalID, player.teamID, player.colorID));
    }
    ifSoundOnPlay(sfx_thunder);
}
