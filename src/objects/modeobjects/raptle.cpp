// Egg mode's dinosaur: eggs brought to it score, and it moves on.

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "map/map.h"
#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "objects/modeobjects/modeplacement.h"
#include "player/player.h"
#include "player/player_effects.h"

namespace {
// Frames in the raptle's animation strip; the constructor divides the sprite's width by this to
// get one frame's width.
constexpr int16_t RAPTLE_FRAMES = 2;
constexpr int16_t RAPTLE_ANIMATION_SPEED = 8;
// Random spots tried before the raptle gives up and goes to the fallback point.
constexpr int RAPTLE_TRIES = 64;
// Random spots lie above the bottom row; the fallback is the screen centre.
constexpr int16_t RAPTLE_AREA_HEIGHT = 448;
constexpr int16_t RAPTLE_FALLBACK_X = 320;
constexpr int16_t RAPTLE_FALLBACK_Y = 240;

// Cells outside the map count as closed; an open cell is a passable or one-way tile with no block
// in it.
bool IsOpenCell(int16_t column, int16_t row)
{
    if (column < 0 || column >= MAPWIDTH || row < 0 || row >= MAPHEIGHT)
        return false;
    const int32_t tile = g_map.tileTypeGrid[column][row];
    return (tile == tile_passable || tile == tile_one_way) && !g_map.blockGrid[column][row];
}

// A cell can be stood on when it is solid, one-way, ice or bottom-hazard ground, or when a block
// fills it.
bool IsFloorCell(int16_t column, int16_t row)
{
    const int32_t tile = g_map.tileTypeGrid[column][row];
    return tile == tile_solid || tile == tile_one_way || tile == tile_ice || tile == tile_hazard_bottom ||
           g_map.blockGrid[column][row];
}

bool IsDeadlyFloor(int16_t column, int16_t row)
{
    const int32_t tile = g_map.tileTypeGrid[column][row];
    return tile == tile_hazard || tile == tile_hazard_top;
}

// The row the dinosaur stands on below row r1, or -1 when it would stand
// over a deadly floor or fall out of the map.
int16_t FindStandingRow(int16_t c0, int16_t c1, int16_t r1)
{
    // A one-way tile in the feet row already carries the raptle, so the feet row itself is the
    // ground.
    if (g_map.tileTypeGrid[c0][r1] == tile_one_way || g_map.tileTypeGrid[c1][r1] == tile_one_way)
        return r1;
    // Floor is tested before hazard, so when one column has floor and the other a hazard in the
    // same row, the floor wins.
    for (int16_t row = static_cast<int16_t>(r1 + 1); row < MAPHEIGHT; row++) {
        if (IsFloorCell(c0, row) || IsFloorCell(c1, row))
            return row;
        if (IsDeadlyFloor(c0, row) || IsDeadlyFloor(c1, row))
            return -1;
    }
    return -1;
}

// Rows outside the map never forbid a spot.
bool IsObjectNoSpawn(int16_t column, int16_t row)
{
    if (row < 0 || row >= MAPHEIGHT)
        return false;
    return g_map.noSpawnGrid[spawnarea_object][column][row];
}
}  // namespace

OMO_Raptle::OMO_Raptle(gfxSprite *sprite) : IO_OverMapObject(sprite, 0, 0, RAPTLE_FRAMES, RAPTLE_ANIMATION_SPEED)
{
    state = 1;
    // The base constructor has already set frameWidth and frameHeight from the sprite, and
    // placeRaptle needs them to choose a spot.
    placeRaptle();
    objectType = object_raptle;
}

void OMO_Raptle::placeRaptle()
{
    // Each new place restarts the countdown that update uses to move the raptle on.
    relocateTimer = 0;
    const int16_t w = frameWidth, h = frameHeight;
    // A size of zero or less, or one that fills the area, would leave no valid divisor for the
    // random picks below.
    if (w <= 0 || h <= 0 || w >= MAP_PIXEL_WIDTH || h >= RAPTLE_AREA_HEIGHT) {
        SetObjectPosition(*this, RAPTLE_FALLBACK_X, RAPTLE_FALLBACK_Y);
        return;
    }

    for (int attempt = 0; attempt < RAPTLE_TRIES; attempt++) {
        const int16_t x = static_cast<int16_t>(GameRandom() % (MAP_PIXEL_WIDTH - w));
        const int16_t y = static_cast<int16_t>(GameRandom() % (RAPTLE_AREA_HEIGHT - h));
        // c0 and c1 are the columns of the left and right edges, r0 and r1 the rows of the top and
        // bottom. With 32-pixel tiles, x=100 and w=64 give columns 3 and 5.
        const int16_t c0 = x / TILESIZE, c1 = static_cast<int16_t>((x + w) / TILESIZE);
        const int16_t r0 = y / TILESIZE, r1 = static_cast<int16_t>((y + h) / TILESIZE);

        // Only the four corner cells are tested. The r1 bound matters because FindStandingRow
        // reads row r1 directly.
        if (r1 >= MAPHEIGHT || !IsOpenCell(c0, r0) || !IsOpenCell(c1, r0) || !IsOpenCell(c0, r1) ||
            !IsOpenCell(c1, r1))
            continue;

        const int16_t ground = FindStandingRow(c0, c1, r1);
        if (ground < 0)
            continue;

        // This is the row of the sprite's top once its feet rest on the ground row. With 32-pixel
        // tiles, ground 10 and h 64 give (320-64)/32 = 8.
        const int16_t top = static_cast<int16_t>((ground * TILESIZE - h) / TILESIZE);
        if (IsObjectNoSpawn(c0, top) || IsObjectNoSpawn(c1, top) || IsObjectNoSpawn(c0, ground - 1) ||
            IsObjectNoSpawn(c1, ground - 1))
            continue;

        // The random y is dropped; the sprite's bottom edge is set flush with the top of the
        // ground row.
        SetObjectPosition(*this, x, static_cast<int16_t>(ground * TILESIZE - h));
        return;
    }
    SetObjectPosition(*this, RAPTLE_FALLBACK_X, RAPTLE_FALLBACK_Y);
}

void OMO_Raptle::update()
{
    StepAnimation(animationTimer, animationSpeed, frameSourceX, frameWidth, animationWidth, 0);
    // RAPTLE_RELOCATE_FRAMES frames without a delivery move the raptle on. placeRaptle zeroes the
    // timer again.
    if (++relocateTimer >= RAPTLE_RELOCATE_FRAMES)
        placeRaptle();
}

bool OMO_Raptle::collide(CPlayer *player)
{
    // Only a player carrying an egg counts; any other touch does nothing.
    MO_CarriedObject *carried = player->carriedItem;
    if (!carried || carried->getObjectType() != object_egg)
        return false;

    // Once the mode is over there is no point, but the raptle and the egg are still moved.
    if (!ModeIsOver())
        AddPlayerPoint(*player);
    placeRaptle();
    // The cast holds because the carried object reported object_egg.
    static_cast<CO_Egg *>(carried)->placeEgg();
    ifSoundOnPlay(sfx_raptle);
    // A delivery never ends the player's other contacts for the frame.
    return false;
}

void OMO_Raptle::collide(IO_MovingObject *object)
{
    if (object->movingObjectType != movingobject_egg)
        return;
    CO_Egg *egg = static_cast<CO_Egg *>(object);
    // A thrown or dropped egg scores only for the player who last carried it; without one, nothing
    // happens.
    if (!egg->lastCarrier)
        return;

    if (!ModeIsOver())
        AddPlayerPoint(*egg->lastCarrier);
    placeRaptle();
    egg->placeEgg();
    ifSoundOnPlay(sfx_raptle);
}
