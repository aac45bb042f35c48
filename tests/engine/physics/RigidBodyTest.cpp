#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexMeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace physics_test;
using engine::Vector3;
using engine::physics::BoxCollider;
using engine::physics::ForceKind;
using engine::physics::RigidBody;
using engine::physics::SphereCollider;

struct PushCase {
    const char* name;
    ForceKind kind;
    float expectedSpeed; // of a 2 kg body given (4, 0, 0) once, after one 0.02 s step
};

class PhysicsPush : public ::testing::TestWithParam<PushCase> {};

TEST_P(PhysicsPush, OnePushChangesTheVelocityOnceAndMovesTheBodyWithinTheStep) {
    const PushCase& c = GetParam();
    PhysicsWorld w;
    engine::SceneObject& ball = w.Object("Ball", {0.0f, 10.0f, 0.0f});
    ball.Attach<SphereCollider>();
    auto& body = ball.Attach<RigidBody>();
    body.mass = 2.0f;
    body.affectedByGravity = false;
    body.ApplyForce({4.0f, 0.0f, 0.0f}, c.kind);
    w.Steps(1);

    EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-5f);
    EXPECT_NEAR(ball.GetTransform().Position().x, c.expectedSpeed * static_cast<float>(Step), 1e-6f);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 10.0f);
    w.Steps(1);
    EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-5f) << "the push lasts one step only";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PhysicsPush,
                         ::testing::Values(PushCase{"Force", ForceKind::Force, 4.0f / 2.0f * 0.02f},
                                           PushCase{"Acceleration", ForceKind::Acceleration, 4.0f * 0.02f},
                                           PushCase{"Impulse", ForceKind::Impulse, 4.0f / 2.0f},
                                           PushCase{"VelocityChange", ForceKind::VelocityChange, 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsRigidBody, AForceOnceOffCentreAddsSpinThatLastsAndOneAtTheCentreAddsNone) {
    PhysicsWorld w;
    auto crate = [&](const char* name, const Vector3& at) -> RigidBody& {
        engine::SceneObject& o = w.Object(name, at);
        o.Attach<BoxCollider>();
        auto& body = o.Attach<RigidBody>();
        body.affectedByGravity = false;
        body.angularDamping = 0.0f;
        return body;
    };
    RigidBody& offCentre = crate("OffCentre", {0.0f, 5.0f, 0.0f});
    RigidBody& centred = crate("Centred", {10.0f, 5.0f, 0.0f});
    // Forward along +Z, at the right-hand face (+X).
    offCentre.ApplyForceAt({0.0f, 0.0f, 10.0f}, {1.0f, 5.0f, 0.0f});
    centred.ApplyForceAt({0.0f, 0.0f, 10.0f}, {10.0f, 5.0f, 0.0f});
    w.Steps(1);

    // τ = r × F = (1,0,0) × (0,0,10) = (0,-10,0); a 1 kg unit cube has I = 1/6: ω = 6·τ·dt.
    EXPECT_NEAR(offCentre.AngularVelocity().y, -1.2f, 1e-4f);
    EXPECT_NEAR(offCentre.AngularVelocity().x, 0.0f, 1e-6f);
    EXPECT_NEAR(offCentre.AngularVelocity().z, 0.0f, 1e-6f);
    EXPECT_NEAR(offCentre.Velocity().z, 0.2f, 1e-5f);
    EXPECT_NEAR(centred.AngularVelocity().Magnitude(), 0.0f, 1e-6f);
    EXPECT_NEAR(centred.Velocity().z, 0.2f, 1e-5f);

    w.Steps(20);
    EXPECT_NEAR(offCentre.AngularVelocity().y, -1.2f, 1e-3f);
    // Pushed forward on its right side, the crate turns its nose to the left (-X).
    EXPECT_LT(offCentre.GetTransform().Forward().x, -0.3f);
    EXPECT_NEAR(centred.GetTransform().Forward().x, 0.0f, 1e-6f);
}

TEST(PhysicsRigidBody, KinematicBodyFollowsItsTransformAndPushesADynamicOne) {
    struct Mover : engine::Component {
        void PhysicsStep() override { GetTransform().Translate({0.05f, 0.0f, 0.0f}); }
    };
    PhysicsWorld w;
    std::vector<Heard> ballHeard;
    engine::SceneObject& pusher = w.Object("Pusher", {-2.0f, 0.0f, 0.0f});
    pusher.Attach<BoxCollider>();
    auto& pusherBody = pusher.Attach<RigidBody>();
    pusherBody.kinematic = true;
    pusher.Attach<Mover>();
    engine::SceneObject& ball = w.Object("Ball", {0.0f, 0.0f, 0.0f});
    ball.Attach<SphereCollider>();
    ball.Attach<RigidBody>().affectedByGravity = false;
    ball.Attach<ContactLog>(ballHeard);
    w.Steps(60);

    // Nothing wrote over the kinematic body's transform, gravity included.
    EXPECT_NEAR(pusher.GetTransform().Position().x, -2.0f + 60 * 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(pusher.GetTransform().Position().y, 0.0f);
    EXPECT_NEAR(pusherBody.Velocity().x, 2.5f, 1e-3f);
    ASSERT_FALSE(ballHeard.empty());
    EXPECT_EQ(ballHeard[0].what, "CollisionBegin Pusher");
    EXPECT_GT(ball.GetTransform().Position().x, pusher.GetTransform().Position().x + 0.9f);
    EXPECT_GT(ball.Get<RigidBody>()->Velocity().x, 2.0f);
}

TEST(PhysicsRigidBody, ARestingBodyFallsAsleepAndAPushWakesIt) {
    PhysicsWorld w;
    w.Object("Floor", Vector3::Zero).Attach<BoxCollider>().size = {10.0f, 1.0f, 10.0f};
    engine::SceneObject& crate = w.Object("Crate", {0.0f, 1.0f, 0.0f});
    crate.Attach<BoxCollider>();
    auto& body = crate.Attach<RigidBody>();
    w.Steps(200);
    ASSERT_TRUE(body.Asleep());

    body.ApplyForce({0.0f, 5.0f, 0.0f}, ForceKind::VelocityChange);
    w.Steps(1);
    EXPECT_FALSE(body.Asleep());
    EXPECT_GT(crate.GetTransform().Position().y, 1.05f);
}

TEST(PhysicsRigidBody, AHullLyingOffItsOriginTurnsAboutItsOwnMiddleAndLandsFlat) {
    // The piece of a broken object keeps that object's origin: a cube 1.5 to the side of it.
    auto mesh =
        std::make_shared<engine::render::Mesh>(*engine::render::Primitives::Box(Vector3{0.4f, 0.4f, 0.4f}));
    std::vector<Vector3> vertices = mesh->Vertices();
    for (Vector3& v : vertices)
        v = v + Vector3{1.5f, 0.0f, 0.0f};
    mesh->SetVertices(vertices);
    mesh->RecalculateBounds();

    PhysicsWorld w;
    w.Object("Floor", Vector3::Zero).Attach<BoxCollider>().size = {10.0f, 1.0f, 10.0f};
    engine::SceneObject& piece = w.Object("Piece", {0.0f, 1.0f, 0.0f});
    piece.Attach<engine::physics::ConvexMeshCollider>().SetMesh(mesh);
    auto& body = piece.Attach<RigidBody>();
    // A push at the cube's middle moves it without turning it.
    body.ApplyForceAt({0.0f, 0.0f, 50.0f}, {1.5f, 1.0f, 0.0f});
    w.Steps(150);

    float lowest = 1e9f;
    for (const Vector3& v : vertices)
        lowest = std::min(lowest, piece.GetTransform().TransformPoint(v).y);
    EXPECT_NEAR(lowest, 0.5f, 0.02f) << "it rests on the floor";
    EXPECT_LT(engine::Quaternion::Angle(piece.GetTransform().Rotation(), engine::Quaternion::Identity), 10.0f)
        << "it stays on its face, not toppled over a point beside it";
    EXPECT_NEAR(piece.GetTransform().TransformPoint({1.5f, 0.0f, 0.0f}).x, 1.5f, 0.02f);
    EXPECT_GT(piece.GetTransform().Position().z, 0.2f) << "the push moved it";
    EXPECT_TRUE(body.Asleep());
}

} // namespace
