// What the render system reads from its lists of running components: joining and leaving with
// the enable state, the headless frame without draw lists, glitch materials and frame captures.

#include "engine/render/RenderSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Light.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenGlitch.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::Component;
using engine::SceneObject;
using engine::Vector3;
using namespace engine::render;

class RenderListsTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    RenderSettings settings;
    Screen screen;
    HeadlessRenderDevice device{4};
    RenderSystem system{&device, &settings, &screen};

    RenderListsTest() { world->AddSystem(system); }
    ~RenderListsTest() override { world->RemoveSystem(system); }

    ModelRenderer& AddBox(SceneObject& object) {
        object.Attach<MeshHolder>().primitive = "Box";
        auto& renderer = object.Attach<ModelRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Material>("Lit", object.Name()));
        return renderer;
    }
    std::size_t DrawnItems() {
        const RenderFrame& frame = system.BuildFrame(world.GetWorld());
        return frame.opaque.size() + frame.transparent.size();
    }
};

// Each way a component stops running takes it out of the frame; undoing it brings it back.
TEST_F(RenderListsTest, ComponentsLeaveTheFrameWhenTheyStopRunningAndComeBackWhenTheyRunAgain) {
    struct Case {
        const char* what;
        std::function<void(SceneObject& parent, Component& c, bool on)> set;
    };
    const Case cases[] = {
        {"component disabled", [](SceneObject&, Component& c, bool on) { c.SetEnabled(on); }},
        {"object switched off", [](SceneObject&, Component& c, bool on) { c.Owner().SetActive(on); }},
        {"parent switched off", [](SceneObject& parent, Component&, bool on) { parent.SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& parent = world.Object("Parent");
        SceneObject& child = world->CreateObject("Child", &parent);
        ModelRenderer& renderer = AddBox(child);
        Camera& camera = child.Attach<Camera>();
        camera.depth = 7.0f;
        Light& light = child.Attach<Light>();
        EXPECT_EQ(DrawnItems(), 1u);
        EXPECT_EQ(Camera::Drawing(world.GetWorld()), &camera);

        for (Component* component : {static_cast<Component*>(&renderer), static_cast<Component*>(&camera),
                                     static_cast<Component*>(&light)})
            c.set(parent, *component, false);
        EXPECT_EQ(DrawnItems(), 0u);
        EXPECT_EQ(Camera::Drawing(world.GetWorld()), nullptr);
        EXPECT_EQ(system.Frame().light.intensity, 0.0f);

        for (Component* component : {static_cast<Component*>(&renderer), static_cast<Component*>(&camera),
                                     static_cast<Component*>(&light)})
            c.set(parent, *component, true);
        EXPECT_EQ(DrawnItems(), 1u);
        EXPECT_EQ(Camera::Drawing(world.GetWorld()), &camera);
        EXPECT_EQ(system.Frame().light.intensity, 1.0f);

        world->Destroy(parent);
        world.StepFrames(1);
        EXPECT_EQ(DrawnItems(), 0u) << "destroyed objects leave no dangling entries";
        EXPECT_EQ(Camera::Drawing(world.GetWorld()), nullptr);
    }
}

// Of equal depths the camera enabled first draws; the first directional light wins over points.
TEST_F(RenderListsTest, TiesGoToTheFirstEnabledAndOnlyDirectionalLightsLight) {
    Camera& first = world.Object("First").Attach<Camera>();
    Camera& second = world.Object("Second").Attach<Camera>();
    auto& point = world.Object("Point").Attach<Light>();
    point.kind = LightKind::Point;
    EXPECT_EQ(Camera::Drawing(world.GetWorld()), &first);
    EXPECT_EQ(system.BuildFrame(world.GetWorld()).light.intensity, 0.0f) << "a point light is no sun";

    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Drawing(world.GetWorld()), &second) << "re-enabling puts a camera last";
    auto& sun = world.Object("Sun").Attach<Light>();
    sun.intensity = 0.6f;
    EXPECT_EQ(system.BuildFrame(world.GetWorld()).light.intensity, 0.6f);
}

// Headless, nothing would draw the lists, the particle quads or the UI: none are built, while the
// camera, light and settings still reach the device. A test device that asks gets everything.
TEST_F(RenderListsTest, AHeadlessDeviceGetsNoDrawListsParticleMeshesOrOverlayUnlessItAsks) {
    world.Object("Eye").Attach<Camera>();
    AddBox(world.Object("Box"));
    auto& particles = world.Object("Sparks").Attach<ParticleSystem>();
    particles.Emit(5);
    int painted = 0;
    system.SetOverlaySource([&](OverlayBatch&, int, int) { ++painted; });

    world.StepFrames(2);
    EXPECT_TRUE(device.LastFrame().hasCamera);
    EXPECT_TRUE(device.LastFrame().opaque.empty());
    EXPECT_TRUE(device.LastFrame().transparent.empty());
    EXPECT_EQ(particles.DrawnMesh().VertexCount(), 0);
    EXPECT_EQ(painted, 0);

    device.KeepDrawLists(true);
    world.StepFrames(1);
    EXPECT_EQ(device.LastFrame().opaque.size(), 1u);
    EXPECT_FALSE(device.LastFrame().transparent.empty());
    EXPECT_EQ(particles.DrawnMesh().VertexCount(), 4 * particles.ParticleCount());
    EXPECT_EQ(painted, 1);
}

TEST_F(RenderListsTest, AScreenGlitchHandsItsViewAndGlobalMaterialsToThePostProcessing) {
    engine::serialize::SceneLoader loader(world.GetWorld(),
                                          engine::serialize::ContentFiles(world.DataFolder()));
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [{"id": "effects", "components": [
        {"$type": "Engine.Render.ScreenGlitch",
         "viewMaterial": {"floats": [{"name": "_GlitchIntensity", "value": 0.4}]},
         "globalMaterial": {"floats": [{"name": "_ScanLines", "value": 1}]}}]}]})",
                                     "glitch.json", "Glitch", 1));
    auto* glitch = world->FindFirst<ScreenGlitch>();
    ASSERT_NE(glitch, nullptr);
    const PostData& post = system.BuildFrame(world.GetWorld()).post;
    ASSERT_NE(post.glitchView, nullptr);
    ASSERT_NE(post.glitchGlobal, nullptr);
    EXPECT_EQ(post.glitchView->Shader(), "Glitch");
    EXPECT_EQ(post.glitchView->GetFloat("_GlitchIntensity"), 0.4f);
    EXPECT_EQ(post.glitchGlobal->GetFloat("_ScanLines"), 1.0f);

    // Game code changes the values on the material the renderer reads, or swaps materials.
    glitch->ViewMaterial()->SetFloat("_GlitchIntensity", 0.9f);
    EXPECT_EQ(system.BuildFrame(world.GetWorld()).post.glitchView->GetFloat("_GlitchIntensity"), 0.9f);
    glitch->SetGlobalMaterial(nullptr);
    EXPECT_EQ(system.BuildFrame(world.GetWorld()).post.glitchGlobal, nullptr);
    glitch->SetEnabled(false);
    EXPECT_EQ(system.BuildFrame(world.GetWorld()).post.glitchView, nullptr);
}

class CaptureHost : public Component {
    ENGINE_TYPE_NAME("Tests.CaptureHost")
};

engine::Routine CaptureAndLook(std::vector<std::shared_ptr<const FrameCapture>>& captures,
                               std::vector<bool>& doneAtEnd) {
    captures.push_back(RenderSystem::CaptureFrame());
    captures.push_back(RenderSystem::CaptureFrame());
    doneAtEnd.push_back(captures.front()->Done());
    co_await engine::EndOfFrame();
    doneAtEnd.push_back(captures.front()->Done());
}

// Asked from a routine, both captures of the frame complete before its end-of-frame wait resumes,
// headless with a blank picture the size of the screen.
TEST_F(RenderListsTest, FrameCapturesCompleteBeforeTheEndOfFrameWaitsWithTheScreensSize) {
    std::vector<std::shared_ptr<const FrameCapture>> captures;
    std::vector<bool> doneAtEnd;
    world.Object("Host").Attach<CaptureHost>().StartRoutine(CaptureAndLook(captures, doneAtEnd));
    world.StepFrames(1);
    EXPECT_EQ(doneAtEnd, (std::vector<bool>{false, true}));
    for (const auto& capture : captures) {
        ASSERT_TRUE(capture->Done());
        const Image& picture = capture->Picture();
        EXPECT_EQ(picture.width, screen.Width());
        EXPECT_EQ(picture.height, screen.Height());
        ASSERT_EQ(picture.rgb.size(), static_cast<std::size_t>(picture.width * picture.height * 3));
        EXPECT_TRUE(
            std::all_of(picture.rgb.begin(), picture.rgb.end(), [](std::uint8_t b) { return b == 0; }));
    }
    const auto later = RenderSystem::CaptureFrame();
    EXPECT_FALSE(later->Done());
    world.StepFrames(1);
    EXPECT_TRUE(later->Done());
}

} // namespace
