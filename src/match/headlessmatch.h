#pragma once
// Bot matches without a player at the keys, for tests, tools and the
// benchmark: the game is brought up on SDL's dummy drivers with sound and
// music off, the match is prepared as the menu prepares it, seeded, run with
// no frame wait, and left by Escape once it is decided (or by a quit at the
// frame cap). Drawing stays on: it changes state (award rings turn).

#include <cstdint>
#include <string>
#include <vector>

#include "match/framehook.h"

struct HeadlessMatchOptions {
    std::string mapPath;       // a map file below the data folder, e.g. "data/maps/x.map"
    uint32_t seed = 1;
    int16_t mode = 0;          // index in gamemodes (0 Classic)
    int16_t goal = 3;          // the mode's goal; -1 unlimited
    int16_t bots = 4;          // 2..4 bots, one a team unless teams says otherwise
    uint32_t frameCap = 20000; // the match is quit here when still undecided
    int16_t botDifficulty = 4;
    int16_t awardStyle = -1;   // -1 keeps the default
    MatchFrameHook sampler = nullptr; // called first in every frame
    // 0..2: once the start fade is over the match enters the boss encounter
    // of that type, as a found secret does, and plays it; -1 none.
    int16_t bossType = -1;
    // Team sizes in slot order, adding up to bots: {2, 2} puts slots 0 and
    // 1 against 2 and 3. Empty: one bot a team.
    std::vector<int16_t> teams;
    // Every bot wears his team's colour, as the team screen dresses the
    // players with "Team Colors" on; otherwise the colour of his slot.
    bool teamColors = false;
    // Frames a decided match plays on, its result showing, before Escape
    // leaves it.
    uint32_t leaveAfter = 0;
};

struct HeadlessMatchResult {
    uint32_t frames = 0;          // frames run
    bool decided = false;         // the mode declared game over
    uint32_t decidedFrame = 0;
    int16_t winningTeam = -1;
    int16_t finalState = -1;      // gameState after RunGame
};

// Brings up video, the game's lists, scores and modes and loads every
// graphic once. Must run from a folder that holds the data tree. False
// when video or the graphics cannot be had.
bool InitHeadlessGame();
// One seeded match under the chosen mode. Frames count on across the
// switch to the boss encounter.
HeadlessMatchResult RunHeadlessMatch(const HeadlessMatchOptions &options);

// One frame folded into a running trace hash: the frame number, the random
// draws so far, every player's state, exact position and speed (float
// bits), weapon and streak, every team's points, and every object's type,
// kind, state and position.
uint64_t HashMatchFrame(uint64_t hash, uint32_t frame);
