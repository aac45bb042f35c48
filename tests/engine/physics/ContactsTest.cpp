#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace physics_test;
using engine::Vector3;
using engine::physics::BoxCollider;
using engine::physics::RigidBody;
using engine::physics::SphereCollider;

// A unit trigger box at the origin and a ball of radius 0.5 that floats without gravity.
struct GateAndBall : PhysicsWorld {
    std::vector<Heard> gateHeard, ballHeard;
    engine::SceneObject& gate = Object("Gate", Vector3::Zero);
    engine::SceneObject& ball = Object("Ball", Vector3(-3.0f, 0.0f, 0.0f));
    RigidBody* body = nullptr;

    GateAndBall() {
        gate.Attach<BoxCollider>().trigger = true;
        gate.Attach<ContactLog>(gateHeard);
        ball.Attach<SphereCollider>();
        body = &ball.Attach<RigidBody>();
        body->affectedByGravity = false;
        ball.Attach<ContactLog>(ballHeard);
    }
};

TEST(PhysicsContacts, BallPassingThroughATriggerBeginsWhereTheyMeetAndEndsWhereTheyPart) {
    GateAndBall w;
    w.body->SetVelocity({5.0f, 0.0f, 0.0f});
    w.Steps(80);

    const std::vector<std::string> gate{"TriggerBegin Ball", "TriggerEnd Ball"};
    const std::vector<std::string> ball{"TriggerBegin Gate", "TriggerEnd Gate"};
    ASSERT_EQ(Names(w.gateHeard), gate);
    ASSERT_EQ(Names(w.ballHeard), ball);
    // The surfaces meet at x = -1 and part at x = +1; the report comes within a step (0.1).
    EXPECT_GT(w.ballHeard[0].ownPosition.x, -1.0f);
    EXPECT_LT(w.ballHeard[0].ownPosition.x, -0.75f);
    EXPECT_GT(w.ballHeard[1].ownPosition.x, 1.0f);
    EXPECT_LT(w.ballHeard[1].ownPosition.x, 1.25f);
    // A trigger stops nothing.
    EXPECT_NEAR(w.ball.GetTransform().Position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(w.body->Velocity().x, 5.0f, 1e-4f);
}

enum class Leave { DeactivateObject, DisableCollider, DestroyObject };

struct LeaveCase {
    const char* name;
    Leave leave;
    std::vector<std::string> gate;
    std::vector<std::string> ball;
};

class PhysicsLeaving : public ::testing::TestWithParam<LeaveCase> {};

// The side that stays learns at once that the contact is over; an object switched off or
// destroyed hears nothing, and neither side hears anything afterwards.
TEST_P(PhysicsLeaving, ContactEndsForTheSideThatStaysAndNothingFollows) {
    const LeaveCase& c = GetParam();
    GateAndBall w;
    w.ball.GetTransform().SetPosition({0.2f, 0.0f, 0.0f});
    w.Steps(2);
    ASSERT_EQ(Names(w.gateHeard), std::vector<std::string>{"TriggerBegin Ball"});
    ASSERT_EQ(w.physics.ContactCount(), 1u);

    switch (c.leave) {
    case Leave::DeactivateObject:
        w.ball.SetActive(false);
        break;
    case Leave::DisableCollider:
        w.ball.Get<SphereCollider>()->SetEnabled(false);
        break;
    case Leave::DestroyObject:
        w.world->Destroy(w.ball);
        break;
    }
    if (c.leave != Leave::DestroyObject) {
        // The end ran inside the call, not at some later step.
        EXPECT_EQ(Names(w.gateHeard), c.gate);
    }
    w.Steps(10);

    EXPECT_EQ(Names(w.gateHeard), c.gate);
    EXPECT_EQ(Names(w.ballHeard), c.ball);
    EXPECT_EQ(w.physics.ContactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsLeaving,
    ::testing::Values(LeaveCase{"DeactivateObject",
                                Leave::DeactivateObject,
                                {"TriggerBegin Ball", "TriggerEnd Ball"},
                                {"TriggerBegin Gate"}},
                      // The ball's object is still active, so its own components hear the end too.
                      LeaveCase{"DisableCollider",
                                Leave::DisableCollider,
                                {"TriggerBegin Ball", "TriggerEnd Ball"},
                                {"TriggerBegin Gate", "TriggerEnd Gate"}},
                      LeaveCase{"DestroyObject",
                                Leave::DestroyObject,
                                {"TriggerBegin Ball", "TriggerEnd Ball"},
                                {"TriggerBegin Gate"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsContacts, SwitchedBackOnInsideATriggerBeginsAgain) {
    GateAndBall w;
    w.ball.GetTransform().SetPosition({0.2f, 0.0f, 0.0f});
    w.Steps(2);
    w.ball.SetActive(false);
    w.Steps(3);
    w.ball.SetActive(true);
    w.Steps(2);
    EXPECT_EQ(Names(w.ballHeard), (std::vector<std::string>{"TriggerBegin Gate", "TriggerBegin Gate"}));
    EXPECT_EQ(Names(w.gateHeard),
              (std::vector<std::string>{"TriggerBegin Ball", "TriggerEnd Ball", "TriggerBegin Ball"}));
}

// A crate dropped 2 m onto a static floor whose top is at y = 0.5.
struct CrateOnFloor : PhysicsWorld {
    std::vector<Heard> floorHeard, crateHeard;
    engine::SceneObject& floor = Object("Floor", Vector3::Zero);
    engine::SceneObject& crate = Object("Crate", Vector3(0.0f, 3.0f, 0.0f));
    BoxCollider* crateCollider = nullptr;
    RigidBody* crateBody = nullptr;

    CrateOnFloor() {
        floor.Attach<BoxCollider>().size = {10.0f, 1.0f, 10.0f};
        floor.Attach<ContactLog>(floorHeard);
        crateCollider = &crate.Attach<BoxCollider>();
        crateBody = &crate.Attach<RigidBody>();
        crate.Attach<ContactLog>(crateHeard);
    }
};

TEST(PhysicsContacts, CollisionBeginAndEndReachBothObjectsWithMirroredRecords) {
    CrateOnFloor w;
    w.Steps(100);

    ASSERT_EQ(Names(w.crateHeard), std::vector<std::string>{"CollisionBegin Floor"});
    ASSERT_EQ(Names(w.floorHeard), std::vector<std::string>{"CollisionBegin Crate"});
    const engine::Collision& onCrate = w.crateHeard[0].record;
    const engine::Collision& onFloor = w.floorHeard[0].record;
    EXPECT_EQ(onCrate.collider, w.floor.Get<BoxCollider>());
    EXPECT_EQ(onCrate.body, nullptr);
    EXPECT_EQ(onCrate.object, &w.floor);
    EXPECT_EQ(onFloor.collider, w.crateCollider);
    EXPECT_EQ(onFloor.body, w.crateBody);
    EXPECT_EQ(onFloor.object, &w.crate);

    // Falling 2 m ends at about 6.3 m/s.
    EXPECT_NEAR(onCrate.relativeVelocity.y, -6.3f, 0.3f);
    EXPECT_NEAR(onFloor.relativeVelocity.y, 6.3f, 0.3f);
    EXPECT_GT(onCrate.impulse.y, 0.5f) << "the floor pushes the crate up";
    EXPECT_FLOAT_EQ(onFloor.impulse.y, -onCrate.impulse.y);
    ASSERT_FALSE(onCrate.contacts.empty());
    ASSERT_EQ(onFloor.contacts.size(), onCrate.contacts.size());
    for (std::size_t i = 0; i < onCrate.contacts.size(); ++i) {
        EXPECT_NEAR(onCrate.contacts[i].normal.y, 1.0f, 1e-4f);
        EXPECT_NEAR(onFloor.contacts[i].normal.y, -1.0f, 1e-4f);
        EXPECT_NEAR(onCrate.contacts[i].point.y, 0.5f, 0.2f);
    }

    // Lifted away by code: the contact ends on both sides at the next step.
    w.crate.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    w.crateBody->SetVelocity(Vector3::Zero);
    w.Steps(1);
    EXPECT_EQ(Names(w.crateHeard), (std::vector<std::string>{"CollisionBegin Floor", "CollisionEnd Floor"}));
    EXPECT_EQ(Names(w.floorHeard), (std::vector<std::string>{"CollisionBegin Crate", "CollisionEnd Crate"}));
    EXPECT_EQ(w.floorHeard[1].record.collider, w.crateCollider);
    EXPECT_TRUE(w.floorHeard[1].record.contacts.empty());
}

TEST(PhysicsContacts, ABodysOwnCollidersNeverMeetEachOther) {
    PhysicsWorld w;
    std::vector<Heard> heard;
    engine::SceneObject& cat = w.Object("Cat", Vector3::Zero);
    cat.Attach<BoxCollider>();
    cat.Attach<SphereCollider>().trigger = true;
    cat.Attach<RigidBody>().affectedByGravity = false;
    cat.Attach<ContactLog>(heard);
    engine::SceneObject& paw = w.Object("Paw", Vector3::Zero);
    paw.SetParent(&cat);
    paw.Attach<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    w.Steps(20);

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(cat.GetTransform().Position(), Vector3::Zero) << "not pushed by its own paw";
}

TEST(PhysicsContacts, ContactStepsSkipDisabledComponentsAndAFailingStepDoesNotStopTheOthers) {
    struct Throws : engine::Component {
        void CollisionBegin(const engine::Collision&) override { throw std::runtime_error("boom"); }
    };
    CrateOnFloor w;
    std::vector<Heard> disabledHeard, laterHeard;
    w.crate.Attach<Throws>();
    w.crate.Attach<ContactLog>(disabledHeard).SetEnabled(false);
    w.crate.Attach<ContactLog>(laterHeard);
    w.Steps(60);

    EXPECT_TRUE(disabledHeard.empty());
    EXPECT_EQ(Names(laterHeard), std::vector<std::string>{"CollisionBegin Floor"});
    EXPECT_TRUE(w.world.Logs().Contains(engine::LogLevel::Exception, "boom"));
}

} // namespace
