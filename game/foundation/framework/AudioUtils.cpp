/*
 * Converts between linear volume and decibels, clamping the input first so that neither direction
 * leaves the mixer's range.
 */
#include "game/foundation/framework/AudioUtils.h"

#include <algorithm>
#include <cmath>

namespace Vantorel::Api::Utilities {

float AudioUtils::ConvertToDecibels(float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    // log10(0) is -inf; the mixer's floor stands for silence.
    if (clamped == 0.0f) return MinDecibels;
    // Half volume gives about -6 dB; 0.00001 would give -100 and is raised to -80.
    return std::clamp(20.0f * std::log10(clamped), MinDecibels, MaxDecibels);
}

float AudioUtils::ConvertFromDecibels(float decibels) {
    const float clamped = std::clamp(decibels, MinDecibels, MaxDecibels);
    if (clamped == MinDecibels) return 0.0f;
    return std::pow(10.0f, clamped / 20.0f);
}

} // namespace Vantorel::Api::Utilities
