// The boss encounter's rules: 5 lives per team, the boss on its ground line,
// what each boss type sends into the fight, the lost end, the life hooks,
// and the win with its reward and the exit rule while the reward waits.

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/path.h"
#include "engine/sfx.h"
#include "engine/sfx_test_wav.h"
#include "map/map.h"
#include "match/headlessmatch.h"
#include "match/match_testkit.h"
#include "match/matchservices.h"
#include "match/modes/boss.h"
#include "match/score.h"
#include "objects/enemies/hazards.h"
#include "objects/enemies/thudmaw.h"
#include "objects/enemies/walkingenemies.h"
#include "objects/items/powerups.h"
#include "objects/modeobjects/collectables.h"
#include "objects/objectcontainer.h"
#include "objects/objects_testkit.h"

namespace {

// Indexed by boss type, as Start and the ground table are, so the order must follow boss_hammer,
// boss_bomb and boss_flame.
const char *const BOSS_MAPS[] = {"maps/special/dungeon.map", "maps/special/hills.map", "maps/special/volcano.map"};

// Empties the five containers the boss fight fills. Cases in one test call it first so counts
// start from zero.
void ClearContainers()
{
    objectcollisionitems.clean();
    objectsfront.clean();
    objectsplayer.clean();
    eyecandyfront.clean();
    eyecandyback.clean();
}

// Collects, in slot order, every object whose dynamic type is T or derives from it; the others are
// skipped.
template <typename T>
std::vector<T *> Objects(CObjectContainer &container)
{
    std::vector<T *> found;
    for (int16_t i = 0; i < container.objectCount; i++)
        if (auto *o = dynamic_cast<T *>(container.objects[i]))
            found.push_back(o);
    return found;
}

// Fixture that starts a boss encounter on its own map with all slots run by bots. It restores the
// score pointers afterwards, because each MatchSetup replaces them.
class BossMode : public ::testing::Test
{
  protected:
    // Set up once for the suite; every test needs the headless game to load maps and sprites.
    static void SetUpTestSuite() { ASSERT_TRUE(InitHeadlessGame()); }

    void SetUp() override
    {
        ClearContainers();
        for (int t = 0; t < NUM_TEAMS; t++)
            savedScores[t] = score[t];
        // A fixed seed makes the random spawn timers repeat from run to run.
        SeedGameRandom(11);
        game_values.secretRedShellEnemies = false;
        game_values.bossRewardPending = false;
        game_values.gameState = gamestate_match_running;
        for (int16_t p = 0; p < NUM_PLAYER_SLOTS; p++) {
            game_values.playerControl[p] = playercontrol_bot;
            game_values.storedPowerup[p] = -1;
            game_values.bonusPowerup[p] = -1;
        }
    }
    void TearDown() override
    {
        ClearContainers();
        // The setup is released before the saved score pointers return, because its end clears the
        // score table; in the reverse order the restored table would be cleared.
        setup.reset();
        for (int t = 0; t < NUM_TEAMS; t++)
            score[t] = savedScores[t];
    }

    // Teams of the listed players; the boss mode of `type` started on its map.
    void Start(std::vector<int16_t> teams, int16_t type, int16_t goal = 50)
    {
        // Each boss type has its own map, loaded before the mode starts.
        ASSERT_TRUE(g_map.loadMap(convertPath(BOSS_MAPS[type]), read_full));
        setup.reset();  // its end clears the score table
        setup.reset(new matchtest::MatchSetup(teams, &mode));
        for (int t = 0; t < NUM_TEAMS; t++)
            setup->records[t].knockoutOrder = -1;
        mode.goal = goal;
        // The type is set before init, which places the boss and sets the timers.
        mode.SetBossType(type);
        mode.init();
    }

    CPlayer &P(int i) { return *list_players[i]; }

    CGM_Boss mode;
    std::unique_ptr<matchtest::MatchSetup> setup;
    CScore *savedScores[NUM_TEAMS] = {};
};

TEST_F(BossMode, InitGivesFiveLivesAndPutsTheBossOnItsGroundLine)
{
    // Ground line y per boss type. The boss is expected 56 above it at x 296, e.g. the flame
    // boss's 320 gives y 264.
    const int16_t ground[] = {256, 256, 320};
    for (int16_t type : {boss_hammer, boss_bomb, boss_flame}) {
        ClearContainers();
        Start({0, 1, 2}, type, 100);
        for (int t = 0; t < 3; t++) {
            // Lives are fixed at 5 even though this goal is 100.
            EXPECT_EQ(score[t]->points, 5) << "whatever the goal";
        }
        auto bosses = Objects<MO_Thudmaw>(objectcollisionitems);
        ASSERT_EQ(bosses.size(), 1u) << type;
        EXPECT_EQ(bosses[0]->posY, ground[type] - 56) << type;
        EXPECT_EQ(bosses[0]->posX, 296) << type;
        EXPECT_EQ(bosses[0]->bossType, type);
        // The first helper comes 120 to 239 frames in; the first card check always comes at frame
        // 120.
        EXPECT_GE(mode.spawnTimer, 120);
        EXPECT_LE(mode.spawnTimer, 239);
        EXPECT_EQ(mode.cardSpawnTimer, 120);
    }
}

// Frames between the extra objects each boss type sends in.
TEST_F(BossMode, EachBossTypeSendsItsOwnHelpers)
{
    // Expected gap range between helper arrivals for each type. Hammer is tried with and without
    // red shells; bomb sends none.
    struct Case {
        int16_t type;
        bool red;
        int minGap, maxGap;
    } cases[] = {{boss_hammer, false, 120, 239}, {boss_hammer, true, 120, 239}, {boss_bomb, false, 0, 0},
                 {boss_flame, false, 60, 139}};
    for (const Case &c : cases) {
        ClearContainers();
        Start({0, 1}, c.type);
        game_values.secretRedShellEnemies = c.red;
        std::vector<int> spawnFrames;
        int16_t shells = 0, balls = 0;
        for (int f = 0; f < 1200; f++) {
            mode.think();
            const auto nowShells = static_cast<int16_t>(Objects<MO_Carapon>(objectcollisionitems).size());
            const auto nowBalls = static_cast<int16_t>(Objects<OMO_Fizzlet>(objectsfront).size());
            // A frame counts as a spawn when the number of shell enemies or lava balls rises over
            // the previous frame.
            if (nowShells > shells || nowBalls > balls)
                spawnFrames.push_back(f);
            shells = nowShells;
            balls = nowBalls;
            // At no point in the fight do frenzy cards outnumber players.
            EXPECT_LE(objectsplayer.countTypes(object_frenzycard), list_players_cnt);
        }
        if (c.type == boss_bomb) {
            EXPECT_TRUE(spawnFrames.empty()) << "the bomb brother fights alone";
            // Only the boss itself is in the collision container.
            EXPECT_EQ(objectcollisionitems.objectCount, 1);
            continue;
        }
        // At least four arrivals in 1200 frames, so at least three gaps are checked against the
        // range.
        ASSERT_GE(spawnFrames.size(), 4u) << c.type;
        for (size_t i = 1; i < spawnFrames.size(); i++) {
            EXPECT_GE(spawnFrames[i] - spawnFrames[i - 1], c.minGap) << c.type;
            EXPECT_LE(spawnFrames[i] - spawnFrames[i - 1], c.maxGap) << c.type;
        }
        for (MO_Carapon *shell : Objects<MO_Carapon>(objectcollisionitems)) {
            EXPECT_EQ(shell->red, c.red);
            // The red-shell setting picks both the red flag and the matching sprite.
            EXPECT_EQ(shell->sprite, c.red ? &spr_redcarapon : &spr_carapon);
            EXPECT_EQ(shell->boxWidth, 30);
            EXPECT_EQ(shell->boxHeight, 28);
        }
        for (OMO_Fizzlet *ball : Objects<OMO_Fizzlet>(objectsfront)) {
            // Lava balls belong to no player (owner -1) and start moving up at 9 to 13 per frame.
            EXPECT_EQ(ball->ownerID, -1);
            EXPECT_LE(ball->velY, -9.0f);
            EXPECT_GE(ball->velY, -13.0f);
        }
    }
}

TEST_F(BossMode, NoPlayerLeftLosesTheEncounter)
{
    // Players are still listed, so the first think does not end the fight; once they are cleared,
    // the next one does.
    Start({0, 1}, boss_bomb);
    mode.think();
    EXPECT_FALSE(mode.gameOver);
    setup->Clear();  // the loop deleted the last removed players
    mode.think();
    EXPECT_TRUE(mode.gameOver);
    EXPECT_EQ(mode.winningTeam, -1) << "the boss won";
    EXPECT_STREQ(BossResultTitle(false), "You Failed To Defeat");
    EXPECT_STREQ(BossResultLine(boss_hammer, false), "The Mighty Thudmaw");
    EXPECT_STREQ(BossResultLine(boss_bomb, false), "The Mighty Bomb Brother");
    EXPECT_STREQ(BossResultLine(boss_flame, false), "The Mighty Flame Brother");
    EXPECT_STREQ(BossResultTitle(true), "Congratulations!");
    EXPECT_STREQ(BossResultLine(boss_hammer, true), "The Powerful Sledge Hammer Is Yours");
    EXPECT_STREQ(BossResultLine(boss_bomb, true), "The Super Bomb Is Yours");
    EXPECT_STREQ(BossResultLine(boss_flame, true), "The Golden Fizzlet Is Yours");
    // An unknown boss type has no result line.
    EXPECT_EQ(BossResultLine(7, true), nullptr);
}

// The first check comes 120 frames into the fight, then every 60..139
// frames a walking-bomb card is added while there are fewer than players.
TEST_F(BossMode, TheFlameFightKeepsAFrenzyCardPerPlayerInPlay)
{
    // One and three players, so both the single card and the card-per-player limit are checked.
    for (int16_t players : {1, 3}) {
        ClearContainers();
        std::vector<int16_t> teams(static_cast<size_t>(players));
        std::iota(teams.begin(), teams.end(), int16_t(0));
        Start(teams, boss_flame);
        // After 119 frames there is still no card; the 120th frame makes the first check and adds
        // one walking-bomb card.
        for (int f = 0; f < 119; f++)
            mode.think();
        EXPECT_EQ(objectsplayer.countTypes(object_frenzycard), 0) << players;
        mode.think();
        auto cards = Objects<MO_FrenzyCard>(objectsplayer);
        ASSERT_EQ(cards.size(), 1u) << players << ": the first check";
        EXPECT_EQ(cards[0]->cardKind, frenzycard_walkingbomb);
        EXPECT_EQ(cards[0]->sprite, &spr_frenzycards);

        // For 1500 more frames, cards are added at least 60 frames apart, never exceed the
        // players, and at some point reach one per player.
        int most = 0, lastAdded = 0;
        for (int f = 1; f <= 1500; f++) {
            const int before = objectsplayer.countTypes(object_frenzycard);
            mode.think();
            const int now = objectsplayer.countTypes(object_frenzycard);
            EXPECT_LE(now, players) << "never more cards than players";
            if (now > before) {
                EXPECT_GE(f - lastAdded, 60) << players;
                lastAdded = f;
            }
            most = std::max(most, now);
        }
        EXPECT_EQ(most, players) << "one card for each player";

        // A card taken is replaced at a later check.
        cards = Objects<MO_FrenzyCard>(objectsplayer);
        // Player 0 picks the card up; once the dead object is cleared, the count is one lower.
        cards[0]->collide(&P(0));
        objectsplayer.cleandeadobjects();
        EXPECT_EQ(objectsplayer.countTypes(object_frenzycard), players - 1);
        // 140 frames cover the longest gap of 139, so a later check must replace the card.
        for (int f = 0; f < 140; f++)
            mode.think();
        EXPECT_EQ(objectsplayer.countTypes(object_frenzycard), players) << "replaced within 139 frames";
    }
}

// The lost end's tune: only with music on, and only while sound is on.
TEST_F(BossMode, TheLostEndPlaysTheGameOverSoundOnlyWithMusicOn)
{
    const std::string dir = testsupport::MakeTempDir();
    const std::string wav = dir + "/tone.wav";
    ASSERT_TRUE(sfxtest::WriteWav(wav, 20000));
    testing::internal::CaptureStdout();
    // init reads the file before the temporary directory is removed.
    ASSERT_TRUE(sfx_gameover.init(wav));
    testing::internal::GetCapturedStdout();
    testsupport::RemoveTree(dir);

    struct Case {
        bool musicOn, soundOn;
        int plays;
    } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const Case &c : cases) {
        ClearContainers();
        Start({0, 1}, boss_hammer);
        sfx_stopallsounds();
        // The play count is reset per case so each case counts only its own end.
        sfx_gameover.playCount = 0;
        game_values.musicOn = c.musicOn;
        game_values.soundOn = c.soundOn;
        setup->Clear();  // the last team is out and its players deleted
        mode.think();
        // A second think after the end must not play the tune again, so the count stays at 1.
        mode.think();  // ended once
        EXPECT_TRUE(mode.gameOver);
        EXPECT_EQ(mode.winningTeam, -1);
        EXPECT_EQ(sfx_gameover.playCount, c.plays) << "music " << c.musicOn << ", sound " << c.soundOn;
    }
    // Restores the sound globals so other tests start with music and sound off.
    sfx_stopallsounds();
    game_values.musicOn = false;
    game_values.soundOn = false;
}

TEST_F(BossMode, EveryDeathCostsALifeAndTheLastKnocksTheTeamOutOnce)
{
    Start({0, 1}, boss_bomb);
    // Each death costs its team a life however it happens, and it returns 0 while the team still
    // has lives: 5 - 1 = 4, then three own deaths leave 1.
    EXPECT_EQ(mode.playerkilledplayer(P(1), P(0)), 0);
    EXPECT_EQ(score[0]->points, 4);
    EXPECT_EQ(mode.playerkilledself(P(0)), 0);
    EXPECT_EQ(mode.playerkilledself(P(0)), 0);
    EXPECT_EQ(mode.playerkilledself(P(0)), 0);
    EXPECT_EQ(score[0]->points, 1);
    // Team 0 has 1 and team 1 has 5, 6 together, so no warning yet.
    EXPECT_FALSE(mode.warningPlayed) << "6 lives together";
    mode.playerextraguy(P(0), 2);
    // An extra guy adds lives: 1 + 2 = 3.
    EXPECT_EQ(score[0]->points, 3);
    for (int i = 0; i < 2; i++)
        mode.playerkilledself(P(0));
    // Two more deaths leave 1, and the next one returns 1, removes the player and gives the team
    // knockout order 0.
    EXPECT_EQ(mode.playerkilledself(P(0)), 1);
    EXPECT_EQ(P(0).state, player_removed);
    EXPECT_EQ(score[0]->knockoutOrder, 0);
    // Deaths while out keep returning 1 but neither lower the points below 0 nor count the team
    // again.
    EXPECT_EQ(mode.playerkilledself(P(0)), 1) << "still out";
    EXPECT_EQ(score[0]->points, 0);
    EXPECT_EQ(game_values.teamsEliminated, 1) << "counted once";

    // Two teams together below 3 lives sound the warning.
    mode.playerkilledself(P(1));
    mode.playerkilledself(P(1));
    // Team 1 goes 5, 4, 3: 3 together with the empty team 0 is not below the warning line, but the
    // next death makes it 2 and sounds it.
    EXPECT_FALSE(mode.warningPlayed) << "3 lives together";
    mode.playerkilledself(P(1));
    EXPECT_TRUE(mode.warningPlayed);

    mode.gameOver = true;
    // Once the game is over, a death returns 0 and costs no life, and extra guys add none: team 1
    // stays at 2.
    EXPECT_EQ(mode.playerkilledself(P(1)), 0);
    mode.playerextraguy(P(1), 3);
    EXPECT_EQ(score[1]->points, 2) << "nothing counts after the end";
}

TEST_F(BossMode, TheWinDropsOneRewardAndHoldsHumansUntilItIsTaken)
{
    // Boss type and the power-up its reward gives. Stored powerup starts as bomb to show the
    // pickup overwrites it.
    struct Case {
        int16_t type;
        int16_t item;
    } cases[] = {{boss_hammer, powerup_sledgehammer}, {boss_bomb, powerup_bomb}, {boss_flame, powerup_fizzlet}};
    for (const Case &c : cases) {
        ClearContainers();
        Start({0, 1, 1}, c.type);
        game_values.playerControl[1] = playercontrol_human;
        game_values.scoreboardShown = false;
        game_values.storedPowerup[1] = powerup_bomb;

        mode.SetWinner(&P(1));
        // A second winning blow in the same frame must not drop a second reward or change the
        // winner.
        mode.SetWinner(&P(2));  // the same frame's second blow
        EXPECT_TRUE(mode.gameOver);
        EXPECT_EQ(mode.winningTeam, 1);
        // The losing team's player is removed and its lives zeroed; the winners keep all 5 lives.
        EXPECT_EQ(P(0).state, player_removed);
        EXPECT_NE(P(1).state, player_removed);
        EXPECT_EQ(score[0]->points, 0);
        EXPECT_EQ(score[1]->points, 5);
        EXPECT_FALSE(game_values.scoreboardShown) << "the players stay in the arena";
        EXPECT_TRUE(game_values.bossRewardPending);

        // Each reward is a sledge hammer power-up or derives from one; the casts below tell the
        // bomb and fizzlet ones apart.
        auto rewards = Objects<PU_SledgeHammerPowerup>(objectcollisionitems);
        ASSERT_EQ(rewards.size(), 1u) << "one reward";
        PU_SledgeHammerPowerup *reward = rewards[0];
        // The reward drops from x 304, above the arena at y -32, in state 2.
        EXPECT_EQ(reward->posX, 304);
        EXPECT_EQ(reward->posY, -32);
        EXPECT_EQ(reward->state, 2);
        EXPECT_EQ(c.type == boss_bomb, dynamic_cast<PU_BombPowerup *>(reward) != nullptr);
        EXPECT_EQ(c.type == boss_flame, dynamic_cast<PU_FizzletPowerup *>(reward) != nullptr);

        EXPECT_FALSE(IsExitAllowed()) << "a human is listed";
        game_values.playerControl[1] = playercontrol_bot;
        EXPECT_TRUE(IsExitAllowed()) << "only bots";
        game_values.playerControl[1] = playercontrol_human;

        // A think while it falls keeps the reward pending.
        mode.think();
        EXPECT_TRUE(game_values.bossRewardPending) << "the reward still falls";
        reward->collide(&P(1));
        EXPECT_TRUE(game_values.bossRewardPending) << "not collectable while bouncing";
        // Only in state 1 can it be taken; the pickup sets both the stored and bonus powerup to
        // the type's item and ends the wait.
        reward->state = 1;
        reward->collide(&P(1));
        EXPECT_FALSE(game_values.bossRewardPending);
        EXPECT_EQ(game_values.storedPowerup[1], c.item);
        EXPECT_EQ(game_values.bonusPowerup[1], c.item);
        EXPECT_TRUE(IsExitAllowed());
    }
}

TEST_F(BossMode, ARewardThatIsGoneNoLongerHoldsThePlayers)
{
    Start({0, 1}, boss_hammer);
    game_values.playerControl[0] = playercontrol_human;
    mode.SetWinner(&P(0));
    ASSERT_TRUE(game_values.bossRewardPending);
    auto rewards = Objects<PU_SledgeHammerPowerup>(objectcollisionitems);
    ASSERT_EQ(rewards.size(), 1u);
    rewards[0]->dead = true;  // crushed, or fell out of the arena
    // Once the dead reward is cleared, the next think finds no reward and stops the wait.
    objectcollisionitems.cleandeadobjects();
    mode.think();
    EXPECT_FALSE(game_values.bossRewardPending);
    EXPECT_TRUE(IsExitAllowed());
}

// A full container deletes what it refuses at once: the boss, the helpers
// each fight sends and the reward must not be touched again after that
// (the address sanitizer watches).
TEST_F(BossMode, FullContainersRefuseTheBossItsHelpersAndTheReward)
{
    for (int16_t type : {boss_hammer, boss_bomb, boss_flame}) {
        ClearContainers();
        // Fills each of the three containers to MAX_OBJECTS with fake movers, so every add in the
        // fight is refused.
        for (CObjectContainer *c : {&objectcollisionitems, &objectsfront, &objectsplayer})
            while (c->objectCount < MAX_OBJECTS)
                c->add(new objtest::FakeMover(movingobject_none, 0));
        Start({0, 1}, type);
        // The refused boss leaves no boss object.
        EXPECT_TRUE(Objects<MO_Thudmaw>(objectcollisionitems).empty()) << type;

        // Long enough for a shell enemy, lava balls and a card check.
        for (int f = 0; f < 300; f++)
            mode.think();
        EXPECT_TRUE(Objects<MO_Carapon>(objectcollisionitems).empty()) << type;
        EXPECT_TRUE(Objects<OMO_Fizzlet>(objectsfront).empty()) << type;
        EXPECT_EQ(objectsplayer.countTypes(object_frenzycard), 0) << type;

        game_values.playerControl[0] = playercontrol_human;
        mode.SetWinner(&P(0));
        EXPECT_TRUE(mode.gameOver) << type;
        EXPECT_TRUE(Objects<PU_SledgeHammerPowerup>(objectcollisionitems).empty()) << type;
        // With the reward refused there is nothing to wait for, so a human may leave at once.
        EXPECT_FALSE(game_values.bossRewardPending) << type << ": no reward to wait for";
        EXPECT_TRUE(IsExitAllowed()) << type;
        // The fake movers are still all there; nothing refused took a slot or pushed one out.
        for (CObjectContainer *c : {&objectcollisionitems, &objectsfront, &objectsplayer})
            EXPECT_EQ(c->objectCount, MAX_OBJECTS) << type;
    }
}

} // namespace
