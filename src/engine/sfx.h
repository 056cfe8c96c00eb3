#pragma once
// Sound effects and music over SDL_mixer: the audio device, the two volumes,
// sound effects that may play on any of the mixer's channels, and the one
// music stream. The layer never looks at the sound and music switches;
// callers decide whether to play.
//
// Threads: SDL_mixer reports finished channels on its audio thread (and on
// the calling thread when a channel is halted). Every change of the channel
// table and of a sound's channel and playCount made here on the program
// thread runs under SDL_LockAudio, the lock the audio thread holds while it
// mixes and runs that report. A finished music only raises a flag on the
// audio thread; the frame loops run the handling with
// sfx_handlemusicfinished(), where SDL_mixer may be called again.

#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

constexpr int NUM_SOUND_CHANNELS = 16;
// A sound that still holds a channel is not restarted within this many
// milliseconds of its last start.
constexpr int32_t SOUND_REPEAT_GUARD_MS = 40;

class sfxSound
{
  public:
    sfxSound();
    ~sfxSound() {} // the sample stays with the mixer until the program ends

    // Loads a sample, freeing the one loaded before. Prints "load <path>..."
    // and, when the file is refused or the mixer fails, " failed! <path>: <why>".
    bool init(const std::string &path);
    // Starts the sound once on a free channel; returns the channel or -1.
    int play();
    // Starts the sound with the mixer's loop count (-1 forever).
    int playloop(int loops);
    void stop();
    // Pauses or resumes this sound's channel (every channel when it holds none).
    void sfx_pause();
    // Whether the sound's channel is playing anything.
    bool isplaying() const;
    void reset();
    // One start finished; the last one makes the sound forget its channel.
    void clearchannel();

    Mix_Chunk *chunk;
    int32_t channel;
    bool paused;
    bool ready;
    uint32_t startTicks;
    int16_t playCount;
};

// load, play and stop forget a track end not yet handled, so that the end
// of the previous track never overrides the new one.
class sfxMusic
{
  public:
    sfxMusic();
    // A track still loaded keeps its bytes: the mixer may stream from them
    // until the program ends.
    ~sfxMusic();
    sfxMusic(const sfxMusic &) = delete;
    sfxMusic &operator=(const sfxMusic &) = delete;

    // Loads a track, freeing the one loaded before. Prints "load <path>..."
    // and, when the file is refused, "Error Loading Music: <path>: <why>"
    // (the mixer's own failures: "Error Loading Music: <SDL's error>").
    bool load(const std::string &path);
    // Plays once or forever; resume is kept in fResumeMusic for the
    // music-finished handling.
    void play(bool playonce, bool resume);
    void stop();
    void sfx_pause();
    // Whether any music is playing.
    bool isplaying() const;
    void reset();

    _Mix_Music *music;
    bool paused;
    bool loaded;

  private:
    void freeTrack();

    // The checked file the mixer streams music from, freed after it.
    std::vector<uint8_t> *trackBytes;
};

// The sound each mixer channel plays; null when free or finished.
extern sfxSound *g_PlayingSoundChannels[NUM_SOUND_CHANNELS];
// The resume argument of the latest sfxMusic::play.
extern bool fResumeMusic;

// Opens the audio device and the channels. Always true: without a device
// the game runs silent (every later load fails).
bool sfx_init();
void sfx_close();
void sfx_setsoundvolume(int volume);
void sfx_setmusicvolume(int volume);
void sfx_stopallsounds();

// SDL_mixer's channel-finished hook.
void soundfinished(int channel);

// Runs the music-finished handling (musicfinished) when the music has
// finished since the last call. Call once per frame from the program
// thread. Returns whether the handling ran.
bool sfx_handlemusicfinished();

// Forgets a finished-music report not yet handled: after the program itself
// stopped the music (SDL_mixer reports a halt like a track's end).
void sfx_discardmusicfinished();
// Whether the mixer has an audio device open.
bool sfx_isopen();

// What happens when a track ends (next match track, resumed track...).
// Runs on the program thread through sfx_handlemusicfinished.
void musicfinished();

// The millisecond clock of the repeat guard; tests replace it. Null
// restores SDL_GetTicks.
using SfxClock = uint32_t (*)();
void sfx_setclock(SfxClock clock);
