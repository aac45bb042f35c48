#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexMeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/Primitives.h"
#include "engine/serialize/SceneLoader.h"

#include <gtest/gtest.h>

namespace {

using namespace physics_test;
using engine::Vector3;
using engine::physics::BoxCollider;
using engine::physics::ConvexMeshCollider;
using engine::physics::RigidBody;

class PhysicsHull : public ::testing::TestWithParam<bool> {};

// The crate's only collider is the hull of a unit cube's mesh (24 vertices, four per face).
TEST_P(PhysicsHull, HullOfACubeMeshFallsAndRestsFlatOnABox) {
    const bool meshFromHolder = GetParam();
    PhysicsWorld w;
    std::vector<Heard> crateHeard;
    w.Object("Floor", Vector3::Zero).Attach<BoxCollider>().size = {10.0f, 1.0f, 10.0f};
    engine::SceneObject& crate = w.Object("Crate", {0.0f, 3.0f, 0.0f});
    auto& hull = crate.Attach<ConvexMeshCollider>();
    if (meshFromHolder)
        crate.Attach<engine::render::MeshHolder>().primitive = "Box";
    else
        hull.SetMesh(engine::render::Primitives::Box());
    auto& body = crate.Attach<RigidBody>();
    crate.Attach<ContactLog>(crateHeard);
    w.Steps(150);

    EXPECT_NEAR(crate.GetTransform().Position().y, 1.0f, 0.01f) << "rests on its face, not on a cushion";
    EXPECT_NEAR(crate.GetTransform().Position().x, 0.0f, 0.01f);
    EXPECT_LT(body.Velocity().Magnitude(), 0.05f);
    EXPECT_LT(engine::Quaternion::Angle(crate.GetTransform().Rotation(), engine::Quaternion::Identity), 1.0f);
    EXPECT_EQ(Names(crateHeard), std::vector<std::string>{"CollisionBegin Floor"}) << "one touch, no flicker";
}

INSTANTIATE_TEST_SUITE_P(MeshSource, PhysicsHull, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FromMeshHolder" : "GivenByCode"; });

TEST(PhysicsColliders, HullWithoutAMeshCollidesWithNothingAndSaysSo) {
    PhysicsWorld w;
    w.Object("Floor", Vector3::Zero).Attach<BoxCollider>().size = {10.0f, 1.0f, 10.0f};
    engine::SceneObject& crate = w.Object("Crate", {0.0f, 3.0f, 0.0f});
    crate.Attach<ConvexMeshCollider>();
    crate.Attach<RigidBody>();
    w.Steps(50);

    EXPECT_LT(crate.GetTransform().Position().y, 0.0f) << "falls through the floor";
    EXPECT_EQ(w.world.Logs().Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(w.world.Logs().ContainsFragment(engine::LogLevel::Warning, "no mesh"));
}

// Shapes as content gives them: every body ends up resting on the floor (top at y = 0.5)
// at the height its shape, centre and scale say.
TEST(PhysicsColliders, ShapesFromSceneJsonRestAtTheHeightTheirSizeCentreAndScaleGive) {
    PhysicsWorld w;
    engine::serialize::SceneLoader loader(w.world.GetWorld(),
                                          engine::serialize::ContentFiles(w.world.DataFolder() / "content"));
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
        {"name": "Floor", "components": [{"$type": "Engine.Physics.BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Ball", "position": [-4, 3, 0], "scale": [2, 2, 2], "components": [
            {"$type": "Engine.Physics.SphereCollider", "radius": 0.5},
            {"$type": "Engine.Physics.RigidBody", "mass": 3}]},
        {"name": "Log", "position": [0, 3, 0], "components": [
            {"$type": "Engine.Physics.CapsuleCollider", "radius": 0.25, "height": 2, "axis": 0},
            {"$type": "Engine.Physics.RigidBody", "angularDamping": 0.5}]},
        {"name": "Step", "position": [4, 3, 0], "components": [
            {"$type": "Engine.Physics.BoxCollider", "size": [1, 0.5, 1], "center": [0, 0.25, 0]},
            {"$type": "Engine.Physics.RigidBody", "mass": 2, "linearDamping": 0.1}]},
        {"name": "Zone", "position": [8, 3, 0], "components": [
            {"$type": "Engine.Physics.BoxCollider", "trigger": true},
            {"$type": "Engine.Physics.RigidBody", "affectedByGravity": false, "kinematic": true}]}]})",
                                     "physics.json", "Game", 1))
        << loader.LastError();
    w.Steps(150);

    auto height = [&](const char* name) {
        return w.world->ActiveScene().FindRoot(name)->GetTransform().Position().y;
    };
    EXPECT_NEAR(height("Ball"), 0.5f + 1.0f, 0.01f);
    EXPECT_NEAR(height("Log"), 0.5f + 0.25f, 0.01f);
    EXPECT_NEAR(height("Step"), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(height("Zone"), 3.0f);
    auto* step = w.world->ActiveScene().FindRoot("Step")->Get<RigidBody>();
    EXPECT_FLOAT_EQ(step->mass, 2.0f);
    EXPECT_FLOAT_EQ(step->linearDamping, 0.1f);
    EXPECT_TRUE(w.world->ActiveScene().FindRoot("Zone")->Get<BoxCollider>()->IsTrigger());
}

} // namespace
