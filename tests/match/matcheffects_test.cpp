// The match-wide effects: the shake's swing and its player kills, the
// multi-kill award, the Blastbolt barrage's timing and draws, the clock
// item's end and music, the skid sound, and the ambient clouds and ghosts.

#include <vector>

#include <gtest/gtest.h>

#include "engine/eyecandy.h"
#include "engine/eyecandy_effects.h"
#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "map/map.h"
#include "match/effects_testkit.h"
#include "match/match_testkit.h"
#include "match/matcheffects.h"

namespace {

// Records the kill hooks and takes every victim out, so no body is made.
class RecordingMode : public CGameMode
{
  public:
    // Counts credited kills and keeps the last killer, so a test can tell who the shake credited.
    int16_t playerkilledplayer(CPlayer &killer, CPlayer &) override
    {
        credited++;
        lastKiller = &killer;
        return 1;
    }
    // Counts kills with no credited killer. The shaker-who-left test expects its kills here.
    int16_t playerkilledself(CPlayer &) override
    {
        uncredited++;
        return 1;
    }
    int credited = 0, uncredited = 0;
    CPlayer *lastKiller = nullptr;
};

// A tone is loaded into the skid, slowdown music and death sounds once. Shake state, the screen
// offset and front eye candy are cleared around every test.
class Effects : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { effectstest::LoadTone({&sfx_skid, &sfx_slowdownmusic, &sfx_deathsound}); }
    void SetUp() override
    {
        game_values.soundOn = false;
        game_values.awardStyle = 0;
        game_values.friendlyFire = false;
        game_values.shakeFrames = 0;
        game_values.shakeKills = 0;
        x_shake = 0;
        eyecandyfront.clean();
    }
    void TearDown() override
    {
        game_values.shakeFrames = 0;
        x_shake = 0;
        eyecandyfront.clean();
        // Stopping every sound keeps the skid and clock tests from seeing a sound left on by
        // another test.
        sfx_stopallsounds();
    }
    // The shake team is the shaker's own teamID, read from list_players, so shaker must be a
    // listed index.
    void Shake(int16_t shaker, bool airborne)
    {
        game_values.shakeFrames = 20;
        game_values.shakePlayer = shaker;
        game_values.shakeTeam = list_players[shaker]->teamID;
        game_values.shakeHitsAirborne = airborne;
        game_values.shakeKills = 0;
    }
    CPlayer &P(int i) { return *list_players[i]; }

    RecordingMode mode;
};

// First in the file: the swing side is kept across matches, so only the
// process's first shake starts from rest to the right.
TEST_F(Effects, TheSwingGoesTwoZeroMinusTwoZero)
{
    matchtest::MatchSetup setup{{0}, &mode};
    Shake(0, false);
    std::vector<int> swing;
    for (int f = 0; f < 8; f++) {
        UpdateScreenShake();
        swing.push_back(x_shake);
    }
    // The offset steps 2, 0, -2, 0 and then repeats, a period of four frames.
    EXPECT_EQ(swing, (std::vector<int>{2, 0, -2, 0, 2, 0, -2, 0}));
    // Eight plus twelve updates use up the 20 frames set by Shake.
    for (int f = 0; f < 12; f++)
        UpdateScreenShake();
    EXPECT_EQ(game_values.shakeFrames, 0);
    UpdateScreenShake();
    EXPECT_EQ(x_shake, 0) << "at rest in the frame after the shake";
}

TEST_F(Effects, WhoTheShakeKills)
{
    // How player 1, the victim, relates to player 0, the shaker.
    enum Relation { otherTeam, mateNoFriendlyFire, mateFriendlyFire, shielded, invincible };
    for (bool mod : {false, true}) {
        for (bool victimInAir : {false, true}) {
            for (Relation relation : {otherTeam, mateNoFriendlyFire, mateFriendlyFire, shielded, invincible}) {
                const bool mate = relation == mateNoFriendlyFire || relation == mateFriendlyFire;
                // Player 1 joins team 0 for the two mate cases and team 1 otherwise. A new setup
                // per combination gives fresh players.
                matchtest::MatchSetup setup{{0, static_cast<int16_t>(mate ? 0 : 1)}, &mode};
                mode.credited = 0;
                game_values.friendlyFire = relation == mateFriendlyFire;
                P(1).inAir = victimInAir;
                P(1).shield = relation == shielded;
                P(1).invincible = relation == invincible;
                Shake(0, mod);
                UpdateScreenShake();
                // A victim dies only at the shaken height (POW grounded, MOd airborne) and only as
                // an enemy or as a mate with friendly fire on. Of the 2 x 2 x 5 = 20 combinations,
                // 4 die.
                const bool dies = victimInAir == mod && relation != mateNoFriendlyFire && relation != shielded &&
                                  relation != invincible;
                EXPECT_EQ(mode.credited, dies ? 1 : 0)
                    << (mod ? "MOd" : "POW") << (victimInAir ? ", airborne" : ", grounded") << ", case " << relation;
                EXPECT_EQ(game_values.shakeKills, dies ? 1 : 0);
                EXPECT_EQ(mode.uncredited, 0);
                game_values.friendlyFire = false;
            }
        }
    }
}

TEST_F(Effects, TheShakerNeverShakesHimselfNorPlayersNotReady)
{
    matchtest::MatchSetup setup{{0, 1, 2}, &mode};
    // Player 1 is still spawning and player 2 is ready on team 2, so exactly one kill is credited,
    // to player 0.
    P(1).state = player_spawning;
    Shake(0, false);
    UpdateScreenShake();
    EXPECT_EQ(mode.credited, 1);
    EXPECT_EQ(mode.lastKiller, &P(0));
}

TEST_F(Effects, AShakerWhoLeftKillsThroughTheSelfKillRule)
{
    matchtest::MatchSetup setup{{0, 1, 2}, &mode};
    Shake(0, false);
    // shakeTeam stays team 0 from Shake. Players 1 and 2 die through playerkilledself, and player
    // 0 on the shake team is spared.
    game_values.shakePlayer = 3;  // nobody listed has it
    UpdateScreenShake();
    EXPECT_EQ(mode.credited, 0);
    EXPECT_EQ(mode.uncredited, 2) << "the shaker's own team is still spared";
}

TEST_F(Effects, TwoKillsGiveTheMultiKillAwardUnlessTheStyleIsNone)
{
    // With style 0 the two kills stay counted in shakeKills. With style 1 the count ends at 0.
    for (int16_t style : {0, 1}) {
        matchtest::MatchSetup setup{{0, 1, 2}, &mode};
        game_values.awardStyle = style;
        Shake(0, false);
        // The airborne shaker starts its in-air streak at 0, and after the two shake kills it
        // reads -2.
        P(0).inAir = true;
        P(0).killsInRowInAir = 0;
        UpdateScreenShake();
        EXPECT_EQ(game_values.shakeKills, style == 0 ? 2 : 0) << "style " << style;
        EXPECT_EQ(P(0).killsInRowInAir, -2) << "shake kills do not count in the air";
    }
}

// Launches of a barrage, read from the random draws (four per missile).
TEST_F(Effects, TheBarrageFiresOnItsFirstFrameThenEvery25To44Frames)
{
    for (uint32_t seed : {1u, 99u, 2024u}) {
        // Each seed is run, then replayed from the same seed, so launch frames can be checked
        // against the draws.
        SeedGameRandom(seed);
        game_values.blastboltBarrageFrames[2] = 400;
        game_values.blastboltBarrageDelay[2] = 0;
        std::vector<int> launches;
        std::vector<int16_t> delays;
        for (int f = 1; f <= 450; f++) {
            // GameRandomDraws is a running count. A frame that draws 4 is a launch, and one that
            // draws 0 is a wait.
            const uint64_t before = GameRandomDraws();
            UpdateBlastboltBarrages();
            const uint64_t drawn = GameRandomDraws() - before;
            ASSERT_TRUE(drawn == 0 || drawn == 4) << drawn;
            if (drawn == 4) {
                launches.push_back(f);
                delays.push_back(game_values.blastboltBarrageDelay[2]);
            }
        }
        ASSERT_FALSE(launches.empty());
        EXPECT_EQ(launches[0], 1);
        EXPECT_LE(launches.back(), 400);
        // The last launch's delay points past frame 400, so the barrage ran out before another
        // launch was due.
        EXPECT_GT(launches.back() + delays.back(), 400) << "the next would come after the barrage";
        // The first draw of each launch is its delay.
        SeedGameRandom(seed);
        for (size_t i = 0; i < launches.size(); i++) {
            // The delay is 25 + draw % 20, or 25 to 44. A draw of 57 gives 25 + 17 = 42. The
            // launch's other three draws are skipped.
            const int16_t delay = static_cast<int16_t>(25 + GameRandom() % 20);
            GameRandom();
            GameRandom();
            GameRandom();
            EXPECT_EQ(delays[i], delay);
            if (i > 0)
                EXPECT_EQ(launches[i] - launches[i - 1], delays[i - 1]);
        }
        // After 450 updates, the 400-frame barrage counter is spent.
        EXPECT_EQ(game_values.blastboltBarrageFrames[2], 0);
    }
}

TEST_F(Effects, TheClockLasts581UpdatedFramesWithItsMusic)
{
    // Team 1 holds the clock with freeze on, and 580 updates leave it running.
    game_values.soundOn = true;
    game_values.clockTeam = 1;
    game_values.clockFrames = 0;
    game_values.clockFreeze = true;
    for (int f = 1; f <= 580; f++) {
        UpdateClockEffect();
        ASSERT_EQ(game_values.clockTeam, 1) << f;
        // A pause in the middle stops the count: the loop does not call.
    }
    EXPECT_TRUE(sfx_slowdownmusic.isplaying());
    // The 581st update ends it: team -1, frames 0 and freeze off. The slowdown music keeps
    // sounding until the update after.
    UpdateClockEffect();
    EXPECT_EQ(game_values.clockTeam, -1);
    EXPECT_EQ(game_values.clockFrames, 0);
    EXPECT_FALSE(game_values.clockFreeze);
    EXPECT_TRUE(sfx_slowdownmusic.isplaying()) << "stopped on the next frame";
    UpdateClockEffect();
    EXPECT_FALSE(sfx_slowdownmusic.isplaying());
}

TEST_F(Effects, TheSkidSoundFollowsTheSkidding)
{
    game_values.soundOn = true;
    game_values.playerSkidding = true;
    PlaySkidSound();
    EXPECT_TRUE(sfx_skid.isplaying());
    // A second call while skidding keeps the sound on, and clearing the flag stops it.
    PlaySkidSound();
    EXPECT_TRUE(sfx_skid.isplaying());
    game_values.playerSkidding = false;
    PlaySkidSound();
    EXPECT_FALSE(sfx_skid.isplaying());
    game_values.soundOn = false;
    game_values.playerSkidding = true;
    PlaySkidSound();
    EXPECT_FALSE(sfx_skid.isplaying()) << "silent with sound off";
}

TEST_F(Effects, AmbientSpeeds)
{
    // -5 gives -0.5 and 25 gives 2.5, a tenth each. 3 and -4, whose tenths 0.3 and -0.4 are under
    // 0.5, give 1.0 instead. IsAmbientTooSlow is true for 0.4 and false for 0.5 and -0.5.
    EXPECT_EQ(AmbientCloudSpeed(3), 1.0f);
    EXPECT_EQ(AmbientCloudSpeed(-5), -0.5f);
    EXPECT_EQ(AmbientCloudSpeed(-4), 1.0f);
    EXPECT_EQ(AmbientCloudSpeed(25), 2.5f);
    EXPECT_TRUE(IsAmbientTooSlow(0.4f));
    EXPECT_FALSE(IsAmbientTooSlow(-0.5f));
    EXPECT_FALSE(IsAmbientTooSlow(0.5f));
}

TEST_F(Effects, CloudsAndGhostsOfTheMap)
{
    struct Case {
        int16_t effect;
        int count;
    } cases[] = {{ambient_clouds, 4}, {ambient_ghosts, 12}, {ambient_none, 0}};
    for (const Case &c : cases) {
        eyecandyfront.clean();
        g_map.ambientEffect = c.effect;
        SeedGameRandom(11);
        AddAmbientEffects();
        ASSERT_EQ(eyecandyfront.effectCount, c.count);
        int slowGhosts = 0;
        for (int16_t i = 0; i < eyecandyfront.effectCount; i++) {
            float velX, x, y;
            if (c.effect == ambient_clouds) {
                auto *cloud = dynamic_cast<EC_Cloud *>(eyecandyfront.effects[i]);
                ASSERT_NE(cloud, nullptr);
                velX = cloud->velX, x = cloud->exactX, y = cloud->exactY;
            } else {
                auto *ghost = dynamic_cast<EC_Ghost *>(eyecandyfront.effects[i]);
                ASSERT_NE(ghost, nullptr);
                velX = ghost->velX, x = ghost->exactX, y = ghost->exactY;
                EXPECT_EQ(ghost->frameDelay, 8 - 1) << "frame delay 8";
                // Ghosts moving at exactly -1.0 are counted so they can be matched against the
                // too-slow draws below.
                slowGhosts += velX == -1.0f ? 1 : 0;
            }
            EXPECT_FALSE(IsAmbientTooSlow(velX)) << velX;
            // Every effect starts within x 0 to 639 and y 0 to 99.
            EXPECT_TRUE(x >= 0 && x < 640 && y >= 0 && y < 100);
        }
        // Replayed draws: a ghost too slow draws one number more.
        const uint64_t drawn = GameRandomDraws();
        SeedGameRandom(11);
        uint64_t expected = 0;
        for (int e = 0; e < c.count; e++) {
            GameRandom();
            // Each effect takes four draws: a first, then a speed draw, then two more. For ghosts
            // the speed draw is % 51 - 25, giving -25 to 25.
            const int v = c.effect == ambient_ghosts ? GameRandom() % 51 - 25 : (GameRandom(), 0);
            expected += 4;
            // A ghost speed of -4 to 4 costs one extra draw. Each such ghost must be one of those
            // moving at -1.0, so slowGhosts never drops below 0.
            if (c.effect == ambient_ghosts && v > -5 && v < 5) {
                GameRandom();
                expected++;
                slowGhosts--;
            }
            GameRandom();
            GameRandom();
        }
        EXPECT_EQ(drawn, expected);
        if (c.effect == ambient_ghosts)
            EXPECT_GE(slowGhosts, 0) << "every slow draw drifts left at -1.0";
    }
    // The map's effect is global, so it goes back to none.
    g_map.ambientEffect = ambient_none;
    eyecandyfront.clean();
}

} // namespace
