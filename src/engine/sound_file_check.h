#pragma once
// The one way a sound effect or music file reaches SDL and SDL_mixer.
//
// Sound and music packs are files players make and share, and the
// libraries' readers were never meant for damaged ones: a cut or odd WAV,
// or an unusual rate or channel count, crashed or hung them, and an MP3 or
// another format under a .wav name reached decoders that overflow. So only
// WAV and Ogg Vorbis are read, whatever a file's name (every effect and track
// the game makes is one of them), only from a regular file, and only once
// the file has been checked against what the readers trust; they then read
// exactly the checked bytes, from memory. MP3, MOD, MIDI, FLAC, AIFF, VOC and
// anything else are refused by their first bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sound_limits.h"

enum class SoundKind { wav, ogg };

struct CheckedSound {
    SoundKind kind = SoundKind::wav;
    // What the mixer is to read: a WAV reduced to its fmt and data chunks,
    // or the Ogg file as it is.
    std::vector<uint8_t> bytes;
};

// Reads the regular file at path (at most MAX_EFFECT_FILE_BYTES or
// MAX_MUSIC_FILE_BYTES by use) and checks it (CheckWav, CheckOgg) for a
// device playing at deviceRate. On failure sound's bytes are empty and
// reason says why in a few words ("truncated WAV", "not a WAV or OGG sound",
// "not a regular file"...).
bool ReadCheckedSound(const std::string &path, SoundUse use, uint32_t deviceRate, CheckedSound &sound,
                      std::string &reason);

// The same check on a file's bytes already in memory.
bool CheckSoundBytes(std::vector<uint8_t> bytes, SoundUse use, uint32_t deviceRate, CheckedSound &sound,
                     std::string &reason);
