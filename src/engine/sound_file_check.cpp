/*
 * Checks a sound file and hands back what the mixer may read. ReadCheckedSound reads the file
 * under a size cap chosen by use, then CheckSoundBytes picks WAV or Ogg by the leading bytes and
 * runs that format's check. CheckWav fills sound.bytes itself, while an accepted Ogg is moved in
 * unchanged.
 */
#include "engine/sound_file_check.h"

#include <utility>

#include "engine/filebytes.h"
#include "engine/sound_ogg.h"
#include "engine/sound_wav.h"

bool CheckSoundBytes(std::vector<uint8_t> bytes, SoundUse use, uint32_t deviceRate, CheckedSound &sound,
                     std::string &reason)
{
    // Cleared first so a file refused here keeps no bytes from an earlier sound.
    sound.bytes.clear();
    if (LooksLikeWav(bytes.data(), bytes.size())) {
        sound.kind = SoundKind::wav;
        return CheckWav(bytes.data(), bytes.size(), use, deviceRate, sound.bytes, reason);
    }
    if (LooksLikeOgg(bytes.data(), bytes.size())) {
        sound.kind = SoundKind::ogg;
        if (!CheckOgg(bytes.data(), bytes.size(), use, deviceRate, reason))
            return false;
        // The Ogg check only accepts or refuses; the bytes themselves are kept as read.
        sound.bytes = std::move(bytes);
        return true;
    }
    reason = "not a WAV or OGG sound";
    return false;
}

bool ReadCheckedSound(const std::string &path, SoundUse use, uint32_t deviceRate, CheckedSound &sound,
                      std::string &reason)
{
    sound.bytes.clear();
    std::vector<uint8_t> bytes;
    const size_t cap = use == SoundUse::effect ? MAX_EFFECT_FILE_BYTES : MAX_MUSIC_FILE_BYTES;
    if (!ReadRegularFile(path, cap, bytes, reason))
        return false;
    return CheckSoundBytes(std::move(bytes), use, deviceRate, sound, reason);
}
