#include "engine/render/DecalProjector.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/math/MathAssertions.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using namespace engine::render;

class DecalProjectorTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    std::shared_ptr<Material> paw = std::make_shared<Material>("Transparent", "Paw");

    DecalProjector& AddDecal(const char* name, const Vector3& at) {
        SceneObject& object = world.Object(name);
        object.GetTransform().SetPosition(at);
        auto& decal = object.Attach<DecalProjector>();
        decal.SetMaterial(paw);
        return decal;
    }
};

TEST_F(DecalProjectorTest, EachDecalDrawsWithItsOwnCopyOfTheMaterial) {
    paw->SetMainColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    DecalProjector& first = AddDecal("First", {});
    DecalProjector& second = AddDecal("Second", {});
    ASSERT_NE(first.GetMaterial(), nullptr);
    EXPECT_NE(first.GetMaterial(), paw.get());
    EXPECT_NE(first.GetMaterial(), second.GetMaterial());
    EXPECT_EQ(first.GetMaterial()->Name(), "Paw (Instance)");
    EXPECT_EQ(first.GetMaterial()->MainColor(), Color(0.5f, 0.5f, 0.5f, 1.0f));

    first.GetMaterial()->SetMainColor(Color::Red);
    paw->SetMainColor(Color::Green);
    EXPECT_EQ(second.GetMaterial()->MainColor(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(first.GetMaterial()->MainColor(), Color::Red);
}

TEST_F(DecalProjectorTest, ADescribedMaterialIsBuiltPerDecal) {
    SceneObject& object = world.Object("Described");
    auto& decal = object.Attach<DecalProjector>();
    ASSERT_NE(decal.GetMaterial(), nullptr);
    EXPECT_EQ(decal.GetMaterial()->Shader(), "Transparent");
    EXPECT_EQ(decal.GetMaterial()->Name(), "Decal");
}

TEST_F(DecalProjectorTest, DrawsAFlatQuadJustAboveTheBottomOfItsBox) {
    RenderSystem renderer;
    world.Object("Eye").Attach<Camera>();
    DecalProjector& decal = AddDecal("Decal", {2.0f, 3.0f, 4.0f});
    decal.size = {2.0f, 4.0f, 1.0f};
    decal.GetTransform().SetEuler({90.0f, 0.0f, 0.0f}); // looking down; the quad stays flat

    const RenderFrame& frame = renderer.BuildFrame(world.GetWorld());
    ASSERT_EQ(frame.transparent.size(), 1u);
    const DrawItem& item = frame.transparent.front();
    EXPECT_EQ(item.material, decal.GetMaterial());
    ASSERT_EQ(item.mesh->VertexCount(), 4);
    for (const Vector3& v : item.mesh->Vertices()) {
        const glm::vec4 p = item.model * glm::vec4(v.x, v.y, v.z, 1.0f);
        EXPECT_NEAR(p.y, 3.0f - 2.0f + 0.01f, 1e-5f);
        EXPECT_NEAR(std::fabs(p.x - 2.0f), 1.0f, 1e-5f);
        EXPECT_NEAR(std::fabs(p.z - 4.0f), 0.5f, 1e-5f);
    }
}

} // namespace
