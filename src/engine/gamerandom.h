#pragma once
// The one random source of match logic. Everything a match decides by chance
// (spawn points, warp exits, items, bots, awards, modes) draws from here, so a
// match replays exactly from its seed. It keeps rand()'s contract: each draw
// is a number from 0 to RAND_MAX. The draw counter lets tests see whether
// (and how often) something drew.
//
// Menus, credits and music picks may keep using rand(): they never change
// what happens in a match.

#include <cstdint>

// Starts the sequence anew, as srand does.
void SeedGameRandom(uint32_t seed);
// The next number, 0 .. RAND_MAX.
int GameRandom();
// Draws made since the last seeding.
uint64_t GameRandomDraws();
