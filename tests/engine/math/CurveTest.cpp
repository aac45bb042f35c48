/*
 * Evaluates curves built from keyframes and compares them with values that can be worked out by
 * hand. A Keyframe lists time, value, arriving tangent and leaving tangent; weights and a weighted
 * mode may follow and change how a segment is solved. The cases go from curves without a segment
 * through plain and weighted segments to the ordering of keys.
 */
#include <gtest/gtest.h>

#include "engine/math/Curve.h"

namespace {

using engine::Curve;
using engine::Keyframe;
using engine::WeightedMode;

TEST(MathCurve, EmptyAndSingleKeyCurves) {
    const Curve empty;
    for (float t : {-1.0f, 0.0f, 3.0f})
        EXPECT_EQ(empty.Evaluate(t), 0.0f);
    const Curve single{{2, 7, 5, 5}};
    for (float t : {-1.0f, 2.0f, 30.0f})
        EXPECT_EQ(single.Evaluate(t), 7.0f);
    EXPECT_EQ(Curve::Constant(0, 1, 5).Evaluate(0.3f), 5.0f);
}

TEST(MathCurve, EndsAreClampedNotExtrapolated) {
    // Following the end tangents would give 0 + 5 * -2 = -10 at time -2; the value of the nearest
    // key is expected instead.
    const Curve steep{{0, 0, 5, 5}, {1, 1, 5, 5}};
    EXPECT_EQ(steep.Evaluate(-2), 0.0f);
    EXPECT_EQ(steep.Evaluate(3), 1.0f);
    EXPECT_EQ(steep.Evaluate(0), 0.0f);
    EXPECT_EQ(steep.Evaluate(1), 1.0f);
}

TEST(MathCurve, LinearPresetIsAStraightLine) {
    const Curve line = Curve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.9f), 9.5f);
}

TEST(MathCurve, EaseInOutIsSymmetricAndSlowAtTheEnds) {
    const Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    for (float t : {0.1f, 0.25f, 0.4f})
        EXPECT_NEAR(ease.Evaluate(t) + ease.Evaluate(1 - t), 1.0f, 1e-6f) << t;
    // A cubic with flat ends gives 3 * 0.01 - 2 * 0.001 = 0.028 here, well below the straight
    // line.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_FLOAT_EQ(Curve::EaseInOut(2, 10, 4, 20).Evaluate(3), 15);
}

TEST(MathCurve, TangentsAreScaledByTheSegmentLength) {
    // Rising at slope 1 and arriving at slope -1 over two seconds: a bump of 0.5 in the middle.
    const Curve bump{{0, 0, 0, 1}, {2, 0, -1, 0}};
    // Halfway, each tangent counts one eighth: (1 * 2 + 1 * 2) / 8 = 0.5. Without the factor 2 for
    // the length it would be 0.25.
    EXPECT_FLOAT_EQ(bump.Evaluate(1), 0.5f);
}

TEST(MathCurve, WeightsOfOneThirdMatchTheUnweightedSegment) {
    const Keyframe a{0, 1, 0, 3};
    const Keyframe b{2, -1, -2, 0};
    Keyframe aWeighted = a, bWeighted = b;
    // The weights keep the defaults of Keyframe. Only the leaving side of a and the arriving side
    // of b shape this segment, so Both and In are enough to weight both of its ends.
    aWeighted.weightedMode = WeightedMode::Both;
    bWeighted.weightedMode = WeightedMode::In;
    const Curve plain{a, b};
    const Curve weighted{aWeighted, bWeighted};
    // 0.125 is exact in binary, so the loop really reaches the last key at 2.
    for (float t = 0; t <= 2; t += 0.125f)
        EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-5f) << t;
}

TEST(MathCurve, WeightedSegmentSolvesTimeBeforeValue) {
    // With zero-length handles in time and value the Bézier degenerates into the straight line between
    // the keys, whatever the tangents: only a correct solve of x(s) = t lands on it.
    Keyframe a{0, 0, 0, 40, 0, 0, WeightedMode::Out};
    Keyframe b{4, 8, -25, 0, 0, 0, WeightedMode::In};
    const Curve curve{a, b};
    for (float t : {0.3f, 1.0f, 2.0f, 3.7f})
        EXPECT_NEAR(curve.Evaluate(t), 2 * t, 1e-4f) << t;
    // Longer handles pull the curve towards the leaving tangent for longer.
    a.outWeight = 0.9f;
    b.inWeight = 1.0f / 3.0f;
    const Curve longHandle{a, b};
    const Curve plain{Keyframe{0, 0, 0, 40}, Keyframe{4, 8, -25, 0}};
    EXPECT_GT(longHandle.Evaluate(1), plain.Evaluate(1));
}

TEST(MathCurve, KeysStaySortedAndASharedTimeReplaces) {
    Curve curve;
    EXPECT_EQ(curve.AddKey(2, 20), 0u);
    EXPECT_EQ(curve.AddKey(0, 0), 0u);
    EXPECT_EQ(curve.AddKey(1, 10), 1u);
    // The key at time 1 is replaced, so the index stays 1 and the length stays 3.
    EXPECT_EQ(curve.AddKey(1, 15), 1u);
    ASSERT_EQ(curve.Length(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0);
    EXPECT_EQ(curve.Keys()[1].value, 15);
    EXPECT_EQ(curve.Keys()[2].time, 2);
    const Curve unordered{{3, 3}, {1, 1}, {2, 2}};
    EXPECT_EQ(unordered.Keys().front().time, 1);
    EXPECT_EQ(unordered.Keys().back().time, 3);
}

} // namespace
