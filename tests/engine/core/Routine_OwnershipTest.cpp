// Who a routine belongs to, and what ends it: nested routines, routines waited for by handle,
// routines started on another component, and owners freed while their routine runs.

#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::testing::TestWorld;
using Journal = std::vector<std::string>;

class Host : public engine::Component {
    ENGINE_TYPE_NAME("Tests.OwnershipHost")
};

// Logs the label once on starting and once per frame after that, then the end entry: with 3 ticks
// the end comes in frame 3. With 0 ticks it never waits and ends inside the call that starts it.
// The label is taken by value, so a temporary may be passed.
engine::Routine Ticking(Journal& journal, std::string label, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        journal.push_back(label);
        co_await engine::NextFrame();
    }
    journal.push_back(label + " end");
}

// Never ends by itself, so only a stop can finish the chain above it.
engine::Routine Leaf(Journal& journal, engine::RoutineHandle* stopFromInside, Host* host) {
    for (int i = 0;; ++i) {
        journal.push_back("leaf");
        // Waits for the second round because the first runs inside StartRoutine, before the test's
        // handle has been assigned. The stop reaches this running routine too, and it ends at the
        // co_await below.
        if (stopFromInside && i == 1) host->StopRoutine(*stopFromInside);
        co_await engine::NextFrame();
    }
}

engine::Routine Middle(Journal& journal, engine::RoutineHandle* stopFromInside, Host* host) {
    journal.push_back("middle");
    co_await Leaf(journal, stopFromInside, host);
    // Must never be reached: this entry would show that stopping the leaf had let its caller go
    // on.
    journal.push_back("middle after leaf");
}

engine::Routine Top(Journal& journal, engine::RoutineHandle* stopFromInside, Host* host) {
    journal.push_back("top");
    co_await Middle(journal, stopFromInside, host);
    journal.push_back("top after middle");
}

struct NestedStopCase {
    const char* name;
    void (*stop)(TestWorld&, Host&, engine::RoutineHandle); // null: the leaf stops the top itself
    int leafTicks;                                          // a destroy lets the frame finish
};

TEST(CoreRoutineNesting, StoppingTheCallerStopsWhatItRunsNestedAtAnyDepth) {
    const NestedStopCase cases[] = {
        {"stop by handle", [](TestWorld&, Host& h, engine::RoutineHandle top) { h.StopRoutine(top); }, 2},
        {"stop all of the owner", [](TestWorld&, Host& h, engine::RoutineHandle) { h.StopAllRoutines(); }, 2},
        {"owner's object deactivated",
         [](TestWorld&, Host& h, engine::RoutineHandle) { h.Owner().SetActive(false); }, 2},
        {"owner destroyed", [](TestWorld& w, Host& h, engine::RoutineHandle) { w->Destroy(h); }, 3},
        {"the innermost routine stops the outermost", nullptr, 2},
    };
    for (const auto& c : cases) {
        // Declared before the world and so destroyed after it, since the routines hold a reference
        // to it.
        Journal journal;
        TestWorld world;
        auto& host = world.Object().Attach<Host>();
        engine::RoutineHandle top;
        // The address of top goes in before the handle exists. The leaf reads it only from its
        // second round on, when the assignment has been made.
        top = host.StartRoutine(Top(journal, c.stop ? nullptr : &top, &host));
        EXPECT_EQ(journal, (Journal{"top", "middle", "leaf"})) << c.name << ": nested bodies run at once";
        // Each nested routine counts as a live one of its own: top, middle and leaf.
        EXPECT_EQ(world->Routines().LiveCount(), 3u) << c.name;
        world.StepFrames(1);
        if (c.stop) c.stop(world, host, top);
        world.StepFrames(4);
        Journal expected{"top", "middle"};
        // The leaf logs once at the start and once in frame 1, which makes 2. A destroy lets one
        // more frame run, which makes 3.
        expected.insert(expected.end(), static_cast<std::size_t>(c.leafTicks), "leaf");
        EXPECT_EQ(journal, expected) << c.name;
        EXPECT_EQ(world->Routines().LiveCount(), 0u) << c.name;
        EXPECT_FALSE(world->Routines().IsRunning(top)) << c.name;
    }
}

TEST(CoreRoutineNesting, ANestedRoutineThatEndsLetsItsCallerGoOnInTheSameFrame) {
    Journal journal;
    TestWorld world;
    auto& host = world.Object().Attach<Host>();
    host.StartRoutine([](Journal& j) -> engine::Routine {
        co_await Ticking(j, "inner", 2);
        j.push_back("outer");
        co_await Ticking(j, "ends at once", 0);
        j.push_back("outer again");
    }(journal));
    // One "inner" was logged on starting and this frame adds the second. The next frame ends the
    // inner routine, and all that follows fits into it because a routine with 0 ticks never
    // suspends.
    world.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"inner", "inner"}));
    world.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"inner", "inner", "inner end", "outer", "ends at once end", "outer again"}));
    EXPECT_EQ(world->Routines().LiveCount(), 0u);
}

TEST(CoreRoutineNesting, StoppingAWaiterByHandleLeavesTheRoutineItWaitsForRunning) {
    Journal journal;
    TestWorld world;
    auto& host = world.Object().Attach<Host>();
    const auto independent = host.StartRoutine(Ticking(journal, "independent", 3));
    const auto waiter = host.StartRoutine([](Journal& j, engine::RoutineHandle other) -> engine::Routine {
        // Waiting on a handle leaves the other routine independent, unlike co_await on a routine
        // object, where stopping the caller stops the inner one as well.
        co_await other;
        j.push_back("waiter");
    }(journal, independent));
    world.StepFrames(1);
    host.StopRoutine(waiter);
    // The independent routine logged at the start and in frames 1 and 2, and ends in frame 3, so
    // these four frames leave room to spare.
    world.StepFrames(4);
    EXPECT_EQ(journal, (Journal{"independent", "independent", "independent", "independent end"}));
    EXPECT_FALSE(world->Routines().IsRunning(independent));
}

TEST(CoreRoutineOwner, ARoutineStartedOnAnotherComponentBelongsToIt) {
    Journal journal;
    TestWorld world;
    auto& starter = world.Object("starter").Attach<Host>();
    auto& chosen = world.Object("chosen").Attach<Host>();
    engine::RoutineHandle handle;
    starter.StartRoutine([](Host& other, Journal& j, engine::RoutineHandle& started) -> engine::Routine {
        // The handle is passed out through a reference to the test's variable, as the test has no
        // other way to name the routine started in here.
        started = other.StartRoutine(Ticking(j, "tick", 100));
        // A wait far longer than the test, so the starter's own routine is still alive when it is
        // stopped.
        co_await engine::WaitSeconds(100);
    }(chosen, journal, handle));
    starter.StopAllRoutines();
    starter.Owner().SetActive(false);
    world.StepFrames(2);
    EXPECT_TRUE(world->Routines().IsRunning(handle)) << "the starter has no say over it";
    world->Destroy(chosen.Owner());
    world.StepFrames(2);
    EXPECT_FALSE(world->Routines().IsRunning(handle)) << "it ends with the component it was started on";
    // One entry at the start, two from the first two frames and one from the frame that carries
    // out the destroy.
    EXPECT_EQ(journal.size(), 4u);
}

// A routine whose owner an immediate scene load frees while the routine runs, and what the
// routine does next; the scheduler must not reach the freed owner (AddressSanitizer checks).
struct FreedOwnerCase {
    const char* name;
    int then; // 0: waits again, 1: ends, 2: fails
    std::vector<std::string> logs;
};

engine::Routine OpensTheNextScene(Journal& journal, int then) {
    // Makes the load happen while a frame is resuming the routine, not inside StartRoutine.
    co_await engine::NextFrame();
    // The load frees the owner before it returns. From here on the routine may use only its
    // parameters, which live in its own frame, and the test's journal.
    engine::World::Current().OpenScene("Next", 1);
    journal.push_back("scene opened");
    if (then == 2) throw std::runtime_error("failed after the load");
    if (then == 0) {
        co_await engine::NextFrame();
        journal.push_back("never");
    }
}

TEST(CoreRoutineOwner, AnOwnerFreedWhileItsRoutineRunsEndsTheRoutineAtItsNextWait) {
    const FreedOwnerCase cases[] = {
        {"waits again", 0, {}},
        {"ends", 1, {}},
        {"fails", 2, {"failed after the load"}},
    };
    for (const auto& c : cases) {
        Journal journal;
        TestWorld world;
        auto& host = world.Object("owner").Attach<Host>();
        host.StartRoutine(OpensTheNextScene(journal, c.then));
        // The load happens in frame 1. Two more frames give the row that waits again the chance to
        // log "never" if it were wrongly resumed.
        world.StepFrames(3);
        EXPECT_EQ(journal, (Journal{"scene opened"})) << c.name;
        EXPECT_EQ(world->Routines().LiveCount(), 0u) << c.name;
        std::vector<std::string> logs;
        // Collects every entry, so the rows that expect no logs also fail on an unexpected error.
        for (const auto& entry : world.Logs().Entries())
            logs.push_back(entry.text);
        EXPECT_EQ(logs, c.logs) << c.name;
    }
}

} // namespace
