// A headless 4-bot Classic match on a map with throw blocks, switches and
// item blocks that give only shells and boomerangs; two bots start with the
// bomb weapon. Every frame: each carrier and his object point at each
// other, no carried object belongs to a player who is gone, and the live
// shot counts stay within their caps. CI runs 10,000 frames;
// BRAWLBIT_SOAK_FRAMES=50000 runs longer.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "match/headlessmatch.h"
#include "objects/carried/carriedobject.h"
#include "objects/objectcontainer.h"
#include "player/player.h"
#include "support/soak_kit.h"

namespace {

// Two bombs, or one boomerang, or a triple hammer with one in play.
constexpr int16_t MAX_LIVE_SHOTS = 4;

const char *const CARRIED_MAP = R"(# Throw blocks, switches and item blocks, for the carried soak
background Land_Classic.png
music Land
tile # 33 solid
tile = 64 one_way
block ? powerup
block t throw
block s onoff1
block w switch1
block x switch2
switches 0 1 0 0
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
.....t......t.......
...?.?.s..?.?.?.?...
....................
....................
.t........t.........
....................
....................
.?.?.?.w.?.?.x.?.?.t
.........t..........
..t.........t....t..
....................
....................
)";

// Totals that Sample builds up over the whole match and the test reads once the match returns. It
// is a global because Sample is handed only the frame number.
struct CarriedStats {
    uint32_t frames = 0;
    uint32_t framesCarrying = 0;
    // Both bounds start at 0, so the recorded range always includes zero. The test then requires
    // lowest >= 0 and highest <= MAX_LIVE_SHOTS over every slot and frame.
    int16_t lowest = 0, highest = 0;
    // Counts each one-sided link found in any frame. That is either an owned object whose owner is
    // unlisted or carries something else, or a carrier whose item names a different owner.
    int brokenLinks = 0;
    int16_t peakPlayerObjects = 0;
};
CarriedStats g_stats;

// Linear scan of the current players. It is true only for a pointer among the first
// list_players_cnt entries, so a pointer left to a removed player reads as unlisted.
bool IsListed(const CPlayer *p)
{
    for (int16_t i = 0; i < list_players_cnt; i++)
        if (list_players[i] == p)
            return true;
    return false;
}

void Sample(uint32_t frame)
{
    CarriedStats &s = g_stats;
    // Set from the index rather than incremented. After a full run it equals frameCap, which the
    // test checks against the requested frame count.
    s.frames = frame + 1;
    // On the first frame only, the first two listed players (or fewer, if fewer are listed) are
    // given the bomb weapon.
    if (frame == 0)
        for (int16_t i = 0; i < list_players_cnt && i < 2; i++)
            list_players[i]->SetPowerup(weapon_bomb);

    // Every slot is scanned, not just the listed players, so a stale count in an unused slot still
    // shows in the range.
    for (int p = 0; p < NUM_PLAYER_SLOTS; p++) {
        s.lowest = std::min(s.lowest, projectiles[p]);
        s.highest = std::max(s.highest, projectiles[p]);
    }
    // The peak is compared with MAX_OBJECTS at the end, so the container must never fill up during
    // the match.
    s.peakPlayerObjects = std::max(s.peakPlayerObjects, objectsplayer.objectCount);

    CObjectContainer *containers[] = {&objectsfront, &objectsplayer};
    for (CObjectContainer *box : containers) {
        for (int16_t i = 0; i < box->objectCount; i++) {
            // Objects that are not carried objects cast to null and are skipped.
            auto *o = dynamic_cast<MO_CarriedObject *>(box->objects[i]);
            // An unowned object is allowed. An owned one must have a listed owner that carries it
            // back. IsListed is tested first, so a removed owner's carriedItem is never read.
            if (o && o->owner && (!IsListed(o->owner) || o->owner->carriedItem != o))
                s.brokenLinks++;
        }
    }
    // The reverse direction: each listed carrier's item must name that carrier as owner.
    for (int16_t i = 0; i < list_players_cnt; i++) {
        MO_CarriedObject *item = list_players[i]->carriedItem;
        if (!item)
            continue;
        s.framesCarrying++;
        if (item->owner != list_players[i])
            s.brokenLinks++;
    }
}

TEST(CarriedSoak, BotsCarryKickAndThrowForThousandsOfFrames)
{
    const uint32_t frames = testsupport::SoakFrames(10000);
    std::string dir, map;
    ASSERT_TRUE(testsupport::CompileSoakMap("carried", CARRIED_MAP, dir, map));

    ASSERT_TRUE(InitHeadlessGame());
    game_values.itemSpawnTime = 310;
    // Zeroing every weight first leaves only the four shell kinds, at 5 each, and the boomerang,
    // at 10, able to come out of the map's item blocks.
    std::memset(game_values.powerupWeights, 0, sizeof(game_values.powerupWeights));
    for (int k = powerup_shell0; k <= powerup_shell3; k++)
        game_values.powerupWeights[k] = 5;
    game_values.powerupWeights[powerup_boomerang] = 10;

    HeadlessMatchOptions options;
    options.mapPath = map;
    options.seed = 19;
    options.goal = -1;
    options.bots = 4;
    options.frameCap = frames;
    options.sampler = Sample;
    const HeadlessMatchResult result = RunHeadlessMatch(options);
    // The map directory is removed right after the run, before any expectation is checked.
    testsupport::RemoveTree(dir);

    const CarriedStats &s = g_stats;
    printf("carried soak: %u frames, %u player-frames carrying, peak %d player objects, shots %d..%d\n", s.frames,
           s.framesCarrying, s.peakPlayerObjects, s.lowest, s.highest);
    EXPECT_EQ(s.frames, frames);
    EXPECT_GT(result.frames, 0u);
    EXPECT_EQ(s.brokenLinks, 0);
    EXPECT_GE(s.lowest, 0);
    EXPECT_LE(s.highest, MAX_LIVE_SHOTS);
    EXPECT_LT(s.peakPlayerObjects, MAX_OBJECTS);
}

}  // namespace
