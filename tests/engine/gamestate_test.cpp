/*
 * Pins the defaults that SetGameStateDefaults and SetGameModeOptionDefaults write, and the two
 * velocity caps. The fixture builds a fresh SharedGameState on the heap for each TEST_F, fills it
 * with defaults, and releases its filter arrays before deleting it. The value tables hold the
 * expected numbers; a failing entry reports its field name or index.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "engine/gamestate.h"
#include "engine/gamemodeoptions.h"

namespace {

class GameStateDefaults : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        state = new SharedGameState();
        // The 3 sizes the filter arrays checked later: three file filters plus eight automatic
        // ones give the 11 entries walked there.
        SetGameStateDefaults(*state, 3, nullptr);
    }
    void TearDown() override
    {
        // The filter arrays come from the defaults call, so they are freed before the state itself
        // is deleted.
        FreeGameStateFilterArrays(*state);
        delete state;
    }
    SharedGameState *state = nullptr;
};

TEST_F(GameStateDefaults, ScalarDefaults)
{
    const SharedGameState &s = *state;
    // Every field is widened to long so fields of different integer and enum types fit one table;
    // the streamed name tells which row failed, since the loop alone would not.
    struct Case { const char *name; long actual; long expected; } cases[] = {
        {"frameDelayMs", s.frameDelayMs, 16},
        {"soundOn", s.soundOn, 1},
        {"musicOn", s.musicOn, 1},
        {"soundVolume", s.soundVolume, 128},
        {"musicVolume", s.musicVolume, 128},
        {"fullscreen", s.fullscreen, 1},
        {"gameState", s.gameState, gamestate_menu},
        {"spawnStyle", s.spawnStyle, spawnstyle_swirl},
        {"awardStyle", s.awardStyle, awardstyle_fireworks},
        {"shieldTime", s.shieldTime, 62},
        {"matchType", s.matchType, 1},
        {"tournamentWinner", s.tournamentWinner, -1},
        {"clockTeam", s.clockTeam, -1},
        {"screenCrunch", s.screenCrunch, 1},
        {"shakePlayer", s.shakePlayer, -1},
        {"shakeTeam", s.shakeTeam, -1},
        {"frontLayerOverPlayers", s.frontLayerOverPlayers, 1},
        {"teamColors", s.teamColors, 1},
        {"loadedAnnouncer", s.loadedAnnouncer, -1},
        {"loadedMusicPack", s.loadedMusicPack, -1},
        {"respawnDelay", s.respawnDelay, 2},
        {"itemSpawnTime", s.itemSpawnTime, 1860},
        {"outOfBoundsTime", s.outOfBoundsTime, 5},
        {"warpLockTime", s.warpLockTime, 186},
        {"botThinkTurn", s.botThinkTurn, -1},
        {"botDifficulty", s.botDifficulty, 2},
        {"fireballLifetime", s.fireballLifetime, 310},
        {"hammerDelay", s.hammerDelay, 25},
        {"hammerLifetime", s.hammerLifetime, 49},
        {"hammerOneKill", s.hammerOneKill, 1},
        {"boomerangStyle", s.boomerangStyle, boomerangstyle_arc},
        {"boomerangLifetime", s.boomerangLifetime, 248},
        {"featherJumps", s.featherJumps, 1},
        {"shellLifetime", s.shellLifetime, 496},
        {"throwBlockLifetime", s.throwBlockLifetime, 310},
        {"swapStyle", s.swapStyle, swapstyle_blink},
        {"storedUseSpeed", s.storedUseSpeed, 4},
        {"bonusWheelMode", s.bonusWheelMode, bonuswheel_tournament_win},
        {"pointSpeed", s.pointSpeed, 20},
        {"secretsEnabled", s.secretsEnabled, 1},
        // zero until the first match starts, not -1
        {"bossPeekerType", s.bossPeekerType, 0},
        {"mapFiltersChanged", s.mapFiltersChanged, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST_F(GameStateDefaults, PlayerSlotsAndTeams)
{
    const SharedGameState &s = *state;
    // Only the first two slots start with control value 1; the other two start at 0.
    const int16_t control[4] = {1, 1, 0, 0};
    for (int p = 0; p < 4; p++) {
        EXPECT_EQ(s.playerControl[p], control[p]) << p;
        EXPECT_EQ(s.playerColor[p], p);
        EXPECT_EQ(s.teamSizes[p], 1);
        // Each player starts alone on the team of its own number, with the unused member entries
        // zeroed.
        EXPECT_EQ(s.teamMembers[p][0], p);
        EXPECT_EQ(s.teamMembers[p][1], 0);
        EXPECT_EQ(s.teamMembers[p][2], 0);
        EXPECT_EQ(s.bonusPowerup[p], powerup_none);
        EXPECT_EQ(s.storedPowerup[p], powerup_none);
        // Only each slot's first configuration gets device -1; the second gets 0.
        EXPECT_EQ(s.inputConfigurations[p][0].device, -1);
        EXPECT_EQ(s.inputConfigurations[p][1].device, 0);
        // The active configuration is the slot's first one, compared by address.
        EXPECT_EQ(s.playerInput.inputConfig[p], &s.inputConfigurations[p][0]);
        for (int set = 0; set < 2; set++)
            for (int k = 0; k < 8; k++) {
                // controlkeys is indexed [configuration][key set][player][key], while the state
                // nests [player][configuration].keys[set][key], so each default is the transposed
                // table entry.
                EXPECT_EQ(s.inputConfigurations[p][0].keys[set][k], controlkeys[0][set][p][k]);
                EXPECT_EQ(s.inputConfigurations[p][1].keys[set][k], controlkeys[1][set][p][k]);
            }
    }
    // Slot 0 plays with the arrows and Return/Escape for Pause/Exit.
    EXPECT_EQ(s.inputConfigurations[0][0].keys[keyset_game][gamekey_left], 276);
    EXPECT_EQ(s.inputConfigurations[0][0].keys[keyset_game][gamekey_exit], 27);
    // The loop only compares state with controlkeys; these literals still fail if the table itself
    // is edited.
    EXPECT_EQ(s.inputConfigurations[3][0].keys[keyset_menu][menukey_right], 39);
    EXPECT_EQ(s.inputConfigurations[2][1].keys[keyset_game][gamekey_jump], 12);
}

TEST_F(GameStateDefaults, PowerupWeightsAndFilterArrays)
{
    // If NUM_POWERUPS grows, the missing entries here become zero, so weights for new powerups
    // must be appended to this list.
    const int16_t expected[NUM_POWERUPS] = {5, 10, 4, 2, 1, 10, 8, 4, 4, 2, 2, 4, 8, 4, 2, 4, 2, 4, 5, 6};
    for (int i = 0; i < NUM_POWERUPS; i++)
        EXPECT_EQ(state->powerupWeights[i], expected[i]) << i;

    // Three filter files plus the eight automatic filters.
    ASSERT_NE(state->mapFilterEnabled, nullptr);
    ASSERT_NE(state->mapFilterIcons, nullptr);
    // Every filter starts disabled, with icon 0.
    for (int i = 0; i < 11; i++) {
        EXPECT_FALSE(state->mapFilterEnabled[i]);
        EXPECT_EQ(state->mapFilterIcons[i], 0);
    }
}

TEST(VelocityCaps, FallAndSide)
{
    // Falling speed is cut only from above, so 25 becomes 20 while -30 passes through; sideways
    // speed is cut on both sides, so -30 becomes -20; 20 and 3.5 come back unchanged.
    struct Case { float in; float fall; float side; } cases[] = {
        {25.0f, 20.0f, 20.0f},
        {-30.0f, -30.0f, -20.0f},
        {-25.0f, -25.0f, -20.0f},
        {20.0f, 20.0f, 20.0f},
        {3.5f, 3.5f, 3.5f},
    };
    for (const Case &c : cases) {
        EXPECT_FLOAT_EQ(CapFallingVelocity(c.in), c.fall) << c.in;
        EXPECT_FLOAT_EQ(CapSideVelocity(c.in), c.side) << c.in;
    }
}

TEST(GameModeOptionsBlock, SizeDefaultsAndPadBytes)
{
    GameModeOptions options;
    // Filling with 0xAB first means any byte the defaults leave unwritten shows up, so the pad
    // checks prove the defaults clear padding themselves.
    std::memset(&options, 0xAB, sizeof(options));
    SetGameModeOptionDefaults(options);

    // The size is pinned, so adding or reordering a member fails here before the byte checks read
    // past the block.
    ASSERT_EQ(sizeof(GameModeOptions), 90u);
    unsigned char bytes[90];
    std::memcpy(bytes, &options, sizeof(bytes));

    const unsigned char head[10] = {0x01, 0x00, 0xD8, 0x04, 0x00, 0x00, 0x01, 0x00, 0x5A, 0x00};
    // The leading bytes pin both the values and the in-memory order of the first members.
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(bytes[i], head[i]) << "byte " << i;
    // These offsets lie between members and must read zero, not the 0xAB fill.
    for (int pad : {1, 5, 23, 29, 33, 53, 89})
        EXPECT_EQ(bytes[pad], 0) << "pad byte " << pad;

    EXPECT_EQ(options.stomp.enemyWeights[2], 2);
    EXPECT_EQ(options.captureTheFlag.pointMove, 1);
    EXPECT_EQ(options.captureTheFlag.autoReturn, 1240);
    EXPECT_EQ(options.chicken.showTarget, 1);
    EXPECT_EQ(options.tag.tagOnTouch, 1);
    EXPECT_EQ(options.star.time, 30);
    EXPECT_EQ(options.domination.loseOnDeath, 1);
    EXPECT_EQ(options.domination.quantity, 13);
    EXPECT_EQ(options.kingOfTheHill.areaSize, 3);
    EXPECT_EQ(options.race.penalty, racepenalty_all_goals);
    EXPECT_EQ(options.frenzy.quantity, 6);
    EXPECT_EQ(options.frenzy.rate, 186);
    // Only card kinds 1 and 2 start with weight 1; all others start off.
    const int16_t cards[12] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; i++)
        EXPECT_EQ(options.frenzy.cardWeights[i], cards[i]);
    EXPECT_EQ(options.survival.enemyWeights[0], 1);
    EXPECT_EQ(options.survival.density, 20);
    EXPECT_EQ(options.survival.speed, 4);
    EXPECT_EQ(options.survival.shield, 1);
}

} // namespace
