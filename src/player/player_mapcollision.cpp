// A player against the map: the physical step of a frame (speeds, moving
// platforms, tiles, blocks, hazards, falling out at the bottom, starting
// warps) and the push-out operations used after spawning and pushing.

#include "engine/global.h"
#include "engine/input.h"
#include "map/map.h"
#include "map/movingplatform.h"
#include "objects/object.h"
#include "player/player.h"
#include "player/player_mapgrid.h"

namespace {
// Added to velY on each frame spent in the air.
constexpr float GRAVITY = 0.4f;
// Speed set on landing; collideVertically subtracts it while on a platform so that standing still
// reads as zero.
constexpr float LANDED_VELOCITY = 0.4f;
constexpr float GAP = 0.2f;              // kept between a player and what stops him
// Speeds within this of zero count as no movement.
constexpr float DEADZONE = 0.01f;
// A head bump reverses upward speed at half its size: velY -6 becomes 3.
constexpr float HEAD_BUMP_FACTOR = -0.5f;
// prevY is set this far above a one-way landing so that the next frame still sees the player
// coming from above.
constexpr float ONE_WAY_PREV_OFFSET = 0.4f;

constexpr float ABOVE_ARENA_Y = -25.0f;  // a box higher than this touches nothing
constexpr float BOTTOM_EXIT_Y = 455.0f;  // falling this low brings the player back on top
// Re-entry puts the box at -25 with prevY one pixel higher, so the player reads as falling in.
constexpr float TOP_ENTRY_Y = -25.0f;
constexpr float TOP_ENTRY_PREV_Y = -26.0f;

// Wrap thresholds of the right edge and the middle of the box.
constexpr int16_t RIGHT_EDGE_WRAP = mapgrid::ARENA_PIXELS - PLAYER_BOX_WIDTH;       // 618
constexpr int16_t MIDDLE_WRAP = mapgrid::ARENA_PIXELS - PLAYER_BOX_WIDTH / 2;       // 629
constexpr int16_t PLAYER_HALF_WIDTH = PLAYER_BOX_WIDTH / 2;

// Platform contact codes.
constexpr int16_t CONTACT_UP = 0, CONTACT_RIGHT = 1, CONTACT_DOWN = 2, CONTACT_LEFT = 3;

// Block hit directions: the way the player was moving.
constexpr int16_t HIT_UP = 0, HIT_RIGHT = 1, HIT_DOWN = 2, HIT_LEFT = 3;

// Tiles that hold a falling player even while he is dropping through; a bottom hazard is firm from
// above.
bool IsFirm(TileType t)
{
    return t == tile_solid || t == tile_ice || t == tile_hazard_bottom;
}

// Tiles that kill a player who hits them while moving up.
bool IsKillingFromBelow(TileType t)
{
    return t == tile_hazard || t == tile_hazard_bottom;
}
} // namespace

// Wraps the player to the other side of the arena, moving prevX by the same amount so the frame's
// travel distance is unchanged; exactX -3 becomes ARENA_PIXELS - 3.
void CPlayer::flipsidesifneeded()
{
    if (posX < 0 || exactX < 0.0f) {
        exactX += mapgrid::ARENA_PIXELS;
        prevX += mapgrid::ARENA_PIXELS;
    } else if (posX >= mapgrid::ARENA_PIXELS || exactX >= mapgrid::ARENA_PIXELS) {
        exactX -= mapgrid::ARENA_PIXELS;
        prevX -= mapgrid::ARENA_PIXELS;
    }
    posX = int16_t(exactX);
}

// Order matters: horizontal move, platform ride, platform collision, then either the above-arena
// or bottom-exit shortcuts or the sideways and vertical tile tests.
void CPlayer::collision_detection_map()
{
    // 1. Horizontal move, wrapped at the arena's sides.
    exactX += velX;
    posX = int16_t(exactX);
    flipsidesifneeded();

    // 2.-3. Where the player would be, riding a platform.
    nextY = exactY + velY;
    // Platform riding may lift exactY only for the platform test; it is restored to startY
    // afterwards, and the vertical move comes from nextY.
    const float startY = exactY;
    if (platform) {
        exactX += platform->velX;
        posX = int16_t(exactX);
        flipsidesifneeded();
        // Only upward platform motion lifts the player before the platform test; nextY takes the
        // full platform motion either way.
        if (platform->lastVelY < 0.0f)
            exactY += platform->lastVelY;
        nextY += platform->lastVelY;
    }

    // 4. Moving platforms may land, push or crush the player.
    platformContactX = -1;
    platformContactY = -1;
    g_map.movingPlatformCollision(this);
    // The platform test may have killed the player or started a warp; either one ends the frame's
    // collision.
    if (state != player_ready)
        return;

    exactY = startY;

    // 6. Above the arena nothing is touched; gravity still pulls.
    if (nextY < ABOVE_ARENA_Y) {
        exactY = nextY;
        posY = int16_t(exactY);
        // Speed is limited by CapFallingVelocity; the air flags stay unchanged while riding a
        // platform.
        velY = CapFallingVelocity(velY + GRAVITY);
        if (!platform) {
            inAir = true;
            dropThrough = false;
            onIce = false;
            superJumpTimer = 0;
        }
        return;
    }

    // 7. Out at the bottom, back in at the top with the same speeds.
    if (nextY >= BOTTOM_EXIT_Y) {
        // Speeds are kept, so a fall continues from the top.
        posY = int16_t(TOP_ENTRY_Y);
        exactY = TOP_ENTRY_Y;
        prevY = TOP_ENTRY_PREV_Y;
        onIce = false;
        dropThrough = false;
        return;
    }

    // No sideways test for a frame that started above the arena; false from collideSideways means
    // death or a warp, so the vertical step is skipped.
    if (startY >= ABOVE_ARENA_Y && !collideSideways())
        return;

    collideVertically();
}

// Sideways contact; false when the frame's collision has ended (a death or
// a warp entry).
bool CPlayer::collideSideways()
{
    // Tile rows of the box's top and bottom edges.
    const int16_t rowTop = int16_t(int(exactY) / TILESIZE);
    const int16_t rowBottom = int16_t((int(exactY) + PLAYER_BOX_HEIGHT) / TILESIZE);
    const float speed = velX + (platform ? platform->velX : 0.0f);
    const bool isProtected = invincible || shield;

    bool right;
    // A platform touching on the left pushes the player right, so that side is tested even at zero
    // speed; with no speed and no push nothing is tested.
    if (speed > DEADZONE || platformContactX == CONTACT_LEFT)
        right = true;
    else if (speed < -DEADZONE || platformContactX == CONTACT_RIGHT)
        right = false;
    else
        return true;

    int16_t column;
    if (right) {
        // A box overhanging the right edge has its leading side past the wrap, so the column comes
        // from the overhang: exactX 620 gives (620 - 618) / TILESIZE, column 0.
        if (exactX >= RIGHT_EDGE_WRAP) {
            column = int16_t(int(exactX - RIGHT_EDGE_WRAP) / TILESIZE);
            prevX -= mapgrid::ARENA_PIXELS;
        } else {
            column = int16_t((int(exactX) + PLAYER_BOX_WIDTH) / TILESIZE);
        }
    } else {
        column = int16_t(int(exactX) / TILESIZE);
    }
    column = mapgrid::WrapColumn(column);

    const int16_t crushContact = right ? CONTACT_LEFT : CONTACT_RIGHT;
    // Puts the box flush against the near side of the hit column, GAP away.
    const float stopX = right ? float(column * TILESIZE - PLAYER_BOX_WIDTH) - GAP
                              : float((column + 1) * TILESIZE) + GAP;

    // A warp whose opening faces the player.
    const Warp *top = mapgrid::WarpAt(column, rowTop);
    const Warp *bottom = mapgrid::WarpAt(column, rowBottom);
    // A warp is entered only when its opening faces the movement, the matching direction key is
    // held and the player is not frozen.
    if (mapgrid::CanEnterWarp(top, bottom, right ? warp_left : warp_right) &&
        keyHeld(right ? gamekey_right : gamekey_left) && !isFrozen()) {
        exactX = stopX;
        posX = int16_t(exactX);
        enterwarp(const_cast<Warp *>(bottom));
        // The warp plane is the pixel just past the box's right side when moving right, or its
        // left side when moving left.
        warpPlane = right ? int16_t(posX + PLAYER_BOX_WIDTH + 1) : posX;
        alignAfterSidewaysWarp(rowTop, rowBottom);
        return false;
    }

    IO_Block *blockTop = mapgrid::SolidBlockAt(column, rowTop);
    IO_Block *blockBottom = mapgrid::SolidBlockAt(column, rowBottom);
    // A block covering both rows is handled once.
    if (blockBottom == blockTop)
        blockBottom = nullptr;

    if (!blockTop && !blockBottom) {
        const TileType tTop = mapgrid::TileAt(column, rowTop);
        const TileType tBottom = mapgrid::TileAt(column, rowBottom);
        // Hazard tiles kill from the side unless the player is invincible or shielded.
        if ((tTop == tile_hazard || tBottom == tile_hazard) && !isProtected) {
            KillPlayerMapHazard();
            return false;
        }
        if (mapgrid::Blocks(tTop) || mapgrid::Blocks(tBottom)) {
            // A wall ahead while a platform pushes into it crushes the player.
            if (platformContactX == crushContact) {
                KillPlayerMapHazard();
                return false;
            }
            exactX = stopX;
            posX = int16_t(exactX);
            prevX = exactX;
            // Only speed toward the wall is zeroed; speed away from it is kept.
            if (right ? velX > 0.0f : velX < 0.0f)
                velX = 0.0f;
            flipsidesifneeded();
        }
        return true;
    }

    // Each distinct block decides the contact itself; a crush by a platform kills first, and a
    // block that kills or warps the player ends the test.
    for (IO_Block *block : {blockTop, blockBottom}) {
        if (!block)
            continue;
        if (platformContactX == crushContact) {
            KillPlayerMapHazard();
            return false;
        }
        block->collide(this, right ? HIT_RIGHT : HIT_LEFT, true);
        flipsidesifneeded();
        if (state != player_ready)
            return false;
    }
    return true;
}

// Uses the box's left, middle and right columns, wrapped at the edges; the main column is the one
// holding the box's middle, and the other decides a sideways snap.
void CPlayer::collideVertically()
{
    const int16_t colL = mapgrid::WrapColumn(int16_t(posX / TILESIZE));
    // A middle pixel past the wrap takes its column from the overhang, as for the right edge.
    const int16_t colM = mapgrid::WrapColumn(int16_t(
        posX >= MIDDLE_WRAP ? (posX - MIDDLE_WRAP) / TILESIZE : (posX + PLAYER_HALF_WIDTH) / TILESIZE));
    const int16_t colR = mapgrid::WrapColumn(int16_t(
        posX >= RIGHT_EDGE_WRAP ? (posX - RIGHT_EDGE_WRAP) / TILESIZE : (posX + PLAYER_BOX_WIDTH) / TILESIZE));

    // Wrapped when the left column is the last, so the split between main and other column also
    // works across the edge.
    int boundary = (colL + 1) * TILESIZE + 1;
    if (boundary > mapgrid::ARENA_PIXELS - 1)
        boundary -= mapgrid::ARENA_PIXELS;
    const bool mainIsLeft = posX + PLAYER_HALF_WIDTH < boundary;
    const int16_t colMain = mainIsLeft ? colL : colR;
    const int16_t colOther = mainIsLeft ? colR : colL;
    // Moves the box out of the other column so it stands wholly in the main one.
    const float sideSnap = mainIsLeft ? float(colR * TILESIZE - PLAYER_BOX_WIDTH) - GAP
                                      : float((colL + 1) * TILESIZE) + GAP;

    // Example: standing on a still platform, velY 0.4 - 0.4 + 0 gives 0, so the downward path runs
    // and lands him again; a platform rising at -1 gives -1 and the upward path.
    const float speed = platform ? velY - LANDED_VELOCITY + platform->velY : velY;
    if (speed < -DEADZONE)
        collideMovingUp(colMain, colOther, colL, colM, colR, sideSnap);
    else
        collideMovingDown(colMain, colOther, colL, colR);
}

void CPlayer::collideMovingUp(int16_t colMain, int16_t colOther, int16_t colL, int16_t colM, int16_t colR,
                              float sideSnap)
{
    // Rising always ends a drop through a one-way floor.
    dropThrough = false;
    // Row of the head at the next position.
    const int16_t row = int16_t(int(nextY) / TILESIZE);
    const bool isProtected = invincible || shield;
    // Solid tiles always stop the head; a protected player is also stopped by any tile
    // mapgrid::Blocks accepts, such as hazards.
    const auto blocksHead = [isProtected](TileType t) {
        return (t & tile_solid) != 0 || (isProtected && mapgrid::Blocks(t));
    };

    const Warp *warpMain = mapgrid::WarpAt(colMain, row);
    const Warp *warpOther = mapgrid::WarpAt(colOther, row);
    // A warp opening downward is entered by holding jump while rising into it.
    if (mapgrid::CanEnterWarp(warpMain, warpOther, warp_down) && keyHeld(gamekey_jump) && !isFrozen()) {
        exactY = float((row + 1) * TILESIZE) + GAP;
        posY = int16_t(exactY);
        enterwarp(const_cast<Warp *>(warpOther));
        warpPlane = posY;
        alignAfterVerticalWarp(colL, colR);
        return;
    }

    bool blocked = false;
    IO_Block *middle = mapgrid::SolidBlockAt(colM, row);
    const TileType tMain = mapgrid::TileAt(colMain, row);
    const TileType tOther = mapgrid::TileAt(colOther, row);
    // The middle block is tested first; collide returning false means the player was stopped.
    if (middle && !middle->collide(this, HIT_UP, true)) {
        blocked = true;
    } else if (blocksHead(tMain)) {
        exactY = float((row + 1) * TILESIZE) + GAP;
        posY = int16_t(exactY);
        prevY = exactY - 1.0f;
        if (velY < 0.0f)
            velY *= HEAD_BUMP_FACTOR;
        blocked = true;
    } else {
        IO_Block *mainBlock = mapgrid::SolidBlockAt(colMain, row);
        IO_Block *left = mapgrid::SolidBlockAt(colL, row);
        // A right block is looked up only when the right column differs, so a block is not hit
        // twice.
        IO_Block *right = colR != colL ? mapgrid::SolidBlockAt(colR, row) : nullptr;
        for (int16_t i = 0; i < 2 && !blocked; i++) {
            IO_Block *block = i == 0 ? left : right;
            const int16_t column = i == 0 ? colL : colR;
            if (!block)
                continue;
            // The third argument is false only for a block in the other column while the main
            // column also holds a block.
            const bool useBehavior = !(column != colMain && mainBlock);
            if (!block->collide(this, HIT_UP, useBehavior))
                blocked = true;
            if (state != player_ready)
                return;
        }
        if (!blocked) {
            // When only the other column blocks, the player slides into the main column and keeps
            // rising; otherwise a hazard overhead kills an unprotected player.
            if (!blocksHead(tOther)) {
                if ((IsKillingFromBelow(tMain) || IsKillingFromBelow(tOther)) && !isProtected) {
                    KillPlayerMapHazard();
                    return;
                }
            } else {
                exactX = sideSnap;
                posX = int16_t(exactX);
                prevX = exactX;
            }
            exactY = nextY;
            posY = int16_t(exactY);
            velY += GRAVITY;
            if (!platform) {
                inAir = true;
                onIce = false;
                dropThrough = false;
            }
            return;
        }
    }

    // A blocked head while a platform pushes from below crushes the player.
    if (blocked && platformContactY == CONTACT_DOWN)
        KillPlayerMapHazard();
}

// Handles falling and standing: warps opening upward, blocks, one-way floors, hazards and firm
// tiles, in that order.
void CPlayer::collideMovingDown(int16_t colMain, int16_t colOther, int16_t colL, int16_t colR)
{
    // Row under the feet at the next position.
    const int16_t row = int16_t((int(nextY) + PLAYER_BOX_HEIGHT) / TILESIZE);
    const bool isProtected = invincible || shield;

    const Warp *warpL = mapgrid::WarpAt(colL, row);
    const Warp *warpR = mapgrid::WarpAt(colR, row);
    // A warp opening upward is entered by holding down over it; the platform is let go.
    if (mapgrid::CanEnterWarp(warpL, warpR, warp_up) && keyHeld(gamekey_down) && !isFrozen()) {
        exactY = float(row * TILESIZE - PLAYER_BOX_HEIGHT) - GAP;
        posY = int16_t(exactY);
        enterwarp(const_cast<Warp *>(warpR));
        warpPlane = int16_t(posY + PLAYER_BOX_HEIGHT + 1);
        dropThrough = false;
        platform = nullptr;
        alignAfterVerticalWarp(colL, colR);
        return;
    }

    // Blocks under the feet.
    IO_Block *mainBlock = mapgrid::SolidBlockAt(colMain, row);
    IO_Block *left = mapgrid::SolidBlockAt(colL, row);
    IO_Block *right = colR != colL ? mapgrid::SolidBlockAt(colR, row) : nullptr;
    if (left || right) {
        bool landed = false;
        for (int16_t i = 0; i < 2; i++) {
            IO_Block *block = i == 0 ? left : right;
            const int16_t column = i == 0 ? colL : colR;
            if (!block)
                continue;
            const bool useBehavior = !(column != colMain && mainBlock);
            if (!block->collide(this, HIT_DOWN, useBehavior))
                landed = true;
            if (state != player_ready)
                return;
        }
        // Landing on a block ends any platform ride; a platform pressing from above then crushes
        // the player.
        if (landed) {
            platform = nullptr;
            onIce = false;
            if (platformContactY == CONTACT_UP)
                KillPlayerMapHazard();
            return;
        }
    }

    const TileType tL = mapgrid::TileAt(colL, row);
    const TileType tR = mapgrid::TileAt(colR, row);
    const bool firm = IsFirm(tL) || IsFirm(tR);

    // One-way floors hold what comes down on them from above.
    if ((tL == tile_one_way || tR == tile_one_way) && prevY + PLAYER_BOX_HEIGHT <= float(row * TILESIZE)) {
        // Dropping through works only when no firm tile shares the row; a landing resets the
        // feather jumps and the air kill streak.
        if (!dropThrough || firm) {
            exactY = float(row * TILESIZE - PLAYER_BOX_HEIGHT) - GAP;
            velY = LANDED_VELOCITY;
            if (!platform) {
                inAir = false;
                featherJumpCount = 0;
                killsInRowInAir = 0;
            }
        } else {
            // The drop places the feet GAP below the floor's top.
            exactY = float(row * TILESIZE - PLAYER_BOX_HEIGHT) + GAP;
            if (!platform)
                inAir = true;
        }
        posY = int16_t(exactY);
        prevY = exactY - ONE_WAY_PREV_OFFSET;
        if (!platform) {
            dropThrough = false;
            onIce = false;
        }
        if (platformContactY == CONTACT_UP)
            KillPlayerMapHazard();
        return;
    }

    if (!firm) {
        // Top hazards and plain hazards kill a falling player; a protected one lands on them as on
        // firm ground.
        const bool deadly = tL == tile_hazard_top || tR == tile_hazard_top || tL == tile_hazard || tR == tile_hazard;
        if (deadly && !isProtected) {
            KillPlayerMapHazard();
            return;
        }
        if (!deadly) {
            exactY = nextY;
            posY = int16_t(exactY);
            velY = CapFallingVelocity(velY + GRAVITY);
            if (!platform) {
                inAir = true;
                superJumpTimer = 0;
                dropThrough = false;
                onIce = false;
            }
            return;
        }
    }

    // Firm ground (or a hazard that cannot hurt a protected player).
    exactY = float(row * TILESIZE - PLAYER_BOX_HEIGHT) - GAP;
    posY = int16_t(exactY);
    velY = LANDED_VELOCITY;
    if (!platform) {
        const TileType tMain = colMain == colL ? tL : tR;
        const TileType tOther = colOther == colL ? tL : tR;
        // Ice counts when the main tile is ice, or the main tile is open and the other is ice.
        onIce = tMain == tile_ice || (tMain == tile_passable && tOther == tile_ice);
        inAir = false;
        featherJumpCount = 0;
        killsInRowInAir = 0;
    }
    // Tile landing ends any platform ride.
    platform = nullptr;
    if (platformContactY == CONTACT_UP)
        KillPlayerMapHazard();
    else
        dropThrough = false;
}

// Snaps posX to a fixed offset inside colL or colR when the box lies near their outer edges, then
// syncs exactX.
void CPlayer::alignAfterVerticalWarp(int16_t colL, int16_t colR)
{
    if (colL * TILESIZE + 1 >= posX - 4)
        posX = int16_t(colL * TILESIZE + 5);
    else if (posX + 26 >= (colR + 1) * TILESIZE)
        posX = int16_t(colR * TILESIZE + 5);
    exactX = posX;
}

// Snaps posY to a fixed offset inside rowTop or rowBottom when the box lies near their edges, then
// syncs exactY.
void CPlayer::alignAfterSidewaysWarp(int16_t rowTop, int16_t rowBottom)
{
    if (posY - 3 <= rowTop * TILESIZE)
        posY = int16_t(rowTop * TILESIZE + 4);
    else if (posY + 24 >= (rowBottom + 1) * TILESIZE - 3)
        posY = int16_t(rowBottom * TILESIZE + 4);
    exactY = posY;
}

// Pushes the box below a filled tile in its top row; false when above the map, outside the columns
// or both top corners are open.
bool CPlayer::collision_detection_checktop()
{
    if (posY < 0)
        return false;
    const int row = posY / TILESIZE;
    const int colL = posX / TILESIZE;
    const int colR = (posX + PLAYER_BOX_WIDTH) / TILESIZE;
    if (row >= MAPHEIGHT || colL < 0 || colL >= MAPWIDTH || colR >= MAPWIDTH)
        return false;
    if (mapgrid::IsOpen(int16_t(colL), row) && mapgrid::IsOpen(int16_t(colR), row))
        return false;
    exactY = float((row + 1) * TILESIZE) + GAP;
    posY = int16_t(exactY);
    return true;
}

// Pushes the box left of a filled column at its right side and wraps; false when above or outside
// the map or both rows are open.
bool CPlayer::collision_detection_checkright()
{
    if (exactY < 0.0f)
        return false;
    const int rowTop = int(exactY) / TILESIZE;
    const int rowBottom = (int(exactY) + PLAYER_BOX_HEIGHT) / TILESIZE;
    const int column = (int(exactX) + PLAYER_BOX_WIDTH) / TILESIZE;
    if (rowTop >= MAPHEIGHT || rowBottom >= MAPHEIGHT || column < 0 || column >= MAPWIDTH)
        return false;
    if (mapgrid::IsOpen(int16_t(column), rowTop) && mapgrid::IsOpen(int16_t(column), rowBottom))
        return false;
    exactX = float(column * TILESIZE - PLAYER_BOX_WIDTH) - GAP;
    posX = int16_t(exactX);
    flipsidesifneeded();
    return true;
}

// Pushes the box right of a filled column at its left side and wraps; false when above or outside
// the map or both rows are open.
bool CPlayer::collision_detection_checkleft()
{
    if (exactY < 0.0f)
        return false;
    const int rowTop = int(exactY) / TILESIZE;
    const int rowBottom = (int(exactY) + PLAYER_BOX_HEIGHT) / TILESIZE;
    // A box pushed past the left edge is tested where it shows, at the right.
    const int column = posX < 0 ? (posX + mapgrid::ARENA_PIXELS) / TILESIZE : posX / TILESIZE;
    if (rowTop >= MAPHEIGHT || rowBottom >= MAPHEIGHT || column >= MAPWIDTH)
        return false;
    if (mapgrid::IsOpen(int16_t(column), rowTop) && mapgrid::IsOpen(int16_t(column), rowBottom))
        return false;
    exactX = float((column + 1) * TILESIZE) + GAP;
    posX = int16_t(exactX);
    flipsidesifneeded();
    return true;
}

// Pushes the box out of tiles by its four corners: each mix of filled corners picks an up, down,
// left or right move, or two of them; this runs after spawning and pushing.
void CPlayer::collision_detection_checksides()
{
    const int colL = posX / TILESIZE;
    const int colR = (posX + PLAYER_BOX_WIDTH) / TILESIZE;
    const int rowTop = posY / TILESIZE;
    const int rowBottom = (posY + PLAYER_BOX_HEIGHT) / TILESIZE;
    const bool topCounts = posY >= 0 && rowTop <= MAPHEIGHT - 1;
    const bool bottomCounts = posY + PLAYER_BOX_WIDTH >= 0 && rowBottom <= MAPHEIGHT - 1;
    const auto filled = [](int column, int row, bool rowCounts) {
        return rowCounts && column >= 0 && column < MAPWIDTH && !mapgrid::IsOpen(int16_t(column), row);
    };

    enum : int { TL = 1, TR = 2, BL = 4, BR = 8 };
    int mask = 0;
    if (filled(colL, rowTop, topCounts))
        mask |= TL;
    if (filled(colR, rowTop, topCounts))
        mask |= TR;
    if (filled(colL, rowBottom, bottomCounts))
        mask |= BL;
    if (filled(colR, rowBottom, bottomCounts))
        mask |= BR;

    const float upY = float(rowBottom * TILESIZE - PLAYER_BOX_HEIGHT) - GAP;
    const float downY = float((rowTop + 1) * TILESIZE) + GAP;
    const float leftX = float(colR * TILESIZE - PLAYER_BOX_WIDTH) - GAP;
    const float rightX = float((colL + 1) * TILESIZE) + GAP;
    const bool leftHalf = posX + 10 < (colL + 1) * TILESIZE;  // mostly in the left column
    const bool rightHalf = posX + 11 < colR * TILESIZE;

    float newX = exactX, newY = exactY;
    switch (mask) {
    case 0: return;
    // Example: only the top-left corner filled and the box mostly in the left column moves it down
    // below that row; otherwise it moves right of the tile.
    case TL: (leftHalf ? newY : newX) = leftHalf ? downY : rightX; break;
    case TR: (rightHalf ? newX : newY) = rightHalf ? leftX : downY; break;
    case TL | TR: newY = downY; break;
    case BL: (leftHalf ? newY : newX) = leftHalf ? upY : rightX; break;
    case TL | BL: newX = rightX; break;
    case TR | BL:
        newY = leftHalf ? upY : downY;
        newX = leftHalf ? leftX : rightX;
        break;
    case TL | TR | BL: newY = downY; newX = rightX; break;
    case BR: (rightHalf ? newX : newY) = rightHalf ? leftX : upY; break;
    case TL | BR:
        newY = leftHalf ? downY : upY;
        newX = leftHalf ? leftX : rightX;
        break;
    case TR | BR: newX = leftX; break;
    case TL | TR | BR: newY = downY; newX = leftX; break;
    case BL | BR: newY = upY; break;
    case TL | BL | BR: newY = upY; newX = rightX; break;
    case TR | BL | BR: newY = upY; newX = leftX; break;
    default: newY = float((rowBottom + 1) * TILESIZE) + GAP; break;  // all four: below them
    }

    // Only the changed axes are written, so an unchanged axis keeps its fractional exact value.
    if (newY != exactY) {
        exactY = newY;
        posY = int16_t(exactY);
    }
    if (newX != exactX) {
        exactX = newX;
        posX = int16_t(exactX);
        flipsidesifneeded();
    }
}
