/*
 * Runs the shared behaviour of Vector2, Vector3 and Vector4 through hand-checked numbers, with
 * most of the weight on Vector3. It covers axis directions, approximate equality, normalising,
 * interpolation, stepping, products, angles and text output. EXPECT_EQ uses the vectors' own
 * relative ==, and Near, with its absolute tolerance, is used where components may be noisy around
 * zero.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathAssertions.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

// With right, up and forward as +X, +Y and +Z, the usual cross product formula gives up x forward
// = right. Swapping the operands would give left.
TEST(MathVector, ConstantsAreLeftHandedWithYUp) {
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::Up, Vector3::Forward), Vector3::Right));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::Forward, Vector3::Right), Vector3::Up));
    EXPECT_TRUE(Near(Vector3::Right + Vector3::Left, Vector3::Zero));
    EXPECT_TRUE(Near(Vector3::Up + Vector3::Down + Vector3::Forward + Vector3::Back, Vector3::Zero));
    EXPECT_EQ(Vector2::Up + Vector2::Right, Vector2::One);
}

TEST(MathVector, EqualityAppliesTheApproximateRuleToEachComponent) {
    // The difference of 1e-7 is within the relative tolerance at 1, while 0.001 at 3 is not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.0000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
    // Relative, so no slack next to zero: rotation noise there needs a tolerance of its own.
    EXPECT_NE(Vector3(0, 0, 0), Vector3(0, 1e-7f, 0));
    EXPECT_NE(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.01f));
    EXPECT_NE(Vector2(1, 2), Vector2(1.01f, 2));
}

TEST(MathVector, NormalizingKeepsDirectionAndLeavesZeroAtZero) {
    EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f)));
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).Magnitude(), 5);
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).SqrMagnitude(), 25);
    EXPECT_EQ(Vector3::Zero.Normalized(), Vector3::Zero);
    // A length this small is treated as zero: the result is the zero vector, not the unit X axis.
    EXPECT_EQ(Vector3(1e-9f, 0, 0).Normalized(), Vector3::Zero);
    EXPECT_EQ(Vector2::Zero.Normalized(), Vector2::Zero);
    EXPECT_EQ(Vector4::Zero.Normalized(), Vector4::Zero);
    EXPECT_FLOAT_EQ(Vector2(0, -2).Normalized().y, -1);
    EXPECT_FLOAT_EQ(Vector4(0, 0, 0, 2).Normalized().w, 1);
}

TEST(MathVector, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a(0, 0, 0), b(10, -10, 4);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, -5, 2));
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    // The same t of 2 that Lerp holds at b goes as far again beyond it here.
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(20, -20, 8));
    EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(2, 2), 3), Vector2(2, 2));
    EXPECT_EQ(Vector4::Lerp(Vector4::Zero, Vector4::One, -3), Vector4::Zero);
}

TEST(MathVector, MoveTowardsStepsByTheDistanceAndStopsAtTheTarget) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero, Vector3(0, 0, 10), 3), Vector3(0, 0, 3));
    // The distance is 5, so a step of 100 lands on the target rather than beyond it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero, Vector3(3, 4, 0), 100), Vector3(3, 4, 0));
    // With start and target equal there is no direction to step in, and dividing by the distance
    // would give NaN.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::One, Vector3::One, 1), Vector3::One);
    // The step is half of the distance 5, so half of (3, 4) is covered.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero, Vector2(3, 4), 2.5f), Vector2(1.5f, 2));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::Zero, Vector4(0, 0, 0, 8), 2), Vector4(0, 0, 0, 2));
}

TEST(MathVector, DotScaleAndDistance) {
    // 4 - 10 + 18 = 12.
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12);
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    // The difference is (0, 3, 4), whose length is 5.
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5);
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(0, 0), Vector2(3, 4)), 5);
    EXPECT_EQ(2.0f * Vector3(1, 2, 3) - Vector3(1, 1, 1) / 2.0f, Vector3(1.5f, 3.5f, 5.5f));
}

TEST(MathVector, AngleIsUnsignedDegrees) {
    const struct {
        Vector3 a, b;
        // A zero vector has no direction, and the expected angle for it is 0. The row with (0, 5,
        // 0) shows that length does not count.
        float expected;
    } cases[] = {{Vector3::Forward, Vector3::Right, 90},
                 {Vector3::Forward, Vector3::Back, 180},
                 {Vector3::Up, Vector3(0, 5, 0), 0},
                 {Vector3(1, 0, 1), Vector3::Right, 45},
                 {Vector3::Zero, Vector3::Up, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.expected, 1e-4f) << c.a.ToString();
    // Measured with a sign this would be -135, since (-1, -1) lies clockwise from right.
    EXPECT_NEAR(Vector2::Angle(Vector2::Right, Vector2(-1, -1)), 135, 1e-4f);
    // Nearly parallel vectors keep their small angle instead of rounding to zero.
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward, Vector3(0.001f, 0, 1)), 0.0572958f, 1e-5f);
}

TEST(MathVector, ToStringUsesTwoDecimals) {
    EXPECT_EQ(Vector3(1, -2.5f, 0.126f).ToString(), "(1.00, -2.50, 0.13)");
    // Rounding -0.001 to two decimals would normally print "-0.00"; the minus sign must not
    // appear.
    EXPECT_EQ(Vector2(-0.001f, 3).ToString(), "(0.00, 3.00)");
    EXPECT_EQ(Vector4(0, 1, 2, 1234.5678f).ToString(), "(0.00, 1.00, 2.00, 1234.57)");
}

} // namespace
