// The pool behind routine and task frames: blocks are kept and handed out again by size class,
// and a frame goes back to the pool however its routine or task ends.

#include "engine/core/Component.h"
#include "engine/core/FramePool.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using engine::FramePool;
using engine::testing::TestWorld;

// Adds no steps; it is here to own the routines whose frames are counted.
class Host : public engine::Component {
    ENGINE_TYPE_NAME("Tests.FramePoolHost")
};

TEST(CoreFramePool, ABlockComesBackForTheSameSizeClassOnly) {
    struct Case {
        std::size_t first;
        std::size_t second;
        bool sameBlock;
    };
    // Covers exact repeats, the two ends of a class and neighbours across an edge: a block of 100
    // serves 128 but not 129.
    const Case cases[] = {
        {100, 100, true},  {100, 128, true},  {65, 127, true},  {1, 64, true},
        {100, 64, false},  {100, 129, false}, {64, 65, false},  {600, 200, false},
    };
    for (const Case& c : cases) {
        void* first = FramePool::Allocate(c.first);
        FramePool::Free(first, c.first);
        void* second = FramePool::Allocate(c.second);
        // Compares addresses only. In the cases that expect different blocks, the first one is
        // still kept in the list of its own class.
        EXPECT_EQ(second == first, c.sameBlock) << c.first << " then " << c.second << " bytes";
        // Freed with the second size, the one it was last handed out for.
        FramePool::Free(second, c.second);
    }
}

TEST(CoreFramePool, ABlockIsWholeForAnySizeOfItsClass) {
    // A block asked for with the smallest size of its class serves the largest one too.
    char* small = static_cast<char*>(FramePool::Allocate(65));
    FramePool::Free(small, 65);
    char* large = static_cast<char*>(FramePool::Allocate(128));
    ASSERT_EQ(large, small);
    // Fills the whole class size although the block was first asked for with 65 bytes, so a block
    // cut to the first request would be overrun.
    for (int i = 0; i < 128; ++i) large[i] = static_cast<char>(i);
    EXPECT_EQ(large[127], 127);
    FramePool::Free(large, 128);
}

// One byte above the limit is enough to leave the pool: the block counts neither as in use while
// held nor as kept once freed.
TEST(CoreFramePool, FramesLargerThanTheBiggestClassBypassThePool) {
    const auto inUse = FramePool::InUse();
    const auto kept = FramePool::Kept();
    void* block = FramePool::Allocate(FramePool::LargestPooled + 1);
    EXPECT_EQ(FramePool::InUse(), inUse);
    FramePool::Free(block, FramePool::LargestPooled + 1);
    EXPECT_EQ(FramePool::Kept(), kept);
}

engine::Routine WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
}

// Keeps its own frame and the inner one out for longer than any test here steps, so stopping it
// has to give back both.
engine::Routine Outer() {
    co_await WaitFrames(100);
}

TEST(CoreFramePool, ARoutineFrameReturnsHoweverTheRoutineEnds) {
    struct Case {
        const char* name;
        // Ends the routine in the case's own way; it gets the world, object, host and handle, and
        // each case uses what it needs.
        std::function<void(TestWorld&, engine::SceneObject&, Host&, engine::RoutineHandle)> end;
        bool nested;
    };
    const Case cases[] = {
        {"runs to its end", [](TestWorld& w, auto&, auto&, auto) { w.StepFrames(5); }, false},
        {"stopped by handle", [](TestWorld&, auto&, Host& h, auto r) { h.StopRoutine(r); }, false},
        {"stop all", [](TestWorld&, auto&, Host& h, auto) { h.StopAllRoutines(); }, false},
        {"object deactivated", [](TestWorld&, engine::SceneObject& o, auto&, auto) { o.SetActive(false); }, false},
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
        // A world for each case, so a destroyed object or stopped host does not affect the next
        // one.
        TestWorld world(0.01);
        auto& object = world.Object();
        auto& host = object.Attach<Host>();
        // Read after the object and host exist. The cases that destroy them still expect this same
        // number, so only routine frames may change this count.
        const auto before = FramePool::InUse();
        const auto handle = host.StartRoutine(c.nested ? Outer() : WaitFrames(3));
        // Nested cases have two frames out by the time StartRoutine returns, because Outer has
        // already started the routine it waits for.
        EXPECT_EQ(FramePool::InUse(), before + (c.nested ? 2 : 1)) << c.name;
        c.end(world, object, host, handle);
        world.StepFrames(1);
        EXPECT_EQ(FramePool::InUse(), before) << c.name;
    }
}

TEST(CoreFramePool, RepeatedRoutinesReuseTheSameBlocks) {
    TestWorld world(0.01);
    auto& host = world.Object().Attach<Host>();
    // Mixes a routine that ends by itself within three steps with a nested one that has to be
    // stopped, so blocks come back both ways.
    auto cycle = [&] {
        host.StartRoutine(Outer());
        host.StartRoutine(WaitFrames(2));
        world.StepFrames(3);
        host.StopAllRoutines();
        world.StepFrames(1);
    };
    cycle();
    // The first cycle brings the pool to its peak. From then on blocks may only move between in
    // use and kept, which leaves this sum unchanged over the 50 further cycles.
    const auto held = FramePool::InUse() + static_cast<std::ptrdiff_t>(FramePool::Kept());
    for (int i = 0; i < 50; ++i) cycle();
    EXPECT_EQ(FramePool::InUse() + static_cast<std::ptrdiff_t>(FramePool::Kept()), held)
        << "the pool grows only to the most frames alive at once";
}

engine::Task<int> DelayedValue(int ms) {
    co_await engine::Delay(ms);
    co_return ms;
}

// Starts a task from its creation step, so the task belongs to it.
class TaskHost : public engine::Component {
    ENGINE_TYPE_NAME("Tests.FramePoolTaskHost")
public:
    engine::Task<int> pending;
    void CreationStep() override { pending = DelayedValue(100); }
};

TEST(CoreFramePool, ATaskFrameReturnsWhenTheTaskEndsOrIsCancelled) {
    TestWorld world(0.01);
    const auto before = FramePool::InUse();
    {
        // The frame is counted at once and must be gone when the delay is over, even though `task`
        // lives to the end of this block.
        auto task = DelayedValue(30);
        EXPECT_EQ(FramePool::InUse(), before + 1);
        world.StepFrames(5);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), 30);
        EXPECT_EQ(FramePool::InUse(), before) << "a finished task";
    }
    auto& object = world.Object();
    auto& host = object.Attach<TaskHost>();
    // Held apart from the host, so the cancelled flag can still be read once the host and its
    // `pending` are gone.
    const auto core = host.pending.Core();
    // One more right after Attach: the creation step has already run and started the task, and the
    // object and host add nothing to this count.
    EXPECT_EQ(FramePool::InUse(), before + 1);
    world->Destroy(object);
    // Far less than the 100 ms delay, so the frame comes back through the cancellation and not
    // because the task finished.
    world.StepFrames(2);
    EXPECT_TRUE(core->canceled);
    EXPECT_EQ(FramePool::InUse(), before) << "a task cancelled with its owner";
}

TEST(CoreFramePool, EachThreadKeepsItsOwnBlocksAndReturnsThemWhenItEnds) {
    void* mainBlock = FramePool::Allocate(200);
    FramePool::Free(mainBlock, 200);
    // Taken with the block already freed, so it is part of the number the worker must leave
    // unchanged.
    const auto mainKept = FramePool::Kept();
    void* threadFirst = nullptr;
    void* threadSecond = nullptr;
    std::thread worker([&] {
        threadFirst = FramePool::Allocate(200);
        FramePool::Free(threadFirst, 200);
        threadSecond = FramePool::Allocate(200);
        // Kept when the thread ends: the leak checker reports it if the thread's lists are not
        // handed back to the heap.
        FramePool::Free(threadSecond, 200);
    });
    // Makes the worker's writes to the two pointers visible here, and lets its lists be given back
    // before the checks.
    worker.join();
    EXPECT_EQ(threadSecond, threadFirst) << "reused on the worker thread";
    // mainBlock is still kept by this thread, so the same address on the worker would mean that
    // the two share a list.
    EXPECT_NE(threadFirst, mainBlock) << "the worker did not take the main thread's block";
    EXPECT_EQ(FramePool::Kept(), mainKept);
}

} // namespace
