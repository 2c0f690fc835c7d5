#pragma once
#include <vector>

#include "Synth.h"

// One sound effect of the game: its file under Data/Sound and its recipe.
struct SoundEffect {
    const char* file;
    synth::Buffer (*make)();
};

const std::vector<SoundEffect>& soundEffects();
