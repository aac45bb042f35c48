#include "engine/math/Vector2.h"

#include <cmath>

namespace engine {

namespace {
// Shorter than this, a vector has no trustworthy direction: it is float noise, not intent.
constexpr float kNormalizeEpsilon = 1e-6f;
} // namespace

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length < kNormalizeEpsilon ? Zero : *this / length;
}

std::string Vector2::ToString() const {
    return math::detail::FormatTuple({x, y});
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, math::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
    const Vector2 delta = target - current;
    const float distance = delta.Magnitude();
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

float Vector2::Angle(const Vector2& a, const Vector2& b) {
    // atan2 of |cross| and dot stays accurate for nearly parallel vectors, where acos of the dot does not.
    return std::atan2(std::fabs(a.x * b.y - a.y * b.x), Dot(a, b)) * math::Rad2Deg;
}

} // namespace engine
