#pragma once
// Three-component integer vector: grid cells, block coordinates and other keys that must compare
// exactly. Hashable, so it can key an unordered map; converts to and from Vector3 (rounding halves
// to even, the grid-key rule).

#include "engine/math/Vector3.h"

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    // (0, 0, 0).
    constexpr Vector3Int() = default;
    // A vector from its components.
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

    // Component-wise sum.
    constexpr Vector3Int operator+(const Vector3Int& o) const { return {x + o.x, y + o.y, z + o.z}; }
    // Component-wise difference.
    constexpr Vector3Int operator-(const Vector3Int& o) const { return {x - o.x, y - o.y, z - o.z}; }
    // Negation.
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    // Scaled by s.
    constexpr Vector3Int operator*(int s) const { return {x * s, y * s, z * s}; }
    // Adds o in place.
    constexpr Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
    // Subtracts o in place.
    constexpr Vector3Int& operator-=(const Vector3Int& o) { return *this = *this - o; }
    // Scales in place.
    constexpr Vector3Int& operator*=(int s) { return *this = *this * s; }
    // Exact equality, component by component.
    constexpr bool operator==(const Vector3Int&) const = default;

    // The same point as floats.
    constexpr Vector3 ToVector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Each component rounded to the nearest integer, halves to even.
    static Vector3Int Round(const Vector3& v);
    // Each component rounded down.
    static Vector3Int Floor(const Vector3& v);
    // "(x, y, z)".
    std::string ToString() const;
};

} // namespace engine

// Keys unordered containers by the three components.
template <> struct std::hash<engine::Vector3Int> {
    std::size_t operator()(const engine::Vector3Int& v) const noexcept;
};
