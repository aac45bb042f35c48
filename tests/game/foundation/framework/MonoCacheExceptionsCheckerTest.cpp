#include "game/foundation/framework/MonoCacheExceptionsChecker.h"

#include "game/foundation/framework/GlobalUpdate.h"
#include "game/foundation/framework/SingleMono.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::testing::TestWorld;
using namespace Vantorel::Api::UpdateSystem;

class Clean : public CheckedSingleMono<Clean> {
    ENGINE_TYPE_NAME("Tests.Framework.Clean")
protected:
    void Tick() override {}
};

class TakesFrame : public SingleMono {
    ENGINE_TYPE_NAME("Tests.Framework.TakesFrame")
public:
    void FrameStep() override {}
};

// Declared where outside code cannot name them: still found.
class TakesHidden : public SingleMono {
    ENGINE_TYPE_NAME("Tests.Framework.TakesHidden")
    void EnableStep() override {}

protected:
    void PhysicsStep() override {}
};

// Inherits TakesFrame's step without declaring one of its own.
class InheritsFrame : public TakesFrame {
    ENGINE_TYPE_NAME("Tests.Framework.InheritsFrame")
};

struct Declared {
    bool enable, disable, frame, physics, late;
    bool operator==(const Declared&) const = default;
};
Declared Of(const SingleMonoTypeInfo& info) {
    return {info.enableStep, info.disableStep, info.frameStep, info.physicsStep, info.lateFrameStep};
}

TEST(FrameworkMonoCacheExceptionsChecker, FindsTheStepsATypeDeclaresItself) {
    EXPECT_EQ(Of(SingleMonoTypeInfo::Of<Clean>()), (Declared{false, false, false, false, false}));
    EXPECT_EQ(Of(SingleMonoTypeInfo::Of<TakesFrame>()), (Declared{false, false, true, false, false}));
    EXPECT_EQ(Of(SingleMonoTypeInfo::Of<TakesHidden>()), (Declared{true, false, false, true, false}));
    EXPECT_EQ(Of(SingleMonoTypeInfo::Of<InheritsFrame>()), (Declared{false, false, false, false, false}));
    EXPECT_EQ(SingleMonoTypeInfo::Of<TakesHidden>().typeName, "Tests.Framework.TakesHidden");
}

TEST(FrameworkMonoCacheExceptionsChecker, CheckedTypesAreRegisteredBeforeStartUp) {
    const auto& types = MonoCacheExceptionsChecker::RegisteredTypes();
    EXPECT_TRUE(std::any_of(types.begin(), types.end(), [](const SingleMonoTypeInfo& t) {
        return t.typeName == "Tests.Framework.Clean";
    }));

    TestWorld world;
    world.Object("GlobalUpdate").Attach<GlobalUpdate>();
    world.Object("Clean").Attach<Clean>();
    EXPECT_EQ(world.Logs().Entries().size(), 0u) << "no registered type takes an engine step";
}

TEST(FrameworkMonoCacheExceptionsChecker, WritesAnErrorOrAWarningPerStep) {
    TestWorld world;
    const SingleMonoTypeInfo everything{"Tests.Framework.Everything", true, true, true, true, true};
    MonoCacheExceptionsChecker::CheckTypes({&everything, 1});

    EXPECT_EQ(world.Logs().Count(LogLevel::Exception), 2u);
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(world.Logs().Contains(
        LogLevel::Exception,
        "<color=#E22121>EnableStep</color> <color=#FFFFFF>can't be implemented in subclass "
        "<color=#E22121>Tests.Framework.Everything</color> of <color=#F4CA16>SingleMono</color>. "
        "Use </color><color=#00FFF7>protected override void</color> "
        "<color=#F4CA16>OnEnabled()</color>"));
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Exception, "<color=#F4CA16>OnDisabled()</color>"));
    EXPECT_TRUE(world.Logs().Contains(
        LogLevel::Warning,
        "<color=#FFFFFF>It is recommended to replace <color=#F4CA16>FrameStep</color> method "
        "with <color=#00FFF7>protected override void </color><color=#F4CA16>Run()</color> in "
        "subclass <color=#F4CA16>Tests.Framework.Everything</color> of "
        "<color=#F4CA16>SingleMono</color></color>"));
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Warning, "<color=#F4CA16>FixedRun()</color>"));
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Warning, "<color=#F4CA16>LateRun()</color>"));
}

} // namespace
