#pragma once
// Three-component float vector. Left-handed, Y up, +Z forward, +X right.

#include <string>

#include "engine/math/Scalar.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // The zero vector.
    constexpr Vector3() = default;
    // A vector from its components.
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    // (0, 0, 0).
    static const Vector3 Zero;
    // (1, 1, 1).
    static const Vector3 One;
    // (0, 1, 0).
    static const Vector3 Up;
    // (0, -1, 0).
    static const Vector3 Down;
    // (-1, 0, 0).
    static const Vector3 Left;
    // (1, 0, 0).
    static const Vector3 Right;
    // (0, 0, 1).
    static const Vector3 Forward;
    // (0, 0, -1).
    static const Vector3 Back;

    // Component-wise sum.
    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    // Component-wise difference.
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    // Negation.
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    // Scaled by s.
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Divided by s.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    // Adds o in place.
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    // Subtracts o in place.
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    // Scales in place.
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    // Divides in place.
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // Every component approximately equal (engine::math::ApproximatelyEqual).
    bool operator==(const Vector3& o) const {
        return math::ApproximatelyEqual(x, o.x) && math::ApproximatelyEqual(y, o.y) &&
               math::ApproximatelyEqual(z, o.z);
    }

    // Squared length; cheaper than Magnitude for comparisons.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Length.
    float Magnitude() const;
    // Unit vector in the same direction; a (near-)zero vector stays zero.
    Vector3 Normalized() const;
    // "(x, y, z)" with two decimals.
    std::string ToString() const;

    // Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Dot product.
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Cross product; Cross(Up, Forward) == Right.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Distance between two points.
    static float Distance(const Vector3& a, const Vector3& b);
    // From a to b by t, t clamped to [0, 1].
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    // From a to b by t, extrapolating outside [0, 1].
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * t;
    }
    // current moved towards target by at most maxDistance, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
    // Unsigned angle between two directions in degrees, [0, 180]; 0 when either is zero.
    static float Angle(const Vector3& a, const Vector3& b);
};

// Scaled by s.
constexpr Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}

inline constexpr Vector3 Vector3::Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::Back{0.0f, 0.0f, -1.0f};

} // namespace engine
