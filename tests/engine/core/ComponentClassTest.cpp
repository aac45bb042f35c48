// Which per-frame steps the engine takes a component class to have.

#include "engine/core/ComponentClass.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::ComponentClass;
using engine::StepSet;
using engine::StepsOf;
namespace Steps = engine::Steps;

class NoSteps : public engine::Component {
    ENGINE_TYPE_NAME("Tests.NoSteps")
public:
    void EnableStep() override {} // not a per-frame step
};

class FrameAndFirst : public engine::Component {
    ENGINE_TYPE_NAME("Tests.FrameAndFirst")
public:
    void FirstFrameStep() override {}
    void FrameStep() override {}
};

class PrivatePhysics : public engine::Component {
    ENGINE_TYPE_NAME("Tests.PrivatePhysics")
private:
    void PhysicsStep() override {}
};

// Inherits the frame steps and adds a late one.
class AddsLate : public FrameAndFirst {
    ENGINE_TYPE_NAME("Tests.AddsLate")
public:
    void LateFrameStep() override {}
};

// Gives no name of its own, so nothing declares what it adds to the class above.
class UnnamedBelowNoSteps : public NoSteps {
public:
    void FrameStep() override {}
};

TEST(CoreComponentClass, StepsAreThoseTheClassOrItsBasesOverride) {
    const struct {
        const char* type;
        StepSet steps;
        StepSet expected;
    } cases[] = {
        {"Component itself", StepsOf<engine::Component>(), 0},
        {"NoSteps", StepsOf<NoSteps>(), 0},
        {"FrameAndFirst", StepsOf<FrameAndFirst>(), Steps::FirstFrame | Steps::Frame},
        {"PrivatePhysics (cannot be named, so counted)", StepsOf<PrivatePhysics>(), Steps::Physics},
        {"AddsLate", StepsOf<AddsLate>(), Steps::FirstFrame | Steps::Frame | Steps::LateFrame},
        {"UnnamedBelowNoSteps", StepsOf<UnnamedBelowNoSteps>(), Steps::Frame},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.steps, c.expected) << c.type;
}

TEST(CoreComponentClass, AClassKnownOnlyThroughItsBaseTakesEveryStep) {
    engine::testing::TestWorld world;
    auto& object = world.Object();
    // Built the way factories and loaders build: the world sees only a Component.
    auto& unnamed = object.AttachComponent(std::make_unique<UnnamedBelowNoSteps>());
    auto& base = object.AttachComponent(std::make_unique<NoSteps>());
    EXPECT_EQ(ComponentClass::Of(base).OwnSteps(), 0u) << "declared by its ENGINE_TYPE_NAME";
    EXPECT_EQ(ComponentClass::Of(unnamed).OwnSteps(), Steps::All)
        << "the base's declaration must not stand for a class below it";
    auto& attached = object.Attach<AddsLate>();
    EXPECT_EQ(ComponentClass::Of(attached).OwnSteps(), StepsOf<AddsLate>());
}

} // namespace
