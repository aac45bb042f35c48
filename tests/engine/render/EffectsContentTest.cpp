#include "engine/core/SceneObject.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using namespace engine::render;

TEST(EffectsContentTest, AParticleSystemAndADecalLoadFromContentAndDraw) {
    engine::testing::TestWorld world;
    engine::serialize::SceneLoader loader(world.GetWorld(),
                                          engine::serialize::ContentFiles(world.DataFolder()));
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
        {"id": "camera", "position": [0, 3, -8], "rotation": [15, 0, 0],
         "components": [{"$type": "Engine.Render.Camera"}]},
        {"id": "sparks", "position": [0, 1, 0],
         "components": [{"$type": "Engine.Render.ParticleSystem",
                         "main": {"duration": 1, "looping": true, "startLifetime": 0.8, "startSpeed": 2,
                                  "startSize": 0.2, "startColor": "#FFD040", "gravityModifier": 0.5,
                                  "maxParticles": 64, "simulationSpace": 1},
                         "emission": {"rateOverTime": 20, "bursts": [{"time": 0, "count": 10}]},
                         "shape": {"shape": 1, "radius": 0.3, "angle": 20},
                         "colorOverLifetime": {"enabled": true, "startColor": [1, 1, 1, 1], "endColor": [1, 0.5, 0, 0]},
                         "sizeOverLifetime": {"enabled": true, "startMultiplier": 1, "endMultiplier": 0.2},
                         "renderer": {"shader": "Additive", "materialColor": [1, 1, 1, 1]}}]},
        {"id": "pawPrint", "position": [1, 0.5, 0],
         "components": [{"$type": "Engine.Render.DecalProjector", "size": [1, 1, 1],
                         "material": {"name": "PawPrint", "shader": "Transparent", "color": [0.2, 0.1, 0.05, 0.8]}}]}
    ]})",
                                     "test.json", "Arrangement", 1));
    world.StepFrames(1);
    RenderSystem renderer;
    const RenderFrame& frame = renderer.BuildFrame(world.GetWorld());

    const ParticleSystem* sparks = nullptr;
    const DecalProjector* decal = nullptr;
    for (const auto& root : world->Scenes().back()->Roots()) {
        if (!sparks) sparks = root->Get<ParticleSystem>();
        if (!decal) decal = root->Get<DecalProjector>();
    }
    ASSERT_NE(sparks, nullptr);
    ASSERT_NE(decal, nullptr);
    EXPECT_EQ(sparks->main.maxParticles, 64);
    EXPECT_EQ(sparks->shape.shape, EmitterShape::Cone);
    EXPECT_EQ(sparks->ParticleCount(), 10); // the burst at 0; the rate has not made a whole one yet
    EXPECT_EQ(decal->GetMaterial()->Name(), "PawPrint");

    int particleItems = 0, decalItems = 0;
    for (const DrawItem& item : frame.transparent) {
        if (item.material == decal->GetMaterial()) ++decalItems;
        if (item.mesh == &sparks->DrawnMesh()) ++particleItems;
    }
    EXPECT_EQ(decalItems, 1);
    EXPECT_GE(particleItems, 1);
}

} // namespace
