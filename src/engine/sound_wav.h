#pragma once
// Checking a WAV file against what SDL's and SDL_mixer's WAV readers trust,
// and the plain copy of it that they are then given.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sound_limits.h"

// Whether the bytes start like a WAV file ("RIFF" ... "WAVE").
bool LooksLikeWav(const uint8_t *data, size_t size);

// Checks the WAV in data: its chunks fit the file; one fmt chunk before the
// first data chunk; mono or stereo at an allowed rate (RateRefusal against
// deviceRate); 8- or 16-bit PCM, or for effects also 4-bit IMA or MS ADPCM
// whose blocks the decoders can walk; samples in the data chunk; an effect
// no longer than MAX_EFFECT_SECONDS. On success plain holds a copy that has
// only the fmt chunk (its size made even) and the data chunk; on failure
// reason says why in a few words.
bool CheckWav(const uint8_t *data, size_t size, SoundUse use, uint32_t deviceRate, std::vector<uint8_t> &plain,
              std::string &reason);
