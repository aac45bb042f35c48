#pragma once
// Axis-aligned box given by its centre and half-size.

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size along each axis

    // An empty box at the origin.
    constexpr Bounds() = default;
    // A box of full `size` around `center` (not the half-size: that is `extents`).
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    // The box spanning the corners min and max.
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    // Full size along each axis.
    constexpr Vector3 Size() const { return extents * 2.0f; }
    // The lowest corner.
    constexpr Vector3 Min() const { return center - extents; }
    // The highest corner.
    constexpr Vector3 Max() const { return center + extents; }

    // Grows the box just enough to hold `point`.
    void Encapsulate(const Vector3& point);
    // Grows the box just enough to hold `other`.
    void Encapsulate(const Bounds& other);
    // True when `point` is inside or on the surface.
    bool Contains(const Vector3& point) const;
    // True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
};

} // namespace engine
