/*
 * Exercises the static Random functions, which draw either from a seeded generator or from a
 * script of fixed values set beforehand. Script and generator state are shared by all callers, so
 * the fixture resets both before each test. The cases cover repeatable sequences, the bounds of
 * the ranges, the mapping of scripted values onto ranges and the handover from script back to
 * generator.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/math/Random.h"

namespace {

using engine::Random;

// Tests that use Random belong on this fixture. Without the reset, values left in a script would
// be served to the next test ahead of its seeded draws.
class MathRandom : public ::testing::Test {
protected:
    void SetUp() override {
        Random::ClearScript();
        Random::Seed(1234);
    }
    void TearDown() override { Random::ClearScript(); }
};

// Mixes three kinds of draw, so a repeat also shows that they advance one sequence in the same
// way. Reseeds the shared generator as a side effect.
std::vector<float> DrawMixture(std::uint32_t seed) {
    Random::Seed(seed);
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) {
        draws.push_back(Random::Value());
        draws.push_back(static_cast<float>(Random::Range(-100, 100)));
        draws.push_back(Random::Range(-1.0f, 1.0f));
    }
    return draws;
}

TEST_F(MathRandom, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(DrawMixture(7), DrawMixture(7));
    EXPECT_NE(DrawMixture(7), DrawMixture(8));
}

TEST_F(MathRandom, SequenceIsPinnedAcrossPlatforms) {
    // A seeded run must replay the same game anywhere, so the generator's output is fixed here.
    Random::Seed(42);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(Random::Range(0, 1000000));
    EXPECT_EQ(draws, (std::vector<int>{413701, 969787, 3983, 539537, 650083}));
}

TEST_F(MathRandom, IntegerRangeExcludesTheUpperBoundAndCoversTheRest) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // The width of this range, 2^32 - 1, does not fit in an int, so max - min must not be computed
    // as one.
    for (int i = 0; i < 100; ++i)
        EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range yields min here, whereas ClockRandom throws for it.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST_F(MathRandom, GeneratedValuesStayInTheirRanges) {
    for (int i = 0; i < 1000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = Random::Range(-3.0f, -2.0f);
        ASSERT_GE(ranged, -3.0f);
        ASSERT_LE(ranged, -2.0f);
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::InsideUnitSphere().Magnitude(), 1.0f + 1e-5f);
    }
}

TEST_F(MathRandom, ScriptedFloatRangeReachesBothEnds) {
    Random::SetScript({0.0f, 1.0f, 0.5f, 1.0f});
    // Exactly the ends, where min + (max - min) * 1 would round to 3.2999997.
    EXPECT_EQ(Random::Range(1.1f, 3.3f), 1.1f);
    EXPECT_EQ(Random::Range(1.1f, 3.3f), 3.3f);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 5.0f), 3.5f);
    EXPECT_EQ(Random::Value(), 1.0f);
}

TEST_F(MathRandom, ScriptedValuesMapOntoIntegerRanges) {
    const struct {
        float scripted;
        // The scripted value is scaled by the width and added to min: 0.34 * 3 = 1.02 gives 1. A
        // value of 1 would land on the excluded bound, so it is held one below: -3 + 5 = 2 for -3
        // to 3.
        int min, maxExclusive, expected;
    } cases[] = {{0.0f, 0, 10, 0}, {0.5f, 0, 10, 5}, {0.99f, 0, 10, 9}, {1.0f, 0, 10, 9},
                 {1.0f, -3, 3, 2}, {0.34f, 0, 3, 1}, {0.0f, -3, 3, -3}, {2.0f, 0, 4, 3}, // clamped to 1
                 {-1.0f, 0, 4, 0}};
    for (const auto& c : cases) {
        Random::SetScript({c.scripted});
        EXPECT_EQ(Random::Range(c.min, c.maxExclusive), c.expected)
            << c.scripted << " in [" << c.min << ", " << c.maxExclusive << ")";
    }
}

TEST_F(MathRandom, GeneratorResumesWhereItWasWhenTheScriptRunsOut) {
    Random::Seed(99);
    const float first = Random::Value();
    const float second = Random::Value();
    // Seeding again rewinds the generator, so first and second serve as the reference for what
    // follows.
    Random::Seed(99);
    Random::SetScript({0.25f});
    EXPECT_EQ(Random::Value(), 0.25f);
    // The scripted 0.25 did not advance the generator, so its first value is still to come.
    EXPECT_EQ(Random::Value(), first);
    Random::SetScript({0.75f, 0.75f});
    Random::ClearScript();
    // ClearScript drops both unread 0.75 values and leaves the generator's position alone.
    EXPECT_EQ(Random::Value(), second);
}

} // namespace
