// The match music rules against a recording fake of the mixer.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/global.h"
#include "engine/sfx.h"
#include "match/gamemode.h"
#include "match/matchmusic.h"
#include "match/recording_mixer.h"

namespace {

using Calls = std::vector<std::string>;
using musictest::RecordingMixer;

// Each test starts with a running, undecided match, music and sound on, no next-music, no
// invincibility, and the recording mixer as the music device. TearDown detaches the mixer and puts
// back the previous game mode.
class MatchMusic : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        saved = game_values.gameMode;
        game_values.gameMode = &mode;
        game_values.gameState = gamestate_match_running;
        game_values.musicOn = true;
        game_values.soundOn = true;
        game_values.playNextMusic = false;
        game_values.playerInvincible = false;
        mode.gameOver = false;
        SetMatchMusicDevice(&mixer);
    }
    void TearDown() override
    {
        // The mixer is a fixture member, so it is detached before the fixture is destroyed.
        SetMatchMusicDevice(nullptr);
        game_values.gameMode = saved;
    }

    CGameMode mode;
    CGameMode *saved = nullptr;
    RecordingMixer mixer;
};

TEST_F(MatchMusic, TabSkipsOneTrackUnlessSomethingElseOwnsTheMusic)
{
    // With playNextMusic set, the new track plays once. Without it the track loops.
    game_values.playNextMusic = true;
    PlayNextMusicTrack();
    EXPECT_EQ(mixer.calls, (Calls{"stop", "next", "play once"}));

    game_values.playNextMusic = false;
    mixer.calls.clear();
    PlayNextMusicTrack();
    EXPECT_EQ(mixer.calls, (Calls{"stop", "next", "play loop"}));

    // Each row sets all three flags, so exactly one cause blocks each Tab press.
    struct {
        const char *why;
        bool gameOver, invincible, warning;
    } blocked[] = {{"game over", true, false, false},
                   {"invincible", false, true, false},
                   {"time warning", false, false, true}};
    for (const auto &b : blocked) {
        mode.gameOver = b.gameOver;
        game_values.playerInvincible = b.invincible;
        mixer.sounds[musicsound_timewarning] = b.warning;
        mixer.calls.clear();
        PlayNextMusicTrack();
        EXPECT_TRUE(mixer.calls.empty()) << b.why;
    }
}

TEST_F(MatchMusic, FinishedTrackFollowsNextMusicOrLoops)
{
    // Each row holds the music flag, next-music flag, game over, the resume flag and the game
    // state. It then gives the calls musicfinished should make.
    struct {
        bool musicOn, nextMusic, gameOver, resume;
        int state;
        Calls expected;
    } cases[] = {
        {true, true, false, false, gamestate_match_running, {"next", "play once"}},
        {true, false, false, false, gamestate_match_running, {"play loop"}},
        {false, true, false, true, gamestate_match_running, {}},
        // After the results tune: nothing, unless the win tune set the resume flag.
        {true, true, true, false, gamestate_match_running, {}},
        {true, true, true, true, gamestate_match_running, {"resume track"}},
        {true, false, false, true, gamestate_menu, {"resume track"}},
        {true, false, false, false, gamestate_match_starting, {}},
    };
    for (const auto &c : cases) {
        game_values.musicOn = c.musicOn;
        game_values.playNextMusic = c.nextMusic;
        game_values.gameState = c.state;
        mode.gameOver = c.gameOver;
        // fResumeMusic is a global, so every row sets it explicitly.
        fResumeMusic = c.resume;
        mixer.calls.clear();
        musicfinished();
        EXPECT_EQ(mixer.calls, c.expected) << c.musicOn << c.nextMusic << c.gameOver << c.resume << c.state;
    }
}

TEST_F(MatchMusic, FrameCheckRestartsTheTrackEvenWithMusicOffButNotAfterGameOver)
{
    game_values.musicOn = false;
    MatchMusicCheck();
    EXPECT_EQ(mixer.calls, (Calls{"play loop"}));

    // The track is marked stopped again, so game over alone holds the check back.
    mixer.playing = false;
    mode.gameOver = true;
    mixer.calls.clear();
    MatchMusicCheck();
    EXPECT_TRUE(mixer.calls.empty());
}

TEST_F(MatchMusic, NoTrackRestartsDuringTheFadeToTheBoss)
{
    // The secret sound of the boss entry may end before the shade is full.
    game_values.gameState = gamestate_match_starting;
    // Neither the frame check nor musicfinished touches the track in gamestate_match_starting,
    // with or without next-music.
    for (bool next : {false, true}) {
        game_values.playNextMusic = next;
        mixer.calls.clear();
        MatchMusicCheck();
        fResumeMusic = false;
        musicfinished();
        EXPECT_TRUE(mixer.calls.empty()) << next;
    }
}

TEST_F(MatchMusic, InvincibilityMusicTakesOverAndHandsBackInTheSameFrame)
{
    game_values.playerInvincible = true;
    MatchMusicCheck();
    // The invincibility tune is mixer sound 0.
    EXPECT_EQ(mixer.calls, (Calls{"sound on 0"}));

    // While it plays the match track stays silent.
    mixer.calls.clear();
    MatchMusicCheck();
    EXPECT_TRUE(mixer.calls.empty());

    game_values.playerInvincible = false;
    MatchMusicCheck();
    // Within one check, sound 0 goes off and the match track restarts, looping.
    EXPECT_EQ(mixer.calls, (Calls{"sound off 0", "play loop"}));
}

TEST_F(MatchMusic, LongSoundsKeepTheTrackSilent)
{
    // Each sound from musicsound_secret to the last, playing alone, keeps the frame check from
    // restarting the track.
    for (int s = musicsound_secret; s < NUM_MUSIC_SOUNDS; s++) {
        for (bool &on : mixer.sounds)
            on = false;
        mixer.sounds[s] = true;
        mixer.calls.clear();
        MatchMusicCheck();
        EXPECT_TRUE(mixer.calls.empty()) << s;
    }
}

TEST_F(MatchMusic, AFailedTrackIsNotRetriedEveryFrameNorWithoutADevice)
{
    // With the device closed, the check makes no calls.
    mixer.open = false;
    MatchMusicCheck();
    EXPECT_TRUE(mixer.calls.empty());

    mixer.open = true;
    // The play fails and three checks still give one attempt, played once because playNextMusic is
    // set.
    mixer.trackPlays = false;
    game_values.playNextMusic = true;
    MatchMusicCheck();
    MatchMusicCheck();
    MatchMusicCheck();
    EXPECT_EQ(mixer.calls, (Calls{"next", "play once"}));

    // A new track (Tab) is tried again.
    mixer.trackPlays = true;
    mixer.calls.clear();
    PlayNextMusicTrack();
    mixer.playing = false;
    MatchMusicCheck();
    // Tab stops the track and plays a new one. When it ends, the check moves on to another, still
    // played once.
    EXPECT_EQ(mixer.calls, (Calls{"stop", "next", "play once", "next", "play once"}));
}

TEST_F(MatchMusic, BossTrackIsRandomAndOnlyWithMusicOn)
{
    game_values.playNextMusic = true;
    PlayBossMusicTrack();
    // The boss track is picked with "random" rather than "next".
    EXPECT_EQ(mixer.calls, (Calls{"random", "play once"}));
    // With music off, no boss track is picked or played.
    game_values.musicOn = false;
    mixer.calls.clear();
    PlayBossMusicTrack();
    EXPECT_TRUE(mixer.calls.empty());
}

} // namespace
