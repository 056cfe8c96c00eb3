// A headless 4-bot Classic match on a map full of item blocks: every frame
// the live-shot counters stay between 0 and the most a player can have in
// play; at the end it prints the items sprouted per kind against the
// weights, the shots thrown, the kills by style and the peak container
// counts. CI runs 10,000 frames; BRAWLBIT_SOAK_FRAMES=50000 runs longer.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/headlessmatch.h"
#include "objects/items/powerups.h"
#include "objects/objectcontainer.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"
#include "support/soak_kit.h"

namespace {

// A triple hammer thrown with one hammer in play is the most: 1 + 3.
constexpr int16_t MAX_LIVE_SHOTS = 4;
// Size of the kills tally; a style outside 0 to 14 is skipped when sampling.
constexpr int NUM_KILL_STYLES = 15;

// Compiled into a map by CompileSoakMap: the header lines give the characters for tiles and
// blocks, then a 20 x 15 tile layer and a 20 x 15 block layer follow, with ? marking the item
// blocks.
const char *const ITEM_MAP = R"(# Item blocks everywhere, for the item soak
background Land_Classic.png
music Land
tile # 33 solid
tile = 64 one_way
block ? powerup
block b breakable
block n note
block d donut
block f flip
block o bounce
layer 1
....................
....................
....................
....................
....................
....................
....................
..======....======..
....................
....................
....................
....................
....................
####################
####################
blocks
....................
....................
....................
.....o......o.......
...?.?.?..?.?.?.?...
....................
....................
.d........d.........
....................
....................
.?.?.?.n.?.?.f.?.?.b
....................
....................
....................
....................
)";

// Filled by Sample once a frame and read after the match; it is global because Sample receives
// only the frame number.
struct SoakStats {
    uint32_t frames = 0;
    int sprouted[NUM_POWERUPS + 1] = {};  // the last entry: statue suits
    int shots = 0;
    int kills[NUM_KILL_STYLES] = {};
    // Highest object count per container, in the order of the containers array in Sample.
    int16_t peak[4] = {};
    // Both start at 0, so lowestCount only drops if some counter ever goes negative.
    int16_t lowestCount = 0, highestCount = 0;
    int16_t lastStreak[NUM_PLAYER_SLOTS] = {};
    // Network IDs already tallied, so an object present for many frames is counted once; a
    // repeated ID is skipped.
    std::set<int32_t> seen;
};
SoakStats g_stats;

// The PowerupItem an item object stands for, or -1 for anything else.
int ItemKind(CObject *o)
{
    if (dynamic_cast<PU_PoisonPowerup *>(o)) return powerup_poison;
    if (auto *up = dynamic_cast<PU_ExtraGuyPowerup *>(o))
        return up->lifeCount == 5 ? powerup_extralife5 : powerup_extralife1 + up->lifeCount - 1;
    if (dynamic_cast<PU_FirePowerup *>(o)) return powerup_fire;
    if (dynamic_cast<PU_StarPowerup *>(o)) return powerup_star;
    if (dynamic_cast<PU_ClockPowerup *>(o)) return powerup_clock;
    if (dynamic_cast<PU_FusekinPowerup *>(o)) return powerup_fusekin;
    if (dynamic_cast<PU_PowPowerup *>(o)) return powerup_pow;
    if (dynamic_cast<PU_BlastboltPowerup *>(o)) return powerup_blastbolt;
    if (dynamic_cast<PU_HammerPowerup *>(o)) return powerup_hammer;
    if (dynamic_cast<PU_ModPowerup *>(o)) return powerup_mod;
    if (dynamic_cast<PU_FeatherPowerup *>(o)) return powerup_feather;
    if (dynamic_cast<PU_MysteryMushroomPowerup *>(o)) return powerup_mysterymushroom;
    if (dynamic_cast<PU_BoomerangPowerup *>(o)) return powerup_boomerang;
    // Statue suits take the extra slot past the last power-up kind; tests run in order and the
    // first match wins.
    if (dynamic_cast<PU_Rakkun *>(o)) return NUM_POWERUPS;
    return -1;
}

void Sample(uint32_t frame)
{
    SoakStats &s = g_stats;
    // frame + 1 so that after the last sample it equals the frames run, which the test checks.
    s.frames = frame + 1;
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        s.lowestCount = std::min(s.lowestCount, projectiles[p]);
        s.highestCount = std::max(s.highestCount, projectiles[p]);
    }

    CObjectContainer *containers[] = {&objectblocks, &objectcollisionitems, &objectsfront, &objectsplayer};
    for (int c = 0; c < 4; c++) {
        CObjectContainer &box = *containers[c];
        s.peak[c] = std::max(s.peak[c], box.objectCount);
        for (int16_t i = 0; i < box.objectCount; i++) {
            CObject *o = box.objects[i];
            if (!s.seen.insert(o->networkID).second)
                continue;
            const int kind = ItemKind(o);
            // Items are tallied by kind; any projectile that is not an item counts as a shot;
            // other objects are ignored.
            if (kind >= 0)
                s.sprouted[kind]++;
            else if (dynamic_cast<MO_Projectile *>(o))
                s.shots++;
        }
    }

    // Each new kill of another team's player or enemy adds its style to
    // the killer's streak icons.
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer &p = *list_players[i];
        const int16_t g = p.globalID;
        // Only a streak that grew and still fits the icon array is counted, reading the icon of
        // its newest kill; if it grows by two in one frame only the last is counted, and a reset
        // just updates lastStreak.
        if (p.killsInRow > s.lastStreak[g] && p.killsInRow <= NUM_AWARD_ICONS) {
            const int16_t style = p.awardIcons[p.killsInRow - 1];
            if (style >= 0 && style < NUM_KILL_STYLES)
                s.kills[style]++;
        }
        s.lastStreak[g] = p.killsInRow;
    }
}

TEST(ItemSoak, BotsPlayOnAMapFullOfItemBlocks)
{
    const uint32_t frames = testsupport::SoakFrames(10000);
    std::string dir, map;
    ASSERT_TRUE(testsupport::CompileSoakMap("items", ITEM_MAP, dir, map));

    ASSERT_TRUE(InitHeadlessGame());
    game_values.itemSpawnTime = 310;
    HeadlessMatchOptions options;
    options.mapPath = map;
    options.seed = 18;
    options.goal = -1;  // never decided: the match runs all its frames
    options.bots = 4;
    options.frameCap = frames;
    options.sampler = Sample;
    const HeadlessMatchResult result = RunHeadlessMatch(options);
    // The temporary map is removed before any check, so a failing expectation does not leave it
    // behind.
    testsupport::RemoveTree(dir);

    const SoakStats &s = g_stats;
    int sprouts = 0;
    // The total includes statue suits while the weights do not; e.g. 100 sprouts with weight 10 of
    // 200 gives an expected 5.0.
    for (int k = 0; k <= NUM_POWERUPS; k++)
        sprouts += s.sprouted[k];
    int weights = 0;
    for (int k = 0; k < NUM_POWERUPS; k++)
        weights += game_values.powerupWeights[k];

    printf("item soak: %u frames, %d items sprouted, %d shots\n", s.frames, sprouts, s.shots);
    printf("  kind  weight  sprouted  expected\n");
    for (int k = 0; k < NUM_POWERUPS; k++)
        printf("  %4d  %6d  %8d  %8.1f\n", k, game_values.powerupWeights[k], s.sprouted[k],
               weights ? double(sprouts) * game_values.powerupWeights[k] / weights : 0.0);
    printf("  statue suits %d\n  kills by style:", s.sprouted[NUM_POWERUPS]);
    for (int k = 0; k < NUM_KILL_STYLES; k++)
        printf(" %d", s.kills[k]);
    printf("\n  peak objects: blocks %d, items %d, front %d, player %d\n", s.peak[0], s.peak[1],
           s.peak[2], s.peak[3]);
    printf("  live shots between %d and %d\n", s.lowestCount, s.highestCount);

    EXPECT_EQ(s.frames, frames);
    EXPECT_GT(result.frames, 0u);
    EXPECT_GT(sprouts, 0) << "the bots bumped no item block";
    EXPECT_GE(s.lowestCount, 0);
    EXPECT_LE(s.highestCount, MAX_LIVE_SHOTS);
    // A kind with weight 0 must never sprout.
    for (int k = 0; k < NUM_POWERUPS; k++)
        if (game_values.powerupWeights[k] == 0)
            EXPECT_EQ(s.sprouted[k], 0) << "kind " << k << " has weight 0";
    // The items container must never have filled up.
    EXPECT_LT(s.peak[1], MAX_OBJECTS);
}

}  // namespace
