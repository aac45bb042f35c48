/*
 * Evaluates a value over time as a piecewise cubic between neighbouring keys. Both constructors
 * and the factory functions store keys through AddKey, which keeps them sorted with no two at the
 * same time. Evaluate depends on both: it finds the segment by binary search and divides by its
 * length. Plain segments go straight through the Hermite form, while weighted ones first solve for
 * the curve parameter that matches the requested time.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {

namespace {

bool WeightsOut(WeightedMode mode) {
    return mode == WeightedMode::Out || mode == WeightedMode::Both;
}

bool WeightsIn(WeightedMode mode) {
    return mode == WeightedMode::In || mode == WeightedMode::Both;
}

// Cubic Bernstein form with end points 0 and 1 and inner control values c1, c2.
float Bezier(float s, float c1, float c2) {
    const float u = 1.0f - s;
    return 3.0f * u * u * s * c1 + 3.0f * u * s * s * c2 + s * s * s;
}

// Derivative of Bezier with respect to s, which SolveParameter needs for its Newton steps.
float BezierSlope(float s, float c1, float c2) {
    const float u = 1.0f - s;
    return 3.0f * u * u * c1 + 6.0f * u * s * (c2 - c1) + 3.0f * s * s * (1.0f - c2);
}

// The Bézier parameter whose time fraction is x. Time handles stay inside the segment (weights in
// [0, 1]), which keeps x(s) non-decreasing, so a bracketed Newton search always converges.
float SolveParameter(float x, float c1, float c2) {
    // The root stays between low and high throughout. Starting at x is already exact for c1 = 1/3
    // and c2 = 2/3, where the time curve reduces to x(s) = s.
    float low = 0.0f, high = 1.0f, s = x;
    for (int i = 0; i < 32; ++i) {
        const float error = Bezier(s, c1, c2) - x;
        if (std::fabs(error) < 1e-7f) break;
        if (error > 0.0f)
            high = s;
        else
            low = s;
        const float slope = BezierSlope(s, c1, c2);
        // A nearly flat slope would throw the step far away, so -1 stands in; it fails the bracket
        // test below and forces a bisection.
        const float next = slope > 1e-6f ? s - error / slope : -1.0f;
        s = (next > low && next < high) ? next : 0.5f * (low + high);
    }
    return s;
}

float EvaluateHermite(const Keyframe& k0, const Keyframe& k1, float u) {
    const float dt = k1.time - k0.time;
    const float u2 = u * u, u3 = u2 * u;
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h01 = -2.0f * u3 + 3.0f * u2;
    const float h11 = u3 - u2;
    // Tangents are slopes per unit of time while u runs from 0 to 1, hence the factor dt.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

float EvaluateWeighted(const Keyframe& k0, const Keyframe& k1, float u) {
    // A side without a weight uses 1/3, where the Bézier equals the plain Hermite segment.
    const float w0 = WeightsOut(k0.weightedMode) ? math::Clamp01(k0.outWeight) : 1.0f / 3.0f;
    const float w1 = WeightsIn(k1.weightedMode) ? math::Clamp01(k1.inWeight) : 1.0f / 3.0f;
    const float s = SolveParameter(u, w0, 1.0f - w1);
    const float dt = k1.time - k0.time;
    // Inner control values lie on the tangent lines at the handle ends: with dt 2, w0 0.25 and
    // outTangent 4, y1 is 2 above k0.value.
    const float y1 = k0.value + w0 * dt * k0.outTangent;
    const float y2 = k1.value - w1 * dt * k1.inTangent;
    const float v = 1.0f - s;
    return v * v * v * k0.value + 3.0f * v * v * s * y1 + 3.0f * v * s * s * y2 + s * s * s * k1.value;
}

} // namespace

Curve::Curve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

Curve::Curve(const std::vector<Keyframe>& keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

Curve Curve::Constant(float t0, float t1, float value) {
    return Curve{{t0, value}, {t1, value}};
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below; the single key kept is the one AddKey would have
    // left.
    if (t0 == t1) return Curve{{t1, v1}};
    const float slope = (v1 - v0) / (t1 - t0);
    return Curve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve{{t0, v0}, {t1, v1}};
}

float Curve::Evaluate(float t) const {
    if (_keys.empty()) return 0.0f;
    // Written as "not after" so that a NaN time lands on the first key instead of past the end.
    if (!(t > _keys.front().time)) return _keys.front().value;
    if (t >= _keys.back().time) return _keys.back().value;
    // The two checks above keep t strictly inside the key range, so next is neither begin nor end.
    // With keys at 0, 1 and 3, t = 1 gives the segment from 1 to 3 and u = 0.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), t,
                                       [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float u = (t - k0.time) / (k1.time - k0.time);
    if (WeightsOut(k0.weightedMode) || WeightsIn(k1.weightedMode)) return EvaluateWeighted(k0, k1, u);
    return EvaluateHermite(k0, k1, u);
}

std::size_t Curve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                     [](const Keyframe& k, float time) { return k.time < time; });
    if (at != _keys.end() && at->time == key.time) {
        *at = key;
        return static_cast<std::size_t>(at - _keys.begin());
    }
    // Inserting may reallocate and invalidate `at`, so the index comes from the returned iterator.
    const auto inserted = _keys.insert(at, key);
    return static_cast<std::size_t>(inserted - _keys.begin());
}

std::size_t Curve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value});
}

} // namespace engine
