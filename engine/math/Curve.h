#pragma once
// Animation curve of Hermite keyframes; segments with weighted tangents become cubic Béziers in time.

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// Which tangents of a key carry a weight (the Bézier handle length in time).
enum class WeightedMode { None, In, Out, Both };

// One key of a curve: a value at a time, with slopes (value per second) on either side.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;        // slope arriving at the key
    float outTangent = 0.0f;       // slope leaving the key
    float inWeight = 1.0f / 3.0f;  // handle length before the key, as a fraction of that segment
    float outWeight = 1.0f / 3.0f; // handle length after the key, as a fraction of that segment
    WeightedMode weightedMode = WeightedMode::None;
};

class Curve {
public:
    // A curve without keys; it evaluates to 0.
    Curve() = default;
    // A curve of the given keys, sorted by time (a later key wins over an earlier one at the same time).
    Curve(std::initializer_list<Keyframe> keys);
    // A curve of the given keys, sorted by time (a later key wins over an earlier one at the same time).
    explicit Curve(const std::vector<Keyframe>& keys);

    // A flat curve holding `value` from t0 to t1.
    static Curve Constant(float t0, float t1, float value);
    // A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), easing out of the first key and into the second (flat tangents).
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    // The value at time t; before the first key the first value, after the last key the last value.
    float Evaluate(float t) const;
    // Inserts `key` in time order and returns its index; a key already at that exact time is replaced, so
    // no segment ever has zero length.
    std::size_t AddKey(const Keyframe& key);
    // Inserts a key with flat tangents at (time, value) and returns its index.
    std::size_t AddKey(float time, float value);
    // The keys in time order.
    const std::vector<Keyframe>& Keys() const { return _keys; }
    // Number of keys.
    std::size_t Length() const { return _keys.size(); }

private:
    std::vector<Keyframe> _keys;
};

} // namespace engine
