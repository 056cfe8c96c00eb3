// Summoning a boss, end to end: in a Classic match a boss peeks in (the
// hammer brother after a hammer streak, the flame brother after a long
// kill streak, the bomb brother as the area secret shows him), the human
// player types that boss's secret input on his keyboard, the screen fades
// out, and the next match is that boss's encounter on its map.

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gamerandom.h"
#include "engine/global.h"
#include "engine/input.h"
#include "map/map.h"
#include "match/framehook.h"
#include "match/headlessmatch.h"
#include "match/matchservices.h"
#include "match/matchstart.h"
#include "match/modes/boss.h"
#include "match/rungame.h"
#include "objects/enemies/thudmaw.h"
#include "objects/objectcontainer.h"
#include "player/player.h"
#include "player/player_secrets.h"
#include "support/scripted_match.h"

namespace {

const char *const MAP = "data/maps/kit_Greenway.map";
const char *const BACKGROUNDS[] = {"Castle_Dungeon.png", "Land_GreenHillsAndClouds.png",
                                   "Underground_BrownRockWall.png"};
constexpr uint32_t PEEK_FROM = 60;  // the trigger is tried from this frame on
constexpr int16_t NO_PEEKER = -1;
constexpr int16_t HUMAN = 0;

// Each boss's input, one key a frame, as the player types it.
const std::vector<uint8_t> BOSS_INPUTS[] = {
    {secretkey_left, secretkey_right, secretkey_down, secretkey_jump, secretkey_useitem, secretkey_turbo,
     secretkey_jump},
    {secretkey_down, secretkey_right, secretkey_right, secretkey_left, secretkey_useitem, secretkey_jump,
     secretkey_turbo},
    {secretkey_down, secretkey_left, secretkey_down, secretkey_jump, secretkey_right, secretkey_useitem}};

// The human's keyboard key for one key bit.
SDLKey KeyOf(uint8_t bit)
{
    int16_t gameKey = gamekey_jump;
    switch (bit) {
    case secretkey_down: gameKey = gamekey_down; break;
    case secretkey_left: gameKey = gamekey_left; break;
    case secretkey_right: gameKey = gamekey_right; break;
    case secretkey_turbo: gameKey = gamekey_turbo; break;
    case secretkey_useitem: gameKey = gamekey_useitem; break;
    default: break;
    }
    return static_cast<SDLKey>(game_values.playerInput.inputConfig[HUMAN]->keys[keyset_game][gameKey]);
}

CPlayer *Human()
{
    for (int16_t i = 0; i < list_players_cnt; i++)
        if (list_players[i]->globalID == HUMAN)
            return list_players[i];
    return nullptr;
}

// One try of the way each boss comes to peek in a match.
void TryToCallThePeeker(int16_t type)
{
    switch (type) {
    case boss_hammer:
        // A hammer streak: every further hammer kill may show him.
        game_values.hammerKillStreak = 4;
        AddHammerKill(1);
        break;
    case boss_flame:
        // The tenth kill in a row may show him.
        if (CPlayer *p = Human()) {
            p->killsInRow = 9;
            AddAwardKill(p, nullptr, kill_fireball);
        }
        break;
    default:
        // The area secret ends in this call.
        ShowBossPeeker(boss_bomb);
        break;
    }
}

class BossSummon : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(InitHeadlessGame()); }

    void SetUp() override
    {
        const int16_t controls[NUM_PLAYER_SLOTS] = {playercontrol_human, playercontrol_bot, playercontrol_bot,
                                                    playercontrol_bot};
        ASSERT_TRUE(testsupport::StartScriptedMatch(MAP, controls, -1, 10, 1500, 20));
        game_values.secretsEnabled = true;
        game_values.bossPeekerType = NO_PEEKER;
    }
    void TearDown() override
    {
        g_matchFrameHook = nullptr;
        testsupport::Script().script = nullptr;
        game_values.secretsEnabled = false;
        game_values.playerControl[HUMAN] = playercontrol_bot;
        game_values.gameMode = gamemodes[0];
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
};

TEST_F(BossSummon, APeekingBossAndItsInputOpenItsEncounter)
{
    for (int16_t type : {boss_hammer, boss_bomb, boss_flame}) {
        SCOPED_TRACE("boss type " + std::to_string(type));
        SetUp();
        static_cast<CGM_Boss *>(bossgamemode)->SetBossType(-1);
        const std::vector<uint8_t> &input = BOSS_INPUTS[type];
        uint32_t peekFrame = 0, typedFrame = 0;
        int16_t otherPeeker = NO_PEEKER;
        size_t next = 0;
        testsupport::Script().script = [&](uint32_t f) {
            if (f < PEEK_FROM || typedFrame)
                return;
            if (!peekFrame) {
                TryToCallThePeeker(type);
                if (game_values.bossPeekerType == NO_PEEKER)
                    return;
                otherPeeker = game_values.bossPeekerType == type ? otherPeeker : game_values.bossPeekerType;
                peekFrame = f;
            }
            if (game_values.gameState != gamestate_match_running) {
                typedFrame = f;  // the screen fades out
                return;
            }
            // While he peeks, one key of his input a frame, typed while the
            // human is in play (a dead player's keys count too, but dying
            // wipes a half-typed input).
            CPlayer *human = Human();
            if (!human || human->state != player_ready)
                return;
            testsupport::TapKey(KeyOf(input[next % input.size()]));
            next++;
        };
        RunGame();

        ASSERT_NE(peekFrame, 0u) << "the boss peeked in";
        EXPECT_EQ(otherPeeker, NO_PEEKER) << "the peeker was this boss";
        EXPECT_EQ(next, input.size()) << "the input counted key by key";
        EXPECT_EQ(game_values.gameMode, bossgamemode) << "the match handed over to the boss";
        EXPECT_EQ(game_values.gameState, gamestate_match_running);
        EXPECT_EQ(static_cast<CGM_Boss *>(bossgamemode)->bossType, type);
        EXPECT_STREQ(g_map.backgroundFile, BACKGROUNDS[type]);

        // The encounter itself: the boss of that type on its ground line.
        testsupport::Script() = testsupport::MatchScript();
        testsupport::Script().cap = 10;
        MO_Thudmaw *boss = nullptr;
        testsupport::Script().script = [&](uint32_t) {
            for (int16_t i = 0; i < objectcollisionitems.objectCount && !boss; i++)
                boss = dynamic_cast<MO_Thudmaw *>(objectcollisionitems.objects[i]);
        };
        RunGame();
        ASSERT_NE(boss, nullptr);
        printf("boss type %d: peeked at frame %u, summoned with %zu keys\n", type, peekFrame, next);
        TearDown();
    }
}

// Typed while no boss peeks, or while another one does, the input does nothing.
TEST_F(BossSummon, TheInputWithoutItsPeekerDoesNothing)
{
    game_values.bossPeekerType = NO_PEEKER;
    const std::vector<uint8_t> &input = BOSS_INPUTS[boss_hammer];
    size_t next = 0;
    testsupport::Script().cap = 200;
    testsupport::Script().script = [&](uint32_t f) {
        if (f < PEEK_FROM)
            return;
        if (f == 120)
            ShowBossPeeker(boss_flame);  // another boss peeks from here on
        CPlayer *human = Human();
        if (human && human->state == player_ready && next < 3 * input.size())
            testsupport::TapKey(KeyOf(input[next++ % input.size()]));
    };
    RunGame();
    EXPECT_EQ(next, 3 * input.size());
    EXPECT_NE(game_values.gameMode, bossgamemode);
    EXPECT_EQ(game_values.gameState, gamestate_quit) << "the match ran to the cap";
}

}  // namespace
