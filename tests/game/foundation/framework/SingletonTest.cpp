/*
 * Tests how Singleton finds, caches and prunes its instance, using Boss as the component type. Get
 * looks an instance up and queues surplus ones for destruction, which takes effect when the world
 * steps a frame; IsInitialized tells whether an instance is cached. GetAsync repeats the lookup on
 * a timer until an instance turns up.
 */
#include "game/foundation/framework/Singleton.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::testing::TestWorld;
using Vantorel::Api::Utilities::Singleton;

class Boss : public Singleton<Boss> {
    ENGINE_TYPE_NAME("Tests.Framework.Boss")
};

constexpr const char* SurplusLine =
    "Something went wrong - there should never be more than 1 singleton in the "
    "scene! The first instance found will be used, and all others will be destroyed.";

TEST(FrameworkSingleton, NoInstanceGivesNull) {
    TestWorld world;
    EXPECT_EQ(Boss::Get(), nullptr);
    EXPECT_FALSE(Boss::IsInitialized());
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

TEST(FrameworkSingleton, SurplusInstancesAreDestroyedAndTheFirstSurvives) {
    TestWorld world;
    Boss& first = world.Object("First").Attach<Boss>();
    engine::SceneObject& inactive = world->CreateInactiveObject("Inactive");
    // A Ref turns false once its target is destroyed, so it can be tested after the frame, where a
    // plain reference would dangle.
    engine::Ref<Boss> hidden(inactive.Attach<Boss>());
    engine::SceneObject& third = world.Object("Third");
    engine::Ref<Boss> surplus(third.Attach<Boss>());

    EXPECT_EQ(Boss::Get(), &first);
    EXPECT_EQ(Boss::Get(), &first) << "the same frame: the surplus is only waiting for destruction";
    EXPECT_TRUE(Boss::IsInitialized());
    world.StepFrames(1);

    EXPECT_FALSE(hidden) << "inactive ones count too";
    EXPECT_FALSE(surplus);
    EXPECT_TRUE(third.Alive()) << "the component goes, not its object";
    EXPECT_FALSE(Boss::IsInitialized()) << "a surplus instance's destruction forgets the cache";
    EXPECT_EQ(Boss::Get(), &first) << "the next lookup finds the survivor";
    // Two surplus instances and three lookups still give a single error.
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, SurplusLine));
}

TEST(FrameworkSingleton, AnInstanceOnItsWayOutIsNeverReturned) {
    TestWorld world;
    engine::SceneObject& object = world.Object("Old");
    object.Attach<Boss>();
    ASSERT_NE(Boss::Get(), nullptr);
    // Only queued at this point: the component still exists, so Get has to look at its object's
    // state to reject it.
    world->Destroy(object);
    EXPECT_EQ(Boss::Get(), nullptr) << "destroying the object flags the object, not yet its components";
    EXPECT_FALSE(Boss::IsInitialized());

    Boss& replacement = world.Object("New").Attach<Boss>();
    EXPECT_EQ(Boss::Get(), &replacement);
    world.StepFrames(1);
    EXPECT_EQ(Boss::Get(), &replacement);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u) << "a leaving instance is no duplicate";
}

TEST(FrameworkSingleton, GetAsyncPollsEvery100MsOfRealTime) {
    TestWorld world; // 10 ms frames: polls at 100, 200, 300 ms
    auto task = Boss::GetAsync();
    // 25 frames are 250 ms, so the polls at 100 and 200 ms have missed. Four frames after the
    // attach it is 290 ms and the task still waits; the fifth reaches the poll at 300 ms.
    world.StepFrames(25);
    EXPECT_FALSE(task.IsCompleted());
    Boss& boss = world.Object("Late").Attach<Boss>();
    world.StepFrames(4);
    EXPECT_FALSE(task.IsCompleted()) << "found at the next poll, not at once";
    world.StepFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), &boss);

    auto present = Boss::GetAsync();
    ASSERT_TRUE(present.IsCompleted()) << "an existing instance completes at once";
    EXPECT_EQ(present.Result(), &boss);
}

} // namespace
