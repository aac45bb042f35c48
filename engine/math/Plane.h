#pragma once
// Infinite plane of the points p with Dot(normal, p) + distance == 0; the normal is unit length.

#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::Up;
    float distance = 0.0f; // minus the offset of the plane from the origin along the normal

    // The ground plane through the origin, facing up.
    constexpr Plane() = default;
    // A plane from its normal (normalised here) and its distance term, taken as given.
    Plane(const Vector3& normal_, float distance_);
    // The plane facing along `normal_` (normalised here) through `point`.
    Plane(const Vector3& normal_, const Vector3& point);

    // Signed distance from the plane to `point`: positive on the normal's side.
    float SignedDistance(const Vector3& point) const;
    // True when `point` lies strictly on the side the normal points to.
    bool SideOf(const Vector3& point) const;
    // Casts a ray from `origin` along `direction` (any length): true when it meets the plane at or ahead of
    // the origin, with `hitDistance` the distance along the ray (negative when the plane is behind). A ray
    // parallel to the plane, or a zero direction, gives false with `hitDistance` 0.
    bool Raycast(const Vector3& origin, const Vector3& direction, float& hitDistance) const;
};

} // namespace engine
