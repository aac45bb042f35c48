// Which components each step pass visits: only those whose class has the pass's step, and those
// whose first-frame step is still to come, in execution order then enable order.

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::testing::TestWorld;
using Journal = std::vector<std::string>;

// One base notes the steps; each class below overrides a different set of them.
class Noting : public engine::Component {
public:
    Noting(Journal& journal, std::string label, int order)
        : journal(journal), label(std::move(label)), order(order) {}
    int ExecutionOrder() const override { return order; }
    void Note(const char* step) { journal.push_back(std::string(step) + " " + label); }
    Journal& journal;
    std::string label;
    int order;
};

class FirstOnly : public Noting {
    ENGINE_TYPE_NAME("Tests.Passes.FirstOnly")
public:
    using Noting::Noting;
    std::function<void()> onFirst;
    void FirstFrameStep() override {
        Note("first");
        if (onFirst) onFirst();
    }
};

class FrameAndLate : public Noting {
    ENGINE_TYPE_NAME("Tests.Passes.FrameAndLate")
public:
    using Noting::Noting;
    void FrameStep() override { Note("frame"); }
    void LateFrameStep() override { Note("late"); }
};

class FirstAndLate : public Noting {
    ENGINE_TYPE_NAME("Tests.Passes.FirstAndLate")
public:
    using Noting::Noting;
    void FirstFrameStep() override { Note("first"); }
    void LateFrameStep() override { Note("late"); }
};

class PhysicsOnly : public Noting {
    ENGINE_TYPE_NAME("Tests.Passes.PhysicsOnly")
public:
    using Noting::Noting;
    void PhysicsStep() override { Note("physics"); }
};

class FrameBelowNamed : public PhysicsOnly {
public:
    using PhysicsOnly::PhysicsOnly;
    void FrameStep() override { Note("frame"); }
};

TEST(CorePasses, EachPassRunsTheStepsItHasInOrderAndFirstFrameStepsComeFirst) {
    Journal journal;
    TestWorld world(0.02); // one physics step per frame
    auto& a = world.Object("a");
    auto& b = world.Object("b");
    a.Attach<FrameAndLate>(journal, "A", 0);
    b.Attach<FirstOnly>(journal, "B", -1);
    a.Attach<FirstAndLate>(journal, "C", 1);
    b.Attach<PhysicsOnly>(journal, "D", 0);
    // Known to the world only as a Component: it keeps the frame step its named base lacks.
    b.AttachComponent(std::make_unique<FrameBelowNamed>(journal, "E", 2));
    world.StepFrames(2);
    EXPECT_EQ(journal, (Journal{// frame 1: first-frame steps in the first pass that comes
                                "first B", "physics D", "first C", "physics E", "frame A", "frame E",
                                "late A", "late C",
                                // frame 2
                                "physics D", "physics E", "frame A", "frame E", "late A", "late C"}));
}

TEST(CorePasses, AFirstFrameStepRunsOnceAndInTheFirstPassThatMeetsTheComponent) {
    Journal journal;
    TestWorld world;
    world->Time().fixedStep = 100.0; // no physics pass in these frames
    auto& object = world.Object();
    auto& flicker = object.Attach<FirstOnly>(journal, "flicker", 0);
    flicker.onFirst = [&] {
        flicker.SetEnabled(false);
        flicker.SetEnabled(true);
    };
    auto& waiting = object.Attach<FirstAndLate>(journal, "waiting", 0);
    waiting.SetEnabled(false);
    // Enabled from the frame pass: the late pass is the first to meet it.
    object.Attach<FirstOnly>(journal, "switch", 0).onFirst = [&] { waiting.SetEnabled(true); };
    world.StepFrames(2);
    EXPECT_EQ(journal,
              (Journal{"first flicker", "first switch", "first waiting", "late waiting", "late waiting"}));
}

} // namespace
