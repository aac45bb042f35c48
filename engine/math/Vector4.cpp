#include "engine/math/Vector4.h"

#include <cmath>

namespace engine {

namespace {
// Shorter than this, a vector has no trustworthy direction: it is float noise, not intent.
constexpr float kNormalizeEpsilon = 1e-6f;
} // namespace

float Vector4::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector4 Vector4::Normalized() const {
    const float length = Magnitude();
    return length < kNormalizeEpsilon ? Zero : *this / length;
}

std::string Vector4::ToString() const {
    return math::detail::FormatTuple({x, y, z, w});
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).Magnitude();
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, math::Clamp01(t));
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistance) {
    const Vector4 delta = target - current;
    const float distance = delta.Magnitude();
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

} // namespace engine
