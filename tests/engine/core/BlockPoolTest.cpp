// The pool behind routine and task frames, scene objects and components: blocks are kept and
// handed out again by size class, and a frame goes back to the pool however its routine or task
// ends.

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using engine::BlockPool;
using engine::testing::TestWorld;

// A component with no steps of its own; the tests need it as an owner that can start and stop
// routines.
class Host : public engine::Component {
    ENGINE_TYPE_NAME("Tests.BlockPoolHost")
};

TEST(CoreBlockPool, ABlockComesBackForTheSameSizeClassOnly) {
    struct Case {
        std::size_t first;
        std::size_t second;
        bool sameBlock;
    };
    // The pairs sit on both sides of the class edges at 64 and 128 bytes: 65 and 127 share a
    // class, while 64 and 65 differ by one byte and do not.
    const Case cases[] = {
        {100, 100, true}, {100, 128, true},  {65, 127, true}, {1, 64, true},
        {100, 64, false}, {100, 129, false}, {64, 65, false}, {600, 200, false},
    };
    for (const Case& c : cases) {
        void* first = BlockPool::Allocate(c.first);
        // Free is given the size the block was asked for with, not the size of its class; 100 and
        // 128 have to lead to the same list.
        BlockPool::Free(first, c.first);
        void* second = BlockPool::Allocate(c.second);
        // A class may keep several blocks, so equality also needs the block freed last to be the
        // first one handed out again.
        EXPECT_EQ(second == first, c.sameBlock) << c.first << " then " << c.second << " bytes";
        BlockPool::Free(second, c.second);
    }
}

TEST(CoreBlockPool, ABlockIsWholeForAnySizeOfItsClass) {
    // A block asked for with the smallest size of its class serves the largest one too.
    char* small = static_cast<char*>(BlockPool::Allocate(65));
    BlockPool::Free(small, 65);
    char* large = static_cast<char*>(BlockPool::Allocate(128));
    ASSERT_EQ(large, small);
    // Writes up to the last byte of the class. Had the block been made for 65 bytes only, a memory
    // checker would stop here. The values end at 127, which fits a signed char too.
    for (int i = 0; i < 128; ++i)
        large[i] = static_cast<char>(i);
    EXPECT_EQ(large[127], 127);
    BlockPool::Free(large, 128);
}

TEST(CoreBlockPool, FramesLargerThanTheBiggestClassBypassThePool) {
    // Both counts are compared with their values at the start, because earlier tests on this
    // thread leave kept blocks behind.
    const auto inUse = BlockPool::InUse();
    const auto kept = BlockPool::Kept();
    void* block = BlockPool::Allocate(BlockPool::LargestPooled + 1);
    EXPECT_EQ(BlockPool::InUse(), inUse);
    BlockPool::Free(block, BlockPool::LargestPooled + 1);
    EXPECT_EQ(BlockPool::Kept(), kept);
}

// With 0 frames the body ends without reaching a wait; otherwise the frame stays out until the
// last wait is over or the routine is stopped.
engine::Routine WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame();
}

// Holds two frames at once, its own and that of the inner routine. 100 frames is longer than any
// test here steps, so it ends by being stopped or by losing its owner.
engine::Routine Outer() {
    co_await WaitFrames(100);
}

// The same nesting as Outer, but it finishes by itself after a short wait, so it can warm up the
// host's bookkeeping without leaving frames out.
engine::Routine OuterBriefly() {
    co_await WaitFrames(1);
}

TEST(CoreBlockPool, ARoutineFrameReturnsHoweverTheRoutineEnds) {
    struct Case {
        const char* name;
        std::function<void(TestWorld&, engine::SceneObject&, Host&, engine::RoutineHandle)> end;
        bool nested;
    };
    const Case cases[] = {
        {"runs to its end", [](TestWorld& w, auto&, auto&, auto) { w.StepFrames(5); }, false},
        {"stopped by handle", [](TestWorld&, auto&, Host& h, auto r) { h.StopRoutine(r); }, false},
        {"stop all", [](TestWorld&, auto&, Host& h, auto) { h.StopAllRoutines(); }, false},
        {"object deactivated", [](TestWorld&, engine::SceneObject& o, auto&, auto) { o.SetActive(false); },
         false},
        {"owner destroyed",
         [](TestWorld& w, engine::SceneObject& o, auto&, auto) {
             w->Destroy(o);
             w.StepFrames(1);
         },
         false},
        {"nested, outer stopped", [](TestWorld&, auto&, Host& h, auto r) { h.StopRoutine(r); }, true},
        {"nested, owner destroyed",
         [](TestWorld& w, engine::SceneObject& o, auto&, auto) {
             w->Destroy(o);
             w.StepFrames(1);
         },
         true},
    };
    for (const Case& c : cases) {
        TestWorld world(0.01);
        // Objects and components come from the pool too: what an object with a host that has
        // run a routine holds.
        const auto empty = BlockPool::InUse();
        // Runs no wait, so its frame must be back before the count on the next line. A frame still
        // out there would be taken for part of the object.
        world.Object().Attach<Host>().StartRoutine(WaitFrames(0));
        const auto objectBlocks = BlockPool::InUse() - empty;
        world.StepFrames(1);

        // The object measured above stays alive and is in both later counts. This second one is
        // the one the case acts on.
        auto& object = world.Object();
        auto& host = object.Attach<Host>();
        // The host's list of routines, and a waited-on routine's room for its waiter: kept from
        // here on, with their slots.
        host.StartRoutine(OuterBriefly());
        world.StepFrames(3);
        // Read once OuterBriefly has ended, so it covers objects and routine bookkeeping but no
        // routine frame.
        const auto before = BlockPool::InUse();
        // The expected count hangs on the case's name: a new case that destroys its owner must
        // have "destroyed" in it, or the last check expects the object's blocks to be still in
        // use.
        const bool destroys = std::string_view(c.name).find("destroyed") != std::string_view::npos;
        const auto handle = host.StartRoutine(c.nested ? Outer() : WaitFrames(3));
        // The inner frame is counted as soon as StartRoutine returns, so a routine runs up to its
        // first wait inside that call: Outer gives 2, WaitFrames(3) gives 1.
        EXPECT_EQ(BlockPool::InUse(), before + (c.nested ? 2 : 1)) << c.name;
        c.end(world, object, host, handle);
        world.StepFrames(1);
        // A stopped or finished routine brings the count back to `before`. With the owner
        // destroyed it drops lower, by the blocks of the object and its host.
        EXPECT_EQ(BlockPool::InUse(), before - (destroys ? objectBlocks : 0)) << c.name;
    }
}

TEST(CoreBlockPool, RepeatedRoutinesReuseTheSameBlocks) {
    TestWorld world(0.01);
    auto& host = world.Object().Attach<Host>();
    // Peaks at three frames: Outer, its inner wait and WaitFrames(2). The last ends within the
    // three steps; the other two are still waiting when they are stopped.
    auto cycle = [&] {
        host.StartRoutine(Outer());
        host.StartRoutine(WaitFrames(2));
        world.StepFrames(3);
        host.StopAllRoutines();
        world.StepFrames(1);
    };
    cycle();
    // Blocks in use plus blocks kept is what the pool holds for this thread. Handing a block out
    // or taking it back leaves the sum alone; only a new block raises it. The cast lets the
    // unsigned count join a signed one.
    const auto held = BlockPool::InUse() + static_cast<std::ptrdiff_t>(BlockPool::Kept());
    for (int i = 0; i < 50; ++i)
        cycle();
    EXPECT_EQ(BlockPool::InUse() + static_cast<std::ptrdiff_t>(BlockPool::Kept()), held)
        << "the pool grows only to the most frames alive at once";
}

engine::Task<int> DelayedValue(int ms) {
    co_await engine::Delay(ms);
    co_return ms;
}

// Starts a task from its creation step, so the task belongs to it.
class TaskHost : public engine::Component {
    ENGINE_TYPE_NAME("Tests.BlockPoolTaskHost")
public:
    engine::Task<int> pending;
    void CreationStep() override { pending = DelayedValue(100); }
};

TEST(CoreBlockPool, ATaskFrameReturnsWhenTheTaskEndsOrIsCancelled) {
    TestWorld world(0.01);
    const auto before = BlockPool::InUse();
    {
        auto task = DelayedValue(30);
        EXPECT_EQ(BlockPool::InUse(), before + 1);
        world.StepFrames(5);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), 30);
        // Checked while `task` is still in scope: the frame goes back when the task ends, not when
        // the Task object does.
        EXPECT_EQ(BlockPool::InUse(), before) << "a finished task";
    }
    auto& object = world.Object();
    auto& host = object.Attach<TaskHost>();
    // Taken before the owner is destroyed, since `host` and its `pending` cannot be read
    // afterwards.
    const auto core = host.pending.Core();
    world->Destroy(object);
    world.StepFrames(2);
    // Two frames are far too few for the 100 ms delay, so the task can only have ended by being
    // cancelled.
    EXPECT_TRUE(core->canceled);
    EXPECT_EQ(BlockPool::InUse(), before) << "a task cancelled with its owner, the owner and its object";
}

TEST(CoreBlockPool, EachThreadKeepsItsOwnBlocksAndReturnsThemWhenItEnds) {
    void* mainBlock = BlockPool::Allocate(200);
    BlockPool::Free(mainBlock, 200);
    // Counts mainBlock as kept. The same number after the worker has ended shows that the worker
    // neither took from this thread's lists nor added to them.
    const auto mainKept = BlockPool::Kept();
    void* threadFirst = nullptr;
    void* threadSecond = nullptr;
    std::thread worker([&] {
        threadFirst = BlockPool::Allocate(200);
        BlockPool::Free(threadFirst, 200);
        threadSecond = BlockPool::Allocate(200);
        // Kept when the thread ends: the leak checker reports it if the thread's lists are not
        // handed back to the heap.
        BlockPool::Free(threadSecond, 200);
    });
    // The pointers written by the worker may be read only after the join.
    worker.join();
    EXPECT_EQ(threadSecond, threadFirst) << "reused on the worker thread";
    EXPECT_NE(threadFirst, mainBlock) << "the worker did not take the main thread's block";
    EXPECT_EQ(BlockPool::Kept(), mainKept);
}

TEST(CoreBlockPool, APeakALittleAboveTheLastOneIsServedFromKeptBlocks) {
    // On a thread of its own, so the class starts empty.
    std::size_t afterFirstPeak = 0;
    std::size_t afterSecondPeak = 0;
    std::thread worker([&] {
        // Holds all its blocks at once before freeing them. Freeing each one straight away would
        // reuse a single block and never make the class grow.
        auto peak = [](int count) {
            std::vector<void*> held;
            for (int i = 0; i < count; ++i)
                held.push_back(BlockPool::Allocate(1000));
            for (void* block : held)
                BlockPool::Free(block, 1000);
        };
        peak(60);
        afterFirstPeak = BlockPool::Kept();
        peak(72); // a fifth higher
        afterSecondPeak = BlockPool::Kept();
    });
    worker.join();
    EXPECT_GE(afterFirstPeak, 72u) << "the class grew with room to spare";
    // 60 * 3 / 2 is 90, so the first peak must leave between 72 and 89 blocks kept.
    EXPECT_LT(afterFirstPeak, 60u * 3 / 2) << "but not without bound";
    EXPECT_EQ(afterSecondPeak, afterFirstPeak) << "the higher peak took no new block";
}

} // namespace
