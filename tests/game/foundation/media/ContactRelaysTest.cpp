/*
 * Runs TriggerComponent and CollisionComponent against real physics steps and checks which
 * contacts they pass on, and in what order. A test builds its own PhysicsScene, attaches a relay
 * to an object, adds handlers that write to the shared list of heard events, and then steps
 * frames. The collider has to be on the object before a TriggerComponent is attached, because the
 * relay takes its collider at that moment.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"
#include "game/foundation/media/CollisionComponent.h"
#include "game/foundation/media/TriggerComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector3;
using engine::physics::BoxCollider;
using engine::physics::RigidBody;
using engine::physics::SphereCollider;
using Shared::Components::CollisionComponent;
using Shared::Components::TriggerComponent;

// Frames as long as the physics step: every frame runs one step.
struct PhysicsScene {
    engine::testing::TestWorld world{0.02};
    // Built from the world above it, so the two members must keep this order.
    engine::physics::PhysicsSystem physics{world.GetWorld()};
    std::vector<std::string> heard;

    engine::SceneObject& Object(const std::string& name, const Vector3& position) {
        engine::SceneObject& object = world.Object(name);
        object.GetTransform().SetPosition(position);
        return object;
    }
    // A weightless ball that drifts along +x through the origin.
    RigidBody& Ball() {
        // Starts 3 units left of the origin and covers 0.1 units a frame at 5 units per second.
        engine::SceneObject& ball = Object("Ball", {-3.0f, 0.0f, 0.0f});
        ball.Attach<SphereCollider>();
        RigidBody& body = ball.Attach<RigidBody>();
        body.affectedByGravity = false;
        body.SetVelocity({5.0f, 0.0f, 0.0f});
        return body;
    }
};

TEST(TriggerComponentTest, MakesItsColliderATriggerAndRelaysWhatEntersAndLeaves) {
    PhysicsScene scene;
    engine::SceneObject& gate = scene.Object("Gate", Vector3::Zero);
    auto& collider = gate.Attach<BoxCollider>();
    // Shows that the box starts out solid, so the trigger flag seen below comes from attaching the
    // relay.
    ASSERT_FALSE(collider.IsTrigger());
    auto& relay = gate.Attach<TriggerComponent>();
    EXPECT_EQ(relay.TriggerCollider(), &collider);
    EXPECT_TRUE(collider.IsTrigger());
    relay.OnTriggerEnterAction.Add(
        [&](engine::Collider& other) { scene.heard.push_back("enter " + other.Owner().Name()); });
    relay.OnTriggerExitAction.Add(
        [&](engine::Collider& other) { scene.heard.push_back("exit " + other.Owner().Name()); });

    RigidBody& ball = scene.Ball();
    scene.world.StepFrames(80);

    EXPECT_EQ(scene.heard, (std::vector<std::string>{"enter Ball", "exit Ball"}));
    // 80 frames of 0.02 s are 1.6 s, and -3 + 5 * 1.6 = 5: the full distance, with no speed lost
    // in the gate.
    EXPECT_NEAR(ball.Owner().GetTransform().Position().x, 5.0f, 1e-3f) << "a trigger stops nothing";
}

TEST(TriggerComponentTest, ARelayCreatedWithoutAColliderRelaysNothing) {
    PhysicsScene scene;
    engine::SceneObject& zone = scene.Object("Zone", Vector3::Zero);
    auto& relay = zone.Attach<TriggerComponent>();
    EXPECT_EQ(relay.TriggerCollider(), nullptr);
    relay.OnTriggerEnterAction.Add([&](engine::Collider&) { scene.heard.push_back("enter"); });
    // A trigger added later still reports to the object's components, but it is not the relay's.
    auto& late = zone.Attach<BoxCollider>();
    late.trigger = true;
    // Large enough to hold the ball from its start at x = -3, so the silence below does not come
    // from a miss.
    late.size = {20.0f, 20.0f, 20.0f};
    scene.Ball();
    scene.world.StepFrames(10);
    EXPECT_TRUE(scene.heard.empty());
}

TEST(CollisionComponentTest, RelaysTheStartAndTheEndOfACollisionWithItsRecord) {
    PhysicsScene scene;
    engine::SceneObject& floor = scene.Object("Floor", Vector3::Zero);
    auto& floorCollider = floor.Attach<BoxCollider>();
    floorCollider.size = {10.0f, 1.0f, 10.0f};
    engine::SceneObject& crate = scene.Object("Crate", {0.0f, 2.0f, 0.0f});
    crate.Attach<BoxCollider>();
    // Only the crate has a body: it falls from y = 2 while the floor stays where it is.
    crate.Attach<RigidBody>();
    auto& relay = crate.Attach<CollisionComponent>();
    relay.OnCollisionEnterAction.Add([&](const engine::Collision& c) {
        scene.heard.push_back("enter " + c.object->Name());
        EXPECT_FALSE(c.contacts.empty());
    });
    relay.OnCollisionExitAction.Add(
        [&](const engine::Collision& c) { scene.heard.push_back("exit " + c.object->Name()); });

    scene.world.StepFrames(60);
    // The crate goes on resting on the floor after it lands, yet a lasting contact is reported
    // once, not once per step.
    EXPECT_EQ(scene.heard, std::vector<std::string>{"enter Floor"});
    // The exit is expected with no frame stepped in between, so disabling a collider must end its
    // contacts within the call.
    floorCollider.SetEnabled(false);
    EXPECT_EQ(scene.heard, (std::vector<std::string>{"enter Floor", "exit Floor"}));
}

} // namespace
