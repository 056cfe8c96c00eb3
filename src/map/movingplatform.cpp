/*
 * Builds moving platforms. A path holds speed, angle and two centre points. A platform owns its
 * tile grid and path, pre-renders the tiles into one colour-keyed surface, and derives its
 * velocity and target from the path's direction. The constructor sets sizes, then the start
 * position, then the surface, then the velocity. FlipDirection and ResetPath change direction or
 * position and recompute velocity through SetVelocity. The no-spawn zone fields start at zero and
 * only take meaning after CalculateNoSpawnZone.
 */
#include "map/movingplatform.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "map/map.h"

namespace {

// The path angles as the map format has always had them; the angle of a
// leftward path is deliberately not pi.
constexpr uint32_t ANGLE_DOWN_BITS = 0x3FC90FDAu;  // 1.5707963
constexpr uint32_t ANGLE_UP_BITS = 0x4096CBE4u;    // 4.712389
constexpr uint32_t ANGLE_LEFT_BITS = 0x40490ED0u;  // 3.141529

// Rebuilds the float from its exact bit pattern, so the angle constants hold those bits exactly
// instead of whatever a decimal literal rounds to.
float FloatFromBits(uint32_t bits)
{
    float f;
    memcpy(&f, &bits, sizeof f);
    return f;
}

constexpr float DEFAULT_PATH_VELOCITY = 1.0f;
constexpr float DEFAULT_PATH_X = 304.0f;
constexpr float DEFAULT_PATH_START_Y = 48.0f;
constexpr float DEFAULT_PATH_END_Y = 432.0f;

constexpr int16_t PREVIEW_TILE_SIZE = 16;

// Drops the tiny products of cos and sin near a right angle: on a downward path the cosine of the
// angle is a tiny nonzero value, so without this a vertical platform would drift sideways.
float DeadZone(float v)
{
    return (v > -PLATFORM_VELOCITY_DEADZONE && v < PLATFORM_VELOCITY_DEADZONE) ? 0.0f : v;
}

} // namespace

MovingPlatformPath::MovingPlatformPath()
    : velocity(DEFAULT_PATH_VELOCITY), angle(FloatFromBits(ANGLE_DOWN_BITS)),
      startX(DEFAULT_PATH_X), startY(DEFAULT_PATH_START_Y), endX(DEFAULT_PATH_X),
      endY(DEFAULT_PATH_END_Y)
{
}

MovingPlatformPath::MovingPlatformPath(float velocity, float startX, float startY, float endX, float endY)
    : velocity(velocity), angle(0.0f), startX(startX), startY(startY), endX(endX), endY(endY)
{
    CalculateAngle();
}

void MovingPlatformPath::CalculateAngle()
{
    float dx = endX - startX;
    float dy = endY - startY;
    // Axis-aligned paths take the fixed angles rather than atan2. A path whose ends coincide has
    // dx and dy both zero and so gets the upward angle; (0,0) to (10,10) gets atan2(10, 10), a
    // quarter of pi.
    if (dx == 0.0f)
        angle = dy > 0.0f ? FloatFromBits(ANGLE_DOWN_BITS) : FloatFromBits(ANGLE_UP_BITS);
    else if (dy == 0.0f)
        angle = dx > 0.0f ? 0.0f : FloatFromBits(ANGLE_LEFT_BITS);
    else
        angle = float(atan2(dy, dx));
}

MovingPlatform::MovingPlatform(int16_t **tiles, int16_t columns, int16_t rows, MovingPlatformPath *path,
                               bool startForward, bool preview)
    : tiles(tiles), tileColumns(columns), tileRows(rows), surface(nullptr), forward(startForward),
      startForward(startForward), path(path), noSpawnTop(0), noSpawnBottom(0), noSpawnLeft(0),
      noSpawnRight(0)
{
    int16_t tileSize = preview ? PREVIEW_TILE_SIZE : int16_t(TILESIZE);
    // Halving happens in place on the owned path, before the start position is taken from it, so
    // the preview travels at half scale and half speed.
    if (preview) {
        path->velocity /= 2.0f;
        path->startX /= 2.0f;
        path->startY /= 2.0f;
        path->endX /= 2.0f;
        path->endY /= 2.0f;
    }

    // A preview platform of 3 columns and 2 rows is 48 by 32 pixels, with half sizes 24 and 16.
    pixelWidth = int16_t(columns * tileSize);
    pixelHeight = int16_t(rows * tileSize);
    halfWidth = int16_t(pixelWidth / 2);
    halfHeight = int16_t(pixelHeight / 2);

    exactX = prevX = path->startX;
    exactY = prevY = path->startY;
    posX = int16_t(exactX);
    posY = int16_t(exactY);

    Predraw(preview);

    srcRect = {0, 0, uint16_t(pixelWidth), uint16_t(pixelHeight)};
    // Top-left corner from the centre: centre (100, 50) with those sizes gives (76, 34).
    dstRect = {int16_t(posX - halfWidth), int16_t(posY - halfHeight), uint16_t(pixelWidth), uint16_t(pixelHeight)};

    SetVelocity();
    // Collision code reads lastVelX and lastVelY, so they hold the platform's real speed from the
    // first frame on.
    lastVelX = velX;
    lastVelY = velY;
}

MovingPlatform::~MovingPlatform()
{
    // Frees tileColumns column arrays, so tiles must hold exactly that many.
    for (int16_t i = 0; i < tileColumns; i++)
        delete[] tiles[i];
    delete[] tiles;
    delete path;
    if (surface)
        SDL_FreeSurface(surface);
}

void MovingPlatform::Predraw(bool preview)
{
    surface = SDL_CreateRGBSurface(SDL_SWSURFACE, pixelWidth, pixelHeight, 16, 0, 0, 0, 0);
    if (!surface)
        return;

    Uint32 magenta = SDL_MapRGB(surface->format, 255, 0, 255);
    // Every pixel that no tile covers stays magenta and becomes transparent once the colour key is
    // set.
    SDL_FillRect(surface, nullptr, magenta);

    int16_t tileSize = preview ? PREVIEW_TILE_SIZE : int16_t(TILESIZE);
    SDL_Surface *tileset = g_map.tilesetSurfaces[preview ? 1 : 0];
    if (tileset) {
        for (int16_t i = 0; i < tileColumns; i++) {
            for (int16_t j = 0; j < tileRows; j++) {
                int16_t t = tiles[i][j];
                // A tile number outside the tile set leaves its cell transparent.
                if (t < 0 || t >= TILESETSIZE)
                    continue;
                SDL_Rect src = {int16_t((t % TILESET_COLUMNS) * tileSize), int16_t((t / TILESET_COLUMNS) * tileSize),
                                uint16_t(tileSize), uint16_t(tileSize)};
                SDL_Rect dst = {int16_t(i * tileSize), int16_t(j * tileSize), uint16_t(tileSize), uint16_t(tileSize)};
                SDL_BlitSurface(tileset, &src, surface, &dst);
            }
        }
    }

    // Run-length encoded: drawn every frame, SDL copies runs of tile pixels
    // and skips the key colour instead of testing each pixel.
    if (SDL_SetColorKey(surface, SDL_SRCCOLORKEY | SDL_RLEACCEL, magenta) < 0)
        printf("\n ERROR: Couldn't set ColorKey for moving platform: %s\n", SDL_GetError());
}

void MovingPlatform::SetVelocity()
{
    if (forward) {
        velX = DeadZone(path->velocity * cosf(path->angle));
        velY = DeadZone(path->velocity * sinf(path->angle));
        targetX = path->endX;
        targetY = path->endY;
    } else {
        velX = DeadZone(-path->velocity * cosf(path->angle));
        velY = DeadZone(-path->velocity * sinf(path->angle));
        targetX = path->startX;
        targetY = path->startY;
    }
}

void MovingPlatform::FlipDirection()
{
    forward = !forward;
    SetVelocity();
}

void MovingPlatform::ResetPath()
{
    exactX = prevX = path->startX;
    exactY = prevY = path->startY;
    posX = int16_t(exactX);
    posY = int16_t(exactY);
    forward = startForward;
    SetVelocity();
}

// Example: 10 frames, velX 2, halfWidth 24 and exactX 100 give dx 44, so the zone runs from left
// 56 to right 144.
void MovingPlatform::CalculateNoSpawnZone(float frames)
{
    float dx = float(double(frames) * fabs(double(velX)) + double(halfWidth));
    float dy = float(double(frames) * fabs(double(velY)) + double(halfHeight));
    noSpawnLeft = int16_t(exactX - dx);
    noSpawnRight = int16_t(dx + exactX);
    noSpawnTop = int16_t(exactY - dy);
    noSpawnBottom = int16_t(dy + exactY);
}

bool MovingPlatform::IsInNoSpawnZone(int16_t x, int16_t y, int16_t w, int16_t h) const
{
    // The box's far edge counts even when it only touches the zone's near edge: a box at x 40 of
    // width 16 meets a left edge of 56.
    return x + w >= noSpawnLeft && x < noSpawnRight && y + h >= noSpawnTop && y < noSpawnBottom;
}
