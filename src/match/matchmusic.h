#pragma once
// Music during a match: the match track of the map's music category, the
// Tab key's skip to the next track, what happens when a track ends, the
// frame's check that keeps music going (and gives way to the long sounds
// that act as music), and the track of the boss encounter.

// The long sounds that silence the match track while they play.
enum MusicSound : int {
    musicsound_invincible = 0,
    musicsound_secret,
    musicsound_bosslaugh,
    musicsound_timewarning,
    NUM_MUSIC_SOUNDS
};

// What the music rules do to the mixer. The game uses the real mixer and
// backgroundmusic; tests put a recording fake in its place.
class MatchMusicDevice
{
  public:
    virtual ~MatchMusicDevice() = default;
    virtual bool isOpen() = 0;
    virtual bool musicPlaying() = 0;
    // Stops the match track; the stop is not taken for the track's end.
    virtual void stopMusic() = 0;
    // Picks the next (or a random) song for the loaded map and loads it as
    // the match track.
    virtual void loadNextTrack() = 0;
    virtual void loadRandomTrack() = 0;
    virtual void playTrack(bool once) = 0;
    // The track played between tournament games, looping.
    virtual void playResumeTrack() = 0;
    virtual bool soundPlaying(MusicSound sound) = 0;
    virtual void playSound(MusicSound sound) = 0;
    virtual void stopSound(MusicSound sound) = 0;
};

// The device the rules act on; null (the start) leaves music alone.
void SetMatchMusicDevice(MatchMusicDevice *device);
// Installs the real mixer with backgroundmusic and the music catalogue.
// Kept apart from the rules so that code which only plays sounds does not
// pull in the content catalogues.
void UseMixerMusicDevice();

// At the start of each match: a track that could not be started in an
// earlier match does not keep this match's refused first track from
// being followed by the next one.
void MatchMusicStart();
// Tab in a match: the next track of the category.
void PlayNextMusicTrack();
// The frame's check, after the update of every frame that is neither
// paused nor in the exit dialog.
void MatchMusicCheck();
// At the switch to the boss encounter: a random track of the boss map.
void PlayBossMusicTrack();
