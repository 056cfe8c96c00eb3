// The match loop from outside: set-up of players and bots, and the key rules
// scripted frame by frame through the per-frame hook.

#include <functional>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gamerandom.h"
#include "engine/gfx.h"
#include "engine/global.h"
#include "match/framehook.h"
#include "match/gamemode.h"
#include "match/headlessmatch.h"
#include "match/matchmusic.h"
#include "match/matchstart.h"
#include "match/rungame.h"
#include "match/recording_mixer.h"
#include "match/score.h"
#include "player/ai/playerai.h"
#include "player/player.h"
#include "support/scripted_match.h"

namespace {

const char *const MAP = "data/maps/kit_Greenway.map";
// The match-start fade lasts this many frames, so scripts wait until FADE_FRAMES + 2 before
// pressing keys that must act on the running match.
constexpr uint32_t FADE_FRAMES = 32;
// Frame cap handed to StartScriptedMatch; every test in this fixture ends its match by a key or a
// quit event well before it.
constexpr uint32_t CAP = 400;

// References into the shared script state: the lambda run once per frame and the count of frames
// that ran. A key tapped by the script on frame f is acted on within that frame (Alt+F4 on frame 0
// leaves the count at 1), and its effect is read on frame f + 1.
std::function<void(uint32_t)> &g_script = testsupport::Script().script;
uint32_t &g_frames = testsupport::Script().frames;
using testsupport::TapKey;

// Each test sets g_script, runs one match with RunGame and checks what the script saw plus the
// state the match left behind.
class MatchLoop : public ::testing::Test
{
  protected:
    // The headless game is set up once for the whole suite; every test then starts its own match
    // in SetUp.
    static void SetUpTestSuite() { ASSERT_TRUE(InitHeadlessGame()); }

    void SetUp() override
    {
        // Two humans, one bot and an empty last slot; the tests on slot 3's bonus rely on that
        // slot not playing.
        const int16_t controls[NUM_PLAYER_SLOTS] = {playercontrol_human, playercontrol_human, playercontrol_bot,
                                                    playercontrol_none};
        ASSERT_TRUE(testsupport::StartScriptedMatch(MAP, controls, 7, 5, CAP, 7));
    }
    void TearDown() override
    {
        // Clear the hook and the script so a later match never calls a lambda that captures a
        // finished test's locals.
        g_matchFrameHook = nullptr;
        g_script = nullptr;
        // Drain the SDL queue so a tap or quit event left over from this test cannot reach the
        // next match.
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
};

TEST_F(MatchLoop, PlayersInSlotOrderAndOnlyTheBotThinks)
{
    int listed = -1;
    bool aiOnlyOnBot = false, idsInOrder = true;
    g_script = [&](uint32_t frame) {
        if (frame != 0)
            return;
        listed = list_players_cnt;
        // Only true when exactly three players are listed, the two humans without an ai and the
        // bot with one.
        aiOnlyOnBot = list_players_cnt == 3 && !list_players[0]->ai && !list_players[1]->ai && list_players[2]->ai;
        for (int i = 0; i < list_players_cnt; i++)
            idsInOrder = idsInOrder && list_players[i]->localID == i && list_players[i]->globalID == i;
        // A pushed SDL_QUIT ends the match on the frame it is read.
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    RunGame();
    EXPECT_EQ(listed, 3);
    EXPECT_TRUE(aiOnlyOnBot);
    EXPECT_TRUE(idsInOrder);
    EXPECT_EQ(game_values.gameState, gamestate_quit);
    // The player list is emptied on every exit, including a quit.
    EXPECT_EQ(list_players_cnt, 0) << "every exit cleans up";
    EXPECT_EQ(game_values.bonusPowerup[3], -1) << "a slot that does not play loses its bonus";
    EXPECT_EQ(game_values.storedPowerup[0], 7);
}

TEST_F(MatchLoop, KeepBonusPowerupKeepsTheIdleSlotsBonus)
{
    game_values.keepBonusPowerup = true;
    // The script taps Alt+F4 on every frame, but the count of 1 shows the match ends on the first.
    g_script = [](uint32_t) { TapKey(SDLK_F4, KMOD_LALT); };
    RunGame();
    EXPECT_EQ(game_values.bonusPowerup[3], 7);
    EXPECT_EQ(game_values.gameState, gamestate_quit) << "Alt+F4 quits";
    EXPECT_EQ(g_frames, 1u);
}

TEST_F(MatchLoop, ASlotNoTeamListsGetsNoPlayer)
{
    // Slot 2, the bot, is left in no team: only two players are listed, and the match prints a
    // notice for that slot.
    game_values.teamSizes[2] = 0;
    score_cnt = 2;
    int listed = -1;
    g_script = [&](uint32_t frame) {
        if (frame == 0) {
            listed = list_players_cnt;
            TapKey(SDLK_F4, KMOD_RALT);
        }
    };
    // Capture stdout so the test can find the notice about the teamless player.
    testing::internal::CaptureStdout();
    RunGame();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(listed, 2);
    EXPECT_NE(out.find("Player 3 is in no team"), std::string::npos);
}

TEST_F(MatchLoop, PauseAndTheExitDialog)
{
    // Flags the script sets on the frames after each tap; each is checked only after RunGame
    // returns.
    struct Seen {
        bool pausedInFade = false, paused = false, dialogWhilePaused = false, unpaused = false;
        bool dialogOpen = false, closedByNo = false, yesSelected = false;
    } seen;
    g_script = [&](uint32_t f) {
        const SharedGameState &g = game_values;
        // First frame after the fade.
        const uint32_t t = FADE_FRAMES + 2;
        if (f == 3)
            TapKey(SDLK_RETURN); // slot 0's Pause during the fade
        // Read one frame after the tap on frame 3; the Pause during the fade must leave the game
        // unpaused.
        if (f == 4)
            seen.pausedInFade = g.paused;
        if (f == t)
            TapKey(SDLK_RETURN);
        if (f == t + 1) {
            seen.paused = g.paused;
            TapKey(SDLK_ESCAPE); // Exit while paused does nothing
        }
        if (f == t + 2) {
            seen.dialogWhilePaused = g.exitDialogOpen;
            TapKey(SDLK_RETURN);
        }
        if (f == t + 3) {
            seen.unpaused = !g.paused;
            TapKey(SDLK_ESCAPE);
        }
        if (f == t + 4) {
            // The exit dialog opens with "No" selected.
            seen.dialogOpen = g.exitDialogOpen && !g.exitDialogYes;
            TapKey(SDLK_RETURN); // Select on "No"
        }
        if (f == t + 5) {
            seen.closedByNo = !g.exitDialogOpen;
            TapKey(SDLK_ESCAPE);
        }
        if (f == t + 6)
            TapKey(SDLK_LEFT); // "Yes"
        if (f == t + 7) {
            seen.yesSelected = g.exitDialogYes;
            // Select on "Yes" leaves the match for the menu, on the frame of this tap.
            TapKey(SDLK_RETURN);
        }
    };
    RunGame();
    EXPECT_FALSE(seen.pausedInFade);
    EXPECT_TRUE(seen.paused);
    EXPECT_FALSE(seen.dialogWhilePaused);
    EXPECT_TRUE(seen.unpaused);
    EXPECT_TRUE(seen.dialogOpen);
    EXPECT_TRUE(seen.closedByNo);
    EXPECT_TRUE(seen.yesSelected);
    EXPECT_EQ(game_values.gameState, gamestate_menu);
    EXPECT_FALSE(game_values.exitDialogOpen);
    // Frames 0 to t + 7 ran: 32 + 2 + 8 = 42 frames, so the match ended on the frame of the last
    // tap.
    EXPECT_EQ(g_frames, FADE_FRAMES + 2 + 8);
}

TEST_F(MatchLoop, AfterGameOverAnyPauseEndsTheMatch)
{
    g_script = [](uint32_t f) {
        if (f == FADE_FRAMES + 2)
            game_values.gameMode->gameOver = true;
        if (f == FADE_FRAMES + 4)
            TapKey(SDLK_RETURN);
    };
    RunGame();
    EXPECT_EQ(game_values.gameState, gamestate_menu);
    // Return tapped on frame 36 ends the match on that frame, giving 37 frames.
    EXPECT_EQ(g_frames, FADE_FRAMES + 5);
}

// Once the results show, Pause no longer pauses: while the boss's reward
// holds a human (slot 0) in the match it does nothing, and once leaving is
// allowed it ends the match, recording the tournament's standings first.
TEST_F(MatchLoop, AfterTheResultsPauseLeavesAndRecordsTheTournament)
{
    SharedGameState &g = game_values;
    g.tournament = true;
    g.tour = false;
    g.matchType = 5;
    // Start from empty records so the single win written by this match can be checked exactly.
    for (TeamTournamentRecord &r : g.tournamentRecords)
        r = TeamTournamentRecord{};
    bool pausedAfterResults = true;
    uint32_t heldUntil = 0;
    g_script = [&](uint32_t f) {
        const uint32_t t = FADE_FRAMES + 2;
        if (f == t) {
            g.gameMode->gameOver = true;
            g.gameMode->winningTeam = 1;
            g.scoreboardShown = true;
            score[1]->points = 9;
            // While this stays set, Pause on frame t + 1 neither pauses nor ends the match.
            g.bossRewardPending = true;
        }
        if (f == t + 1)
            TapKey(SDLK_RETURN);  // slot 0's Pause
        if (f == t + 2) {
            pausedAfterResults = g.paused;
            heldUntil = f;
            // Leaving is allowed again, so this frame's tap ends the match on frame t + 2, 37
            // frames in all.
            g.bossRewardPending = false;
            TapKey(SDLK_RETURN);
        }
    };
    RunGame();
    // Reset before the checks so a failed expectation does not leave the tournament on for later
    // tests.
    g.tournament = false;
    EXPECT_FALSE(pausedAfterResults);
    EXPECT_EQ(heldUntil, FADE_FRAMES + 4) << "the reward held the players";
    EXPECT_EQ(g_frames, FADE_FRAMES + 5);
    EXPECT_EQ(g.gameState, gamestate_menu);
    EXPECT_EQ(g.tournamentRecords[1].winsOrRank, 1) << "the win is recorded";
    // The win records the current game mode in the team's first result entry.
    EXPECT_EQ(g.tournamentRecords[1].gameResults[0], currentgamemode);
    EXPECT_EQ(g.tournamentRecords[0].winsOrRank, 0);
}

// A match in which no track could start must not keep the next match's
// refused first track from being followed by the next track at once.
TEST_F(MatchLoop, MusicOfAMatchAfterOneWithoutMusic)
{
    musictest::RecordingMixer mixer;
    // Route match music to a recorder that logs each call and can refuse to start a track.
    SetMatchMusicDevice(&mixer);
    game_values.playNextMusic = true;
    const int16_t controls[NUM_PLAYER_SLOTS] = {playercontrol_human, playercontrol_bot, playercontrol_none,
                                                playercontrol_none};
    // With no script this match runs until this frame cap, a few frames past the fade.
    constexpr uint32_t MATCH_FRAMES = FADE_FRAMES + 10;

    // No track of the first match plays.
    mixer.trackPlays = false;
    ASSERT_TRUE(testsupport::StartScriptedMatch(MAP, controls, 7, 5, MATCH_FRAMES, 7));
    RunGame();
    // The refused track is tried once, not again on each later frame.
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"next", "play once"})) << "tried once, not every frame";

    // The second match's first track was refused too (nothing plays as it
    // starts); the next one plays.
    mixer.trackPlays = true;
    // Only the second match's calls are compared.
    mixer.calls.clear();
    ASSERT_TRUE(testsupport::StartScriptedMatch(MAP, controls, 7, 5, MATCH_FRAMES, 7));
    RunGame();
    // Restore the device and flag before the checks so a failure leaves no recorder installed.
    SetMatchMusicDevice(nullptr);
    game_values.playNextMusic = false;
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"next", "play once"}));
    EXPECT_TRUE(mixer.playing);
}

TEST_F(MatchLoop, AltReturnTogglesFullScreenAndReachesNoPlayer)
{
    bool paused = true;
    const bool fullscreen = game_values.fullscreen;
    g_script = [&](uint32_t f) {
        if (f == FADE_FRAMES + 2)
            TapKey(SDLK_RETURN, KMOD_LALT);
        if (f == FADE_FRAMES + 3) {
            // Read one frame after Alt+Return: the Return must not reach slot 0 as Pause.
            paused = game_values.paused;
            TapKey(SDLK_F4, KMOD_LALT);
        }
    };
    RunGame();
    EXPECT_FALSE(paused);
    EXPECT_NE(game_values.fullscreen, fullscreen);
    // Put the display mode back and point blitdest at screen again after the resolution change.
    game_values.fullscreen = fullscreen;
    gfx_setresolution(ARENA_WIDTH, ARENA_HEIGHT, fullscreen);
    blitdest = screen;
}

} // namespace
