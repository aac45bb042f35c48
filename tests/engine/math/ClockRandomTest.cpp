/*
 * Checks the range rules of ClockRandom and RandomSource: min is included, the upper bound is not,
 * an empty range yields min and a reversed one throws. ClockRandom is sampled with real draws,
 * while ScriptedSource feeds fixed numbers in through RandomSource, so the range rules can be
 * watched apart from any generator.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "engine/math/ClockRandom.h"

namespace {

using engine::ClockRandom;
using engine::RandomSource;

// What a test hands to code that picks: the draws it wants, in order.
class ScriptedSource final : public RandomSource {
public:
    explicit ScriptedSource(std::vector<int> draws) : _draws(std::move(draws)) {}
    double NextDouble() override { return 0.5; }
    int calls = 0;

protected:
    // Ignores the bounds it is given. at() throws std::out_of_range once the script is used up, so
    // a surplus draw fails the test.
    int Draw(int, int) override { return _draws.at(calls++); }

private:
    std::vector<int> _draws;
};

TEST(MathClockRandom, NextExcludesTheUpperBoundAndCoversTheRest) {
    ClockRandom random(5);
    std::set<int> seen;
    // With a thousand draws over four values, a missing value is practically impossible.
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Next(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 7);
        seen.insert(value);
        const int below = random.Next(2);
        ASSERT_TRUE(below == 0 || below == 1);
        const double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
}

TEST(MathClockRandom, EmptyRangeGivesMinAndAReversedOneThrows) {
    ClockRandom random;
    EXPECT_EQ(random.Next(4, 4), 4);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_THROW(random.Next(5, 4), std::invalid_argument);
    EXPECT_THROW(random.Next(-1), std::invalid_argument);
}

TEST(MathClockRandom, SeededGeneratorsRepeatAndClockSeededOnesDiffer) {
    ClockRandom a(77), b(77);
    std::vector<int> fromA, fromB;
    ClockRandom c, d;
    std::vector<int> fromC, fromD;
    for (int i = 0; i < 16; ++i) {
        fromA.push_back(a.Next(1000000));
        fromB.push_back(b.Next(1000000));
        fromC.push_back(c.Next(1000000));
        fromD.push_back(d.Next(1000000));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromC, fromD);
}

TEST(MathClockRandom, InjectedSourceKeepsTheRangeRules) {
    ScriptedSource scripted({2, 0});
    RandomSource& source = scripted;
    EXPECT_EQ(source.Next(0, 3), 2);
    EXPECT_EQ(source.Next(7, 7), 7); // no draw taken for an empty range
    EXPECT_THROW(source.Next(3, 1), std::invalid_argument);
    // Had the empty or the reversed range taken a draw, the 0 would be gone and this call would
    // throw.
    EXPECT_EQ(source.Next(0, 3), 0);
    EXPECT_EQ(scripted.calls, 2);
}

} // namespace
