// libFuzzer target: any bytes as a music track, loaded by the game's music
// loader and, when accepted, played, decoded and mixed a little, then freed.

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
    static sfxMusic music;
    // The name says nothing: the loader goes by the content.
    const std::string path = fuzz::SoundInputFile("track.ogg", data, size);
    if (!music.load(path)) {
        fuzz::Check(music.music == nullptr && !music.loaded, "a refused track holds no music");
        return 0;
    }
    fuzz::Check(music.music != nullptr && music.loaded, "a loaded track holds its music");
    music.play(false, false);
    fuzz::MixAFewBuffers();
    music.stop();
    music.reset();
    return 0;
}
