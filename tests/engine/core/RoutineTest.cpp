/*
 * Checks in which frame routines resume, what stops them and how their failures are reported.
 * StartRoutine runs a routine at once up to its first wait, and the world's frames resume it from
 * there, so the tests alternate between changing something and stepping frames. The routines leave
 * marks in vectors or counters, whose content after a known number of frames shows how far each
 * one got. Where waits are given in seconds the world mostly uses 0.01 s frames, so that they come
 * out as whole frames.
 */
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::testing::TestWorld;

// A component that only hosts routines.
class Host : public engine::Component {
    ENGINE_TYPE_NAME("Tests.RoutineHost")
};

// Logs count steps with a wait after each, then "end". wait is taken by value, so it lives in the
// coroutine's own frame across suspensions, and it is called each round to make a fresh awaiter.
// log is only referenced and must stay alive as long as the routine can run.
engine::Routine Steps(std::vector<std::string>& log, std::function<engine::WaitAwaiter()> wait, int count) {
    for (int i = 0; i < count; ++i) {
        log.push_back("step" + std::to_string(i));
        co_await wait();
    }
    log.push_back("end");
}

// Frame (1-based) at which each step was logged, with "step0" logged before any frame.
std::vector<std::uint64_t> FramesOfSteps(TestWorld& world, std::function<engine::WaitAwaiter()> wait, int frames) {
    std::vector<std::string> log;
    std::vector<std::uint64_t> at;
    auto& host = world.Object().Attach<Host>();
    host.StartRoutine(Steps(log, std::move(wait), 3));
    std::size_t seen = 0;
    // Stamps the entries added since the last call with the current frame count. Called once
    // before any frame and once after each, so an entry logged during frame n gets n.
    auto note = [&] {
        for (; seen < log.size(); ++seen) at.push_back(world->FrameCount());
    };
    note();
    for (int i = 0; i < frames; ++i) {
        world.StepFrames(1);
        note();
    }
    return at;
}

// One kind of wait and the frames it should resume in. The frame-step test below uses the same
// struct with a single frame.
struct WaitCase {
    const char* name;
    std::function<engine::WaitAwaiter()> wait;
    std::vector<std::uint64_t> frames; // frame of step0, step1, step2, end
};

TEST(CoreRoutines, EachWaitKindResumesAtItsFrame) {
    const std::vector<WaitCase> cases = {
        {"next frame", [] { return engine::NextFrame(); }, {0, 1, 2, 3}},
        {"zero seconds is one frame", [] { return engine::WaitSeconds(0); }, {0, 1, 2, 3}},
        {"scaled seconds (10 ms frames)", [] { return engine::WaitSeconds(0.03); }, {0, 3, 6, 9}},
        {"real seconds", [] { return engine::WaitRealSeconds(0.02); }, {0, 2, 4, 6}},
        {"end of frame", [] { return engine::EndOfFrame(); }, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        // With 0.01 s frames, 0.03 s takes three frames and 0.02 real seconds take two, as the
        // world's frames drive the real clock too. Twelve frames are enough for the slowest row,
        // which ends in frame 9.
        TestWorld world(0.01);
        EXPECT_EQ(FramesOfSteps(world, c.wait, 12), c.frames) << c.name;
    }
}

// A frame step comes just before the frame's routine pass; a wait made in it must not end in
// that same pass.
TEST(CoreRoutines, WaitsMadeDuringAFrameStepResumeInTheNextFrame) {
    struct Starter : engine::Component {
        ENGINE_TYPE_NAME("Tests.FrameStepStarter")
    public:
        std::function<engine::WaitAwaiter()> wait;
        std::vector<std::uint64_t> resumedAt;
        void FrameStep() override {
            if (GetWorld().FrameCount() != 2) return;
            // The lambda captures nothing and takes the component as a parameter. Captures would
            // live in the temporary closure, which is gone after this statement, while parameters
            // are kept in the coroutine's frame.
            StartRoutine([](Starter& self) -> engine::Routine {
                co_await self.wait();
                self.resumedAt.push_back(self.GetWorld().FrameCount());
            }(*this));
        }
    };
    const WaitCase cases[] = {
        {"next frame", [] { return engine::NextFrame(); }, {3}},
        {"zero seconds", [] { return engine::WaitSeconds(0); }, {3}},
    };
    for (const auto& c : cases) {
        TestWorld world;
        auto& starter = world.Object().Attach<Starter>();
        starter.wait = c.wait;
        // The routine starts in frame 2 and must record 3. A wait that ended in the same pass
        // would record 2.
        world.StepFrames(4);
        EXPECT_EQ(starter.resumedAt, c.frames) << c.name;
    }
}

TEST(CoreRoutines, StartRunsSynchronouslyUpToTheFirstWait) {
    TestWorld world;
    std::vector<std::string> log;
    auto& host = world.Object().Attach<Host>();
    host.StartRoutine(Steps(log, [] { return engine::NextFrame(); }, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
}

TEST(CoreRoutines, PauseStopsScaledWaitsButNotRealOnes) {
    TestWorld world(0.01);
    std::vector<std::string> scaled, real;
    auto& host = world.Object().Attach<Host>();
    host.StartRoutine(Steps(scaled, [] { return engine::WaitSeconds(0.05); }, 1));
    host.StartRoutine(Steps(real, [] { return engine::WaitRealSeconds(0.05); }, 1));
    engine::Time::SetScale(0.0f);
    // Ten frames are 0.1 s of real time, twice what the real wait needs, while the scaled clock
    // stands still and leaves that log at "step0".
    world.StepFrames(10);
    EXPECT_EQ(scaled.size(), 1u);
    EXPECT_EQ(real.back(), "end");
    engine::Time::SetScale(1.0f);
    // Five frames of 0.01 s make up the full 0.05 s, none of which had passed during the pause.
    world.StepFrames(5);
    EXPECT_EQ(scaled.back(), "end");
}

TEST(CoreRoutines, ConditionWaits) {
    TestWorld world;
    bool flag = false;
    std::vector<std::string> log;
    auto& host = world.Object().Attach<Host>();
    // The flag is passed by reference so that the routine sees the test's later changes to it.
    host.StartRoutine([](bool& f, std::vector<std::string>& l) -> engine::Routine {
        co_await engine::WaitUntil([&] { return f; });
        l.push_back("until");
        co_await engine::WaitWhile([&] { return f; });
        l.push_back("while");
    }(flag, log));
    world.StepFrames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    world.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"until"}));
    // The flag is still true, so WaitWhile holds through both frames and adds nothing to the log.
    world.StepFrames(2);
    EXPECT_EQ(log.size(), 1u);
    flag = false;
    world.StepFrames(1);
    EXPECT_EQ(log.back(), "while");
}

engine::Routine WaitFor(engine::RoutineHandle other, std::vector<std::string>& log) {
    co_await other;
    log.push_back("after");
}

TEST(CoreRoutines, WaitingOnAnotherRoutine) {
    TestWorld world;
    std::vector<std::string> log;
    auto& host = world.Object().Attach<Host>();
    auto inner = host.StartRoutine(Steps(log, [] { return engine::NextFrame(); }, 2));
    host.StartRoutine(WaitFor(inner, log));
    // The inner routine logs "step0" on starting, "step1" in frame 1 and "end" in frame 2. "after"
    // in the same frame shows that the waiter needs no frame of its own.
    world.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1", "end", "after"})) << "resumes as soon as it ends";

    // Waiting on a routine that has already ended goes on at once.
    log.clear();
    host.StartRoutine(WaitFor(inner, log));
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));

    // co_await on a routine object runs it to its end on the same owner.
    log.clear();
    host.StartRoutine([](std::vector<std::string>& l) -> engine::Routine {
        co_await Steps(l, [] { return engine::NextFrame(); }, 1);
        l.push_back("outer");
    }(log));
    world.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"step0", "end", "outer"}));
}

struct StopCase {
    const char* name;
    void (*stop)(TestWorld&, Host&, engine::RoutineHandle);
    // Whether the routine is expected to reach its "end" entry in spite of the call.
    bool keepsRunning;
};

TEST(CoreRoutines, StopRules) {
    const StopCase cases[] = {
        {"stop by handle", [](TestWorld&, Host& h, engine::RoutineHandle r) { h.StopRoutine(r); }, false},
        {"stop all of the component", [](TestWorld&, Host& h, engine::RoutineHandle) { h.StopAllRoutines(); }, false},
        {"owner destroyed", [](TestWorld& w, Host& h, engine::RoutineHandle) { w->Destroy(h.Owner()); }, false},
        {"object deactivated", [](TestWorld&, Host& h, engine::RoutineHandle) { h.Owner().SetActive(false); }, false},
        {"component disabled keeps it running", [](TestWorld&, Host& h, engine::RoutineHandle) { h.SetEnabled(false); },
         true},
    };
    for (const auto& c : cases) {
        TestWorld world;
        std::vector<std::string> log;
        auto& host = world.Object().Attach<Host>();
        auto handle = host.StartRoutine(Steps(log, [] { return engine::NextFrame(); }, 5));
        world.StepFrames(1);
        c.stop(world, host, handle);
        // Undisturbed, the five waits finish in frame 5. One frame before the stop and six after
        // it are therefore enough for a routine that keeps running to end.
        world.StepFrames(6);
        EXPECT_EQ(log.back() == "end", c.keepsRunning) << c.name;
        // Holds for all rows: the routine has either been stopped or has run to its end by now.
        EXPECT_EQ(world->Routines().IsRunning(handle), false) << c.name;
    }
}

TEST(CoreRoutines, StartOnDisabledComponentOfActiveObjectButNotOnInactiveObject) {
    TestWorld world;
    std::vector<std::string> log;
    auto& host = world.Object().Attach<Host>();
    host.SetEnabled(false);
    EXPECT_TRUE(host.StartRoutine(Steps(log, [] { return engine::NextFrame(); }, 1)));
    world.StepFrames(1);
    EXPECT_EQ(log.back(), "end");

    host.Owner().SetActive(false);
    // On an inactive object the start is refused: the returned handle tests false and one error is
    // logged.
    EXPECT_FALSE(host.StartRoutine(Steps(log, [] { return engine::NextFrame(); }, 1)));
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 1u);
}

TEST(CoreRoutines, ARoutineStoppingItselfOrItsOwnerEndsAtItsNextWait) {
    TestWorld world;
    std::vector<std::string> log;
    auto& host = world.Object().Attach<Host>();
    host.StartRoutine([](Host& h, std::vector<std::string>& l) -> engine::Routine {
        co_await engine::NextFrame();
        // Switching the object off stops its routines, but this one is in the middle of its body.
        // It runs on to the next co_await, so the entry below is still written and the one after
        // the wait is not.
        h.Owner().SetActive(false);
        l.push_back("after switch-off");
        co_await engine::NextFrame();
        l.push_back("never");
    }(host, log));
    world.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after switch-off"}));
    EXPECT_EQ(world->Routines().LiveCount(), 0u);
}

TEST(CoreRoutines, AFailureIsLoggedWithTheOwnerAndEndsOnlyThatRoutine) {
    TestWorld world;
    std::vector<std::string> log;
    auto& host = world.Object("Cat").Attach<Host>();
    host.StartRoutine([]() -> engine::Routine {
        // The wait makes the exception come up while a frame resumes the routine and not inside
        // StartRoutine.
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }());
    host.StartRoutine(Steps(log, [] { return engine::NextFrame(); }, 3));
    // The second routine on the same host ends in frame 3, so four frames show that its
    // neighbour's failure did not stop it.
    world.StepFrames(4);
    const auto entries = world.Logs().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Exception);
    EXPECT_EQ(entries[0].text, "boom");
    EXPECT_EQ(entries[0].context, "Cat");
    EXPECT_EQ(log.back(), "end");
}

// Forty requests, each a routine that reserves its slot at once and is placed at the end of
// the frame; the requesting routine waits for the end of the frame after every third request.
TEST(CoreRoutines, EndOfFrameWaitsMadeDuringTheEndOfFramePassResumeAFrameLater) {
    TestWorld world;
    std::vector<int> placedPerFrame;
    int placed = 0;
    auto& host = world.Object().Attach<Host>();
    auto place = [](int& count) -> engine::Routine {
        co_await engine::EndOfFrame();
        ++count;
    };
    auto builder = [](Host& h, int& count, decltype(place) make) -> engine::Routine {
        for (int i = 0; i < 40; ++i) {
            h.StartRoutine(make(count));
            // The first wait comes at i = 3, so the first round makes four requests (0 to 3) and
            // each later round three: 4 + 12 * 3 = 40.
            if (i >= 3 && i % 3 == 0) co_await engine::EndOfFrame();
        }
    };
    // Started from the first frame's step, as a first-frame builder would.
    struct Starter : engine::Component {
        ENGINE_TYPE_NAME("Tests.Starter")
    public:
        std::function<void()> start;
        void FirstFrameStep() override { start(); }
    };
    auto& starter = world.Object().Attach<Starter>();
    // Captures by reference, which works because the step that calls it runs inside this test's
    // own StepFrames, while host, placed and place still exist.
    starter.start = [&] { host.StartRoutine(builder(host, placed, place)); };
    for (int frame = 0; frame < 14; ++frame) {
        const int before = placed;
        world.StepFrames(1);
        placedPerFrame.push_back(placed - before);
    }
    // The builder resumes within the end-of-frame pass, and the waits it and its new requests make
    // there must hold until the next frame's pass. If they ended in the same pass, all forty would
    // be placed in the first frame. The fourteenth frame shows that nothing is left over.
    EXPECT_EQ(placedPerFrame, (std::vector<int>{4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}));
    EXPECT_EQ(placed, 40);
}

} // namespace
