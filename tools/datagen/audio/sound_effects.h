#pragma once
// The game's 43 sound effects, each a little recipe for the synthesiser,
// listed under the file names the game loads them by.

#include <vector>

#include "audio/synth.h"

struct SoundEffectRecipe {
    const char *fileName;
    synth::Buffer (*render)();
};

const std::vector<SoundEffectRecipe> &SoundEffectRecipes();
