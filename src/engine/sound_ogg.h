#pragma once
// Checking an Ogg Vorbis file against what SDL_mixer's OGG readers trust.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/sound_limits.h"

// Whether the bytes start like an Ogg file ("OggS").
bool LooksLikeOgg(const uint8_t *data, size_t size);

// Checks the Ogg file in data: pages follow each other to the file's end,
// each whole and with its checksum right (so the Ogg library sees exactly
// the pages checked here); the first page starts a stream; every stream is
// Vorbis, mono or stereo, at an allowed rate (RateRefusal against
// deviceRate), since the music reader sets up its converter anew from each
// chained stream's own header; an effect is no longer than
// MAX_EFFECT_SECONDS by its pages' sample positions. On failure reason says
// why in a few words.
bool CheckOgg(const uint8_t *data, size_t size, SoundUse use, uint32_t deviceRate, std::string &reason);

// The Ogg library's checksum of the whole page of size bytes (its header,
// segment table included, and body), the checksum field counted as zeros.
uint32_t OggPageChecksum(const uint8_t *page, size_t size);
