// Domination areas: taken by the colour of the one player who touches one
// alone, scoring for the owner's team, and moving on at the set interval.

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "match/gamemode.h"
#include "match/matchservices.h"
#include "match/score.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "objects/modeobjects/modeplacement.h"
#include "objects/modeobjects/zones.h"
#include "objects/objectcontainer.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
constexpr int16_t AREA_FRAMES = 5;  // neutral and the four colours
constexpr int16_t NO_ANIMATION = 32000;

// Spacing wanted between areas: 250 for one area, 25 less for each more.
constexpr float AREA_SPACING_BASE = 200.0f;
constexpr float AREA_SPACING_STEP = 25.0f;
constexpr int16_t AREA_SPACING_COUNT_BASE = 3;

// Owning every area (of at least this many) may call a boss out.
constexpr int16_t AREAS_FOR_PEEKER = 3;
constexpr int AREA_PEEKER_CHANCE = 3;  // one in three
}  // namespace

OMO_Area::OMO_Area(gfxSprite *sprite, int16_t areaCount)
    : IO_OverMapObject(sprite, 0, 0, AREA_FRAMES, NO_ANIMATION), areaCount(areaCount)
{
    objectType = object_area;
    state = 1;
    placeArea();
}

void OMO_Area::placeArea()
{
    SpawnSpacing spacing{&objectcollisionitems, object_area,
                         AREA_SPACING_BASE - AREA_SPACING_STEP * (areaCount - AREA_SPACING_COUNT_BASE), false,
                         true};
    PlaceAtSpawnPoint(*this, spacing);
}

void OMO_Area::draw()
{
    if (sprite)
        sprite->draw(posX, posY, frameX, 0, frameWidth, frameHeight);
}

bool OMO_Area::collide(CPlayer *player)
{
    if (player->statueTimer != 0)
        return false;

    touchCount++;
    if (touchCount == 1)
        toucherID = player->globalID;
    else {
        makeNeutral();  // two players at once: nobody holds it
        toucherID = NO_OWNER;
    }
    return false;
}

void OMO_Area::makeNeutral()
{
    ownerLocalID = ownerColorID = ownerTeamID = NO_OWNER;
    frameX = 0;
    scoreTimer = 0;
}

void OMO_Area::update()
{
    if (toucherID != NO_OWNER) {
        if (CPlayer *toucher = GetPlayerFromGlobalID(toucherID))
            setOwner(toucher);
    }

    if (ownerTeamID != NO_OWNER && !ModeIsOver()) {
        if (++scoreTimer >= 2 * game_values.pointSpeed) {
            scoreTimer = 0;
            // The team is kept by number: list indexes shift when players leave.
            AddTeamPoint(ownerTeamID);
        }
    }

    const int16_t relocation = game_values.modeOptions.domination.relocationFrequency;
    if (relocation > 0 && ++relocateTimer >= relocation) {
        relocateTimer = 0;
        placeArea();
    }

    toucherID = NO_OWNER;
    touchCount = 0;
}

void OMO_Area::setOwner(CPlayer *player)
{
    if (ownerColorID == player->colorID)
        return;

    ownerColorID = player->colorID;
    ownerLocalID = player->localID;
    ownerTeamID = player->teamID;
    frameX = static_cast<int16_t>(frameWidth * (ownerColorID + 1));
    ifSoundOnPlay(sfx_areatag);

    if (!game_values.secretsEnabled)
        return;

    int16_t owned = 0;
    for (int16_t i = 0; i < objectcollisionitems.objectCount; i++) {
        CObject *object = objectcollisionitems.objects[i];
        if (object->getObjectType() != object_area)
            continue;
        if (static_cast<OMO_Area *>(object)->ownerTeamID != ownerTeamID)
            return;
        owned++;
    }
    if (owned >= AREAS_FOR_PEEKER && GameRandom() % AREA_PEEKER_CHANCE == 0)
        ShowBossPeeker(boss_bomb);
}
