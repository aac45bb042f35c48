/*
 * Checks the box arithmetic of Bounds with small whole numbers: how centre, size and corners
 * relate, how a box grows, and when points or boxes count as inside or touching.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "tests/engine/math/MathAssertions.h"

namespace {

using engine::Bounds;
using engine::Vector3;

TEST(MathBounds, SizeMinAndMaxFollowCenterAndExtents) {
    // The constructor takes the full size and stores half of it as extents, so the corners are
    // centre minus and plus (1, 2, 3).
    const Bounds box(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_EQ(box.extents, Vector3(1, 2, 3));
    EXPECT_EQ(box.Size(), Vector3(2, 4, 6));
    EXPECT_EQ(box.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(box.Max(), Vector3(2, 4, 6));
    // The centre is the midpoint, (-1+3)/2 = 1 along X, and the extent half the distance,
    // (3-(-1))/2 = 2.
    const Bounds fromCorners = Bounds::FromMinMax(Vector3(-1, 0, 2), Vector3(3, 2, 4));
    EXPECT_EQ(fromCorners.center, Vector3(1, 1, 3));
    EXPECT_EQ(fromCorners.extents, Vector3(2, 1, 1));
}

TEST(MathBounds, EncapsulateGrowsOnlyAsFarAsNeeded) {
    Bounds box(Vector3::Zero, Vector3(2, 2, 2));
    box.Encapsulate(Vector3(0.5f, 0, 0));
    EXPECT_EQ(box.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.Max(), Vector3(1, 1, 1));
    // Only the faces the point lies beyond move: X max to 3 and Y min to -2.
    box.Encapsulate(Vector3(3, -2, 0));
    EXPECT_EQ(box.Min(), Vector3(-1, -2, -1));
    EXPECT_EQ(box.Max(), Vector3(3, 1, 1));
    // This box spans 4 to 6 along Z, so only Z max changes.
    box.Encapsulate(Bounds(Vector3(0, 0, 5), Vector3(2, 2, 2)));
    EXPECT_EQ(box.Min(), Vector3(-1, -2, -1));
    EXPECT_EQ(box.Max(), Vector3(3, 1, 6));
}

TEST(MathBounds, ContainsAndIntersectsCountTheSurface) {
    const Bounds box(Vector3::Zero, Vector3(2, 2, 2));
    EXPECT_TRUE(box.Contains(Vector3::Zero));
    EXPECT_TRUE(box.Contains(Vector3(1, 1, 1)));
    EXPECT_FALSE(box.Contains(Vector3(1.01f, 0, 0)));
    EXPECT_FALSE(box.Contains(Vector3(0, 0, -1.5f)));

    const struct {
        Vector3 center;
        bool expected;
    } others[] = {{{1.5f, 0, 0}, true},  // overlapping
                  {{2, 0, 0}, true},     // touching faces
                  {{2.1f, 0, 0}, false}, // apart along X
                  {{1, 1, 2.5f}, false}, // overlapping in X and Y only
                  {{0, 0, 0}, true}};
    for (const auto& other : others) {
        // Both boxes reach 1 from their centres, so they touch at a distance of 2 along an axis
        // and part beyond it.
        const Bounds unit(other.center, Vector3(2, 2, 2));
        EXPECT_EQ(box.Intersects(unit), other.expected) << other.center.ToString();
        EXPECT_EQ(unit.Intersects(box), other.expected) << other.center.ToString();
    }
}

} // namespace
