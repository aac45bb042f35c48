// Trigger pairs of every shape kind the game pairs: a trigger swept through a solid collider
// begins at the first step their surfaces touch, stays begun however deep it goes, and ends
// at the first step they are apart.

#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexMeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

namespace {

using namespace physics_test;
using engine::Vector3;
using engine::physics::BoxCollider;
using engine::physics::CapsuleAxis;
using engine::physics::CapsuleCollider;
using engine::physics::ConvexMeshCollider;
using engine::physics::SphereCollider;

using Shape = std::function<engine::Collider&(engine::SceneObject&)>;

Shape Sphere(float radius) {
    return [=](engine::SceneObject& o) -> engine::Collider& {
        auto& c = o.Attach<SphereCollider>();
        c.radius = radius;
        return c;
    };
}

Shape Capsule(float radius, float height, CapsuleAxis axis) {
    return [=](engine::SceneObject& o) -> engine::Collider& {
        auto& c = o.Attach<CapsuleCollider>();
        c.radius = radius;
        c.height = height;
        c.axis = axis;
        return c;
    };
}

Shape Box(const Vector3& size, const Vector3& center = Vector3::Zero) {
    return [=](engine::SceneObject& o) -> engine::Collider& {
        auto& c = o.Attach<BoxCollider>();
        c.size = size;
        c.center = center;
        return c;
    };
}

// The hull of a unit cube's mesh: it ends where the mesh does.
engine::Collider& CubeHull(engine::SceneObject& o) {
    auto& c = o.Attach<ConvexMeshCollider>();
    c.SetMesh(engine::render::Primitives::Box());
    return c;
}

struct SweepCase {
    const char* name;
    Shape probe;      // the trigger, moved along x by code
    Shape block;      // the solid collider at the origin
    bool blockIsBody; // the block belongs to a resting rigid body
    float reach;      // the probe's centre touches the block while |x| < reach
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsTriggerSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(PhysicsTriggerSweep, BeginsAtTheFirstTouchingStepAndEndsAtTheFirstApart) {
    const SweepCase& c = GetParam();
    PhysicsWorld w;
    std::vector<Heard> probeHeard, blockHeard;
    engine::SceneObject& block = w.Object("Block", Vector3::Zero);
    c.block(block);
    if (c.blockIsBody) block.Attach<engine::physics::RigidBody>().affectedByGravity = false;
    block.Attach<ContactLog>(blockHeard);
    engine::SceneObject& probe = w.Object("Probe", {-3.05f, 0.0f, 0.0f});
    c.probe(probe).trigger = true;
    probe.Attach<ContactLog>(probeHeard);

    // Steps of 0.1 that never stop within 0.05 of where the surfaces meet or part.
    for (int k = 0; k <= 60; ++k) {
        probe.GetTransform().SetPosition({-3.05f + 0.1f * static_cast<float>(k), 0.0f, 0.0f});
        w.Steps(1);
    }

    ASSERT_EQ(Names(probeHeard), (std::vector<std::string>{"TriggerBegin Block", "TriggerEnd Block"}));
    ASSERT_EQ(Names(blockHeard), (std::vector<std::string>{"TriggerBegin Probe", "TriggerEnd Probe"}));
    const auto firstStepPast = [](float x) { return -3.05f + 0.1f * std::ceil((x + 3.05f) / 0.1f); };
    EXPECT_NEAR(probeHeard[0].ownPosition.x, firstStepPast(-c.reach), 1e-3f);
    EXPECT_NEAR(probeHeard[1].ownPosition.x, firstStepPast(c.reach), 1e-3f);
    EXPECT_EQ(block.GetTransform().Position(), Vector3::Zero) << "a trigger pushes nothing";
}

const Vector3 Unit{1.0f, 1.0f, 1.0f};

INSTANTIATE_TEST_SUITE_P(
    ShapePairs, PhysicsTriggerSweep,
    ::testing::Values(
        // A pickup-sized sphere and the cat's upright body capsule against level pieces and pickups.
        SweepCase{"SphereBox", Sphere(0.3f), Box(Unit), false, 0.8f},
        SweepCase{"SphereSphere", Sphere(0.3f), Sphere(0.4f), false, 0.7f},
        SweepCase{"SphereHull", Sphere(0.3f), CubeHull, false, 0.8f},
        SweepCase{"SphereCapsule", Sphere(0.3f), Capsule(0.3f, 1.0f, CapsuleAxis::Y), true, 0.6f},
        SweepCase{"CapsuleBox", Capsule(0.2f, 0.6f, CapsuleAxis::Y), Box(Unit), false, 0.7f},
        SweepCase{"CapsuleBodyBox", Capsule(0.2f, 0.6f, CapsuleAxis::Y), Box(Unit), true, 0.7f},
        SweepCase{"CapsuleSphere", Capsule(0.2f, 0.6f, CapsuleAxis::Y), Sphere(0.4f), false, 0.6f},
        SweepCase{"CapsuleHull", Capsule(0.2f, 0.6f, CapsuleAxis::Y), CubeHull, false, 0.7f},
        SweepCase{"CapsuleCapsule", Capsule(0.2f, 0.6f, CapsuleAxis::Y), Capsule(0.3f, 1.0f, CapsuleAxis::Y),
                  false, 0.5f},
        // Lying along the sweep, the capsule reaches with its length.
        SweepCase{"CapsuleAlongBox", Capsule(0.2f, 0.8f, CapsuleAxis::X), Box(Unit), false, 0.9f},
        // A box lying off its object's origin is a compound of one part.
        SweepCase{"CapsuleOffsetBox", Capsule(0.2f, 0.6f, CapsuleAxis::Y), Box(Unit, {0.0f, 0.3f, 0.0f}),
                  false, 0.7f},
        // Trigger zones are boxes too.
        SweepCase{"BoxCapsule", Box({0.8f, 4.0f, 1.5f}), Capsule(0.2f, 0.6f, CapsuleAxis::Y), true, 0.6f},
        SweepCase{"BoxHull", Box({0.8f, 4.0f, 1.5f}), CubeHull, false, 0.9f},
        SweepCase{"BoxBox", Box({0.8f, 4.0f, 1.5f}), Box(Unit), false, 0.9f}),
    [](const auto& info) { return std::string(info.param.name); });

// Resting inside for a long stretch, the pair stays begun; a jump out ends it on that step.
TEST(PhysicsTriggers, ACapsuleRestingDeepInsideABlockStaysBegunUntilItJumpsOut) {
    PhysicsWorld w;
    std::vector<Heard> heard;
    w.Object("Block", Vector3::Zero).Attach<BoxCollider>().size = {2.0f, 2.0f, 2.0f};
    engine::SceneObject& probe = w.Object("Probe", {0.1f, 0.0f, 0.0f});
    auto& capsule = probe.Attach<CapsuleCollider>();
    capsule.radius = 0.2f;
    capsule.height = 0.6f;
    capsule.trigger = true;
    probe.Attach<ContactLog>(heard);
    w.Steps(40);
    EXPECT_EQ(Names(heard), std::vector<std::string>{"TriggerBegin Block"});
    EXPECT_EQ(w.physics.ContactCount(), 1u);

    probe.GetTransform().SetPosition({0.0f, 1.35f, 0.0f}); // the lower cap 0.05 above the top face
    w.Steps(1);
    EXPECT_EQ(Names(heard), (std::vector<std::string>{"TriggerBegin Block", "TriggerEnd Block"}));
    EXPECT_EQ(w.physics.ContactCount(), 0u);
}

// A trigger pair that holds still is not measured again, but any change on either side is seen:
// the solid side moved by code, a body carried by the simulation, the trigger's own shape.
TEST(PhysicsTriggers, AStillPairEndsAndBeginsAgainWhicheverSideChanges) {
    // The block overlaps the zone's right side by 0.1 where it starts.
    const Vector3 start{1.4f, 0.0f, 0.0f};
    using Change = std::function<void(engine::SceneObject & block, BoxCollider & zone)>;
    struct Case {
        const char* name;
        bool blockIsBody; // a body that gravity can carry away
        Change leave;     // parts the still pair
        Change comeBack;  // joins it again
    };
    const Case cases[] = {
        {"the solid side moved away and back", false,
         [](engine::SceneObject& block, BoxCollider&) {
             block.GetTransform().SetPosition({1.4f, 3.0f, 0.0f});
         },
         [&](engine::SceneObject& block, BoxCollider&) { block.GetTransform().SetPosition(start); }},
        {"the solid side nudged just out of reach", false,
         [](engine::SceneObject& block, BoxCollider&) {
             block.GetTransform().SetPosition({1.51f, 0.0f, 0.0f});
         },
         [](engine::SceneObject& block, BoxCollider&) {
             block.GetTransform().SetPosition({1.49f, 0.0f, 0.0f});
         }},
        {"the trigger shrunk out of reach and grown back", false,
         [](engine::SceneObject&, BoxCollider& zone) {
             zone.size = {0.2f, 0.2f, 0.2f};
         },
         [](engine::SceneObject&, BoxCollider& zone) {
             zone.size = {2.0f, 2.0f, 2.0f};
         }},
        {"a resting body falls out and is put back", true,
         [](engine::SceneObject& block, BoxCollider&) {
             auto& body = *block.Get<engine::physics::RigidBody>();
             body.affectedByGravity = true;
             body.WakeUp();
         },
         [&](engine::SceneObject& block, BoxCollider&) {
             auto& body = *block.Get<engine::physics::RigidBody>();
             body.affectedByGravity = false;
             body.SetVelocity(Vector3::Zero);
             block.GetTransform().SetPosition(start);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        std::vector<Heard> heard;
        engine::SceneObject& zoneObject = w.Object("Zone", Vector3::Zero);
        auto& zone = zoneObject.Attach<BoxCollider>();
        zone.size = {2.0f, 2.0f, 2.0f};
        zone.trigger = true;
        zoneObject.Attach<ContactLog>(heard);
        engine::SceneObject& block = w.Object("Block", start);
        block.Attach<BoxCollider>().size = Unit;
        if (c.blockIsBody) block.Attach<engine::physics::RigidBody>().affectedByGravity = false;

        w.Steps(30); // the still pair is answered from its last test all along
        ASSERT_EQ(Names(heard), std::vector<std::string>{"TriggerBegin Block"});
        c.leave(block, zone);
        w.Steps(c.blockIsBody ? 50 : 1);
        ASSERT_EQ(Names(heard), (std::vector<std::string>{"TriggerBegin Block", "TriggerEnd Block"}));
        w.Steps(30);
        c.comeBack(block, zone);
        w.Steps(1);
        EXPECT_EQ(Names(heard),
                  (std::vector<std::string>{"TriggerBegin Block", "TriggerEnd Block", "TriggerBegin Block"}));
        EXPECT_EQ(w.physics.ContactCount(), 1u);
    }
}

} // namespace
