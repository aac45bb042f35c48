#pragma once
// The game's music tracks: loops of half a minute and more, written as a few voices (pad, bass,
// arpeggio, melody, soft percussion) over a chord progression, so a track sounds like music
// rather than a tone. Mono at a low sample rate keeps the committed files small. Deterministic.

#include "Sounds.h"

#include <vector>

namespace sounds {

// Every music track, written as WAV beside the other sounds.
const std::vector<Recipe>& MusicRecipes();

} // namespace sounds
