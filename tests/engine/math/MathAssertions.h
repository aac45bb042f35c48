#pragma once
// Tolerance comparisons for the maths tests. The types' own == uses a relative rule that is far too
// strict next to zero for results of trigonometry, so rotated vectors are compared with an absolute one.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// Readable failure messages for EXPECT_EQ on vectors (found by argument-dependent lookup).
namespace engine {
inline void PrintTo(const Vector2& v, std::ostream* out) {
    *out << v.ToString();
}
inline void PrintTo(const Vector3& v, std::ostream* out) {
    *out << v.ToString();
}
inline void PrintTo(const Vector4& v, std::ostream* out) {
    *out << v.ToString();
}
} // namespace engine

namespace mathtest {

inline std::string Describe(const engine::Quaternion& q) {
    return "(" + std::to_string(q.x) + ", " + std::to_string(q.y) + ", " + std::to_string(q.z) + ", " +
           std::to_string(q.w) + ")";
}

inline ::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                       float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got " << actual.ToString() << " (" << actual.x << ", " << actual.y << ", " << actual.z
           << "), expected " << expected.ToString();
}

inline ::testing::AssertionResult SameRotation(const engine::Quaternion& actual,
                                               const engine::Quaternion& expected,
                                               float toleranceDegrees = 0.01f) {
    const float angle = engine::Quaternion::Angle(actual, expected);
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees: got "
                                         << Describe(actual) << ", expected " << Describe(expected);
}

} // namespace mathtest
