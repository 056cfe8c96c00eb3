// libFuzzer target: any bytes as a sound effect file, loaded by the game's
// effect loader and, when accepted, played once and mixed a little.

#include <cstdint>
#include <string>

#include "audio_fixture.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::StartAudio();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static sfxSound sound;
    const std::string path = fuzz::SoundInputFile("sound.wav", data, size);
    if (!sound.init(path)) {
        fuzz::Check(sound.chunk == nullptr && !sound.ready, "a refused effect holds no sample");
        return 0;
    }
    fuzz::Check(sound.chunk != nullptr && sound.ready, "a loaded effect holds its sample");
    sound.play();
    fuzz::MixAFewBuffers();
    sfx_stopallsounds();
    return 0;
}
