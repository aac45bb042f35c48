/*
 * Covers a set of small helpers, one group of tests for each: decibel conversion, coloured text,
 * range normalising, keeping objects across scene loads, waiting on a task from a routine, and
 * cloning data assets. The conversions are plain functions checked against tables or single
 * values. The rest run in a TestWorld, where scene loads, frame steps and log entries make their
 * effects visible.
 */
#include "game/foundation/framework/AudioUtils.h"
#include "game/foundation/framework/ColoredText.h"
#include "game/foundation/framework/DataAssetExtension.h"
#include "game/foundation/framework/KeepAcrossScenes.h"
#include "game/foundation/framework/TaskYieldExtensions.h"
#include "game/foundation/framework/Utils.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {
// A catalogue entry as data assets hold them.
struct PartRecord {
    std::string name;
    int price = 0;
};
} // namespace

// The registered name is the text the error log is searched for when an asset is missing.
ENGINE_REFLECT(PartRecord, "Tests.Framework.PartRecord") {
    type.Field("name", &PartRecord::name);
    type.Field("price", &PartRecord::price);
}

namespace {

using engine::testing::TestWorld;
using Vantorel::Api::Extensions::TaskYieldExtensions;
using Vantorel::Api::Utilities::AudioUtils;
using Vantorel::Api::Utilities::ColoredText;
using Vantorel::Api::Utilities::KeepAcrossScenes;
using Vantorel::Api::Utilities::Utils;

// Serves both directions: input is a linear volume for one table and decibels for the other.
struct DecibelCase {
    float input;
    float expected;
};
void PrintTo(const DecibelCase& c, std::ostream* os) {
    *os << c.input << " -> " << c.expected;
}

class FrameworkToDecibels : public ::testing::TestWithParam<DecibelCase> {};
TEST_P(FrameworkToDecibels, Converts) {
    EXPECT_NEAR(AudioUtils::ConvertToDecibels(GetParam().input), GetParam().expected, 1e-3f)
        << GetParam().input;
}
// The rows follow 20 * log10(volume): 0.5 gives -6.0206, and 1e-5 gives -100, which the floor
// raises to -80. Zero has no finite logarithm and lands on the same floor.
INSTANTIATE_TEST_SUITE_P(Table, FrameworkToDecibels,
                         ::testing::Values(DecibelCase{0.0f, -80.0f}, DecibelCase{1.0f, 0.0f},
                                           DecibelCase{0.5f, -6.0206f}, DecibelCase{0.1f, -20.0f},
                                           DecibelCase{-1.0f, -80.0f},   // clamped to 0
                                           DecibelCase{2.0f, 0.0f},      // clamped to 1
                                           DecibelCase{1e-5f, -80.0f})); // -100 dB, clamped

class FrameworkFromDecibels : public ::testing::TestWithParam<DecibelCase> {};
TEST_P(FrameworkFromDecibels, Converts) {
    EXPECT_NEAR(AudioUtils::ConvertFromDecibels(GetParam().input), GetParam().expected, 1e-4f)
        << GetParam().input;
}
// The reverse, 10^(dB / 20), on a range of -80 to +2: 2 dB gives 1.2589, so a result can exceed 1
// although the other direction stops at 0 dB.
INSTANTIATE_TEST_SUITE_P(Table, FrameworkFromDecibels,
                         ::testing::Values(DecibelCase{2.0f, 1.2589f}, DecibelCase{0.0f, 1.0f},
                                           DecibelCase{-6.0206f, 0.5f}, DecibelCase{-80.0f, 0.0f},
                                           DecibelCase{10.0f, 1.2589f},  // clamped to +2
                                           DecibelCase{-100.0f, 0.0f})); // clamped to -80

TEST(FrameworkColoredText, TheLeadingHashIsOptional) {
    EXPECT_EQ(ColoredText::GetColoredText("F4CA16", "Run()"), "<color=#F4CA16>Run()</color>");
    EXPECT_EQ(ColoredText::GetColoredText("#F4CA16", "Run()"), "<color=#F4CA16>Run()</color>");
}

TEST(FrameworkUtils, NormalizeIsNotClamped) {
    EXPECT_FLOAT_EQ(Utils::Normalize(5.0f, 0.0f, 10.0f), 0.5f);
    EXPECT_FLOAT_EQ(Utils::Normalize(15.0f, 0.0f, 10.0f), 1.5f);
    // A reversed range works as well: (2 - 4) / (0 - 4) = 0.5.
    EXPECT_FLOAT_EQ(Utils::Normalize(2.0f, 4.0f, 0.0f), 0.5f);
    // An empty range divides 1 by 0 here. The value has to lie off the bound to give infinity; 0 /
    // 0 would be NaN.
    EXPECT_TRUE(std::isinf(Utils::Normalize(2.0f, 1.0f, 1.0f)));
}

TEST(FrameworkKeepAcrossScenes, KeepsARootAndLeavesChildrenAlone) {
    TestWorld world;
    engine::SceneObject& root = world.Object("Root");
    engine::SceneObject& parent = world.Object("Parent");
    engine::SceneObject& child = world->CreateObject("Child", &parent);
    engine::Ref<engine::SceneObject> keptRoot(root), droppedChild(child);
    root.Attach<KeepAcrossScenes>();
    // On a child the component has no effect, and it logs no warning about it either.
    child.Attach<KeepAcrossScenes>();

    world->OpenScene("Next", 1);
    EXPECT_TRUE(keptRoot);
    EXPECT_FALSE(droppedChild) << "a child goes with its scene";
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Warning), 0u);
}

class Host : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Framework.Host")
};

// Both parameters are references that the suspended routine keeps using, so the task and the flag
// must outlive it.
engine::Routine WaitFor(const engine::Task<int>& task, bool& resumed) {
    co_await TaskYieldExtensions::AsYield(task);
    resumed = true;
}

TEST(FrameworkTaskYield, ARoutineWaitsUntilTheTaskCompletes) {
    TestWorld world;
    Host& host = world.Object("Host").Attach<Host>();
    engine::TaskSource<int> source;
    engine::Task<int> pending = source.GetTask();
    bool resumed = false;
    host.StartRoutine(WaitFor(pending, resumed));
    world.StepFrames(3);
    EXPECT_FALSE(resumed);
    // A failure ends the wait like a result does: the routine resumes without an exception, which
    // stays in the task until Result is called.
    source.SetFailure(std::make_exception_ptr(std::runtime_error("denied")));
    world.StepFrames(1);
    EXPECT_TRUE(resumed) << "a failed task has completed too";
    EXPECT_THROW(pending.Result(), std::runtime_error);

    bool resumedAtOnce = false;
    // The routine runs inside StartRoutine up to its first real wait, and a completed task gives
    // none, so the flag is set before the call returns.
    host.StartRoutine(WaitFor(pending, resumedAtOnce));
    EXPECT_TRUE(resumedAtOnce) << "no frame is lost on a task that is already complete";
}

TEST(FrameworkTaskYield, AMissingTaskIsRefused) {
    engine::Task<int> none;
    try {
        TaskYieldExtensions::AsYield(none);
        ADD_FAILURE() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'task'"), std::string::npos) << e.what();
    }
}

TEST(FrameworkDataAssetExtension, ACloneIsAnIndependentCopyAndAMissingAssetGivesADefault) {
    TestWorld world;
    const PartRecord asset{"Bow", 30};
    auto copy = Shared::Extensions::DataAssetExtension::Clone(&asset);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Bow");
    EXPECT_EQ(copy->price, 30);
    copy->price = 1;
    EXPECT_EQ(asset.price, 30) << "the loaded asset stays as it is";
    EXPECT_EQ(world.Logs().Entries().size(), 0u);

    // The type must be spelled out because nullptr gives nothing to deduce it from.
    auto fallback = Shared::Extensions::DataAssetExtension::Clone<PartRecord>(nullptr);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->name, "");
    EXPECT_EQ(fallback->price, 0);
    EXPECT_TRUE(world.Logs().ContainsFragment(engine::LogLevel::Error, "Tests.Framework.PartRecord"));
}

} // namespace
