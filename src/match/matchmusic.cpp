#include "match/matchmusic.h"

#include "engine/gamestate.h"
#include "engine/global.h"
#include "engine/sfx.h"
#include "match/gamemode.h"

namespace {

// Null until the game (or a test) installs one: then music is left alone.
MatchMusicDevice *g_device = nullptr;

// A track the frame's check could not start: it is not tried again every
// frame (each try would read the song file anew) until the track changes.
bool g_trackFailed = false;

bool GameOver()
{
    return game_values.gameMode && game_values.gameMode->gameOver;
}

bool AnyMusicSoundPlaying()
{
    for (int s = 0; s < NUM_MUSIC_SOUNDS; s++)
        if (g_device->soundPlaying(static_cast<MusicSound>(s)))
            return true;
    return false;
}

void StartNextOrSameTrack()
{
    if (game_values.playNextMusic) {
        g_device->loadNextTrack();
        g_device->playTrack(true);
    } else {
        g_device->playTrack(false);
    }
}

} // namespace

void SetMatchMusicDevice(MatchMusicDevice *device)
{
    g_device = device;
    g_trackFailed = false;
}

void MatchMusicStart()
{
    g_trackFailed = false;
}

void PlayNextMusicTrack()
{
    if (!g_device || GameOver() || game_values.playerInvincible || g_device->soundPlaying(musicsound_timewarning))
        return;
    // The stop must not count as the end of the track, or the finished
    // handling would skip a second track.
    g_device->stopMusic();
    g_device->loadNextTrack();
    g_device->playTrack(game_values.playNextMusic);
    g_trackFailed = false;
}

void musicfinished()
{
    if (!g_device || !game_values.musicOn)
        return;
    if (game_values.gameState == gamestate_match_running && game_values.gameMode && !GameOver()) {
        StartNextOrSameTrack();
        return;
    }
    if (fResumeMusic)
        g_device->playResumeTrack();
}

void MatchMusicCheck()
{
    if (!g_device || !g_device->isOpen())
        return;

    if (game_values.playerInvincible) {
        if (!AnyMusicSoundPlaying() && !g_device->musicPlaying() && game_values.soundOn)
            g_device->playSound(musicsound_invincible);
    } else if (g_device->soundPlaying(musicsound_invincible) && game_values.soundOn) {
        g_device->stopSound(musicsound_invincible);
    }

    if (g_device->musicPlaying()) {
        g_trackFailed = false;
        return;
    }
    if (g_trackFailed || AnyMusicSoundPlaying() || GameOver())
        return;
    // The fade to the boss has stopped the match track for good.
    if (game_values.gameState == gamestate_match_starting)
        return;
    StartNextOrSameTrack();
    if (!g_device->musicPlaying())
        g_trackFailed = true;
}

void PlayBossMusicTrack()
{
    if (!g_device || !game_values.musicOn)
        return;
    g_device->loadRandomTrack();
    g_device->playTrack(game_values.playNextMusic);
    g_trackFailed = false;
}
