// The primitives: faces wound the way the engine culls, normals that agree with them, and the
// flat tops that walkable pieces rely on.

#include "tools/models/Shapes.h"
#include "tools/models/Recipes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace models {
namespace {

// The share of triangles whose winding disagrees with their vertex normals (front = Cross(b-a, c-a)).
float WrongWay(const Geometry& g) {
    int wrong = 0;
    // A leftover of one or two indices at the end is ignored, so the reads at i + 1 and i + 2 stay
    // in range.
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const std::uint32_t a = g.indices[i], b = g.indices[i + 1], c = g.indices[i + 2];
        const Vector3 face = Vector3::Cross(g.positions[b] - g.positions[a], g.positions[c] - g.positions[a]);
        // The sum of the three normals stands in for their average, since the sign alone matters.
        // A triangle with no area has a zero cross product, and the <= counts it as wrong too.
        if (Vector3::Dot(face, g.normals[a] + g.normals[b] + g.normals[c]) <= 0.0f) ++wrong;
    }
    // Empty geometry scores 1, so a shape that produced nothing fails the comparisons with 0
    // instead of passing unnoticed.
    return g.TriangleCount() == 0 ? 1.0f : static_cast<float>(wrong) / static_cast<float>(g.TriangleCount());
}

// Outward: the face normal points away from the shape's centre of mass.
bool FacesOutward(const Geometry& g) {
    // This is the plain mean of the vertices, so positions must not be empty, and repeated
    // vertices pull it toward themselves.
    Vector3 centre;
    for (const Vector3& p : g.positions)
        centre += p;
    centre = centre / static_cast<float>(g.positions.size());
    float sum = 0.0f;
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const Vector3& a = g.positions[g.indices[i]];
        const Vector3 face =
            Vector3::Cross(g.positions[g.indices[i + 1]] - a, g.positions[g.indices[i + 2]] - a);
        // Each term is six times the signed volume of the tetrahedron between the centre and the
        // triangle. Faces on the inner side of a torus may count negative, yet the total over a
        // closed surface is still positive when it is wound outward.
        sum += Vector3::Dot(face, a - centre);
    }
    return sum > 0.0f;
}

// The two checks complement each other: turning both winding and normals around keeps WrongWay at
// 0, and FacesOutward alone notices it, as the inside-out sphere shows.
TEST(Shapes, FacesPointOutwardAndAgreeWithTheirNormals) {
    struct Case {
        const char* name;
        Geometry geometry;
        bool outward;
    };
    // The mirrored case scales X by -1, which reverses winding, so Transformed has to restore the
    // corner order for it to pass.
    const Case cases[] = {
        {"sphere", Sphere(1.0f, 12, 8), true},
        {"capsule", Capsule(0.5f, 2.0f, 10, 3), true},
        {"cone with a round tip", Cone(0.5f, 1.0f, 8, 0.1f), true},
        {"cylinder", Cylinder(0.5f, 1.0f, 8), true},
        {"box", Box({1.0f, 2.0f, 3.0f}), true},
        {"crystal", Crystal(0.2f, 1.0f, 6, 0.3f, 3), true},
        {"torus", Torus(1.0f, 0.25f, 12, 6), true},
        {"rock with a flat top", Rock(1.0f, 2.0f, 7, 4, 5, 0.15f, true), true},
        {"pointed rock", Rock(1.0f, 2.0f, 7, 4, 6, 0.15f, false), true},
        {"rock with an open base", Rock(1.0f, 2.0f, 7, 4, 5, 0.15f, true, true), true},
        {"mirrored ellipsoid",
         Transformed(Sphere(1.0f, 10, 6), Vector3::Zero, Quaternion::Identity, {-1.0f, 0.5f, 1.0f}), true},
        {"sphere turned inside out", Flipped(Sphere(1.0f, 12, 8)), false},
    };
    for (const Case& c : cases) {
        EXPECT_GT(c.geometry.TriangleCount(), 0) << c.name;
        EXPECT_EQ(WrongWay(c.geometry), 0.0f) << c.name;
        EXPECT_EQ(FacesOutward(c.geometry), c.outward) << c.name;
    }
}

// Every submesh the game ships, so a recipe that mirrors or flips a part the wrong way shows.
TEST(Shapes, EveryShippedSubmeshAgreesWithItsNormals) {
    for (const Recipe& recipe : Recipes()) {
        const Model model = recipe.make();
        for (const MeshDef& mesh : model.meshes)
            for (const Submesh& submesh : mesh.submeshes)
                EXPECT_EQ(WrongWay(submesh.geometry), 0.0f) << recipe.path << " " << mesh.name;
    }
}

TEST(Shapes, JitteredLathesKeepTheirEndsLevelAndRepeatForASeed) {
    LatheOptions options;
    options.segments = 9;
    options.seed = 77;
    options.radialJitter = 0.2f;
    options.heightJitter = 0.3f;
    const std::vector<Vector2> profile{
        {0.0f, -1.0f}, {1.0f, -1.0f}, {1.2f, 0.0f}, {0.8f, 2.0f}, {0.0f, 2.0f}};
    const Geometry g = Lathe(profile, options);
    int onTop = 0, inside = 0;
    for (const Vector3& p : g.positions) {
        // Exact comparison is intended: height jitter must leave the end rows untouched, not
        // merely close.
        if (p.y == 2.0f) ++onTop;
        if (p.y != 2.0f && p.y != -1.0f) ++inside;
        EXPECT_GE(p.y, -1.0f);
        EXPECT_LE(p.y, 2.0f);
    }
    // Nine segments give ten vertices a row, the seam being stored twice, and two profile points
    // lie at height 2: 2 * 10 = 20.
    EXPECT_EQ(onTop, 2 * 10) << "the rim and the centre of the top stay at its height";
    EXPECT_EQ(inside, 10) << "the middle row moves";
    EXPECT_EQ(Lathe(profile, options).positions, g.positions);
    options.seed = 78;
    EXPECT_NE(Lathe(profile, options).positions, g.positions);
}

// Rocks standing from the dark drop their underside, and only that: the same sides, no face
// looking down, and the base ring still at the foot.
TEST(Shapes, AnOpenBaseRockLosesOnlyItsUnderside) {
    for (bool flatTop : {true, false}) {
        const Geometry closed = Rock(1.0f, 3.0f, 7, 3, 9, 0.1f, flatTop);
        const Geometry open = Rock(1.0f, 3.0f, 7, 3, 9, 0.1f, flatTop, true);
        // The underside is a fan with one triangle for each of the 7 sides.
        EXPECT_EQ(open.TriangleCount(), closed.TriangleCount() - 7) << flatTop;
        float lowest = 1.0f;
        for (std::size_t i = 0; i < open.indices.size(); i += 3) {
            lowest = std::min(lowest, open.normals[open.indices[i]].y);
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_GE(open.positions[open.indices[i + k]].y, 0.0f) << flatTop;
        }
        // A unit normal with y = -0.5 points 30 degrees below the horizontal, which leaves
        // jittered sides room to lean while a face pointing straight down, at -1, fails.
        EXPECT_GT(lowest, -0.5f) << flatTop << ": no face looks down";
        float foot = 1.0f;
        for (const Vector3& p : open.positions)
            foot = std::min(foot, p.y);
        EXPECT_EQ(foot, 0.0f) << flatTop;
    }
}

TEST(Shapes, TiltLeansTheUprightTowardTheGivenHeading) {
    struct Case {
        float degrees, toward;
        Vector3 expected;
    };
    // Headings turn from +X at 0 through +Z at 90. For 45 degrees toward 270, the upright keeps
    // cos 45 = 0.7071 in y and moves sin 45 = 0.7071 along -Z.
    for (const Case& c :
         {Case{90.0f, 0.0f, {1.0f, 0.0f, 0.0f}}, Case{90.0f, 90.0f, {0.0f, 0.0f, 1.0f}},
          Case{90.0f, 180.0f, {-1.0f, 0.0f, 0.0f}}, Case{45.0f, 270.0f, {0.0f, 0.7071f, -0.7071f}}}) {
        const Vector3 up = Tilt(c.degrees, c.toward) * Vector3::Up;
        EXPECT_NEAR(up.x, c.expected.x, 1e-4f) << c.toward;
        EXPECT_NEAR(up.y, c.expected.y, 1e-4f) << c.toward;
        EXPECT_NEAR(up.z, c.expected.z, 1e-4f) << c.toward;
    }
}

} // namespace
} // namespace models
