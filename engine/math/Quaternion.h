#pragma once
// Unit quaternion rotations. Left-handed, Y up, +Z forward: positive yaw (about +Y) turns +Z toward +X,
// positive pitch (about +X) tips +Z down toward -Y, positive roll (about +Z) turns +X toward +Y.
// Euler angles are degrees applied Z, then X, then Y (q = Y * X * Z).

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // The identity rotation (a default rotation should leave things alone, not collapse them).
    constexpr Quaternion() = default;
    // A quaternion from its raw components; not normalised.
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    // No rotation.
    static const Quaternion Identity;

    // Composition: (a * b) * v == a * (b * v), i.e. b is applied first.
    Quaternion operator*(const Quaternion& o) const;
    // The vector rotated by this (unit) rotation.
    Vector3 operator*(const Vector3& v) const;
    // Same rotation within about 0.16 degrees; q and -q count as the same (unit quaternions).
    bool operator==(const Quaternion& o) const;

    // The opposite rotation.
    Quaternion Inverse() const;
    // Scaled to unit length; a zero quaternion gives identity.
    Quaternion Normalized() const;
    // Euler angles in degrees (x pitch, y yaw, z roll), each in [0, 360); at ±90 pitch the roll is 0.
    Vector3 ToEuler() const;

    // The rotation for Euler angles in degrees, applied Z, then X, then Y.
    static Quaternion FromEuler(const Vector3& degrees);
    // The rotation for Euler angles in degrees, applied Z, then X, then Y.
    static Quaternion FromEuler(float x, float y, float z);
    // A rotation of `degrees` about `axis` (any length); a zero axis gives identity.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // The rotation whose +Z looks along `forward` with +Y as close to `up` as possible; a zero forward gives
    // identity, and a forward parallel to up turns +Z onto it by the shortest arc.
    static Quaternion FacingRotation(const Vector3& forward, const Vector3& up = Vector3::Up);
    // Four-component dot product.
    static float Dot(const Quaternion& a, const Quaternion& b);
    // Angle in degrees, [0, 180], needed to turn a into b.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc, t clamped to [0, 1]; cheaper than Slerp.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
};

inline constexpr Quaternion Quaternion::Identity{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace engine
