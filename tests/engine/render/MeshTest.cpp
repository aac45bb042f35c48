#include "engine/render/Mesh.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/Primitives.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/math/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::render::Mesh;
using engine::render::MeshHolder;
using engine::render::Primitives;

// A unit quad in the XY plane, facing -Z (towards a camera at the origin looking along +Z).
Mesh Quad() {
    Mesh mesh("Quad");
    mesh.SetVertices({{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}});
    mesh.SetSubmeshCount(1);
    mesh.SetTriangles(0, {0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST(MeshTest, NormalsPointOutOfTheClockwiseFrontAndBoundsSpanThePositions) {
    Mesh mesh = Quad();
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.Normals().size(), 4u);
    for (const Vector3& n : mesh.Normals())
        EXPECT_TRUE(mathtest::Near(n, {0, 0, -1}));

    EXPECT_EQ(mesh.GetBounds().Size(), Vector3::Zero); // not calculated yet
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.GetBounds().Min(), Vector3(0, 0, 1));
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(1, 1, 1));
}

TEST(MeshTest, TrianglesMustStayWithinTheVerticesAndTheSubmeshes) {
    Mesh mesh = Quad();
    EXPECT_THROW(mesh.SetTriangles(0, {0, 1, 4}), std::out_of_range);
    EXPECT_THROW(mesh.SetTriangles(1, {0, 1, 2}), std::out_of_range);
    EXPECT_THROW(mesh.SetTriangles(0, {0, 1}), std::invalid_argument);
    // Fewer positions than the triangles use would leave them pointing nowhere.
    EXPECT_THROW(mesh.SetVertices({{0, 0, 0}}), std::out_of_range);
    EXPECT_EQ(mesh.Triangles(0).size(), 6u);
}

TEST(MeshTest, NormalsAndUVsFollowTheVertexCount) {
    Mesh mesh = Quad();
    EXPECT_THROW(mesh.SetUVs({{0, 0}}), std::invalid_argument);
    mesh.SetUVs(std::vector<Vector2>(4));
    mesh.RecalculateNormals();
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}); // same count: kept
    EXPECT_EQ(mesh.UVs().size(), 4u);
    mesh.SetSubmeshCount(0);
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}); // another count: they described other vertices
    EXPECT_TRUE(mesh.UVs().empty());
    EXPECT_TRUE(mesh.Normals().empty());
}

TEST(MeshTest, EveryChangeRaisesTheVersionAndClearEmptiesAll) {
    Mesh mesh = Quad();
    auto version = mesh.Version();
    mesh.RecalculateNormals();
    EXPECT_GT(mesh.Version(), version);
    version = mesh.Version();
    mesh.Clear();
    EXPECT_GT(mesh.Version(), version);
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.SubmeshCount(), 0);
    EXPECT_EQ(mesh.GetBounds().Size(), Vector3::Zero);
}

// A GPU copy is keyed by address and version: a mesh built where a freed one lived, with the same
// edits, must not show the freed one's version, and neither may a copy or either side of a move.
TEST(MeshTest, VersionsAreNeverRepeatedAtAnAddressOrByCopiesAndMoves) {
    std::optional<Mesh> slot;
    slot.emplace(Quad());
    const Mesh* address = &*slot;
    const auto freed = slot->Version();
    slot.reset();
    slot.emplace(Quad());
    ASSERT_EQ(&*slot, address);
    EXPECT_NE(slot->Version(), freed);

    Mesh original = Quad();
    const auto before = original.Version();
    Mesh copy = original;
    EXPECT_NE(copy.Version(), before);
    EXPECT_EQ(original.Version(), before) << "copying leaves the original as it was";
    Mesh moved = std::move(original);
    EXPECT_NE(moved.Version(), before);
    EXPECT_NE(original.Version(), before) << "the emptied mesh is a new state";
    copy = moved;
    EXPECT_NE(copy.Version(), moved.Version());
}

struct PrimitiveCase {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    int vertices;
    int triangles;
    Vector3 size;
};

// Vertex and triangle counts, bounds, unit normals, and every face turned outwards (all the
// primitives are convex, so a face's front must look away from the centre).
TEST(PrimitivesTest, CountsBoundsAndOutwardFaces) {
    const PrimitiveCase cases[] = {
        {"box", Primitives::Box({2, 3, 4}), 24, 12, {2, 3, 4}},
        {"plane", Primitives::Plane(4, 2, 3, 2), 12, 12, {4, 0, 2}},
        {"cylinder", Primitives::Cylinder(0.5f, 2, 8), 4 * 8 + 4, 4 * 8, {1, 2, 1}},
        {"cone", Primitives::Cone(1, 1, 8), 3 * 8 + 2, 2 * 8, {2, 1, 2}},
        {"sphere", Primitives::Sphere(1, 8, 4), 9 * 5, 2 * 8 * 3, {2, 2, 2}},
        {"capsule", Primitives::Capsule(0.5f, 3, 8, 4), 9 * 6, 2 * 8 * 4, {1, 3, 1}},
    };
    for (const PrimitiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh& mesh = *c.mesh;
        ASSERT_EQ(mesh.SubmeshCount(), 1);
        EXPECT_EQ(mesh.VertexCount(), c.vertices);
        EXPECT_EQ(static_cast<int>(mesh.Triangles(0).size() / 3), c.triangles);
        EXPECT_EQ(mesh.Normals().size(), mesh.Vertices().size());
        EXPECT_EQ(mesh.UVs().size(), mesh.Vertices().size());
        EXPECT_TRUE(mathtest::Near(mesh.GetBounds().Size(), c.size, 1e-4f));
        EXPECT_TRUE(mathtest::Near(mesh.GetBounds().center, Vector3::Zero, 1e-4f));
        for (const Vector3& n : mesh.Normals())
            EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-4f);

        const auto& v = mesh.Vertices();
        const auto& t = mesh.Triangles(0);
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 a = v[t[i]], b = v[t[i + 1]], c3 = v[t[i + 2]];
            const Vector3 face = Vector3::Cross(b - a, c3 - a);
            ASSERT_GT(face.Magnitude(), 1e-6f) << "degenerate triangle " << i / 3;
            const Vector3 centroid = (a + b + c3) / 3.0f;
            // The plane's faces all look up; the solids' away from their centre.
            const Vector3 outward = std::string(c.name) == "plane" ? Vector3::Up : centroid;
            ASSERT_GT(Vector3::Dot(face, outward), 0.0f) << "triangle " << i / 3 << " faces inwards";
            // The stored normals agree with the winding.
            ASSERT_GT(Vector3::Dot(mesh.Normals()[t[i]], face), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST(PrimitivesTest, ContentNamesGiveSharedMeshes) {
    const auto box = Primitives::Shared("Box");
    EXPECT_EQ(Primitives::Shared("Box"), box);
    EXPECT_NE(Primitives::Shared("Box", {2, 2, 2}), box);
    EXPECT_EQ(Primitives::Shared("Teapot"), nullptr);
    EXPECT_EQ(Primitives::Build("Teapot", Vector3::One), nullptr);
    // A round primitive takes its diameter from x and its height from y.
    EXPECT_TRUE(
        mathtest::Near(Primitives::Build("Capsule", {1, 2, 1})->GetBounds().Size(), {1, 2, 1}, 1e-4f));
    EXPECT_EQ(Primitives::Build("Plane", {1, 0, 1}, 4)->VertexCount(), 25);
}

TEST(MeshHolderTest, TheNamedPrimitiveIsUsedUntilCodeSetsOrClearsTheMesh) {
    engine::testing::TestWorld world;
    auto& holder = world.Object().Attach<MeshHolder>();
    holder.primitive = "Sphere";
    ASSERT_TRUE(holder.HasMesh());
    EXPECT_EQ(holder.SharedMesh(), Primitives::Shared("Sphere"));

    auto own = std::make_shared<Mesh>("Platform");
    holder.SetSharedMesh(own);
    EXPECT_EQ(holder.SharedMesh(), own);
    holder.ClearMesh();
    EXPECT_FALSE(holder.HasMesh()); // the primitive does not come back

    auto& unknown = world.Object().Attach<MeshHolder>();
    unknown.primitive = "Teapot";
    EXPECT_FALSE(unknown.HasMesh());
    EXPECT_TRUE(world.Logs().ContainsFragment(engine::LogLevel::Error, "unknown primitive 'Teapot'"));
}

} // namespace

namespace {

TEST(MeshGeometrySwap, HandsThePreviousBuffersBackAndChecksIndices) {
    engine::render::Mesh mesh;
    std::vector<engine::Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    std::vector<engine::Vector2> uvs(3);
    std::vector<std::vector<std::uint32_t>> submeshes{{0, 1, 2}};
    mesh.SwapGeometry(vertices, uvs, submeshes);
    EXPECT_EQ(mesh.VertexCount(), 3u);
    EXPECT_EQ(mesh.SubmeshCount(), 1);
    EXPECT_TRUE(vertices.empty()) << "the mesh's previous, empty buffers come back";
    EXPECT_TRUE(submeshes.empty());

    std::vector<engine::Vector3> two{{0, 0, 0}, {1, 0, 0}};
    std::vector<engine::Vector2> none;
    std::vector<std::vector<std::uint32_t>> bad{{0, 1, 2}};
    const auto version = mesh.Version();
    EXPECT_THROW(mesh.SwapGeometry(two, none, bad), std::out_of_range);
    EXPECT_EQ(mesh.Version(), version) << "a refused swap changes nothing";
    EXPECT_EQ(mesh.VertexCount(), 3u);
}

} // namespace
