#include "engine/render/Light.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::render::Light;
using engine::render::LightKind;

TEST(Light, LoadsFromSceneJsonAndKeepsDefaultsForWhatTheSceneLeavesOut) {
    engine::testing::TestWorld world;
    engine::serialize::SceneLoader loader(world.GetWorld(),
                                          engine::serialize::ContentFiles(world.DataFolder() / "content"));
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
        {"name": "Lamp", "components": [{"$type": "Engine.Render.Light", "kind": 2, "color": "#FF8000",
                                          "intensity": 2.5, "range": 12, "spotAngle": 45}]},
        {"name": "Sun", "components": [{"$type": "Engine.Render.Light"}]}]})",
                                     "lights.json", "Game", 1))
        << loader.LastError();

    const Light* lamp = world->ActiveScene().FindRoot("Lamp")->Get<Light>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->kind, LightKind::Spot);
    EXPECT_EQ(lamp->color, engine::Color(1.0f, 128.0f / 255.0f, 0.0f));
    EXPECT_FLOAT_EQ(lamp->intensity, 2.5f);
    EXPECT_FLOAT_EQ(lamp->range, 12.0f);
    EXPECT_FLOAT_EQ(lamp->spotAngle, 45.0f);

    const Light* sun = world->ActiveScene().FindRoot("Sun")->Get<Light>();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->kind, LightKind::Directional);
    EXPECT_EQ(sun->color, engine::Color::White);
    EXPECT_FLOAT_EQ(sun->intensity, 1.0f);
}

} // namespace
