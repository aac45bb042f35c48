/*
 * Checks which side of a plane a point lies on, how far away it is, and where a ray meets the
 * plane. A plane holds a unit normal and a distance, and the signed distance of a point is
 * dot(normal, point) + distance. Raycast returns whether there is a hit and writes a distance
 * through its last argument.
 */
#include <gtest/gtest.h>

#include "engine/math/Plane.h"

namespace {

using engine::Plane;
using engine::Vector3;

TEST(MathPlane, SideAndSignedDistanceFollowTheNormal) {
    const Plane floor(Vector3(0, 10, 0), Vector3(0, 2, 0)); // the normal is normalised
    EXPECT_EQ(floor.normal, Vector3::Up);
    // The distance is -dot(normal, point) = -2, so a point at height 5 gives 5 - 2 = 3.
    EXPECT_FLOAT_EQ(floor.distance, -2);
    EXPECT_FLOAT_EQ(floor.SignedDistance(Vector3(7, 5, -3)), 3);
    EXPECT_FLOAT_EQ(floor.SignedDistance(Vector3(0, 0, 0)), -2);
    EXPECT_TRUE(floor.SideOf(Vector3(0, 5, 0)));
    EXPECT_FALSE(floor.SideOf(Vector3(0, 0, 0)));
    EXPECT_FALSE(floor.SideOf(Vector3(4, 2, 4))); // on the plane is not on the normal's side

    // Left is -X, so points on the plane satisfy -x + 3 = 0.
    const Plane wall(Vector3::Left, 3.0f); // x == 3, facing -X
    EXPECT_TRUE(wall.SideOf(Vector3(0, 0, 0)));
    EXPECT_FALSE(wall.SideOf(Vector3(4, 0, 0)));
}

TEST(MathPlane, RaycastGivesTheDistanceAlongTheRay) {
    const Plane floor(Vector3::Up, Vector3(0, 2, 0));
    const struct {
        const char* what;
        Vector3 origin, direction;
        bool hit;
        float distance;
    } cases[] = {
        {"straight down", {0, 5, 0}, {0, -1, 0}, true, 3},
        {"direction length does not matter", {0, 5, 0}, {0, -4, 0}, true, 3},
        {"from below", {0, -1, 0}, {0, 1, 0}, true, 3},
        {"slanted", {0, 3, 0}, {1, -1, 0}, true, 1.4142135f},
        {"plane behind the ray", {0, 5, 0}, {0, 1, 0}, false, -3},
        {"origin on the plane", {1, 2, 1}, {0, -1, 0}, true, 0},
        {"parallel above", {0, 5, 0}, {1, 0, 0}, false, 0},
        {"parallel on the plane", {0, 2, 0}, {0, 0, 1}, false, 0},
        {"zero direction", {0, 5, 0}, {0, 0, 0}, false, 0},
    };
    for (const auto& c : cases) {
        // 99 is not an expected result, so misses must write a distance too: -3 for a plane behind
        // the ray, 0 for a parallel ray or a zero direction.
        float distance = 99;
        EXPECT_EQ(floor.Raycast(c.origin, c.direction, distance), c.hit) << c.what;
        EXPECT_NEAR(distance, c.distance, 1e-5f) << c.what;
    }
}

} // namespace
