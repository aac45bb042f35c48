#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

Quaternion Scaled(const Quaternion& q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Sum(const Quaternion& a, const Quaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// Rotation of the unit vector `from` onto the unit vector `to` along the shortest arc.
Quaternion ShortestArc(const Vector3& from, const Vector3& to) {
    const float dot = Vector3::Dot(from, to);
    if (dot < -0.999999f) {
        // Opposite directions: any axis perpendicular to `from` does; turning about (the part of) Up
        // perpendicular to it keeps the world's up where it can.
        Vector3 axis = Vector3::Up - from * Vector3::Dot(from, Vector3::Up);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Right - from * Vector3::Dot(from, Vector3::Right);
        return Quaternion::AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Vector3::Cross(from, to);
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + dot).Normalized();
}

// The rotation taking the axes to the orthonormal columns right, up and forward.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // Pick the largest of w, x, y, z to divide by, so the square root never works near zero.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

} // namespace

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    const Vector3 axis(x, y, z);
    const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
    return v + t * w + Vector3::Cross(axis, t);
}

bool Quaternion::operator==(const Quaternion& o) const {
    return math::ApproximatelyEqual(std::fabs(Dot(*this, o)), 1.0f);
}

Quaternion Quaternion::Inverse() const {
    const float sqrNorm = Dot(*this, *this);
    if (sqrNorm == 0.0f) return Identity;
    return Scaled({-x, -y, -z, w}, 1.0f / sqrNorm);
}

Quaternion Quaternion::Normalized() const {
    const float norm = std::sqrt(Dot(*this, *this));
    if (norm < 1e-12f) return Identity;
    return Scaled(*this, 1.0f / norm);
}

Vector3 Quaternion::ToEuler() const {
    // Rotation matrix entries of Y * X * Z, in double so the decomposition adds no error of its own.
    const double qx = x, qy = y, qz = z, qw = w;
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double cosPitch = std::sqrt(m02 * m02 + m22 * m22);
    double pitch = std::atan2(-m12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    // Near ±90 pitch yaw and roll turn about the same axis and the entries they are read from vanish
    // into float noise; fold all of it into yaw.
    if (cosPitch > 1e-3) {
        yaw = std::atan2(m02, m22);
        const double m10 = 2.0 * (qx * qy + qw * qz);
        const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        roll = std::atan2(m10, m11);
    } else {
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m20 = 2.0 * (qx * qz - qw * qy);
        yaw = std::atan2(-m20, m00);
    }
    const auto degrees = [](double radians) {
        return math::Wrap(static_cast<float>(radians * (180.0 / 3.14159265358979323846)), 360.0f);
    };
    return {degrees(pitch), degrees(yaw), degrees(roll)};
}

Quaternion Quaternion::FromEuler(const Vector3& degrees) {
    return FromEuler(degrees.x, degrees.y, degrees.z);
}

Quaternion Quaternion::FromEuler(float x, float y, float z) {
    return AngleAxis(y, Vector3::Up) * AngleAxis(x, Vector3::Right) * AngleAxis(z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f) return Identity;
    const float half = degrees * math::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::FacingRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity;
    const Vector3 right = Vector3::Cross(up, f);
    if (right.Magnitude() < 1e-6f) return ShortestArc(Vector3::Forward, f);
    const Vector3 r = right.Normalized();
    return FromBasis(r, Vector3::Cross(f, r), f);
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion d = a.Normalized().Inverse() * b.Normalized();
    const float sinHalf = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // atan2 keeps small angles exact where acos of a dot near 1 would round them to 0.
    return 2.0f * std::atan2(sinHalf, std::fabs(d.w)) * math::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = math::Clamp01(t);
    float cosTheta = Dot(a, b);
    const Quaternion end = cosTheta < 0.0f ? Scaled(b, -1.0f) : b;
    cosTheta = std::fabs(cosTheta);
    // Nearly the same rotation: sin(theta) vanishes, and a straight line is as good as the arc.
    if (cosTheta > 0.9995f) return Sum(Scaled(a, 1.0f - t), Scaled(end, t)).Normalized();
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Sum(Scaled(a, wa), Scaled(end, wb)).Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = math::Clamp01(t);
    const Quaternion end = Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
    return Sum(Scaled(a, 1.0f - t), Scaled(end, t)).Normalized();
}

} // namespace engine
