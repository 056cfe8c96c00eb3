// A dead body that drops onto the map and lies there for a while.

#include "engine/eyecandy_effects.h"
#include "engine/eyecandy_sheet.h"
#include "engine/gamestate.h"
#include "map/map.h"
#include "objects/object.h"

using eyecandy_sheet::Pixel;

namespace {
constexpr float CORPSE_START_VELY = 1.0f;
constexpr float CORPSE_GRAVITY = 0.4f;
constexpr int16_t CORPSE_LYING_UPDATES = 200;
constexpr int16_t CORPSE_SIZE = 32;
// The body's sides stand 5 and 27 pixels right of its left edge.
constexpr float CORPSE_LEFT_SIDE = 5.0f;
constexpr float CORPSE_RIGHT_SIDE = 27.0f;
constexpr float ARENA_WIDTH_F = static_cast<float>(MAP_PIXEL_WIDTH);
constexpr int32_t SOLID_OR_HAZARD_BITS = 5;

// A column index brought into the grid, whatever the body's position.
int16_t WrapColumn(float columnPosition)
{
    int column = static_cast<int>(columnPosition) % MAPWIDTH;
    if (column < 0)
        column += MAPWIDTH;
    return static_cast<int16_t>(column);
}

// The columns under the body's sides, taken across the arena's seam when a
// side lies beyond it.
int16_t LeftColumn(float x)
{
    float side = x + CORPSE_LEFT_SIDE;
    if (side < 0.0f)
        side += ARENA_WIDTH_F;
    return WrapColumn(side / TILESIZE);
}

int16_t RightColumn(float x)
{
    float side = x + CORPSE_RIGHT_SIDE;
    if (side >= ARENA_WIDTH_F)
        side -= ARENA_WIDTH_F;
    return WrapColumn(side / TILESIZE);
}

bool StopsBody(IO_Block *block)
{
    return block && !block->isTransparent();
}
}  // namespace

EC_Corpse::EC_Corpse(gfxSprite *sprite, float x, float y, int16_t frameX)
    : sprite(sprite),
      exactX(x),
      exactY(y),
      leftColumn(LeftColumn(x)),
      rightColumn(RightColumn(x)),
      velY(CORPSE_START_VELY),
      timer(CORPSE_LYING_UPDATES),
      frameX(frameX)
{
}

void EC_Corpse::update()
{
    if (velY == 0.0f) {
        // Lying: a body that has landed never falls again.
        if (timer > 0)
            timer--;
        else
            dead = true;
        return;
    }

    int bottom = static_cast<int>(exactY + velY + CORPSE_SIZE);
    if (bottom >= MAP_PIXEL_HEIGHT) {
        dead = true;
        return;
    }

    if (bottom >= 0) {
        int row = bottom / TILESIZE;
        int32_t left = g_map.tileTypeGrid[leftColumn][row];
        int32_t right = g_map.tileTypeGrid[rightColumn][row];

        bool lands = false;
        // A one-way tile only catches a body that was above its top.
        if (left == tile_one_way || right == tile_one_way)
            lands = (exactY + CORPSE_SIZE - velY) / TILESIZE < row;
        if ((left & SOLID_OR_HAZARD_BITS) || (right & SOLID_OR_HAZARD_BITS) ||
            StopsBody(g_map.blockGrid[leftColumn][row]) ||
            StopsBody(g_map.blockGrid[rightColumn][row]))
            lands = true;

        if (lands) {
            exactY = static_cast<float>((row - 1) * TILESIZE);
            velY = 0.0f;
            return;
        }
    }

    exactY += velY;
    velY = CapFallingVelocity(velY + CORPSE_GRAVITY);
}

void EC_Corpse::draw()
{
    sprite->draw(Pixel(exactX), Pixel(exactY), frameX, 0, CORPSE_SIZE, CORPSE_SIZE);
}
