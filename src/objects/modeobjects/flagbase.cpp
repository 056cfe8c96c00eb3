// Capture the flag's bases: a team brings enemy flags to its own base to
// score, and its own flag home.

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/modeobjects/flags.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "objects/modeobjects/modeplacement.h"
#include "objects/modeobjects/zones.h"
#include "objects/objectcontainer.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t BASE_BOX = 32;
constexpr int16_t BASE_IMAGE = 48;  // 8 pixels larger than the box each side
constexpr int16_t BASE_IMAGE_MARGIN = 8;
// Passed as the animation speed of a single-frame image.
constexpr int16_t NO_ANIMATION = 32000;
constexpr float BASE_SPACING = 200.0f;
// Out of the way while a base looks for a new spot, so it does not count.
constexpr int16_t BASE_ASIDE_X = 1280;
constexpr int16_t BASE_ASIDE_Y = 960;
// For example, baseSpeed 4 gives 1 pixel per frame.
constexpr float SPEED_UNIT = 0.25f;

// The start heading is 0..999 steps (up to about 1 radian), the start turn rate is 0..99 steps,
// and the first turn change comes after 100..149 frames; WanderStep then draws rates of both
// signs.
constexpr float ANGLE_STEP = 0.001f;
constexpr float TURN_STEP = 0.0002f;
constexpr int16_t TURN_MIN_FRAMES = 100;
constexpr int TURN_EXTRA_FRAMES = 50;
}  // namespace

OMO_FlagBase::OMO_FlagBase(gfxSprite *sprite, int16_t teamID, int16_t colorID)
    : IO_OverMapObject(sprite, 0, 0, 1, NO_ANIMATION), teamID(teamID)
{
    boxWidth = boxHeight = frameWidth = frameHeight = BASE_BOX;
    objectType = object_flagbase;
    state = 1;
    // Each colour takes a 48-pixel column in the sheet, so colour 3 draws from x = 144.
    colorColumnX = static_cast<int16_t>(colorID * BASE_IMAGE);

    wanderAngle = (GameRandom() % 1000) * ANGLE_STEP;
    turnRate = (GameRandom() % 100) * TURN_STEP;
    turnTimer = static_cast<int16_t>(TURN_MIN_FRAMES + GameRandom() % TURN_EXTRA_FRAMES);

    placeFlagBase();
    speed = game_values.modeOptions.captureTheFlag.baseSpeed * SPEED_UNIT;
}

void OMO_FlagBase::placeFlagBase()
{
    // The base is moved aside first, so that its old spot does not crowd its own candidates while
    // they are measured against the flag bases.
    SetObjectPosition(*this, BASE_ASIDE_X, BASE_ASIDE_Y);
    // A candidate must be more than 200 pixels from every flag base and sit on a tile-aligned
    // spawn point; after 32 misses the last candidate stays.
    PlaceAtSpawnPoint(*this, SpawnSpacing{&objectcollisionitems, object_flagbase, BASE_SPACING, false, true});
}

void OMO_FlagBase::update()
{
    WanderStep(*this, wanderAngle, turnRate, turnTimer, speed);
}

void OMO_FlagBase::draw()
{
    // The 48-pixel image is drawn 8 pixels up and to the left, which centres it on the 32-pixel
    // box.
    if (sprite)
        sprite->draw(static_cast<int16_t>(posX - BASE_IMAGE_MARGIN), static_cast<int16_t>(posY - BASE_IMAGE_MARGIN),
                     colorColumnX, 0, BASE_IMAGE, BASE_IMAGE);
}

bool OMO_FlagBase::collide(CPlayer *player)
{
    MO_CarriedObject *carried = player->carriedItem;
    // Only a carrier from this base's team counts; scoreFlag decides whether the flag is his own
    // or an enemy's.
    if (player->teamID == teamID && carried && carried->getObjectType() == object_flag)
        scoreFlag(static_cast<CO_Flag *>(carried), player);
    return false;
}

void OMO_FlagBase::collide(IO_MovingObject *object)
{
    if (object->movingObjectType != movingobject_flag)
        return;
    CO_Flag *flag = static_cast<CO_Flag *>(object);
    // A thrown flag counts only while its credit window lasts and the credited player is on this
    // team.
    if (flag->lastCarrier && flag->lastCarrier->teamID == teamID)
        scoreFlag(flag, flag->lastCarrier);
}

void OMO_FlagBase::scoreFlag(CO_Flag *flag, CPlayer *player)
{
    // The team's own flag is simply sent home.
    if (flag->teamID == teamID) {
        flag->placeFlag();
        ifSoundOnPlay(sfx_areatag);
        return;
    }
    // When this refuses, the enemy flag stays with its carrier, or stays where it lies if it was
    // thrown.
    if (game_values.modeOptions.captureTheFlag.homeScore && !homeFlag)
        return;  // the team's own flag must be home first

    // The enemy flag returns to its own base. No point is given once the mode is over, and
    // pointMove sends this base to a new spot.
    flag->placeFlag();
    if (!ModeIsOver())
        AddPlayerPoint(*player);
    ifSoundOnPlay(sfx_racesound);
    if (game_values.modeOptions.captureTheFlag.pointMove)
        placeFlagBase();
}
