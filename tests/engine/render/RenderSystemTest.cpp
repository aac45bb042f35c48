#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Screen.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/math/MathAssertions.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using namespace engine::render;

Vector3 Apply(const glm::mat4& m, const Vector3& p) {
    const glm::vec4 r = m * glm::vec4(p.x, p.y, p.z, 1.0f);
    return {r.x, r.y, r.z};
}

class RenderSystemTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    RenderSettings settings;
    Screen screen;
    HeadlessRenderDevice device{4};
    RenderSystem system{&device, &settings, &screen};

    RenderSystemTest() {
        device.KeepDrawLists(true);
        world->AddSystem(system);
    }
    ~RenderSystemTest() override { world->RemoveSystem(system); }

    Camera& AddCamera(const char* name, float depth, const Vector3& at) {
        SceneObject& object = world.Object(name);
        object.GetTransform().SetPosition(at);
        auto& camera = object.Attach<Camera>();
        camera.depth = depth;
        return camera;
    }
    ModelRenderer& AddModel(const char* name, const char* primitive, std::vector<std::string> shaders) {
        SceneObject& object = world.Object(name);
        object.Attach<MeshHolder>().primitive = primitive;
        auto& renderer = object.Attach<ModelRenderer>();
        std::vector<std::shared_ptr<Material>> materials;
        for (auto& shader : shaders)
            materials.push_back(std::make_shared<Material>(shader, name));
        renderer.SetSharedMaterials(std::move(materials));
        return renderer;
    }
    const RenderFrame& Frame() {
        world.StepFrames(1);
        return device.LastFrame();
    }
};

TEST_F(RenderSystemTest, ActiveRenderersBecomeOneItemPerSubmeshWithAMaterial) {
    ModelRenderer& shown = AddModel("Shown", "Box", {"Lit", "Lit"}); // two materials, one submesh
    shown.outlined = true;
    auto& transform = shown.GetTransform();
    transform.SetPosition({1, 2, 3});
    transform.SetEuler({0, 90, 0});
    transform.SetLocalScale({2, 1, 1});
    AddModel("Hidden", "Sphere", {"Lit"}).Owner().SetActive(false);
    AddModel("Off", "Sphere", {"Lit"}).SetEnabled(false);
    AddModel("Bare", "Sphere", {}); // no material: nothing to draw with

    const RenderFrame& frame = Frame();
    ASSERT_EQ(frame.opaque.size(), 1u);
    EXPECT_TRUE(frame.transparent.empty());
    const DrawItem& item = frame.opaque.front();
    EXPECT_EQ(item.mesh, Primitives::Shared("Box").get());
    EXPECT_EQ(item.submesh, 0);
    EXPECT_EQ(item.material, shown.SharedMaterialAt(0).get());
    EXPECT_TRUE(item.outlined);
    for (const Vector3& local : {Vector3{0, 0, 0}, Vector3{0.5f, 0, 0}, Vector3{0, 0.5f, -0.5f}})
        EXPECT_TRUE(mathtest::Near(Apply(item.model, local), transform.TransformPoint(local), 1e-5f));
    EXPECT_EQ(device.FramesRendered(), 1u);
}

TEST_F(RenderSystemTest, TransparentItemsAreDrawnFarthestFirst) {
    AddCamera("Eye", 0, {0, 0, 0});
    AddModel("Near", "Box", {"Transparent"}).GetTransform().SetPosition({0, 0, 2});
    AddModel("Far", "Box", {"Additive"}).GetTransform().SetPosition({0, 0, 9});
    AddModel("Middle", "Box", {"Transparent"}).GetTransform().SetPosition({0, 0, 5});
    const RenderFrame& frame = Frame();
    ASSERT_EQ(frame.transparent.size(), 3u);
    EXPECT_EQ(frame.transparent[0].material->Name(), "Far");
    EXPECT_EQ(frame.transparent[1].material->Name(), "Middle");
    EXPECT_EQ(frame.transparent[2].material->Name(), "Near");
}

TEST_F(RenderSystemTest, TheHighestDepthEnabledCameraOnAnActiveObjectDraws) {
    AddCamera("Low", 0, {0, 0, -10});
    Camera& high = AddCamera("High", 5, {0, 5, -10});
    high.clearColor = Color::Red;
    high.Owner().GetTransform().SetEuler({30, 0, 0});
    AddCamera("Disabled", 9, {0, 0, 0}).SetEnabled(false);
    AddCamera("Inactive", 20, {0, 0, 0}).Owner().SetActive(false);

    const RenderFrame& frame = Frame();
    ASSERT_TRUE(frame.hasCamera);
    EXPECT_EQ(Camera::Drawing(world.GetWorld()), &high);
    EXPECT_EQ(frame.camera.position, Vector3(0, 5, -10));
    EXPECT_EQ(frame.camera.clearColor, Color::Red);
    // GL's view space looks down -Z: a point 4 units ahead of the camera lands at z = -4.
    const Vector3 ahead = high.GetTransform().Position() + high.GetTransform().Forward() * 4.0f;
    EXPECT_TRUE(mathtest::Near(Apply(frame.camera.view, ahead), {0, 0, -4}, 1e-4f));
    // And the projection puts it in the middle of the picture.
    const glm::vec4 clip =
        frame.camera.projection * frame.camera.view * glm::vec4(ahead.x, ahead.y, ahead.z, 1);
    EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f);
    EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-5f);
}

TEST_F(RenderSystemTest, LightLightingSettingsVolumeAndRenderSettingsAreCarried) {
    world.Object("Lamp").Attach<Light>().kind = LightKind::Point;
    SceneObject& sun = world.Object("Sun");
    sun.GetTransform().SetEuler({50, 160, 0});
    auto& light = sun.Attach<Light>();
    light.color = Color::Yellow;
    light.intensity = 1.5f;
    auto& lighting = world.Object("Lighting").Attach<SceneLighting>();
    lighting.ambientColor = Color::Gray;
    lighting.fog = true;
    lighting.fogStart = 4.0f;
    auto& weak = world.Object("Weak").Attach<PostProcessVolume>();
    weak.weight = 0.3f;
    auto& strong = world.Object("Strong").Attach<PostProcessVolume>();
    strong.weight = 0.8f;
    strong.profile.overrides = {{"ColorAdjustments", true, {{"postExposure", 1.3f}}},
                                {"DepthOfField", true, {{"focusDistance", 6.0f}}}};
    settings.Pipeline()->SetMsaaSamples(8);
    settings.Pipeline()->SetRenderScale(0.7f);
    settings.ResizeBuffers(0.5f, 0.5f); // no camera allows it

    const RenderFrame& frame = Frame();
    EXPECT_TRUE(mathtest::Near(frame.light.direction, sun.GetTransform().Forward()));
    EXPECT_EQ(frame.light.color, Color::Yellow);
    EXPECT_EQ(frame.light.intensity, 1.5f);
    EXPECT_EQ(frame.ambient, Color::Gray);
    EXPECT_TRUE(frame.fog.enabled);
    EXPECT_EQ(frame.fog.start, 4.0f);
    EXPECT_NEAR(frame.post.postExposure, 1.3f * 0.8f, 1e-6f);
    EXPECT_TRUE(frame.post.depthOfField);
    EXPECT_EQ(frame.post.focusDistance, 6.0f);
    EXPECT_EQ(frame.msaaSamples, 4); // the device offers 4
    EXPECT_EQ(settings.MsaaSamples(), 8);
    EXPECT_EQ(frame.renderScale, 0.7f);
    EXPECT_EQ(frame.bufferWidthScale, 1.0f);
}

TEST_F(RenderSystemTest, VolumesBlendLightestFirstSoALightOneNudgesTheExposureUnderAFullOne) {
    auto& full = world.Object("Look").Attach<PostProcessVolume>();
    full.weight = 1.0f;
    auto& light = world.Object("Settings").Attach<PostProcessVolume>();
    light.weight = 0.25f;
    light.profile.overrides = {{"ColorAdjustments", true, {{"postExposure", 2.0f}}},
                               {"DepthOfField", true, {{"focusDistance", 6.0f}, {"blurStrength", 2.0f}}}};
    // A volume at weight 0 says nothing, not even "no depth of field".
    auto& off = world.Object("Off").Attach<PostProcessVolume>();
    off.weight = 0.0f;
    off.profile.overrides = {{"DepthOfField", true, {}}};
    EXPECT_NEAR(Frame().post.postExposure, 0.5f, 1e-6f);
    EXPECT_TRUE(Frame().post.depthOfField);
    EXPECT_NEAR(Frame().post.blurStrength, 0.5f, 1e-6f);

    // A full-weight exposure of its own has the last word.
    full.profile.overrides = {{"ColorAdjustments", true, {{"postExposure", -1.0f}}}};
    EXPECT_NEAR(Frame().post.postExposure, -1.0f, 1e-6f);
}

TEST_F(RenderSystemTest, AnEmptyWorldDrawsOnlyTheDefaultsAndReadsBackBlack) {
    const RenderFrame& frame = Frame();
    EXPECT_FALSE(frame.hasCamera);
    EXPECT_EQ(frame.light.intensity, 0.0f); // no directional light
    EXPECT_FALSE(frame.fog.enabled);
    EXPECT_EQ(frame.post.postExposure, 0.0f);
    const Image image = device.ReadBack();
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    ASSERT_EQ(image.rgb.size(), 540u * 960u * 3u);
    EXPECT_TRUE(std::all_of(image.rgb.begin(), image.rgb.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST_F(RenderSystemTest, ScreenPointsAndWorldPointsConvertBothWays) {
    Camera& camera = AddCamera("Eye", 0, {1, 2, 3});
    camera.Owner().GetTransform().SetEuler({10, 40, 0});
    const Vector3 world_point{2, 1, 9};
    const Vector3 onScreen = camera.WorldToScreenPoint(world_point, 540, 960);
    EXPECT_GT(onScreen.z, 0.0f);
    EXPECT_TRUE(mathtest::Near(camera.ScreenToWorldPoint(onScreen, 540, 960), world_point, 1e-4f));
    // The camera's own axis hits the middle of the picture.
    const Vector3 centre = camera.WorldToScreenPoint(
        camera.GetTransform().Position() + camera.GetTransform().Forward() * 3.0f, 540, 960);
    EXPECT_TRUE(mathtest::Near(centre, {270, 480, 3}, 1e-3f));
}

TEST(RenderContentTest, AScenesCameraPrimitiveAndLightingLoadFromContent) {
    engine::testing::TestWorld world;
    engine::serialize::SceneLoader loader(world.GetWorld(),
                                          engine::serialize::ContentFiles(world.DataFolder()));
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
        {"id": "camera", "position": [0, 3, -8], "rotation": [15, 0, 0],
         "components": [{"$type": "Engine.Render.Camera", "fieldOfView": 50, "depth": 1,
                         "clearColor": "#1A1A20"}]},
        {"id": "sun", "rotation": [50, 160, 0],
         "components": [{"$type": "Engine.Render.Light", "color": [1, 0.95, 0.85], "intensity": 1.2}]},
        {"id": "lighting",
         "components": [{"$type": "Engine.Render.SceneLighting", "ambientColor": [0.3, 0.3, 0.35],
                         "fog": true, "fogColor": "#8090A0", "fogStart": 8, "fogEnd": 40}]},
        {"id": "crate", "position": [0, 0.5, 0],
         "components": [{"$type": "Engine.Render.MeshHolder", "primitive": "Box", "size": [1, 1, 1]},
                        {"$type": "Engine.Render.ModelRenderer", "outlined": true,
                         "materials": [{"shader": "Lit", "color": [0.8, 0.4, 0.2],
                                        "colors": [{"name": "_OutlineColor", "value": "#000000"}],
                                        "floats": [{"name": "_OutlineWidth", "value": 0.03}]}]}]}
    ]})",
                                     "test.json", "Arrangement", 1));
    RenderSystem system;
    const RenderFrame& frame = system.BuildFrame(world.GetWorld());
    ASSERT_TRUE(frame.hasCamera);
    ASSERT_EQ(frame.opaque.size(), 1u);
    const Material& material = *frame.opaque.front().material;
    EXPECT_EQ(material.MainColor(), Color(0.8f, 0.4f, 0.2f));
    EXPECT_EQ(material.GetFloat("_OutlineWidth"), 0.03f);
    EXPECT_TRUE(frame.opaque.front().outlined);
    EXPECT_TRUE(frame.fog.enabled);
    EXPECT_EQ(frame.fog.end, 40.0f);
    EXPECT_EQ(frame.light.intensity, 1.2f);
}

} // namespace
