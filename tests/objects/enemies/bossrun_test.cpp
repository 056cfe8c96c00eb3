// Boss runs: on each boss map two bots play against the boss brother of
// that map's type until it dies or the frame cap; the run prints the hits,
// stuns and deaths. The boss must act, stay on its ground line between
// jumps, and never leave its five places. The bots carry no bombs, so every
// 250 frames a blast of one of them goes off on the boss.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/headlessmatch.h"
#include "objects/enemies/thudmaw.h"
#include "objects/objectcontainer.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"

namespace {

// Runs a headless match on each boss map with a per-frame sampler. On its first call the sampler
// places one boss brother; after that it follows the boss through the shared g_run record,
// counting hit-point drops, stuns, jumps, throws and player deaths and tracking the boss's x range
// and whether it sank below its ground line. Every BLAST_EVERY frames it sets off an explosion on
// the boss, credited to the players in turn. The test resets g_run for each map, runs the match,
// prints the counts and checks them.
constexpr uint32_t BLAST_EVERY = 250;

struct BossRun {
    // The test overwrites type and groundLine for each map before the run starts.
    int16_t type = boss_hammer;
    int16_t groundLine = 256;
    bool placed = false;
    bool died = false;
    uint32_t diedAt = 0;
    int hits = 0, stuns = 0, deaths = 0, jumps = 0, throws = 0;
    // -1 means no reading yet, so the first sample cannot count a hit.
    int16_t lastHitPoints = -1;
    int16_t lastAction = thudmaw_idle;
    // Both start outside the 0..639 range, so the first sample sets them.
    int16_t minX = 640, maxX = -1;
    bool belowGround = false;
    // Holds the last seen state per player slot, indexed by globalID, so each death counts only on
    // the frame it begins.
    int16_t lastState[NUM_PLAYER_SLOTS] = {};
};
BossRun g_run;

MO_Thudmaw *FindBoss()
{
    for (int16_t i = 0; i < objectcollisionitems.objectCount; i++)
        if (auto *b = dynamic_cast<MO_Thudmaw *>(objectcollisionitems.objects[i]))
            return b;
    return nullptr;
}

void Sample(uint32_t frame)
{
    BossRun &r = g_run;
    if (!r.placed) {
        // placed is true only if the add succeeded; otherwise the next sample tries again.
        r.placed = objectcollisionitems.add(new MO_Thudmaw(&spr_thudmaws, r.groundLine, r.type));
        return;
    }

    MO_Thudmaw *b = FindBoss();
    if (!b || b->dead) {
        // A missing or dead boss counts as dead once. The killing blow is also counted as a hit
        // here, because no later sample can see hitPoints drop.
        if (!r.died) {
            r.died = true;
            r.diedAt = frame;
            r.hits++;  // the last hit
        }
    } else {
        if (r.lastHitPoints >= 0 && b->hitPoints < r.lastHitPoints)
            r.hits++;
        // A hit sets stunTimer to 60 (see the shell test), so a reading of exactly 60 counts as a
        // fresh stun.
        if (b->stunTimer == 60)
            r.stuns++;
        // Jumps and throws count when the boss enters the action, not on every frame it spends in
        // it.
        if (b->action != r.lastAction && b->action == thudmaw_jump)
            r.jumps++;
        if (b->action != r.lastAction && b->action == thudmaw_throw)
            r.throws++;
        if (b->posY > b->groundY)
            r.belowGround = true;
        r.minX = std::min(r.minX, b->posX);
        r.maxX = std::max(r.maxX, b->posX);
        r.lastHitPoints = b->hitPoints;
        r.lastAction = b->action;
        if (frame % BLAST_EVERY == 0 && list_players_cnt > 0) {
            // The blast owner cycles through the players: with two players, frame 500 gives (500 /
            // 250) % 2 = 0, player 0, and frame 750 gives player 1.
            const CPlayer &owner = *list_players[(frame / BLAST_EVERY) % list_players_cnt];
            objectsfront.add(new OMO_Explosion(&spr_explosion, int16_t(b->posX - 80), int16_t(b->posY - 36), 2, 4,
                                               owner.globalID, owner.teamID));
        }
    }

    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer &p = *list_players[i];
        if (p.state == player_dead && r.lastState[p.globalID] != player_dead)
            r.deaths++;
        r.lastState[p.globalID] = p.state;
    }
}

TEST(BossRun, EachTypeOnItsMap)
{
    uint32_t frames = 2500;
    // Overrides the 2500-frame cap. strtoul returns 0 for text that is not a number.
    if (const char *env = std::getenv("BRAWLBIT_SOAK_FRAMES"))
        frames = static_cast<uint32_t>(std::strtoul(env, nullptr, 10));
    ASSERT_TRUE(InitHeadlessGame());

    struct MapOf {
        int16_t type;
        const char *map;
        int16_t groundLine;
    };
    const MapOf maps[] = {{boss_hammer, "data/maps/special/dungeon.map", 256},
                          {boss_bomb, "data/maps/special/hills.map", 256},
                          {boss_flame, "data/maps/special/volcano.map", 320}};
    for (const MapOf &m : maps) {
        g_run = BossRun();
        g_run.type = m.type;
        g_run.groundLine = m.groundLine;
        HeadlessMatchOptions options;
        options.mapPath = m.map;
        // Gives each boss type a seed of its own.
        options.seed = uint32_t(200 + m.type);
        options.goal = -1;
        options.bots = 2;
        options.frameCap = frames;
        options.sampler = Sample;
        const HeadlessMatchResult result = RunHeadlessMatch(options);

        const BossRun &r = g_run;
        printf("boss type %d on %s: %u frames, hits %d, stuns %d, jumps %d, throws %d, player deaths %d, %s\n",
               m.type, m.map, result.frames, r.hits, r.stuns, r.jumps, r.throws, r.deaths,
               r.died ? ("boss died at frame " + std::to_string(r.diedAt)).c_str() : "boss alive at the cap");
        EXPECT_TRUE(r.placed) << m.map;
        EXPECT_GT(r.jumps + r.throws, 0) << m.map;
        EXPECT_FALSE(r.belowGround) << m.map;
        // The boss's x must stay within 128..464 for the whole run.
        EXPECT_GE(r.minX, 128) << m.map;
        EXPECT_LE(r.maxX, 464) << m.map;
        EXPECT_GT(r.hits, 0) << m.map;
        // For example, three hits with a death must come with exactly two stuns.
        EXPECT_EQ(r.stuns + (r.died ? 1 : 0), r.hits) << m.map << ": each hit stuns, the last one kills";
    }
}

}  // namespace
