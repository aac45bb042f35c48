#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/math/RandomSequence.h"

namespace engine {

namespace {

struct GlobalRandom {
    RandomSequence sequence{ClockSeed()};
    std::vector<float> script;
    std::size_t scriptNext = 0;

    bool Scripted() const { return scriptNext < script.size(); }
    float TakeScripted() { return math::Clamp01(script[scriptNext++]); }
    float Unit() { return Scripted() ? TakeScripted() : sequence.NextUnitInclusive(); }
};

// Built on first use so that other statics may draw during start-up.
GlobalRandom& Global() {
    static GlobalRandom instance;
    return instance;
}

} // namespace

void Random::Seed(std::uint32_t seed) {
    Global().sequence.Seed(seed);
}

float Random::Value() {
    return Global().Unit();
}

int Random::Range(int min, int maxExclusive) {
    if (min >= maxExclusive) return min;
    GlobalRandom& global = Global();
    const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - min;
    if (global.Scripted()) {
        const auto offset =
            static_cast<std::int64_t>(std::floor(static_cast<double>(global.TakeScripted()) * span));
        return static_cast<int>(min + std::min(offset, span - 1));
    }
    return static_cast<int>(
        min + static_cast<std::int64_t>(global.sequence.NextBelow(static_cast<std::uint32_t>(span))));
}

float Random::Range(float min, float max) {
    const float v = Global().Unit();
    // This form gives exactly min at 0 and exactly max at 1; the clamp guards against rounding in between.
    const float result = min * (1.0f - v) + max * v;
    return min <= max ? math::Clamp(result, min, max) : math::Clamp(result, max, min);
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Value() * 2.0f * math::Pi;
    // The square root spreads points evenly over the area instead of bunching them at the centre.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::OnUnitSphere() {
    // Uniform height and angle give a uniform spread over the sphere (equal-area slices).
    const float z = Value() * 2.0f - 1.0f;
    const float angle = Value() * 2.0f * math::Pi;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

void Random::SetScript(std::vector<float> values) {
    GlobalRandom& global = Global();
    global.script = std::move(values);
    global.scriptNext = 0;
}

void Random::ClearScript() {
    SetScript({});
}

} // namespace engine
