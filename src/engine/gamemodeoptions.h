/*
 * Defines the per-mode option structs that together make up the 90-byte block kept in options.bin.
 * Each sub-struct places its own pad bytes so that every int16 field lands on an even offset and
 * the compiler adds no hidden padding. The static_asserts pin the total size and each member's
 * offset, so reordering or adding a field fails to compile rather than changing the file layout.
 */
#pragma once
// Options of the configurable game modes. options.bin stores this block raw,
// so the layout below, pad bytes included, is a file format: 90 bytes,
// little-endian int16, and one-byte flags that keep whatever byte the file
// held (hence uint8_t rather than bool).

#include <cstddef>
#include <cstdint>

// The int16 underlying type matches RaceModeOptions::penalty, which holds these values.
enum RacePenalty : int16_t {
    racepenalty_none = 0,
    racepenalty_one_goal = 1,
    racepenalty_all_goals = 2
};

// Four bytes at offset 0: one flag, one pad byte, then timeFree at offset 2.
struct JailModeOptions {
    uint8_t tagFree;
    uint8_t pad0;
    int16_t timeFree;
};

struct CoinsModeOptions {
    uint8_t penalty;
    uint8_t pad0;
    int16_t quantity;
};

constexpr int NUM_STOMP_ENEMIES = 3;
// Eight bytes, 2 + 3 x 2, spanning offsets 8 to 15. Changing NUM_STOMP_ENEMIES moves every later
// offset.
struct StompModeOptions {
    int16_t rate;
    int16_t enemyWeights[NUM_STOMP_ENEMIES];
};

// Eight bytes at 16: baseSpeed, two flags, autoReturn at 20, one flag and one pad byte.
struct CaptureTheFlagModeOptions {
    int16_t baseSpeed;
    uint8_t touchReturn;
    uint8_t pointMove;
    int16_t autoReturn;
    uint8_t homeScore;
    uint8_t pad0;
};

// The one-byte chicken and tag structs have alignment 1. They sit at 24 and 25, so star starts at
// the even offset 26 with no gap.
struct ChickenModeOptions {
    uint8_t showTarget;
};

struct TagModeOptions {
    uint8_t tagOnTouch;
};

struct StarModeOptions {
    int16_t time;
    uint8_t shine;
    uint8_t pad0;
};

// Three flags plus pad0 put relocationFrequency at offset 4 of this 8-byte struct, which spans
// offsets 30 to 37.
struct DominationModeOptions {
    uint8_t loseOnDeath;
    uint8_t stealOnDeath;
    uint8_t relocateOnDeath;
    uint8_t pad0;
    int16_t relocationFrequency;
    int16_t quantity;
};

struct KingOfTheHillModeOptions {
    int16_t areaSize;
    int16_t relocationFrequency;
};

struct RaceModeOptions {
    int16_t quantity;
    int16_t speed;
    int16_t penalty;
};

constexpr int NUM_FRENZY_CARDS = 12;
// 30 bytes, 2 + 2 + 1 + 1 + 12 x 2, spanning offsets 48 to 77.
struct FrenzyModeOptions {
    int16_t quantity;
    int16_t rate;
    uint8_t storedShells;
    uint8_t pad0;
    int16_t cardWeights[NUM_FRENZY_CARDS];
};

constexpr int NUM_SURVIVAL_ENEMIES = 3;
// 12 bytes, 3 x 2 + 2 + 2 + 1 + 1, spanning offsets 78 to 89. The block ends at 90.
struct SurvivalModeOptions {
    int16_t enemyWeights[NUM_SURVIVAL_ENEMIES];
    int16_t density;
    int16_t speed;
    uint8_t shield;
    uint8_t pad0;
};

// The largest alignment of any member is 2 and 90 is even, so no tail padding is added.
struct GameModeOptions {
    JailModeOptions jail;
    CoinsModeOptions coins;
    StompModeOptions stomp;
    CaptureTheFlagModeOptions captureTheFlag;
    ChickenModeOptions chicken;
    TagModeOptions tag;
    StarModeOptions star;
    DominationModeOptions domination;
    KingOfTheHillModeOptions kingOfTheHill;
    RaceModeOptions race;
    FrenzyModeOptions frenzy;
    SurvivalModeOptions survival;
};

constexpr size_t GAME_MODE_OPTIONS_SIZE = 90;
static_assert(sizeof(GameModeOptions) == GAME_MODE_OPTIONS_SIZE, "the options block is a file format");
static_assert(offsetof(GameModeOptions, coins) == 4, "options block layout");
static_assert(offsetof(GameModeOptions, stomp) == 8, "options block layout");
static_assert(offsetof(GameModeOptions, captureTheFlag) == 16, "options block layout");
static_assert(offsetof(GameModeOptions, chicken) == 24, "options block layout");
static_assert(offsetof(GameModeOptions, tag) == 25, "options block layout");
static_assert(offsetof(GameModeOptions, star) == 26, "options block layout");
static_assert(offsetof(GameModeOptions, domination) == 30, "options block layout");
static_assert(offsetof(GameModeOptions, kingOfTheHill) == 38, "options block layout");
static_assert(offsetof(GameModeOptions, race) == 42, "options block layout");
static_assert(offsetof(GameModeOptions, frenzy) == 48, "options block layout");
static_assert(offsetof(GameModeOptions, survival) == 78, "options block layout");

// Writes every field's default; pad bytes become zero.
void SetGameModeOptionDefaults(GameModeOptions &options);
