/*
 * Builds, grows and tests boxes through their corners, converting back to centre and half-size
 * after each change.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

namespace engine {

namespace {

Vector3 ComponentMin(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 ComponentMax(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

} // namespace

// Corners aren't sorted: min must not exceed max on any axis, or that extent turns negative. x
// from 2 to 6 gives centre 4, extent 2.
Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds bounds;
    bounds.center = (min + max) * 0.5f;
    bounds.extents = (max - min) * 0.5f;
    return bounds;
}

// A default box already holds the origin: adding (4, 0, 0) to it gives centre x 2 and extent 2.
void Bounds::Encapsulate(const Vector3& point) {
    *this = FromMinMax(ComponentMin(Min(), point), ComponentMax(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(ComponentMin(Min(), other.Min()), ComponentMax(Max(), other.Max()));
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 min = Min(), max = Max();
    const Vector3 otherMin = other.Min(), otherMax = other.Max();
    // Boxes are apart as soon as one axis separates them.
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

} // namespace engine
