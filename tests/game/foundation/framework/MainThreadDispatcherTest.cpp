#include "game/foundation/framework/MainThreadDispatcher.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::testing::TestWorld;
using Vantorel::Api::Utilities::MainThreadDispatcher;
using Journal = std::vector<std::string>;

class FrameworkDispatcher : public ::testing::Test {
protected:
    FrameworkDispatcher() { world.Object("MainThreadDispatcher").Attach<MainThreadDispatcher>(); }
    TestWorld world;
    Journal journal;
};

engine::Routine TwoFrames(Journal& journal) {
    journal.push_back("routine start");
    co_await engine::NextFrame();
    journal.push_back("routine next frame");
}

TEST_F(FrameworkDispatcher, RunsInPostingOrderAndPostsDuringTheDrainJoinIt) {
    MainThreadDispatcher::Enqueue([&] {
        journal.push_back("a");
        MainThreadDispatcher::Enqueue([&] { journal.push_back("posted by a"); });
    });
    MainThreadDispatcher::Enqueue(TwoFrames(journal));
    MainThreadDispatcher::Enqueue([&] { journal.push_back("b"); });
    EXPECT_TRUE(journal.empty()) << "nothing runs before the drain";

    world.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"a", "routine start", "b", "posted by a"}));
    world.StepFrames(1);
    EXPECT_EQ(journal.back(), "routine next frame");
}

TEST_F(FrameworkDispatcher, AFailureEndsTheDrainAndTheRestRunsNextFrame) {
    MainThreadDispatcher::Enqueue([&] { journal.push_back("a"); });
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("queued action failed"); });
    MainThreadDispatcher::Enqueue([&] { journal.push_back("b"); });

    world.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"a"}));
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Exception), 1u);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Exception, "queued action failed"));
    world.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"a", "b"}));
}

TEST_F(FrameworkDispatcher, EnqueueAsyncCompletesAfterTheActionOrFailsWithIt) {
    auto succeeds = MainThreadDispatcher::EnqueueAsync([&] { journal.push_back("ran"); });
    auto fails = MainThreadDispatcher::EnqueueAsync([] { throw std::runtime_error("no permission"); });
    auto after = MainThreadDispatcher::EnqueueAsync([&] { journal.push_back("after"); });
    EXPECT_FALSE(succeeds.IsCompleted());

    world.StepFrames(1);
    ASSERT_TRUE(succeeds.IsCompleted());
    EXPECT_TRUE(succeeds.Result());
    ASSERT_TRUE(fails.IsFaulted());
    EXPECT_THROW(
        {
            try {
                fails.Result();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "no permission");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_TRUE(after.IsCompleted()) << "a failure caught by its task does not end the drain";
    EXPECT_EQ(journal, (Journal{"ran", "after"}));
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Exception), 0u);
}

TEST_F(FrameworkDispatcher, APostFromAnotherThreadWaitsForTheDrainToEnd) {
    std::thread poster;
    std::mutex mutex;
    std::condition_variable changed;
    bool posted = false;
    bool postedDuringDrain = false;
    MainThreadDispatcher::Enqueue([&] {
        poster = std::thread([&] {
            MainThreadDispatcher::Enqueue([&] { journal.push_back("from another thread"); });
            std::lock_guard lock(mutex);
            posted = true;
            changed.notify_all();
        });
        // Woken the moment an unguarded post gets through; a guarded one cannot get through
        // before the drain ends, so only then does the deadline pass.
        std::unique_lock lock(mutex);
        postedDuringDrain = changed.wait_for(lock, std::chrono::milliseconds(500), [&] { return posted; });
    });

    world.StepFrames(1);
    poster.join();
    EXPECT_FALSE(postedDuringDrain);
    EXPECT_TRUE(journal.empty()) << "posted after the drain: runs in the next one";
    world.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"from another thread"}));
}

} // namespace
