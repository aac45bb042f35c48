/*
 * Tables of inputs and expected results for the scalar helpers: rounding, approximate equality,
 * angles, stepping and interpolation. Many rows sit on a boundary, such as a tie, a half turn, a
 * zero length or a parameter outside 0 to 1, because that is where simpler formulas give another
 * answer. Angles are in degrees.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Scalar.h"

namespace {

using namespace engine::math;

TEST(MathScalar, RoundHalfEvenSendsTiesToTheEvenNeighbour) {
    // 0.49999997 is the largest float below 0.5. Adding 0.5 to it rounds to 1, so rounding by
    // floor(value + 0.5) would wrongly give 1.
    const struct {
        float value;
        int expected;
    } cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2},   {-0.5f, 0},       {-1.5f, -2},
                 {-2.5f, -2}, {3.7f, 4}, {-3.7f, -4}, {0.49999997f, 0}, {7.0f, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(MathScalar, ApproximatelyEqualIsRelativeWithATinyFloorNearZero) {
    // The smallest positive float; the floor of the tolerance is counted in multiples of it.
    constexpr float dm = std::numeric_limits<float>::denorm_min();
    constexpr float big = std::numeric_limits<float>::max();
    const struct {
        float a, b;
        // Elsewhere the tolerance is about a millionth of the larger magnitude: 1.00001 is 1e-5
        // away from 1 and fails, while 1.0000001 passes.
        bool expected;
    } cases[] = {
        {0.0f, 0.0f, true},
        {1.0f, 1.0000001f, true},
        {1.0f, 1.00001f, false},
        {-1.0f, 1.0f, false},
        {1e6f, 1e6f + 0.5f, true}, // tolerance scales to 1 at a million
        {1e6f, 1e6f + 2.0f, false},
        {1e30f, 1.0000005e30f, true},
        {big, big, true},
        {dm, 0.0f, true}, // the floor: 8 denorm_min
        {7.0f * dm, 0.0f, true},
        {8.0f * dm, 0.0f, false}, // strictly less than the floor
        {-dm, dm, true},
        {1e-38f, 0.0f, false}, // no absolute epsilon beyond the floor
        {1e-7f, 0.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApproximatelyEqual(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(ApproximatelyEqual(c.b, c.a), c.expected) << "symmetric: " << c.b << " vs " << c.a;
    }
}

TEST(MathScalar, DeltaAngleIsTheShortestTurnInMinus180To180) {
    const struct {
        // The result lies above -180 and up to 180, so a half turn comes out as +180 in either
        // direction. 181 becomes 181 - 360 = -179, and -190 to 170 is a full turn, hence 0.
        float current, target, expected;
    } cases[] = {{0, 90, 90},    {90, 0, -90},   {0, 180, 180},  {180, 0, 180},
                 {10, 350, -20}, {350, 10, 20},  {0, 540, 180},  {0, -540, 180},
                 {720, 0, 0},    {-190, 170, 0}, {0, 181, -179}, {0, -179, -179}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(DeltaAngle(c.current, c.target), c.expected) << c.current << " -> " << c.target;
}

TEST(MathScalar, WrapIsNeverNegativeAndStaysBelowTheLength) {
    const struct {
        float value, length, expected;
    } cases[] = {{370, 360, 10},  {-10, 360, 350},    {-360, 360, 0},   {720, 360, 0},
                 {0.5f, 1, 0.5f}, {-0.25f, 1, 0.75f}, {-1e-8f, 360, 0}, // -1e-8 + 360 rounds to 360, which is
                                                                        // the same point as 0
                 {5, 0, 0}};
    for (const auto& c : cases) {
        const float wrapped = Wrap(c.value, c.length);
        EXPECT_FLOAT_EQ(wrapped, c.expected) << c.value << " mod " << c.length;
        EXPECT_GE(wrapped, 0.0f);
        // With length 0 the result is 0, which cannot be below the length.
        if (c.length > 0) {
            EXPECT_LT(wrapped, c.length);
        }
    }
}

TEST(MathScalar, MovingTowardsNeverOvershoots) {
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(10, 0, 3), 7);
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 20), 10);
    // Angles go the short way round the circle.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10, 350, 5), 5);
    // Only 20 degrees remain, so the step of 30 ends on the target as it was passed in, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 30), 10);
    // The result is not wrapped: 350 plus half of the 20 degree turn is 360. Below, t is clamped
    // to 1 and gives 370.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 2.0f), 370);
}

TEST(MathScalar, InterpolationClampsItsParameter) {
    EXPECT_FLOAT_EQ(Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(Lerp(0, 10, 2), 10);
    EXPECT_EQ(Lerp(0.1f, 0.3f, 1), 0.3f); // exactly the end, not one rounding off
    EXPECT_FLOAT_EQ(InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(InverseLerp(10, 20, 30), 1);
    // The ends may run downwards: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_FLOAT_EQ(InverseLerp(20, 10, 12.5f), 0.75f);
    // Equal ends would divide 0 by 0; 0 is expected instead.
    EXPECT_FLOAT_EQ(InverseLerp(5, 5, 5), 0);
    EXPECT_FLOAT_EQ(SmoothStep(0, 1, 0.5f), 0.5f);
    // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(SmoothStep(0, 1, 0.25f), 0.15625f);
    // The first two arguments are the ends and the third is the parameter, so 3 is clamped to 1
    // and gives 4.
    EXPECT_FLOAT_EQ(SmoothStep(2, 4, 3), 4);
    EXPECT_FLOAT_EQ(Clamp01(-0.5f), 0);
    EXPECT_EQ(Clamp(12, 0, 10), 10);
}

TEST(MathScalar, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Sign(-2.0f), -1.0f);
    // Zero counts as positive, so a factor taken from Sign does not cancel what it multiplies.
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(3.0f), 1.0f);
}

} // namespace
