#include "engine/sfx.h"

#include <atomic>
#include <cstdio>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/sound_file_check.h"

sfxSound *g_PlayingSoundChannels[NUM_SOUND_CHANNELS];
bool fResumeMusic = true;

namespace {

constexpr int AUDIO_RATE = 44100;
constexpr int AUDIO_CHANNELS = 2; // stereo
constexpr int AUDIO_BUFFER_SAMPLES = 2048;

SfxClock g_clock = nullptr;

// Set on the audio thread, consumed on the program thread.
std::atomic<bool> g_musicFinished{false};

uint32_t Now()
{
    return g_clock ? g_clock() : SDL_GetTicks();
}

bool IsTableChannel(int channel)
{
    return channel >= 0 && channel < NUM_SOUND_CHANNELS;
}

// Holds the mixer's audio lock for a scope. SDL's lock is recursive, and
// halting a channel runs soundfinished inside it on this thread.
class AudioLock
{
  public:
    AudioLock() { SDL_LockAudio(); }
    ~AudioLock() { SDL_UnlockAudio(); }
    AudioLock(const AudioLock &) = delete;
    AudioLock &operator=(const AudioLock &) = delete;
};

void ClearTable()
{
    for (sfxSound *&entry : g_PlayingSoundChannels)
        entry = nullptr;
}

// SDL_mixer forbids calling it back from this hook: only note the event.
void MusicFinishedOnAudioThread()
{
    g_musicFinished.store(true);
}

// A track that ended before another was loaded, started or stopped must not
// have its end handled later: that handling would replace the new choice.
void ForgetFinishedMusic()
{
    g_musicFinished.store(false);
}

void PrintLoadLine(const std::string &path)
{
    printf("load %s...\n", path.c_str());
    fflush(stdout);
}

// The rate the files are checked against: the device's, or the one asked
// for while none is open (the mixer then refuses every load anyway).
uint32_t DeviceRate()
{
    int rate = 0;
    if (Mix_QuerySpec(&rate, nullptr, nullptr) && rate > 0)
        return static_cast<uint32_t>(rate);
    return AUDIO_RATE;
}

// The mixer reads the checked bytes from memory, never the file again.
SDL_RWops *MemoryReader(const std::vector<uint8_t> &bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

void sfx_setclock(SfxClock clock)
{
    g_clock = clock;
}

bool sfx_init()
{
    // The result is deliberately not examined: without a device the game
    // runs silent and the loaders report each file that cannot be had.
    Mix_OpenAudio(AUDIO_RATE, AUDIO_S16, AUDIO_CHANNELS, AUDIO_BUFFER_SAMPLES);
    Mix_AllocateChannels(NUM_SOUND_CHANNELS);
    AudioLock lock;
    ClearTable();
    return true;
}

void sfx_close()
{
    Mix_CloseAudio();
}

void sfx_setsoundvolume(int volume)
{
    Mix_Volume(-1, volume);
}

void sfx_setmusicvolume(int volume)
{
    Mix_VolumeMusic(volume);
}

void sfx_stopallsounds()
{
    AudioLock lock;
    Mix_HaltChannel(-1);
    ClearTable();
}

void soundfinished(int channel)
{
    // Runs with the audio lock held: on the audio thread while mixing, or
    // inside Mix_HaltChannel on the program thread.
    if (!IsTableChannel(channel))
        return;
    sfxSound *sound = g_PlayingSoundChannels[channel];
    if (!sound) {
        puts("Error: SoundFinished() tried to clear a channel that was already cleared!");
        return;
    }
    sound->clearchannel();
    g_PlayingSoundChannels[channel] = nullptr;
}

bool sfx_handlemusicfinished()
{
    if (!g_musicFinished.exchange(false))
        return false;
    musicfinished();
    return true;
}

void sfx_discardmusicfinished()
{
    g_musicFinished.store(false);
}

bool sfx_isopen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// ---- sfxSound ----

sfxSound::sfxSound()
    : chunk(nullptr), channel(-1), paused(false), ready(false), startTicks(0), playCount(0)
{
}

bool sfxSound::init(const std::string &path)
{
    if (chunk) {
        AudioLock lock;
        Mix_FreeChunk(chunk);
        chunk = nullptr;
        ready = false;
        if (IsTableChannel(channel))
            g_PlayingSoundChannels[channel] = nullptr;
        channel = -1;
    }

    PrintLoadLine(path);

    CheckedSound sound;
    std::string reason;
    Mix_Chunk *loaded = nullptr;
    if (ReadCheckedSound(path, SoundUse::effect, DeviceRate(), sound, reason)) {
        // The mixer copies the samples out; the bytes may go when it returns.
        SDL_RWops *memory = MemoryReader(sound.bytes);
        loaded = memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
        if (!loaded)
            reason = SDL_GetError();
    }
    if (!loaded) {
        // The file again, so the line says on its own what was refused and why.
        printf(" failed! %s: %s\n", path.c_str(), reason.c_str());
        fflush(stdout);
        return false;
    }

    AudioLock lock;
    chunk = loaded;
    ready = true;
    channel = -1;
    playCount = 0;
    startTicks = 0;
    Mix_ChannelFinished(soundfinished);
    return true;
}

int sfxSound::play()
{
    const uint32_t now = Now();
    AudioLock lock;

    if (channel >= 0 && static_cast<int32_t>(now - startTicks) <= SOUND_REPEAT_GUARD_MS)
        return channel;

    // Only a start that got a channel counts: one counted without a channel
    // would keep the sound on a later channel after that one finished and
    // another sound took it over.
    channel = Mix_PlayChannelTimed(-1, chunk, 0, -1);
    if (channel >= 0) {
        playCount++;
        startTicks = now;
        if (IsTableChannel(channel)) {
            if (g_PlayingSoundChannels[channel])
                puts("Error: Sound was played on channel that was not cleared!");
            g_PlayingSoundChannels[channel] = this;
        }
    }
    return channel;
}

int sfxSound::playloop(int loops)
{
    AudioLock lock;
    channel = Mix_PlayChannelTimed(-1, chunk, loops, -1);
    if (channel >= 0)
        playCount++;
    if (IsTableChannel(channel))
        g_PlayingSoundChannels[channel] = this;
    return channel;
}

void sfxSound::stop()
{
    AudioLock lock;
    if (channel == -1)
        return;
    playCount = 0;
    Mix_HaltChannel(channel);
    channel = -1;
}

void sfxSound::sfx_pause()
{
    AudioLock lock; // channel may be cleared by the audio thread meanwhile
    paused = !paused;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

bool sfxSound::isplaying() const
{
    AudioLock lock;
    if (channel == -1)
        return false;
    return Mix_Playing(channel) != 0;
}

void sfxSound::reset()
{
    AudioLock lock;
    Mix_FreeChunk(chunk);
    chunk = nullptr;
    ready = false;
    if (IsTableChannel(channel))
        g_PlayingSoundChannels[channel] = nullptr;
    channel = -1;
}

void sfxSound::clearchannel()
{
    playCount--;
    if (playCount <= 0) {
        channel = -1;
        playCount = 0;
    }
}

// ---- sfxMusic ----

sfxMusic::sfxMusic() : music(nullptr), paused(false), loaded(false), trackBytes(nullptr)
{
}

// Nothing is freed: a track still loaded keeps its bytes, like the music
// itself, and a track not loaded holds none (load and freeTrack drop them
// with the music).
sfxMusic::~sfxMusic() = default;

void sfxMusic::freeTrack()
{
    // The mixer closes its reader of the bytes here; only then may they go.
    Mix_FreeMusic(music);
    music = nullptr;
    loaded = false;
    delete trackBytes;
    trackBytes = nullptr;
}

bool sfxMusic::load(const std::string &path)
{
    if (music)
        freeTrack();

    PrintLoadLine(path);

    CheckedSound track;
    std::string reason;
    if (!ReadCheckedSound(path, SoundUse::music, DeviceRate(), track, reason)) {
        ForgetFinishedMusic();
        printf("Error Loading Music: %s: %s\n", path.c_str(), reason.c_str());
        fflush(stdout);
        return false;
    }
    trackBytes = new std::vector<uint8_t>(std::move(track.bytes));
    // The mixer closes the reader itself, on failure at once, otherwise
    // when the music is freed.
    SDL_RWops *memory = MemoryReader(*trackBytes);
    music = memory ? Mix_LoadMUSType_RW(memory, track.kind == SoundKind::wav ? MUS_WAV : MUS_OGG, 1) : nullptr;
    ForgetFinishedMusic();
    if (!music) {
        printf("Error Loading Music: %s\n", SDL_GetError());
        fflush(stdout);
        delete trackBytes;
        trackBytes = nullptr;
        return false;
    }
    Mix_HookMusicFinished(MusicFinishedOnAudioThread);
    loaded = true;
    return true;
}

void sfxMusic::play(bool playonce, bool resume)
{
    Mix_PlayMusic(music, playonce ? 0 : -1);
    ForgetFinishedMusic();
    fResumeMusic = resume;
}

void sfxMusic::stop()
{
    Mix_HaltMusic(); // reports the halted track as finished
    ForgetFinishedMusic();
}

void sfxMusic::sfx_pause()
{
    paused = !paused;
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

bool sfxMusic::isplaying() const
{
    return Mix_PlayingMusic() != 0;
}

void sfxMusic::reset()
{
    freeTrack();
}
