// Writes the Classic sound pack and a preview strip of every effect in a
// row, so a person can listen to the whole set without starting the game.

#include <string>

#include "audio/sound_effects.h"
#include "audio/wav_file.h"
#include "generator.h"

namespace {

constexpr double EFFECT_PEAK = 0.8;
constexpr double PREVIEW_GAP_SECONDS = 0.4;
const char *const SOUND_PACK_FOLDER = "/sfx/packs/Classic/";
const char *const PREVIEW_FOLDER = "/../preview";
const char *const PREVIEW_FILE = "/sound_effects.wav";

bool WriteSoundEffects(const DatagenContext &context)
{
    const std::string packDir = context.outDir + SOUND_PACK_FOLDER;
    if (!MakeDirs(packDir))
        return false;

    synth::Buffer strip;
    for (const SoundEffectRecipe &recipe : SoundEffectRecipes()) {
        const std::vector<int16_t> pcm = recipe.render().toPcm16(EFFECT_PEAK);
        if (!WriteWavFile(packDir + recipe.fileName, pcm, synth::SAMPLE_RATE))
            return false;
        // Each effect is normalised on its own, so the strip plays evenly.
        synth::Buffer normalised;
        normalised.samples().assign(pcm.begin(), pcm.end());
        for (float &s : normalised.samples())
            s /= 32767.0f;
        strip.append(normalised, PREVIEW_GAP_SECONDS);
    }

    const std::string previewDir = context.outDir + PREVIEW_FOLDER;
    if (!MakeDirs(previewDir))
        return false;
    return WriteWavFile(previewDir + PREVIEW_FILE, strip.toPcm16(EFFECT_PEAK), synth::SAMPLE_RATE);
}

DatagenRegistration registration("sound effects", 20, WriteSoundEffects);

} // namespace
