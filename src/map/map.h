#pragma once
// The arena: 20 x 15 cells of 32 pixels, four tile layers, per-cell
// collision types, blocks, warps and spawn rectangles, the moving platforms
// and the tile set. One instance, g_map, holds the map being played or
// previewed; every map file read goes into it.

#include <cstdint>
#include <cstdio>
#include <list>
#include <string>

#include <SDL.h>

#include "engine/eyecandy.h"

class IO_Block;
class gfxSprite;
class CPlayer;
class IO_MovingObject;
class MovingPlatform;
class MapReader;

constexpr int MAPWIDTH = 20;          // columns
constexpr int MAPHEIGHT = 15;         // rows
constexpr int MAPLAYERS = 4;
constexpr int TILESIZE = 32;          // pixels per cell side
constexpr int MAP_PIXEL_WIDTH = MAPWIDTH * TILESIZE;
constexpr int MAP_PIXEL_HEIGHT = MAPHEIGHT * TILESIZE;
constexpr int MAP_CELLS = MAPWIDTH * MAPHEIGHT;

constexpr int TILESETSIZE = 960;      // tiles 0..959
constexpr int16_t TILESET_EMPTY = 960; // the empty cell
constexpr int TILESET_COLUMNS = 32;   // tiles per row of a tile-set image
constexpr int NUM_TILESET_SCALES = 3; // 32, 16 and 8 pixels per tile

constexpr int NUM_WARP_CONNECTIONS = 10;
constexpr int MAX_WARP_EXITS = 32;
constexpr int MAX_SPAWN_AREAS = 128;
constexpr int MAX_DRAW_AREAS = 128;
constexpr int NUM_SWITCH_COLORS = 4;
constexpr int NUM_SWITCH_BLOCK_LISTS = 8;
constexpr int NUM_SPAWN_AREA_KINDS = 2;
constexpr int NUM_MAP_AUTO_FILTERS = 8;
constexpr int NUM_MAP_FEATURE_COUNTS = 9;
constexpr int NUM_BACKGROUND_CONVERSIONS = 26;
constexpr int NUM_OLD_TILES = 300;     // tile numbering of 1.6 files
constexpr int NUM_MUSIC_CATEGORIES = 11;

// The version the map writer puts at the head of a file: the game's own
// version numbers (g_iVersion), kept here so the map code and the tools
// built on it need nothing else of the engine.
constexpr int32_t MAP_FILE_VERSION[4] = {1, 7, 1, 0};

// Where nothing can be found, things appear here.
constexpr int16_t DEFAULT_SPAWN_X = 320;
constexpr int16_t DEFAULT_SPAWN_Y = 224;

enum TileType : int32_t {
    tile_passable = 0,
    tile_solid = 1,
    tile_one_way = 2,
    tile_ice = 3,
    tile_hazard = 4,
    tile_hazard_top = 5,
    tile_hazard_bottom = 6
};
constexpr int NUM_TILE_TYPES = 7;

enum MapBlockKind : int16_t {
    mapblock_breakable = 0,
    mapblock_powerup = 1,
    mapblock_donut = 2,
    mapblock_flip = 3,
    mapblock_bounce = 4,
    mapblock_note = 5,
    mapblock_throw = 6,
    mapblock_onoffswitch0 = 7,
    mapblock_onoffswitch1 = 8,
    mapblock_onoffswitch2 = 9,
    mapblock_onoffswitch3 = 10,
    mapblock_switch0 = 11,
    mapblock_switch1 = 12,
    mapblock_switch2 = 13,
    mapblock_switch3 = 14,
    mapblock_none = 15
};

enum WarpDirection : int16_t {
    warp_none = -1,
    warp_up = 0,
    warp_right = 1,
    warp_down = 2,
    warp_left = 3
};

enum SpawnAreaKind : int16_t { spawnarea_player = 0, spawnarea_object = 1 };

enum AmbientEffect : int16_t { ambient_none = 0, ambient_clouds = 1, ambient_ghosts = 2 };

enum MusicCategory : int16_t {
    music_land = 0, music_underground, music_underwater, music_castle, music_platforms,
    music_ghost, music_bonus, music_battle, music_desert, music_clouds, music_snow
};

enum AutoFilter : int16_t {
    autofilter_hazards = 0,
    autofilter_warps,
    autofilter_ice,
    autofilter_itemboxes,
    autofilter_breakableblocks,
    autofilter_throwableblocks,
    autofilter_onoffblocks,
    autofilter_platforms
};

// How much of a map file loadMap reads.
enum ReadType : int32_t {
    read_full = 0,     // everything: a match or a boss map
    read_preview = 1,  // what a menu preview or thumbnail draws
    read_header = 2    // version and feature counts only (map filters)
};

struct Warp {
    int16_t direction;   // WarpDirection: the side the opening faces
    int16_t connection;  // 0..9, -1 none
    int16_t exitId;      // the opening this cell belongs to
};

struct WarpExit {
    int16_t direction;   // WarpDirection a player leaves in
    int16_t connection;
    int16_t exitId;
    int16_t x, y;        // where a warping player comes out
    int16_t lockX, lockY; // where the lock icon is drawn
    int16_t tileX, tileY; // first cell of the opening
    int16_t tileCount;   // cells of the opening
};

struct SpawnArea {
    int16_t left, top;
    int16_t widthMinusOne, heightMinusOne;
    int16_t tileCount;   // the area's weight in the random pick
};

extern const char *const g_szBackgroundConversion[NUM_BACKGROUND_CONVERSIONS];
extern const int16_t g_iMusicCategoryConversion[NUM_BACKGROUND_CONVERSIONS];
extern const int16_t g_iTileConversion[NUM_OLD_TILES];
extern const char *const g_szMusicCategoryNames[NUM_MUSIC_CATEGORIES];

class CMap
{
  public:
    CMap();
    ~CMap();
    CMap(const CMap &) = delete;
    CMap &operator=(const CMap &) = delete;

    // ---- whole map ----
    void clearMap();
    void convertMap();
    void optimize();

    // ---- map files ----
    // Reads a map file of any version. Returns false when the file cannot be
    // opened or is damaged; a damaged file leaves an empty map behind.
    bool loadMap(const std::string &file, ReadType readType);
    // The same from an open file (which stays open); name is for messages.
    bool loadMap(FILE *fp, const std::string &name, ReadType readType);
    // Writes the map as a 1.7.1.0 file; false when it cannot be written.
    bool saveMap(const std::string &file);

    // ---- tile set ----
    // The types, then the pictures of each scale in order; a picture that
    // does not load leaves the scales after it as they were.
    void loadTileSet(const std::string &tilesetFile, const std::string imageFiles[NUM_TILESET_SCALES]);
    // Its two steps. The types: false (every type passable) when the file
    // cannot be read. One scale's picture: false (none at that scale) when
    // it does not load.
    bool loadTileTypes(const std::string &tilesetFile);
    bool loadTileSetImage(int scale, const std::string &imageFile);
    bool saveTileSet(const std::string &tilesetFile);
    void clearTileSet();

    // ---- spawning ----
    void findspawnpoint(int16_t kind, int16_t *x, int16_t *y, int16_t w, int16_t h, bool tileAligned);
    void calculatespawnareas(int16_t kind, bool relaxed);
    void CalculatePlatformNoSpawnZones();
    bool IsInPlatformNoSpawnZone(int16_t x, int16_t y, int16_t w, int16_t h);

    // ---- warps ----
    WarpExit *getRandomWarpExit(int connection, int exitId);
    void clearWarpLocks();
    // The per-frame map update: warp-lock countdown, then the animated tiles.
    void update();
    void updateWarpLocks();
    void drawWarpLocks();

    // ---- moving platforms ----
    void clearPlatforms();
    void updatePlatforms();
    void drawPlatforms();
    void drawPlatforms(int16_t ox, int16_t oy);
    void resetPlatforms();
    // Every platform against one player (stops once the player is no
    // longer playing) or one moving object.
    void movingPlatformCollision(CPlayer *player);
    void movingPlatformCollision(IO_MovingObject *object);

    // ---- match drawing ----
    // One tile layer into target; animated tiles become effects in
    // frontAnimations (front) or backAnimations instead.
    void draw(SDL_Surface *target, int layer, bool front);
    void predrawbackground(gfxSprite &background, gfxSprite &target);
    void predrawforeground(gfxSprite &target);
    void drawfrontlayer();
    void drawbackanimations();
    void drawfrontanimations();
    void clearAnimations();

    // ---- menu previews (16 px per tile) and thumbnails (8 px) ----
    void preDrawPreviewBackground(gfxSprite *background, SDL_Surface *target, bool thumbnail);
    void preDrawPreviewBackground(SDL_Surface *target, bool thumbnail);
    void preDrawPreviewForeground(SDL_Surface *target, bool thumbnail);
    void preDrawPreviewWarps(SDL_Surface *target, bool thumbnail);
    void drawPreview(SDL_Surface *target, int layer, bool thumbnail);
    void drawPreviewBlocks(SDL_Surface *target, bool thumbnail);
    // Renders the map into a 160 x 120 bitmap file; true when it was written.
    bool saveThumbnail(const std::string &file, bool fromClassicPack);
    void drawThumbnailPlatforms(SDL_Surface *target);

    // ---- data ----
    char backgroundFile[128];
    int16_t backgroundIndex;
    int16_t ambientEffect;
    int16_t musicCategory;

    int16_t layerTiles[MAPWIDTH][MAPHEIGHT][MAPLAYERS];
    int32_t tileTypeGrid[MAPWIDTH][MAPHEIGHT];
    int16_t blockKindGrid[MAPWIDTH][MAPHEIGHT];
    IO_Block *blockGrid[MAPWIDTH][MAPHEIGHT];
    bool noSpawnGrid[NUM_SPAWN_AREA_KINDS][MAPWIDTH][MAPHEIGHT];

    MovingPlatform **platforms;
    int16_t platformCount;

    SpawnArea spawnAreas[NUM_SPAWN_AREA_KINDS][MAX_SPAWN_AREAS];
    int16_t spawnAreaCount[NUM_SPAWN_AREA_KINDS];
    int16_t spawnAreaTotalSize[NUM_SPAWN_AREA_KINDS];

    Warp warpGrid[MAPWIDTH][MAPHEIGHT];
    int16_t warpExitCount;
    WarpExit warpExits[MAX_WARP_EXITS];
    int16_t warpLockTimer[NUM_WARP_CONNECTIONS];
    bool warpLocked[NUM_WARP_CONNECTIONS];
    int16_t maxWarpConnection;

    int32_t tilesetTypes[TILESETSIZE + 1];
    SDL_Surface *tilesetSurfaces[NUM_TILESET_SCALES];
    SDL_Rect tileSrcRect;
    SDL_Rect tileDstRect;

    SDL_Rect drawAreas[MAX_DRAW_AREAS];
    int16_t drawAreaCount;

    int16_t switchStates[NUM_SWITCH_COLORS];
    std::list<IO_Block *> switchBlockLists[NUM_SWITCH_BLOCK_LISTS];

    int16_t tileSrcX8[TILESETSIZE], tileSrcY8[TILESETSIZE];
    int16_t tileSrcX16[TILESETSIZE], tileSrcY16[TILESETSIZE];
    int16_t tileSrcX32[TILESETSIZE], tileSrcY32[TILESETSIZE];

    bool autoFilterFlags[NUM_MAP_AUTO_FILTERS];

    CEyecandyContainer backAnimations;
    CEyecandyContainer frontAnimations;

  private:
    // The pieces of loadMap and saveMap (map_load.cpp, map_save.cpp).
    bool readVersion17(MapReader &in, const int32_t version[4], ReadType readType);
    bool readVersion16(MapReader &in, const int32_t version[4]);
    bool readVersion15(MapReader &in);
    bool loadPlatforms(MapReader &in, bool preview);
    bool readWarpExits(MapReader &in);
    bool readSpawnAreas(MapReader &in, int kind);
    bool readDrawAreas(MapReader &in);
    void discardLoadedMap();
    void computeFeatureCounts(int32_t counts[NUM_MAP_FEATURE_COUNTS]) const;
    void renumberWarpExits(WarpExit exits[MAX_WARP_EXITS], int16_t &exitCount);
    void calculatedrawareas();
    void recalculateAreaTotals();
    int32_t deriveTileType(int c, int r) const;
};

extern CMap g_map;

// True for a tile index that may index the tile set's tables (960 = empty).
inline bool IsValidTile(int32_t t) { return t >= 0 && t <= TILESET_EMPTY; }
