// Pins the seeded path: a change to any draw of the block builder shows here at once.

#include "tests/game/gameplay/path/PathFixture.h"

#include <cmath>
#include <cstdint>

namespace PathTests {
namespace {

class PathGoldenTest : public PathFixture {
protected:
    PathGoldenTest() : PathFixture(2026) {}

    // FNV-1a over whole numbers.
    void Mix(std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= static_cast<std::uint64_t>(value >> (byte * 8)) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    void MixPosition(const PathData* entry) {
        const engine::Vector3 at = PositionOf(entry);
        for (float v : {at.x, at.y, at.z})
            Mix(std::llround(v * 1000.0f));
    }

    std::uint64_t hash = 1469598103934665603ull;
};

TEST_F(PathGoldenTest, FortySeededBlocksKeepTheirKindsAndPositions) {
    Build();
    world.StepFrames(15);
    ASSERT_EQ(controller->ActivePlatforms().size(), 40u);
    for (const auto& platform : controller->ActivePlatforms()) {
        Mix(static_cast<int>(platform.pathData->caveType));
        MixPosition(platform.pathData);
        Mix(platform.pathData->pathDecorationData.model->OwnActive() ? 1 : 0);
    }
    for (const auto& wall : controller->ActiveWalls()) {
        Mix(static_cast<int>(wall.pathData->caveType));
        MixPosition(wall.pathData);
    }
    EXPECT_EQ(hash, 2815655746727844286ull) << "the seeded path changed";
}

} // namespace
} // namespace PathTests
