#pragma once
// The game's small sounds, one recipe each. Every recipe is deterministic: the same samples on
// every run and machine.

#include "Synth.h"

#include <string>
#include <vector>

namespace sounds {

// One file to write: its path below the audio folder and how to make it.
struct Recipe {
    std::string path; // "Player/Movement/Step_01.wav"
    Buffer (*make)();
};

// Every sound the game ships as WAV, in a fixed order.
const std::vector<Recipe>& WavRecipes();
// The clip the game falls back to when a voice clip cannot be loaded (encoded to MP3).
Buffer FallbackVoice();
// A quarter second of a 440 Hz tone, for the decoder tests' Ogg Vorbis file.
Buffer TestTone();

} // namespace sounds
