// Enemy soak: four bots play Classic on a map with a bottomless gap while a
// spawner sends walking enemies and hazards by weights every 30..90 frames.
// Every frame the live-shot counters stay at or above 0, team points at or
// above 0 and every container within its 300 objects. Under the sanitizers
// any contact that touched a deleted object would stop the run.
// CI runs 10,000 frames; BRAWLBIT_SOAK_FRAMES=50000 runs longer.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "match/headlessmatch.h"
#include "match/matchservices.h"
#include "match/score.h"
#include "objects/enemies/hazards.h"
#include "objects/enemies/walkingenemies.h"
#include "objects/objectcontainer.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"
#include "support/soak_kit.h"

namespace {

// Each row is 20 tiles wide; # tiles are solid and = tiles one-way, and the two dots in the bottom
// rows of floor leave the bottomless gap.
const char *const ENEMY_MAP = R"(# Ledges over a floor with a bottomless gap, for the enemy soak
background Land_Classic.png
music Land
tile # 33 solid
tile = 64 one_way
layer 1
....................
....................
....................
....................
....................
....................
...######...........
..............####..
....................
.======......======.
....................
....................
....................
#########..#########
#########..#########
)";

// DrawKind returns indexes into this enum, and KIND_NAMES and WEIGHTS are read at the same index,
// so all three must stay in the same order.
enum SpawnKind { plodkin, green_carapon, red_carapon, finflap, blastbolt, fizzlet, crushlock, fire, blast, KIND_COUNT };
const char *const KIND_NAMES[KIND_COUNT] = {"mushroom", "green turtle", "red turtle", "fish", "missile",
                                            "lava ball", "stone block", "fire", "explosion"};
// The weights sum to 15, so on average a mushroom comes up 3 times in 15 draws and a stone block
// once.
const int WEIGHTS[KIND_COUNT] = {3, 2, 1, 2, 2, 2, 1, 1, 1};

// Filled by Sample on every frame and read by the test once the match has ended.
struct EnemySoakStats {
    uint32_t frames = 0;
    // The first spawn comes at frame 30; each later one comes 30 to 90 frames after the previous.
    uint32_t nextSpawn = 30;
    int spawned[KIND_COUNT] = {};
    // The highest object count seen in each container, in the order of the containers array in
    // Sample.
    int16_t peak[4] = {};
    // Both start at 0 and can only go down, so a value below 0 means a counter went negative on
    // some frame.
    int16_t lowestShots = 0;
    int16_t lowestPoints = 0;
    int deaths = 0;
    int enemyKills = 0;
    // Each player's state and kills in a row from the previous frame, indexed by globalID, so only
    // changes get counted.
    int16_t lastState[NUM_PLAYER_SLOTS] = {};
    int16_t lastStreak[NUM_PLAYER_SLOTS] = {};
};
// Global, because Sample receives nothing but the frame number.
EnemySoakStats g_soak;

// Someone in the match, or nobody (-1), or a player number nobody has.
int16_t RandomOwner()
{
    // % 6 - 1 gives -1 to 4: -1 for nobody, 0 to 3 for the four bots, and 4 for a player number no
    // bot has.
    return int16_t(GameRandom() % 6 - 1);
}

void Spawn(SpawnKind kind)
{
    // Drawn before the switch for every kind, including the kinds that never use it.
    const bool right = GameRandom() % 2 == 0;
    switch (kind) {
    case plodkin:
        objectcollisionitems.add(new MO_Plodkin(&spr_plodkin, 2, 8, right, 30, 20, 1, 11));
        break;
    case green_carapon:
    case red_carapon: {
        const bool red = kind == red_carapon;
        objectcollisionitems.add(
            new MO_Carapon(red ? &spr_redcarapon : &spr_carapon, 2, 8, right, 30, 28, 1, 25, red));
        break;
    }
    case finflap:
        objectsfront.add(new OMO_Finflap(&spr_finflap));
        break;
    case blastbolt: {
        // The speed is 3 to 5 in either direction, and about half the missiles home.
        const float speed = float(GameRandom() % 3 + 3);
        const int16_t y = int16_t(GameRandom() % 400);
        const bool homing = GameRandom() % 2 == 0;
        objectsfront.add(new OMO_Blastbolt(&spr_blastbolt, y, right ? speed : -speed, RandomOwner(), homing));
        break;
    }
    case fizzlet: {
        const int16_t owner = RandomOwner();
        // Team and colour are looked up only for an owner in the match; -1 or 4 gets -1 for both.
        const bool inMatch = owner >= 0 && owner < list_players_cnt;
        const int16_t team = inMatch ? LookupTeamID(owner) : -1;
        const int16_t x = int16_t(GameRandom() % 608);
        // The upward starting speed runs from -9.0 to -13.0 in steps of 0.5.
        objectsfront.add(new OMO_Fizzlet(&spr_fizzlet, x, -9.0f - float(GameRandom() % 9) * 0.5f, owner, team,
                                         inMatch ? owner : -1));
        break;
    }
    case crushlock:
        // x runs from 0 to 590, and the fall speed from 2.0 to 3.9 in steps of 0.1.
        objectsfront.add(new OMO_Crushlock(&spr_crushlock, int16_t(GameRandom() % 591), 2.0f + float(GameRandom() % 20) * 0.1f));
        break;
    case fire: {
        const int16_t y = int16_t(GameRandom() % 440);
        // Going right it starts at x -32, and going left at x 640, so it crosses the whole screen;
        // it has no owner, team or colour.
        objectsfront.add(new OMO_DrakhornFire(&spr_drakhornfire, right ? -32 : 640, y, right ? 3.0f : -3.0f, 0.0f,
                                              -1, -1, -1));
        break;
    }
    case blast: {
        const int16_t owner = RandomOwner();
        objectsfront.add(new OMO_Explosion(&spr_explosion, int16_t(GameRandom() % 448), int16_t(GameRandom() % 352), 2,
                                           4, owner, owner >= 0 ? LookupTeamID(owner) : -1));
        break;
    }
    default:
        break;
    }
}

SpawnKind DrawKind()
{
    int total = 0;
    for (int w : WEIGHTS)
        total += w;
    int n = GameRandom() % total;
    for (int k = 0; k < KIND_COUNT; k++) {
        if (n < WEIGHTS[k])
            return SpawnKind(k);
        n -= WEIGHTS[k];
    }
    return plodkin;
}

// Called by the headless match with each frame's index; it spawns when one is due, then records
// lows, peaks, deaths and streak growth.
void Sample(uint32_t frame)
{
    EnemySoakStats &s = g_soak;
    s.frames = frame + 1;

    if (frame >= s.nextSpawn) {
        const SpawnKind kind = DrawKind();
        Spawn(kind);
        s.spawned[kind]++;
        // Sets the next spawn 30 to 90 frames after this one.
        s.nextSpawn = frame + 30 + uint32_t(GameRandom() % 61);
    }

    for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
        s.lowestShots = std::min(s.lowestShots, projectiles[p]);
    for (int t = 0; t < score_cnt; t++)
        if (score[t])
            s.lowestPoints = std::min(s.lowestPoints, score[t]->points);

    CObjectContainer *containers[] = {&objectblocks, &objectcollisionitems, &objectsfront, &objectsplayer};
    for (int c = 0; c < 4; c++)
        s.peak[c] = std::max(s.peak[c], containers[c]->objectCount);

    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer &p = *list_players[i];
        const int16_t g = p.globalID;
        // A death counts only on the frame the state turns to dead, not on every frame the player
        // stays dead.
        if (p.state == player_dead && s.lastState[g] != player_dead)
            s.deaths++;
        // Only rises are counted, so a streak that resets to 0 adds nothing.
        if (p.killsInRow > s.lastStreak[g])
            s.enemyKills += p.killsInRow - s.lastStreak[g];
        s.lastState[g] = p.state;
        s.lastStreak[g] = p.killsInRow;
    }
}

TEST(EnemySoak, BotsPlayWhileEnemiesAndHazardsArrive)
{
    const uint32_t frames = testsupport::SoakFrames(10000);
    std::string dir, map;
    // The map goes into dir, which is removed once the match is over.
    ASSERT_TRUE(testsupport::CompileSoakMap("enemies", ENEMY_MAP, dir, map));

    ASSERT_TRUE(InitHeadlessGame());
    HeadlessMatchOptions options;
    options.mapPath = map;
    options.seed = 20;
    options.goal = -1;  // never decided: the match runs all its frames
    options.bots = 4;
    options.frameCap = frames;
    options.sampler = Sample;
    const HeadlessMatchResult result = RunHeadlessMatch(options);
    testsupport::RemoveTree(dir);

    const EnemySoakStats &s = g_soak;
    printf("enemy soak: %u frames, %d player deaths, %d streak kills\n  spawned:", s.frames, s.deaths,
           s.enemyKills);
    for (int k = 0; k < KIND_COUNT; k++)
        printf(" %s %d;", KIND_NAMES[k], s.spawned[k]);
    printf("\n  peak objects: blocks %d, items %d, front %d, player %d\n", s.peak[0], s.peak[1], s.peak[2],
           s.peak[3]);

    EXPECT_EQ(s.frames, frames);
    EXPECT_GT(result.frames, 0u);
    EXPECT_GE(s.lowestShots, 0);
    EXPECT_GE(s.lowestPoints, 0);
    for (int c = 0; c < 4; c++)
        EXPECT_LE(s.peak[c], MAX_OBJECTS);
    int spawned = 0;
    for (int k = 0; k < KIND_COUNT; k++)
        spawned += s.spawned[k];
    // No more than 90 frames pass between spawns, so at least frames / 90 - 1 spawns must have
    // happened; for 10,000 frames that is 111 - 1 = 110.
    EXPECT_GE(spawned, int(frames / 90) - 1);
    EXPECT_GT(s.deaths, 0) << "nothing ever killed a bot";
}

}  // namespace
