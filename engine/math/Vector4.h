#pragma once
// Four-component float vector: shader parameters and homogeneous coordinates.

#include <string>

#include "engine/math/Scalar.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // The zero vector.
    constexpr Vector4() = default;
    // A vector from its components.
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    // (0, 0, 0, 0).
    static const Vector4 Zero;
    // (1, 1, 1, 1).
    static const Vector4 One;

    // Component-wise sum.
    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    // Component-wise difference.
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    // Negation.
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    // Scaled by s.
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Divided by s.
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    // Adds o in place.
    constexpr Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    // Subtracts o in place.
    constexpr Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    // Scales in place.
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    // Divides in place.
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    // Every component approximately equal (engine::math::ApproximatelyEqual).
    bool operator==(const Vector4& o) const {
        return math::ApproximatelyEqual(x, o.x) && math::ApproximatelyEqual(y, o.y) &&
               math::ApproximatelyEqual(z, o.z) && math::ApproximatelyEqual(w, o.w);
    }

    // Squared length; cheaper than Magnitude for comparisons.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Length.
    float Magnitude() const;
    // Unit vector in the same direction; a (near-)zero vector stays zero.
    Vector4 Normalized() const;
    // "(x, y, z, w)" with two decimals.
    std::string ToString() const;

    // Component-wise product.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Dot product.
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Distance between two points.
    static float Distance(const Vector4& a, const Vector4& b);
    // From a to b by t, t clamped to [0, 1].
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    // From a to b by t, extrapolating outside [0, 1].
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return a + (b - a) * t;
    }
    // current moved towards target by at most maxDistance, never past it.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistance);
};

// Scaled by s.
constexpr Vector4 operator*(float s, const Vector4& v) {
    return v * s;
}

inline constexpr Vector4 Vector4::Zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::One{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace engine
