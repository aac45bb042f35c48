#include "engine/math/Scalar.h"

#include <charconv>

namespace engine::math {

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Wrap(float value, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // fmod is exact; only adding length back can round up to length itself, which is the same point as 0.
    float result = std::fmod(value, length);
    if (result < 0.0f) result += length;
    return result >= length ? 0.0f : result;
}

float DeltaAngle(float current, float target) {
    float delta = Wrap(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (std::fabs(delta) <= maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

int RoundHalfEven(float value) {
    const float rounded = std::nearbyint(value);
    // Out-of-range and NaN casts are undefined behaviour; a key that far out is a bug upstream anyway.
    if (std::isnan(rounded)) return 0;
    if (!(rounded > static_cast<float>(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

std::string detail::FormatTuple(std::initializer_list<float> components) {
    std::string text = "(";
    bool first = true;
    for (float component : components) {
        if (!first) text += ", ";
        first = false;
        char buffer[64];
        const auto [end, error] =
            std::to_chars(buffer, buffer + sizeof buffer, component, std::chars_format::fixed, 2);
        std::string_view part(buffer, error == std::errc{} ? static_cast<std::size_t>(end - buffer) : 0);
        // Rotations leave tiny negative noise everywhere; "-0.00" in a log line only misleads.
        if (part == "-0.00") part.remove_prefix(1);
        text += part;
    }
    return text + ")";
}

} // namespace engine::math
