// The boss encounter across two calls of the match loop: a Classic match is
// faded out by EnterBossMode and hands over to the boss match, which four
// bots then fight to a result (or a frame cap). A won fight drops the reward,
// which must come to rest and keep a human in the match until it is taken.
// Pictures of the fade, each boss map and the result texts are saved beside
// the data folder (game/contact/boss-*.bmp) to be looked at.

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "engine/path.h"
#include "map/map.h"
#include "match/framehook.h"
#include "match/headlessmatch.h"
#include "match/matchdisplay.h"
#include "match/matchservices.h"
#include "match/matchstart.h"
#include "match/modes/boss.h"
#include "match/rungame.h"
#include "match/score.h"
#include "objects/enemies/thudmaw.h"
#include "objects/items/powerups.h"
#include "objects/objectcontainer.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"
#include "support/process_runner.h"
#include "support/scripted_match.h"

namespace {

const char *const MAP = "data/maps/kit_Greenway.map";
const char *const BACKGROUNDS[] = {"Castle_Dungeon.png", "Land_GreenHillsAndClouds.png",
                                   "Underground_BrownRockWall.png"};
constexpr uint32_t ENTRY_FRAME = 100;
constexpr uint32_t FADE_FRAMES = 32;
constexpr uint32_t CAP = 3000;  // frames of one boss fight in CI
constexpr int16_t BONUS_ITEM = 7;
constexpr uint32_t BLAST_EVERY = 150;

std::function<void(uint32_t)> &g_script = testsupport::Script().script;
uint32_t &g_frames = testsupport::Script().frames;

void TapEscape()
{
    testsupport::TapKey(SDLK_ESCAPE);
}

// The last drawn frame, for a look.
void SavePicture(const std::string &name)
{
    const std::string folder = std::string(BRAWLBIT_GAME_DIR) + "/contact";
    mkdir(folder.c_str(), 0755);
    const std::string path = folder + "/" + name + ".bmp";
    EXPECT_EQ(SDL_SaveBMP(screen, path.c_str()), 0) << SDL_GetError();
}

// The pixels of the last drawn frame.
std::vector<uint8_t> Picture()
{
    std::vector<uint8_t> pixels;
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) < 0)
        return pixels;
    const size_t row = static_cast<size_t>(screen->w) * screen->format->BytesPerPixel;
    const auto *p = static_cast<const uint8_t *>(screen->pixels);
    for (int y = 0; y < screen->h; y++)
        pixels.insert(pixels.end(), p + static_cast<size_t>(y) * screen->pitch,
                      p + static_cast<size_t>(y) * screen->pitch + row);
    if (SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
    return pixels;
}

CGM_Boss &Boss()
{
    return *static_cast<CGM_Boss *>(bossgamemode);
}

MO_Thudmaw *FindBoss()
{
    for (int16_t i = 0; i < objectcollisionitems.objectCount; i++)
        if (auto *b = dynamic_cast<MO_Thudmaw *>(objectcollisionitems.objects[i]))
            return b;
    return nullptr;
}

PU_SledgeHammerPowerup *FindReward()
{
    for (int16_t i = 0; i < objectcollisionitems.objectCount; i++)
        if (auto *r = dynamic_cast<PU_SledgeHammerPowerup *>(objectcollisionitems.objects[i]))
            return r;
    return nullptr;
}

class BossEncounter : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(InitHeadlessGame()); }

    void SetUp() override
    {
        const int16_t bots[NUM_PLAYER_SLOTS] = {playercontrol_bot, playercontrol_bot, playercontrol_bot,
                                                playercontrol_bot};
        ASSERT_TRUE(testsupport::StartScriptedMatch(MAP, bots, BONUS_ITEM, 5, CAP, 24));
    }
    void TearDown() override
    {
        g_matchFrameHook = nullptr;
        g_script = nullptr;
        game_values.gameMode = gamemodes[0];
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }

    // The first RunGame: a Classic match that summons the boss of `type`.
    void FadeIntoBoss(int16_t type, const char *halfFadePicture = nullptr)
    {
        g_script = [=](uint32_t f) {
            if (f == ENTRY_FRAME)
                EnterBossMode(type);
            if (halfFadePicture && f == ENTRY_FRAME + 63)
                SavePicture(halfFadePicture);
        };
        RunGame();
        g_script = nullptr;
    }
};

TEST_F(BossEncounter, EnterBossModeActsOnlyInARunningMatchOutsideTheBossMode)
{
    struct Case {
        int16_t state;
        bool bossMode;
        bool acts;
    } cases[] = {{gamestate_match_running, false, true},
                 {gamestate_match_starting, false, false},  // already fading out
                 {gamestate_match_running, true, false},   // in the boss match
                 {gamestate_menu, false, false}};
    for (const Case &c : cases) {
        Boss().SetBossType(boss_hammer);
        game_values.gameState = c.state;
        game_values.gameMode = c.bossMode ? bossgamemode : gamemodes[0];
        game_values.fadeAlpha = 0;
        game_values.fadeStep = 0;
        EnterBossMode(boss_flame);
        EXPECT_EQ(Boss().bossType, c.acts ? boss_flame : boss_hammer) << c.state << c.bossMode;
        EXPECT_EQ(game_values.fadeAlpha, c.acts ? 2 : 0);
        EXPECT_EQ(game_values.fadeStep, c.acts ? 2 : 0);
        EXPECT_EQ(game_values.gameState, c.acts ? gamestate_match_starting : c.state);
    }
}

// Each boss type: the fade, the switch to its map, the second call with
// every stored item cleared, and four bots fighting it out.
TEST_F(BossEncounter, TheSummonedBossIsFoughtOnItsOwnMap)
{
    for (int16_t type : {boss_hammer, boss_bomb, boss_flame}) {
        SetUp();
        uint32_t firstFull = 0;
        g_script = [&](uint32_t f) {
            if (f == ENTRY_FRAME)
                EnterBossMode(type);
            if (!firstFull && game_values.fadeAlpha == 255 && f > ENTRY_FRAME)
                firstFull = f;
            if (type == boss_hammer && f == ENTRY_FRAME + 63)
                SavePicture("boss-fade-half");
        };
        RunGame();
        EXPECT_EQ(firstFull, ENTRY_FRAME + 127) << "full after the 127th drawn frame";
        EXPECT_EQ(g_frames, ENTRY_FRAME + 128) << "the switch one frame later";
        EXPECT_EQ(game_values.gameState, gamestate_match_running);
        EXPECT_EQ(game_values.gameMode, bossgamemode);
        EXPECT_STREQ(g_map.backgroundFile, BACKGROUNDS[type]);
        EXPECT_EQ(list_players_cnt, 0) << "the first match is cleaned up";

        // The boss match, to a result or the cap.
        bool storedCleared = false;
        int16_t lastHitPoints = -1, hits = 0, stuns = 0, lostLives = 0;
        int16_t result = -2;
        bool rewardSeen = false;
        uint32_t decided = 0;
        g_script = [&](uint32_t f) {
            if (f == 0) {
                storedCleared = list_players_cnt == 4;
                for (int p = 0; p < NUM_PLAYER_SLOTS; p++)
                    storedCleared = storedCleared && game_values.storedPowerup[p] == -1;
            }
            if (f == 200)
                SavePicture("boss-map-" + std::to_string(type));
            MO_Thudmaw *b = FindBoss();
            if (b && !b->dead) {
                if (lastHitPoints >= 0 && b->hitPoints < lastHitPoints)
                    hits++;
                if (b->stunTimer == 60)
                    stuns++;
                lastHitPoints = b->hitPoints;
                // The bots do not go for the boss: now and then one of
                // their blasts goes off on it, so fights can be won.
                if (f % BLAST_EVERY == 0 && list_players_cnt > 0) {
                    const CPlayer &owner = *list_players[(f / BLAST_EVERY) % list_players_cnt];
                    objectsfront.add(new OMO_Explosion(&spr_explosion, int16_t(b->posX - 80), int16_t(b->posY - 36),
                                                       2, 4, owner.globalID, owner.teamID));
                }
            } else if (b && lastHitPoints > 0) {
                hits++;  // the last blow
                lastHitPoints = 0;
            }
            if (!Boss().gameOver) {
                int16_t lives = 0;
                for (int t = 0; t < 4; t++)
                    lives += score[t]->points;
                lostLives = static_cast<int16_t>(20 - lives);
            } else if (!decided) {
                decided = f;
                result = Boss().winningTeam;
                rewardSeen = FindReward() != nullptr;
            } else if (f == decided + 30) {
                TapEscape();
            }
        };
        RunGame();
        EXPECT_TRUE(storedCleared) << "every stored item starts at -1";
        EXPECT_NE(game_values.gameState, gamestate_match_running);
        printf("boss type %d: frames %u, hits %d, stuns %d, deaths %d, result %s\n", type, g_frames, hits, stuns,
               lostLives,
               !decided ? "undecided at the cap" : (result >= 0 ? ("won by team " + std::to_string(result)).c_str() : "lost"));
        EXPECT_EQ(list_players_cnt, 0);
        EXPECT_GT(hits, 0);
        if (decided && result >= 0)
            EXPECT_TRUE(rewardSeen) << "a won fight drops the reward";
        TearDown();
    }
}

// The first boss frame shows the boss map's back layers even when the arena
// just left has the very same animated tiles, so that nothing but the map
// itself tells the kept picture of the arena's back layers from the boss's.
TEST_F(BossEncounter, TheFirstBossFrameShowsTheBossMapsBackLayers)
{
    // The arena: the fire boss's map on another background.
    const std::string folder = testsupport::MakeTempDir();
    const std::string arena = folder + "/volcano_elsewhere.map";
    ASSERT_TRUE(g_map.loadMap(convertPath("maps/special/volcano.map"), read_full));
    ASSERT_STRNE(g_map.backgroundFile, BACKGROUNDS[boss_hammer]);
    std::snprintf(g_map.backgroundFile, sizeof g_map.backgroundFile, "%s", BACKGROUNDS[boss_hammer]);
    ASSERT_TRUE(g_map.saveMap(arena));

    // The boss match's first frame, drawn without the fade over it; the
    // reference forgets the kept picture just before.
    auto firstBossFrame = [&](bool reference) {
        const int16_t bots[NUM_PLAYER_SLOTS] = {playercontrol_bot, playercontrol_bot, playercontrol_none,
                                                playercontrol_none};
        EXPECT_TRUE(testsupport::StartScriptedMatch(arena.c_str(), bots, -1, 5, CAP, 24));
        // Summoned as soon as the fade-in is over, before any tile has
        // stepped: the arena's tiles stand as the boss map's will.
        g_script = [](uint32_t) {
            if (game_values.fadeAlpha == 0 && game_values.gameState == gamestate_match_running)
                EnterBossMode(boss_flame);
        };
        RunGame();
        EXPECT_EQ(game_values.gameMode, bossgamemode);
        EXPECT_STREQ(g_map.backgroundFile, BACKGROUNDS[boss_flame]);
        std::vector<uint8_t> picture;
        g_script = [&](uint32_t f) {
            if (f == 0) {
                // The kept picture is used with enough animated tiles only.
                EXPECT_GE(g_map.backAnimations.effectCount, 8);
                game_values.fadeAlpha = 0;
                game_values.fadeStep = 0;
                if (reference)
                    ForgetBackLayers();
            } else if (picture.empty()) {
                picture = Picture();
                SDL_Event quit = {};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
        };
        RunGame();
        return picture;
    };
    const std::vector<uint8_t> shown = firstBossFrame(false);
    const std::vector<uint8_t> fresh = firstBossFrame(true);
    testsupport::RemoveTree(folder);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown == fresh) << "the first boss frame shows a back layer the boss map does not have";
}

TEST_F(BossEncounter, AWonFightDropsTheRewardWhichRestsAndHoldsTheHumanUntilTaken)
{
    FadeIntoBoss(boss_bomb);
    ASSERT_EQ(game_values.gameMode, bossgamemode);

    constexpr uint32_t WIN_FRAME = FADE_FRAMES + 30;
    uint32_t restFrame = 0, leftAfter = 0;
    bool heldAfterEscape = false;
    int16_t storedOnTaking = -1;
    int landings = 0;
    float lastVelY = 0;
    // A human who touches no key: the exit rule sees him, and no bot runs
    // off with the reward before it rests.
    game_values.playerControl[0] = playercontrol_human;
    g_script = [&](uint32_t f) {
        if (f == WIN_FRAME) {
            ASSERT_GT(list_players_cnt, 0);
            Boss().SetWinner(list_players[0]);
        }
        if (f <= WIN_FRAME)
            return;
        PU_SledgeHammerPowerup *reward = FindReward();
        if (f == WIN_FRAME + 20) {
            SavePicture("boss-won-falling");
            TapEscape();
        }
        if (f == WIN_FRAME + 21)
            heldAfterEscape = true;  // the loop is still running
        if (reward && reward->velY < 0 && lastVelY > 0)
            landings++;
        if (reward)
            lastVelY = reward->velY;
        if (reward && reward->state == 1 && !restFrame) {
            restFrame = f;
            SavePicture("boss-won-resting");
            TapEscape();  // still refused: nobody took it
        }
        if (restFrame && f == restFrame + 2 && reward) {
            EXPECT_TRUE(game_values.bossRewardPending);
            CPlayer *winner = nullptr;
            for (int16_t i = 0; i < list_players_cnt; i++)
                if (list_players[i]->globalID == 0)
                    winner = list_players[i];
            ASSERT_NE(winner, nullptr);
            reward->collide(winner);
            storedOnTaking = game_values.storedPowerup[0];  // a bot may use it soon after
        }
        if (restFrame && f == restFrame + 4) {
            leftAfter = f;
            TapEscape();
        }
    };
    RunGame();
    game_values.playerControl[0] = playercontrol_bot;
    EXPECT_TRUE(heldAfterEscape);
    EXPECT_GT(restFrame, WIN_FRAME) << "the reward came to rest";
    EXPECT_EQ(landings, 4) << "four bounces before it rests";
    EXPECT_EQ(g_frames, leftAfter + 1) << "Escape ends the match once the reward is taken";
    EXPECT_EQ(game_values.gameState, gamestate_menu);
    EXPECT_EQ(storedOnTaking, powerup_bomb);
    EXPECT_EQ(game_values.bonusPowerup[0], powerup_bomb);
}

TEST_F(BossEncounter, ALostFightShowsWhoBeatThePlayers)
{
    FadeIntoBoss(boss_flame);
    ASSERT_EQ(game_values.gameMode, bossgamemode);
    constexpr uint32_t OUT_FRAME = FADE_FRAMES + 30;
    uint32_t lostFrame = 0;
    g_script = [&](uint32_t f) {
        if (f == OUT_FRAME)
            for (int16_t i = 0; i < list_players_cnt; i++)
                list_players[i]->state = player_removed;
        if (!lostFrame && Boss().gameOver)
            lostFrame = f;
        if (lostFrame && f == lostFrame + 5) {
            SavePicture("boss-lost");
            TapEscape();
        }
    };
    RunGame();
    // The loop deletes the removed players over a few frames, then the
    // mode judges.
    EXPECT_GT(lostFrame, OUT_FRAME);
    EXPECT_LE(lostFrame, OUT_FRAME + 4);
    EXPECT_EQ(Boss().winningTeam, -1);
    EXPECT_EQ(game_values.gameState, gamestate_menu);
}

} // namespace
