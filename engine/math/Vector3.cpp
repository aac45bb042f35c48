#include "engine/math/Vector3.h"

#include <cmath>

namespace engine {

namespace {
// Shorter than this, a vector has no trustworthy direction: it is float noise, not intent.
constexpr float kNormalizeEpsilon = 1e-6f;
} // namespace

float Vector3::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length < kNormalizeEpsilon ? Zero : *this / length;
}

std::string Vector3::ToString() const {
    return math::detail::FormatTuple({x, y, z});
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, math::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = delta.Magnitude();
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

float Vector3::Angle(const Vector3& a, const Vector3& b) {
    // atan2 of |cross| and dot stays accurate for nearly parallel vectors, where acos of the dot does not.
    return std::atan2(Cross(a, b).Magnitude(), Dot(a, b)) * math::Rad2Deg;
}

} // namespace engine
