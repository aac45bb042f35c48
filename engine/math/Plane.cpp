#include "engine/math/Plane.h"

#include <cmath>

namespace engine {

namespace {
// Cosine between ray and normal below which the ray counts as parallel (about 6e-5 degrees off the
// plane): a hit that far away is float noise, not geometry.
constexpr float kParallelCosine = 1e-6f;
} // namespace

Plane::Plane(const Vector3& normal_, float distance_) : normal(normal_.Normalized()), distance(distance_) {}

Plane::Plane(const Vector3& normal_, const Vector3& point)
    : normal(normal_.Normalized()), distance(-Vector3::Dot(normal, point)) {}

float Plane::SignedDistance(const Vector3& point) const {
    return Vector3::Dot(normal, point) + distance;
}

bool Plane::SideOf(const Vector3& point) const {
    return SignedDistance(point) > 0.0f;
}

bool Plane::Raycast(const Vector3& origin, const Vector3& direction, float& hitDistance) const {
    hitDistance = 0.0f;
    const Vector3 unit = direction.Normalized();
    const float cosine = Vector3::Dot(normal, unit);
    if (std::fabs(cosine) < kParallelCosine) return false;
    hitDistance = -SignedDistance(origin) / cosine;
    return hitDistance >= 0.0f;
}

} // namespace engine
