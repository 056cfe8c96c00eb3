#pragma once
// The seeded 4-bot matches the frame benchmark measures and the frame-hash
// test records: one list, so the frames measured are the frames checked.

#include <cstdint>

#include "match/headlessmatch.h"

namespace benchmatches {

constexpr uint32_t SEED = 20261214;
constexpr const char *MAP = "data/maps/kit_Greenway.map";
constexpr int16_t NO_BOSS = -1;
constexpr int16_t BOSS_MODE_INDEX = 0; // the encounter is entered from a Classic match
constexpr int16_t FRENZY_INDEX = 15;
constexpr int16_t FRENZY_QUANTITY = 10; // frenzy at its heaviest: the most cards out at once

// A mode by its index in gamemodes, or a boss encounter entered from the match.
struct BenchMatch {
    const char *name;
    int16_t mode;
    int16_t bossType;
};

constexpr BenchMatch MATCHES[] = {
    {"classic", 0, NO_BOSS},   {"frag", 1, NO_BOSS},          {"timelimit", 2, NO_BOSS},
    {"jail", 3, NO_BOSS},      {"coins", 4, NO_BOSS},         {"stomp", 5, NO_BOSS},
    {"eggs", 6, NO_BOSS},      {"ctf", 7, NO_BOSS},           {"chicken", 8, NO_BOSS},
    {"tag", 9, NO_BOSS},       {"star", 10, NO_BOSS},         {"domination", 11, NO_BOSS},
    {"koth", 12, NO_BOSS},     {"race", 13, NO_BOSS},         {"owned", 14, NO_BOSS},
    {"frenzy", 15, NO_BOSS},   {"survival", 16, NO_BOSS},     {"boss", BOSS_MODE_INDEX, 0},
    {"boss-hills", BOSS_MODE_INDEX, 1}, {"boss-volcano", BOSS_MODE_INDEX, 2},
};

// The match's options: four bots, an unlimited goal, the benchmark's seed.
// Frenzy's card quantity is a menu option the caller sets (FRENZY_QUANTITY).
inline HeadlessMatchOptions Options(const BenchMatch &match, const char *map, uint32_t frameCap,
                                    MatchFrameHook sampler)
{
    HeadlessMatchOptions options;
    options.mapPath = map;
    options.seed = SEED;
    options.mode = match.mode;
    options.bossType = match.bossType;
    options.goal = -1;
    options.bots = 4;
    options.frameCap = frameCap;
    options.sampler = sampler;
    return options;
}

} // namespace benchmatches
