#pragma once
// Two-component float vector: screen and UI positions, planar directions. Y up, +X right.

#include <string>

#include "engine/math/Scalar.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // The zero vector.
    constexpr Vector2() = default;
    // A vector from its components.
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // (0, 0).
    static const Vector2 Zero;
    // (1, 1).
    static const Vector2 One;
    // (0, 1).
    static const Vector2 Up;
    // (0, -1).
    static const Vector2 Down;
    // (-1, 0).
    static const Vector2 Left;
    // (1, 0).
    static const Vector2 Right;

    // Component-wise sum.
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    // Component-wise difference.
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    // Negation.
    constexpr Vector2 operator-() const { return {-x, -y}; }
    // Scaled by s.
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Divided by s.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Adds o in place.
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    // Subtracts o in place.
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    // Scales in place.
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Divides in place.
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Every component approximately equal (engine::math::ApproximatelyEqual).
    bool operator==(const Vector2& o) const {
        return math::ApproximatelyEqual(x, o.x) && math::ApproximatelyEqual(y, o.y);
    }

    // Squared length; cheaper than Magnitude for comparisons.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Length.
    float Magnitude() const;
    // Unit vector in the same direction; a (near-)zero vector stays zero.
    Vector2 Normalized() const;
    // "(x, y)" with two decimals.
    std::string ToString() const;

    // Component-wise product.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Dot product.
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    // Distance between two points.
    static float Distance(const Vector2& a, const Vector2& b);
    // From a to b by t, t clamped to [0, 1].
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // From a to b by t, extrapolating outside [0, 1].
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return a + (b - a) * t;
    }
    // current moved towards target by at most maxDistance, never past it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance);
    // Unsigned angle between two directions in degrees, [0, 180]; 0 when either is zero.
    static float Angle(const Vector2& a, const Vector2& b);
};

// Scaled by s.
constexpr Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}

inline constexpr Vector2 Vector2::Zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::One{1.0f, 1.0f};
inline constexpr Vector2 Vector2::Up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::Down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::Left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::Right{1.0f, 0.0f};

} // namespace engine
