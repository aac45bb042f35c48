#pragma once
// Scalar helpers the game's arithmetic is built on. Everything is float, like the game's numbers.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

namespace engine::math {

// Half a turn in radians.
inline constexpr float Pi = 3.14159265358979323846f;
// Multiply degrees by this to get radians.
inline constexpr float Deg2Rad = Pi / 180.0f;
// Multiply radians by this to get degrees.
inline constexpr float Rad2Deg = 180.0f / Pi;

// The value limited to [min, max].
inline float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
// The value limited to [min, max].
inline int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
// The value limited to [0, 1].
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
// From a to b by t, t clamped to [0, 1]; exactly b at t = 1.
inline float Lerp(float a, float b, float t) {
    return std::lerp(a, b, Clamp01(t));
}

// True when |a - b| < max(1e-6 * max(|a|, |b|), 8 * denorm_min): relative for ordinary numbers, and
// still a (tiny) absolute window near zero so that denormals compare sanely.
inline bool ApproximatelyEqual(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

// Where value lies between a and b, as a fraction clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// value modulo length, always in [0, length) even for negative values; 0 when length <= 0.
float Wrap(float value, float length);
// Shortest signed difference from current to target, in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Angle from a to b by t along the shortest way round, t clamped to [0, 1].
float LerpAngle(float a, float b, float t);
// current moved towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
// Like MoveTowards, but the step goes the shortest way round the circle of degrees.
float MoveTowardsAngle(float current, float target, float maxDelta);
// From `from` to `to` with an eased (smooth start and stop) progress t, clamped to [0, 1].
float SmoothStep(float from, float to, float t);
// The nearest integer, halves to even (std::nearbyint under the default rounding mode); grid keys use it.
int RoundHalfEven(float value);
// -1 for negative values, +1 otherwise (zero counts as positive, so a sign is always a usable direction).
float Sign(float value);

namespace detail {
// "(a, b, c)" with two decimals: the text form every vector type shares.
std::string FormatTuple(std::initializer_list<float> components);
} // namespace detail

} // namespace engine::math
