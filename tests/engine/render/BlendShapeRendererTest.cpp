#include "engine/render/BlendShapeRenderer.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/math/MathAssertions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Vector3;
using engine::render::BlendShapeRenderer;
using engine::render::Mesh;

// One triangle facing -Z, with a "lift" target that raises its top corner and a "tilt" target
// that moves the corners and turns the normals.
class BlendShapeTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    BlendShapeRenderer& renderer = world.Object("Fur").Attach<BlendShapeRenderer>();
    std::shared_ptr<Mesh> base = std::make_shared<Mesh>("Triangle");

    void SetUp() override {
        base->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
        base->SetSubmeshCount(1);
        base->SetTriangles(0, {0, 1, 2});
        base->RecalculateNormals();
        renderer.SetBaseMesh(base);
        renderer.AddBlendShape("lift", {{0, 0, 0}, {0, 2, 0}, {0, 0, 0}});
        renderer.AddBlendShape("tilt", {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}});
    }
};

TEST_F(BlendShapeTest, WeightsInPercentMoveVerticesByTheirShareOfTheDeltas) {
    renderer.SetBlendShapeWeight(0, 50.0f);
    renderer.SetBlendShapeWeight(1, 100.0f);
    const Mesh* mesh = renderer.DeformedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mathtest::Near(mesh->Vertices()[0], {0, 0, 1}));
    EXPECT_TRUE(mathtest::Near(mesh->Vertices()[1], {0, 2, 1}));
    EXPECT_TRUE(mathtest::Near(mesh->Vertices()[2], {1, 0, 1}));
    // The base's normal (0, 0, -1) plus the full normal delta, renormalised.
    EXPECT_TRUE(mathtest::Near(mesh->Normals()[0], {1, 0, 0}));
    EXPECT_TRUE(mathtest::Near(mesh->GetBounds().Max(), {1, 2, 1}));
    // The triangles come from the base; the base itself is untouched.
    EXPECT_EQ(mesh->Triangles(0), base->Triangles(0));
    EXPECT_TRUE(mathtest::Near(base->Vertices()[1], {0, 1, 0}));
    EXPECT_EQ(renderer.DrawnMesh(), mesh);
}

TEST_F(BlendShapeTest, ZeroWeightsGiveTheBaseBackAndUnchangedWeightsDoNotReblend) {
    renderer.SetBlendShapeWeight(1, 100.0f);
    renderer.DeformedMesh();
    renderer.SetBlendShapeWeight(1, 0.0f);
    const Mesh* mesh = renderer.DeformedMesh();
    EXPECT_TRUE(mathtest::Near(mesh->Vertices()[0], {0, 0, 0}));
    EXPECT_TRUE(mathtest::Near(mesh->Normals()[0], {0, 0, -1}));

    const auto version = mesh->Version();
    renderer.SetBlendShapeWeight(1, 0.0f);
    renderer.DeformedMesh();
    EXPECT_EQ(mesh->Version(), version);
}

TEST_F(BlendShapeTest, AChangedBaseMeshIsTakenOverOnTheNextBlend) {
    renderer.SetBlendShapeWeight(0, 100.0f);
    renderer.DeformedMesh();
    base->SetVertices({{0, 0, 5}, {0, 1, 5}, {1, 0, 5}});
    EXPECT_TRUE(mathtest::Near(renderer.DeformedMesh()->Vertices()[1], {0, 3, 5}));
}

TEST_F(BlendShapeTest, TargetsAreAddressedByIndexAndName) {
    EXPECT_EQ(renderer.BlendShapeCount(), 2);
    EXPECT_EQ(renderer.BlendShapeIndex("tilt"), 1);
    EXPECT_EQ(renderer.BlendShapeIndex("frown"), -1);
    EXPECT_EQ(renderer.BlendShapeName(0), "lift");
    renderer.SetBlendShapeWeight(1, 35.0f);
    EXPECT_EQ(renderer.GetBlendShapeWeight(1), 35.0f);
    EXPECT_EQ(renderer.GetBlendShapeWeight(0), 0.0f);
    EXPECT_THROW(renderer.SetBlendShapeWeight(2, 10.0f), std::out_of_range);
    EXPECT_THROW(renderer.GetBlendShapeWeight(-1), std::out_of_range);
    // A target must have one delta per base vertex.
    EXPECT_THROW(renderer.AddBlendShape("short", {{0, 0, 0}}), std::invalid_argument);
}

} // namespace
