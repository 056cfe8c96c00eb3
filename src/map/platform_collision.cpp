// Players and moving objects against the tiles of a moving platform: side
// stops, head bumps, landing (which makes the platform carry them), drop
// through one-way tiles, and crushes between two contacts in one frame.

#include <cmath>

#include "engine/gamestate.h"
#include "map/map.h"
#include "map/movingplatform.h"
#include "objects/object.h"
#include "player/player.h"

namespace {

constexpr float ARENA_WRAP = 640.0f;
constexpr int16_t ARENA_WRAP_INT = 640;
// A player box whose left edge is at or past this reaches across the
// arena's right edge.
constexpr float PLAYER_WRAP_EDGE = ARENA_WRAP - PLAYER_BOX_WIDTH;

// Gap left between a stopped box and what stopped it.
constexpr float CONTACT_GAP = 0.2f;
// Gravity a standing body pushes down with every frame.
constexpr float STANDING_PULL = 0.4f;
// Sideways speed above which a rider moves along the platform of its own.
constexpr float RIDER_WALK_SPEED = 0.6f;
constexpr float RELATIVE_DEADZONE = 0.01f;
// Where a side stop leaves the previous x, seen from the platform centre.
constexpr float SIDE_STOP_PREV_OFFSET = 10.0f;
constexpr float LANDED_VELOCITY = 0.4f;
constexpr float HEAD_BOUNCE_FACTOR = -0.5f;

constexpr int16_t CONTACT_NONE = -1;
constexpr int16_t CONTACT_UP = 0;     // underside stopped a rise
constexpr int16_t CONTACT_RIGHT = 1;  // left side stopped a move right
constexpr int16_t CONTACT_DOWN = 2;   // landed on top
constexpr int16_t CONTACT_LEFT = 3;   // right side stopped a move left

// Solid from the sides and for objects: 1, 3, 4, 5, 6.
bool IsSolidForPlayerSides(int32_t t)
{
    return (t & 5) != 0;
}

// What stops an object sideways: the hazard that is soft from the sides
// (4) lets it through.
bool IsSolidForObjectSides(int32_t t)
{
    return t == tile_solid || t == tile_ice || t == tile_hazard_top || t == tile_hazard_bottom;
}

bool IsSolidFloorForPlayer(int32_t t)
{
    return t == tile_solid || t == tile_ice || t == tile_hazard_bottom;
}

bool IsHazardFloor(int32_t t)
{
    return t == tile_hazard || t == tile_hazard_top;
}

bool IsIceLanding(int32_t left, int32_t right)
{
    return (left == tile_ice && (right == tile_ice || right == tile_passable)) ||
           (right == tile_ice && left == tile_passable);
}

// Does the map block the cell column `column` at one of two rows: a block
// that is not transparent, or a tile solid for a moving box. Cells outside
// the grid block nothing.
bool MapCellBlocks(int column, int row)
{
    if (column < 0 || column >= MAPWIDTH || row < 0 || row >= MAPHEIGHT)
        return false;
    IO_Block *block = g_map.blockGrid[column][row];
    if (block && !block->isTransparent())
        return true;
    return (g_map.tileTypeGrid[column][row] & 5) != 0;
}

bool MapColumnBlocks(int column, int topRow, int bottomRow)
{
    return MapCellBlocks(column, topRow) || MapCellBlocks(column, bottomRow);
}

// Horizontal overlap of a box of width w at x with the span [left, right),
// also through the arena's wrap.
bool OverlapsHorizontally(float x, float w, float left, float right)
{
    if (x < right && x + w >= left)
        return true;
    if (x + w < left && x + ARENA_WRAP < right && x + ARENA_WRAP + w >= left)
        return true;
    return x > right && x < right + ARENA_WRAP && x + w >= left + ARENA_WRAP;
}

bool Inside(float local, int16_t size)
{
    return local >= 0.0f && local < size;
}

// Puts a pushed body at x and wraps it back into the arena if needed.
template <class Body>
void MoveBodyTo(Body *body, float x)
{
    body->exactX = x;
    body->posX = int16_t(body->exactX);
    body->flipsidesifneeded();
}

// What both bodies' collisions start from: whether the body's box reaches
// into the platform this frame (if not, it stops riding it), its speed
// relative to the platform, and the two platform-local rows its head and
// feet sit in.
struct PlatformContact {
    float rvx, rvy;
    float headRowY, feetRowY;
};

template <class Body>
bool BeginPlatformContact(MovingPlatform *platform, Body *body, float boxW, float boxH, PlatformContact &c)
{
    const float fx = platform->exactX, fy = platform->exactY;
    const float hw = platform->halfWidth, hh = platform->halfHeight;
    const float ny = body->nextY;
    if (!OverlapsHorizontally(body->exactX, boxW, fx - hw, fx + hw) || !(ny < fy + hh && ny + boxH >= fy - hh)) {
        if (body->platform == platform)
            body->platform = nullptr;
        return false;
    }

    c.rvx = body->velX - platform->lastVelX;
    c.rvy = body->velY - platform->lastVelY;
    if (!body->platform && !body->inAir) {
        c.rvy -= STANDING_PULL;
    } else if (body->platform) {
        c.rvy += body->platform->lastVelY - STANDING_PULL;
        if (fabsf(body->velX) > RIDER_WALK_SPEED)
            c.rvx += body->platform->lastVelX;
    }

    const float refY = body->platform == platform ? fy : platform->prevY;
    c.headRowY = body->exactY - refY + hh;
    c.feetRowY = body->exactY + boxH - refY + hh;
    return true;
}

// What a player and a moving object each stop at sideways, how they reach
// across the arena's right edge (a player already when touching it), and
// how they die pressed between two walls.
bool StopsSideways(const CPlayer *, int32_t t)
{
    return IsSolidForPlayerSides(t);
}

bool StopsSideways(const IO_MovingObject *, int32_t t)
{
    return IsSolidForObjectSides(t);
}

bool ReachesPastRightEdge(const CPlayer *, float x, float boxW)
{
    return x >= ARENA_WRAP - boxW;
}

bool ReachesPastRightEdge(const IO_MovingObject *, float x, float boxW)
{
    return x + boxW > ARENA_WRAP;
}

void CrushBody(CPlayer *player)
{
    player->KillPlayerMapHazard();
}

void CrushBody(IO_MovingObject *object)
{
    object->KillObjectMapHazard();
}

// The side stop of both bodies. One moving right against the platform (or
// pressed to its right side since last frame) whose front meets a column of
// tiles that stops it is put just left of that column, and left of a map
// column it was pushed into; moving left the same on the other side. Pushed
// against the side it was pressed to last frame it is crushed, and false is
// returned. `tileAt` reads the platform's tiles; `stopped(movedRight)` does
// what the kind of body does once stopped.
template <class Body, class TileAt, class Stopped>
bool StopAtPlatformSide(const MovingPlatform &platform, TileAt tileAt, Body *body, const PlatformContact &contact,
                        float boxW, float boxH, Stopped stopped)
{
    const bool movedRight = contact.rvx > RELATIVE_DEADZONE || body->platformContactX == CONTACT_LEFT;
    if (!movedRight && !(contact.rvx < -RELATIVE_DEADZONE || body->platformContactX == CONTACT_RIGHT))
        return true;

    const float fx = platform.exactX;
    const float hw = platform.halfWidth;
    const float fleft = fx - hw;
    const float px = body->exactX;
    const float localX =
        movedRight ? px + boxW - fx + hw - (ReachesPastRightEdge(body, px, boxW) ? ARENA_WRAP : 0.0f) : px - fx + hw;
    if (!Inside(localX, platform.pixelWidth))
        return true;
    const int16_t c = int16_t(int(localX) / TILESIZE);
    const float cx = float(c * TILESIZE);
    if (!StopsSideways(body, tileAt(cx, contact.headRowY)) && !StopsSideways(body, tileAt(cx, contact.feetRowY)))
        return true;

    if (body->platformContactX == (movedRight ? CONTACT_LEFT : CONTACT_RIGHT)) {
        CrushBody(body);
        return false;
    }

    // The rows of map cells the box spans; the front's map column once put
    // beside the platform.
    const int top = int(body->exactY) / TILESIZE;
    const int bottom = (int(body->exactY) + int(boxH)) / TILESIZE;
    if (movedRight) {
        MoveBodyTo(body, fleft + TILESIZE * c - boxW - CONTACT_GAP);
        const int front = int(body->exactX) + int(boxW);
        const int m = front >= ARENA_WRAP_INT ? (front - ARENA_WRAP_INT) / TILESIZE : front / TILESIZE;
        if (MapColumnBlocks(m, top, bottom))
            MoveBodyTo(body, float(TILESIZE * m) - boxW - CONTACT_GAP);
    } else {
        MoveBodyTo(body, fleft + TILESIZE * (c + 1) + CONTACT_GAP);
        const int m = int(body->exactX) / TILESIZE;
        if (MapColumnBlocks(m, top, bottom))
            MoveBodyTo(body, float(TILESIZE * (m + 1)) + CONTACT_GAP);
    }

    body->prevX = platform.lastVelX >= 0.0f ? fx - SIDE_STOP_PREV_OFFSET : fx + SIDE_STOP_PREV_OFFSET;
    body->platformContactX = movedRight ? CONTACT_RIGHT : CONTACT_LEFT;
    stopped(movedRight);
    return true;
}

// How a head bump turns a rising body's speed: a player bounces down at
// half his speed, an object at its full speed; both take the platform's
// own speed along.
float HeadBounceVelY(const CPlayer *, float velY, float platformVelY)
{
    return HEAD_BOUNCE_FACTOR * velY + platformVelY;
}

float HeadBounceVelY(const IO_MovingObject *, float velY, float platformVelY)
{
    return platformVelY - velY;
}

// The stop under the platform both bodies share: one that stood on the
// platform's top earlier this frame is crushed (false); otherwise it is put
// just below tile row `row`, and a rising one bounces down.
template <class Body>
bool StopUnderPlatform(const MovingPlatform &platform, Body *body, int row)
{
    if (body->platformContactY == CONTACT_DOWN) {
        CrushBody(body);
        return false;
    }
    const float fy = platform.exactY, hh = platform.halfHeight, velY = platform.velY;
    body->nextY = fy + CONTACT_GAP - hh + TILESIZE * (row + 1);
    body->prevY = body->nextY - velY - STANDING_PULL;
    body->platformContactY = CONTACT_UP;
    if (body->velY < 0.0f) {
        if (velY > 0.0f)
            body->nextY += velY;
        body->velY = CapFallingVelocity(HeadBounceVelY(body, body->velY, velY));
    }
    return true;
}

// The platform tiles under a box's left and right edge (platform-local xl
// and xr) in the tile row at platform-local y.
struct TileRow {
    int row;
    int32_t left, right;
};

// False when y is outside the platform.
template <class TileAt>
bool ReadTileRow(TileAt tileAt, int16_t pixelHeight, float xl, float xr, float y, TileRow &tiles)
{
    if (!Inside(y, pixelHeight))
        return false;
    tiles.row = int(y) / TILESIZE;
    tiles.left = tileAt(xl, y);
    tiles.right = tileAt(xr, y);
    return true;
}

} // namespace

// A box put 0.2 pixels beside a platform must not touch it: the bounds are
// tested on the exact position, and only a position inside is truncated
// into a cell.
TileType MovingPlatform::GetTileTypeAt(float x, float y) const
{
    if (!Inside(x, pixelWidth) || !Inside(y, pixelHeight))
        return tile_passable;
    int16_t column = int16_t(int(x) / TILESIZE);
    int16_t row = int16_t(int(y) / TILESIZE);
    if (column >= tileColumns || row >= tileRows)
        return tile_passable;
    int16_t t = tiles[column][row];
    if (!IsValidTile(t))
        return tile_passable;
    return TileType(g_map.tilesetTypes[t]);
}

void MovingPlatform::collide(CPlayer *player)
{
    const float boxW = PLAYER_BOX_WIDTH;
    const float boxH = PLAYER_BOX_HEIGHT;
    PlatformContact contact;
    if (!BeginPlatformContact(this, player, boxW, boxH, contact))
        return;
    const float rvy = contact.rvy;

    const float fx = exactX, fy = exactY;
    const float hw = halfWidth, hh = halfHeight;
    const float py = player->exactY;
    const float ny = player->nextY;

    const auto tileAt = [this](float x, float y) { return GetTileTypeAt(x, y); };
    const bool alive = StopAtPlatformSide(*this, tileAt, player, contact, boxW, boxH, [player](bool movedRight) {
        if (movedRight ? player->velX > 0.0f : player->velX < 0.0f)
            player->velX = 0.0f;
    });
    if (!alive)
        return;

    const float px = player->exactX;
    const float xl = px - fx + hw;
    const float xr = px > PLAYER_WRAP_EDGE ? px - PLAYER_WRAP_EDGE - fx + hw : px + boxW - fx + hw;

    const bool isProtected = player->invincible || player->shield;

    if (rvy < 0.0f) {
        const float top = (!player->inAir && player->platform != this) ? py : ny;
        TileRow tiles;
        if (!ReadTileRow(tileAt, pixelHeight, xl, xr, top - fy + hh, tiles))
            return;
        const int r = tiles.row;
        const int32_t tL = tiles.left, tR = tiles.right;

        if (((tL | tR) & tile_solid) == 0) {
            const bool hazard = ((tL & tile_hazard) | (tR & tile_hazard)) != 0;
            if (!hazard)
                return;
            if (!isProtected) {
                player->KillPlayerMapHazard();
                return;
            }
        }

        if (!StopUnderPlatform(*this, player, r))
            return;
    } else {
        TileRow tiles;
        if (!ReadTileRow(tileAt, pixelHeight, xl, xr, ny + boxH - fy + hh, tiles))
            return;
        const int r = tiles.row;
        const int32_t tL = tiles.left, tR = tiles.right;
        const bool solidUnderFoot = IsSolidFloorForPlayer(tL) || IsSolidFloorForPlayer(tR);

        auto land = [&](bool onIce) {
            if (player->platformContactY == CONTACT_UP) {
                player->KillPlayerMapHazard();
                return;
            }
            player->platformContactY = CONTACT_DOWN;
            player->platform = this;
            player->nextY = fy - CONTACT_GAP - hh + TILESIZE * r - boxH;
            player->velY = LANDED_VELOCITY;
            player->inAir = false;
            player->killsInRowInAir = 0;
            player->featherJumpCount = 0;
            player->prevY = player->nextY - velY;
            player->onIce = onIce;
            player->dropThrough = false;
        };

        if ((tL == tile_one_way || tR == tile_one_way) && player->prevY + boxH <= prevY - hh + TILESIZE * r) {
            if (player->dropThrough && !solidUnderFoot) {
                player->nextY = fy + CONTACT_GAP + (velY > 0.0f ? velY : 0.0f) - hh + TILESIZE * r - boxH;
                player->inAir = true;
                player->platform = nullptr;
                player->prevY = player->nextY - velY;
                player->onIce = false;
                player->dropThrough = false;
                return;
            }
            land(false);
            return;
        }
        if (solidUnderFoot) {
            land(IsIceLanding(tL, tR));
            return;
        }
        if (IsHazardFloor(tL) || IsHazardFloor(tR)) {
            if (isProtected)
                land(false);
            else
                player->KillPlayerMapHazard();
            return;
        }
    }

    if (player->platform == this)
        player->platform = nullptr;
}

void MovingPlatform::collide(IO_MovingObject *object)
{
    const float boxW = object->boxWidth;
    const float boxH = object->boxHeight;
    PlatformContact contact;
    if (!BeginPlatformContact(this, object, boxW, boxH, contact))
        return;
    const float rvy = contact.rvy;

    const float fx = exactX, fy = exactY;
    const float hw = halfWidth, hh = halfHeight;
    const float py = object->exactY;
    const float ny = object->nextY;

    const auto tileAt = [this](float x, float y) { return GetTileTypeAt(x, y); };
    const bool alive = StopAtPlatformSide(*this, tileAt, object, contact, boxW, boxH, [object](bool movedRight) {
        if (movedRight ? object->velX > 0.0f : object->velX < 0.0f)
            object->velX = -object->velX;
        removeifprojectile(object, true, true);
        object->SideBounce();
    });
    if (!alive)
        return;

    const float px = object->exactX;
    const float xl = px - fx + hw;
    const float xr = px + boxW > ARENA_WRAP ? px + boxW - ARENA_WRAP - fx + hw : px + boxW - fx + hw;

    if (rvy < 0.0f) {
        const float top = (!object->inAir && object->platform != this) ? py : ny;
        TileRow tiles;
        if (!ReadTileRow(tileAt, pixelHeight, xl, xr, top - fy + hh, tiles))
            return;
        if (((tiles.left | tiles.right) & 5) == 0)
            return;
        if (!StopUnderPlatform(*this, object, tiles.row))
            return;
    } else {
        TileRow tiles;
        if (!ReadTileRow(tileAt, pixelHeight, xl, xr, ny + boxH - fy + hh, tiles))
            return;
        const int r = tiles.row;
        const int32_t tL = tiles.left, tR = tiles.right;

        auto land = [&](bool onIce) {
            if (object->platformContactY == CONTACT_UP) {
                object->KillObjectMapHazard();
                return;
            }
            object->platformContactY = CONTACT_DOWN;
            // Bouncing objects touch down but are not carried along.
            if (object->landingVelY >= 0.0f)
                object->platform = this;
            object->nextY = fy - CONTACT_GAP - hh + TILESIZE * r - boxH;
            object->velY = object->BottomBounce();
            object->inAir = false;
            object->prevY = object->nextY - velY;
            object->onIce = onIce;
        };

        if ((tL == tile_one_way || tR == tile_one_way) && object->prevY + boxH <= prevY - hh + TILESIZE * r) {
            land(false);
            return;
        }
        if (((tL | tR) & 5) != 0) {
            land(IsIceLanding(tL, tR));
            return;
        }
    }

    if (object->platform == this)
        object->platform = nullptr;
}

void MovingPlatform::gettiletypes(CPlayer *player, TileType *left, TileType *right)
{
    *left = tile_passable;
    *right = tile_passable;

    const float fx = exactX, fy = exactY;
    const float hw = halfWidth, hh = halfHeight;
    const float y = player->nextY + PLAYER_BOX_HEIGHT + hh - fy;
    if (!Inside(y, pixelHeight))
        return;

    const float px = player->exactX;
    const float xl = px - fx + hw;
    const float xr = px > PLAYER_WRAP_EDGE ? px - PLAYER_WRAP_EDGE - fx + hw : px + PLAYER_BOX_WIDTH - fx + hw;
    *left = GetTileTypeAt(xl, y);
    *right = GetTileTypeAt(xr, y);
}

void CMap::movingPlatformCollision(CPlayer *player)
{
    for (int16_t i = 0; i < platformCount; i++) {
        platforms[i]->collide(player);
        if (player->state != player_ready)
            return;
    }
}

void CMap::movingPlatformCollision(IO_MovingObject *object)
{
    for (int16_t i = 0; i < platformCount; i++)
        platforms[i]->collide(object);
}
