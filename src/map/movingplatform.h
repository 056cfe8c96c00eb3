#pragma once
// A moving platform: a small grid of tile-set tiles travelling back and
// forth on a straight path at constant speed. The map owns its platforms
// (CMap::platforms) and creates them from the map file.
//
// This file holds the record, construction and the path; the per-frame
// motion, drawing and collision live in files of their own beside it.

#include <cstdint>

#include <SDL.h>

class CPlayer;
class IO_MovingObject;
enum TileType : int32_t;

// A platform's straight path between two centre positions.
class MovingPlatformPath
{
  public:
    MovingPlatformPath();
    MovingPlatformPath(float velocity, float startX, float startY, float endX, float endY);

    // Recomputes angle from the two ends.
    void CalculateAngle();

    float velocity; // pixels per frame
    float angle;    // radians from start to end, y growing downwards
    float startX, startY;
    float endX, endY;
};

class MovingPlatform
{
  public:
    // Takes ownership of tiles ([column][row], each column allocated with
    // new[], the column array too) and of path. A preview platform is built
    // at half scale with 16-pixel tiles; its path is halved in place.
    MovingPlatform(int16_t **tiles, int16_t columns, int16_t rows, MovingPlatformPath *path,
                   bool startForward, bool preview);
    ~MovingPlatform();
    MovingPlatform(const MovingPlatform &) = delete;
    MovingPlatform &operator=(const MovingPlatform &) = delete;

    void FlipDirection();
    void ResetPath();
    // One frame along the path; turns round on arrival.
    void update();
    void draw();
    void draw(int16_t ox, int16_t oy);

    // Resolves one player or object against this platform's tiles.
    void collide(CPlayer *player);
    void collide(IO_MovingObject *object);
    // Types under the player's left and right foot; 0 outside the platform.
    void gettiletypes(CPlayer *player, TileType *left, TileType *right);

    // No-spawn zone: the platform's box grown by the distance it can travel
    // in the given number of frames.
    void CalculateNoSpawnZone(float frames);
    bool IsInNoSpawnZone(int16_t x, int16_t y, int16_t w, int16_t h) const;

    int16_t **tiles;
    int16_t posX, posY;
    int16_t pixelWidth, pixelHeight;
    int16_t tileColumns, tileRows;
    int16_t halfWidth, halfHeight;
    float exactX, exactY;
    float prevX, prevY;
    float lastVelX, lastVelY;
    SDL_Surface *surface;
    SDL_Rect srcRect, dstRect;
    bool forward;
    bool startForward;
    MovingPlatformPath *path;
    float velX, velY;
    float targetX, targetY;
    int16_t noSpawnTop, noSpawnBottom, noSpawnLeft, noSpawnRight;

  protected:
    // Velocity and target for the current direction.
    void SetVelocity();
    void Predraw(bool preview);
    // Collision type at a platform-local position; 0 outside the platform.
    TileType GetTileTypeAt(float x, float y) const;
};

// Speeds closer to zero than this count as standing still.
constexpr float PLATFORM_VELOCITY_DEADZONE = 0.01f;
// Platform sizes a map may hold.
constexpr int MAX_PLATFORM_COLUMNS = 20;
constexpr int MAX_PLATFORM_ROWS = 15;
constexpr int MAX_PLATFORMS = 32;
// Paths further out or faster than this are damage, not design: they would
// overflow the 16-bit positions derived from them.
constexpr float MAX_PLATFORM_PATH_COORD = 4096.0f;
constexpr float MAX_PLATFORM_VELOCITY = 256.0f;
