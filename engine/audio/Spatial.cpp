/*
 * Computes distance fall-off, balance and direction as plain factors: RolloffGain scales a level,
 * and DirectionPan yields a pan that PanGains can split into two channels.
 */
#include "engine/audio/Spatial.h"

#include <algorithm>

namespace engine::audio {

float RolloffGain(RolloffMode mode, const Curve& curve, float minDistance, float maxDistance,
                  float distance) {
    const float nearest = std::max(0.0f, minDistance);
    const float farthest = std::max(nearest, maxDistance);
    const float d = std::clamp(distance, nearest, farthest);
    float gain = 1.0f;
    switch (mode) {
    case RolloffMode::Logarithmic:
        // With minDistance 2, distance 8 gives 0.25. d is 0 only when minDistance is 0 or less,
        // and the division is skipped then.
        gain = d > 0.0f ? std::max(nearest, 1e-6f) / d : 1.0f;
        break;
    case RolloffMode::Linear:
        gain = farthest > nearest ? 1.0f - (d - nearest) / (farthest - nearest) : 1.0f;
        break;
    case RolloffMode::Custom:
        gain = curve.Length() == 0 ? 1.0f : curve.Evaluate(d);
        break;
    }
    return std::clamp(gain, 0.0f, 1.0f);
}

StereoGain PanGains(float pan) {
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Pan 0.25 gives left 0.75 and right 1.
    return {p > 0.0f ? 1.0f - p : 1.0f, p < 0.0f ? 1.0f + p : 1.0f};
}

float DirectionPan(const ListenerPose& listener, const Vector3& sourcePosition) {
    const Vector3 local = listener.rotation.Inverse() * (sourcePosition - listener.position);
    const float length = local.Magnitude();
    // A source too close to have a direction counts as centred; dividing by its length could
    // divide by zero.
    return length > 1e-6f ? std::clamp(local.x / length, -1.0f, 1.0f) : 0.0f;
}

} // namespace engine::audio
