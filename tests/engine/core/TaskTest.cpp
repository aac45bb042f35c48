/*
 * Runs coroutine tasks in a test world and checks the frame in which they start, resume, finish,
 * fail or are cancelled. The helper coroutines write into a vector or counter owned by the test,
 * and the test compares it after stepping frames, so a wrong resume shows up as a missing or extra
 * entry. A reference parameter stays a reference inside a suspended coroutine, so what it names
 * has to outlive the task. The last tests cover actions posted from another thread and tasks still
 * waiting when the world goes away.
 */
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

namespace {

using engine::testing::TestWorld;

engine::Task<int> DelayedValue(int ms, int value, std::vector<std::string>& log) {
    log.push_back("start");
    co_await engine::Delay(ms);
    log.push_back("resumed");
    co_return value;
}

TEST(CoreTasks, StartEagerlyAndADelayUsesTheVirtualRealClock) {
    TestWorld world(0.01);
    std::vector<std::string> log;
    auto task = DelayedValue(100, 7, log);
    EXPECT_EQ(log, (std::vector<std::string>{"start"})) << "runs synchronously to its first wait";
    engine::Time::SetScale(0.0f); // a pause does not slow a real-time delay
    // At 0.01 s a frame the 100 ms delay needs ten frames: pending after nine, complete after the
    // tenth, although the time scale is zero.
    world.StepFrames(9);
    EXPECT_FALSE(task.IsCompleted());
    world.StepFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
}

// Takes the tasks by reference, so the caller keeps both alive until the sum is done. Which
// operand is awaited first is unspecified, which is harmless for an addition.
engine::Task<int> Sum(engine::Task<int>& a, engine::Task<int>& b) { co_return co_await a + co_await b; }

TEST(CoreTasks, AwaitingOtherTasksAndCompletionSources) {
    TestWorld world;
    std::vector<std::string> log;
    engine::TaskSource<int> source;
    auto fromSource = source.GetTask();
    auto delayed = DelayedValue(20, 2, log);
    auto sum = Sum(fromSource, delayed);
    world.StepFrames(5);
    EXPECT_FALSE(sum.IsCompleted());
    EXPECT_TRUE(source.SetResult(40));
    EXPECT_FALSE(source.SetResult(1)) << "completes once";
    // No frame is stepped after SetResult, so this also checks that completing the source resumes
    // the waiting sum at once: 40 + 2 = 42.
    ASSERT_TRUE(sum.IsCompleted());
    EXPECT_EQ(sum.Result(), 42);
}

engine::Task<> Fails() {
    // Suspending first makes the throw happen on a later resume in the frame loop, not inside the
    // call that starts the task.
    co_await engine::NextFrame();
    throw std::runtime_error("load failed");
}

engine::Task<std::string> Catches() {
    try {
        co_await Fails();
    } catch (const std::exception& e) {
        co_return std::string("caught: ") + e.what();
    }
    co_return "nothing";
}

TEST(CoreTasks, FailuresReachTheAwaiterAndADetachedFailureIsLogged) {
    TestWorld world;
    auto caught = Catches();
    world.StepFrames(2);
    EXPECT_EQ(caught.Result(), "caught: load failed");
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Exception), 0u) << "an observed failure is not logged";

    // Nothing awaits this task, so the log is the one place where its failure can show.
    Fails().Detach();
    world.StepFrames(2);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Exception, "load failed"));
}

engine::Task<> WaitWithToken(engine::CancelToken token, std::vector<std::string>& log) {
    try {
        co_await engine::Delay(1000, token);
        log.push_back("elapsed");
    } catch (const engine::TaskCanceled&) {
        log.push_back("canceled");
        // Rethrowing is what makes the task itself end as canceled; swallowing the exception here
        // would let it complete normally.
        throw;
    }
}

TEST(CoreTasks, ACancelledTokenEndsTheWaitEarly) {
    TestWorld world;
    std::vector<std::string> log;
    engine::CancelSource cancel;
    auto task = WaitWithToken(cancel.Token(), log);
    world.StepFrames(3);
    cancel.Cancel();
    world.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"canceled"}));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.Result(), engine::TaskCanceled);
}

// Starts a task from its creation step; the task writes into the component when it resumes.
class Loader : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Loader")
public:
    explicit Loader(int* resumed) : _resumed(resumed) {}
    engine::Task<> Pending;
    void CreationStep() override { Pending = Run(); }

private:
    // Both increments go through a member, so a resume after the component is freed would read
    // freed memory.
    engine::Task<> Run() {
        co_await engine::Delay(100);
        ++*_resumed;
        co_await engine::NextFrame();
        ++*_resumed;
    }
    int* _resumed;
};

TEST(CoreTasks, ATaskStartedByAComponentIsCancelledWhenTheComponentIsDestroyed) {
    TestWorld world(0.01);
    int resumed = 0;
    auto& object = world.Object();
    auto& loader = object.Attach<Loader>(&resumed);
    // Fetched before the destruction because Pending goes away with the component, while the final
    // state still has to be read.
    auto core = loader.Pending.Core();
    world.StepFrames(3);
    world->Destroy(object);
    world.StepFrames(20);
    EXPECT_EQ(resumed, 0) << "never resumes into a destroyed object";
    EXPECT_TRUE(core->done);
    EXPECT_TRUE(core->canceled);

    // The same task of a living component runs to its end.
    auto& kept = world.Object().Attach<Loader>(&resumed);
    // The delay takes ten frames and NextFrame one more, so twelve frames reach both increments.
    world.StepFrames(12);
    EXPECT_EQ(resumed, 2);
    EXPECT_TRUE(kept.Pending.IsCompleted());
}

engine::Task<int> FrameSteps(std::vector<std::uint64_t>& frames) {
    co_await engine::NextFrame();
    frames.push_back(engine::Time::FrameCount());
    co_await engine::EndOfFrame();
    frames.push_back(engine::Time::FrameCount());
    // The frames noted are 1, 1 and 5: EndOfFrame resumes within the frame that NextFrame reached,
    // and the condition holds from frame 5.
    co_await engine::WaitUntil([] { return engine::Time::FrameCount() >= 5; });
    frames.push_back(engine::Time::FrameCount());
    co_return 1;
}

TEST(CoreTasks, NextFrameEndOfFrameAndConditionAwaitables) {
    TestWorld world;
    std::vector<std::uint64_t> frames;
    auto task = FrameSteps(frames);
    world.StepFrames(6);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 1, 5}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(CoreTasks, PostedActionsRunOnTheMainThreadInTheFrameLoop) {
    TestWorld world;
    std::vector<int> order;
    std::thread worker([&] { world->Post([&] { order.push_back(1); }); });
    // Joining before the second Post fixes the queue order, so the expected 1, 2 does not depend
    // on thread timing.
    worker.join();
    world->Post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    world.StepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

} // namespace

namespace {

// Taken by value so that the coroutine's own frame holds the awaited task while it is suspended.
engine::Task<int> AwaitSource(engine::Task<int> source) { co_return co_await source; }

// LeakSanitizer fails the run if a suspended frame outlives its world.
TEST(CoreTasks, TeardownEndsTasksThatStillWait) {
    // Declared outside the world's block, so the source is still alive and unset when the world
    // ends; the cancellation cannot come from the source going away.
    engine::TaskSource<int> never;
    std::vector<std::string> log;
    engine::Task<int> onSource, onDelay;
    {
        TestWorld world;
        onSource = AwaitSource(never.GetTask());
        onDelay = DelayedValue(10000, 1, log);
        world.StepFrames(2);
    }
    EXPECT_TRUE(onSource.IsCanceled());
    EXPECT_TRUE(onDelay.IsCanceled());
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
}

} // namespace
