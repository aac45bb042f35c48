// What the render system leaves out of the frame before any device sees it: whatever lies wholly
// outside the drawing camera's sight (models, particles, decals) and what the fog hides past its
// end; and the order the opaque items go in.

#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using namespace engine::render;

class RenderCullingTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    RenderSettings settings;
    Screen screen; // 540×960: the view is narrower than it is tall
    HeadlessRenderDevice device{4};
    RenderSystem system{&device, &settings, &screen};
    Camera* camera = nullptr;

    // A camera at the origin looking along +Z, 60° high, drawing out to 100.
    RenderCullingTest() {
        device.KeepDrawLists(true);
        world->AddSystem(system);
        camera = &world.Object("Eye").Attach<Camera>();
        camera->farPlane = 100.0f;
    }
    ~RenderCullingTest() override { world->RemoveSystem(system); }

    ModelRenderer& AddBox(const std::string& name, const Vector3& at, const char* shader = "Lit") {
        SceneObject& object = world.Object(name);
        object.GetTransform().SetPosition(at);
        object.Attach<MeshHolder>().primitive = "Box";
        auto& renderer = object.Attach<ModelRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Material>(shader, name));
        return renderer;
    }
    // The names of the materials in the frame, opaque ones first.
    std::vector<std::string> Drawn() {
        world.StepFrames(1);
        std::vector<std::string> names;
        for (const auto* list : {&device.LastFrame().opaque, &device.LastFrame().transparent})
            for (const DrawItem& item : *list)
                names.push_back(item.material->Name());
        return names;
    }
    bool IsDrawn(const std::string& name) {
        const auto names = Drawn();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

// At z = 10 the view reaches about 3.2 to either side and 5.8 up and down.
TEST_F(RenderCullingTest, ModelsAreKeptWhenAnyPartOfThemCanBeSeen) {
    struct Case {
        const char* what;
        Vector3 at;
        Vector3 scale;
        float yaw;
        bool drawn;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, {1, 1, 1}, 0, true},
        {"behind", {0, 0, -10}, {1, 1, 1}, 0, false},
        {"around the eye", {0, 0, 0}, {1, 1, 1}, 0, true},
        {"out to the side", {40, 0, 10}, {1, 1, 1}, 0, false},
        {"above the view", {0, 20, 10}, {1, 1, 1}, 0, false},
        {"its near half over the side edge", {3.6f, 0, 10}, {1, 1, 1}, 0, true},
        {"past the far plane", {0, 0, 101}, {1, 1, 1}, 0, false},
        {"behind, but grown to reach in front", {0, 0, -3}, {10, 10, 10}, 0, true},
        {"beside, stretched into view", {7, 0, 10}, {10, 1, 1}, 0, true},
        {"beside, stretched along the view", {7, 0, 10}, {10, 1, 1}, 90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelRenderer& box = AddBox(c.what, c.at);
        box.GetTransform().SetLocalScale(c.scale);
        box.GetTransform().SetEuler({0, c.yaw, 0});
        EXPECT_EQ(IsDrawn(c.what), c.drawn);
        world->Destroy(box.Owner());
        world.StepFrames(1);
    }
}

// Particles and decals go through the same test as models, each by its own drawn mesh.
TEST_F(RenderCullingTest, ParticlesAndDecalsBehindTheCameraAreLeftOut) {
    using Add = std::function<void(SceneObject&)>;
    const std::pair<const char*, Add> kinds[] = {
        {"particles", [](SceneObject& o) { o.Attach<ParticleSystem>().Emit(3); }},
        {"decal", [](SceneObject& o) { o.Attach<DecalProjector>(); }},
    };
    for (const auto& [what, add] : kinds) {
        SCOPED_TRACE(what);
        SceneObject& ahead = world.Object("Ahead");
        ahead.GetTransform().SetPosition({0, 0, 10});
        add(ahead);
        SceneObject& behind = world.Object("Behind");
        behind.GetTransform().SetPosition({0, 0, -10});
        add(behind);
        world.StepFrames(1);
        const RenderFrame& frame = device.LastFrame();
        std::vector<float> depths;
        for (const auto* list : {&frame.opaque, &frame.transparent})
            for (const DrawItem& item : *list)
                depths.push_back(item.model[3].z);
        ASSERT_FALSE(depths.empty());
        for (float z : depths)
            EXPECT_EQ(z, 10.0f) << "only what lies ahead";
        world->Destroy(ahead);
        world->Destroy(behind);
        world.StepFrames(1);
    }
}

// Past the fog's end surfaces take the fog's colour: unseen only against a background of it.
// Additive ones fade to nothing there, whatever the background.
TEST_F(RenderCullingTest, TheFogEndsTheSightWhereNothingPastItCanShow) {
    const Color background{0.08f, 0.05f, 0.11f, 1.0f};
    camera->clearColor = background;
    auto& lighting = world.Object("Lighting").Attach<SceneLighting>();
    lighting.fogStart = 10.0f;
    lighting.fogEnd = 30.0f;
    AddBox("Near", {0, 0, 20});
    AddBox("GlowNear", {0, 0, 20}, "Additive");
    AddBox("PastTheFog", {0, 0, 50});
    AddBox("VeilPastTheFog", {0, 0, 50}, "Transparent");
    AddBox("GlowPastTheFog", {0, 0, 50}, "Additive");
    struct Case {
        const char* what;
        bool fog;
        Color fogColor;
        bool pastTheFogDrawn; // opaque and alpha-blended
        bool glowPastTheFogDrawn;
    };
    const Case cases[] = {
        {"fog of the background colour", true, background, false, false},
        {"fog within half an 8-bit step of it", true, {0.08f + 0.001f, 0.05f, 0.11f, 1.0f}, false, false},
        {"fog of another colour shows silhouettes", true, {0.3f, 0.05f, 0.11f, 1.0f}, true, false},
        {"no fog", false, background, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lighting.fog = c.fog;
        lighting.fogColor = c.fogColor;
        const auto names = Drawn();
        auto drawn = [&](const char* name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        EXPECT_TRUE(drawn("Near"));
        EXPECT_TRUE(drawn("GlowNear"));
        EXPECT_EQ(drawn("PastTheFog"), c.pastTheFogDrawn);
        EXPECT_EQ(drawn("VeilPastTheFog"), c.pastTheFogDrawn);
        EXPECT_EQ(drawn("GlowPastTheFog"), c.glowPastTheFogDrawn);
    }
}

// An outline past the fog's end takes the fog's colour as its surface does: the surface may still
// show as a silhouette, its outline would only widen it by a fraction of a pixel.
TEST_F(RenderCullingTest, OutlinesEndAtTheFogsEndAndNowhereElse) {
    auto& lighting = world.Object("Lighting").Attach<SceneLighting>();
    lighting.fogStart = 10.0f;
    lighting.fogEnd = 30.0f;
    lighting.fogColor = {0.3f, 0.05f, 0.11f, 1.0f}; // not the background's
    AddBox("Near", {0, 0, 20}).outlined = true;
    AddBox("PastTheFog", {0, 0, 50}).outlined = true;
    AddBox("Plain", {0, 0, 15});
    for (bool fog : {true, false}) {
        SCOPED_TRACE(fog ? "fog" : "no fog");
        lighting.fog = fog;
        world.StepFrames(1);
        std::vector<std::pair<std::string, bool>> outlined;
        for (const DrawItem& item : device.LastFrame().opaque)
            outlined.emplace_back(item.material->Name(), item.outlined);
        EXPECT_EQ(outlined, (std::vector<std::pair<std::string, bool>>{
                                {"Plain", false}, {"Near", true}, {"PastTheFog", !fog}}));
    }
}

// A mesh made in code whose maker never asked for its bounds is culled by its vertices as they
// are now, so neither the empty bounds it starts with nor a later change hides it wrongly.
TEST_F(RenderCullingTest, MeshesAreCulledByTheirCurrentVerticesWithoutAskingForBounds) {
    auto mesh = std::make_shared<Mesh>("Made");
    mesh->SetVertices({{0, 0, 10}, {1, 0, 10}, {0, 1, 10}});
    mesh->SetSubmeshCount(1);
    mesh->SetTriangles(0, {0, 1, 2});
    SceneObject& object = world.Object("Made");
    object.GetTransform().SetPosition({0, 0, -5}); // the origin of the mesh lies behind the camera
    object.Attach<MeshHolder>().SetSharedMesh(mesh);
    object.Attach<ModelRenderer>().SetSharedMaterial(std::make_shared<Material>("Lit", "Made"));
    EXPECT_TRUE(IsDrawn("Made"));
    mesh->SetVertices({{0, 0, -10}, {1, 0, -10}, {0, 1, -10}});
    EXPECT_FALSE(IsDrawn("Made")) << "moved behind the camera";
    mesh->SetVertices({{0, 0, 20}, {1, 0, 20}, {0, 1, 20}});
    EXPECT_TRUE(IsDrawn("Made")) << "and back in front";
}

// Nearest first, whatever the order the models were enabled in, so the depth test turns hidden
// surfaces away before they are shaded; blended ones stay farthest first.
TEST_F(RenderCullingTest, OpaqueItemsGoNearestFirstAndBlendedOnesFarthestFirst) {
    AddBox("Far", {0, 0, 30});
    AddBox("Near", {0, 0, 3});
    AddBox("Beside", {2, 0, 8});
    AddBox("Middle", {0, 0, 12});
    AddBox("GlowNear", {0, 0, 4}, "Additive");
    AddBox("GlowFar", {0, 0, 20}, "Transparent");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Near", "Beside", "Middle", "Far", "GlowFar", "GlowNear"}));
}

} // namespace
