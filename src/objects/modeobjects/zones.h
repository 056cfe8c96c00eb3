#pragma once
// The places players claim by standing in them: Domination's areas, the
// King of the Hill zone and Race's numbered goals. They ignore the map and
// other objects, and touching them never hurts.

#include <cstdint>

#include "engine/gfx_shadecache.h"
#include "engine/gfx_sprite.h"
#include "objects/object.h"

class CPlayer;

constexpr int16_t NO_OWNER = -1;

// A domination area; lives in objectcollisionitems.
class OMO_Area : public IO_OverMapObject
{
  public:
    OMO_Area(gfxSprite *sprite, int16_t areaCount);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    using IO_OverMapObject::collide;

    // Hands the area to the player's colour and team (nothing when his
    // colour has it already).
    void setOwner(CPlayer *player);
    // Neutral again: no owner, the neutral frame, the score count restarts.
    void makeNeutral();
    // A new place away from the other areas.
    void placeArea();

    int16_t ownerLocalID = NO_OWNER;
    int16_t ownerColorID = NO_OWNER;
    int16_t ownerTeamID = NO_OWNER;
    int16_t scoreTimer = 0;
    int16_t frameX = 0;
    int16_t relocateTimer = 0;
    int16_t areaCount = 0;
    int16_t touchCount = 0;
    // The one player who touched it since the last update, by globalID: he
    // may have left the match (and been deleted) in between.
    int16_t toucherID = NO_OWNER;
};

// Hill sizes, in tiles, that the zone takes.
constexpr int16_t HILL_MIN_SIZE = 2;
constexpr int16_t HILL_MAX_SIZE = 5;
constexpr int HILL_TRIES = 64;

// The King of the Hill zone; lives in objectsfront.
class OMO_KingOfTheHillZone : public IO_OverMapObject
{
  public:
    explicit OMO_KingOfTheHillZone(gfxSprite *sprite);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    using IO_OverMapObject::collide;

    // Neutral, then a new place of zoneSize x zoneSize tiles standing on
    // ground with few obstructed cells.
    void placeArea();

    // Per team the last player found in the zone since the last update, by
    // globalID (he may have left the match in between).
    int16_t teamPlayer[4] = {NO_OWNER, NO_OWNER, NO_OWNER, NO_OWNER};
    int16_t teamCount[4] = {};
    int16_t touchCount = 0;
    int16_t ownerLocalID = NO_OWNER;
    int16_t ownerColorID = NO_OWNER;
    int16_t scoreTimer = 0;
    int16_t frameX = 0;
    int16_t relocateTimer = 0;
    int16_t zoneSize = HILL_MIN_SIZE;

  private:
    // The zone's tiles as one picture, for its size and colour, drawn
    // through a shade cache: the zone stays put over a mostly still picture.
    bool composeZone();
    gfxSprite zonePicture;
    gfxShadeCache zoneShade;
    int16_t composedFrameX = -1;
    int16_t composedSize = 0;
    uint32_t composedSerial = 0;
};

// The "Size" option made safe for indexing the limits table: 2..5.
int16_t ClampHillSize(int16_t size);

// The most obstructed cells a try of that number may accept for a zone of
// that size (the last try accepts any).
int16_t HillObstructionLimit(int16_t size, int tryNumber);

// The box of a race goal and where it sits in its frame.
constexpr int16_t RACEGOAL_BOX = 36;
constexpr int16_t RACEGOAL_BOX_OFFSET_X = 16;
constexpr int16_t RACEGOAL_BOX_OFFSET_Y = 18;

// One numbered goal of a race lap; lives in objectsfront.
class OMO_RaceGoal : public IO_OverMapObject
{
  public:
    OMO_RaceGoal(gfxSprite *sprite, int16_t goalID);

    void draw() override;
    void update() override;
    bool collide(CPlayer *player) override;
    using IO_OverMapObject::collide;

    void placeRaceGoal();

    int16_t tagColor[4] = {NO_OWNER, NO_OWNER, NO_OWNER, NO_OWNER};
    int16_t goalID = 0;
    float heading = 0.0f;
    float turnRate = 0.0f;
    int16_t turnTimer = 0;
    float speed = 0.0f;
};

// Wandering objects (race goals, flag bases) turn slowly at random and
// bounce off the screen edges. Draws a new turn rate when the timer runs out,
// turns, moves, and reflects at the edges.
void WanderStep(CObject &object, float &heading, float &turnRate, int16_t &turnTimer, float speed);
