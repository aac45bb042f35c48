#pragma once
// The mixer's volume scale: linear volume 0..1 against decibels -80..+2.

namespace Vantorel::Api::Utilities {

class AudioUtils {
public:
    AudioUtils() = delete;

    // Volume clamped to [0, 1]; 0 gives -80 dB, else 20·log10(volume) clamped to [-80, +2].
    static float ConvertToDecibels(float volume);
    // Decibels clamped to [-80, +2]; -80 gives 0, else 10^(decibels / 20).
    static float ConvertFromDecibels(float decibels);

    // The mixer's silence.
    static constexpr float MinDecibels = -80.0f;
    // The loudest a channel may go.
    static constexpr float MaxDecibels = 2.0f;
};

} // namespace Vantorel::Api::Utilities
