// How every moving object moves through the arena: the sideways wrap, riding
// and being pushed by moving platforms, stops at solid tiles and blocks on
// each side, landing with the object's own bounce, gravity, the way back in
// at the top after falling out at the bottom, and death by crushing.

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/gamestate.h"
#include "engine/gfx_sprite.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "map/map.h"
#include "map/movingplatform.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "objects/object.h"
#include "objects/objecteffects.h"
#include "objects/projectiles/projectiles.h"

namespace {

constexpr float GAP = 0.2f;             // what stops a box leaves this much room
constexpr float GRAVITY = 0.4f;
constexpr float MOVE_DEADZONE = 0.01f;  // slower than this is standing still
constexpr float WRAP_WIDTH = 640.0f;
constexpr int WRAP_WIDTH_PX = 640;
constexpr float ARENA_BOTTOM = 480.0f;
constexpr float ONE_WAY_PREV_OFFSET = 0.4f;
constexpr float BACK_IN_PREV_OFFSET = 1.0f;

// A cell of the map grids; anything outside the 20 x 15 grid is empty, so a
// tall box partly above the screen reads nothing there.
bool InGrid(int column, int row)
{
    return column >= 0 && column < MAPWIDTH && row >= 0 && row < MAPHEIGHT;
}

int32_t TileAt(int column, int row)
{
    return InGrid(column, row) ? g_map.tileTypeGrid[column][row] : tile_passable;
}

// For moving objects every tile with bit 1 or bit 4 set stops them: solid,
// ice and the three hazards. One-way tiles only carry what lands on them.
bool IsSolidTile(int32_t type)
{
    return (type & (tile_solid | tile_hazard)) != 0;
}

IO_Block *SolidBlockAt(int column, int row)
{
    if (!InGrid(column, row))
        return nullptr;
    IO_Block *block = g_map.blockGrid[column][row];
    return block && !block->isTransparent() ? block : nullptr;
}

bool CellIsSolid(int column, int row)
{
    return SolidBlockAt(column, row) || IsSolidTile(TileAt(column, row));
}

// The column just past a box's right edge, seen through the sideways wrap.
int RightColumn(int16_t posX, int16_t boxWidth)
{
    int edge = posX + boxWidth;
    return (edge >= WRAP_WIDTH_PX ? edge - WRAP_WIDTH_PX : edge) / TILESIZE;
}

} // namespace

void IO_MovingObject::collision_detection_map()
{
    // 1. Sideways move with the wrap.
    exactX += velX;
    posX = static_cast<int16_t>(exactX);
    flipsidesifneeded();

    // 2. Where the fall would take it; the start height is kept.
    nextY = exactY + velY;
    const float startY = exactY;

    // 3. A ridden platform carries the object along (not on ice) and lifts it.
    float carry = 0.0f;
    float platformVelY = 0.0f;
    if (platform) {
        carry = onIce ? 0.0f : platform->velX;
        exactX += carry;
        posX = static_cast<int16_t>(exactX);
        flipsidesifneeded();
        if (platform->lastVelY < 0.0f)
            exactY += platform->lastVelY;
        nextY += platform->lastVelY;
        platformVelY = platform->velY;
    }

    // 4. The platforms have their say against the object.
    platformContactX = collision_none;
    platformContactY = collision_none;
    g_map.movingPlatformCollision(this);
    exactY = startY;

    // 5. Wholly above the screen, or back in at the top after falling out.
    if (nextY + boxHeight < 0.0f) {
        exactY = nextY;
        posY = ObjectPixelY(exactY);
        velY = CapFallingVelocity(velY + GRAVITY);
        if (!platform) {
            inAir = true;
            onIce = false;
        }
        return;
    }
    if (nextY + boxHeight >= ARENA_BOTTOM) {
        posY = static_cast<int16_t>(-boxHeight);
        exactY = -boxHeight;
        prevY = exactY - BACK_IN_PREV_OFFSET;
        onIce = false;
        return;
    }

    // 6. Sideways stops, at the rows the box spanned at the start height.
    if (startY + boxHeight >= 0.0f) {
        const int startPixelY = static_cast<int>(startY);
        const int topRow = startPixelY / TILESIZE;
        const int bottomRow = (startPixelY + boxHeight) / TILESIZE;
        const float sideSpeed = velX + carry;

        int16_t direction = collision_none;
        if (sideSpeed > MOVE_DEADZONE || platformContactX == collision_left)
            direction = collision_right;
        else if (sideSpeed < -MOVE_DEADZONE || platformContactX == collision_right)
            direction = collision_left;

        if (direction != collision_none) {
            const bool right = direction == collision_right;
            // A platform pushing the object into this side crushes it.
            const int16_t crushingContact = right ? collision_left : collision_right;

            int column;
            if (right) {
                const float edge = exactX + boxWidth;
                if (edge >= WRAP_WIDTH) {
                    column = static_cast<int>(edge - WRAP_WIDTH) / TILESIZE;
                    prevX -= WRAP_WIDTH;
                } else {
                    column = (static_cast<int>(exactX) + boxWidth) / TILESIZE;
                }
            } else {
                column = static_cast<int>(exactX) / TILESIZE;
                if (column < 0)
                    column = 0;
            }

            IO_Block *block = SolidBlockAt(column, topRow);
            if (!block)
                block = SolidBlockAt(column, bottomRow);

            bool stopped = false;
            if (block || IsSolidTile(TileAt(column, topRow)) || IsSolidTile(TileAt(column, bottomRow))) {
                if (platformContactX == crushingContact) {
                    KillObjectMapHazard();
                    return;
                }
                if (block) {
                    block->collide(this, direction);
                } else {
                    exactX = right ? column * TILESIZE - boxWidth - GAP : (column + 1) * TILESIZE + GAP;
                    posX = static_cast<int16_t>(exactX);
                    prevX = exactX;
                    if (right ? velX > 0.0f : velX < 0.0f)
                        velX = -velX;
                }
                stopped = true;
            }

            if (stopped) {
                flipsidesifneeded();
                removeifprojectile(this, true, true);
                SideBounce();
            }
        }
    }

    // 7. Up or down.
    const int leftCol = posX / TILESIZE;
    const int rightCol = RightColumn(posX, boxWidth);
    const float vertSpeed = platform ? velY - landingVelY + platformVelY : velY;

    if (vertSpeed < -MOVE_DEADZONE) {
        const int row = static_cast<int>(nextY) / TILESIZE;

        IO_Block *block = SolidBlockAt(leftCol, row);
        if (!block)
            block = SolidBlockAt(rightCol, row);
        if (block) {
            if (platformContactY == collision_down)
                KillObjectMapHazard();
            block->collide(this, collision_up);
            return;
        }

        if (IsSolidTile(TileAt(leftCol, row)) || IsSolidTile(TileAt(rightCol, row))) {
            if (platformContactY == collision_down)
                KillObjectMapHazard();
            exactY = (row + 1) * TILESIZE + GAP;
            posY = ObjectPixelY(exactY);
            prevY = exactY - BACK_IN_PREV_OFFSET;
            if (velY < 0.0f)
                velY = -velY;
        } else {
            exactY = nextY;
            posY = ObjectPixelY(exactY);
            velY += GRAVITY;
        }
        if (!platform) {
            inAir = true;
            onIce = false;
        }
        return;
    }

    const int row = (static_cast<int>(nextY) + boxHeight) / TILESIZE;

    IO_Block *leftBlock = SolidBlockAt(leftCol, row);
    IO_Block *rightBlock = SolidBlockAt(rightCol, row);
    if (leftBlock || rightBlock) {
        // Landing on a block; the second column is tried only when the first
        // block let the object through (a bump throws it up instead).
        bool tryRight = true;
        if (leftBlock) {
            tryRight = leftBlock->collide(this, collision_down);
            if (!platform)
                inAir = onIce = false;
        }
        if (tryRight && rightBlock) {
            rightBlock->collide(this, collision_down);
            if (!platform)
                inAir = onIce = false;
        }
        if (platformContactY == collision_up)
            KillObjectMapHazard();
        return;
    }

    const int32_t leftTile = TileAt(leftCol, row);
    const int32_t rightTile = TileAt(rightCol, row);
    const auto land = [this, row](float prevOffset) {
        velY = BottomBounce();
        exactY = row * TILESIZE - boxHeight - GAP;
        posY = ObjectPixelY(exactY);
        prevY = exactY - prevOffset;
    };

    // A one-way tile carries only what was wholly above it at the start.
    if ((leftTile == tile_one_way || rightTile == tile_one_way) &&
        (prevY + boxHeight) / TILESIZE < static_cast<float>(row)) {
        land(ONE_WAY_PREV_OFFSET);
        if (!platform)
            inAir = onIce = false;
        platform = nullptr;
        if (platformContactY == collision_up)
            KillObjectMapHazard();
        return;
    }

    if (IsSolidTile(leftTile) || IsSolidTile(rightTile)) {
        land(0.0f);
        if (!platform) {
            inAir = false;
            const bool iceOrFree = (leftTile == tile_ice || leftTile == tile_passable) &&
                                   (rightTile == tile_ice || rightTile == tile_passable);
            onIce = (leftTile == tile_ice || rightTile == tile_ice) && iceOrFree;
        }
        platform = nullptr;
        if (platformContactY == collision_up)
            KillObjectMapHazard();
        if (inAir)
            onIce = false;
        return;
    }

    exactY = nextY;
    posY = ObjectPixelY(exactY);
    velY = CapFallingVelocity(velY + GRAVITY);
    if (!platform) {
        inAir = true;
        onIce = false;
    }
}

bool IO_MovingObject::collision_detection_checksides()
{
    enum Corner { TOP_LEFT = 1, TOP_RIGHT = 2, BOTTOM_LEFT = 4, BOTTOM_RIGHT = 8 };

    const int leftCol = posX / TILESIZE;
    const int rightCol = RightColumn(posX, boxWidth);
    const int topRow = posY / TILESIZE;
    const int bottomRow = (posY + boxHeight) / TILESIZE;
    const bool topCounts = posY >= 0;
    const bool bottomCounts = posY + boxHeight >= 0;

    int corners = 0;
    if (topCounts && CellIsSolid(leftCol, topRow))
        corners |= TOP_LEFT;
    if (topCounts && CellIsSolid(rightCol, topRow))
        corners |= TOP_RIGHT;
    if (bottomCounts && CellIsSolid(leftCol, bottomRow))
        corners |= BOTTOM_LEFT;
    if (bottomCounts && CellIsSolid(rightCol, bottomRow))
        corners |= BOTTOM_RIGHT;

    if (corners == 0)
        return false;

    const int leftX = (leftCol + 1) * TILESIZE;
    const int rightX = rightCol * TILESIZE;
    const int topY = (topRow + 1) * TILESIZE;
    const int bottomY = bottomRow * TILESIZE;
    const int centre = posX + boxWidth / 2;

    bool pushRight = false, pushLeft = false, pushDown = false, pushUp = false;
    switch (corners) {
    case TOP_LEFT: (leftX < centre ? pushRight : pushDown) = true; break;
    case TOP_RIGHT: (centre < rightX ? pushLeft : pushDown) = true; break;
    case TOP_LEFT | TOP_RIGHT: pushDown = true; break;
    case BOTTOM_LEFT: (leftX < centre ? pushRight : pushUp) = true; break;
    case TOP_LEFT | BOTTOM_LEFT: pushRight = true; break;
    case TOP_RIGHT | BOTTOM_LEFT:
        if (leftX >= centre)
            pushUp = pushLeft = true;
        else
            pushDown = pushRight = true;
        break;
    case TOP_LEFT | TOP_RIGHT | BOTTOM_LEFT: pushDown = pushRight = true; break;
    case BOTTOM_RIGHT: (centre < rightX ? pushLeft : pushUp) = true; break;
    case TOP_LEFT | BOTTOM_RIGHT:
        if (leftX < centre)
            pushUp = pushRight = true;
        else
            pushDown = pushLeft = true;
        break;
    case TOP_RIGHT | BOTTOM_RIGHT: pushLeft = true; break;
    case TOP_LEFT | TOP_RIGHT | BOTTOM_RIGHT: pushDown = pushLeft = true; break;
    case BOTTOM_LEFT | BOTTOM_RIGHT: pushUp = true; break;
    case TOP_LEFT | BOTTOM_LEFT | BOTTOM_RIGHT: pushUp = pushRight = true; break;
    case TOP_RIGHT | BOTTOM_LEFT | BOTTOM_RIGHT: pushUp = pushLeft = true; break;
    default:
        // Inside solid cells all round: out below the bottom row.
        exactY = bottomY + TILESIZE + GAP;
        posY = ObjectPixelY(exactY);
        return true;
    }

    if (pushDown)
        exactY = topY + GAP;
    else if (pushUp)
        exactY = bottomY - boxHeight - GAP;
    if (pushDown || pushUp)
        posY = ObjectPixelY(exactY);

    if (pushRight)
        exactX = leftX + GAP;
    else if (pushLeft)
        exactX = rightX - boxWidth - GAP;
    if (pushRight || pushLeft) {
        posX = static_cast<int16_t>(exactX);
        flipsidesifneeded();
    }
    return true;
}

void IO_MovingObject::KillObjectMapHazard()
{
    if (dead)
        return;

    dead = true;
    AddRemovalPuff(*this);

    // Whatever counted as a live shot of its owner (a fireball, a player's
    // bomb) gives it back, or his weapon stays blocked for the match.
    ReleaseCountedShot();

    if (movingObjectType == movingobject_fireball) {
        if (game_values.soundOn)
            sfx_hit.play();
        return;
    }

    // Every other object is gone with a transform sound, except the egg,
    // the star and the flags: their modes cannot do without them, so they
    // come back by their own placement.
    if (game_values.soundOn)
        sfx_transform.play();
    if (PutModeObjectBack(this))
        dead = false;
}
