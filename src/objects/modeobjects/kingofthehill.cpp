// The King of the Hill zone: held by a team with more players inside than
// all other teams together, scoring faster the bigger the lead.

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "map/map.h"
#include "match/matchservices.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "objects/modeobjects/modeplacement.h"
#include "objects/modeobjects/zones.h"
#include "player/player.h"

namespace {
constexpr int16_t HILL_BLOCK = 96;  // one colour's 3 x 3 tiles in the sheet
constexpr int16_t HILL_TILE = TILESIZE;

// Obstructed cells a try accepts, by size 2..5 and by group of 16 tries.
constexpr int HILL_TRY_GROUP = 16;
constexpr int NUM_HILL_TRY_GROUPS = 4;
constexpr int16_t iKingOfTheHillZoneLimits[HILL_MAX_SIZE - HILL_MIN_SIZE + 1][NUM_HILL_TRY_GROUPS] = {
    {0, 0, 1, 2}, {0, 1, 2, 4}, {0, 2, 4, 7}, {0, 2, 5, 12}};

bool IsGroundTile(int32_t type)
{
    return type == tile_solid || type == tile_one_way || type == tile_ice || type == tile_hazard_bottom;
}

// Solid for moving objects (one-way tiles are not).
bool IsObstructingTile(int32_t type)
{
    return type == tile_solid || type == tile_ice || type == tile_hazard || type == tile_hazard_top ||
           type == tile_hazard_bottom;
}

bool RowIsGround(int16_t row, int16_t column, int16_t size)
{
    for (int16_t c = column; c < column + size; c++) {
        if (IsGroundTile(g_map.tileTypeGrid[c][row]) || g_map.blockGrid[c][row])
            return true;
    }
    return false;
}

// The ground row below row `start` (searching down, wrapping to row `size`);
// -1 when the search comes round without finding any.
int16_t FindGroundRow(int16_t start, int16_t column, int16_t size)
{
    int16_t row = start;
    do {
        if (RowIsGround(row, column, size))
            return row;
        if (++row >= MAPHEIGHT)
            row = size;
    } while (row != start);
    return -1;
}

int16_t CountObstructedCells(int16_t column, int16_t top, int16_t size, int16_t limit)
{
    int16_t count = 0;
    for (int16_t r = top; r < top + size; r++) {
        for (int16_t c = column; c < column + size; c++) {
            if (IsObstructingTile(g_map.tileTypeGrid[c][r]) || g_map.noSpawnGrid[spawnarea_object][c][r] ||
                g_map.blockGrid[c][r]) {
                if (++count > limit)
                    return count;
            }
        }
    }
    return count;
}

// Source offset of a zone tile within its colour block: first, middle, last.
int16_t EdgeOffset(int16_t index, int16_t size)
{
    if (index == 0)
        return 0;
    return index == size - 1 ? 2 * HILL_TILE : HILL_TILE;
}
}  // namespace

int16_t ClampHillSize(int16_t size)
{
    if (size < HILL_MIN_SIZE)
        return HILL_MIN_SIZE;
    return size > HILL_MAX_SIZE ? HILL_MAX_SIZE : size;
}

int16_t HillObstructionLimit(int16_t size, int tryNumber)
{
    if (tryNumber >= HILL_TRIES - 1)
        return MAPWIDTH * MAPHEIGHT;  // the last try takes whatever it finds
    int group = tryNumber / HILL_TRY_GROUP;
    if (group >= NUM_HILL_TRY_GROUPS)
        group = NUM_HILL_TRY_GROUPS - 1;
    return iKingOfTheHillZoneLimits[ClampHillSize(size) - HILL_MIN_SIZE][group];
}

OMO_KingOfTheHillZone::OMO_KingOfTheHillZone(gfxSprite *sprite) : IO_OverMapObject(sprite, 0, 0, 1, 0)
{
    zoneSize = ClampHillSize(game_values.modeOptions.kingOfTheHill.areaSize);
    boxWidth = boxHeight = frameWidth = frameHeight = static_cast<int16_t>(zoneSize * HILL_TILE);
    boxOffsetX = boxOffsetY = 0;
    objectType = object_kingofthehill;
    state = 1;
    placeArea();
}

void OMO_KingOfTheHillZone::placeArea()
{
    ownerLocalID = ownerColorID = NO_OWNER;
    frameX = 0;
    relocateTimer = 0;
    g_map.CalculatePlatformNoSpawnZones();

    const int16_t s = zoneSize;
    int16_t column = 0, row = 0;
    for (int attempt = 0; attempt < HILL_TRIES; attempt++) {
        column = static_cast<int16_t>(GameRandom() % (MAPWIDTH + 1 - s));
        row = static_cast<int16_t>(GameRandom() % (MAPHEIGHT - s));

        // The search starts just below the zone; past the bottom it goes on
        // at row s, so that a zone standing on the found row fits the grid.
        int16_t start = static_cast<int16_t>(row + s);
        if (start >= MAPHEIGHT)
            start = s;
        const int16_t ground = FindGroundRow(start, column, s);
        if (ground < 0)
            continue;
        row = static_cast<int16_t>(ground - s);

        const int16_t limit = HillObstructionLimit(s, attempt);
        if (CountObstructedCells(column, row, s, limit) > limit)
            continue;
        if (g_map.IsInPlatformNoSpawnZone(column * HILL_TILE, row * HILL_TILE, s * HILL_TILE, s * HILL_TILE))
            continue;
        break;
    }
    // After 64 failed tries the last try's place stays.
    SetObjectPosition(*this, static_cast<int16_t>(column * HILL_TILE), static_cast<int16_t>(row * HILL_TILE));
}

bool OMO_KingOfTheHillZone::collide(CPlayer *player)
{
    if (player->statueTimer != 0)
        return false;
    const int16_t team = player->teamID;
    if (team < 0 || team >= 4)
        return false;
    teamPlayer[team] = player->globalID;
    teamCount[team]++;
    touchCount++;
    return false;
}

void OMO_KingOfTheHillZone::update()
{
    int16_t leader = 0;
    for (int16_t t = 1; t < 4; t++) {
        if (teamCount[t] > teamCount[leader])
            leader = t;
    }
    const int16_t most = teamCount[leader];

    CPlayer *holder = 2 * most > touchCount ? GetPlayerFromGlobalID(teamPlayer[leader]) : nullptr;
    if (holder) {
        ownerColorID = holder->colorID;
        ownerLocalID = holder->localID;
        frameX = static_cast<int16_t>(HILL_BLOCK * (ownerColorID + 1));
        if (!ModeIsOver()) {
            scoreTimer = static_cast<int16_t>(scoreTimer + 2 * most - touchCount);
            if (scoreTimer >= game_values.pointSpeed) {
                scoreTimer = 0;
                AddTeamPoint(leader);
            }
        }
    } else {
        ownerLocalID = ownerColorID = NO_OWNER;
        frameX = 0;
    }

    const int16_t relocation = game_values.modeOptions.kingOfTheHill.relocationFrequency;
    if (relocation > 0 && ++relocateTimer >= relocation)
        placeArea();

    for (int16_t t = 0; t < 4; t++) {
        teamPlayer[t] = NO_OWNER;
        teamCount[t] = 0;
    }
    touchCount = 0;
}

void OMO_KingOfTheHillZone::draw()
{
    if (!sprite)
        return;
    if (composeZone()) {
        zoneShade.draw(zonePicture, posX, posY);
        return;
    }
    for (int16_t i = 0; i < zoneSize; i++) {
        for (int16_t j = 0; j < zoneSize; j++) {
            sprite->draw(static_cast<int16_t>(posX + HILL_TILE * j), static_cast<int16_t>(posY + HILL_TILE * i),
                         static_cast<int16_t>(frameX + EdgeOffset(j, zoneSize)), EdgeOffset(i, zoneSize), HILL_TILE,
                         HILL_TILE);
        }
    }
}

// The tiles never overlap, so one draw of the picture puts the very pixels
// of every tile where drawing the tiles one by one puts them.
bool OMO_KingOfTheHillZone::composeZone()
{
    if (composedFrameX == frameX && composedSize == zoneSize && composedSerial == sprite->imageSerial() &&
        zonePicture.getSurface())
        return true;
    if (zoneSize < 1 || zoneSize > HILL_MAX_SIZE)
        return false;
    SDL_Rect parts[HILL_MAX_SIZE * HILL_MAX_SIZE];
    SDL_Rect places[HILL_MAX_SIZE * HILL_MAX_SIZE];
    int n = 0;
    for (int16_t i = 0; i < zoneSize; i++) {
        for (int16_t j = 0; j < zoneSize; j++, n++) {
            parts[n] = {static_cast<Sint16>(frameX + EdgeOffset(j, zoneSize)), EdgeOffset(i, zoneSize), HILL_TILE,
                        HILL_TILE};
            places[n] = {static_cast<Sint16>(HILL_TILE * j), static_cast<Sint16>(HILL_TILE * i), HILL_TILE,
                         HILL_TILE};
        }
    }
    if (!zonePicture.compose(*sprite, HILL_TILE * zoneSize, HILL_TILE * zoneSize, parts, places, n)) {
        zonePicture.freeSurface();
        return false;
    }
    composedFrameX = frameX;
    composedSize = zoneSize;
    composedSerial = sprite->imageSerial();
    return true;
}
