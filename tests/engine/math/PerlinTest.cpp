#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Perlin.h"

namespace {

using engine::Perlin;

TEST(MathPerlin, LatticePointsAreOneHalf) {
    for (int x : {-300, -1, 0, 1, 7, 255, 256, 1000})
        for (int y : {-2, 0, 3, 129})
            EXPECT_EQ(Perlin::Noise(static_cast<float>(x), static_cast<float>(y)), 0.5f);
}

TEST(MathPerlin, StaysInTheUnitRangeVariesAndIsContinuous) {
    float low = 1, high = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            const float x = -50 + i * 0.173f, y = -20 + j * 0.219f;
            const float n = Perlin::Noise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            low = std::min(low, n);
            high = std::max(high, n);
            // Bounded slope: a small step never jumps, not even across a cell edge.
            EXPECT_LT(std::fabs(Perlin::Noise(x + 1e-3f, y) - n), 5e-3f);
            EXPECT_LT(std::fabs(Perlin::Noise(x, y + 1e-3f) - n), 5e-3f);
        }
    }
    EXPECT_LT(low, 0.25f);
    EXPECT_GT(high, 0.75f);
}

TEST(MathPerlin, SameValuesOnEveryRunAndPlatform) {
    // Worlds built from noise must come out the same everywhere: the table is ours, not the library's.
    EXPECT_NEAR(Perlin::Noise(0.5f, 0.5f), 0.375f, 1e-6f);
    EXPECT_NEAR(Perlin::Noise(-3.25f, 10.75f), 0.4344182f, 1e-6f);
    EXPECT_FLOAT_EQ(Perlin::Noise(12.375f, 4.625f), Perlin::Noise(12.375f + 256, 4.625f - 512));
}

} // namespace
